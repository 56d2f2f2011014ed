#pragma once
// The industry-group screens on a fixture home: a Prime master with the two index records, the
// 25 group records and the stocks after them, daily rings for groups and members, and the
// program started up to its main menu, from where a test runs a screen with a key script or
// calls a routine directly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/fixture_home.h"
#include "app/menus.h"
#include "app/screen_loop.h"
#include "program/program.h"
#include "runtime/encoding.h"
#include "runtime/headless_backend.h"
#include "runtime/key_script.h"
#include "store/industry_codes.h"
#include "store/master_record.h"
#include "store/open_flags.h"
#include "store/price_file.h"
#include "store/price_series.h"

namespace zen::test {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The newest day of a group before the update, and the day its members have the bar of.
inline constexpr float GroupDay = 251023;
inline constexpr float NewDay = 251024;

struct Bar {
    float date = 0, o = 0, h = 0, l = 0, f = 0, d = 0;
    bool operator==(const Bar&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Bar& b) {
    return out << "(" << b.date << ", " << b.o << ", " << b.h << ", " << b.l << ", " << b.f << ", "
               << b.d << ")";
}

// 150 daily bars ending with `newest`; the older ones on the days before it (numbered back from
// its date), all at 50 with volume 10.
inline std::vector<Bar> BarsEndingWith(const Bar& newest) {
    std::vector<Bar> bars(151);
    for (int i = 1; i < 150; ++i)
        bars[static_cast<std::size_t>(i)] = {newest.date - static_cast<float>(150 - i), 50, 50, 50, 50, 10};
    bars[150] = newest;
    return bars;
}

inline Bytes FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A group's price file and master record, to tell whether an update changed them.
struct StoredGroup {
    Bytes file, record;
    bool operator==(const StoredGroup&) const = default;
};

class IndustryHome {
public:
    // Records 1-2 ("1001", "1002"), the groups 3-27 ("1003".."1027" with their names, no bars)
    // and no stocks yet.
    IndustryHome() {
        for (int rc = 1; rc <= LastIndustryCode; ++rc) {
            StockMasterRecord r = Record(rc);
            r.Set(mf::CODE, std::to_string(1000 + rc));
            r.Set(mf::MEI, rc <= 2 ? std::string(rc == 1 ? "N225" : "TOPIX")
                                   : rt::Utf8ToCp932(IndustryName(rc)));
            r.Set(mf::SHIJO, 1);
        }
    }

    fs::path Market() const { return home.Path() / "C" / "D1"; }

    // The record at `rc` of the master being built (made empty, with blank texts, on first use).
    StockMasterRecord Record(int rc) {
        const auto size = static_cast<std::size_t>(rc) * MasterRecordLength;
        while (master_.size() < size) {
            const std::size_t at = master_.size();
            master_.resize(at + MasterRecordLength, 0);
            StockMasterRecord fresh(std::span<std::uint8_t>(master_).subspan(at, MasterRecordLength));
            for (TextField f : {mf::CODE, mf::MEI, mf::SB, mf::RCI, mf::WRCI, mf::DSA, mf::WSA, mf::WSB})
                fresh.Set(f, "");
        }
        return StockMasterRecord(
            std::span<std::uint8_t>(master_).subspan(size - MasterRecordLength, MasterRecordLength));
    }

    // A stock of group g at the next record (from 28), code 1300 + its record number, whose
    // newest daily date is DT; its record number.
    int AddStock(int g, float DT) {
        const int rc = std::max(static_cast<int>(master_.size()) / MasterRecordLength + 1, 28);
        StockMasterRecord r = Record(rc);
        r.Set(mf::CODE, std::to_string(1300 + rc));
        r.Set(mf::MEI, rt::Utf8ToCp932("銘柄" + std::to_string(rc)));
        r.Set(mf::SHIJO, 1);
        r.Set(mf::SFLG, 2);
        r.Set(mf::GCD, g);
        r.Set(mf::DT, DT);
        return rc;
    }
    // The same with a daily ring ending in `newest`, dated DT.
    int AddMember(int g, const Bar& newest) {
        const int rc = AddStock(g, newest.date);
        WriteDaily(rc, BarsEndingWith(newest));
        return rc;
    }

    std::string Code(int rc) { return TrimRight(Record(rc).Get(mf::CODE)); }

