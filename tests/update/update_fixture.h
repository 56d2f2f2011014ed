#pragma once
// The hand-update screens on a fixture home: a master of stocks with their newest daily and weekly
// figures, price files with daily and weekly rings, the program started to its main menu, and the
// screens entered with a key script at a pinned date.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/fixture_home.h"
#include "app/menus.h"
#include "app/screen_loop.h"
#include "console/image_objects.h"
#include "program/program.h"
#include "runtime/encoding.h"
#include "runtime/headless_backend.h"
#include "runtime/key_script.h"
#include "store/master_record.h"
#include "store/open_flags.h"
#include "store/price_file.h"
#include "store/price_series.h"

namespace zen::test {

namespace fs = std::filesystem;

struct Bar {
    float date = 0, o = 0, h = 0, l = 0, f = 0, d = 0;
};

struct FixtureStock {
    std::string code;
    std::string name;  // UTF-8
    float DT = 0, F0 = 0, WDT = 0, WF0 = 0;
    float MAX = 0, MIN = 0, WMAX = 0, WMIN = 0;
    int DW = 1, DWW = 0, SFLG = 0;
    int KETAJK = 0, KETAJD = 0, BSUT = 100, GCD = 0;
    std::string DSA;  // change text
};

// Records 1..n with codes 1301, 1302, ... (7203 at record 30 when there are that many), each with
// daily bars up to 260105.
inline std::vector<FixtureStock> Stocks(int n) {
    std::vector<FixtureStock> s;
    for (int J = 1; J <= n; ++J) {
        FixtureStock stock;
        stock.code = std::to_string(1300 + J);
        stock.name = "銘柄" + std::to_string(J);
        stock.DT = 260105;
        stock.F0 = static_cast<float>(1000 + J);
        stock.MAX = 1100;
        stock.MIN = 900;
        s.push_back(stock);
    }
    if (n >= 30) s[29].code = "7203";
    return s;
}

// `n` bars ending with `last`: one a day before it back from its date, all at its prices.
inline std::vector<Bar> FlatBars(int n, Bar last) {
    std::vector<Bar> bars;
    for (int i = n - 1; i >= 0; --i) {
        Bar b = last;
        b.date = last.date - static_cast<float>(i);
        bars.push_back(b);
    }
    return bars;
}

inline std::vector<std::uint8_t> FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class UpdateScreen {
public:
    explicit UpdateScreen(rt::DateTime today = {2026, 1, 10, 9, 30, 0})
        : rt(std::make_unique<rt::HeadlessBackend>(), std::make_unique<rt::PinnedClock>(today)) {}

    fs::path Market(int m = 1) const { return home.Path() / "C" / ("D" + std::to_string(m)); }

    void WriteMaster(const std::vector<FixtureStock>& stocks, int market = 1) {
        std::vector<std::uint8_t> bytes(stocks.size() * MasterRecordLength, 0);
        for (std::size_t J = 0; J < stocks.size(); ++J) {
            StockMasterRecord m(std::span<std::uint8_t>(bytes).subspan(J * MasterRecordLength, MasterRecordLength));
            const FixtureStock& s = stocks[J];
            m.Set(mf::CODE, s.code);
            m.Set(mf::MEI, rt::Utf8ToCp932(s.name));
            m.Set(mf::SHIJO, market);
            m.Set(mf::DT, s.DT);
            m.Set(mf::F0, s.F0);
            m.Set(mf::WDT, s.WDT);
            m.Set(mf::WF0, s.WF0);
            m.Set(mf::MAX, s.MAX);
            m.Set(mf::MIN, s.MIN);
            m.Set(mf::WMAX, s.WMAX);
            m.Set(mf::WMIN, s.WMIN);
            m.Set(mf::DW, s.DW);
            m.Set(mf::DWW, s.DWW);
            m.Set(mf::SFLG, s.SFLG);
            m.Set(mf::BSUT, s.BSUT);
            m.Set(mf::KETAJK, s.KETAJK);
            m.Set(mf::KETAJD, s.KETAJD);
            m.Set(mf::GCD, s.GCD);
            m.SetRight(mf::DSA, s.DSA);
            m.SetRight(mf::WSA, "");
        }
        testing::FixtureHome::Write(Market(market) / "ECONO.DAT", bytes);
    }

    // The rings of `code`, each with its bars oldest first as the newest of the ring.
    void WritePriceFile(const std::string& code, const std::vector<Bar>& daily, const std::vector<Bar>& weekly = {},
                        int market = 1) {
        rt::FileTable files(rt.home);
        OpenFlags flags;
        const std::string path = Path(code, market);
        WriteRing(files, flags, path, DailyRing, daily);
        if (!weekly.empty()) WriteRing(files, flags, path, WeeklyRing, weekly);
    }

    std::string Path(const std::string& code, int market = 1) const {
        return BuildPriceFilePath(code, "C:\\D" + std::to_string(market) + "\\");
    }

    fs::path HostPath(const std::string& code, int market = 1) const { return rt.home.Resolve(Path(code, market)); }

    // The ring of `code` as the program reads it.
    PriceSeries Ring(const std::string& code, int SFT, int market = 1) {
        rt::FileTable files(rt.home);
        OpenFlags flags;
        PriceSeries s;
        ReadPriceSeries(files, flags, Path(code, market), SFT, s);
        return s;
    }

    std::vector<std::uint8_t> MasterRecordBytes(int RC, int market = 1) const {
        const std::vector<std::uint8_t> all = FileBytes(Market(market) / "ECONO.DAT");
        const auto at = static_cast<std::size_t>(RC - 1) * MasterRecordLength;
        return {all.begin() + static_cast<std::ptrdiff_t>(at),
                all.begin() + static_cast<std::ptrdiff_t>(at + MasterRecordLength)};
    }

    // One field of a stored master record.
    template <class Field>
    auto Stored(int RC, Field f, int market = 1) const {
        std::vector<std::uint8_t> b = MasterRecordBytes(RC, market);
        return StockMasterRecord(b).Get(f);
    }

    // Starts the program to its main menu once, then runs from `first` (the main menu unless
    // given) with the keys of the script. True when the program ended.
    bool Run(std::string_view keys, std::optional<Screen> first = std::nullopt) {
        Start();
        auto& backend = static_cast<rt::HeadlessBackend&>(*rt.backend);
        for (int k : ParseKeyScript(keys)) backend.Type(k);
        if (!first) return RunFrom(ShowMainMenu);
        // As the main menu leaves for a screen: its pictures go.
        DeleteTitleBitmaps(rt, program->console);
        return RunFrom(program->screens[*first]);
    }

    // The program started, for a test that sets state before its keys.
    Program& Started() {
        Start();
        return *program;
    }

    // Screens that continue at the main menu stop there with their last picture on show.
    void StopAtMainMenu() {
        Start();
        program->screens.Set(Screen::MainMenu, ScreenFn{[](Program& p) -> Next {
            p.rt.keyboard.WaitKey();
            return EndProgram;
        }});
    }

    Program& P() { return *program; }
    std::string At(int col, int row, std::size_t width) const {
        return rt::Cp932ToUtf8(rt.console.RowBytes(row).substr(static_cast<std::size_t>(col), width));
    }
    std::string Row(int row) const { return rt.console.RowText(row); }
    // What the screen shows from (col,row) over as many cells as `expected` takes.
    std::string Showing(int col, int row, std::string_view expected) const {
        return At(col, row, rt::Utf8ToCp932(expected).size());
    }
    bool RowShows(int row, std::string_view text) const { return Row(row).find(text) != std::string::npos; }
    int Fg(int col, int row) const { return rt.console.At(col, row).fg; }

    testing::FixtureHome home;

private:
    static void WriteRing(rt::FileTable& files, OpenFlags& flags, const std::string& path, int SFT,
                          const std::vector<Bar>& bars) {
        PriceSeries s;
        const int first = IA + 1 - static_cast<int>(bars.size());
        for (int i = first; i <= IA; ++i) {
            const Bar& b = bars[static_cast<std::size_t>(i - first)];
            s.MD(i) = b.date;
            s.O(i) = b.o;
            s.H(i) = b.h;
            s.L(i) = b.l;
            s.F(i) = b.f;
            s.D(i) = b.d;
        }
        WritePriceSeries(files, flags, path, SFT, s);
    }

    void Start() {
        if (program) return;
        program = MakeProgram(rt);
        RunFrom(StartProgram);
    }

    bool RunFrom(Next first) {
        try {
            RunScreens(*program, first);
            return true;
        } catch (const rt::ScriptExhausted&) {
            return false;
        }
    }

public:
    // After the home: the runtime takes the working directory as its data home.
    rt::Runtime rt;
    std::unique_ptr<Program> program;
};

}  // namespace zen::test
