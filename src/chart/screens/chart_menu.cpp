#include "chart/screens/chart_menu.h"

#include <array>
#include <optional>
#include <string>

#include "chart/calc/chart_geometry.h"
#include "chart/calc/oscillators.h"
#include "chart/draw/stock_list_page.h"
#include "chart/pipeline/chart_cursor.h"
#include "chart/pipeline/chart_header.h"
#include "chart/pipeline/chart_pipeline.h"
#include "chart/pipeline/chart_step.h"
#include "chart/pipeline/list_walk.h"
#include "chart/pipeline/margin_bars.h"
#include "chart/pipeline/program_inputs.h"
#include "chart/pipeline/rci_panel.h"
#include "chart/pipeline/timeframe.h"
#include "chart/screens/chart_entry.h"
#include "chart/screens/go_to_stock.h"
#include "chart/screens/value_prompts.h"
#include "chart/tools/price_axis_labels.h"
#include "chart/tools/readout_rows.h"
#include "chart/tools/stochastics.h"
#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "console/window_frame.h"
#include "program/program.h"
#include "store/file_numbers.h"
#include "store/margin_table.h"
#include "store/master_record.h"
#include "store/price_file.h"

namespace zen {
namespace {

// The menu line stands on the grey band under the chart; every other text of the chart on its
// black.
constexpr int MenuBackground = 8;
constexpr int ChartBackground = 0;

bool Weekly(const Program& p) { return p.app.modes.SFT != DailyRing; }
bool MarginStock(const Program& p) { return p.tables.attr.SFLG(p.market.RC) != 0; }

// The labels of the stochastics pane, after the tools or the summary have written over them.
void PrintStochasticsLabels(Program& p) {
    rt::Console& con = p.rt.console;
    PrintLowerPaneLabels(p);
    con.Print("    ");
    PrintAt(con, 8, 20, 5, "   Fast");
    con.Color(7);
    con.Print(" Slow");
    con.Color(6);
    con.Print(" RSI   ");
}

// The stock's 24 weekly margin balances read from its price file and drawn as bars.
void DrawMarginBars(Program& p) {
    MarginTable& m = p.series.margin;
    ReadMarginTable(p.rt.files, p.flags, BuildPriceFilePath(p.market.KCD, p.market.KD), m);
    std::array<float, MarginWeeks + 1> UN{}, KN{};
    for (int J = 1; J <= MarginWeeks; ++J) {
        UN[static_cast<std::size_t>(J)] = m.UN(J);
        KN[static_cast<std::size_t>(J)] = m.KN(J);
    }
    DrawMarginBalanceBars(p.chart, TakeChartInputs(p), UN, KN, m.RT(MarginWeeks), m.UX);
}

// The computation's fields go into file 1's buffer, which must hold the charted stock's record.
void ReadChartedRecord(Program& p) { ReadMasterRecord(p.rt.files, MasterFile, p.market.RC); }

// The chart's last stages once more on the chart in memory, after a pane change; they end where
// every chart ends.
Next FinishAfterPaneChange(Program& p, ChartRun& run) {
    FinishChart(run);
    return FinishChartAndStep(p);
}

Next RciSignalsAndFinish(Program& p, ChartRun& run) {
    ReadChartedRecord(p);
    EvaluateRciSignals(run);
    return FinishAfterPaneChange(p, run);
}

// [SPC] while the RCI pane is shown: back to the stochastics pane, or on the weekly chart of a
// margin stock to the margin bars.
Next LeaveRciPane(Program& p) {
    ChartState& c = p.chart;
    rt::Console& con = p.rt.console;
    c.RCIG = 0;
    c.SCHART = 0;
    ChartRun run = ChartOfBarsInMemory(p);
    ClearReadoutRows(c, run.in);
    ShowChartReadouts(p);
    ClearPromptRow(con);
    // The cursor is put away before the pane is emptied: the pixels it saved belong to the pane
    // as it was and must not come back onto the new one.
    EraseChartCursor(p);
    c.sink->ClearPane(50, 364, 560, 466);
    if (Weekly(p) && MarginStock(p))
        DrawMarginBars(p);
    else
        PrintAt(con, 31, 19, "        ");
    ComputeVolumeRatio(c);
    ComputeRsi(c, run.in);
    c.MAL = 2;
    return RciSignalsAndFinish(p, run);
}

Next SwitchTimeframe(Program& p) {
    if (!ToggleDailyWeekly(p)) return ShowChartMenu;
    return LoadStockAndChart;
}

Next SpaceKey(Program& p) {
    ChartState& c = p.chart;
    rt::Console& con = p.rt.console;
    c.DWC = 0;
    c.HIGP = 0;
    c.STKF = 0;
    if (c.RCIG != 0) return LeaveRciPane(p);
    if (!Weekly(p)) {
        c.SCHART = 0;
        PrintAt(con, 8, 20, std::string(20, ' '));
        return SwitchTimeframe(p);
    }
    if (MarginStock(p) && c.SCHART == 0) {
        EraseChartCursor(p);
        DrawMarginBars(p);
        return ShowChartMenu;
    }
    if (c.SCHART != 0) {
        c.SCHART = 0;
        PrintAt(con, 8, 20, std::string(20, ' '));
    }
    return SwitchTimeframe(p);
}

// Key "4": the RCI lines in place of the stochastics and RSI pane, and back. A financial summary
// on show is taken away by the chart's finish, which puts the reverse watch back in its place.
Next SwitchLowerPane(Program& p) {
    ChartState& c = p.chart;
    EraseChartCursor(p);
    ChartRun run = ChartOfBarsInMemory(p);
    if (c.RCIG != 0) {
        c.RCIG = 0;
        ClearReadoutRows(c, run.in);
        ShowChartReadouts(p);
        DrawStochasticsPane(c, run.in);
        ComputeVolumeRatio(c);
        ComputeRsi(c, run.in);
        c.MAL = 1;
        return RciSignalsAndFinish(p, run);
    }
    c.RCIG = 1;
    c.SCHART = 0;
    ReadChartedRecord(p);
    DrawRciPanel(run);
    ComputeRsi(c, run.in);
    c.MAL = 1;
    return FinishAfterPaneChange(p, run);
}

// Key "5": the Ichimoku cloud over the chart, its state stored in the master record.
void DrawCloud(Program& p) {
    p.chart.ECP = 0;
    ChartRun run = ChartOfBarsInMemory(p);
    ReadChartedRecord(p);
    ComputeIchimokuCloud(run);
    PutMasterRecord(p.rt.files, MasterFile, p.market.RC);
}

Next ResultList(Program& p, ResultListScreen screen) {
    return p.screens[screen == ResultListScreen::SelectionA ? Screen::SelectionAList : Screen::SelectionBList];
}

// The entry `step` (+1 or -1) away in the list being walked, or its list screen at either end.
Next WalkResultList(Program& p, int step) {
    ScreeningState& s = p.screening;
    const ListWalkRow* row = ListBeingWalked(s);
    if (row == nullptr) return ResultList(p, ListScreenOfKind(s.kind));
    const int count = (s.results.*row->set).count;
    if (step > 0 ? count > s.JDSP : s.JDSP > 1) {
        s.JDSP += step;
        s.JTMP = s.JDSP;
        return p.screens[Screen::ChartListWalk];
    }
    return ResultList(p, row->screen);
}

// The stock RC on a window cleared whole.
Next ChartStockRC(Program& p) {
    p.chartEntry.list.CODE = p.market.RC;
    p.rt.console.SetTextWindow(0, 24);
    p.rt.console.Cls();
    return ShowChartForStock;
}

// Key "9": back to the result list the chart came from, in its timeframe, or the main menu.
Next LeaveChart(Program& p) {
    ChartState& c = p.chart;
    ScreeningState& s = p.screening;
    ScreenModes& m = p.app.modes;
    c.RCIG = 0;
    m.FLG = 0;
    auto timeframe = [&m](int FDW) {
        m.FDW = FDW;
        m.SFT = FDW == 2 ? WeeklyRing : DailyRing;
    };
    if (s.FSELM != 0) {
        timeframe(2);
        return p.screens[Screen::SelectionAList];
    }
    if (s.FSELW != 0) {
        timeframe(2);
        return p.screens[Screen::SelectionBList];
    }
    if (s.FSELCON == 3 || s.FSELCON == 2) {
        const Screen list = s.FSELCON == 3 ? Screen::SelectionBList : Screen::SelectionAList;
        timeframe(1);
        s.FSELCON = 1;
        return p.screens[list];
    }
    if (s.FSELA != 0) {
        timeframe(1);
        return p.screens[Screen::SelectionAList];
    }
    if (c.FSELB != 0) {
        timeframe(1);
        return p.screens[Screen::SelectionBList];
    }
    if (s.F3REN != 0) return p.screens[Screen::SelectionAList];
    c.ECP = 0;
    return p.screens[Screen::MainMenu];
}

// The keys ReadChartKey passes on; nothing for a key that goes back to the key wait.
std::optional<Next> DispatchChartKey(Program& p, int key) {
    ChartState& c = p.chart;
    switch (key) {
        case rt::key::Enter: return ShowNextStock;
        case '1': return PromptGoToStock;
        case '2':
            c.ECP = 0;
            RestoreLogicalWindow(p.rt, p.console);
            return p.screens[Screen::StockList];
        case '3': return EnterCurrentBar;
        case '4': return SwitchLowerPane(p);
        case '5':
            if (c.MAVORT != 0) return PrintChartMenuLine;
            DrawCloud(p);
            break;
        case '6':
            c.ECP = 0;
            return PromptGoldenSectionFactor;
        case '7':
            c.ECP = 0;
            c.SUBM = 1;
            EraseChartCursor(p);
            return p.screens[Screen::ChartToolsMenu];
        default: break;
    }
    // HandleChartExitKeys. A key without an action leaves the pane state as it is: the pane
    // stays drawn, so RCIG must go on saying which one it is.
    if (key == rt::key::Backspace) return ShowPreviousStock;
    if (key == '9') return LeaveChart(p);
    p.app.modes.FLG = 0;
    return std::nullopt;
}

}  // namespace

Next ShowChartMenu(Program& p) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    ChartState& c = p.chart;
    DrawScrollArrows(r);
    if (c.FSUB != 0) {
        c.FSUB = 0;
        PrintStochasticsLabels(p);
    }
    con.Color(7, MenuBackground);
    ClearPromptRow(con);
    c.JB5 = 0;
    c.HIGE = 0;
    c.RTUP = 0;
    c.KINKO = 0;
    c.KB = 150;
    c.SB = 24;
    ShowChartHeader(p);
    const ConsoleState& cs = p.console;
    r.graphics.FillBox(Lx(cs, 0), Ly(cs, 506), Lx(cs, 799), Ly(cs, 526), 8);
    if (!(c.HIGPS != 0 && c.MAVORT != 0) && c.HIGP == 0 && c.MAVORT != 0) {
        con.Color(9, 14);
        PrintAt(con, 1, 22, "[Tab]:終値動意線");
        con.Color(7, ChartBackground);
    }
    return PrintChartMenuLine;
}

