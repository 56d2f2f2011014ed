#pragma once
// The program's keyboard: single keys with and without waiting, discarding typed keys, the plain
// line input, the beep and the F10 trap. Reading the keyboard is also when the window catches up
// with the drawing: a wait always shows the surface first, a poll at most 60 times a second.
#include <chrono>
#include <string>

#include "runtime/backend.h"
#include "runtime/console.h"

namespace rt {

class Keyboard {
public:
    Keyboard(Backend& backend, Surface& surface, Console& console);

    // The next typed key, or 0 when none is pending; never waits.
    int PollKey();
    // The next key, waiting for it.
    int WaitKey();
    // Discards every key typed and not yet read; never waits.
    void Flush();
    // A line typed at the cursor in the current colours, echoed as typed, Enter ending it ([BS]
    // takes back the last byte, other control keys are ignored). Returns CP932 bytes.
    std::string LineInput();
    void Beep();
    // Shows the surface and holds it for about `length` without reading a key.
    void Pause(std::chrono::milliseconds length);

    // The F10 trap. Once armed, F10 sets a pending flag instead of being a key (an unarmed F10
    // is dropped). The program takes the flag between two steps of its work with TakeF10, which
    // also looks at the keys typed meanwhile and lets the window catch up (at most 60 times a
    // second), so a long run shows its progress without waiting for the display.
    void ArmF10() { f10Armed_ = true; }
    bool TakeF10();
    // The next key, waiting for it, or key::F10 as soon as the armed trap fires: a pending F10
    // or one typed while waiting. For the waits that F10 abandons rather than pauses.
    int WaitKeyOrF10();
    // Forgets an F10 caught earlier and not taken yet (keys still to be typed are not touched):
    // a run arming its trap does not answer an F10 typed at some screen before it.
    void DropPendingF10() { f10Pending_ = false; }

    // Shows the surface now.
    void Present();
    // Shows it when it was last shown more than a frame (1/60 s) ago: long work that
    // reads no key calls this after each step to keep the window current without waiting for it.
    void PresentThrottled();
    // Whether the next poll or F10 check will show the surface: work that keeps a progress
    // display paints it only then, once per frame the window shows.
    bool FrameDue() const;

private:
    int Translate(int code);  // an F10 becomes the trap flag and reads as 0; others pass

    Backend& backend_;
    Surface& surface_;
    Console& console_;
    bool f10Armed_ = false;
    bool f10Pending_ = false;
    std::chrono::steady_clock::time_point nextPresent_{};  // a poll shows the surface from then on
};

}  // namespace rt
