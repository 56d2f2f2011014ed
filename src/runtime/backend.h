#pragma once
// What shows the surface and delivers keys: the SDL window for users, a scripted stand-in for
// tests and the replay driver. All drawing happens before a backend sees the surface.
#include <chrono>
#include <optional>

#include "runtime/console.h"
#include "runtime/surface.h"

namespace rt {

// Key codes as the program reads them (one byte per key).
namespace key {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Insert = 18;
inline constexpr int End = 21;
inline constexpr int Esc = 27;
inline constexpr int Right = 28;
inline constexpr int Left = 29;
inline constexpr int Up = 30;
inline constexpr int Down = 31;
inline constexpr int Space = 32;
inline constexpr int Delete = 127;
// F10 never reaches the program as a key: backends report it with this code and the keyboard
// turns it into the trap flag.
inline constexpr int F10 = 0x100;
}  // namespace key

class Backend {
public:
    virtual ~Backend() = default;

    // Shows the surface, with the cursor drawn over the cell when given.
    virtual void Present(const Surface& surface, std::optional<CellPos> cursor) = 0;
    // The next key already typed (a key code, or key::F10), or nothing; never waits.
    virtual std::optional<int> PollKey() = 0;
    // The next key, waiting for one.
    virtual int WaitKey() = 0;
    // Discards keys typed and not yet read (an F10 among them stays for TakeF10).
    virtual void Flush() = 0;
    // Whether an F10 was typed and not yet read; takes it, leaving the other keys.
    virtual bool TakeF10() = 0;
    virtual void Beep() = 0;
    // Holds the picture on show for about `length`, so that a message can be read before the
    // program goes on; keys typed meanwhile stay for the next read.
    virtual void Pause(std::chrono::milliseconds length) = 0;
};

}  // namespace rt
