#pragma once
// The chart screens on a fixture home: a master of generated stocks, price files with daily
// bars, a holdings file, and the program started up to its main menu, from where a test enters
// the stock list with a key script.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/fixture_home.h"
#include "app/menus.h"
#include "app/screen_loop.h"
#include "chart/screens/stock_list.h"
#include "program/program.h"
#include "runtime/encoding.h"
#include "runtime/headless_backend.h"
#include "runtime/key_script.h"
#include "store/holdings_file.h"
#include "store/master_record.h"
#include "store/price_file.h"

namespace zen::test {

namespace fs = std::filesystem;

struct Stock {
    std::string code;
    std::string name;  // UTF-8
    bool weekly = false;  // keeps weekly bars
};

// Codes 1301, 1302, ... for n stocks, with 7203 at record 5 and 7201 at record 6 when there are
// that many.
inline std::vector<Stock> GeneratedStocks(int n) {
    std::vector<Stock> s;
    for (int J = 1; J <= n; ++J) s.push_back({std::to_string(1300 + J), "銘柄" + std::to_string(J)});
    if (n >= 6) {
        s[4] = {"7203", "トヨタ自"};
        s[5] = {"7201", "日産自"};
    }
    return s;
}

struct Bar {
    float date, o, h, l, f, d;
};

// A gentle wave with one tall upper wick on bar 140.
inline std::vector<Bar> WaveBars() {
    std::vector<Bar> bars(151);
    float previous = 1000;
    for (int i = 1; i <= 150; ++i) {
        const float f = std::round(1000 + 50 * std::sin(static_cast<float>(i) / 8));
        Bar& b = bars[static_cast<std::size_t>(i)];
        b = {static_cast<float>(250000 + i), previous, std::max(previous, f) + 5,
             std::min(previous, f) - 5, f, static_cast<float>(1000 + 10 * (i % 17))};
        previous = f;
    }
    bars[140].h = bars[140].f + 300;
    return bars;
}

inline std::vector<std::uint8_t> FixtureBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ChartScreen {
public:
    explicit ChartScreen(const std::vector<Stock>& stocks) {
        WriteMaster(stocks);
    }

    fs::path Market() const { return home.Path() / "C" / "D1"; }

    void WriteMaster(const std::vector<Stock>& stocks) {
        std::vector<std::uint8_t> bytes(stocks.size() * MasterRecordLength, 0);
        for (std::size_t J = 0; J < stocks.size(); ++J) {
            StockMasterRecord m(std::span<std::uint8_t>(bytes).subspan(J * MasterRecordLength, MasterRecordLength));
            m.Set(mf::CODE, stocks[J].code);
            m.Set(mf::MEI, rt::Utf8ToCp932(stocks[J].name));
            m.Set(mf::SHIJO, 1);
            m.Set(mf::DW, 1);
            m.Set(mf::DWW, stocks[J].weekly ? 1 : 0);
            m.Set(mf::BSUT, 100);
        }
        testing::FixtureHome::Write(Market() / "ECONO.DAT", bytes);
    }

    void WritePriceFile(const std::string& code, const std::vector<Bar>& bars) {
        std::vector<std::uint8_t> bytes(16 * PriceRecordLength, 0);
        auto single = [&](std::size_t at, float v) {
            rt::WriteMbfSingle(std::span<std::uint8_t>(bytes).subspan(at).first<4>(), v);
        };
        rt::WriteFileInt16(std::span<std::uint8_t>(bytes).subspan(SIND_OFFSET).first<2>(), 150);
        for (int i = 1; i <= 150; ++i) {
            const std::size_t at = static_cast<std::size_t>(((i - 1) / 10 + 1) * PriceRecordLength +
                                                            ((i - 1) % 10) * BarBytes);
            const Bar& b = bars[static_cast<std::size_t>(i)];
            single(at, b.date);
            single(at + 4, b.o);
            single(at + 8, b.h);
            single(at + 12, b.l);
            single(at + 16, b.f);
            single(at + 20, b.d);
        }
        const std::string folder = std::string("K") + (code[0] == '0' ? '1' : code[0]);
        testing::FixtureHome::Write(Market() / folder / ("D" + code), bytes);
    }

    struct Holding {
        int code;
        float buy, SU;
    };
    void WriteHoldings(const std::vector<Holding>& holdings) {
        std::vector<std::uint8_t> bytes(holdings.size() * rt::DefaultRecordLength, 0);
        for (std::size_t n = 0; n < holdings.size(); ++n) {
            RecordView r(std::span<std::uint8_t>(bytes).subspan(n * rt::DefaultRecordLength, rt::DefaultRecordLength));
            r.Set(hf::STCD, holdings[n].code);
            r.Set(hf::KAINE, holdings[n].buy);
            r.Set(hf::SU, holdings[n].SU);
        }
        testing::FixtureHome::Write(Market() / "STOCK.KKK", bytes);
    }

    std::vector<std::uint8_t> MasterRecordBytes(int RC) const {
        std::ifstream in(Market() / "ECONO.DAT", std::ios::binary);
        std::vector<std::uint8_t> b(MasterRecordLength);
        in.seekg(static_cast<std::streamoff>(RC - 1) * MasterRecordLength);
        in.read(reinterpret_cast<char*>(b.data()), MasterRecordLength);
        return b;
    }

    // Starts the program to its main menu, then runs from `first` with the keys of the script.
    // True when the program ended, false when it waited for a key the script does not have.
    bool Run(std::string_view keys, Next first = ShowStockList) {
        if (!program) {
            program = MakeProgram(rt);
            RunFrom(StartProgram);
        }
        auto& backend = static_cast<rt::HeadlessBackend&>(*rt.backend);
        for (int k : ParseKeyScript(keys)) backend.Type(k);
        return RunFrom(first);
    }

    Program& P() { return *program; }
    std::string At(int col, int row, std::size_t width) const {
        return rt::Cp932ToUtf8(rt.console.RowBytes(row).substr(static_cast<std::size_t>(col), width));
    }
    std::string Row(int row) const { return rt.console.RowText(row); }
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
    rt::Runtime rt{std::make_unique<rt::HeadlessBackend>(),
                   std::make_unique<rt::PinnedClock>(testing::PinnedDay())};
    std::unique_ptr<Program> program;
};

}  // namespace zen::test
