// The bulk deletion of the newest daily bar over 6,000 generated stocks (choice "1" with its
// defaults: every stock's series shifted, its master fields and summary written, its progress
// line drawn), against only reading and writing every stock's daily ring, in the same run.
// Run by hand: bench_bulk_operations [folder]; never part of the tests.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/screen_loop.h"
#include "correction/stepping.h"
#include "program/program.h"
#include "runtime/headless_backend.h"
#include "runtime/key_script.h"
#include "runtime/runtime.h"
#include "store/master_guards.h"
#include "store/master_record.h"
#include "store/price_file.h"
#include "store/price_series.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Stocks = zen::IDX;
const std::string KD = "C:\\D1\\";

std::string Code(int rc) { return std::to_string(1300 + rc); }

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// A master of 6,000 daily-managed stocks, each with a full daily ring.
void WriteMarket(const fs::path& dir) {
    fs::remove_all(dir);
    for (int k = 1; k <= 9; ++k) fs::create_directories(dir / "C" / "D1" / ("K" + std::to_string(k)));
    rt::DataHome home(dir);
    rt::FileTable files(home);
    zen::OpenFlags flags;
    zen::PriceSeries daily;
    for (int i = 1; i <= zen::IA; ++i) {
        const float price = 1000 + static_cast<float>(i % 17);
        daily.MD(i) = 250000 + static_cast<float>(i);
        daily.O(i) = price;
        daily.H(i) = price + 5;
        daily.L(i) = price - 5;
        daily.F(i) = price + 1;
        daily.D(i) = 1000;
    }
    files.Open(zen::MasterFile, KD + "ECONO.DAT", zen::MasterRecordLength);
    for (int rc = 1; rc <= Stocks; ++rc) {
        auto buf = files.Buffer(zen::MasterFile);
        std::fill(buf.begin(), buf.end(), std::uint8_t{' '});
        zen::StockMasterRecord r(buf);
        r.Set(zen::mf::CODE, Code(rc));
        r.Set(zen::mf::DW, 1);
        r.Set(zen::mf::SHIJO, 1);
        r.Set(zen::mf::BSUT, 100);
        files.Put(zen::MasterFile, rc);
        zen::WritePriceSeries(files, flags, zen::BuildPriceFilePath(Code(rc), KD), zen::DailyRing, daily);
    }
    files.Close(zen::MasterFile);
}

zen::Next StopHere(zen::Program&) { return zen::EndProgram; }

std::unique_ptr<zen::Program> OpenProgram(rt::Runtime& r) {
    auto p = zen::MakeProgram(r);
    p->market.XD = "C:";
    p->market.SIJO = 1;
    p->market.KD = KD;
    zen::RunMasterGuards(r.files, p->market, p->tables, p->flags);
    p->screens.Set(zen::Screen::CorrectionMenu, StopHere);
    return p;
}

// Choice "1", the default bar number and start, and the confirmation.
double TimeBulkDeletion(zen::Program& p, rt::Runtime& r) {
    auto& backend = static_cast<rt::HeadlessBackend&>(*r.backend);
    for (int k : zen::ParseKeyScript("1{Enter}{Enter}{Enter}{Enter}")) backend.Type(k);
    p.app.menus.SELA_s = "6";
    const auto start = Clock::now();
    zen::RunScreens(p, zen::RunBulkDeletion);
    return Seconds(start);
}

double TimeReadAndWrite(zen::Program& p) {
    zen::PriceSeries bars;
    const auto start = Clock::now();
    for (int rc = 1; rc <= Stocks; ++rc) {
        const std::string path = zen::BuildPriceFilePath(Code(rc), KD);
        zen::ReadPriceSeries(p.rt.files, p.flags, path, zen::DailyRing, bars);
        zen::WritePriceSeries(p.rt.files, p.flags, path, zen::DailyRing, bars);
    }
    return Seconds(start);
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path dir = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "zen-bench-bulk-operations";
    WriteMarket(dir);
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    {
        rt::Runtime r(std::make_unique<rt::HeadlessBackend>(),
                      std::make_unique<rt::PinnedClock>(rt::DateTime{2025, 12, 31, 9, 30, 0}));
        auto p = OpenProgram(r);
        // The best of a few rounds of each, taken in turns, so that a busy machine slows both alike.
        constexpr int Rounds = 3;
        double alone = 1e9, bulk = 1e9;
        TimeReadAndWrite(*p);  // warm the cache
        for (int round = 1; round <= Rounds; ++round) {
            alone = std::min(alone, TimeReadAndWrite(*p));
            bulk = std::min(bulk, TimeBulkDeletion(*p, r));
        }
        std::printf("bulk bar deletion:  %6.3f s for %d stocks (%.0f stocks/s)\n", bulk, Stocks, Stocks / bulk);
        std::printf("  read + write:     %6.3f s alone; the deletion takes %.2f x that\n", alone, bulk / alone);
    }
    fs::current_path(previous);
    fs::remove_all(dir);
    return 0;
}
