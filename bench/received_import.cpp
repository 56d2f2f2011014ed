// The received price import of one day into 4,000 stocks (a 4,000-line file, every line updating
// its stock, the progress line and the grid drawn headless), against the file work it cannot do
// without in the same run: reading and writing the same 4,000 daily rings.
// Run by hand: bench_received_import [folder]; never part of the tests.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/screen_loop.h"
#include "program/program.h"
#include "runtime/runtime.h"
#include "store/master_guards.h"
#include "store/master_record.h"
#include "store/price_file.h"
#include "store/price_series.h"
#include "update/import_tally.h"
#include "update/price_import.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Stocks = 4000;
constexpr float NewestDay = 251001;
// Standard, where no industry update follows the day.
const std::string KD = "C:\\D2\\";

std::string Code(int rc) { return std::to_string(1000 + rc); }

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

void WriteMarket(const fs::path& dir) {
    fs::remove_all(dir);
    for (int k = 1; k <= 9; ++k)
        fs::create_directories(dir / "C" / "D2" / ("K" + std::to_string(k)));
    fs::create_directories(dir / "C" / "RECV");
    fs::create_directories(dir / "C" / "D1");  // the holdings' folder
    rt::DataHome home(dir);
    rt::FileTable files(home);
    zen::OpenFlags flags;
    zen::PriceSeries daily;
    for (int i = 1; i <= zen::IA; ++i) {
        daily.MD(i) = NewestDay - static_cast<float>(zen::IA - i);
        daily.O(i) = daily.H(i) = daily.L(i) = daily.F(i) = 1000 + static_cast<float>(i % 17);
        daily.D(i) = 1000;
    }
    files.Open(zen::MasterFile, KD + "ECONO.DAT", zen::MasterRecordLength);
    for (int rc = 1; rc <= Stocks; ++rc) {
        auto buf = files.Buffer(zen::MasterFile);
        std::fill(buf.begin(), buf.end(), std::uint8_t{' '});
        zen::StockMasterRecord r(buf);
        r.Set(zen::mf::CODE, Code(rc));
        r.Set(zen::mf::DT, NewestDay);
        r.Set(zen::mf::DW, 1);
        r.Set(zen::mf::SHIJO, 2);
        r.Set(zen::mf::BSUT, 100);
        r.Set(zen::mf::KETAJK, 0);
        r.Set(zen::mf::KETAJD, 3);
        files.Put(zen::MasterFile, rc);
        zen::WritePriceSeries(files, flags, zen::BuildPriceFilePath(Code(rc), KD), zen::DailyRing,
                              daily);
    }
    files.Close(zen::MasterFile);
}

// The day after `day` (dates stay within a month: a round adds one).
std::string WriteDayFile(const fs::path& dir, int day) {
    const std::string name = "day2025" + std::to_string(1000 + day) + "g.txt";
    std::ofstream out(dir / "C" / "RECV" / name, std::ios::binary);
    for (int rc = 1; rc <= Stocks; ++rc)
        out << "2025" << (1000 + day) << "," << Code(rc) << ",t,1010,1020,1000," << (1000 + rc % 50)
            << ",12345\r\n";
    return "\\" + name;
}

zen::Next StopHere(zen::Program&) { return zen::EndProgram; }

std::unique_ptr<zen::Program> OpenProgram(rt::Runtime& r) {
    auto p = zen::MakeProgram(r);
    p->market.XD = "C:";
    p->market.SIJO = 2;
    p->market.KD = KD;
    p->settings.SEQU = 2;
    p->settings.ND = "\\RECV";
    zen::RunMasterGuards(r.files, p->market, p->tables, p->flags);
    p->screens.Set(zen::Screen::MainMenu, StopHere);
    return p;
}

double TimeImport(zen::Program& p, const std::string& name) {
    p.update.DSE = 1;
    p.update.import.DG_s = name;
    p.update.TM_s = p.rt.clock->TimeText();
    zen::StartTally(p.update.import);
    const auto start = Clock::now();
    zen::RunScreens(p, zen::OpenReceivedPriceFile);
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
    const fs::path dir =
        argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "zen-bench-received-import";
    WriteMarket(dir);
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    {
        rt::Runtime r(std::make_unique<rt::HeadlessBackend>(),
                      std::make_unique<rt::PinnedClock>(rt::DateTime{2025, 10, 20, 9, 30, 0}));
        auto p = OpenProgram(r);
        // The best of a few rounds of each, taken in turns, so that a busy machine slows both
        // alike.
        constexpr int Rounds = 5;
        double import = 1e9, alone = 1e9;
        TimeReadAndWrite(*p);  // warm the cache
        for (int round = 1; round <= Rounds; ++round) {
            const std::string name = WriteDayFile(dir, 1 + round);
            import = std::min(import, TimeImport(*p, name));
            alone = std::min(alone, TimeReadAndWrite(*p));
        }
        const zen::ImportTally t = zen::CountTally(p->update.import);
        std::printf("one-day import:     %6.3f s for %d lines (%.0f lines/s), %d stocks updated\n",
                    import, Stocks, Stocks / import, t.stocks);
        std::printf("  read + write:     %6.3f s alone; the import takes %.2f x that\n", alone,
                    import / alone);
    }
    fs::current_path(previous);
    fs::remove_all(dir);
    return 0;
}
