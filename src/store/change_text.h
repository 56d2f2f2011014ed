#pragma once
// The change of the newest close against the one before it, as the lists and the chart header
// show it: at most 6 characters, stored right-aligned in the 6-byte fields DSA and WSA.
#include <string>

namespace zen {

inline constexpr int ChangeTextWidth = 6;

// "+n", "-n" or " ±0" for the whole-number change SA (CP932 bytes).
std::string FormatChangeText(float SA);

// The change text of a bar with the given volume: FormatChangeText when it traded, otherwise
// "  ｶｲ" (up), "  ﾔﾘ" (down) or " ---" (unchanged) for a bar of quotes only. A text that would
// not fit the field keeps its sign and shows "*****".
std::string ChangeText(float SA, float volume);

}  // namespace zen
