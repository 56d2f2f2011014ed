#pragma once
// A data home in a temporary folder with drive C and market directory D1, and the byte helpers the
// store tests build their fixture files with.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/error.h"
#include "runtime/failure_of.h"
#include "runtime/files.h"
#include "runtime/host_bytes.h"
#include "runtime/temp_home.h"
#include "store/master_record.h"
#include "store/market_state.h"
#include "store/open_flags.h"
#include "store/stock_tables.h"

namespace zen::test {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

using rt::FileBytes;
using rt::WriteBytes;

using rt::ErrorOf;

// A master record filled with a byte pattern, so that every byte a write did not mean to touch is
// recognisable afterwards.
struct MasterBytes {
    Bytes bytes = Bytes(MasterRecordLength);
    explicit MasterBytes(int seed = 0) {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>((i * 7 + static_cast<std::size_t>(seed) * 13 + 1) % 251);
    }
    StockMasterRecord View() { return StockMasterRecord(bytes); }
};

// A plain stock record: code, name, the figures at harmless values, shares per unit 100.
inline MasterBytes StockRecord(const std::string& code, const std::string& name, int seed = 0) {
    MasterBytes m(seed);
    StockMasterRecord r = m.View();
    r.Set(mf::CODE, code);
    r.Set(mf::MEI, name);
    for (SingleField f : {mf::UAG1, mf::UAG2, mf::KJO1, mf::KJO2, mf::JRI1, mf::JRI2, mf::KBNS,
                          mf::GPS1, mf::GPS2, mf::DT, mf::WDT, mf::F0, mf::WF0, mf::MED, mf::D0,
                          mf::JSAN})
        r.Set(f, 100);
    for (IntField f : {mf::SHIJO, mf::SFLG, mf::DW, mf::DWW, mf::KETAJK, mf::KETAJD, mf::DKIN,
                       mf::WKIN, mf::NKAV, mf::FSTK})
        r.Set(f, 1);
    r.Set(mf::BSUT, 100);
    return m;
}

inline Bytes Concat(const std::vector<MasterBytes>& records) {
    Bytes all;
    for (const MasterBytes& m : records) all.insert(all.end(), m.bytes.begin(), m.bytes.end());
    return all;
}

inline Bytes RecordOf(const Bytes& file, int rc) {
    auto at = file.begin() + (rc - 1) * MasterRecordLength;
    return Bytes(at, at + MasterRecordLength);
}

class StoreHome : public ::testing::Test {
protected:
    StoreHome() : home(dir.path), files(home) {
        fs::create_directories(dir.path / "C" / "D1");
        market.XD = "C:";
        market.SIJO = 1;
        market.KD = "C:\\D1\\";
    }
    fs::path Host(const std::string& rel) const { return dir.path / rel; }
    fs::path Master() const { return Host("C/D1/ECONO.DAT"); }

    rt::TempHome dir;
    rt::DataHome home;
    rt::FileTable files;
    MarketState market;
    OpenFlags flags;
    StockTables tables;
};

}  // namespace zen::test
