#pragma once
// The received imports on the hand updates' fixture home: received files written into the
// received-data folder C\RECV, which the settings name, and the program started there.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

    // The program started with the received-data folder set.
    Program& Ready() {
        Program& p = Started();
        p.settings.ND = "\\RECV";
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

// Daily bars of one price up to `date`, the newest last.
inline std::vector<Bar> DailyUpTo(float date, float price = 1000, int n = 150) {
    return FlatBars(n, {date, price, price, price, price, 50});
}

}  // namespace zen::test
