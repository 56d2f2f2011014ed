/*
 * Stores a stock's bars in a ring of its price file and copies figures of the newest bars into its
 * master record. SaveSeriesAndSummary does this in one call for a whole series. An update instead
 * brackets the caller's changes between ReadBarsForUpdate and SaveUpdatedSeries, where WAT selects
 * whole-ring or newest-bars access. In both saves the price file is written before the master.
 */
#include "store/series_summary.h"

#include <cmath>

#include "runtime/error.h"
#include "runtime/files.h"
#include "store/change_text.h"
#include "store/master_record.h"

namespace zen {
namespace {

// The change of the newest close. Closes far apart enough to overflow the difference keep their
// sign with the overflow mark, rather than the text of whatever stock was saved before.
void ComputeChange(const PriceSeries& s, float volume, SeriesSummary& summary) {
    // floor rounds towards minus infinity, so a fall from 101 to 100.5 gives -1 and a rise of the
    // same size gives 0.
    const float change = std::floor(s.F(IA) - s.F(IA - 1));
    if (!std::isfinite(change)) {
        summary.SA_s = change > 0 ? "+*****" : "-*****";
        return;
    }
    summary.SA = change;
    summary.SA_s = ChangeText(change, volume);
}

}  // namespace

void SaveSeriesAndSummary(rt::FileTable& files, OpenFlags& flags, StockTables& tables, int RC,
                          const std::string& DKR, int SFT, PriceSeries& series,
                          SeriesSummary& summary) {
    WritePriceSeries(files, flags, DKR, SFT, series);
    series.F0 = series.F(IA);
    series.D0 = series.D(IA);
    tables.attr.D0(RC) = series.D0;
    ComputeChange(series, series.D0, summary);
    // The successful read also fills the file's buffer with record RC. The sets below change that
    // buffer, so the fields they leave alone are written back unchanged.
    if (!files.TryGet(MasterFile, RC)) return;
    StockMasterRecord r = MasterBuffer(files, MasterFile);
    // Any ring but the weekly one lands in the daily fields here, whereas SaveUpdatedSeries leaves
    // the master alone for other rings.
    if (SFT == WeeklyRing) {
        r.SetRight(mf::WSA, summary.SA_s);
        r.Set(mf::WF0, series.F0);
        r.Set(mf::WD0, series.D0);
        r.Set(mf::WDT, series.MD(IA));
        tables.attr.WDT(RC) = series.MD(IA);
    } else {
        r.Set(mf::DT, series.MD(IA));
        r.SetRight(mf::DSA, summary.SA_s);
        r.Set(mf::F0, series.F0);
        r.Set(mf::D0, series.D0);
    }
    PutMasterRecord(files, MasterFile, RC);
}

PriceFileResult ReadBarsForUpdate(rt::FileTable& files, OpenFlags& flags, const std::string& DKR, int SFT,
                                  int WAT, int DMAX, PriceSeries& series, SeriesSummary& summary) {
    const PriceFileResult read = WAT == 0 ? ReadPriceSeries(files, flags, DKR, SFT, series)
                                          : ReadLatestBars(files, flags, DKR, SFT, DMAX, series);
    // ReadLatestBars sets no summary values, so both kinds of read take them from the tables here.
    // Bar 148 is among the bars read only when DMAX is at least 3; with 2, D8 comes from what the
    // table already held.
    series.D0 = series.D(IA);
    series.D8 = series.D(IA - 2);
    series.F0 = series.F(IA);
    // Set whatever the read found, so a cleared series counts as loaded too; the returned result
    // tells them apart.
    summary.FKR = true;
    return read;
}

PriceFileResult SaveUpdatedSeries(rt::FileTable& files, OpenFlags& flags, StockTables& tables, int RC,
                                  const std::string& DKR, int SFT, int WAT, int DMAX, float DT,
                                  PriceSeries& series, SeriesSummary& summary) {
    const PriceFileResult saved = WAT == 0 ? WritePriceSeries(files, flags, DKR, SFT, series)
                                           : AppendLatestBars(files, flags, DKR, SFT, DMAX, series);
    // The master tells lists and searches what the price file holds: bars that were not stored
    // get no summary.
    if (saved != PriceFileResult::Done) return saved;
    // An append stores only indices 151-DMAX to 150. Reading the weekly ring back fills all 150
    // from the file, so the change and D8 below use the bars that now precede the newest.
    if (SFT == WeeklyRing) ReadPriceSeries(files, flags, DKR, SFT, series);
    series.D0 = series.D(IA);
    series.D8 = series.D(IA - 2);
    if (series.D8 == 0) series.D8 = 1;
    ComputeChange(series, series.D0, summary);
    if (SFT != DailyRing && SFT != WeeklyRing) return saved;
    UpdateMasterRecord(files, RC, [&](StockMasterRecord& r) {
        if (SFT == DailyRing) {
            r.SetRight(mf::DSA, summary.SA_s);
            r.Set(mf::D0, series.D0);
            tables.attr.D0(RC) = series.D0;
            r.Set(mf::D8, series.D8);
            r.Set(mf::DT, DT);
            // The close comes from the attribute table, not from bar 150, so the caller must have
            // F0(RC) up to date before saving.
            r.Set(mf::F0, tables.attr.F0(RC));
        } else {
            r.SetRight(mf::WSA, summary.SA_s);
            r.Set(mf::WD0, series.D0);
            tables.attr.WD(RC) = series.D0;
            r.Set(mf::WDT, DT);
        }
    });
    return saved;
}

}  // namespace zen
