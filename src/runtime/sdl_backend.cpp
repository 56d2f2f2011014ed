/*
 * Shows the program's surface in an SDL window and turns window events into a queue of key codes.
 * Present keeps a copy of the surface; Upload paints that copy, the cursor and any composed text
 * into a texture, and Render scales the texture into the window, so the window can be redrawn
 * without the program. Events are handled only while the program calls in, through Pump or the
 * waits in WaitKey and Pause, and closing the window throws WindowClosed out of whichever call is
 * running.
 */
#include "runtime/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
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

// Returns 0 for a key that is not to be queued here; HandleEvent relies on that.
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
    // Opened at the first beep and kept for later ones. A failed open leaves 0, so the next beep
    // tries again.
    static SDL_AudioDeviceID device = 0;
    if (device == 0) {
        SDL_AudioSpec want{};
        want.freq = BeepRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (device == 0) return;
        // SDL opens a device paused; without this the queued sound would never play.
        SDL_PauseAudioDevice(device, 0);
    }
    // 22050 * 120 / 1000 gives 2646 samples.
    std::vector<Sint16> wave(BeepRate * BeepMs / 1000);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        // A square wave: the quotient counts half periods and its parity picks the sign. Samples 0
        // to 12 give 0 and are low, sample 13 gives 22880 / 22050 = 1 and is high.
        wave[i] = (i * 2 * BeepHz / BeepRate) % 2 ? 6000 : -6000;
    }
    // SDL copies the samples, so the vector may go; beeps in quick succession play one after
    // another.
    SDL_QueueAudio(device, wave.data(), static_cast<Uint32>(wave.size() * sizeof(Sint16)));
}

}  // namespace

SdlBackend::SdlBackend(const char* title) {
    // Long compositions arrive whole instead of cut at the event's fixed text size.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    }
    SDL_Rect usable{0, 0, ScreenWidth, ScreenHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The frame's size is not known yet, so it is taken as zero and corrected below.
    PixelSize size = FirstWindowSize({usable.w, usable.h}, {0, 0});
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w,
                               size.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) {
        // The frame is known once the window is on show: the window then shrinks to fit inside
        // the usable area with it.
        int top = 0, left = 0, bottom = 0, right = 0;
        // Borders that are all zero leave the first size and position as they are.
        if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 &&
            (top || left || bottom || right)) {
            size = FirstWindowSize({usable.w, usable.h}, {left + right, top + bottom});
            SDL_SetWindowSize(window_, size.w, size.h);
            // The position is that of the area inside the frame, hence left and top are added.
            // With 1920 usable from 0, borders of 1 and a width of 1600, x is 0 + 1 + 318 / 2 =
            // 160.
            SDL_SetWindowPosition(window_, usable.x + left + (usable.w - left - right - size.w) / 2,
                                  usable.y + top + (usable.h - top - bottom - size.h) / 2);
        }
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
    }
    if (renderer_) {
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, ScreenWidth, ScreenHeight);
    }
    // A failed window or renderer leaves the texture null too, so this one test covers all three.
    if (!texture_) {
        // The message is copied before Close, whose SDL calls could replace it. Close is called by
        // hand because no destructor runs for an object whose constructor throws.
        const std::string why = SDL_GetError();
        Close();
        throw std::runtime_error("cannot open the window: " + why);
    }
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    Upload();  // black until the program first shows its surface
    SDL_StartTextInput();
}

SdlBackend::~SdlBackend() { Close(); }

