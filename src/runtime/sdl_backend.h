#pragma once
// The user's window: the surface scaled up by the largest whole factor that fits the desktop,
// physical keys and input-method text turned into the program's key codes (text as CP932 bytes).
#include <cstdint>
#include <deque>
#include <exception>
#include <optional>
#include <string_view>

#include "runtime/backend.h"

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

    int Scale() const { return scale_; }
    // The colour shown at a surface point after the last Present (read back from the window).
    Rgb ShownAt(int x, int y);

private:
    void Pump();  // moves pending window events into the key queue
    void HandleEvent(const SDL_Event& event);
    void QueueText(std::string_view utf8);
    void Show();  // the last presented picture to the window again
    void Close();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int scale_ = 1;
    std::deque<int> keys_;
};

}  // namespace rt
