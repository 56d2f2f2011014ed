/*
 * Prints the texts around the chart for stock RC and the bar KB under the cursor. ShowChartHeader
 * reads the master record, prints the status line, price panel and bar values, and ends by calling
 * ShowChartReadouts for the indicators and ratios. Printing is not the only effect: table entries,
 * PR and PEG are updated on the way, and a changed ROE is written back to the master file. Many
 * prints take the colour set last, so the Color calls must keep their place between them.
 */
#include "chart/pipeline/chart_header.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chart/calc/holding_profit.h"
#include "chart/tools/per.h"
#include "console/market_name.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "store/change_text.h"
#include "store/file_numbers.h"
#include "store/master_record.h"

namespace zen {
namespace {

// The chart's texts stand on its black; the few marked by a background of their own (the margin
// mark) take it for themselves only.
constexpr int ChartBackground = 0;

// Only the background is put back; the foreground stays at fg for whatever is printed next.
void Badge(rt::Console& con, int col, int row, int fg, int bg, std::string_view text) {
    con.Color(fg, bg);
    PrintAt(con, col, row, text);
    con.Color(fg, ChartBackground);
}

void Using(rt::Console& con, int col, int row, std::string_view mask, std::initializer_list<rt::UsingValue> v) {
    con.Locate(col, row);
    PrintUsing(con, mask, v);
}

// The first four characters of the code, as the header compares them.
std::string CodeHead(const Program& p) { return p.tables.index.CD(1, p.market.RC).substr(0, 4); }

void PrintStatusLine(Program& p, float RK) {
    rt::Console& con = p.rt.console;
    const ChartState& c = p.chart;
    const int RC = p.market.RC;
    // With RKF set, label and figure are printed apart so that only the figure takes colour 15;
    // the label keeps the colour the caller set.
    if (c.RKF != 0) {
        PrintAt(con, 66, 0, "乖離率=");
        con.Color(15, 0);
        Using(con, 73, 0, "###.#%", {RK});
    } else {
        con.Color(7);
        Using(con, 66, 0, "乖離率=###.#% ", {RK});
    }
    con.Color(7);
    Using(con, 1, 0, "#### ", {RC});
    con.Color(6);
    PrintUsing(con, "&  &", {p.tables.index.CD(1, RC)});
    if (p.app.modes.SFT == 1) {
        con.Color(5);
        con.Print("D");
    } else {
        con.Print("W");
    }
    con.Color(7);
    PrintUsing(con, " &        &", {p.tables.index.NA(1, RC)});
}

// Extremes, the cursor bar's close, the financial-summary key and the shares per unit.
void PrintPricePanel(Program& p) {
    rt::Console& con = p.rt.console;
    const ChartState& c = p.chart;
    const int AT = p.app.modes.AT;
    con.Color(4);
    // In this state the panel consists of the key hint alone, and the extremes, the close and the
    // unit are not printed.
    if (AT == 0 && c.ECP != 0) {
        PrintAt(con, 57, 11, "    [Esc]:業績OFF");
        return;
    }
    const std::string code = CodeHead(p);
    PrintAt(con, 61, 11, code == "1099" ? "安値/ 終値/ 高値" : "高値/ 終値/ 安値");
    con.Color(5);
    Using(con, 60, 12, "#####/#####/#####円", {c.KMAX, c.bars.F[c.KB], c.KMIN});
    if (AT == 0) PrintAt(con, 57, 13, 4, "    [Esc]:業績ON");
    // This is a text comparison. For four-character codes it follows numeric order, and a code
    // such as 130A also counts as above 1062.
    if (code > "1062") {
        con.Color(6);
        Using(con, 73, 13, "####", {p.tables.attr.BSUT(p.market.RC)});
        con.Color(7);
        con.Print("株");
    }
}

void PrintBarLine(rt::Console& con, ChartState& c) {
    const int KB = c.KB;
    const ChartSeries& b = c.bars;
    // Bar 1 has no earlier close to compare with, so its text is shown as it already stands.
    if (KB > 1) c.SAP_s[KB] = FormatChangeText(b.F[KB] - b.F[KB - 1]);
    con.Color(6);
    Using(con, 12, 21, "###### ", {b.MD[KB]});
    con.Color(5);
    PrintUsing(con, "##### ##### ##### ##### ", {b.O[KB], b.H[KB], b.L[KB], b.F[KB]});
    con.Color(6);
    PrintUsing(con, "&   & ", {c.SAP_s[KB]});
    con.Color(5);
    PrintUsing(con, "######.#", {b.D[KB]});
}

void PrintHeldProfit(ChartState& c) {
    HoldingProfit shown;
    shown.RI = c.RI;
    shown.RITU = c.RITU;
    shown.rated = true;  // a rate of -100 or below shows as "(  --- )"
    PrintHoldingProfit(*c.sink, shown);
}

void ComputeCursorProfit(Program& p, float F0) {
    ComputeHoldingProfit(p.rt.files, p.market.XD, p.holdings, p.flags, p.tables, p.chart, p.market.RC, F0,
                         p.app.modes.AT);
}

void PrintBollinger(Program& p) {
    rt::Console& con = p.rt.console;
    const ChartState& c = p.chart;
    const int KB = c.KB;
    con.Color(7);
    // MAVORT chooses which average and deviation are shown. The band is the average minus and plus
    // one deviation: 500 with a deviation of 20 prints 480 and 520.
    if (c.MAVORT == 0) {
        Using(con, 1, 16, "Bollinger ##### #####(AV25=##### SD=####)",
              {c.AVL[KB] - c.BSD[KB], c.AVL[KB] + c.BSD[KB], c.AVL[KB], c.BSD[KB]});
        if (c.KINKO != 0) {
            con.Color(5);
            Using(con, 8, 20, "先行A=##### ", {c.SENKOA[KB]});
            con.Color(7);
            PrintUsing(con, "B=#####", {c.SENKOB[KB]});
        }
    } else {
        Using(con, 1, 16, "Bollinger ##### #####(AV##=##### SD=####)",
              {c.AVM[KB] - c.MSD[KB], c.AVM[KB] + c.MSD[KB], p.settings.MLL, c.AVM[KB], c.MSD[KB]});
    }
}

void PrintPeriods(Program& p) {
    rt::Console& con = p.rt.console;
    const Settings& s = p.settings;
    const bool daily = p.app.modes.SFT == 1;
    // SFT picks the daily or the weekly set of periods. The second one is printed only while
    // MAVORT is 0.
    const float LL1 = daily ? s.KMS : s.WMS;
    const float LL2 = daily ? s.KML : s.WML;
    const float LL3 = daily ? s.MLL : s.WLL;
    PrintAt(con, 1, 14, 7, p.chart.MAVORT == 0 ? "移動期間" : "評価期間");
    con.Locate(1, 15);
    if (p.chart.MAVORT == 0) {
        con.Color(6);
        PrintUsing(con, "##", {LL1});
        con.Print("/");
        con.Color(3);
        PrintUsing(con, "##", {LL2});
        con.Color(6);
        con.Print("/");
        con.Color(4);
        PrintUsing(con, "##", {LL3});
    } else {
        con.Color(5);
        PrintUsing(con, "##", {LL1});
        con.Color(6);
        con.Print("/");
        con.Color(3);
        PrintUsing(con, "##", {LL3});
    }
}

void PrintIndicatorLine(rt::Console& con, const ChartState& c) {
    const int KB = c.KB;
    PrintAt(con, 22, 0, 6, "RCI=");
    con.Color(7);
    // Both figures come from the cached series because c.RCI holds just the period computed last,
    // while the short and long values are needed side by side.
    PrintUsing(con, "####%", {static_cast<int>(c.rciCache.P1RC[KB])});
    con.Print(",");
    con.Color(5);
    PrintUsing(con, "####% ", {static_cast<int>(c.rciCache.P2RC[KB])});
    con.Color(6);
    PrintUsing(con, "RSI=###%", {c.PL[KB]});
    con.Color(4);
    PrintUsing(con, " BI=#.##", {c.BT[KB]});
}

// Nikkei 225 over TOPIX on the TOPIX record: blanks in the ratio's width when there is no divisor.
void PrintNtRatio(rt::Console& con, const ChartSeries& b) {
    con.Color(5);
    if (b.F[2] == 0)
        PrintAt(con, 60, 22, "NT倍率=     ");
    else
        Using(con, 60, 22, "NT倍率=##.##", {b.F[1] * 10 / b.F[2]});
}

void PrintPeg(rt::Console& con, float PEG) {
    con.Color(6);
    con.Locate(44, 1);
    // Values the mask is not meant for get a fixed text; exactly 100 and exactly 0 still go
    // through the mask.
    if (PEG > 100)
        con.Print("PEG>100 倍 ");
    else if (PEG < 0)
        con.Print("PEG= -- 倍");
    else
        PrintUsing(con, "PEG=##.#倍", {PEG});
}

}  // namespace

void PrintLowerPaneLabels(Program& p) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 2, 17, 3, "+80");
    PrintAt(con, 2, 20, "+20");
    PrintAt(con, 1, 21, 7, "STC期間=");
    con.Color(3);
    // The period is printed where the label left the cursor, so nothing may move the cursor
    // between the two.
    PrintUsing(con, "##", {p.chart.stochastics.STERM});
}

