/*
 * Finds the registered stock for a typed code in two passes: an exact match first, then, after a
 * notice and a space key, the first code with the same opening characters. In both passes the
 * lowest registration number wins, and its number and code go into the program's state. A failed
 * search leaves that state alone.
 */
#include "chart/draw/stock_lookup.h"

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "runtime/number_text.h"
#include "store/record_view.h"

namespace zen {
namespace {

std::string LastFour(const std::string& X) { return X.size() > 4 ? X.substr(X.size() - 4) : X; }

}  // namespace

bool EndsInLetter(const std::string& A) { return !A.empty() && (A.back() == 'a' || A.back() == 'A'); }

// Whatever follows the third character is dropped: both 123A and 1234A give 123A.
std::string LetterCode(const std::string& A) { return A.substr(0, 3) + "A"; }

CodeLookup FindStockByCode(Program& p, const std::string& X) {
    const int IX = p.market.IX;
    const auto& CD = p.tables.index.CD;
    const bool letter = !X.empty() && X.back() == 'A';
    auto found = [&](int J) {
        p.market.KCD = CD(1, J).substr(0, 4);
        p.market.RC = J;
        p.chartEntry.list.CODE = J;
    };
    for (int J = 1; J <= IX; ++J) {
        const std::string code = TrimRight(CD(1, J));
        // The registered code is compared without its trailing blanks, as typed text carries no
        // padding.
        if ((letter && LetterCode(X) == CD(1, J).substr(0, 4)) || LastFour(X) == code) {
            found(J);
            return {true};
        }
    }
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    // The background is kept so that it can be put back once the notice has been confirmed.
    const int bg = con.Bg();
    ClearPromptRow(con);
    con.Color(15, 0);
    con.Locate(18, 23);
    con.PrintSjis(rt::FormatUsing(" &  & ", {LastFour(X)}));
    con.Color(5);
    con.Print(" に近い銘柄を検索します. 確認=[SPC]");
    FlushKeyboard(r);
    WaitForSpace(r);
    con.Color(7, bg);
    PrintAt(con, 18, 23, std::string(45, ' '));
    // A code shorter than three characters is compared over its own length only, so 13 finds the
    // first code that begins with 13.
    const std::string stem = X.substr(0, 3);
    for (int J = 1; J <= IX; ++J) {
        if (CD(1, J).compare(0, stem.size(), stem) == 0) {
            found(J);
            // A run started at a near code goes on to the last record.
            p.chart.ENO = IX;
            return {true};
        }
    }
    ClearPromptRow(con);
    PrintAt(con, 18, 23, 6, "銘柄コードを再入力して下さい． 確認=[SPC]");
    FlushKeyboard(r);
    WaitForSpace(r);
    con.Color(7);
    ClearPromptRow(con);
    return {};
}

}  // namespace zen
