/*
 * Reads two kinds of typed value on the chart's prompt row and applies them to the chart in
 * memory. A typed bar is parsed, shifted into the price series as the newest and followed by a
 * recomputation of the chart. A golden-section factor is checked, and its value is printed on the
 * panel before control returns to the chart menu. The parsing functions touch no state, and an
 * empty result from them makes the prompt ask again.
 */
#include "chart/screens/value_prompts.h"

#include <array>
#include <string>

#include "chart/calc/chart_bars.h"
#include "chart/calc/holding_profit.h"
#include "chart/pipeline/chart_cursor.h"
#include "chart/screens/chart_entry.h"
#include "chart/screens/chart_menu.h"
#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "runtime/number_text.h"

namespace zen {
namespace {

float ItemValue(std::string_view item) { return static_cast<float>(rt::TextToNumber(item)); }

}  // namespace

std::optional<TypedBar> ParseCurrentBar(std::string_view entry) {
    std::array<float, 5> K{};
    std::size_t from = 0;
    for (float& item : K) {
        // Each of the five items must end in a comma: "2405,100,120,95,110,5000" gives MD 2405, O
        // 100, H 120, L 95, F 110 and leaves 5000 for D.
        const std::size_t comma = entry.find(',', from);
        if (comma == std::string_view::npos) return std::nullopt;
        item = ItemValue(entry.substr(from, comma - from));
        from = comma + 1;
    }
    const TypedBar b{K[0], K[1], K[2], K[3], K[4], ItemValue(entry.substr(from))};
    // Only the order of the prices is tested, and equal ones pass, as on a bar that did not move.
    // With H 120, a close of 121 is refused.
    if (b.O > b.H || b.L > b.H || b.F > b.H || b.L > b.O || b.L > b.F) return std::nullopt;
    return b;
}

void AddNewestBar(PriceSeries& s, const TypedBar& bar) {
    // The copy runs upward so that each place takes its neighbour before that is overwritten;
    // running downward would spread the newest bar over the whole series.
    for (int i = 1; i < IA; ++i) {
        s.MD(i) = s.MD(i + 1);
        s.O(i) = s.O(i + 1);
        s.H(i) = s.H(i + 1);
        s.L(i) = s.L(i + 1);
        s.F(i) = s.F(i + 1);
        s.D(i) = s.D(i + 1);
    }
    s.MD(IA) = bar.MD;
    s.O(IA) = bar.O;
    s.H(IA) = bar.H;
    s.L(IA) = bar.L;
    s.F(IA) = bar.F;
    s.D(IA) = bar.D;
}

Next EnterCurrentBar(Program& p) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    ChartState& c = p.chart;
    ClearPromptRow(con);
    FlushKeyboard(r);
    std::optional<TypedBar> bar;
    while (!bar) {
        PrintAt(con, 2, 23, 5, "年月,株価4本値");
        con.Color(7);
        con.Print(" 終了=");
        con.Color(4);
        con.Print("CR");
        con.Color(7);
        con.Print(" ⇒ ");
        con.Color(5);
        const std::string entry = EnterAtCursor(r, p.console, 50);
        if (entry.empty()) {
            EraseChartCursor(p);
            return ShowChartMenu;
        }
        bar = ParseCurrentBar(entry);
        // A refused entry is not left beside the next one.
        if (!bar) ClearPromptRow(con);
    }
    PriceSeries& series = p.series.bars;
    AddNewestBar(series, *bar);
    c.typedBar = true;
    const int RC = p.market.RC;
    // Only a stock with a non-zero FSTK entry has its holding profit computed again; for the
    // others the recomputation of the chart is enough.
    if (p.tables.attr.FSTK(RC) != 0) {
        c.RTUP = 1;
        CopyBars(series, c.bars);  // the holdings are valued at the typed close
        ComputeHoldingProfit(r.files, p.market.XD, p.holdings, p.flags, p.tables, c, RC, series.F0,
                             p.app.modes.AT);
    }
    return RecomputeChart;
}

std::optional<float> GoldenFactor(std::string_view entry) {
    const float NGLD = ItemValue(entry);
    // Both ends are allowed, so 0 and 1 pass, while 80 typed for 0.8 is refused and asked again.
    if (NGLD < 0 || NGLD > 1) return std::nullopt;
    return NGLD;
}

Next PromptGoldenSectionFactor(Program& p) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    ChartState& c = p.chart;
    for (;;) {
        ClearPromptRow(con);
        con.Locate(40, 23);
        con.Color(7);
        FlushKeyboard(r);
        con.Print("黄金分割補正(例 0.8 終了=CR) ⇒ ");
        const std::string entry = EnterAtCursor(r, p.console, 4);
        if (entry.empty()) return ShowChartMenu;
        const std::optional<float> NGLD = GoldenFactor(entry);
        if (!NGLD) continue;
        con.Color(6);
        con.Locate(61, 9);
        // A cursor bar closing at 1000 with factor 0.8 gives 1000 x 1.618 x 0.8 = 1294.4, shown
        // without decimals.
        PrintUsing(con, "黄金×#.##=#####", {*NGLD, c.bars.F[c.KB] * 1.618f * *NGLD});
        c.FGLD = 1;
        return ShowChartMenu;
    }
}

}  // namespace zen