    // The daily ring of record rc's price file, index i at position i.
    void WriteDaily(int rc, const std::vector<Bar>& bars) {
        Bytes bytes(16 * PriceRecordLength, 0);
        auto single = [&](std::size_t at, float v) {
            rt::WriteMbfSingle(std::span<std::uint8_t>(bytes).subspan(at).first<4>(), v);
        };
        rt::WriteFileInt16(std::span<std::uint8_t>(bytes).subspan(SIND_OFFSET).first<2>(), 150);
        for (int i = 1; i <= 150; ++i) {
            const auto at = static_cast<std::size_t>(((i - 1) / 10 + 1) * PriceRecordLength +
                                                     ((i - 1) % 10) * BarBytes);
            const Bar& b = bars[static_cast<std::size_t>(i)];
            for (const auto& [k, v] : {std::pair{0, b.date}, {4, b.o}, {8, b.h}, {12, b.l}, {16, b.f}, {20, b.d}})
                single(at + static_cast<std::size_t>(k), v);
        }
        testing::FixtureHome::Write(PriceFile(rc), bytes);
    }
    // A group's ring ending at `date` with close `close`, and its record saying so.
    void WriteGroup(int g, float date, float close, float MAX, float MIN) {
        WriteDaily(g, BarsEndingWith({date, close, close, close, close, 1000}));
        StockMasterRecord r = Record(g);
        r.Set(mf::DT, date);
        r.Set(mf::F0, close);
        r.Set(mf::MAX, MAX);
        r.Set(mf::MIN, MIN);
    }

    fs::path PriceFile(int rc) {
        const std::string code = Code(rc);
        return Market() / (std::string("K") + (code[0] == '0' ? '1' : code[0])) / ("D" + code);
    }

    // Writes the master, starts the program to its main menu, then runs it from there with
    // the keys of the script. True when the program ended, false when it waited for a key the
    // script does not have.
    bool Run(std::string_view keys) {
        Start();
        Type(keys);
        return RunFrom(ShowMainMenu);
    }
    // The same from the industry menu, which main-menu [Esc] opens.
    bool Industry(std::string_view keys) { return Run("{Esc}" + std::string(keys)); }
    // Only the start, for tests that call a routine directly.
    Program& Start() {
        if (!program) {
            testing::FixtureHome::Write(Market() / "ECONO.DAT", master_);
            program = MakeProgram(rt);
            RunFrom(StartProgram);
        }
        return *program;
    }
    void Type(std::string_view keys) {
        auto& backend = static_cast<rt::HeadlessBackend&>(*rt.backend);
        for (int k : ParseKeyScript(keys)) backend.Type(k);
    }

    Program& P() { return *program; }

    // What is stored now (the master is written at the start).
    Bytes MasterBytesOf(int rc) const {
        const Bytes all = FileBytes(Market() / "ECONO.DAT");
        if (all.size() < static_cast<std::size_t>(rc) * MasterRecordLength) {
            ADD_FAILURE() << "no record " << rc << " stored";
            return Bytes(MasterRecordLength);
        }
        const auto at = all.begin() + static_cast<std::ptrdiff_t>(rc - 1) * MasterRecordLength;
        return Bytes(at, at + MasterRecordLength);
    }
    StoredGroup Group(int g) { return {FileBytes(PriceFile(g)), MasterBytesOf(g)}; }
    RecordView Stored(int rc) {
        stored_ = MasterBytesOf(rc);
        return RecordView(stored_);
    }
    Bar StoredBar(int rc, int i) {
        rt::DataHome h(home.Path());
        rt::FileTable files(h);
        OpenFlags flags;
        PriceSeries s;
        ReadPriceSeries(files, flags, BuildPriceFilePath(Code(rc), "C:\\D1\\"), DailyRing, s);
        return {s.MD(i), s.O(i), s.H(i), s.L(i), s.F(i), s.D(i)};
    }

    // What the screen shows from (col,row) over as many cells as `expected` takes (EXPECT_SHOWS).
    std::string Showing(int col, int row, std::string_view expected) const {
        return At(col, row, rt::Utf8ToCp932(expected).size());
    }
    std::string At(int col, int row, std::size_t width) const {
        return rt::Cp932ToUtf8(rt.console.RowBytes(row).substr(static_cast<std::size_t>(col), width));
    }
    std::string Row(int row) const { return rt.console.RowText(row); }
    const rt::Cell& Cell(int col, int row) const { return rt.console.At(col, row); }

    testing::FixtureHome home;

private:
    bool RunFrom(Next first) {
        try {
            RunScreens(*program, first);
            return true;
        } catch (const rt::ScriptExhausted&) {
            return false;
        }
    }

    Bytes master_;
    Bytes stored_;

public:
    // After the home: the runtime takes the working directory as its data home.
    rt::Runtime rt{std::make_unique<rt::HeadlessBackend>(),
                   std::make_unique<rt::PinnedClock>(testing::PinnedDay())};
    std::unique_ptr<Program> program;
};

}  // namespace zen::test
