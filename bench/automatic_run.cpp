// The automatic run of the program itself, without pictures: one market of 6,000 stocks (read
// each stock's bars, compute its chart, write its record), against a plain open, read and close
// of the same 6,000 price files in the same run; then a home of four markets of 6,000 stocks run
// from Prime (Prime, Standard, Growth) and from the spare market (it, Standard, Growth), with
// stocks a second and the peak memory. With --sdl (a display needed, e.g. under xvfb-run) the
// one-market run is repeated in the SDL window; --one-market leaves out the four markets. Run by
// hand: bench_automatic_run [--sdl] [--one-market] [folder].
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "app/menus.h"
#include "home_images.h"
#include "app/screen_loop.h"
#include "program/program.h"
#include "runtime/encoding.h"
#include "runtime/headless_backend.h"
#include "runtime/key_script.h"
#include "runtime/sdl_backend.h"
#include "store/master_record.h"
#include "store/price_file.h"
#include "store/settings.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

constexpr int Stocks = zen::IDX;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// The processor time this thread has used: on a busy machine it tells the work apart from the
// waiting.
double CpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::string Code(int n) { return std::to_string(1300 + n); }

fs::path MarketFolder(const fs::path& home, int m) { return home / "C" / ("D" + std::to_string(m)); }

fs::path PriceFile(const fs::path& home, int m, int n) {
    const std::string code = Code(n);
    return MarketFolder(home, m) / ("K" + code.substr(0, 1)) / ("D" + code);
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A market of `Stocks` stocks with a random walk of 150 daily bars each.
void WriteMarket(const fs::path& home, int m, std::mt19937& rng) {
    for (int k = 1; k <= 9; ++k) fs::create_directories(MarketFolder(home, m) / ("K" + std::to_string(k)));
    Bytes master(static_cast<std::size_t>(Stocks) * zen::MasterRecordLength, ' ');
    std::uniform_real_distribution<float> step(-0.03f, 0.03f);
    Bytes prices(16 * zen::PriceRecordLength);
    for (int n = 1; n <= Stocks; ++n) {
        zen::StockMasterRecord r({master.data() + static_cast<std::size_t>(n - 1) * zen::MasterRecordLength,
                                  static_cast<std::size_t>(zen::MasterRecordLength)});
        r.Set(zen::mf::CODE, Code(n));
        r.Set(zen::mf::MEI, "STOCK" + std::to_string(n));
        r.Set(zen::mf::BSUT, 100);
        std::fill(prices.begin(), prices.end(), 0);
        rt::WriteFileInt16(std::span<std::uint8_t>(prices).subspan(zen::SIND_OFFSET).first<2>(), 150);
        float close = 500.0f + static_cast<float>(n % 900);
        for (int i = 1; i <= 150; ++i) {
            const float open = close;
            close = std::max(1.0f, std::floor(close * (1 + step(rng))));
            const float bar[6] = {static_cast<float>(250000 + i), open, std::max(open, close) + 3,
                                  std::max(1.0f, std::min(open, close) - 3), close,
                                  static_cast<float>(1000 + rng() % 50000)};
            const std::size_t at = static_cast<std::size_t>(((i - 1) / 10 + 1) * zen::PriceRecordLength + ((i - 1) % 10) * 24);
            for (int k = 0; k < 6; ++k)
                rt::WriteMbfSingle(std::span<std::uint8_t>(prices).subspan(at + static_cast<std::size_t>(4 * k)).first<4>(), bar[k]);
        }
        WriteFile(PriceFile(home, m, n), prices);
    }
    WriteFile(MarketFolder(home, m) / "ECONO.DAT", master);
}

// DRVSET.DAT with the defaults, no pictures, the market and the market sequence given.
void WriteSettings(const fs::path& home, int SIJO, int SEQU) {
    rt::DataHome data(home);
    rt::FileTable files(data);
    zen::Settings s;
    zen::MarketState m;
    zen::OpenFlags f;
    zen::ReadSettings(files, s, m, f);
    zen::RecordView r = zen::SettingsBuffer(files);
    r.Set(zen::sf::JDISP, 0);
    r.Set(zen::sf::SHJO, SIJO);
    r.Set(zen::sf::SEQU, SEQU);
    zen::PutSettings(files);
}

struct Moment {
    Clock::time_point at;
    double cpu = 0;
    static Moment Now() { return {Clock::now(), CpuSeconds()}; }
};

// The window of the runs: the SDL window or none, with the keys from a script. It notes when the
// last key of the script was read (the run begins) and when the surface was last shown, which
// the selection A menu does as it waits at the run's end.
class ScriptedWindow final : public rt::Backend {
public:
    explicit ScriptedWindow(bool sdl) {
        if (sdl) window_ = std::make_unique<rt::SdlBackend>("automatic run");
    }
    void Type(std::string_view keys) {
        for (int k : zen::ParseKeyScript(keys)) keys_.Type(k);
    }
    void Present(const rt::Surface& s, std::optional<rt::CellPos> c) override {
        lastShown = Moment::Now();
        ++presents_;
        if (window_) window_->Present(s, c);
        showing += std::chrono::duration<double>(Clock::now() - lastShown.at).count();
    }
    std::optional<int> PollKey() override { return Noted(keys_.PollKey()); }
    int WaitKey() override { return *Noted(keys_.WaitKey()); }
    void Flush() override {}
    bool TakeF10() override { return keys_.TakeF10(); }
    void Beep() override {}
    void Pause(std::chrono::milliseconds) override {}  // the run shows no message to be read
    long Presents() const { return presents_; }

    Moment lastKey, lastShown;
    long presentsBefore = 0;
    double showing = 0;  // seconds spent showing the surface since the last key

private:
    std::optional<int> Noted(std::optional<int> key) {
        if (key && keys_.KeysLeft() == 0) {
            lastKey = Moment::Now();
            presentsBefore = presents_;
            showing = 0;
        }
        return key;
    }
    std::unique_ptr<rt::SdlBackend> window_;
    rt::HeadlessBackend keys_;
    long presents_ = 0;
};

struct RunResult {
    double seconds = 0;
    double cpu = 0;
    long presents = 0;
    double showing = 0;
};

// Starts the program in `home` to its main menu, then times a daily run over the whole market
// (and the following ones when the settings ask): from the start prompt's last key to the
// selection A menu that ends the run.
RunResult TimeRun(const fs::path& home, bool sdl) {
    fs::current_path(home);
    auto window = std::make_unique<ScriptedWindow>(sdl);
    ScriptedWindow& keys = *window;
    rt::Runtime runtime(std::move(window), std::make_unique<rt::SystemClock>());
    auto program = zen::MakeProgram(runtime);
    try {
        zen::RunScreens(*program, zen::StartProgram);
    } catch (const rt::ScriptExhausted&) {
    }
    keys.Type("21{Enter}{Enter}");
    try {
        zen::RunScreens(*program, zen::ShowMainMenu);
    } catch (const rt::ScriptExhausted&) {
    }
    // The run's frames: those shown between its start and the menu at its end.
    const double lastShowing = std::chrono::duration<double>(Clock::now() - keys.lastShown.at).count();
    return {std::chrono::duration<double>(keys.lastShown.at - keys.lastKey.at).count(),
            keys.lastShown.cpu - keys.lastKey.cpu, keys.Presents() - keys.presentsBefore - 1,
            keys.showing - lastShowing};
}

struct ReadResult {
    double seconds = 0;
    double cpu = 0;
};

// open(2), read(2) of the whole file and close(2) for every price file of market m.
ReadResult PlainRead(const fs::path& home, int m) {
    std::vector<std::string> paths;
    for (int n = 1; n <= Stocks; ++n) paths.push_back(PriceFile(home, m, n).string());
    std::vector<char> buffer(31 * zen::PriceRecordLength);
    const auto start = Clock::now();
    const double cpu = CpuSeconds();
    long total = 0;
    for (const std::string& path : paths) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        total += ::read(fd, buffer.data(), buffer.size());
        ::close(fd);
    }
    const ReadResult result{Seconds(start), CpuSeconds() - cpu};
    if (total <= 0) std::fprintf(stderr, "nothing read\n");
    return result;
}

