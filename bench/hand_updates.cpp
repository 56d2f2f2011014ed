// The two long passes of the hand updates over 6,000 generated stocks, each against the file work
// it cannot do without, in the same run:
//   - the one-week build from daily bars (every stock built, its progress rows drawn), against
//     reading each stock's 5 newest daily bars and appending one weekly bar;
//   - the walk passing over 6,000 stocks already up to date (each skip line drawn, F10 looked
//     at), against reading each stock's master record and daily series.
// Run by hand: bench_hand_updates [folder]; never part of the tests.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/screen_loop.h"
#include "program/program.h"
#include "runtime/runtime.h"
#include "store/master_guards.h"
#include "store/master_record.h"
#include "store/price_file.h"
#include "store/price_series.h"
#include "update/manual_walk.h"
#include "update/weekly_build.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Stocks = zen::IDX;
constexpr float NewestDay = 251024;
const std::string KD = "C:\\D1\\";

std::string Code(int rc) { return std::to_string(1300 + rc); }

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// A master of 6,000 stocks keeping daily and weekly bars, each with both rings full.
void WriteMarket(const fs::path& dir) {
    fs::remove_all(dir);
    for (int k = 1; k <= 9; ++k) fs::create_directories(dir / "C" / "D1" / ("K" + std::to_string(k)));
    rt::DataHome home(dir);
    rt::FileTable files(home);
    zen::OpenFlags flags;
    zen::PriceSeries daily, weekly;
    for (int i = 1; i <= zen::IA; ++i) {
        const float price = 1000 + static_cast<float>(i % 17);
        daily.MD(i) = NewestDay - static_cast<float>(zen::IA - i);
        weekly.MD(i) = NewestDay - 7 - 7 * static_cast<float>(zen::IA - i);
        for (zen::PriceSeries* s : {&daily, &weekly}) {
            s->O(i) = price;
            s->H(i) = price + 5;
            s->L(i) = price - 5;
            s->F(i) = price + 1;
            s->D(i) = 1000;
        }
    }
    files.Open(zen::MasterFile, KD + "ECONO.DAT", zen::MasterRecordLength);
    for (int rc = 1; rc <= Stocks; ++rc) {
        auto buf = files.Buffer(zen::MasterFile);
        std::fill(buf.begin(), buf.end(), std::uint8_t{' '});
        zen::StockMasterRecord r(buf);
        r.Set(zen::mf::CODE, Code(rc));
        r.Set(zen::mf::DT, NewestDay);
        r.Set(zen::mf::WDT, weekly.MD(zen::IA));
        r.Set(zen::mf::DW, 1);
        r.Set(zen::mf::DWW, 1);
        r.Set(zen::mf::SHIJO, 1);
        r.Set(zen::mf::BSUT, 100);
        files.Put(zen::MasterFile, rc);
        const std::string path = zen::BuildPriceFilePath(Code(rc), KD);
        zen::WritePriceSeries(files, flags, path, zen::DailyRing, daily);
        zen::WritePriceSeries(files, flags, path, zen::WeeklyRing, weekly);
    }
    files.Close(zen::MasterFile);
}

zen::Next StopHere(zen::Program&) { return zen::EndProgram; }

// The program in the generated home with its master loaded; the screens the passes end at stop.
std::unique_ptr<zen::Program> OpenProgram(rt::Runtime& r) {
    auto p = zen::MakeProgram(r);
    p->market.XD = "C:";
    p->market.SIJO = 1;
    p->market.KD = KD;
    p->settings.SEQU = 2;
    p->app.YEAR = 25;
    p->app.MD = 1231;
    zen::RunMasterGuards(r.files, p->market, p->tables, p->flags);
    p->screens.Set(zen::Screen::MainMenu, StopHere);
    p->screens.Set(zen::Screen::UpdateMenu, StopHere);
    return p;
}

// One week of five days, dated a week after the build before.
double TimeBuild(zen::Program& p, float weekDate) {
    zen::WeeklyBuildState& w = p.update.weekly;
    w = {};
    w.WNO = 1;
    w.WT = w.DT = weekDate;
    w.WDX = 5;
    w.CODE = 1;
    const auto start = Clock::now();
    zen::RunScreens(p, zen::BuildWeeklyBarsFromDaily);
    return Seconds(start);
}

double TimeReadAndAppend(zen::Program& p) {
    zen::PriceSeries bars;
    const auto start = Clock::now();
    for (int rc = 1; rc <= Stocks; ++rc) {
        const std::string path = zen::BuildPriceFilePath(Code(rc), KD);
        zen::ReadLatestBars(p.rt.files, p.flags, path, zen::DailyRing, 5, bars);
        zen::AppendLatestBars(p.rt.files, p.flags, path, zen::WeeklyRing, 1, bars);
    }
    return Seconds(start);
}

// A common date no later than any stock's newest bar: every stock is passed over.
double TimeWalk(zen::Program& p) {
    p.update.entry.FGC = 1;
    p.update.entry.DT = NewestDay;
    p.app.modes.FDW = 1;
    p.market.RC = 1;
    const auto start = Clock::now();
    zen::RunScreens(p, zen::BeginWalk);
    return Seconds(start);
}

double TimeReadRecordsAndSeries(zen::Program& p) {
    zen::PriceSeries bars;
    const auto start = Clock::now();
    for (int rc = 1; rc <= Stocks; ++rc) {
        zen::ReadMasterRecord(p.rt.files, zen::MasterFile, rc);
        zen::ReadPriceSeries(p.rt.files, p.flags, zen::BuildPriceFilePath(Code(rc), KD), zen::DailyRing, bars);
    }
    return Seconds(start);
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path dir = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "zen-bench-hand-updates";
    WriteMarket(dir);
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    {
        rt::Runtime r(std::make_unique<rt::HeadlessBackend>(),
                      std::make_unique<rt::PinnedClock>(rt::DateTime{2025, 12, 31, 9, 30, 0}));
        auto p = OpenProgram(r);
        // The best of a few rounds of each, taken in turns, so that a busy machine slows both alike.
        constexpr int Rounds = 5;
        double alone = 1e9, build = 1e9, reads = 1e9, walk = 1e9;
        TimeReadAndAppend(*p);  // warm the cache
        for (int round = 1; round <= Rounds; ++round) {
            alone = std::min(alone, TimeReadAndAppend(*p));
            build = std::min(build, TimeBuild(*p, NewestDay + 7 * static_cast<float>(round)));
            reads = std::min(reads, TimeReadRecordsAndSeries(*p));
            walk = std::min(walk, TimeWalk(*p));
        }
        std::printf("weekly build:       %6.3f s for %d stocks (%.0f stocks/s)\n", build, Stocks, Stocks / build);
        std::printf("  read 5 + append:  %6.3f s alone; the build takes %.2f x that\n", alone, build / alone);
        std::printf("walk passing over:  %6.3f s for %d stocks (%.0f stocks/s)\n", walk, Stocks, Stocks / walk);
        std::printf("  record + series:  %6.3f s alone; the walk takes %.2f x that\n", reads, walk / reads);
    }
    fs::current_path(previous);
    fs::remove_all(dir);
    return 0;
}
