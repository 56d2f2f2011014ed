/*
 * Shows the main menu and picks the next screen from a single key. An entry resets modes that the
 * screens share, paints the title images and the panels from the settings and market state, then
 * runs the guards that open and load the master and the holdings. The guards may send control back
 * to the start of the menu; otherwise the key loop ignores everything but digits, [Esc] and [SPC].
 * The title images stay up while the menu waits and are deleted on the way to another screen.
 */
#include <optional>
#include <string>

#include "app/menus.h"
#include "console/image_objects.h"
#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "console/window_frame.h"
#include "program/program.h"
#include "store/file_numbers.h"
#include "store/holdings_file.h"
#include "store/master_guards.h"

namespace zen {
namespace {

// ScreenModes is replaced as a whole, so a field added to it is reset too, while a field of the
// other state structs is reset only if it is listed here. MSL and LL go back to the values in the
// settings, so a change made to them elsewhere does not outlast a return to this menu.
void ResetScreenModes(Program& p) {
    p.console.BD_s = ProgramFolder(p.market.XD);
    p.app.modes = ScreenModes{};
    p.screening.FSELCON = 0;
    p.chart.MSL = p.settings.KMS;
    p.chart.LL = p.settings.KML;
    p.chart.MAVORT = 0;
    p.chart.MAL = 0;
    p.chart.FGE = 0;
    // A summary panel or a selection-B walk left open on the chart must not reach the next
    // automatic run.
    p.chart.ECP = 0;
    p.chart.FSELB = 0;
    p.console.FBMP = 0;
    p.market.FDL = 0;
}

void DrawPanel(Program& p, int x1, int y1, int x2, int y2, int hx1, int hy1, int hx2, int hy2) {
    const ConsoleState& cs = p.console;
    p.rt.graphics.Box(Lx(cs, x1), Ly(cs, y1), Lx(cs, x2), Ly(cs, y2), 1);
    p.rt.graphics.FillBox(Lx(cs, hx1), Ly(cs, hy1), Lx(cs, hx2), Ly(cs, hy2), 1);
}

// A value other than 2 or 3 gives D1, 0 included: FAT 3 prints D123, FAT 1 prints D1.
const char* MarketsText(float FAT) {
    if (FAT == 2) return "D12";
    if (FAT == 3) return "D123";
    return "D1";
}

void DrawAnalysisPanel(Program& p) {
    rt::Console& con = p.rt.console;
    DrawPanel(p, 32, 92, 213, 320, 42, 106, 203, 132);
    PrintAt(con, 7, 5, 7, "データ分析");
    PrintAt(con, 4, 7, 3, "0  Kestrova分析");
    PrintAt(con, 4, 9, 5, "1  総合株価分析");
    PrintAt(con, 4, 11, 7, "2  連続自動分析");
    PrintAt(con, 4, 13, "3  売買銘柄選別");
    // The notes take background 0, and it stays: every later text of the menu changes only its
    // foreground, so from here on the texts stand on the black of the panels.
    con.Color(15, 0);
    PrintAt(con, 3, 15, " 信用残比率以外の銘柄選別 ");
    PrintAt(con, 3, 16, " モードは連続自動分析実行 ");
    PrintAt(con, 3, 17, " の後に選択して下さい 　  ");
    con.Color(5);
    con.Locate(3, 18);
    PrintUsing(con, " 最終分析:日足 ###### &  &", {p.settings.ATD, MarketsText(p.settings.FAT)});
    con.Locate(3, 19);
    PrintUsing(con, "          週足 ######", {p.settings.ATW});
}

void DrawUpdatePanel(Program& p) {
    rt::Console& con = p.rt.console;
    DrawPanel(p, 223, 92, 390, 320, 233, 106, 382, 132);
    PrintAt(con, 26, 5, 5, "データ更新");
    PrintAt(con, 23, 7, "4  ");
    con.Color(7);
    con.Print("Vexmora2 利用");
    PrintAt(con, 23, 8, 5, "   日足一括更新");
    PrintAt(con, 23, 9, 4, "   週足一括更新");
    PrintAt(con, 23, 10, 7, "   信用一括更新");
    PrintAt(con, 23, 12, 6, "[Esc]");
    PrintAt(con, 28, 13, 7, "業種別更新");
}

void DrawDataPanel(Program& p) {
    rt::Console& con = p.rt.console;
    const MarketState& m = p.market;
    DrawPanel(p, 412, 92, 584, 320, 424, 106, 574, 132);
    PrintAt(con, 45, 5, 7, "データ管理");
    PrintAt(con, 42, 7, "5  データの修正");
    PrintAt(con, 42, 8, "   決算数値更新");
    PrintAt(con, 42, 10, "6  新規銘柄登録");
    PrintAt(con, 42, 11, "  削除,転送編集");
    PrintAt(con, 42, 13, 6, "[SPC]");
    con.Color(7);
    con.Print("  条件設定");
    PrintAt(con, 35, 15, 5, "現在環境:");
    con.Locate(45, 15);
    PrintUsing(con, "データ読込= &&", {m.XD});
    con.Print("ドライブ");
    con.Locate(45, 16);
    if (m.SIJO == 2)
        PrintUsing(con, "分析対象  = Standard (&   &)", {m.KD2});
    else if (m.SIJO == 3)
        PrintUsing(con, "分析対象  = Growth (&   &)", {m.KD3});
    else if (m.SIJO == 4)
        PrintUsing(con, "分析対象  = 予備管理4(&   &)", {m.KD4});
    else
        PrintUsing(con, "分析対象  = Prime (&   &)", {m.KD1});
    PrintAt(con, 45, 17, "受信データ= ");
    // ND is printed as Shift-JIS bytes, unlike the literals around it, so it cannot go through the
    // plain Print.
    con.PrintSjis(p.settings.ND);
    PrintAt(con, 44, 18, 3, "(Vexmora2 社利用)");
}

void DrawOwnPanel(Program& p) {
    rt::Console& con = p.rt.console;
    DrawPanel(p, 592, 92, 770, 254, 604, 106, 760, 132);
    p.rt.graphics.Box(Lx(p.console, 594), Ly(p.console, 270), Lx(p.console, 770),
                      Ly(p.console, 320), 1);
    PrintAt(con, 63, 5, 7, "自己投資管理");
    PrintAt(con, 60, 7, "7  自己持株管理");
    PrintAt(con, 60, 9, "8  投資成績記録");
}

// The guards, with the holdings opened between the master's open and its load, unless a reset
// request skips them once. The holdings load continues at the main menu when the file holds no
// holding; it has set its open flag by then, so the new entry does not load it again.
std::optional<Next> MainMenuGuards(Program& p) {
    // An empty holdings file returns before the master is loaded, which leaves that load to the
    // new entry. Once FSTF is set the holdings step is skipped.
    if (p.app.RESET == 0) {
        OpenMasterIfClosed(p.rt.files, p.market, p.flags);
        if (!p.flags.FSTF &&
            OpenAndLoadHoldings(p.rt.files, p.market.XD, p.holdings, p.flags) ==
                HoldingsLoad::Empty)
            return ShowMainMenu;
        // Over capacity is only reported, at row 22; the menu still goes on to take a key.
        if (LoadMasterIfCleared(p.rt.files, p.market, p.tables, p.flags) == MasterLoad::OverCapacity)
            PrintAt(p.rt.console, 2, 22, 6, MasterOverCapacityMessage);
    }
    // Cleared after the skip as well, so a RESET of 1 passes over the guards on this entry and the
    // next entry runs them again.
    p.app.RESET = 0;
    return std::nullopt;
}

// A digit key: the title images go, file 3 is freed for the price files, and the screen of the
// key follows.
Next LeaveOnDigit(Program& p, int key) {
    rt::Console& con = p.rt.console;
    DeleteTitleBitmaps(p.rt, p.console);
    p.rt.files.Close(SettingsFile);
    // The flags drop together with the close; KF left set would claim an open price file while
    // file 3 is closed.
    p.flags.FCL = false;
    p.flags.KF = false;
    con.ShowCursor(false);
    auto clearBlack = [&] {
        con.Color(7, 0);
        con.Cls();
    };
    const ScreenTable& screens = p.screens;
    switch (key) {
        case '0':
            clearBlack();
            // MAVORT is what tells '0' from '1', as both open StockList; for '1' it keeps the 0
            // from ResetScreenModes.
            p.chart.MAVORT = 1;
            return screens[Screen::StockList];
        case '1':
            clearBlack();
            return screens[Screen::StockList];
        case '2':
            clearBlack();
            return screens[Screen::AutomaticRun];
        // Keys '3' to '8' do not clear the screen here, so the menu's text stands until the next
        // screen draws.
        case '3': return screens[Screen::SelectionAMenu];
        case '4': return screens[Screen::UpdateMenu];
        case '5': return screens[Screen::CorrectionMenu];
        case '6': return screens[Screen::EditMenu];
        case '7': return screens[Screen::HoldingsMenu];
        case '8': return screens[Screen::TradeRecordMenu];
        // Reached by '9' alone, since the caller passes only digits. Every file is closed before
        // the program ends.
        default:
            con.SetTextWindow(0, 24);
            con.Cls();
            p.rt.files.CloseAll();
            return EndProgram;
    }
}

// [Esc] outside Prime: the industry-group screens serve Prime only. Only [SPC] leaves.
Next RefuseIndustryMenu(Program& p) {
    rt::Console& con = p.rt.console;
    for (;;) {
        // The text window shrinks to rows 20 and 21, so Cls wipes the prompt and leaves the panels
        // standing. ShowMainMenu sets it back to 24 rows.
        con.SetTextWindow(20, 2);
        con.Cls();
        PrintAt(con, 23, 20, 6, "業種別管理はPrimeだけが対象です");
        con.ShowCursor(false);
        PrintAt(con, 35, 21, 7, "確認 = [SPC]");
        if (p.rt.keyboard.WaitKey() == rt::key::Space) return ShowMainMenu;
    }
}

}  // namespace

Next ShowMainMenu(Program& p) {
    rt::Console& con = p.rt.console;
    RestoreLogicalWindow(p.rt, p.console);
    con.SetTextWindow(0, 24);
    ResetScreenModes(p);

    con.Color(7, 8);
    con.Cls();
    con.ShowCursor(false);
    p.rt.graphics.FillBox(Lx(p.console, 20), Ly(p.console, 18), Lx(p.console, 779),
                          Ly(p.console, 506), 0);
    // The guards and the refused [Esc] re-enter the menu without deleting the title images, so
    // images still marked in FBMP0 go before new ones are shown.
    if (p.console.FBMP0 != 0) DeleteTitleBitmaps(p.rt, p.console);
    ShowMainMenuTitleBitmaps(p.rt, p.console);

    DrawAnalysisPanel(p);
    DrawUpdatePanel(p);
    DrawDataPanel(p);
    DrawOwnPanel(p);
    // Runs after the panels are drawn, so the capacity message lands on the finished screen
    // instead of being cleared with it.
    if (const std::optional<Next> again = MainMenuGuards(p)) return *again;
    PrintAt(con, 60, 13, 6, "9  全作業の終了 ");

    con.ShowCursor(true);
    PrintAt(con, 23, 20, 7, "番号で指定して下さい (CR 不要) ⇒ ");
    for (;;) {
        // Flushed before each wait, so that keys typed during the drawing, or queued behind an
        // ignored key, do not choose an item.
        FlushKeyboard(p.rt);
        const int key = p.rt.keyboard.WaitKey();
        if (key == rt::key::Esc) {
            // Tested before the title images are deleted, so they stay up behind the refusal.
            if (p.market.SIJO != 1) return RefuseIndustryMenu;
            DeleteTitleBitmaps(p.rt, p.console);
            p.app.modes.KGUP = 0;
            return p.screens[Screen::IndustryMenu];
        }
        if (key == rt::key::Space) {
            DeleteTitleBitmaps(p.rt, p.console);
            return p.screens[Screen::CustomisationScreen];
        }
        if (key >= '0' && key <= '9') return LeaveOnDigit(p, key);
    }
}

}  // namespace zen
