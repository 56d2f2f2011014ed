#include "runtime/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/encoding.h"
#include "runtime/error.h"

namespace rt {

namespace {

constexpr int CursorHeight = 2;   // an underline at the bottom of the cell
constexpr int WaitSliceMs = 100;  // how long one wait for an event lasts before looking again
constexpr int BeepHz = 880;
constexpr int BeepMs = 120;
constexpr int BeepRate = 22050;

int KeyCode(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return key::Enter;
        case SDLK_BACKSPACE: return key::Backspace;
        case SDLK_TAB: return key::Tab;
        case SDLK_ESCAPE: return key::Esc;
        case SDLK_RIGHT: return key::Right;
        case SDLK_LEFT: return key::Left;
        case SDLK_UP: return key::Up;
        case SDLK_DOWN: return key::Down;
        case SDLK_INSERT: return key::Insert;
        case SDLK_DELETE: return key::Delete;
        case SDLK_END: return key::End;
        case SDLK_F10: return key::F10;
        default: return 0;  // printable keys arrive as text
    }
}

// A beep is a courtesy: without a sound device there is none.
void PlayBeep() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    static SDL_AudioDeviceID device = 0;
    if (device == 0) {
        SDL_AudioSpec want{};
        want.freq = BeepRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (device == 0) return;
        SDL_PauseAudioDevice(device, 0);
    }
    std::vector<Sint16> wave(BeepRate * BeepMs / 1000);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        wave[i] = (i * 2 * BeepHz / BeepRate) % 2 ? 6000 : -6000;
    }
    SDL_QueueAudio(device, wave.data(), static_cast<Uint32>(wave.size() * sizeof(Sint16)));
}

}  // namespace

SdlBackend::SdlBackend(const char* title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    }
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        // Leave room for the window's frame and the desktop's panels.
        scale_ = std::max(1, std::min(desktop.w / ScreenWidth, (desktop.h - 64) / ScreenHeight));
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               ScreenWidth * scale_, ScreenHeight * scale_, 0);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_) {
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, ScreenWidth, ScreenHeight);
    }
    if (!texture_) {
        const std::string why = SDL_GetError();
        Close();
        throw std::runtime_error("cannot open the window: " + why);
    }
    SDL_StartTextInput();
}

SdlBackend::~SdlBackend() { Close(); }

void SdlBackend::Close() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::Present(const Surface& surface, std::optional<CellPos> cursor) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
        std::uint32_t argb[PaletteSize];
        for (int i = 0; i < PaletteSize; ++i) {
            const Rgb c = Palette()[static_cast<std::size_t>(i)];
            argb[i] = 0xFF000000u | c.r << 16 | c.g << 8 | c.b;
        }
        const std::uint8_t* source = surface.Data();
        for (int y = 0; y < ScreenHeight; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
            for (int x = 0; x < ScreenWidth; ++x) row[x] = argb[source[y * ScreenWidth + x] & 15];
        }
        if (cursor) {
            const int x0 = cursor->col * CellWidth;
            const int y0 = (cursor->row + 1) * CellHeight - CursorHeight;
            for (int y = y0; y < y0 + CursorHeight; ++y) {
                auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
                for (int x = x0; x < x0 + CellWidth; ++x) row[x] = argb[7];
            }
        }
        SDL_UnlockTexture(texture_);
    }
    Show();
    Pump();
}

void SdlBackend::Show() {
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

Rgb SdlBackend::ShownAt(int x, int y) {
    // The back buffer is undefined after a present: draw the last picture again, then read.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    const SDL_Rect at{x * scale_, y * scale_, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer_, &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
}

void SdlBackend::QueueText(std::string_view utf8) {
    std::string cp932;
    try {
        cp932 = Utf8ToCp932(utf8);
    } catch (const RuntimeError&) {
        Beep();  // a character the system's text cannot hold
        return;
    }
    for (char c : cp932) keys_.push_back(static_cast<unsigned char>(c));
}

void SdlBackend::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: throw WindowClosed{};
        case SDL_KEYDOWN:
            if (int code = KeyCode(event.key.keysym.sym)) keys_.push_back(code);
            break;
        case SDL_TEXTINPUT: QueueText(event.text.text); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) Show();
            break;
        default: break;
    }
}

void SdlBackend::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

std::optional<int> SdlBackend::PollKey() {
    Pump();
    if (keys_.empty()) return std::nullopt;
    const int code = keys_.front();
    keys_.pop_front();
    return code;
}

int SdlBackend::WaitKey() {
    Pump();
    while (keys_.empty()) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, WaitSliceMs)) HandleEvent(event);
    }
    const int code = keys_.front();
    keys_.pop_front();
    return code;
}

void SdlBackend::Flush() {
    Pump();
    std::erase_if(keys_, [](int code) { return code != key::F10; });
}

bool SdlBackend::TakeF10() {
    Pump();
    const auto f10 = std::find(keys_.begin(), keys_.end(), key::F10);
    if (f10 == keys_.end()) return false;
    keys_.erase(f10);
    return true;
}

void SdlBackend::Beep() { PlayBeep(); }

}  // namespace rt
