#pragma once
// The automatic run on a fixture home: the markets' masters and price files laid down from
// generated stocks, the settings the run reads, and the program started at its main menu with a
// key script. The window can type F10 at a chosen check of the run's pause, so that a test sees
// the progress screen of any stock.
#include <gtest/gtest.h>

#include <chrono>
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
#include "program/program.h"
#include "runtime/encoding.h"
#include "runtime/headless_backend.h"
#include "runtime/key_script.h"
#include "store/master_record.h"
#include "store/price_file.h"
#include "store/settings.h"

namespace zen::test {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The scripted window, with an F10 typed at the n-th time the program looks for one.
class F10Backend final : public rt::Backend {
public:
    explicit F10Backend(int f10At) : f10At_(f10At) {}
    void Type(int code) { keys_.Type(code); }

    void Present(const rt::Surface& s, std::optional<rt::CellPos> c) override { keys_.Present(s, c); }
    std::optional<int> PollKey() override { return keys_.PollKey(); }
    int WaitKey() override { return keys_.WaitKey(); }
    void Flush() override {}
    bool TakeF10() override { return ++checks_ == f10At_ || keys_.TakeF10(); }
    void Beep() override {}
    void Pause(std::chrono::milliseconds length) override { keys_.Pause(length); }

private:
    rt::HeadlessBackend keys_;
    int f10At_;
    int checks_ = 0;
};

struct RunBar {
    float date, o, h, l, f, d;
};

// 150 bars of a gentle wave; the stock's number shifts the wave, so that stocks differ.
inline std::vector<RunBar> WaveOf(int n, float firstDate = 250000) {
    std::vector<RunBar> bars(151);
    float previous = 1000;
    for (int i = 1; i <= 150; ++i) {
        const float f = std::round(1000 + 60 * std::sin(static_cast<float>(i + n) / 7) + static_cast<float>(n % 13));
        bars[static_cast<std::size_t>(i)] = {firstDate + static_cast<float>(i), previous, std::max(previous, f) + 5,
                                             std::min(previous, f) - 5, f,
                                             static_cast<float>(1000 + 37 * ((i * (n + 3)) % 29))};
        previous = f;
    }
    return bars;
}

struct RunStock {
    std::string code;
    bool daily = true;   // keeps daily bars
    bool weekly = false;  // keeps weekly bars
};

class RunHome {
public:
    fs::path Market(int m) const { return home.Path() / "C" / ("D" + std::to_string(m)); }

    // The master of market m: record J holds stocks[J - 1].
    void WriteMaster(int m, const std::vector<RunStock>& stocks) {
        Bytes bytes(stocks.size() * MasterRecordLength, 0);
        for (std::size_t J = 0; J < stocks.size(); ++J) {
            StockMasterRecord r(std::span<std::uint8_t>(bytes).subspan(J * MasterRecordLength, MasterRecordLength));
            r.Set(mf::CODE, stocks[J].code);
            r.Set(mf::MEI, "STOCK" + std::to_string(J + 1));
            r.Set(mf::SHIJO, m);
            r.Set(mf::DW, 0);
            r.Set(mf::DWW, stocks[J].weekly ? 1 : 0);
            r.Set(mf::BSUT, 100);
            r.SetRight(mf::RCI, "0");
            r.SetRight(mf::WRCI, "0");
        }
        testing::FixtureHome::Write(Market(m) / "ECONO.DAT", bytes);
    }

    // The master of market m: `count` blank records with codes 1301, 1302, ..., each filled in by
    // fill(record, registration number).
    template <class Fill>
    void WriteRecords(int m, int count, Fill&& fill) {
        Bytes bytes(static_cast<std::size_t>(count) * MasterRecordLength, 0);
        for (int J = 1; J <= count; ++J) {
            StockMasterRecord r(std::span<std::uint8_t>(bytes).subspan(static_cast<std::size_t>(J - 1) * MasterRecordLength,
                                                                      MasterRecordLength));
            r.Set(mf::CODE, std::to_string(1300 + J));
            r.Set(mf::MEI, "STOCK" + std::to_string(J));
            r.SetRight(mf::RCI, "0");
            r.SetRight(mf::WRCI, "0");
            fill(r, J);
        }
        testing::FixtureHome::Write(Market(m) / "ECONO.DAT", bytes);
    }

