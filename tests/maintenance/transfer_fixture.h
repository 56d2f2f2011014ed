/*
 * Builds master and price files whose bytes can be computed again, and reads them back for
 * comparison. Rows from PatternStocks go through PatternRecord into WritePatternMaster, which
 * returns the records as written; Records and Codes later read the file from disk, so a test can
 * compare both sides byte by byte. Directories are named relative to the fixture home, such as
 * "C/D1".
 */
#pragma once
// The transfer and deletion screens on a fixture home with a second drive E: masters whose
// records carry a byte pattern (so every byte a copy must keep or move is recognisable), price
// files of a byte pattern too, and readers of the files afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "maintenance/maintenance_fixture.h"
#include "maintenance/stock_deletion.h"
#include "maintenance/transfer_directories.h"
#include "store/master_record.h"

namespace zen::test {

using Bytes = std::vector<std::uint8_t>;

struct PatternStock {
    std::string code;
    std::string name;  // UTF-8
    float DT = 250601;
    float MED = 250331;
    int DWW = 1;
};

inline std::vector<PatternStock> PatternStocks(const std::vector<std::string>& codes) {
    std::vector<PatternStock> rows;
    for (std::size_t i = 0; i < codes.size(); ++i) rows.push_back({codes[i], "銘柄" + std::to_string(i + 1)});
    return rows;
}

// n stocks with codes 2001, 2002, ...
inline std::vector<PatternStock> PatternStocks(int n) {
    std::vector<std::string> codes;
    for (int i = 1; i <= n; ++i) codes.push_back(std::to_string(2000 + i));
    return PatternStocks(codes);
}

// Neighbouring seeds differ by 13 at each byte modulo 251, so two records can be told apart
// wherever the pattern stands: byte 0 is 14 for seed 1 and 27 for seed 2.
inline Bytes PatternRecord(const PatternStock& s, int seed) {
    Bytes b(MasterRecordLength);
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<std::uint8_t>((i * 7 + static_cast<std::size_t>(seed) * 13 + 1) % 251);
    // The record writes through to b, so the fields must be set after the fill or the pattern
    // would overwrite them.
    StockMasterRecord r(b);
    r.Set(mf::CODE, s.code);
    r.Set(mf::MEI, rt::Utf8ToCp932(s.name));
    r.Set(mf::DT, s.DT);
    r.Set(mf::WDT, s.DT);
    r.Set(mf::MED, s.MED);
    // Pattern bytes read as floating-point numbers would give arbitrary values, so these fields
    // get a plain 100.
    for (SingleField f : {mf::UAG1, mf::UAG2, mf::KJO1, mf::KJO2, mf::JRI1, mf::JRI2, mf::KBNS, mf::GPS1,
                          mf::GPS2, mf::F0, mf::WF0, mf::D0, mf::JSAN})
        r.Set(f, 100);
    r.Set(mf::DW, 1);
    r.Set(mf::DWW, s.DWW);
    r.Set(mf::BSUT, 100);
    return b;
}

class TransferHome : public MaintenanceHome {
public:
    TransferHome() { MakeDrive("E"); }
    explicit TransferHome(std::unique_ptr<rt::Clock> clock) : MaintenanceHome(std::move(clock)) { MakeDrive("E"); }

    // Makes the folders only. No master is written, so a new drive's directories start without
    // ECONO.DAT.
    void MakeDrive(const std::string& drive) {
        for (int d = 1; d <= 4; ++d)
            for (int k = 1; k <= 9; ++k)
                fs::create_directories(home.Path() / drive / ("D" + std::to_string(d)) / ("K" + std::to_string(k)));
    }
    // "C/D1", "E/D2", ...
    fs::path Dir(const std::string& dir) const { return home.Path() / dir; }

    // The master of a directory, record n seeded with n + seed.
    std::vector<Bytes> WritePatternMaster(const std::string& dir, const std::vector<PatternStock>& rows, int seed = 0) {
        std::vector<Bytes> records;
        Bytes all;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Seeds count from 1 plus the offset: with seed 40 the first record uses 41, which
            // keeps a destination's bytes distinct from those of a source written with seed 0.
            records.push_back(PatternRecord(rows[i], static_cast<int>(i) + 1 + seed));
            all.insert(all.end(), records.back().begin(), records.back().end());
        }
        testing::FixtureHome::Write(Dir(dir) / "ECONO.DAT", all);
        return records;
    }
    fs::path PriceFileIn(const std::string& dir, const std::string& code) const {
        // The folder follows the code's first character, with 0 sharing K1: 0123 lies at K1/D0123.
        // The code must not be empty.
        return Dir(dir) / ("K" + std::string(1, code[0] == '0' ? '1' : code[0])) / ("D" + code);
    }
    Bytes WritePatternPriceFile(const std::string& dir, const std::string& code, int seed = 0) {
        Bytes b(31 * 384);
        for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>((i * 3 + static_cast<std::size_t>(seed)) % 253);
        testing::FixtureHome::Write(PriceFileIn(dir, code), b);
        return b;
    }
    std::vector<Bytes> Records(const std::string& dir) const {
        const Bytes all = FileBytes(Dir(dir) / "ECONO.DAT");
        std::vector<Bytes> records;
        // A missing file gives no records, and a trailing piece shorter than a record is left out.
        for (std::size_t at = 0; at + MasterRecordLength <= all.size(); at += MasterRecordLength)
            records.emplace_back(all.begin() + static_cast<std::ptrdiff_t>(at),
                                 all.begin() + static_cast<std::ptrdiff_t>(at + MasterRecordLength));
        return records;
    }
    std::vector<std::string> Codes(const std::string& dir) const {
        std::vector<std::string> codes;
        for (Bytes r : Records(dir)) codes.push_back(StockMasterRecord(r).Get(mf::CODE));
        return codes;
    }
    // The row as text without its trailing blanks.
    std::string Text(int row) const {
        std::string t = Row(row);
        // On a blank row the search returns npos, and npos + 1 wraps to 0, so the whole text is
        // erased.
        t.erase(t.find_last_not_of(' ') + 1);
        return t;
    }
};

}  // namespace zen::test
