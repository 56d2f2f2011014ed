// Reads the daily series of 6,000 price files from a warm cache and appends one bar to each, as an
// automatic run and a daily import do, and compares the read with plain read(2) of the same
// bytes. Run by hand: bench_price_files [folder]; never part of the tests.
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "runtime/files.h"
#include "runtime/paths.h"
#include "store/open_flags.h"
#include "store/price_file.h"
#include "store/price_series.h"
#include "store/stock_tables.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Stocks = zen::IDX;

// Gives codes from "1301" for n = 0 up to "7300" for n = 5999, each distinct, so no two stocks
// share a price file. Four digits and the terminator fit the 8 bytes.
std::string Code(int n) {
    char code[8];
    std::snprintf(code, sizeof code, "%04d", 1301 + n);
    return code;
}

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

}  // namespace

int main(int argc, char** argv) {
    const fs::path home_path = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "zen-bench-price-files";
    // The folder is deleted here and again at the end, including one named on the command line, so
    // it must hold nothing worth keeping.
    fs::remove_all(home_path);
    for (int k = 1; k <= 9; ++k) fs::create_directories(home_path / "C" / "D1" / ("K" + std::to_string(k)));
    rt::DataHome home(home_path);
    rt::FileTable files(home);
    zen::OpenFlags flags;
    zen::PriceSeries series;

    std::vector<std::string> paths;
    for (int n = 0; n < Stocks; ++n) paths.push_back(zen::BuildPriceFilePath(Code(n), "C:\\D1\\"));
    for (int i = 1; i <= 150; ++i) {
        // The dates rise by one per bar, 250001 to 250150. They only need to be in ascending
        // order, not real calendar days, and a float holds them exactly.
        series.MD(i) = 250000.0f + i;
        series.O(i) = series.H(i) = series.L(i) = series.F(i) = 1000.0f + i;
        series.D(i) = 100.0f * i;
    }
    for (const auto& path : paths) zen::WritePriceSeries(files, flags, path, zen::DailyRing, series);

    std::vector<std::string> hosts;
    // Host paths are resolved before the timing starts, so the plain read measures only open, read
    // and close.
    for (const auto& path : paths) hosts.push_back(home.Resolve(path).string());
    auto plainRead = [&] {
        // One read call per file takes at most 16 * 384 = 6,144 bytes. The buffer is reused, so no
        // allocation falls within the loop over the files.
        std::vector<char> bytes(16 * 384);
        long total = 0;
        for (const auto& host : hosts) {
            const int fd = ::open(host.c_str(), O_RDONLY);
            total += ::read(fd, bytes.data(), bytes.size());
            ::close(fd);
        }
        return total;
    };
    plainRead();  // warm the cache

    auto start = Clock::now();
    const long bytes = plainRead();
    const double plain = Seconds(start);

    start = Clock::now();
    for (const auto& path : paths) zen::ReadPriceSeries(files, flags, path, zen::DailyRing, series);
    const double read = Seconds(start);

    start = Clock::now();
    // This runs last because it changes the files that the two read timings use. `series` still
    // holds the bars of the last file read, and since all files were written alike, it suits each
    // of them.
    for (const auto& path : paths) zen::AppendLatestBars(files, flags, path, zen::DailyRing, 1, series);
    const double append = Seconds(start);

    std::printf("plain read(2):    %8.0f files/s (%ld bytes)\n", Stocks / plain, bytes);
    // The ratio divides elapsed times, not rates: 2.0 means ReadPriceSeries took twice as long as
    // the plain reads.
    std::printf("ReadPriceSeries:  %8.0f files/s (%.1f x plain read)\n", Stocks / read, read / plain);
    std::printf("AppendLatestBars: %8.0f files/s\n", Stocks / append);
    fs::remove_all(home_path);
    return 0;
}