    // A price file with the daily ring, the weekly ring, or both (SFT 1 / 16).
    void WritePriceFile(int m, const std::string& code, const std::vector<RunBar>* daily,
                        const std::vector<RunBar>* weekly) {
        Bytes bytes(31 * PriceRecordLength, 0);
        auto ring = [&](const std::vector<RunBar>& bars, int SFT, int offset) {
            rt::WriteFileInt16(std::span<std::uint8_t>(bytes).subspan(static_cast<std::size_t>(offset)).first<2>(), 150);
            for (int i = 1; i <= 150; ++i) {
                const std::size_t at = static_cast<std::size_t>(((i - 1) / 10 + SFT) * PriceRecordLength +
                                                                ((i - 1) % 10) * BarBytes);
                const RunBar& b = bars[static_cast<std::size_t>(i)];
                const float values[6] = {b.date, b.o, b.h, b.l, b.f, b.d};
                for (int k = 0; k < 6; ++k)
                    rt::WriteMbfSingle(std::span<std::uint8_t>(bytes).subspan(at + static_cast<std::size_t>(4 * k)).first<4>(),
                                       values[k]);
            }
        };
        if (daily) ring(*daily, DailyRing, SIND_OFFSET);
        if (weekly) ring(*weekly, WeeklyRing, SINW_OFFSET);
        const std::string folder = std::string("K") + (code[0] == '0' ? '1' : code[0]);
        testing::FixtureHome::Write(Market(m) / folder / ("D" + code), bytes);
    }

    // A market of generated stocks 1301, 1302, ... with daily bars (and weekly bars where asked).
    void WriteMarket(int m, int count, bool weekly = false) {
        std::vector<RunStock> stocks;
        for (int J = 1; J <= count; ++J) stocks.push_back({std::to_string(1300 + J), true, weekly});
        WriteMaster(m, stocks);
        for (int J = 1; J <= count; ++J) {
            const auto bars = WaveOf(J + 100 * m);
            WritePriceFile(m, stocks[static_cast<std::size_t>(J - 1)].code, &bars, weekly ? &bars : nullptr);
        }
    }

    // The settings record, made with the defaults first.
    template <class F>
    void ChangeSettings(F&& change) {
        rt::DataHome data(home.Path());
        rt::FileTable files(data);
        Settings s;
        MarketState market;
        OpenFlags f;
        ReadSettings(files, s, market, f);
        RecordView r = SettingsBuffer(files);
        change(r);
        PutSettings(files);
    }
    // Pictures, markets in turn.
    void Use(int JDISP, int SEQU, int SHJO = 1) {
        ChangeSettings([&](RecordView r) {
            r.Set(sf::JDISP, JDISP);
            r.Set(sf::SEQU, SEQU);
            r.Set(sf::SHJO, SHJO);
        });
    }

    Bytes FileBytes(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    Bytes MasterBytes(int m) const { return FileBytes(Market(m) / "ECONO.DAT"); }
    Bytes RecordBytes(int m, int RC) const {
        const Bytes all = MasterBytes(m);
        const auto at = all.begin() + (RC - 1) * MasterRecordLength;
        return Bytes(at, at + MasterRecordLength);
    }
    StockMasterRecord Record(Bytes& bytes) const { return StockMasterRecord(bytes); }

    // Starts the program up to its main menu. The window types F10 at the f10At-th check of the
    // run's pause.
    void Start(int f10At = 0, rt::DateTime at = {2025, 10, 24, 9, 30, 0}) {
        auto window = std::make_unique<F10Backend>(f10At);
        backend = window.get();
        rt = std::make_unique<rt::Runtime>(std::move(window), std::make_unique<rt::PinnedClock>(at));
        program = MakeProgram(*rt);
        Continue("", StartProgram);
    }
    // Types `keys` and runs from `first`. True when the program ended, false when it waited for a
    // key the script does not have.
    bool Continue(std::string_view keys, Next first) {
        for (int k : ParseKeyScript(keys)) backend->Type(k);
        try {
            RunScreens(*program, first);
            return true;
        } catch (const rt::ScriptExhausted&) {
            return false;
        }
    }
    // From the main menu.
    bool Run(std::string_view keys, int f10At = 0) {
        Start(f10At);
        return Continue(keys, ShowMainMenu);
    }

    std::string At(int col, int row, std::string_view utf8) const {
        const std::size_t width = rt::Utf8ToCp932(utf8).size();
        return rt::Cp932ToUtf8(rt->console.RowBytes(row).substr(static_cast<std::size_t>(col), width));
    }
    std::string Row(int row) const { return rt->console.RowText(row); }
    Program& P() { return *program; }

    testing::FixtureHome home;
    F10Backend* backend = nullptr;
    std::unique_ptr<rt::Runtime> rt;
    std::unique_ptr<Program> program;
};

}  // namespace zen::test

// The run's screen shows `text` (UTF-8) from (col,row).
#define EXPECT_RUN_SHOWS(h, col, row, text) EXPECT_EQ((h).At(col, row, text), text)
