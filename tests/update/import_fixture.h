#pragma once
// The received imports on the hand updates' fixture home: received files written into the
// received-data folder C\RECV, which the settings name, and the program started there.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "store/margin_table.h"
#include "store/master_guards.h"
#include "update_fixture.h"

namespace zen::test {

class ImportScreen : public UpdateScreen {
public:
    using UpdateScreen::UpdateScreen;

    fs::path Received() const { return home.Path() / "C" / "RECV"; }

    // A received file of `lines`, each ended as the market-data program ends them.
    void WriteReceived(const std::string& name, const std::vector<std::string>& lines) {
        fs::create_directories(Received());
        std::ofstream out(Received() / name, std::ios::binary);
        for (const std::string& l : lines) out << l << "\r\n";
    }

    // The program started with the received-data folder set, importing into the current market
    // only.
    Program& Ready() {
        Program& p = Started();
        if (p.settings.ND != "\\RECV") {
            p.settings.ND = "\\RECV";
            p.settings.SEQU = 2;
        }
        return p;
    }

    void WriteMargin(const std::string& code, const MarginTable& m, int market = 1) {
        rt::FileTable files(rt.home);
        OpenFlags flags;
        WriteMarginTable(files, flags, Path(code, market), m);
    }

    MarginTable Margin(const std::string& code, int market = 1) {
        rt::FileTable files(rt.home);
        OpenFlags flags;
        MarginTable m;
        ReadMarginTable(files, flags, Path(code, market), m);
        return m;
    }

    // Makes market m current, with its master open and loaded.
    Program& InMarket(int m) {
        Program& p = Ready();
        p.market.SIJO = static_cast<float>(m);
        p.market.KD = MarketDirectory(p.market.XD, p.market.SIJO);
        ReopenMaster(p.rt.files, p.market, p.tables, p.flags);
        return p;
    }

    // Runs the keys from the main menu with the received-data folder set; screens that continue at
    // the main menu stop there.
    bool Import(std::string_view keys) {
        Ready();
        StopAtMainMenu();
        return Run(keys, Screen::UpdateMenu);
    }
};

// 24 margin weeks, one a week back from the newest (month, day) with balances 100 and 200.
inline MarginTable WeeksUpTo(int month, int day) {
    MarginTable m;
    for (int j = 1; j <= MarginWeeks; ++j) {
        m.M1(j) = static_cast<float>(j == MarginWeeks ? month : 1 + (j % 12));
        m.D1(j) = static_cast<float>(j == MarginWeeks ? day : 1 + j);
        m.UN(j) = 100 + static_cast<float>(j);
        m.KN(j) = 200 + static_cast<float>(j);
    }
    return m;
}

// Daily bars of one price up to `date`, the newest last.
inline std::vector<Bar> DailyUpTo(float date, float price = 1000, int n = 150) {
    return FlatBars(n, {date, price, price, price, price, 50});
}

}  // namespace zen::test
