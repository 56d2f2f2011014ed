// make-home: lays out a data home for the system.
//
//   make-home DIR [--demo]
//
// DIR gets DRVSET.DAT with the default settings (data drive C:, market 1, received data in
// \RECV), drive folder C with the market directories D1-D4 and their price folders K1-K9, the
// pictures under C/00ゼノバ2/BMP and an empty holdings file; --demo adds the demo markets, a few
// holdings of Prime stocks, a book of closed trades and dividends and received files in C/RECV.
// An existing DIR is refused, so no one's data is overwritten.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "demo_holdings.h"
#include "demo_market.h"
#include "demo_trades.h"
#include "home_images.h"
#include "runtime/clock.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "store/holdings_file.h"
#include "store/market_state.h"
#include "store/open_flags.h"
#include "store/settings.h"

namespace fs = std::filesystem;

namespace {

int Usage(const char* why) {
    std::fprintf(stderr, "make-home: %s\nusage: make-home DIR [--demo]\n", why);
    return 2;
}

void LayOutFolders(const fs::path& home) {
    for (int d = 1; d <= 4; ++d)
        for (int k = 1; k <= 9; ++k)
            fs::create_directories(home / "C" / ("D" + std::to_string(d)) / ("K" + std::to_string(k)));
    fs::create_directories(home / "C" / "00ゼノバ2" / "BMP");
    fs::create_directories(home / "C" / "RECV");
}

// The default record, with the received-data folder the demo files are in.
void WriteSettings(rt::FileTable& files) {
    zen::Settings settings;
    zen::MarketState market;
    zen::OpenFlags flags;
    zen::ReadSettings(files, settings, market, flags);
    zen::SettingsBuffer(files).Set(zen::sf::NFD, "\\RECV");
    zen::PutSettings(files);
    files.Close(zen::SettingsFile);
}

void WriteEmptyHoldings(rt::FileTable& files) {
    zen::HoldingsTable holdings;
    zen::OpenFlags flags;
    zen::OpenAndLoadHoldings(files, "C:", holdings, flags);
    files.Close(zen::HoldingsFile);
    files.Close(zen::HoldingsScratchFile);
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir;
    bool demo = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--demo")
            demo = true;
        else if (a.starts_with("--"))
            return Usage("unknown option");
        else if (dir.empty())
            dir = a;
        else
            return Usage("one folder only");
    }
    if (dir.empty()) return Usage("the folder of the new home is missing");
    try {
        const fs::path home = fs::absolute(dir);
        if (fs::exists(home)) return Usage("the folder exists already; choose a new one");
        LayOutFolders(home);
        makehome::WriteHomeImages(home / "C" / "00ゼノバ2" / "BMP");
        rt::DataHome data(home);
        rt::FileTable files(data);
        WriteSettings(files);
        WriteEmptyHoldings(files);
        if (demo) {
            const rt::DateTime today = rt::SystemClock().Now();
            makehome::WriteDemoMarkets(files, home / "C" / "RECV", today);
            makehome::WriteDemoHoldings(files, today);
            makehome::WriteDemoTrades(files, today);
        }
        files.CloseAll();
        std::printf("make-home: data home ready in %s\n", home.string().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-home: %s\n", e.what());
        return 1;
    }
}
