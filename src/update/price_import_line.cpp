/*
 * Takes one split line through a series of refusals and, if it survives them all, writes its bar
 * to the stock's daily ring and its master record. The line is read, tested against the market's
 * class rules, dated and matched to a registered stock; then that stock's ring is loaded and the
 * line's date is checked against the newest bar. Each way out notes the line once with its
 * outcome. The summary is taken from the ring in memory, so it has to follow the push of the new
 * bar.
 */
#include "update/price_import_line.h"

#include "console/screen_text.h"
#include "program/program.h"
#include "store/master_record.h"
#include "store/price_file.h"
#include "store/series_summary.h"
#include "update/import_tally.h"
#include "update/received_codes.h"
#include "update/received_price_line.h"
#include "update/bars/series_bars.h"

namespace zen {
namespace {

PriceLineStep Passed(Program& p, LineOutcome outcome) {
    p.update.SKIP = 1;
    NoteLine(p.update.import, p.update.import.MI, outcome);
    return PriceLineStep::Shown;
}

}  // namespace

PriceLineStep ImportReceivedPriceLine(Program& p, std::span<const std::string> items,
                                      const ReceivedCodeLookup& codes) {
    ImportState& s = p.update.import;
    const PriceLineRead read = ReadReceivedPriceLine(items);
    if (read.status == LineRead::Unreadable) return Passed(p, LineOutcome::Unreadable);
    const ReceivedPriceLine& line = read.line;
    // The class rules come before the date's verdict, so a line this market does not take is
    // passed over quietly even when its date is bad.
    if (!PassesClassRules(line, p.market.SIJO)) {
        NoteLine(s, s.MI, LineOutcome::PassedOver);
        return PriceLineStep::Quiet;
    }
    if (read.status == LineRead::BadDate) return Passed(p, LineOutcome::BadDate);

    rt::Console& con = p.rt.console;
    s.KDT = ReceivedLineDate(line, p.app.NEN2);
    con.Locate(30, 23);
    con.Color(4);
    PrintUsing(con, "######", {s.KDT});
    const std::optional<std::string> code = ReceivedStockCode(line);
    if (!code) {
        NoteLine(s, s.MI, LineOutcome::PassedOver);
        return PriceLineStep::Quiet;
    }
    const int J = codes.PriceLineStock(*code);
    if (J == 0) return Passed(p, LineOutcome::Unregistered);

    rt::FileTable& files = p.rt.files;
    StockTables& t = p.tables;
    // Set before the remaining tests, so that a line refused further down, for example as up to
    // date, still counts as the last record's line when the caller compares MR with IX.
    s.MR = s.MRC = J;
    const StockMasterRecord record = ReadMasterRecord(files, MasterFile, J);
    s.KNA_s = t.index.NA(1, J);
    const int KETAJK = record.Get(mf::KETAJK);
    const int KETAJD = record.Get(mf::KETAJD);
    t.attr.KTJK(J) = static_cast<float>(KETAJK);
    t.attr.KTJD(J) = static_cast<float>(KETAJD);
    // The price file is named by the registered code, never by the text of the line.
    const std::string KCD = record.Get(mf::CODE);
    if (!IsStockCode(KCD)) return Passed(p, LineOutcome::PassedOver);
    p.market.KCD = KCD;
    p.series.DKR = BuildPriceFilePath(KCD, p.market.KD);
    p.app.modes.SFT = DailyRing;
    PriceSeries& bars = p.series.bars;
    // A ring whose newest position is damaged reads as no bars: writing it whole would lose them.
    if (ReadPriceSeries(files, p.flags, p.series.DKR, DailyRing, bars) ==
        PriceFileResult::DamagedHeader)
        return Passed(p, LineOutcome::PassedOver);
    // Dates in the ring must rise: a bar of the newest date or an older one is refused, so reading
    // the same file twice adds nothing.
    if (s.KDT <= bars.MD(IA)) return Passed(p, LineOutcome::UpToDate);
    const std::optional<ReceivedBar> bar =
        ReceivedDailyBar(line, s.KDT, KETAJK, KETAJD, bars.F(IA));
    if (!bar) return Passed(p, LineOutcome::Unreadable);

    PushNewest(bars, {bar->MD, bar->O, bar->H, bar->L, bar->F, bar->D});
    p.market.RC = J;
    SaveSeriesAndSummary(files, p.flags, t, J, p.series.DKR, DailyRing, bars, p.summary);
    StoreImportedBarSummary(p, J);
    p.update.SKIP = 0;
    NoteLine(s, s.MI, LineOutcome::Updated);
    NoteStockUpdated(s, p.market.SIJO, J);
    return PriceLineStep::Shown;
}

void StoreImportedBarSummary(Program& p, int RC) {
    const PriceSeries& bars = p.series.bars;
    const float close = bars.F(IA);
    UpdateMasterRecord(p.rt.files, RC, [&](StockMasterRecord& r) {
        float MAX = r.Get(mf::MAX);
        float MIN = r.Get(mf::MIN);
        // With MAX 1500 and MIN 1200, a close of 1520 lifts MAX and leaves MIN; the bar's high and
        // low play no part.
        if (close > MAX) MAX = close;
        if (close < MIN) MIN = close;
        r.Set(mf::DT, bars.MD(IA));
        r.Set(mf::F7, bars.F(IA - 3));
        r.Set(mf::F8, bars.F(IA - 2));
        r.Set(mf::F9, bars.F(IA - 1));
        r.Set(mf::F0, close);
        r.Set(mf::L7, bars.L(IA - 3));
        r.Set(mf::L8, bars.L(IA - 2));
        r.Set(mf::L9, bars.L(IA - 1));
        r.Set(mf::L0, bars.L(IA));
        r.Set(mf::D7, bars.D(IA - 3));
        r.Set(mf::D8, bars.D(IA - 2));
        r.Set(mf::D9, bars.D(IA - 1));
        r.Set(mf::D0, bars.D(IA));
        r.Set(mf::MAX, MAX);
        r.Set(mf::MIN, MIN);
        // Equal closes leave both flags at 0.
        r.Set(mf::FUP, close > bars.F(IA - 1) ? 1 : 0);
        r.Set(mf::FDN, bars.F(IA - 1) > close ? 1 : 0);
    });
    // The tables in memory are kept in step with the record just written.
    p.tables.attr.F0(RC) = close;
    p.tables.attr.DT(RC) = bars.MD(IA);
}

}  // namespace zen
