// replay: runs the system without a window in the current directory (the data home), types the
// given keys, and prints the 24 text rows when the keys run out or the program ends.
//
//   replay [--date YYYY-MM-DD] [--time HH:MM:SS] [--png FILE] [--keys-file FILE] [KEYS]
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless_session.h"
#include "runtime/clock.h"
#include "runtime/key_script.h"

namespace {

// Returns the exit status 2 so that main can end with `return Usage(...)`; a run that throws ends
// with 1 instead.
int Usage(const char* why) {
    std::fprintf(stderr,
                 "replay: %s\nusage: replay [--date YYYY-MM-DD] [--time HH:MM:SS] [--png FILE] "
                 "[--keys-file FILE] [KEYS]\n",
                 why);
    return 2;
}

bool ParseDate(std::string_view s, rt::DateTime& t) {
    int y, m, d;
    char tail;
    // The final %c converts only if something follows the day, so a count of exactly 3 rejects
    // both "2024-05" (2) and "2024-05-17x" (4). The std::string copy supplies the terminator that
    // a string_view need not have.
    if (std::sscanf(std::string(s).c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return false;
    if (y < 1990 || y > 2089 || m < 1 || m > 12 || d < 1 || d > 31) return false;
    // Assigned only after the checks pass, and the time fields stay untouched, so --date and
    // --time combine in either order.
    t.year = y;
    t.month = m;
    t.day = d;
    return true;
}

bool ParseTime(std::string_view s, rt::DateTime& t) {
    int h, m, sec;
    char tail;
    if (std::sscanf(std::string(s).c_str(), "%2d:%2d:%2d%c", &h, &m, &sec, &tail) != 3)
        return false;
    // %2d also accepts a sign, as in "-5:00:00", hence the lower bounds.
    if (h < 0 || h > 23 || m < 0 || m > 59 || sec < 0 || sec > 59) return false;
    t.hour = h;
    t.minute = m;
    t.second = sec;
    return true;
}

rt::DateTime Now() { return rt::SystemClock().Now(); }

}  // namespace

int main(int argc, char** argv) {
    // Options overwrite parts of the current time; --date alone keeps the present time of day.
    rt::DateTime at = Now();
    std::string png;
    std::string script;
    std::vector<std::string_view> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view a = args[i];
        // Advances i so the loop does not treat the value as another argument. With nothing left
        // it yields "", which the date, time and PNG checks reject.
        auto value = [&]() -> std::string_view { return i + 1 < args.size() ? args[++i] : ""; };
        if (a == "--date") {
            if (!ParseDate(value(), at)) return Usage("--date needs YYYY-MM-DD");
        } else if (a == "--time") {
            if (!ParseTime(value(), at)) return Usage("--time needs HH:MM:SS");
        } else if (a == "--png") {
            png = value();
            if (png.empty()) return Usage("--png needs a file");
        } else if (a == "--keys-file") {
            std::ifstream in{std::string(value())};
            if (!in) return Usage("cannot read the keys file");
            std::stringstream text;
            text << in.rdbuf();
            std::string keys = text.str();
            while (!keys.empty() && (keys.back() == '\n' || keys.back() == '\r')) keys.pop_back();
            // Key files and plain arguments join in command-line order with no separator: `ab cd`
            // becomes "abcd".
            script += keys;
        } else if (a.starts_with("--")) {
            return Usage("unknown option");
        } else {
            script += a;
        }
    }
    try {
        zen::HeadlessSession session(zen::ParseKeyScript(script), at);
        session.Run();
        // Rows go out before the PNG is written, so an exception there does not lose the text.
        for (const std::string& row : session.Rows()) std::cout << row << '\n';
        if (!png.empty()) session.WritePng(png);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "replay: %s\n", e.what());
        return 1;
    }
}