long PeakMemoryKiB() {
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    bool sdl = false;
    bool oneMarket = false;
    fs::path home = fs::temp_directory_path() / "zen-bench-automatic-run";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sdl") == 0) sdl = true;
        else if (std::strcmp(argv[i], "--one-market") == 0) oneMarket = true;
        else home = argv[i];
    }
    const fs::path previous = fs::current_path();
    fs::remove_all(home);
    std::mt19937 rng(7);
    fs::create_directories(home / "C" / "00ゼノバ2" / "BMP");
    makehome::WriteHomeImages(home / "C" / "00ゼノバ2" / "BMP");
    WriteMarket(home, 1, rng);

    WriteSettings(home, 1, 2);
    TimeRun(home, false);  // warms the cache and the page tables
    PlainRead(home, 1);
    // The best of several, for the machine's other work.
    RunResult run = TimeRun(home, false);
    for (int again = 0; again < (oneMarket ? 10 : 2); ++again) {
        const RunResult next = TimeRun(home, false);
        if (next.seconds < run.seconds) run.seconds = next.seconds;
        if (next.cpu < run.cpu) run.cpu = next.cpu;
    }
    ReadResult plain = PlainRead(home, 1);
    for (int again = 0; again < 5; ++again) {
        const ReadResult next = PlainRead(home, 1);
        plain.seconds = std::min(plain.seconds, next.seconds);
        plain.cpu = std::min(plain.cpu, next.cpu);
    }
    std::printf("one market, %d stocks, no pictures: %.3f s, %.3f s of processor time (%.0f stocks/s, %ld frames)\n",
                Stocks, run.seconds, run.cpu, Stocks / run.seconds, run.presents);
    std::printf("open, read, close of the same price files: %.3f s, %.3f s of processor time; the run takes "
                "%.2f x that (%.2f x in processor time)\n",
                plain.seconds, plain.cpu, run.seconds / plain.seconds, run.cpu / plain.cpu);
    if (sdl) {
        const RunResult window = TimeRun(home, true);
        std::printf("the same run in the SDL window: %.3f s, %.3f s of processor time (%.2f x the run without a "
                    "window, %ld frames taking %.3f s)\n",
                    window.seconds, window.cpu, window.seconds / run.seconds, window.presents, window.showing);
    }

    for (int m = 2; m <= 4 && !oneMarket; ++m) WriteMarket(home, m, rng);
    for (const int SIJO : {1, 4}) {
        if (oneMarket) break;
        WriteSettings(home, SIJO, 1);
        const RunResult all = TimeRun(home, false);
        const int analysed = 3 * Stocks;
        std::printf("four markets of %d, run from %s: %d stocks in %.3f s, %.3f s of processor time (%.0f stocks/s)\n",
                    Stocks, SIJO == 1 ? "Prime" : "the spare market", analysed, all.seconds, all.cpu,
                    analysed / all.seconds);
    }
    std::printf("peak memory: %ld KiB\n", PeakMemoryKiB());
    fs::current_path(previous);
    fs::remove_all(home);
    return 0;
}
