// One step of the chart's bar cursor (the cursor put away, the header and readouts of the next
// bar, the cursor drawn again) against a whole chart drawn on the window, in the same run: a
// step should cost well under a tenth of the chart.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "app/screen_loop.h"
#include "chart/pipeline/chart_cursor.h"
#include "chart/pipeline/chart_header.h"
#include "chart/screens/chart_entry.h"
#include "program/program.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "store/file_numbers.h"
#include "store/master_record.h"
#include "store/open_flags.h"
#include "store/price_file.h"
#include "store/price_series.h"
#include "store/settings.h"
#include "store/stock_master.h"

namespace {

namespace fs = std::filesystem;
constexpr int Stocks = 20;

std::string Code(int rc) { return std::to_string(1300 + rc); }

// A data home of one market with a few stocks of random-walk bars, and the program on it with
// its settings read and the master loaded, as the chart screens find it.
struct ChartHome {
    fs::path dir = fs::temp_directory_path() / "zen-bench-cursor";
    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<zen::Program> program;

    ChartHome() {
        fs::remove_all(dir);
        for (int k = 1; k <= 9; ++k) fs::create_directories(dir / "C" / "D1" / ("K" + std::to_string(k)));
        fs::current_path(dir);
        runtime = std::make_unique<rt::Runtime>();
        rt::FileTable& files = runtime->files;
        zen::OpenFlags flags;
        zen::PriceSeries series;
        files.Open(zen::MasterFile, "C:\\D1\\ECONO.DAT", zen::MasterRecordLength);
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> step(-0.03f, 0.03f);
        for (int rc = 1; rc <= Stocks; ++rc) {
            auto buf = files.Buffer(zen::MasterFile);
            std::fill(buf.begin(), buf.end(), std::uint8_t{0});
            zen::StockMasterRecord m(buf);
            m.Set(zen::mf::CODE, Code(rc));
            m.Set(zen::mf::MEI, "BENCH");
            m.Set(zen::mf::SHIJO, 1);
            m.Set(zen::mf::DW, 1);
            m.Set(zen::mf::BSUT, 100);
            m.Set(zen::mf::GPS2, 50);
            files.Put(zen::MasterFile, rc);
            float close = 800.0f + static_cast<float>(rc * 37);
            for (int I = 1; I <= zen::IA; ++I) {
                const float open = close;
                close = std::max(1.0f, std::floor(close * (1 + step(rng))));
                series.MD(I) = static_cast<float>(250000 + I);
                series.O(I) = open;
                series.H(I) = std::max(open, close) + 3;
                series.L(I) = std::max(1.0f, std::min(open, close) - 3);
                series.F(I) = close;
                series.D(I) = static_cast<float>(1000 + rng() % 50000);
            }
            zen::WritePriceSeries(files, flags, zen::BuildPriceFilePath(Code(rc), "C:\\D1\\"), zen::DailyRing, series);
        }
        files.CloseAll();

        program = zen::MakeProgram(*runtime);
        zen::Program& p = *program;
        zen::ReadSettings(p.rt.files, p.settings, p.market, p.flags);
        p.rt.files.Close(zen::SettingsFile);
        p.flags.FCL = 0;
        p.chart.MSL = p.settings.KMS;
        p.chart.LL = p.settings.KML;
        zen::OpenStockMaster(p.rt.files, p.market, p.flags);
        zen::LoadStockMaster(p.rt.files, p.market, p.tables, p.flags);
    }
    ~ChartHome() {
        runtime->files.CloseAll();
        std::error_code ignored;
        fs::current_path(fs::temp_directory_path(), ignored);
        fs::remove_all(dir, ignored);
    }

    // The whole chart of stock RC, read from its price file, computed and drawn.
    void DrawChart(int RC) {
        program->market.RC = RC;
        benchmark::DoNotOptimize(zen::LoadStockAndChart(*program));
    }
};

using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Each round draws a chart, shows it as the chart menu does (header, cursor on the newest bar),
// then walks the cursor over ten bars; a step is the mean of those ten.
void BM_CursorStepAgainstChart(benchmark::State& state) {
    constexpr int StepsPerChart = 10;
    ChartHome home;
    zen::Program& p = *home.program;
    Clock::duration draws{}, steps{};
    long rounds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        home.DrawChart(static_cast<int>(rounds % Stocks) + 1);
        const auto t1 = Clock::now();
        zen::ShowChartHeader(p);
        zen::DrawChartCursor(p);
        const auto t2 = Clock::now();
        for (int k = 0; k < StepsPerChart; ++k) zen::MoveChartCursorRight(p);
        const auto t3 = Clock::now();
        draws += t1 - t0;
        steps += t3 - t2;
        ++rounds;
    }
    const double chart = Micros(draws) / static_cast<double>(rounds);
    const double step = Micros(steps) / static_cast<double>(rounds * StepsPerChart);
    state.counters["chart_us"] = chart;
    state.counters["step_us"] = step;
    state.counters["step/chart"] = step / chart;  // under 0.1 is the aim
}
BENCHMARK(BM_CursorStepAgainstChart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