// Rounds to a whole number and holds it in the 16-bit signed range: 12.6 becomes 13 and 40000
// becomes 32767. ShowChartReadouts uses this form both to compare and to store; comparing the
// unrounded value would cause a write on nearly every display.
float StoredRoe(float ROE) { return std::clamp(std::round(ROE), -32768.0f, 32767.0f); }

void ShowChartHeader(Program& p) {
    rt::Console& con = p.rt.console;
    rt::FileTable& files = p.rt.files;
    ChartState& c = p.chart;
    StockAttributeTables& a = p.tables.attr;
    const int RC = p.market.RC;
    const int AT = p.app.modes.AT;

    const StockMasterRecord record = ReadMasterRecord(files, MasterFile, RC);
    // The table entry is refreshed from the file first, since the profit steps below decide by it.
    a.FSTK(RC) = record.Get(mf::FSTK);
    const float RK = record.Get(p.app.modes.FDW == 1 ? mf::KAIRIL : mf::WKAIRIL);
    con.Color(7, ChartBackground);
    PrintStatusLine(p, RK);
    if (p.settings.JDISP == 1 && AT == 1) {
        con.Color(15, 0);
        PrintAt(con, 62, 22, " F10 で一時停止 ");
        // The cursor goes to the newest bar here, before the price panel, the bar line and the
        // readouts read KB.
        c.KB = 150;
    }
    // The stochastics pane's labels; the RCI pane has its own at the same places.
    if (c.RCIG == 0) PrintLowerPaneLabels(p);
    if (c.FPF == 0) {
        con.Color(15, 0);
        Using(con, 61, 1, "新値3本足 ##% 鍵足", {c.S3});
    }
    if (c.ECP == 0) {
        if (c.STKF == 0 && a.FSTK(RC) != 0) {
            // The profit is reckoned at the close of the cursor's bar, so it follows the cursor.
            // It has to be computed before PrintHeldProfit shows RI and RITU.
            p.series.bars.F0 = c.bars.F[c.KB];
            ComputeCursorProfit(p, p.series.bars.F0);
        }
        con.Color(7);
        Using(con, 59, 21, "0 平均出来高########", {c.reverseWatch.DX});
    }
    p.console.DUPSJ = 0;
    p.console.SELF = 0;
    PrintMarketName(p.rt, p.console, p.market.SIJO, a.SHIJO(RC));
    if (p.market.SIJO == 1 && a.SFLG(RC) != 0) Badge(con, 75, 10, 9, 14, "信用");
    if (a.KTJK(RC) != 0) {
        con.Color(14, 0);
        Using(con, 69, 10, "桁下#", {a.KTJK(RC)});
    }
    PrintPricePanel(p);
    PrintBarLine(con, c);
    // A nonzero FGLD suppresses this line for one call only, as the other branch clears it. With
    // GLD at 1, a close of 1000 prints 1618.
    if (c.FGLD == 0) {
        con.Color(6);
        Using(con, 61, 9, "黄金×#.##=#####", {p.settings.GLD, c.bars.F[c.KB] * 1.618f * p.settings.GLD});
    } else {
        c.FGLD = 0;
    }
    c.fields = LoadMasterRecordFields(files, p.tables, RC, p.app.modes.FDW);
    if (AT == 0 && a.FSTK(RC) != 0) PrintHeldProfit(c);
    con.Color(3);
    const bool weekly = p.app.modes.SFT != 1;
    // The blanks are as wide as the labels, so they wipe out those left by a weekly chart.
    PrintAt(con, 55, 4, weekly ? "+60" : "   ");
    PrintAt(con, 55, 10, weekly ? "-40" : "   ");
    ShowChartReadouts(p);
}

