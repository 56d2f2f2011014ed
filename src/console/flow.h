#pragma once
// Screens do not return to their callers: each one names the screen that runs next. A routine deep
// inside a screen that must abandon everything in progress and go to another screen calls
// ContinueAt, whose Jump is caught only by the program's screen loop.

namespace zen {

struct Program;
struct Next;
using ScreenFn = Next (*)(Program&);

struct Next {
    ScreenFn fn = nullptr;  // nullptr ends the program
    constexpr Next() = default;
    constexpr Next(ScreenFn f) : fn(f) {}  // NOLINT: a screen function is a Next
    explicit operator bool() const { return fn != nullptr; }
};

inline constexpr Next EndProgram{};

struct Jump {
    Next next;
};

[[noreturn]] inline void ContinueAt(Next next) { throw Jump{next}; }

}  // namespace zen
