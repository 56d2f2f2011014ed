#include <string>

#include "app/menus.h"
#include "console/image_objects.h"
#include "console/window_frame.h"
#include "program/failure_site.h"
#include "program/program.h"
#include "runtime/number_text.h"
#include "store/settings.h"

namespace zen {
namespace {

void TakeToday(Program& p) {
    const std::string d = p.rt.clock->DateText();  // "YY/MM/DD"
    AppState& a = p.app;
    a.LOGO_s = "「ゼノバⅡ」 株式投資管理システム";
    a.MD_s = d.substr(3, 2) + d.substr(6, 2);
    a.MD = static_cast<float>(rt::TextToNumber(a.MD_s));
    a.YEAR_s = d.substr(0, 2);
    a.Y_s = a.YEAR_s;
    a.YEAR = static_cast<float>(rt::TextToNumber(a.YEAR_s));
    a.NEN = a.YEAR;
}

// Whether the drive's folder answers the free-space query. Any failure marks the drive
// unusable and start-up goes on: a drive the user does not have must not stop the system.
int DriveAnswers(Program& p, char drive) {
    try {
        p.rt.home.FreeSpace(drive);
        return 1;
    } catch (const rt::RuntimeError&) {
        return 0;
    }
}

}  // namespace

Next StartProgram(Program& p) {
    CreateImageObjects(p.rt);
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Color(7);
    con.ShowCursor(false);
    TakeWindowFrame(p.rt, p.console);
    TakeToday(p);
    p.console.FK10 = 0;

    p.settings.FAUTO = 0;
    p.app.NENF = 0;
    p.app.RESET = 0;
    AtSite(Site::ReadSettingsCutFolder,
           [&] { ReadSettings(p.rt.files, p.settings, p.market, p.flags); });
    MarketState& m = p.market;
    m.KD1 = m.XD + "\\D1";
    m.KD2 = m.XD + "\\D2";
    m.KD3 = m.XD + "\\D3";
    m.KD4 = m.XD + "\\D4";

    DriveAnswers(p, 'C');
    p.app.FDRVD = DriveAnswers(p, 'D');
    p.app.FDRVE = DriveAnswers(p, 'E');
    p.app.FDRVF = DriveAnswers(p, 'F');
    return p.screens[Screen::MainMenu];
}

}  // namespace zen
