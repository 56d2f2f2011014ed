#pragma once
// A runtime without a window for the shared screen routines: keys from a script, the screen
// readable as text.
#include <memory>
#include <string>
#include <vector>

#include "console/console_state.h"
#include "runtime/encoding.h"
#include "runtime/key_script.h"
#include "runtime/runtime.h"

namespace zen::testing {

struct Console {
    explicit Console(std::string_view keys)
        : r(std::make_unique<rt::HeadlessBackend>(ParseKeyScript(keys)),
            std::make_unique<rt::PinnedClock>(rt::DateTime{2025, 6, 5, 9, 30, 0})) {}

    std::string Showing(int col, int row, std::string_view expected) {
        std::size_t width = rt::Utf8ToCp932(expected).size();
        return rt::Cp932ToUtf8(r.console.RowBytes(row).substr(col, width));
    }
    std::string Row(int row) {
        std::string t = r.console.RowText(row);
        t.erase(t.find_last_not_of(' ') + 1);
        return t;
    }

    rt::HeadlessBackend& Backend() { return dynamic_cast<rt::HeadlessBackend&>(*r.backend); }
    void Type(std::string_view keys) {
        for (int k : ParseKeyScript(keys)) Backend().Type(k);
    }

    rt::Runtime r;
    ConsoleState cs;
};

}  // namespace zen::testing
