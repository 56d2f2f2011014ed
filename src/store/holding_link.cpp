#include "store/holding_link.h"

#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/number_text.h"
#include "store/master_record.h"
#include "store/store_ops.h"

namespace zen {
namespace {

enum class HoldingRead { Read, PastEnd, NoHoldings };

// Reads holding `s` into file 4's buffer. Files found closed are opened and loaded once and the
// read repeated; closed again after that is a fault of its own, not a reason to loop.
HoldingRead ReadHolding(rt::FileTable& files, const std::string& XD, HoldingsTable& h,
                        OpenFlags& flags, int s) {
    for (int attempt = 0;; ++attempt) {
        try {
            return files.TryGet(HoldingsFile, s) ? HoldingRead::Read : HoldingRead::PastEnd;
        } catch (const rt::RuntimeError& e) {
            if (e.number != rt::err::NotOpen) throw;
            if (attempt > 0) rt::FailAs(e, op::ReadHoldingLink);
        }
        if (OpenAndLoadHoldings(files, XD, h, flags) == HoldingsLoad::Empty)
            return HoldingRead::NoHoldings;
    }
}

float StoredCode(rt::FileTable& files) {
    return RecordView(files.Buffer(HoldingsFile)).Get(hf::STCD);
}

void StorePrice(rt::FileTable& files, int s, float F0) {
    RecordView(files.Buffer(HoldingsFile)).Set(hf::JIKA, F0);
    files.Put(HoldingsFile, s);
}

// The registration number of the stock whose code is `code` exactly, scanning file 1 and
// refreshing row 1 of CD from each record read; 0 when no record has it.
int FindMasterRecord(rt::FileTable& files, const MarketState& market, StockTables& tables,
                     const std::string& code) {
    const std::string wanted = TrimRight(code);
    for (int r = 1; r <= market.IX; ++r) {
        if (!files.TryGet(MasterFile, r)) return 0;
        tables.index.CD(1, r) = MasterBuffer(files, MasterFile).Get(mf::CODE);
        if (TrimRight(tables.index.CD(1, r)) == wanted) return r;
    }
    return 0;
}

}  // namespace

int HoldingCodeNumber(const std::string& code) {
    return static_cast<int>(rt::TextToNumber(code));
}

HoldingLinkResult LinkHoldingToMaster(rt::FileTable& files, const MarketState& market,
                                      StockTables& tables, HoldingsTable& h, OpenFlags& flags,
                                      float F0) {
    HoldingLinkResult result;
    if (!flags.FSTF && OpenAndLoadHoldings(files, market.XD, h, flags) == HoldingsLoad::Empty) {
        result.load = HoldingsLoad::Empty;
        return result;
    }
    const float wanted = static_cast<float>(HoldingCodeNumber(market.KCD));
    int record = -1;  // not searched yet
    for (int s = 1; s <= h.SIMX; ++s) {
        const HoldingRead read = ReadHolding(files, market.XD, h, flags, s);
        if (read == HoldingRead::NoHoldings) result.load = HoldingsLoad::Empty;
        if (read != HoldingRead::Read) break;
        h.SCD(s) = StoredCode(files);
        if (h.SCD(s) != wanted) continue;
        if (record < 0) record = FindMasterRecord(files, market, tables, market.KCD);
        if (record == 0) continue;
        result.SRC = s;
        tables.attr.FSTK(record) = static_cast<float>(s);
        StorePrice(files, s, F0);
        UpdateMasterRecord(files, record, [s](StockMasterRecord& r) { r.Set(mf::FSTK, s); });
    }
    // The caller goes on writing the current stock's record from file 1's buffer: it must hold
    // that stock's record, whatever the scan read last.
    if (record >= 0 && market.RC >= 1 && market.RC <= market.IX) files.Get(MasterFile, market.RC);
    return result;
}

HoldingLinkResult StoreHoldingPrice(rt::FileTable& files, const std::string& XD,
                                    const StockTables& tables, HoldingsTable& h,
                                    OpenFlags& flags, int RC, float F0) {
    HoldingLinkResult result;
    const float wanted = static_cast<float>(HoldingCodeNumber(tables.index.CD(1, RC)));
    for (int s = 1; s <= h.SIMX; ++s) {
        HoldingRead read = ReadHolding(files, XD, h, flags, s);
        if (read == HoldingRead::PastEnd && s < h.SIMX) {
            // The scan goes on with the last holding; when that cannot be read either it ends.
            s = h.SIMX;
            read = ReadHolding(files, XD, h, flags, s);
        }
        if (read == HoldingRead::NoHoldings) result.load = HoldingsLoad::Empty;
        if (read != HoldingRead::Read) break;
        h.SCD(s) = StoredCode(files);
        if (h.SCD(s) != wanted) continue;
        result.SRC = s;
        StorePrice(files, s, F0);
    }
    return result;
}

}  // namespace zen
