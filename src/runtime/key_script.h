#pragma once
// Keys written as text, for the replay driver and the screen tests: each character is typed as
// its key, named keys are written in braces ({Enter}, {BS}, {Esc}, {SPC}, {Tab}, {Up}, {Down},
// {Left}, {Right}, {Ins}, {Del}, {End}, {F10}), and Japanese text is typed as its CP932 bytes,
// as an input method delivers it.
#include <stdexcept>
#include <string_view>
#include <vector>

namespace zen {

struct KeyScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The key codes of a script (UTF-8). An unknown name in braces, or text that has no CP932 form,
// throws KeyScriptError.
std::vector<int> ParseKeyScript(std::string_view script);

}  // namespace zen
