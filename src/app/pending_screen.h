#pragma once
// Screens of parts of the system that are not in this build yet: the menus still offer them, and
// choosing one shows a one-line notice in the message band and returns to the menu.
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "console/flow.h"

namespace zen {

// The notice for `name`, then `back`.
Next NotYetAvailable(Program& p, std::string_view name, Next back);

// A notice's name as a template argument, so that each pending entry is a screen of its own.
template <std::size_t N>
struct NoticeName {
    constexpr NoticeName(const char (&text)[N]) { std::copy_n(text, N, chars); }  // NOLINT
    constexpr std::string_view View() const { return {chars, N - 1}; }
    char chars[N];
};

}  // namespace zen
