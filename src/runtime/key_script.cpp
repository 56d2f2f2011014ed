/*
 * Reads a script from left to right, alternating between a stretch of plain text, which TypeText
 * turns into one key code per CP932 byte, and a braced name looked up in NamedKeys. An error
 * throws out of the parse, so a caller gets the whole key list or none of it.
 */
#include "runtime/key_script.h"

#include <string>
#include <utility>

#include "runtime/backend.h"
#include "runtime/encoding.h"
#include "runtime/error.h"

namespace zen {
namespace {

constexpr std::pair<std::string_view, int> NamedKeys[] = {
    {"Enter", rt::key::Enter}, {"BS", rt::key::Backspace}, {"Esc", rt::key::Esc},
    {"SPC", rt::key::Space},   {"Tab", rt::key::Tab},      {"Up", rt::key::Up},
    {"Down", rt::key::Down},   {"Left", rt::key::Left},    {"Right", rt::key::Right},
    {"Ins", rt::key::Insert},  {"Del", rt::key::Delete},   {"End", rt::key::End},
    {"F10", rt::key::F10},
};

void TypeText(std::vector<int>& keys, std::string_view utf8) {
    std::string bytes;
    try {
        bytes = rt::Utf8ToCp932(utf8);
    } catch (const rt::RuntimeError&) {
        throw KeyScriptError("text without a CP932 form: " + std::string(utf8));
    }
    // Going through unsigned char keeps high bytes positive: 0x82 becomes key 130, not -126.
    for (unsigned char b : bytes) keys.push_back(b);
}

}  // namespace

std::vector<int> ParseKeyScript(std::string_view script) {
    std::vector<int> keys;
    std::size_t i = 0;
    while (i < script.size()) {
        std::size_t open = script.find('{', i);
        // Without another "{" the length is npos, which takes the rest of the script. In "ab{Up}c"
        // this types "ab", then "c".
        TypeText(keys, script.substr(i, open == std::string_view::npos ? open : open - i));
        if (open == std::string_view::npos) break;
        std::size_t close = script.find('}', open);
        if (close == std::string_view::npos) throw KeyScriptError("unclosed { in key script");
        std::string_view name = script.substr(open + 1, close - open - 1);
        bool known = false;
        for (auto [n, code] : NamedKeys) {
            if (n == name) {
                keys.push_back(code);
                known = true;
            }
        }
        // An empty "{}" ends here too.
        if (!known) throw KeyScriptError("unknown key {" + std::string(name) + "}");
        i = close + 1;
    }
    return keys;
}

}  // namespace zen