Next PrintChartMenuLine(Program& p) {
    rt::Console& con = p.rt.console;
    ChartState& c = p.chart;
    const int RC = p.market.RC;
    con.Color(7, MenuBackground);
    PrintAt(con, 0, 23, "1)SKIV");
    PrintAt(con, 7, 23, "2)銘ﾘｽﾄ");
    PrintAt(con, 15, 23, "3)");
    con.Color(5);
    con.Print("現行足");
    PrintAt(con, 24, 23, 7, c.RCIG != 0 ? "4)STC" : "4)RCI");
    if (c.MAVORT == 0) PrintAt(con, 30, 23, "5)一目");
    PrintAt(con, 37, 23, "6)黄金");
    PrintAt(con, 44, 23, "7)副ﾒﾆｭｰ");
    PrintAt(con, 53, 23, "9)");
    con.Print(p.screening.FSELA != 0 || c.FSELB != 0 ? "選別ﾘｽﾄ" : "総合ﾒﾆｭｰ");
    if (!Weekly(p)) {
        PrintAt(con, 64, 23, "SPC=D/W");
    } else {
        if (MarginStock(p) && c.SCHART == 0) c.HIGPS = 0;
        PrintAt(con, 64, 23, MarginStock(p) ? "SPC=信用" : "SPC=D/W");
    }
    if (c.RCIG != 0) PrintAt(con, 64, 23, "SPC=STC ");
    if (RC > 1) PrintAt(con, 73, 23, "BS⇔");
    if (RC < p.market.IX) PrintAt(con, 75, 23, "⇔CR");
    con.Color(7, ChartBackground);
    c.KB = 150;
    c.MAL = 0;
    con.ShowCursor(false);
    DrawChartCursor(p);
    return ReadChartKey;
}