// Goes from the textures to the renderer to the window, each released before what it was made
// from. Null members are skipped, so a half-finished constructor can call it.
void SdlBackend::Close() {
    if (sharp_) SDL_DestroyTexture(sharp_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    sharp_ = nullptr;
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The surface is copied because resizes, exposures and composition redraw it later, when the
// program's own may have changed. Pending events are handled last and may throw WindowClosed after
// the picture is shown.
void SdlBackend::Present(const Surface& surface, std::optional<CellPos> cursor) {
    shown_ = surface;
    cursor_ = cursor;
    if (cursor) lastCursor_ = *cursor;
    Upload();
    Show();
    Pump();
}

void SdlBackend::Upload() {
    const Surface* picture = &shown_;
    std::optional<CellPos> cursor = cursor_;
    std::optional<Surface> composed;
    // Composed text is drawn on a copy, so shown_ stays as the program gave it and the text
    // disappears once the composition ends.
    if (composition_.Active()) {
        composed = shown_;
        cursor = composition_.Draw(*composed, glyphs_, cursor_.value_or(lastCursor_));
        picture = &*composed;
    }
    void* pixels = nullptr;
    int pitch = 0;
    // Locked memory does not promise the old pixels, so the whole picture is written each time. If
    // the lock fails, the texture keeps its last picture.
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
    std::uint32_t argb[PaletteSize];
    for (int i = 0; i < PaletteSize; ++i) {
        const Rgb c = Palette()[static_cast<std::size_t>(i)];
        argb[i] = 0xFF000000u | c.r << 16 | c.g << 8 | c.b;
    }
    // Rows are found by the pitch in bytes, which may be larger than the width times four.
    const auto row = [&](int y) {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
    };
    const std::uint8_t* source = picture->Data();
    for (int y = 0; y < ScreenHeight; ++y) {
        std::uint32_t* out = row(y);
        // Only the low four bits of a surface byte choose the colour.
        for (int x = 0; x < ScreenWidth; ++x) out[x] = argb[source[y * ScreenWidth + x] & 15];
    }
    if (cursor) {
        const int x0 = cursor->col * CellWidth;
        // The top of the next row less CursorHeight: the underline takes the last two pixel lines
        // of its own cell.
        const int y0 = (cursor->row + 1) * CellHeight - CursorHeight;
        for (int y = y0; y < y0 + CursorHeight; ++y) {
            std::uint32_t* out = row(y);
            for (int x = x0; x < x0 + CellWidth; ++x) out[x] = argb[7];
        }
    }
    SDL_UnlockTexture(texture_);
    sharpStale_ = true;
    if (cursor) PointInputMethodAt(*cursor);
}

// The input method puts its list of candidates beside the cell, in the window's coordinates.
void SdlBackend::PointInputMethodAt(CellPos cell) {
    // Goes from surface points to the renderer's pixels and on to window units, which differ on a
    // high-density display. With 1600 output pixels for a window 800 wide and the picture filling
    // it, point 400 is pixel 800 and window position 400.
    const PixelRect place = Picture();
    int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    // A window without an area would make the divisions below divide by zero.
    if (outputW <= 0 || outputH <= 0) return;
    const auto across = [&](int x) {
        return (place.x + x * place.w / ScreenWidth) * windowW / outputW;
    };
    const auto down = [&](int y) {
        return (place.y + y * place.h / ScreenHeight) * windowH / outputH;
    };
    SDL_Rect at{across(cell.col * CellWidth), down(cell.row * CellHeight), 0, 0};
    // Measured from the neighbouring cell's edge, so rounding leaves no gap between cells.
    at.w = across((cell.col + 1) * CellWidth) - at.x;
    at.h = down((cell.row + 1) * CellHeight) - at.y;
    SDL_SetTextInputRect(&at);
}

// Measured in the renderer's output pixels, not in window units, so it is right on high-density
// displays as well.
PixelRect SdlBackend::Picture() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return FitPicture({w, h});
}

// Scales in two steps: texture_ is enlarged by a whole factor into sharp_ with hard pixel edges,
// and sharp_ is then fitted smoothly to the picture's place. Without render targets sharp_ stays
// null and texture_ is drawn directly.
void SdlBackend::Render() {
    const PixelRect place = Picture();
    const int factor = SharpFactor(place);
    if (factor != sharpFactor_ && SDL_RenderTargetSupported(renderer_)) {
        if (sharp_) SDL_DestroyTexture(sharp_);
        // A factor of 3 makes this 2400 x 1584.
        sharp_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   ScreenWidth * factor, ScreenHeight * factor);
        if (sharp_) SDL_SetTextureScaleMode(sharp_, SDL_ScaleModeLinear);
        // Stored even if the texture could not be made, so that the attempt is not repeated at
        // every redraw.
        sharpFactor_ = factor;
        sharpStale_ = true;
    }
    // The enlargement is redone only after new content or a new factor. If the target cannot be
    // set, the flag stays up and the next redraw tries again.
    if (sharp_ && sharpStale_ && SDL_SetRenderTarget(renderer_, sharp_) == 0) {
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        // Drawing must return to the window before the clear below, or the enlarged picture itself
        // would be wiped.
        SDL_SetRenderTarget(renderer_, nullptr);
        sharpStale_ = false;
    }
    // Clearing to black makes the bars around the picture.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect to{place.x, place.y, place.w, place.h};
    SDL_RenderCopy(renderer_, sharp_ ? sharp_ : texture_, nullptr, &to);
}

