/*
 * Gives the profit calculation real files to work on and records what it prints. Building the home
 * writes four master records; WriteHoldings then fills the holdings file and loads the table and
 * flags that the calculation takes. Afterwards the tests read the log and the mark stored in the
 * master.
 */
#pragma once
// A data home with one market's master and a holdings file, for the holding-profit tests: the
// stock under test is registration number 3, code 7203.
#include <filesystem>
#include <string>
#include <vector>

#include "program/chart_sink.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "runtime/temp_home.h"
#include "store/holdings_file.h"
#include "store/master_record.h"
#include "store/open_flags.h"
#include "store/stock_tables.h"

namespace zen::test {

struct Printed {
    int col, row, colour;
    std::string text;
};

// Keeps what was printed; draws nothing.
class PrintLog final : public NullSink {
public:
    void Print(int col, int row, int colour, std::string_view text) override {
        printed.push_back({col, row, colour, std::string(text)});
    }
    // Joins the pieces in the order they were printed, ignoring their columns, so gaps between
    // fields do not show.
    std::string Line22() const {
        std::string s;
        for (const Printed& p : printed)
            if (p.row == 22) s += p.text;
        return s;
    }
    std::vector<Printed> printed;
};

struct Holding {
    int code;
    float buy;
    float SU;
    // The defaults let a plain long holding be written as {7203, 1000, 10}; a SURI of 1 makes it a
    // short one.
    float MK = 0;
    int SKSG = 0;
    int SURI = 0;
    float JIKA = 0;
};

struct ProfitHome {
    static constexpr int RC = 3;
    static constexpr const char* XD = "C:";

    ProfitHome() {
        std::filesystem::create_directories(tmp.path / "C" / "D1");
        files.Open(1, "C:\\D1\\ECONO.DAT", MasterRecordLength);
        for (int r = 1; r <= 4; ++r) {
            auto b = files.Buffer(1);
            // The buffer is shared by all four records, so it is cleared before each is filled.
            std::fill(b.begin(), b.end(), std::uint8_t{0});
            StockMasterRecord m(b);
            const std::string code = r == RC ? "7203" : "100" + std::to_string(r);
            m.Set(mf::CODE, code);
            // The calculation stores 1 or 0 here, so a 7 found later proves that nothing was
            // written.
            m.Set(mf::FSTK, 7);
            files.Put(1, r);
            tables.index.CD(1, r) = code;
        }
    }

    void WriteHoldings(const std::vector<Holding>& list) {
        files.Open(HoldingsFile, HoldingsPath(XD));
        int n = 0;
        for (const Holding& h : list) {
            auto b = files.Buffer(HoldingsFile);
            std::fill(b.begin(), b.end(), std::uint8_t{0});
            RecordView r(b);
            r.Set(hf::STCD, h.code);
            r.Set(hf::KAINE, h.buy);
            r.Set(hf::SU, h.SU);
            r.Set(hf::MK, h.MK);
            r.Set(hf::SKSG, h.SKSG);
            r.Set(hf::SURI, h.SURI);
            r.Set(hf::JIKA, h.JIKA);
            files.Put(HoldingsFile, ++n);
        }
        files.Close(HoldingsFile);
        OpenAndLoadHoldings(files, XD, holdings, flags);
    }

    // Reads the record back from the file, not from the tables in memory.
    int StoredLink() {
        return ReadMasterRecord(files, 1, RC).Get(mf::FSTK);
    }

    // The order matters: home is built from tmp and files from home, and they are destroyed in
    // reverse.
    rt::TempHome tmp;
    rt::DataHome home{tmp.path};
    rt::FileTable files{home};
    StockTables tables;
    HoldingsTable holdings;
    OpenFlags flags;
};

}  // namespace zen::test
