/*
 * Splits a typed line at its commas and reads the fields as floats; the other functions test a
 * line or price by its text alone. No state is kept between calls.
 */
#include "update/bar_line.h"

#include <cstdlib>

#include "runtime/number_text.h"

namespace zen {

BarLine ParseBarLine(std::string_view line) {
    BarLine b;
    std::array<std::string_view, 5> fields;
    std::size_t start = 0;
    for (int J = 0; J < 5; ++J) {
        const std::size_t comma = line.find(',', start);
        // The last field runs to the end of the line, so "100,110,95,105," passes with an empty
        // volume, while one more comma fails.
        if (J == 4) {
            if (comma != std::string_view::npos) return b;  // a sixth field
            fields[4] = line.substr(start);
            break;
        }
        if (comma == std::string_view::npos) return b;  // fewer than five fields
        fields[J] = line.substr(start, comma - start);
        start = comma + 1;
    }
    for (int J = 0; J < 4; ++J) b.K[J] = static_cast<float>(rt::TextToNumber(fields[J]));
    b.volume = static_cast<float>(rt::TextToNumber(fields[4]));
    b.wellFormed = true;
    return b;
}

bool DigitCountsApart(float previous, float field) {
    const long a = static_cast<long>(rt::NumberText(previous).size());
    const long b = static_cast<long>(rt::NumberText(field).size());
    // 1440 after 14 differs by two characters and is caught; 1020 after 980 differs by one and
    // passes.
    return std::labs(a - b) > 1;
}

bool HoldsSign(std::string_view line) { return line.find_first_of("+-=") != std::string_view::npos; }

std::string PlainNumber(float v) {
    std::string t = rt::NumberText(v);
    if (!t.empty() && t.front() == ' ') t.erase(0, 1);
    return t;
}

}  // namespace zen
