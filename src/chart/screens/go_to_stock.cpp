#include "chart/screens/go_to_stock.h"

#include <string>

#include "chart/pipeline/chart_cursor.h"
#include "chart/screens/chart_menu.h"
#include "chart/screens/stock_list.h"
#include "chart/screens/stock_prompt.h"
#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "runtime/number_text.h"
#include "store/master_guards.h"
#include "store/store_ops.h"

namespace zen {
namespace {

// The market's own directory, kept without its final backslash as start-up builds it.
std::string& OwnDirectory(MarketState& m, float SIJO) {
    if (SIJO == 2) return m.KD2;
    if (SIJO == 3) return m.KD3;
    if (SIJO == 4) return m.KD4;
    return m.KD1;
}

void MakeCurrent(MarketState& m, float SIJO) {
    m.SIJO = SIJO;
    m.KD = MarketDirectory(m.XD, SIJO);
    OwnDirectory(m, SIJO) = m.KD.substr(0, m.KD.size() - 1);
}

}  // namespace

Next PromptGoToStock(Program& p) {
    rt::Console& con = p.rt.console;
    ChartState& c = p.chart;
    // Leaving for another stock clears the pane and panel states; asking alone does not, since
    // the panes stay drawn while the prompt is answered.
    auto leave = [&c](Next next) {
        c.ECP = c.SCHART = c.RCIG = c.HIGP = 0;
        return next;
    };
    for (;;) {
        ClearPromptRow(con);
        c.STKF = 0;
        PrintAt(con, 4, 23, 7, "移行銘柄登録番号(1000未満) or 銘柄コード(中止=CR) ");
        con.Color(4);
        con.Print("市場変更=[0+CR] ");
        con.Color(7);
        con.Print("⇒ ");
        const std::string A = EnterAtCursor(p.rt, p.console, 4);
        if (ListEntryRefused(A)) continue;
        if (A.empty()) {
            ClearPromptRow(con);
            EraseChartCursor(p);
            c.SCHART = 0;
            // The stock on screen cannot stay on the chart menu once its master is closed: its
            // header and keys would read the new market's record of the same number.
            if (c.otherMarket) return leave(p.screens[Screen::StockList]);
            return ShowChartMenu;
        }
        p.chartEntry.list.CODE = static_cast<int>(rt::TextToNumber(A));
        if (p.chartEntry.list.CODE == 0) {
            p.app.menus.FSHU = 0;
            return SwitchMarket;
        }
        p.app.modes.IN = 2;
        switch (ResolveStockNumberOrCode(p)) {
            case Resolved::Chart: return leave(OpenChartAtPrompt(p));
            case Resolved::LookupFailed: break;  // the lookup has said so; asked again
            case Resolved::OutOfRange:
                // The list's own prompt asks for the number again; a list it draws from there
                // draws its frame over the chart.
                p.chartEntry.list.HM = 0;
                if (const std::optional<Next> next = PromptStockNumberOrCode(p)) return leave(*next);
                break;
        }
    }
}

int MarketOfKey(int key) {
    if (key == '2') return 2;
    if (key == '3') return 3;
    return 1;
}

std::string_view CorrectionMarketName(float SIJO) {
    if (SIJO == 2) return " Standard ";
    if (SIJO == 3) return " Growth";
    if (SIJO == 4 || SIJO == 5) return " 予備管理 ";
    return " Prime ";
}

Next SwitchMarket(Program& p) {
    rt::Console& con = p.rt.console;
    MarketState& m = p.market;
    ClearPromptRow(con);
    con.Color(5);
    con.ShowCursor(false);
    con.Locate(4, 23);
    if (m.SIJO == 2)
        con.Print("Prime=[1]  Growth=[3]");
    else if (m.SIJO == 3)
        con.Print("Prime=[1]  Standard=[2]");
    else
        con.Print("Standard=[2]  Growth=[3]");
    const int key = p.rt.keyboard.WaitKey();

    const float previous = m.SIJO;
    const std::string previousKD = m.KD, previousOwn = OwnDirectory(m, MarketOfKey(key));
    MakeCurrent(m, static_cast<float>(MarketOfKey(key)));
    try {
        ReopenMaster(p.rt.files, m, p.tables, p.flags);
    } catch (const rt::RuntimeError& e) {
        if (e.op != op::OpenCurrentMaster) throw;
        OwnDirectory(m, m.SIJO) = previousOwn;
        m.SIJO = previous;
        m.KD = previousKD;
        ReopenMaster(p.rt.files, m, p.tables, p.flags);
        throw;  // the recovery shows the data-directory message
    }

    if (m.KD != previousKD) p.chart.otherMarket = true;
    if (p.app.menus.FSHU == 0) return PromptGoToStock;
    if (p.app.menus.AMCT != 0) {
        con.Color(15, 0);
        PrintAt(con, 34, 2, CorrectionMarketName(m.SIJO));
    }
    con.Color(7);
    return p.screens[Screen::CorrectionStockPrompt];
}

}  // namespace zen
