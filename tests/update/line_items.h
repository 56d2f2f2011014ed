#pragma once
// The items of a received line written in a test, split at every comma as the sequential reader
// splits an unquoted line.
#include <string>
#include <vector>

namespace zen::test {

inline std::vector<std::string> LineItems(const std::string& line) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        items.push_back(line.substr(start, comma - start));
        if (comma == std::string::npos) return items;
        start = comma + 1;
    }
}

}  // namespace zen::test
