#pragma once
// Screens do not return to their callers: each one names the screen that runs next. A routine deep
// inside a screen that must abandon everything in progress and go to another screen calls
// ContinueAt, whose Jump is caught only by the program's screen loop.

namespace zen {

struct Program;
class Next;
using ScreenFn = Next (*)(Program&);

// Where the program goes on: a screen, or the end of the program. A Next made without either is
// an entry that was never wired; the screen loop reports reaching one as a fault of the program,
// never taking it for the end.
class Next {
public:
    constexpr Next() = default;
    constexpr Next(ScreenFn screen) : fn(screen) {}  // NOLINT: a screen function is a Next

    static constexpr Next End() {
        Next end;
        end.ends_ = true;
        return end;
    }

    constexpr bool Ends() const { return ends_; }
    constexpr bool Wired() const { return ends_ || fn != nullptr; }

    ScreenFn fn = nullptr;

private:
    bool ends_ = false;
};

inline constexpr Next EndProgram = Next::End();

struct Jump {
    Next next;
};

[[noreturn]] inline void ContinueAt(Next next) { throw Jump{next}; }

}  // namespace zen
