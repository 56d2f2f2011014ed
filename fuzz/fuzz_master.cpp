// ECONO.DAT of any bytes: the master opens and loads without reading or writing outside its
// whole records, never grows, loads at most IDX stocks, and a second load writes nothing (the
// first one's repairs are all the file needs). Every loaded record's figure fields load too.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_home.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "store/master_record.h"
#include "store/stock_master.h"

using namespace zen;

namespace {

constexpr const char* MasterPath = "C/D1/ECONO.DAT";

MasterLoad OpenAndLoad(rt::FileTable& files, MarketState& market, StockTables& tables) {
    OpenFlags flags;
    OpenStockMaster(files, market, flags);
    const MasterLoad load = LoadStockMaster(files, market, tables, flags);
    fuzz::Require(flags.FGF && flags.FLF == (load != MasterLoad::Empty));
    fuzz::Require(market.IX >= 0 && market.IX <= IDX);
    return load;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzHome& home = fuzz::Home();
    rt::DataHome dataHome(home.Path());
    rt::FileTable files(dataHome);
    home.Write(MasterPath, {data, size});

    MarketState market;
    market.XD = "C:";
    market.SIJO = 1;
    market.KD = "C:\\D1\\";
    static StockTables tables;  // 6,000 entries a table: made once
    const MasterLoad load = OpenAndLoad(files, market, tables);
    fuzz::Require(market.IX == static_cast<int>(size / MasterRecordLength) || load == MasterLoad::OverCapacity);
    for (int MRC = 1; MRC <= market.IX; ++MRC) {
        const MasterRecordFields w = LoadMasterRecordFields(files, tables, MRC, MRC % 2 + 1);
        fuzz::Require(w.JSAN != 0 && w.UAG1 != 0 && w.GPS3 != 0);
        fuzz::Require(tables.attr.BSUT(MRC) != 0);
    }
    files.CloseAll();
    fuzz::Require(home.Size(MasterPath) == size);

    const std::vector<std::uint8_t> repaired = home.Bytes(MasterPath);
    OpenAndLoad(files, market, tables);
    files.CloseAll();
    fuzz::Require(home.Bytes(MasterPath) == repaired);
    return 0;
}
