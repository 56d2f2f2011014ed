#include "chart/screens/stock_prompt.h"

#include <string_view>

#include "chart/screens/chart_entry.h"
#include "chart/screens/stock_list.h"
#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "runtime/encoding.h"
#include "runtime/number_text.h"
#include "store/record_view.h"

namespace zen {
namespace {

bool EndsInLetter(const std::string& A) { return !A.empty() && (A.back() == 'a' || A.back() == 'A'); }

// The code with its letter: the first three characters and "A".
std::string LetterCode(const std::string& A) { return A.substr(0, 3) + "A"; }

std::string LastFour(const std::string& X) { return X.size() > 4 ? X.substr(X.size() - 4) : X; }

}  // namespace

bool ListEntryRefused(std::string_view A) { return A.find_first_of("/*,.+=-") != std::string_view::npos; }

std::optional<Next> PromptStockNumberOrCode(Program& p) {
    rt::Console& con = p.rt.console;
    StockListState& s = p.chartEntry.list;
    for (;;) {
        ClearPromptRow(con);
        if (s.MLST == 0)
            PrintAt(con, 21, 23, 7, "分析銘柄の銘柄コード, ");
        else
            PrintAt(con, 8, 23, 7, "分析銘柄の登録番号(1000未満) or 銘柄コード, ");
        con.Color(6);
        con.Print("中止=[9] ");
        con.Color(7);
        con.Print("⇒ ");
        const std::string A = EnterAtCursor(p.rt, p.console, 4);
        if (A == "9" || A.empty()) {
            if (s.MLST == 0) return std::nullopt;
            return A.empty() ? Next{DrawStockListPage} : p.screens[Screen::MainMenu];
        }
        if (ListEntryRefused(A)) continue;
        if (EndsInLetter(A)) {
            if (FindStockByCode(p, LetterCode(A)).found) return OpenChartAtPrompt(p);
            p.app.modes.IN = 1;
            continue;
        }
        s.CODE = static_cast<int>(rt::TextToNumber(A));
        switch (ResolveStockNumberOrCode(p)) {
            case Resolved::Chart: return OpenChartAtPrompt(p);
            case Resolved::LookupFailed: p.app.modes.IN = 1; break;
            case Resolved::OutOfRange: break;
        }
    }
}

Resolved ResolveStockNumberOrCode(Program& p) {
    const std::string& X = p.console.X_s;
    StockListState& s = p.chartEntry.list;
    if (EndsInLetter(X)) return FindStockByCode(p, LetterCode(X)).found ? Resolved::Chart : Resolved::LookupFailed;
    if (s.CODE > 1000) return FindStockByCode(p, X).found ? Resolved::Chart : Resolved::LookupFailed;
    if (s.CODE < 1 || s.CODE > p.market.IX) return Resolved::OutOfRange;
    p.market.RC = s.CODE;
    p.app.modes.FLG = 0;
    return Resolved::Chart;
}

Next OpenChartAtPrompt(Program& p) {
    if (p.app.modes.IN == 1) {
        p.app.modes.IN = 0;
        return StartAnalysisAtStock;
    }
    p.rt.console.SetTextWindow(0, 24);
    p.rt.console.Cls();
    return ShowChartForStock;
}

std::optional<int> PromptListEntryNumber(Program& p, int LMX) {
    rt::Console& con = p.rt.console;
    for (;;) {
        ClearPromptRow(con);
        PrintAt(con, 28, 23, 7, "分析を指定する番号 ");
        con.Print("⇒ ");
        const std::string A = EnterAtCursor(p.rt, p.console, 4);
        if (A.empty()) return std::nullopt;
        if (ListEntryRefused(A)) continue;
        const int JTMP = static_cast<int>(rt::TextToNumber(A));
        if (JTMP >= 1 && JTMP <= LMX) return JTMP;
    }
}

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
        if ((letter && LetterCode(X) == CD(1, J).substr(0, 4)) || LastFour(X) == code) {
            found(J);
            return {true};
        }
    }
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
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
