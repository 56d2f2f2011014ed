/*
 * Averages the company figures of the member stocks in one pass over the master and writes the
 * result into an index record. ComputeIndexFinancialAverages reads each record, drops the
 * non-members, and hands the rest to AccumulateFinancialAverages, which adds to the shared
 * FinancialSums and redraws the running averages. StoreIndexAverages writes once, after the loop.
 * NN, set by the industry menu, decides both which stocks count and which record receives the
 * averages.
 */
#include "update/index_averages.h"

#include <cmath>
#include <string>
#include <string_view>

#include "console/screen_text.h"
#include "program/failure_site.h"
#include "program/program.h"
#include "store/master_record.h"
#include "store/stock_master.h"
#include "update/group_members.h"
#include "update/industry_menu.h"

namespace zen {
namespace {

// The index and industry-group records carry codes below this one.
constexpr std::string_view FirstMemberCode = "1031";
constexpr int NikkeiRecord = 1;
constexpr int TopixRecord = 2;

// Wide enough that a shorter average covers a longer one.
constexpr std::size_t AverageWidth = 12;

// Trailing blanks overwrite what a longer earlier text left on the screen; a text already at the
// width is returned uncut.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// A figure's label, the member's own value and, from column `arrow` on, the running average.
void ShowFigure(rt::Console& con, int col, int arrow, int row, std::string_view label, float value,
                const std::string& average) {
    PrintAt(con, col, row, 7, label);
    con.Color(4);
    // The value is padded from wherever the label ended up to the arrow. When the label already
    // reaches the arrow, room is zero or negative and must not be cast to size_t, where it would
    // become a huge width.
    const int room = arrow - con.Col();
    con.Print(Padded(rt::PrintedNumber(value), room > 0 ? static_cast<std::size_t>(room) : 0));
    PrintAt(con, arrow, row, 7, " ⇒ ");
    con.Color(5);
    con.Print(Padded(average, AverageWidth));
}

std::string Rounded(float sum, int TN) { return rt::PrintedNumber(ShownAverage(sum, TN)); }

// Per-share figures keep one decimal, unlike the tens of ShownAverage: a sum of 250 over 3 members
// shows 83.3.
std::string PerShare(float sum, int TN) {
    return rt::FormatUsing("####.#", {sum / static_cast<float>(TN)});
}

// The averages into record NRC; the equity average is only shown. The sums start again.
void StoreEconomicAverageRecord(Program& p, FinancialSums& s, int NRC) {
    // Divides by the member count, so the caller must have checked that TN is above 0. The stored
    // averages are the plain quotients, without the rounding used on the screen.
    const auto n = static_cast<float>(s.TN);
    UpdateMasterRecord(p.rt.files, NRC, [&](StockMasterRecord& r) {
        r.Set(mf::UAG1, s.URI / n);
        r.Set(mf::UAG2, s.UR2 / n);
        r.Set(mf::KJO1, s.KJ1 / n);
        r.Set(mf::KJO2, s.KJ2 / n);
        r.Set(mf::JRI1, s.JR1 / n);
        r.Set(mf::JRI2, s.JR2 / n);
        r.Set(mf::GPS1, s.GS1 / n);
        r.Set(mf::GPS2, s.GS2 / n);
        r.Set(mf::JSAN, s.TST / n);
        // A date, not an average: DT is overwritten with each member, so the record gets that of
        // the member added last.
        r.Set(mf::MED, s.DT);
    });
    s = FinancialSums{};
}

// The end of the scan: without a member there is nothing to average.
Next StoreIndexAverages(Program& p, FinancialSums& s) {
    if (s.TN > 0) StoreEconomicAverageRecord(p, s, p.update.NN == 2 ? NikkeiRecord : TopixRecord);
    return ShowIndustryMenu;
}

void ShowMember(Program& p, int r, const std::string& code, const std::string& name) {
    rt::Console& con = p.rt.console;
    con.Locate(12, 20);
    con.Color(5);
    PrintUsing(con, "No=####", {r});
    con.Color(4);
    PrintUsing(con, " &  & ", {code});
    con.Locate(25, 20);
    con.Color(7);
    PrintUsing(con, "&      &  ", {name});
}

}  // namespace

float ShownAverage(float sum, int TN) {
    // Works in tens, and the 0.05 lifts a quotient to the next ten only from about half a unit
    // below it. An average of 12345 gives floor(1234.55) x 10 = 12340, while 12349.6 gives
    // floor(1235.01) x 10 = 12350. TN must not be 0.
    return 10 * std::floor(sum / static_cast<float>(TN) * 0.1f + 0.05f);
}

void AccumulateFinancialAverages(Program& p, FinancialSums& s, const MasterRecordFields& w,
                                 float equity) {
    s.TST += w.JSAN;
    s.TSN += equity;
    s.URI += w.UAG1;
    s.UR2 += w.UAG2;
    s.KJ1 += w.KJO1;
    s.KJ2 += w.KJO2;
    s.JR1 += w.JRI1;
    s.JR2 += w.JRI2;
    s.GS1 += w.GPS1;
    s.GS2 += w.GPS2;
    s.DT = w.DT;
    rt::Console& con = p.rt.console;
    const int n = s.TN;
    ShowFigure(con, 5, 25, 6, "財務：総資産", w.JSAN, Rounded(s.TST, n));
    ShowFigure(con, 41, 62, 6, "株 主  資 本", equity, Rounded(s.TSN, n));
    ShowFigure(con, 5, 25, 8, "今期の売上高 ", w.UAG1, Rounded(s.URI, n));
    ShowFigure(con, 41, 62, 8, "来期の売上高 ", w.UAG2, Rounded(s.UR2, n));
    ShowFigure(con, 5, 25, 10, "今期経常利益 ", w.KJO1, Rounded(s.KJ1, n));
    ShowFigure(con, 41, 62, 10, "来期経常利益 ", w.KJO2, Rounded(s.KJ2, n));
    ShowFigure(con, 5, 25, 12, "今期の純利益 ", w.JRI1, Rounded(s.JR1, n));
    ShowFigure(con, 41, 62, 12, "来期の純利益 ", w.JRI2, Rounded(s.JR2, n));
    ShowFigure(con, 5, 25, 14, "今期１株利益 ", w.GPS1, PerShare(s.GS1, n));
    ShowFigure(con, 41, 62, 14, "来期１株利益 ", w.GPS2, PerShare(s.GS2, n));
}

Next ComputeIndexFinancialAverages(Program& p) {
    rt::Console& con = p.rt.console;
    rt::FileTable& files = p.rt.files;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    const bool nikkei = p.update.NN == 2;
    PrintAt(con, 4, 2, 7, nikkei ? "★ 日経平均225 経済データ更新" : "★ TOPIX 経済データ更新");

    FinancialSums s;
    StockCodeIndex& index = p.tables.index;
    for (int r = FirstStockRecord; r <= IDX; ++r) {
        // The first record that cannot be read ends the scan, and the averages are then stored
        // from the members added so far.
        if (!AtSite(Site::IndexAveragingMasterRead, [&] { return files.TryGet(MasterFile, r); })) break;
        const StockMasterRecord record = MasterBuffer(files, MasterFile);
        const std::string code = record.Get(mf::CODE);
        // Code and name go into the index tables before the membership tests, so they are
        // refreshed for skipped records too.
        index.CD(1, r) = code;
        index.NA(1, r) = record.Get(mf::MEI);
        // A text comparison of the first four characters, not a numeric one: "0999" sorts below
        // "1031" and is skipped, whereas a code with a letter such as "130A" sorts above it and
        // stays.
        if (std::string_view(code).substr(0, 4) < FirstMemberCode) continue;
        if (nikkei) {
            // The membership flag is refreshed from the record in the Nikkei run alone; the TOPIX
            // run leaves the table's NKAV as it was.
            p.tables.attr.NKAV(r) = record.Get(mf::NKAV);
            if (p.tables.attr.NKAV(r) == 0) continue;
        }
        // Counted before the figures are added, because AccumulateFinancialAverages divides by TN
        // straight away; with the first member it would otherwise divide by 0.
        ++s.TN;
        ShowMember(p, r, code, index.NA(1, r));
        const MasterRecordFields w = LoadMasterRecordFields(files, p.tables, r, p.app.modes.FDW);
        AccumulateFinancialAverages(p, s, w, p.tables.attr.KBNS(r));
    }
    return StoreIndexAverages(p, s);
}

}  // namespace zen
