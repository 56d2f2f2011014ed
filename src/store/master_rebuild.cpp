#include "store/master_rebuild.h"

#include <algorithm>

#include "runtime/files.h"
#include "runtime/number_text.h"
#include "store/master_record.h"
#include "store/rewrite_order.h"
#include "store/stock_master.h"
#include "store/store_ops.h"

namespace zen {
namespace {

struct RebuildPlan {
    std::string directory;  // ends in "\"
    bool stampMarket;
    // The first record of the file that no place of the index can name: it and the records after
    // it follow the index unchanged, in their order.
    std::int64_t firstUnlisted;
};

// The index must name each record at most once and none of those carried over after it:
// otherwise the new master would lose a stock or hold one twice. The check runs before anything
// is written, so a faulty index leaves the master as it is.
void CheckIndex(const StockCodeIndex& x, int IX, std::int64_t stored, const RebuildPlan& plan) {
    CheckRewriteOrder(IX, std::min(stored, plan.firstUnlisted - 1), op::RebuildMaster,
                      [&](int I) { return x.IXA(I); });
}

// Empties the scratch file before the first record goes in, so nothing an interrupted rebuild
// left there can end up in the new master.
void EmptyScratch(rt::FileTable& files, const std::string& path) {
    files.Close(MasterPairFile);
    files.ReplaceContents(path, {});
    files.Open(MasterPairFile, path, MasterRecordLength);
}

void CopySourceToScratch(rt::FileTable& files) {
    auto from = files.Buffer(MasterFile);
    auto to = files.Buffer(MasterPairFile);
    std::copy_n(from.begin(), MasterRecordLength, to.begin());
}

void Rebuild(rt::FileTable& files, MarketState& market, StockTables& tables, OpenFlags& flags,
             const RebuildPlan& plan, const RebuildProgress& progress) {
    if (!files.IsOpen(MasterFile)) {
        // Reopening reloads the index in file order: the master is then rewritten as it stands.
        files.Close(MasterPairFile);
        OpenStockMaster(files, market, flags);
        LoadStockMaster(files, market, tables, flags);
    }
    const std::string scratch = plan.directory + "ECONO.SRT";
    // A cut-short last record was never loaded as a stock: copied, it would come back padded as
    // a whole record that no stock wrote.
    const std::int64_t stored = files.WholeRecordCount(MasterFile);
    CheckIndex(tables.index, market.IX, stored, plan);
    EmptyScratch(files, scratch);

    StockCodeIndex& x = tables.index;
    StockAttributeTables& a = tables.attr;
    for (int I = 1; I <= market.IX; ++I) {
        files.Get(MasterFile, x.IXA(I));
        CopySourceToScratch(files);
        StockMasterRecord r = MasterBuffer(files, MasterPairFile);
        if (plan.stampMarket) {
            r.Set(mf::SHIJO, market.SIJO);
            a.SHIJO(I) = market.SIJO;
        }
        files.Put(MasterPairFile, I);
        x.IXA(I) = I;
        x.CD(1, I) = r.Get(mf::CODE);
        x.NA(1, I) = r.Get(mf::MEI);
        a.DT(I) = r.Get(mf::DT);
        a.MED(I) = r.Get(mf::MED);
        a.D0(I) = r.Get(mf::D0);
        a.DW(I) = r.Get(mf::DW);
        if (progress) progress(I, x.CD(1, I), x.NA(1, I));
    }
    std::int64_t to = market.IX;
    for (std::int64_t rec = plan.firstUnlisted; rec <= stored; ++rec) {
        files.Get(MasterFile, rec);
        CopySourceToScratch(files);
        if (plan.stampMarket) MasterBuffer(files, MasterPairFile).Set(mf::SHIJO, market.SIJO);
        files.Put(MasterPairFile, ++to);
    }
    CloseEveryFile(files, flags);
    files.ReplaceWith(scratch, plan.directory + "ECONO.DAT");
}

}  // namespace

void RebuildMasterInSortedOrder(rt::FileTable& files, MarketState& market, StockTables& tables,
                                OpenFlags& flags, const RebuildProgress& progress) {
    Rebuild(files, market, tables, flags, {market.KD, true, market.IX + 1}, progress);
}

void RebuildMasterAfterDeletion(rt::FileTable& files, MarketState& market, StockTables& tables,
                                OpenFlags& flags, const RebuildProgress& progress) {
    // The deletion list holds at most the first IDX records; the rest were never listed.
    Rebuild(files, market, tables, flags, {market.DE, false, IDX + 1}, progress);
}

float ComputeElapsedSeconds(const std::string& startTime, const std::string& nowTime) {
    auto seconds = [](const std::string& t) {
        auto part = [&](std::size_t at) {
            return static_cast<float>(rt::TextToNumber(t.size() >= at + 2 ? t.substr(at, 2) : ""));
        };
        return part(0) * 3600 + part(3) * 60 + part(6);
    };
    constexpr float Day = 24 * 3600;
    const float TM = seconds(nowTime) - seconds(startTime);
    return TM < 0 ? TM + Day : TM;
}

}  // namespace zen
