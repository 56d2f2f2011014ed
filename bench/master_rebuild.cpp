// Loading a full master (6,000 records) and rebuilding it in code order, against copying the
// file's bytes in the same run: the rebuild should stay within a small factor of the copy.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "runtime/files.h"
#include "runtime/paths.h"
#include "store/code_sort.h"
#include "store/master_rebuild.h"
#include "store/master_record.h"
#include "store/stock_master.h"

namespace {

namespace fs = std::filesystem;

// Keeps one generated master both in memory and on disk under a temporary folder. The rebuild
// rewrites the file on disk, so the copy in `original` is what lets each iteration start from the
// same unsorted records.
struct BenchHome {
    BenchHome() {
        // Only the folder name is random, so runs side by side are unlikely to share a folder. The
        // records come from the fixed seed 11 below and are the same in each run, which keeps
        // timings comparable.
        std::random_device seed;
        path = fs::temp_directory_path() / ("zen-bench-" + std::to_string(seed()));
        fs::create_directories(path / "C" / "D1");
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(zen::IDX) * zen::MasterRecordLength);
        std::mt19937 random(11);
        for (int i = 0; i < zen::IDX; ++i) {
            zen::StockMasterRecord r({bytes.data() + static_cast<std::size_t>(i) * zen::MasterRecordLength,
                                      static_cast<std::size_t>(zen::MasterRecordLength)});
            // Codes run from 1000 to 9999, so they always have four digits. They come in no order
            // and may repeat, so the sort has real work and meets equal codes.
            r.Set(zen::mf::CODE, std::to_string(1000 + random() % 9000));
            r.Set(zen::mf::MEI, "STOCK" + std::to_string(i));
            r.Set(zen::mf::BSUT, 100);
            r.Set(zen::mf::KBNS, 500);
        }
        original = bytes;
        Restore();
    }
    ~BenchHome() { fs::remove_all(path); }
    // The stream is a temporary, so it is flushed and closed when the statement ends, before a
    // caller opens the file again.
    void Restore() const {
        std::ofstream(path / "C" / "D1" / "ECONO.DAT", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(original.data()), static_cast<std::streamsize>(original.size()));
    }
    fs::path path;
    std::vector<std::uint8_t> original;
};

BenchHome& Home() {
    // Built on the first call and shared by both benchmarks, so the records are generated once;
    // the destructor removes the folder when the process exits.
    static BenchHome home;
    return home;
}

void BM_LoadAndRebuildInCodeOrder(benchmark::State& state) {
    BenchHome& home = Home();
    rt::DataHome data(home.path);
    rt::FileTable files(data);
    auto tables = std::make_unique<zen::StockTables>();
    for (auto _ : state) {
        state.PauseTiming();
        // Without this, each iteration after the first would load a master already in code order.
        // It runs with the timer paused, so writing the file back is not counted.
        home.Restore();
        state.ResumeTiming();
        // The market state and open flags are new in each iteration, so no count or flag carries
        // over from the last one. The large tables are allocated once, outside the loop, and
        // filled again by the load.
        zen::MarketState market;
        market.XD = "C:";
        market.SIJO = 1;
        market.KD = "C:\\D1\\";
        zen::OpenFlags flags;
        // The order matters: the load needs the open file, the sort needs the tables and the count
        // `market.IX` that the load sets, and the rebuild follows the sorted index.
        zen::OpenStockMaster(files, market, flags);
        zen::LoadStockMaster(files, market, *tables, flags);
        zen::SortIndexByCode(*tables, market.IX);
        zen::RebuildMasterInSortedOrder(files, market, *tables, flags);
    }
    state.SetItemsProcessed(state.iterations() * zen::IDX);
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * zen::IDX), benchmark::Counter::kIsRate);
}

// The floor: the same bytes copied to a scratch file, flushed and renamed over the master.
void BM_CopyMasterBytes(benchmark::State& state) {
    BenchHome& home = Home();
    rt::DataHome data(home.path);
    rt::FileTable files(data);
    for (auto _ : state) {
        state.PauseTiming();
        home.Restore();
        state.ResumeTiming();
        // Reading the file is part of the timed work, as loading is in the other benchmark, so
        // both include one full read and one full replacement.
        std::ifstream in(home.path / "C" / "D1" / "ECONO.DAT", std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        files.ReplaceContents("C:\\D1\\ECONO.DAT", bytes);
    }
    state.SetItemsProcessed(state.iterations() * zen::IDX);
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * zen::IDX), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_LoadAndRebuildInCodeOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyMasterBytes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
