#pragma once
// The messages that stop a line of the hand entry of bars, with their places and colours, for
// the entry screen to print. Rows are counted from COT, the entry screen's row offset (the line
// itself is on row COT + 8); columns are fixed.
#include <array>
#include <string_view>

namespace zen {

struct TextPiece {
    int colour;
    std::string_view text;  // UTF-8
};

struct EntryMessage {
    int column;
    int rowBelowCot;
    TextPiece text;
    int blanks;  // written over it when it goes; 0 when the screen clears its rows instead
};

// Before any of the messages the hint "データ未入力 CR でスキップ" on row COT + 11 goes: this many
// blanks from the hint column X.
inline constexpr int SkipHintRowBelowCot = 11;
inline constexpr int SkipHintBlanks = 27;

// A change beyond the price class's limit. The user keeps the value with [3] or retypes the line
// with [BS]; either clears rows COT + 10 to 23.
inline constexpr EntryMessage AbnormalValueMessage{30, 10, {6, "異常値が入力されました． 確認して下さい."}, 0};
inline constexpr int AbnormalValueKeysColumn = 30;  // on row 23
inline constexpr std::array<TextPiece, 4> AbnormalValueKeys{{
    {7, "訂正 ="}, {3, "[BS]"}, {7, "     OK= "}, {4, "[3]"}}};

// A line of the wrong form: too few or too many fields, a sign, an empty line where one is
// needed, a bad volume after a single price. Shown until a key, then the line is asked again.
inline constexpr EntryMessage FormatErrorMessage{30, 10, {5, "正しい 4本値・出来高 を入力して下さい."}, 56};

// The four prices out of order (BreaksPriceOrder). Shown until a key, then the line is asked
// again.
inline constexpr EntryMessage LogicErrorMessage{30, 10, {5, "論理ミス入力です．確認して再入力."}, 34};

}  // namespace zen
