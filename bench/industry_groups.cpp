// The one-day industry-group update over a full Prime master (the index and group records and
// 5,973 member stocks, every one a day ahead of its group), with its progress grid drawn on the
// headless window, against reading each member's daily ring once and writing the 25 group rings.
// Run by hand: bench_industry_groups [folder]; never part of the tests.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/screen_loop.h"
#include "program/program.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "store/industry_codes.h"
#include "store/master_guards.h"
#include "store/master_record.h"
#include "store/open_flags.h"
#include "store/price_file.h"
#include "store/price_series.h"
#include "store/stock_tables.h"
#include "update/group_update.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Bytes = std::vector<char>;

constexpr int Records = zen::IDX;
constexpr int FirstStock = 28;
constexpr float GroupDay = 251023;
constexpr float NewDay = 251024;
const std::string KD = "C:\\D1\\";

std::string Code(int rc) { return std::to_string(1000 + rc); }
int GroupOf(int rc) { return zen::FirstIndustryCode + rc % 25; }

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

Bytes Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void Write(const fs::path& p, const Bytes& b) {
    std::ofstream out(p, std::ios::binary);
    out.write(b.data(), static_cast<std::streamsize>(b.size()));
}

zen::PriceSeries Bars(float newest, float base) {
    zen::PriceSeries s;
    for (int i = 1; i <= zen::IA; ++i) {
        s.MD(i) = newest - static_cast<float>(zen::IA - i);
        s.O(i) = s.H(i) = s.L(i) = s.F(i) = base + static_cast<float>(i % 7);
        s.D(i) = 100.0f * static_cast<float>(i);
    }
    return s;
}

// The master and the price files of the Prime directory under `home`.
void MakeMarket(const fs::path& home) {
    fs::remove_all(home);
    for (int k = 1; k <= 9; ++k) fs::create_directories(home / "C" / "D1" / ("K" + std::to_string(k)));
    rt::DataHome h(home);
    rt::FileTable files(h);
    zen::OpenFlags flags;
    files.Open(zen::MasterFile, KD + "ECONO.DAT", zen::MasterRecordLength);
    for (int rc = 1; rc <= Records; ++rc) {
        auto buf = files.Buffer(zen::MasterFile);
        std::fill(buf.begin(), buf.end(), std::uint8_t{' '});
        zen::StockMasterRecord r(buf);
        const bool stock = rc >= FirstStock;
        r.Set(zen::mf::CODE, Code(rc));
        r.Set(zen::mf::MEI, "STOCK");
        r.Set(zen::mf::GCD, stock ? GroupOf(rc) : 0);
        r.Set(zen::mf::DT, stock ? NewDay : GroupDay);
        files.Put(zen::MasterFile, rc);
        if (rc >= zen::FirstIndustryCode)
            zen::WritePriceSeries(files, flags, zen::BuildPriceFilePath(Code(rc), KD), zen::DailyRing,
                                  Bars(stock ? NewDay : GroupDay, 100.0f + static_cast<float>(rc % 900)));
    }
    files.CloseAll();
}

// The plain work: each member's daily ring read once, each group's ring written once.
double ReadMembersWriteGroups(const fs::path& home) {
    rt::DataHome h(home);
    rt::FileTable files(h);
    zen::OpenFlags flags;
    zen::PriceSeries series;
    const auto start = Clock::now();
    for (int rc = FirstStock; rc <= Records; ++rc)
        zen::ReadPriceSeries(files, flags, zen::BuildPriceFilePath(Code(rc), KD), zen::DailyRing, series);
    for (int g = zen::FirstIndustryCode; g <= zen::LastIndustryCode; ++g)
        zen::WritePriceSeries(files, flags, zen::BuildPriceFilePath(Code(g), KD), zen::DailyRing, series);
    return Seconds(start);
}

// The group update as the industry menu runs it for one new day.
double GroupUpdate() {
    rt::Runtime runtime;  // the working directory is the data home
    auto p = zen::MakeProgram(runtime);
    p->market.XD = "C:";
    p->market.SIJO = 1;
    p->market.KD = KD;
    zen::RunMasterGuards(runtime.files, p->market, p->tables, p->flags);
    p->update.DMAX = 1;
    const auto start = Clock::now();
    zen::UpdateIndustryGroupBars(*p, zen::FirstIndustryCode);
    return Seconds(start);
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path home = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "zen-bench-industry";
    MakeMarket(home);
    const fs::path market = home / "C" / "D1";
    // The groups as they stand before the update, to start each run from them again.
    std::vector<std::pair<fs::path, Bytes>> before{{market / "ECONO.DAT", Read(market / "ECONO.DAT")}};
    for (int g = zen::FirstIndustryCode; g <= zen::LastIndustryCode; ++g) {
        const fs::path file = market / "K1" / ("D" + Code(g));
        before.emplace_back(file, Read(file));
    }
    const fs::path previous = fs::current_path();
    fs::current_path(home);

    ReadMembersWriteGroups(home);  // warm the cache
    double plain = 1e9, update = 1e9;
    for (int run = 0; run < 3; ++run) {
        for (const auto& [file, bytes] : before) Write(file, bytes);
        plain = std::min(plain, ReadMembersWriteGroups(home));
        for (const auto& [file, bytes] : before) Write(file, bytes);
        update = std::min(update, GroupUpdate());
    }

    std::printf("members: %d, groups: 25\n", Records - FirstStock + 1);
    std::printf("read members, write groups: %7.1f ms\n", plain * 1e3);
    std::printf("group update (one day):     %7.1f ms (%.2f x the plain work)\n", update * 1e3, update / plain);
    fs::current_path(previous);
    fs::remove_all(home);
    return 0;
}