void ShowChartReadouts(Program& p) {
    rt::Console& con = p.rt.console;
    rt::FileTable& files = p.rt.files;
    ChartState& c = p.chart;
    StockAttributeTables& a = p.tables.attr;
    const int RC = p.market.RC;
    const int KB = c.KB;

    PrintBollinger(p);
    PrintPeriods(p);
    PrintAt(con, 1, 18, 7, "１株利益(円)");
    PrintAt(con, 43, 18, 4, "Volatility");
    // CF scales the close by a power of ten: a KTJK of 2 gives 100, so a close of 50 enters the PR
    // below as 5000.
    const float CF = a.KTJK(RC) == 0 ? 1.0f : std::pow(10.0f, a.KTJK(RC));
    con.Color(6);
    // GPS1 and GPS2 are printed before the load below, so c.fields must already hold record RC on
    // entry; ShowChartHeader sees to that.
    Using(con, 1, 19, "#####.#/#####.#", {c.fields.GPS1, c.fields.GPS2});
    if (p.screening.FSELCON != 0) Using(con, 68, 2, "No####/####", {p.screening.NST(RC), p.screening.LMX});

    c.fields = LoadMasterRecordFields(files, p.tables, RC, p.app.modes.FDW);
    a.F0(RC) = c.fields.F0;
    // Net assets of 0 (figures never entered) divide as 1, like every divisor the tables guard.
    const float netAssets = a.KBNS(RC) <= 0 ? 1.0f : a.KBNS(RC);
    // A percentage: JRI2 of 50 on net assets of 1000 gives 5.
    a.ROE(RC) = c.fields.JRI2 * 100 / netAssets;
    c.PR = c.bars.F[KB] * CF / c.fields.GPS3;
    // The factor 0.01 undoes the percentage: a ROE of 10 and a PR of 15 give a PBR of 1.5.
    const float PBR = a.ROE(RC) * c.PR * 0.01f;
    // PBR is shown only with a nonzero JSAN and a value from 0 to 100; otherwise dashes take its
    // place.
    const bool FPBR = c.fields.JSAN != 0 && PBR <= 100 && PBR >= 0;
    const float ROE = a.ROE(RC);
    // File 1's buffer holds record RC as just loaded; a ROE it already holds is not written again.
    StockMasterRecord record = MasterBuffer(files, MasterFile);
    if (record.Get(mf::ROE) != StoredRoe(ROE)) {
        record.Set(mf::ROE, StoredRoe(ROE));
        // What is written is the shared buffer, under number RC. No other record may be read into
        // it after the load above, or its contents would end up in this stock's record.
        PutMasterRecord(files, MasterFile, RC);
    }

    PrintIndicatorLine(con, c);
    // Records 1 and 2 are the index averages, which get neither these ratios nor a PEG.
    if (RC > 2) {
        con.Color(7);
        con.Locate(22, 1);
        if (c.fields.GPS2 == 0)
            con.Print("ROE=-----% PBR=--.-倍");
        else if (FPBR)
            PrintUsing(con, "ROE=###.#% PBR=##.#倍", {ROE, PBR});
        else {
            PrintUsing(con, "ROE=###.#%", {ROE});
            con.Print(" PBR=--.-倍");
        }
    }
    if (KB == 150 && c.RKF != 0) con.Color(15, 0);
    // This overwrites the figure PrintStatusLine put at column 73 with the value of the cursor's
    // own bar. Away from the newest bar it is printed without the highlight.
    Using(con, 73, 0, "###.#%", {c.KAIRI[KB]});
    PrintAt(con, 18, 22, 7, "VolRatio=");
    con.Color(3);
    PrintUsing(con, "###% ", {c.VRTIO[KB]});
    if (RC == 2) PrintNtRatio(con, c.bars);
    ShowPer(c, p.tables, RC);
    if (RC > 2) {
        // PR was worked out from the cursor bar's close, so the PEG kept for the stock changes as
        // the cursor moves.
        c.PEG[RC] = c.PR / a.KJR(RC);
        PrintPeg(con, c.PEG[RC]);
    }

    constexpr std::string_view NoRatio = "              ";  // the width of "Ratio=#####.##"
    if (c.SCHART == 0) {
        // The blanks remove a ratio left from an earlier display.
        PrintAt(con, 29, 20, NoRatio);
        return;
    }
    if (!(KB > 135 && a.SFLG(RC) != 0 && p.app.modes.FDW == 2)) return;
    // SB is not set here: the cursor movement sets it to KB - 126 for bars above 135, so bar 150
    // reads margin entry 24.
    c.PAT = p.series.margin.RT(c.SB);
    if (c.MAL != 2) {
        con.Color(6);
        Using(con, 29, 20, "Ratio=#####.##", {c.PAT});
    } else {
        PrintAt(con, 29, 20, NoRatio);
    }
    // Both returns above skip this step, so the profit is reckoned again only when the margin
    // entry has been read.
    ComputeCursorProfit(p, p.series.bars.F0);
}

}  // namespace zen