void SdlBackend::Show() {
    Render();
    SDL_RenderPresent(renderer_);
    backBufferDrawn_ = false;
}

Rgb SdlBackend::WindowPixel(int x, int y) {
    // The back buffer is undefined after a present: draw the last picture again, then read.
    if (!backBufferDrawn_) {
        Render();
        backBufferDrawn_ = true;
    }
    const SDL_Rect at{x, y, 1, 1};
    // Starts at 0, so a read that writes nothing gives black.
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer_, &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
}

Rgb SdlBackend::ShownAt(int x, int y) {
    // The middle of the point's area in the window.
    const PixelRect place = Picture();
    // With a picture 1600 wide at place.x 0, point 0 reads pixel 1 and point 799 reads pixel 1599.
    return WindowPixel(place.x + (2 * x + 1) * place.w / (2 * ScreenWidth),
                       place.y + (2 * y + 1) * place.h / (2 * ScreenHeight));
}

void SdlBackend::Compose(const char* utf8, int caret) {
    composition_.Set(utf8, caret);
    Upload();
    Show();
}

void SdlBackend::QueueText(std::string_view utf8) {
    std::string cp932;
    try {
        // The whole text is converted before any key is queued, so one character that does not fit
        // drops all of it, not a part.
        cp932 = Utf8ToCp932(utf8);
    } catch (const RuntimeError&) {
        Beep();  // a character the system's text cannot hold
        return;
    }
    // A two-byte character becomes two keys, lead byte first. The cast keeps bytes from 0x80 up
    // positive: 0x83 is queued as 131, not as a negative code.
    for (char c : cp932) keys_.push_back(static_cast<unsigned char>(c));
}

void SdlBackend::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: throw WindowClosed{};
        case SDL_KEYDOWN:
            // While text is composed, its keys (Enter, [BS], the cursor keys) are the input
            // method's, not the program's.
            if (composition_.Active()) break;
            if (int code = KeyCode(event.key.keysym.sym)) keys_.push_back(code);
            break;
        case SDL_TEXTEDITING: Compose(event.edit.text, event.edit.start); break;
        case SDL_TEXTEDITING_EXT:
            Compose(event.editExt.text ? event.editExt.text : "", event.editExt.start);
            // The extended event's text belongs to the receiver and is freed once Compose is done
            // with it.
            SDL_free(event.editExt.text);
            break;
        case SDL_TEXTINPUT:
            // The composition is ended before the text is queued, so the keys that follow go to
            // the program again.
            if (composition_.Active()) Compose("", 0);  // committed: the text arrives as keys
            QueueText(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // The texture still holds the picture, so drawing it again is enough.
                case SDL_WINDOWEVENT_EXPOSED: Show(); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    Upload();  // the cursor's cell has moved for the input method
                    Show();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (composition_.Active()) Compose("", 0);
                    break;
                default: break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
            // The contents of sharp_ are lost in such a reset and have to be made again from
            // texture_.
            sharpStale_ = true;
            Show();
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
    // Many events bring no key, so the loop goes on until one does. An event may also bring
    // several; the others stay queued for later reads.
    while (keys_.empty()) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, WaitSliceMs)) HandleEvent(event);
    }
    const int code = keys_.front();
    keys_.pop_front();
    return code;
}

void SdlBackend::Flush() {
    // Events still waiting in SDL are fetched first, so keys typed before the flush go too. F10 is
    // kept for TakeF10 to find.
    Pump();
    std::erase_if(keys_, [](int code) { return code != key::F10; });
}

bool SdlBackend::TakeF10() {
    Pump();
    const auto f10 = std::find(keys_.begin(), keys_.end(), key::F10);
    if (f10 == keys_.end()) return false;
    // Removes only the oldest F10 and leaves the other keys in order; a second press is reported
    // by the next call.
    keys_.erase(f10);
    return true;
}

void SdlBackend::Beep() { PlayBeep(); }

void SdlBackend::Pause(std::chrono::milliseconds length) {
    // The window keeps answering (resizing, keys into the queue) while the picture is held.
    const auto end = std::chrono::steady_clock::now() + length;
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
        SDL_Event event;
        // At least 1 ms, since the last fraction of a millisecond rounds down to 0 and would spin
        // without waiting. With no events, a pause of 250 ms waits about 100, 100 and 50.
        if (SDL_WaitEventTimeout(&event, static_cast<int>(std::clamp<long long>(left, 1, WaitSliceMs))))
            HandleEvent(event);
    }
}

}  // namespace rt
