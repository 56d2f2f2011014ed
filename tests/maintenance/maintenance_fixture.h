#pragma once
// The maintenance screens on a fixture home: the program started up to its main menu, then run
// from a screen of the test's choosing with the keys of a script; masters and price files made
// through the store's own writers.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/fixture_home.h"
#include "app/menus.h"
#include "app/screen_loop.h"
#include "console/image_objects.h"
#include "program/program.h"
#include "runtime/encoding.h"
#include "runtime/files.h"
#include "runtime/headless_backend.h"
#include "runtime/key_script.h"
#include "store/margin_table.h"
#include "store/master_record.h"
#include "store/price_file.h"
#include "store/price_series.h"

namespace zen::test {

namespace fs = std::filesystem;

inline std::vector<std::uint8_t> FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::uint8_t> Slice(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t n) {
    if (at + n > bytes.size()) return {};
    return {bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + n)};
}

struct StockRow {
    std::string code;
    std::string name;  // UTF-8
    int DWW = 1;       // weekly bars managed
    int SFLG = 1;      // margin managed
};

// n stocks 1301, 1302, ... named 銘柄1, 銘柄2, ...
inline std::vector<StockRow> Stocks(int n) {
    std::vector<StockRow> rows;
    for (int J = 1; J <= n; ++J) rows.push_back({std::to_string(1300 + J), "銘柄" + std::to_string(J)});
    return rows;
}

class MaintenanceHome {
public:
    MaintenanceHome() = default;
    // With a clock of the test's own (the pinned day unless it says otherwise).
    explicit MaintenanceHome(std::unique_ptr<rt::Clock> clock)
        : rt(std::make_unique<rt::HeadlessBackend>(), std::move(clock)) {}

    fs::path Market(int m = 1) const { return home.Path() / "C" / ("D" + std::to_string(m)); }

    // The master of market m, every stock dated 250601 (daily and weekly) and 250331 (figures).
    void WriteMaster(const std::vector<StockRow>& rows, int m = 1) {
        std::vector<std::uint8_t> bytes(rows.size() * MasterRecordLength, 0);
        for (std::size_t J = 0; J < rows.size(); ++J) {
            StockMasterRecord r(std::span<std::uint8_t>(bytes).subspan(J * MasterRecordLength, MasterRecordLength));
            r.Set(mf::CODE, rows[J].code);
            r.Set(mf::MEI, rt::Utf8ToCp932(rows[J].name));
            r.Set(mf::SHIJO, m);
            r.Set(mf::DT, 250601.0f);
            r.Set(mf::WDT, 250530.0f);
            r.Set(mf::MED, 250331.0f);
            r.Set(mf::DW, 1);
            r.Set(mf::DWW, rows[J].DWW);
            r.Set(mf::SFLG, rows[J].SFLG);
            r.Set(mf::BSUT, 100);
        }
        testing::FixtureHome::Write(Market(m) / "ECONO.DAT", bytes);
    }

    std::string PricePath(const std::string& code, int m = 1) const {
        return BuildPriceFilePath(code, "C:\\D" + std::to_string(m) + "\\");
    }
    fs::path PriceFile(const std::string& code, int m = 1) const {
        return Market(m) / ("K" + std::string(1, code[0] == '0' ? '1' : code[0])) / ("D" + code);
    }

    // A price file with both rings (bars dated 250000 + index) and 24 margin weeks.
    void WritePriceFile(const std::string& code, int m = 1) {
        rt::DataHome dataHome(home.Path());
        rt::FileTable files(dataHome);
        OpenFlags flags;
        PriceSeries s;
        for (int i = 1; i <= IA; ++i) {
            s.MD(i) = static_cast<float>(250000 + i);
            s.O(i) = s.H(i) = s.L(i) = 100;
            s.F(i) = static_cast<float>(100 + i);
            s.D(i) = 10;
        }
        WritePriceSeries(files, flags, PricePath(code, m), DailyRing, s);
        WritePriceSeries(files, flags, PricePath(code, m), WeeklyRing, s);
        MarginTable margin;
        for (int j = 1; j <= MarginWeeks; ++j) {
            margin.M1(j) = 4;
            margin.D1(j) = static_cast<float>(j);
            margin.UN(j) = 0.5f;  // below 1, kept as stored
            margin.KN(j) = 20;
        }
        WriteMarginTable(files, flags, PricePath(code, m), margin);
    }

    std::vector<std::uint8_t> MasterRecordBytes(int RC, int m = 1) const {
        return Slice(FileBytes(Market(m) / "ECONO.DAT"), static_cast<std::size_t>(RC - 1) * MasterRecordLength,
                     MasterRecordLength);
    }

    // Starts the program to its main menu (once), then runs from `first` with the keys. True when
    // the program ended, false when it waited for a key the script does not have.
    bool Run(std::string_view keys, Next first) {
        if (!program) {
            program = MakeProgram(rt);
            RunFrom(StartProgram);
        }
        auto& backend = static_cast<rt::HeadlessBackend&>(*rt.backend);
        for (int k : ParseKeyScript(keys)) backend.Type(k);
        // A menu left for a screen takes its title pictures away; so must a run that starts at
        // one, or the next menu could not show them again.
        DeleteTitleBitmaps(rt, program->console);
        return RunFrom(first);
    }

    Program& P() { return *program; }
    std::string Showing(int col, int row, std::string_view expected) const {
        const std::size_t width = rt::Utf8ToCp932(expected).size();
        return rt::Cp932ToUtf8(rt.console.RowBytes(row).substr(static_cast<std::size_t>(col), width));
    }
    std::string Row(int row) const { return rt.console.RowText(row); }
    const rt::Cell& CellAt(int col, int row) const { return rt.console.At(col, row); }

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
    rt::Runtime rt{std::make_unique<rt::HeadlessBackend>(), std::make_unique<rt::PinnedClock>(testing::PinnedDay())};
    std::unique_ptr<Program> program;
};

}  // namespace zen::test
