#pragma once
// The user's window: the surface scaled to the window with its aspect kept (pixel for pixel at
// whole factors, smoothly between them, black bars on the rest), the window resizable and first
// opened as large as the desktop allows; physical keys and input-method text turned into the
// program's key codes (text as CP932 bytes), with the text being composed shown at the cursor.
#include <cstdint>
#include <deque>
#include <exception>
#include <optional>
#include <string_view>

#include "runtime/backend.h"
#include "runtime/composition.h"
#include "runtime/glyphs.h"
#include "runtime/window_fit.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace rt {

// Thrown from a key read when the user closes the window; the program ends.
struct WindowClosed : std::exception {
    const char* what() const noexcept override { return "window closed"; }
};

class SdlBackend final : public Backend {
public:
    // Opens the window; throws std::runtime_error when there is no display.
    explicit SdlBackend(const char* title = "");
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void Present(const Surface& surface, std::optional<CellPos> cursor) override;
    std::optional<int> PollKey() override;
    int WaitKey() override;
    void Flush() override;
    bool TakeF10() override;
    void Beep() override;
    void Pause(std::chrono::milliseconds length) override;

    SDL_Window* Window() const { return window_; }
    // Where the picture lies in the window's pixels, for the window's present size.
    PixelRect Picture() const;
    // The colour shown at a surface point, and at a pixel of the window, after the last
    // presentation (read back from the window).
    Rgb ShownAt(int x, int y);
    Rgb WindowPixel(int x, int y);

private:
    void Pump();  // moves pending window events into the key queue
    void HandleEvent(const SDL_Event& event);
    void QueueText(std::string_view utf8);
    void Compose(const char* utf8, int caret);
    void Upload();  // the last presented surface, cursor and composition into the texture
    void PointInputMethodAt(CellPos cell);
    void Render();  // the texture scaled into the window's back buffer
    void Show();    // renders and presents
    void Close();

    Glyphs glyphs_;  // for the composition, which the program's own text never holds
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;  // the picture at 800 x 528
    SDL_Texture* sharp_ = nullptr;    // the picture enlarged by a whole factor
    int sharpFactor_ = 0;
    bool sharpStale_ = true;
    bool backBufferDrawn_ = false;  // the last picture is in the back buffer (for reading back)
    Surface shown_;
    std::optional<CellPos> cursor_;
    CellPos lastCursor_{0, TextRows - 1};  // where a composition shows while no cursor is
    Composition composition_;
    std::deque<int> keys_;
};

}  // namespace rt
