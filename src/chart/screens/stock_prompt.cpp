/*
 * Turns a typed registration number or stock code into the current stock and picks the routine
 * that charts it. The prompt loop reads the entry, the resolver sets RC or looks the code up, and
 * the last step chooses the way to the chart. MLST tells which list asked, and IN carries a failed
 * lookup over to that last step.
 */
#include "chart/screens/stock_prompt.h"

#include <string_view>

#include "chart/screens/chart_entry.h"
#include "chart/screens/stock_list.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "runtime/number_text.h"

namespace zen {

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
        // This test comes before the number is read, so a lone 9 leaves the prompt and does not
        // choose stock 9.
        if (A == "9" || A.empty()) {
            if (s.MLST == 0) return std::nullopt;
            return A.empty() ? Next{DrawStockListPage} : p.screens[Screen::MainMenu];
        }
        if (ListEntryRefused(A)) continue;
        if (EndsInLetter(A)) {
            if (FindStockByCode(p, LetterCode(A)).found) return OpenChartAtPrompt(p);
            // IN stays 1 while the prompt asks again, so the next stock that resolves is opened
            // through StartAnalysisAtStock.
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

Next PromptStockFromResultList(Program& p) {
    p.chartEntry.list.MLST = 0;
    if (const std::optional<Next> next = PromptStockNumberOrCode(p)) return *next;
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    return p.screens[Screen::SelectionAList];
}

Resolved ResolveStockNumberOrCode(Program& p) {
    const std::string& X = p.console.X_s;
    StockListState& s = p.chartEntry.list;
    // The letter is tested first because CODE holds only the leading digits: "130A" would
    // otherwise pass as registration number 130.
    if (EndsInLetter(X)) return FindStockByCode(p, LetterCode(X)).found ? Resolved::Chart : Resolved::LookupFailed;
    if (s.CODE > 1000) return FindStockByCode(p, X).found ? Resolved::Chart : Resolved::LookupFailed;
    // With IX 350, an entry of 350 is that stock, 0 and 351 are out of range, and 7203 has already
    // gone to the code lookup.
    if (s.CODE < 1 || s.CODE > p.market.IX) return Resolved::OutOfRange;
    p.market.RC = s.CODE;
    p.app.modes.FLG = 0;
    return Resolved::Chart;
}

Next OpenChartAtPrompt(Program& p) {
    if (p.app.modes.IN == 1) {
        // The mark is used once; left at 1, it would send later choices this way too.
        p.app.modes.IN = 0;
        return StartAnalysisAtStock;
    }
    p.rt.console.SetTextWindow(0, 24);
    p.rt.console.Cls();
    return ShowChartForStock;
}

}  // namespace zen