Next ReadChartKey(Program& p) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    ChartState& c = p.chart;
    for (;;) {
        c.SUBM = 0;
        const ChartInputs in = TakeChartInputs(p);
        PrintChartAxisLabels(c, in);
        FlushKeyboard(r);
        const int key = r.keyboard.WaitKey();
        c.CURI = key;
        con.Color(7, ChartBackground);
        if (key != '5') PrintAt(con, 8, 17, std::string(15, ' '));  // the cloud's period labels
        switch (key) {
            case rt::key::Tab:
                if (c.MAVORT == 0 || c.HIGP != 0) break;
                c.HIGE = 1;
                EraseChartCursor(p);
                return p.screens[Screen::KestrovaCloseLines];
            case rt::key::Esc:
                EraseChartCursor(p);
                return p.screens[c.ECP == 0 ? Screen::FinancialSummary : Screen::ChartSidePanelsRestore];
            case rt::key::Space: return SpaceKey(p);
            case rt::key::Right:
                c.STKF = 0;
                MoveChartCursorRight(p);
                continue;
            case rt::key::Left:
                c.STKF = 0;
                MoveChartCursorLeft(p);
                continue;
            default: break;
        }
        if (const std::optional<Next> next = DispatchChartKey(p, key)) return *next;
    }
}

Next ShowNextStock(Program& p) {
    ChartState& c = p.chart;
    ScreeningState& s = p.screening;
    c.ECP = c.SCHART = c.RCIG = c.HIGP = c.STKF = 0;
    if (s.FSELCON == 2 || s.FSELCON == 3) s.JDSP = s.JTMP;
    if (s.FSELCON != 0) return WalkResultList(p, +1);
    MarketState& m = p.market;
    m.RC += 1;
    if (m.RC > m.IX) return p.screens[Screen::MainMenu];
    return ChartStockRC(p);
}

Next ShowPreviousStock(Program& p) {
    ChartState& c = p.chart;
    ScreeningState& s = p.screening;
    c.ECP = c.SCHART = c.RCIG = c.HIGP = c.STKF = 0;
    c.JB5 = 1;
    if (s.FSELCON == 2 || s.FSELCON == 3) s.JDSP = s.JTMP;
    if (s.FSELCON != 0) return WalkResultList(p, -1);
    MarketState& m = p.market;
    if (m.RC > 1) m.RC -= 1;
    return ChartStockRC(p);
}

}  // namespace zen
