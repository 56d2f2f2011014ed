/*
 * Turns the text typed at a list's number prompt into a form and its values, and holds the page
 * prompt and the messages that go with it. ReadNumberEntry only sorts and converts: it tests no
 * bounds, and a mixed entry comes back without values. A caller tests the two ends of a range and
 * then has RangeNumbers spell it out.
 */
#include "maintenance/number_entry.h"

#include <cmath>
#include <string>

#include "console/line_editor.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "runtime/number_text.h"

namespace zen {
namespace {

// Searched as one text, so "=+" is ignored because it stands here in that order, while "+=" is
// read as a single number.
constexpr std::string_view IgnoredPieces = ".=+*/";

// Far larger than any registration number, so a huge text stays out of every range.
long long WholeNumber(std::string_view text) {
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    const double v = std::nearbyint(rt::TextToNumber(text));
    constexpr double Limit = 1e15;
    // Written as a negated test so that a value that is not a number also ends here and never
    // reaches the cast.
    if (!(v < Limit)) return static_cast<long long>(Limit);
    if (!(v > -Limit)) return -static_cast<long long>(Limit);
    return static_cast<long long>(v);
}

}  // namespace

NumberEntry ReadNumberEntry(std::string_view X) {
    NumberEntry e;
    // Has to come before the search below: an empty text is found in any text and would count as
    // Ignored.
    if (X.empty()) return e;
    if (IgnoredPieces.find(X) != std::string_view::npos) {
        e.form = NumberEntryForm::Ignored;
        return e;
    }
    const std::size_t dash = X.find('-');
    const bool comma = X.find(',') != std::string_view::npos;
    if (comma && dash != std::string_view::npos) {
        e.form = NumberEntryForm::Mixed;
    } else if (dash != std::string_view::npos) {
        e.form = NumberEntryForm::Range;
        // Split at the first "-": "5-10" gives 5 and 10, and "-5" gives 0 and 5, not a negative
        // number.
        e.values = {WholeNumber(X.substr(0, dash)), WholeNumber(X.substr(dash + 1))};
    } else if (comma) {
        e.form = NumberEntryForm::List;
        std::size_t from = 0;
        for (;;) {
            const std::size_t to = X.find(',', from);
            // "54,,68" gives 54, 0, 68, and a comma at the end adds a last 0.
            e.values.push_back(WholeNumber(X.substr(from, to == std::string_view::npos ? X.npos : to - from)));
            if (to == std::string_view::npos) break;
            from = to + 1;
        }
    } else {
        e.form = NumberEntryForm::Single;
        e.values = {WholeNumber(X)};
    }
    return e;
}

std::vector<long long> RangeNumbers(long long a, long long b) {
    // The start goes in before the loop, so 10 to 5 gives just 10. Test the ends first:
    // WholeNumber lets them reach 1e15, and each number takes an element.
    std::vector<long long> numbers{a};
    for (long long n = a + 1; n <= b; ++n) numbers.push_back(n);
    return numbers;
}

int AskPageNumber(Program& p, int PGMAX, int firstRow, std::string_view tail) {
    rt::Console& con = p.rt.console;
    for (;;) {
        con.Color(7);
        // The second argument is a count: from row 20 it clears four rows, 20 to 23. Done on each
        // pass, which also removes a refused entry.
        ClearRows(con, firstRow, 24 - firstRow);
        con.Locate(14, 23);
        con.Print("希望ページを");
        con.Color(5);
        PrintUsing(con, " 1 - ## ", {PGMAX});
        con.Color(7);
        con.Print(tail);
        con.Color(6);
        const std::string A = EnterAtCursor(p.rt, p.console, 2);
        if (A.find_first_of(",*.+=/-") != std::string::npos) continue;
        const double v = A.empty() ? 0 : rt::TextToNumber(A);
        if (v >= 1 && v <= PGMAX) return static_cast<int>(v);
    }
}

void ShowMixedEntryMessage(Program& p) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 16, 22, {{5, "ハイフンとコンマの混合指定はできません"}, {4, "  CR"}, {7, " で再指定"}});
    p.rt.keyboard.WaitKey();
}

void ShowNumberEntryMessage(Program& p, NumberMessage kind) {
    rt::Console& con = p.rt.console;
    con.Color(7);
    ClearRows(con, 22, 2);
    PrintAt(con, 22, 23, 6,
            kind == NumberMessage::SkipItem ? "範囲外の番号指定はスキップ. 確認=[SPC]"
                                            : "範囲外の登録番号が入力されています. 確認=[SPC]");
    p.rt.keyboard.WaitKey();
    con.Color(7);
    ClearRows(con, 23, 1);
}

}  // namespace zen
