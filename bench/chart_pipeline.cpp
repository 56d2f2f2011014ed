// The undisplayed chart computation of the automatic analysis over 6,000 generated stocks: read
// each stock's daily bars from its price file, compute everything, store the master fields.
// Compared with reading the same price files alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "chart/calc/chart_bars.h"
#include "chart/pipeline/chart_pipeline.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "store/master_record.h"
#include "store/open_flags.h"
#include "store/price_file.h"
#include "store/price_series.h"
#include "store/stock_tables.h"

namespace {

namespace fs = std::filesystem;
constexpr int Stocks = zen::IDX;

std::string Code(int rc) { return std::to_string(1300 + rc); }

// A data home with a master of 6,000 stocks and a daily ring of random-walk bars for each.
struct GeneratedMarket {
    fs::path dir = fs::temp_directory_path() / "zen-bench-chart";
    rt::DataHome home{(fs::remove_all(dir), fs::create_directories(dir / "C" / "D1"), dir)};
    rt::FileTable files{home};
    zen::OpenFlags flags;
    zen::PriceSeries series;
    const std::string KD = "C:\\D1\\";

    GeneratedMarket() {
        for (int k = 1; k <= 9; ++k) fs::create_directories(dir / "C" / "D1" / ("K" + std::to_string(k)));
        files.Open(zen::MasterFile, KD + "ECONO.DAT", zen::MasterRecordLength);
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> step(-0.03f, 0.03f);
        for (int rc = 1; rc <= Stocks; ++rc) {
            auto buf = files.Buffer(zen::MasterFile);
            std::fill(buf.begin(), buf.end(), std::uint8_t{' '});
            zen::StockMasterRecord(buf).Set(zen::mf::CODE, Code(rc));
            files.Put(zen::MasterFile, rc);
            float close = 500.0f + static_cast<float>(rc % 900);
            for (int I = 1; I <= zen::IA; ++I) {
                const float open = close;
                close = std::max(1.0f, std::floor(close * (1 + step(rng))));
                series.MD(I) = static_cast<float>(240000 + I);
                series.O(I) = open;
                series.H(I) = std::max(open, close) + 3;
                series.L(I) = std::max(1.0f, std::min(open, close) - 3);
                series.F(I) = close;
                series.D(I) = static_cast<float>(1000 + rng() % 50000);
            }
            zen::WritePriceSeries(files, flags, zen::BuildPriceFilePath(Code(rc), KD), zen::DailyRing, series);
        }
    }
    ~GeneratedMarket() {
        files.CloseAll();
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};

GeneratedMarket& Market() {
    static GeneratedMarket m;
    return m;
}

zen::ChartInputs RunInputs() {
    zen::ChartInputs in;
    in.AT = 1;
    in.JDISP = 0;
    in.KMS = 5, in.KML = 13, in.MLL = 25, in.WMS = 5, in.WML = 13, in.WLL = 26;
    in.RSIH = 75, in.RSIL = 15, in.RCIH = 80, in.RCIL = -80, in.RCI1 = 9, in.RCI2 = 26;
    in.TKN = 9, in.KJN = 17, in.MD = 1225;
    return in;
}

void BM_ReadPriceFilesOnly(benchmark::State& state) {
    GeneratedMarket& m = Market();
    for (auto _ : state) {
        for (int rc = 1; rc <= Stocks; ++rc) {
            zen::ReadPriceSeries(m.files, m.flags, zen::BuildPriceFilePath(Code(rc), m.KD), zen::DailyRing, m.series);
            benchmark::DoNotOptimize(m.series.F0);
        }
    }
    state.counters["stocks/s"] = benchmark::Counter(static_cast<double>(Stocks), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReadPriceFilesOnly)->Unit(benchmark::kMillisecond);

void BM_HeadlessChartRun(benchmark::State& state) {
    GeneratedMarket& m = Market();
    static zen::ChartState c;  // large tables: not on the stack
    for (auto _ : state) {
        for (int rc = 1; rc <= Stocks; ++rc) {
            const std::string DKR = zen::BuildPriceFilePath(Code(rc), m.KD);
            zen::ReadPriceSeries(m.files, m.flags, DKR, zen::DailyRing, m.series);
            m.files.Get(zen::MasterFile, rc);
            zen::ChartInputs in = RunInputs();
            in.RC = rc;
            in.KCD = Code(rc);
            in.VOL3 = m.series.VOL3;
            zen::CopyBars(m.series, c.bars);
            // In a run the bars in memory are the stored ones: the cloud's re-read takes them.
            zen::ChartRun run{c, in, m.files, [&m](zen::ChartSeries& bars) { zen::CopyBars(m.series, bars); }, nullptr,
                              nullptr};
            zen::ComputeAndDrawChart(run);
        }
    }
    state.counters["stocks/s"] = benchmark::Counter(static_cast<double>(Stocks), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_HeadlessChartRun)->Unit(benchmark::kMillisecond);

// The computation and the master writes alone, on bars already in memory: those of the first
// stocks in turn, so that the prices are as unpredictable as in a run and not the same bars again.
void BM_ComputeOnly(benchmark::State& state) {
    GeneratedMarket& m = Market();
    static zen::ChartState c;
    constexpr int Kept = 100;
    static std::vector<zen::ChartSeries> kept(Kept);
    for (int k = 0; k < Kept; ++k) {
        zen::ReadPriceSeries(m.files, m.flags, zen::BuildPriceFilePath(Code(k + 1), m.KD), zen::DailyRing, m.series);
        zen::CopyBars(m.series, kept[static_cast<std::size_t>(k)]);
    }
    for (auto _ : state) {
        for (int rc = 1; rc <= Stocks; ++rc) {
            zen::ChartInputs in = RunInputs();
            in.RC = rc;
            in.KCD = Code(rc);
            const zen::ChartSeries& bars = kept[static_cast<std::size_t>(rc % Kept)];
            c.bars = bars;
            zen::ChartRun run{c, in, m.files, [&bars](zen::ChartSeries& b) { b = bars; }, nullptr, nullptr};
            zen::ComputeAndDrawChart(run);
        }
    }
    state.counters["stocks/s"] = benchmark::Counter(static_cast<double>(Stocks), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ComputeOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
