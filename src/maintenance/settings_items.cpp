/*
 * Lays out and bounds the customisation items in one table, and turns typed text into values fit
 * to store. The drawing code takes positions and texts from the table, and the edit code takes
 * entry places, limits and the setting and field to write. Member pointers let a single path serve
 * most numeric items; an item without one needs handling of its own in both places. The functions
 * keep no state and only judge or reshape what they are given.
 */
#include "maintenance/settings_items.h"

namespace zen {
namespace {

// Used as the upper limit of item 26 alone; the other items have narrower ranges.
constexpr float Largest = 32767;  // the most a stored integer holds

// Items 6-27: label, value mask and tail, at (col,row); the entry right after the tail.
constexpr SettingItem Numeric(int col, int row, const char* label, const char* mask, const char* tail, int length,
                              float low, float high, float Settings::*value, IntField field) {
    // Label, mask and tail must fill exactly 32 cells, a full-width character counting as two, or
    // the entry would not follow the arrow. Item 6 is 24 + 2 + 6.
    return {col, row, col + 32, row, length, low, high, label, mask, tail, value, field};
}

// This tail and the weekly one take 6 cells and the plain one 5, so a label used with the plain
// tail makes up the difference.
constexpr const char* Days = "日)⇒ ";
constexpr const char* Weeks = "週)⇒ ";
constexpr const char* Plain = " )⇒ ";

}  // namespace

// The order is the item numbering, so a row cannot be moved or inserted alone. Items 0 and 3 take
// text, and their limits of 0 are not tested. Item 1 has its entry a row below its start because
// its line spans two rows. Item 5 has limits but no member pointer, since it is stored as a
// fraction and not rounded like the others.
const std::array<SettingItem, SettingItemCount> SettingsItemTable = {{
    {2, 3, 27, 3, 2, 0, 0},
    {37, 3, 74, 4, 1, 1, 4},
    {2, 4, 35, 4, 1, 0, 2, nullptr, nullptr, nullptr, &Settings::SEQU, sf::SEQU},
    {2, 5, 32, 5, 10, 0, 0},
    {41, 5, 74, 5, 1, 0, 2, nullptr, nullptr, nullptr, &Settings::JDISP, sf::JDISP},
    {41, 6, 74, 6, 3, 0, 1},
    Numeric(1, 8, " 6. 日足短期( 4-15 現在 ", "##", Days, 2, 4, 15, &Settings::KMS, sf::KMS),
    Numeric(1, 9, " 7. 日足中期( 8-25 現在 ", "##", Days, 2, 8, 25, &Settings::KML, sf::KML),
    Numeric(1, 10, " 8. 日足長期(15-75 現在 ", "##", Days, 2, 15, 75, &Settings::MLL, sf::MLL),
    Numeric(40, 8, " 9. 週足短期( 4-15 現在 ", "##", Weeks, 2, 4, 15, &Settings::WMS, sf::WMS),
    Numeric(40, 9, "10. 週足中期( 8-25 現在 ", "##", Weeks, 2, 8, 25, &Settings::WML, sf::WML),
    Numeric(40, 10, "11. 週足長期(15-75 現在 ", "##", Weeks, 2, 15, 75, &Settings::WLL, sf::WLL),
    Numeric(1, 12, "12. 株価変化率(3-10 現在 ", "##", Plain, 2, 3, 10, &Settings::KCHG, sf::KCHG),
    Numeric(1, 13, "13. 出来高比率(2-5  現在  ", "#", Plain, 2, 2, 5, &Settings::VOLR, sf::VOLR),
    Numeric(1, 14, "14. 売買残比率(2-5  現在  ", "#", Plain, 2, 2, 5, &Settings::SZAN, sf::SZAN),
    Numeric(1, 16, "15. 逆ｳｫｯﾁ表示(10-40現在 ", "##", Plain, 2, 10, 40, &Settings::WR, sf::WR),
    Numeric(1, 17, "16. STC短期間 (3-25 現在 ", "##", Plain, 2, 3, 25, &Settings::VS, sf::VS),
    Numeric(1, 18, "17. STC長期間 (5-25 現在 ", "##", Plain, 2, 5, 25, &Settings::VL, sf::VL),
    Numeric(1, 19, "18. 一目均衡基準(10-25 現", "##", Plain, 2, 10, 25, &Settings::KJN, sf::KIJUN),
    Numeric(1, 20, "19. 一目均衡転換( 4-25 現", "##", Plain, 2, 4, 25, &Settings::TKN, sf::TENKAN),
    // The RCI short period shares its bytes with the weekly medium period (item 10).
    Numeric(40, 12, "20. RCI短期 ( 4-40 現在 ", "###", Plain, 2, 4, 40, &Settings::RCI1, sf::RCIT),
    Numeric(40, 13, "21. RCI長期 ( 8-50 現在 ", "###", Plain, 2, 8, 50, &Settings::RCI2, sf::RCI2),
    Numeric(40, 14, "22. RCI上限 (60-90 現在 ", "###", Plain, 2, 60, 90, &Settings::RCIH, sf::RCIH),
    Numeric(40, 15, "23. RCI下限 (-90,1 現在 ", "###", Plain, 4, -90, 1, &Settings::RCIL, sf::RCIL),
    Numeric(40, 17, "24. RSI上限 (60-90 現在 ", "###", Plain, 2, 60, 90, &Settings::RSIH, sf::RSIH),
    Numeric(40, 18, "25. RSI下限 ( 4-30 現在 ", "###", Plain, 2, 4, 30, &Settings::RSIL, sf::RSIL),
    // Three digit places: the entry takes up to 999.
    Numeric(40, 19, "26. ROE設定 ( ≧10% 現在", "###", Plain, 3, 10, Largest, &Settings::ROE, sf::ROE),
    // The year of received data is not stored: it holds until the program ends.
    Numeric(40, 20, "27. 年号の変更 (24,23 現", " ##", Plain, 2, 0, 99, nullptr, IntField{0}),
}};

// The value is tested before it is rounded, so 15.4 is refused where the limit is 15. A value that
// is not a number fails both comparisons and is refused.
bool ItemAccepts(const SettingItem& item, double value) { return value >= item.low && value <= item.high; }

std::string NormaliseDataDrive(std::string_view E) {
    // Must come first: front() and back() below need at least one character.
    if (E.empty()) return {};
    std::string drive;
    const std::size_t slash = E.find('\\');
    if (slash != std::string_view::npos && E.back() == '\\')
        drive = std::string(1, E.front()) + ":";
    else if (slash != std::string_view::npos || E.back() == ':')
        drive = std::string(E);
    else
        drive = std::string(E) + ":";
    // "EF" becomes "EF:" and is cut to "EF"; "E:\D2\" has already become "E:" through its first
    // character.
    return drive.substr(0, 2);
}

std::optional<std::string> ReceivedFolderEntry(std::string_view typed) {
    std::string folder(typed);
    // Added before the length is tested, so the "\" counts towards the width: "DATA" is stored as
    // "\DATA", and a name typed without it can have nine bytes at most.
    if (folder.empty() || folder.front() != '\\') folder.insert(folder.begin(), '\\');
    if (folder.size() > static_cast<std::size_t>(sf::NFD.width) || folder.find(' ') != std::string::npos)
        return std::nullopt;
    return folder;
}

}  // namespace zen
