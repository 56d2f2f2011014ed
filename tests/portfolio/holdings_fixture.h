#pragma once
// The holdings screens on a fixture home: a Prime master of a few stocks, a holdings file of the
// test's holdings, and the program started to its main menu, from where each run types its keys.
// The clock stands in May 2026, the month the holdings are evaluated in.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/fixture_home.h"
#include "app/menus.h"
#include "app/screen_loop.h"
#include "holding_records.h"
#include "program/program.h"
#include "runtime/encoding.h"
#include "runtime/headless_backend.h"
#include "runtime/key_script.h"
#include "store/holdings_file.h"
#include "store/master_record.h"

namespace zen::test {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

inline constexpr rt::DateTime May2026{2026, 5, 15, 10, 0, 0};

inline Bytes HostFileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `n` holdings with codes 1001 + i, each one of 10 hundreds bought at 1,000 and now at 1,100.
inline std::vector<Holding> NumberedHoldings(int n) {
    std::vector<Holding> all;
    for (int i = 1; i <= n; ++i) all.push_back({.code = 1000 + i, .name = "H" + std::to_string(i)});
    return all;
}

struct MasterStock {
    std::string code;
    std::string name;  // UTF-8
    int FSTK = 0;
};

class HoldingsScreens {
public:
    HoldingsScreens() {
        WriteMaster({{"6758", "ソニー", 1}, {"7203", "トヨタ", 1}, {"9984", "ソフトＢ", 1},
                     {"0130", "ゼロ", 1}, {"130A", "エー", 1}});
    }

    fs::path Market() const { return home.Path() / "C" / "D1"; }
    fs::path Kkk() const { return Market() / "STOCK.KKK"; }

    void WriteMaster(const std::vector<MasterStock>& stocks) {
        Bytes bytes(stocks.size() * MasterRecordLength, 0);
        for (std::size_t j = 0; j < stocks.size(); ++j) {
            StockMasterRecord m(std::span<std::uint8_t>(bytes).subspan(j * MasterRecordLength, MasterRecordLength));
            m.Set(mf::CODE, stocks[j].code);
            m.Set(mf::MEI, rt::Utf8ToCp932(stocks[j].name));
            m.Set(mf::SHIJO, 1);
            m.Set(mf::BSUT, 100);
            m.Set(mf::FSTK, stocks[j].FSTK);
        }
        testing::FixtureHome::Write(Market() / "ECONO.DAT", bytes);
    }

    void WriteHoldings(const std::vector<Holding>& all, float spare = 0) {
        Bytes file;
        for (const Holding& h : all) {
            const Bytes b = HoldingRecordBytes(h, file.empty() ? spare : 0);
            file.insert(file.end(), b.begin(), b.end());
        }
        testing::FixtureHome::Write(Kkk(), file);
    }

    Bytes KkkBytes() const { return HostFileBytes(Kkk()); }
    Bytes HoldingRecord(int n) const {
        const Bytes all = KkkBytes();
        const auto at = static_cast<std::size_t>(n - 1) * rt::DefaultRecordLength;
        if (all.size() < at + rt::DefaultRecordLength) return {};
        return Bytes(all.begin() + static_cast<std::ptrdiff_t>(at),
                     all.begin() + static_cast<std::ptrdiff_t>(at + rt::DefaultRecordLength));
    }
    int HoldingCount() const { return static_cast<int>(KkkBytes().size()) / rt::DefaultRecordLength; }
    int StoredCode(int n) const {
        const Bytes r = HoldingRecord(n);
        return r.empty() ? -1 : rt::ReadFileInt16(std::span<const std::uint8_t>(r).subspan(0).first<2>());
    }
    int MasterFSTK(int RC) const {
        const Bytes all = HostFileBytes(Market() / "ECONO.DAT");
        const auto at = static_cast<std::size_t>(RC - 1) * MasterRecordLength + mf::FSTK.offset;
        return rt::ReadFileInt16(std::span<const std::uint8_t>(all).subspan(at).first<2>());
    }

    // Types the keys at the main menu (the first run starts the program there). True when the
    // program ended, false when it waits for a key the script does not have.
    bool Run(std::string_view keys, Next first = ShowMainMenu) {
        if (!program) {
            program = MakeProgram(rt);
            RunFrom(StartProgram);
        }
        auto& backend = static_cast<rt::HeadlessBackend&>(*rt.backend);
        for (int k : ParseKeyScript(keys)) backend.Type(k);
        return RunFrom(first);
    }

    Program& P() { return *program; }
    std::string Row(int row) const { return rt.console.RowText(row); }
    // What the screen shows from (col,row) over as many cells as `expected` takes.
    std::string Showing(int col, int row, std::string_view expected) const {
        const std::size_t width = rt::Utf8ToCp932(expected).size();
        return rt::Cp932ToUtf8(rt.console.RowBytes(row).substr(static_cast<std::size_t>(col), width));
    }
    const rt::Cell& CellAt(int col, int row) const { return rt.console.At(col, row); }
    int Pixel(int x, int y) const { return rt.surface.At(x, y); }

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

public:
    // After the home: the runtime takes the working directory as its data home.
    rt::Runtime rt{std::make_unique<rt::HeadlessBackend>(), std::make_unique<rt::PinnedClock>(May2026)};
    std::unique_ptr<Program> program;
};

}  // namespace zen::test

// The screen shows `text` (UTF-8) from (col,row).
#define EXPECT_SHOWN(screen, col, row, text) EXPECT_EQ((screen).Showing(col, row, text), text)
