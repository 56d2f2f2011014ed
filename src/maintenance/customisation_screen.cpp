#include "maintenance/customisation_screen.h"

#include <cmath>
#include <string>

#include "console/entry_check.h"
#include "console/graph_frame.h"
#include "console/image_objects.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "maintenance/market_directory.h"
#include "maintenance/setting_edit.h"
#include "maintenance/settings_items.h"
#include "maintenance/settings_lines.h"
#include "program/program.h"
#include "runtime/number_text.h"
#include "store/file_numbers.h"
#include "store/open_flags.h"
#include "store/settings.h"
#include "store/stock_master.h"

namespace zen {
namespace {

// Today's two-digit year; a year of received data set earlier in this run was set because the
// data belong to the year before, so the screen then starts from that one.
void TakeYear(Program& p) {
    AppState& a = p.app;
    a.YEAR_s = p.rt.clock->DateText().substr(0, 2);
    a.Y_s = a.YEAR_s;
    a.YEAR = static_cast<float>(rt::TextToNumber(a.YEAR_s)) - (a.NENF != 0 ? 1.0f : 0.0f);
    a.NEN = a.YEAR;
}

// The settings as DRVSET.DAT holds them, when file 3 no longer does. A market or drive in use
// that differs from the stored one (a market changed on the chart is not stored) is a change of
// directory too: the master open is that of the directory left.
void LoadStoredSettings(Program& p) {
    const std::string KD = p.market.KD;
    ReadSettings(p.rt.files, p.settings, p.market, p.flags);
    if (p.market.KD != KD) p.maintenance.customisation.FDRV = 1;
}

void EndSettingEdit(Program& p) { PrintAt(p.rt.console, 52, 23, 7, "    "); }

// A data drive whose master cannot be opened is not taken: the program's own folder with the
// pictures of its menus is on the data drive, so the main menu, and every later start, would end
// at the missing pictures. The drive in use before the visit goes back into effect and into
// DRVSET.DAT.
void TakeBackDataDrive(Program& p) {
    MarketState& m = p.market;
    m.XD = p.maintenance.customisation.driveOnEntry;
    SetMarketDirectory(m);
    rt::FileTable& files = p.rt.files;
    files.Open(SettingsFile, SettingsPath);
    if (files.TryGet(SettingsFile, 1)) {
        SettingsBuffer(files).Set(sf::AFD, m.XD);
        PutSettings(files);
    }
    files.Close(SettingsFile);
}

// Every change was stored when it was accepted; a new drive or market is taken up here. A
// directory that cannot be opened leaves through the recovery's data-directory message.
Next LeaveCustomisationScreen(Program& p) {
    p.rt.files.Close(SettingsFile);
    p.flags.KF = false;
    p.flags.FCL = false;
    const CustomisationVisit& visit = p.maintenance.customisation;
    if (visit.FDRV != 0 || visit.FDIR != 0) {
        CloseEveryFile(p.rt.files, p.flags);
        // The main menu's guards load the tables of the new master (and say so when it holds
        // more stocks than they take).
        try {
            OpenStockMaster(p.rt.files, p.market, p.flags);
        } catch (const rt::RuntimeError&) {
            if (visit.FDIR != 0) TakeBackDataDrive(p);
            throw;
        }
    }
    if (p.app.RESET != 0) {
        DeleteTitleBitmaps(p.rt, p.console);
        p.app.RESET = 0;
    }
    return p.screens[Screen::MainMenu];
}

}  // namespace

Next ShowCustomisationScreen(Program& p) {
    rt::Console& con = p.rt.console;
    TakeYear(p);
    con.SetTextWindow(0, 24);
    con.Color(7, 8);
    con.Cls();
    DrawGraphFrame(p.rt, p.console);
    p.maintenance.customisation = {};
    if (!p.flags.FCL) LoadStoredSettings(p);
    p.maintenance.customisation.driveOnEntry = p.market.XD;
    DrawSettingsScreen(p);
    return EditSettingItem;
}

Next EditSettingItem(Program& p) {
    rt::Console& con = p.rt.console;
    for (;;) {
        PrintAt(con, 52, 23, 7, "  ");
        PrintAt(con, 24, 23, "変更= 番号指定 (終了= CR)⇒ ");
        const std::string A = EnterAtCursor(p.rt, p.console, 2);
        if (EntryRefused(A, true)) continue;
        if (A.empty()) return LeaveCustomisationScreen(p);
        // Text that does not begin with a number is item 0.
        const double no = rt::TextToNumber(A);
        if (no < 0 || no > SettingItemCount - 1) continue;
        EditSetting(p, static_cast<int>(std::lround(no)));
        EndSettingEdit(p);
    }
}

}  // namespace zen
