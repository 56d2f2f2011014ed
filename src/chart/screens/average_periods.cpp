/*
 * Asks for three moving-average periods, stores them for the charted timeframe and passes control
 * to RecomputeChart. ChangeAveragePeriods repeats the prompt until ParseAveragePeriods returns a
 * value, then SetAveragePeriods writes it to the settings fields that SFT selects. An empty entry
 * leaves before anything is stored.
 */
#include "chart/screens/average_periods.h"

#include <string>

#include "chart/screens/chart_entry.h"
#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "runtime/number_text.h"

namespace zen {
namespace {

constexpr float ShortestPeriod = 1;
constexpr float LongestPeriod = 50;

bool InRange(float period) { return period >= ShortestPeriod && period <= LongestPeriod; }

}  // namespace

std::optional<AveragePeriods> ParseAveragePeriods(std::string_view entry) {
    const std::size_t first = entry.find(',');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t second = entry.find(',', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    // For 5,15,25 the commas are at positions 1 and 4, so the pieces start at 0, 2 and 5 and read
    // 5, 15 and 25. A further comma would stay in the last piece.
    const AveragePeriods k{static_cast<float>(rt::TextToNumber(entry.substr(0, first))),
                           static_cast<float>(rt::TextToNumber(entry.substr(first + 1, second - first - 1))),
                           static_cast<float>(rt::TextToNumber(entry.substr(second + 1)))};
    // Each period is checked by itself and no order between them is required: 25,15,5 passes,
    // while 5,15,51 is refused whole.
    if (!InRange(k.S) || !InRange(k.M) || !InRange(k.L)) return std::nullopt;
    return k;
}

void SetAveragePeriods(Settings& s, int SFT, const AveragePeriods& k) {
    if (SFT == 1) {
        s.KMS = k.S;
        s.KML = k.M;
        s.MLL = k.L;
    } else {
        s.WMS = k.S;
        s.WML = k.M;
        s.WLL = k.L;
    }
}

Next ChangeAveragePeriods(Program& p) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    ChartState& c = p.chart;
    const std::string TL_s = c.MAVORT != 0 ? "計算評価" : "移動平均";
    con.SetTextWindow(23, 1);
    FlushKeyboard(r);
    std::optional<AveragePeriods> K;
    while (!K) {
        // Cleared on every asking, so that a refused entry does not stay beside the new one.
        con.Color(7, 0);
        con.Cls();
        con.Locate(6, 23);
        PrintUsing(con, "&      &期間変更(最長50 終了=CR  短,中,長期 例 5,15,25) ⇒ ", {rt::Utf8ToCp932(TL_s)});
        con.Color(5);
        const std::string entry = EnterAtCursor(r, p.console, 8);
        if (entry.empty()) return p.screens[Screen::ChartMenu];
        K = ParseAveragePeriods(entry);
    }
    // Stored before the return, because RecomputeChart takes its inputs from the program when it
    // runs.
    SetAveragePeriods(p.settings, p.app.modes.SFT, *K);
    c.sink->ClearPane(51, 20, 575, 499);
    c.sink->ClearTextRows(23, 23);
    con.SetTextWindow(0, 24);
    return RecomputeChart;
}

}  // namespace zen
