/*
 * Shows two digit menus and turns the digit typed into one scan of the stock master, then hands
 * back the screen to run next. A menu clears the state left by earlier items, draws itself and
 * loops on the keyboard; an accepted digit goes through TakeItemKey to the menu's item function,
 * which ends in SearchAndList or the main menu. The searches learn what to do from shared state,
 * not from arguments: the kind flags in the screening state and the timeframe FDW. Both must
 * therefore be set before SearchAndList is called, and both have to start from the values the menu
 * entry gives them.
 */
#include "screening/selection_menus.h"

#include "console/image_objects.h"
#include "console/keyboard_helpers.h"
#include "console/market_name.h"
#include "console/run_pause.h"
#include "console/screen_text.h"
#include "console/window_frame.h"
#include "program/program.h"
#include "screening/analysis_choices.h"
#include "screening/console_progress.h"
#include "screening/menu_items.h"
#include "screening/result_list_layout.h"
#include "screening/searches.h"
#include "store/last_run_stamp.h"
#include "store/master_guards.h"

namespace zen {
namespace {

using Search = void (*)(const SearchContext&, ScreeningState&);

// Builds the context at the moment of the call, so a timeframe question has to be answered before
// this runs. The progress object is a local that the context refers to, so a search must not keep
// the context after it returns.
void RunSearch(Program& p, Search search) {
    ConsoleProgress progress{p.rt, p.console};
    search(SearchContext{p.rt.files, p.market.IX, p.tables, p.settings, p.app.modes.FDW, progress},
           p.screening);
}

// The search of the kind just set, then FC41 and the menu's list.
Next SearchAndList(Program& p, Search search, Screen list) {
    // The search comes first because the count read below is the one it leaves behind.
    RunSearch(p, search);
    const SelectionResultList* set = ListedSet(p.screening, p.app.modes.FDW);
    // FC41 is 1 only for a list that exists and holds fewer than 41 stocks: 40 gives 1, 41 gives
    // 0, and no list at all gives 0.
    p.screening.FC41 = set != nullptr && set->count < 41 ? 1 : 0;
    return p.screens[list];
}

// The daily/weekly choice of an item that has both; a weekly list is marked for the chart's "9".
void ChooseTimeframe(Program& p, int& weeklyListFlag) {
    // The flag is only raised, never lowered: a daily answer leaves it as it was and relies on the
    // menu having zeroed it on entry. Selection A items pass FSELM, selection B items FSELW.
    ChooseDailyWeeklyAnalysis(p);
    if (p.app.modes.FDW == 2) weeklyListFlag = 1;
}

// The left box is the same on both menus; only the right edge of the second differs, 710 for
// selection A and 700 for selection B.
void DrawMenuBoxes(Program& p, int right) {
    const ConsoleState& cs = p.console;
    p.rt.graphics.Box(Lx(cs, 100), Ly(cs, 114), Lx(cs, 390), Ly(cs, 346), 1);
    p.rt.graphics.Box(Lx(cs, 420), Ly(cs, 114), Lx(cs, right), Ly(cs, 346), 1);
}

// The window and colours are set before Cls because the clearing works with both; a narrower
// window left by another screen would otherwise keep part of the old picture.
void ClearWholeScreen(rt::Console& con) {
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
}

// The digit typed, shown at the cursor; the title images make room for the search.
void TakeItemKey(Program& p, int key) {
    // The menus let only '0' to '9' through to here, so narrowing the key to a char loses nothing.
    // The digit appears in the colour PrintMarketAndPrompt set last.
    rt::Console& con = p.rt.console;
    con.Print(std::string(1, static_cast<char>(key)));
    con.ShowCursor(false);
    DeleteTitleBitmaps(p.rt, p.console);
}

// FGA is not simply the digit plus one: '3' gives 9, '6' gives 6 or 7 and '7' gives 10 or 11.
// Items that ask no timeframe run daily, because the menu entry set FDW to 1. The digit '9' has no
// case and reaches the main menu through the default.
Next RunSelectionAItem(Program& p, char key) {
    ScreeningState& s = p.screening;
    SearchKind& kind = s.kind;
    PrintChosenItem(p.rt.console, p.settings, SelectionMenu::A, key);
    constexpr Screen list = Screen::SelectionAList;
    switch (key) {
        case '0':
            kind.FGA = 1;
            return SearchAndList(p, SearchSuddenChangeMarks, list);
        case '1':
            kind.FGA = 2;
            return SearchAndList(p, SearchBottomIndexRsi, list);
        case '2':
            kind.FGA = 3;
            return SearchAndList(p, SearchRsiRciWindow, list);
        case '3':
            ChooseTimeframe(p, s.FSELM);
            kind.FGA = 9;
            return SearchAndList(p, SearchIchimokuTurns, list);
        case '4':
            kind.FGA = 4;
            // Raised by this item alone and lowered on the next entry to the selection A menu.
            s.FRO = 1;
            return SearchAndList(p, SearchHighRoe, list);
        case '5':
            kind.FGA = 5;
            // Same function as item '2'; the FGA value just set, 5 instead of 3, is what selects
            // the other test and the other list.
            return SearchAndList(p, SearchRsiRciWindow, list);
        case '6':
            // Only an answer of 1 means rising; whatever else comes back takes the falling branch
            // below.
            if (ChooseOneOfTwo(p, "上昇=[1]　  下落=[2]", 7, 0, true) == 1) {
                kind.FGA = 6;
                return SearchAndList(p, SearchRisingLows, list);
            }
            kind.FGA = 7;
            return SearchAndList(p, SearchFallingLows, list);
        case '7': {
            ChooseTimeframe(p, s.FSELM);
            // On the white band the daily/weekly choice left behind the prompt row.
            const int turn = ChooseOneOfTwo(p, "陽転=[1]　  陰転=[2]", 0, 15, true);
            rt::Console& con = p.rt.console;
            // The window is narrowed to row 23 so that Cls wipes the band and leaves the menu
            // standing, then widened again; without the last call later output would stay confined
            // to that row.
            con.SetTextWindow(23, 1);
            con.Cls();
            con.SetTextWindow(0, 24);
            // SearchKestrovaTurns tests FGA for 11 to tell sell turns from buy turns, so this must
            // precede the search.
            kind.FGA = turn == 1 ? 10 : 11;
            return SearchAndList(p, SearchKestrovaTurns, list);
        }
        case '8':
            kind.FGA = 8;
            return SearchAndList(p, SearchEpsGrowth, list);
        default:
            return p.screens[Screen::MainMenu];
    }
}

// Works like RunSelectionAItem but records the kind in FGB, except for the long shadows of '7',
// which use FGH. FGB is 10 for item '4', out of step with its neighbours.
Next RunSelectionBItem(Program& p, char key) {
    ScreeningState& s = p.screening;
    SearchKind& kind = s.kind;
    PrintChosenItem(p.rt.console, p.settings, SelectionMenu::B, key);
    constexpr Screen list = Screen::SelectionBList;
    switch (key) {
        case '0':
            ChooseTimeframe(p, s.FSELW);
            kind.FGB = 1;
            return SearchAndList(p, SearchReverseWatchNewBar, list);
        case '1':
            kind.FGB = 2;
            return SearchAndList(p, SearchVolumeSurge, list);
        case '2':
            ChooseTimeframe(p, s.FSELW);
            kind.FGB = 3;
            return SearchAndList(p, SearchReverseWatchLowLimit, list);
        case '3':
            kind.FGB = 4;
            // Asked before the scan because the search compares each stock with JK1, JK2 and JK3
            // from the screening state.
            AskThreePointConditions(p);
            return SearchAndList(p, SearchThreePointBuy, list);
        case '4':
            // A weekly search marks its list as weekly itself.
            ChooseDailyWeeklyAnalysis(p);
            kind.FGB = 10;
            return SearchAndList(p, SearchHighLowZone, list);
        case '5':
            s.F3REN = 1;
            if (ChooseOneOfTwo(p, "上昇=[1]    下落=[2]", 7, 0, false) == 1) {
                kind.FGB = 5;
                s.HENDO_s = "上昇";
                return SearchAndList(p, SearchRisingCloses, list);
            }
            kind.FGB = 6;
            s.HENDO_s = "下落";
            return SearchAndList(p, SearchFallingCloses, list);
        case '6':
            kind.FGB = 7;
            // SearchRsiRciWindow looks at FGA, not FGB. It takes its high-limit branch here
            // because the selection B menu set FGA to 0.
            return SearchAndList(p, SearchRsiRciWindow, list);
        case '7':
            ChooseTimeframe(p, s.FSELW);
            // Both menus zero FGH on entry, so it stays 1 only until one of them is shown again.
            kind.FGH = 1;
            return SearchAndList(p, SearchLongShadows, list);
        case '8':
            p.app.modes.FDW = 1;
            kind.FGB = 8;
            return SearchAndList(p, SearchMarginRatio, list);
        default:
            return p.screens[Screen::MainMenu];
    }
}

// The guards of every data screen.
void RunGuards(Program& p) { RunMasterGuards(p.rt.files, p.market, p.tables, p.flags); }

// The cursor must land on the blank between the brackets. Selection A prints full-width brackets
// at column 23, each two columns wide, so the blank is at 25; selection B prints half-width ones
// at 25, so it is at 26.
void PrintMarketAndPrompt(Program& p, std::string_view other, int otherColour, std::string_view prompt,
                          int promptCol, int cursorCol) {
    rt::Console& con = p.rt.console;
    p.console.SELF = 1;
    PrintMarketName(p.rt, p.console, p.market.SIJO, 0);
    PrintAt(con, 36, 19, otherColour, other);
    PrintAt(con, promptCol, 21, 7, prompt);
    con.Color(6);
    con.Locate(cursorCol, 21);
    con.ShowCursor(true);
}

}  // namespace

Next ShowSelectionAMenu(Program& p) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    ScreeningState& s = p.screening;
    // Tested before AT is zeroed below; in the other order a run in progress would leave no stamp
    // and its pause would stay armed.
    if (p.app.modes.AT != 0) {
        SaveLastRunStamp(r.files, p.settings, p.market, p.tables, p.flags);
        DisarmRunPause(p.console);
    }
    p.app.modes.AT = 0;
    ClearWholeScreen(con);
    // The items only raise these marks, so one left over from the last visit would describe the
    // next list wrongly.
    s.kind.FGH = 0;
    s.FRO = 0;
    p.chart.FSELB = 0;
    s.FSELA = 0;
    s.F3REN = 0;
    s.FC41 = 0;
    p.chartEntry.list.MLST = 0;
    s.FSELM = 0;
    s.FSELW = 0;
    s.kind.FGA = 0;
    p.chart.FCLD = 0;
    // MNA is 1 after this menu and 0 after the selection B menu, so it tells which of the two was
    // entered last.
    s.MNA = 1;
    p.app.modes.FDW = 1;

    RunGuards(p);
    if (p.console.FBMP1 != 0) DeleteTitleBitmaps(r, p.console);
    if (p.console.FBMP3 != 0) DeleteLogoBitmap(r, p.console);
    ShowTitleBitmaps(r, p.console);

    PrintAt(con, 58, 3, 15, " 選別A ");
    s.SELA_s.clear();
    DrawMenuBoxes(p, 710);
    PrintAt(con, 30, 16, 7, "( 0-2,4-6,8 は日足対象 )");
    PrintSelectionMenuItems(con, p.settings, SelectionMenu::A);
    PrintMarketAndPrompt(p, "選別B = [SPC]", 5, "（ ）←  番号で指定 （ CR は不要）", 23, 25);
    for (;;) {
        // Drops keys typed ahead, also after a rejected key, so that only a key pressed at the
        // prompt can start a search.
        FlushKeyboard(r);
        const int key = r.keyboard.WaitKey();
        s.SELA_s = std::string(1, static_cast<char>(key));
        if (key == rt::key::Space) {
            // The selection B menu shows its title images without first checking FBMP1 as this one
            // does, so they are removed before leaving. The other menu is returned, not called, so
            // switching back and forth does not nest calls.
            DeleteTitleBitmaps(r, p.console);
            return ShowSelectionBMenu;
        }
        if (key < '0' || key > '9') continue;
        TakeItemKey(p, key);
        return RunSelectionAItem(p, static_cast<char>(key));
    }
}

Next ShowSelectionBMenu(Program& p) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    ScreeningState& s = p.screening;
    p.app.modes.AT = 0;
    RestoreLogicalWindow(r, p.console);
    ClearWholeScreen(con);
    p.chart.FCLD = 0;
    s.kind.FGH = 0;
    // Needed by item '6', whose search would run a selection A test if FGA were still 3 or 5.
    s.kind.FGA = 0;
    s.FSELM = 0;
    s.MNA = 0;

    RunGuards(p);
    ShowTitleBitmaps(r, p.console);

    PrintAt(con, 58, 3, 15, " 選別B ");
    p.chart.FSELB = 0;
    s.FSELA = 0;
    s.FC41 = 0;
    p.chartEntry.list.MLST = 0;
    s.FSELW = 0;
    p.app.modes.FDW = 1;
    DrawMenuBoxes(p, 700);
    PrintSelectionMenuItems(con, p.settings, SelectionMenu::B);
    PrintAt(con, 15, 16, 7, "逆W=逆ウォッチ 　   　( 3,5,6 は日足対象 )");
    PrintMarketAndPrompt(p, "選別A = [SPC]", 4, "( ) ← 番号で指定 ( CR は不要)", 25, 26);
    for (;;) {
        const int key = r.keyboard.WaitKey();
        s.SELB_s = std::string(1, static_cast<char>(key));
        if (key == rt::key::Space) {
            DeleteTitleBitmaps(r, p.console);
            // FGB is cleared only on this way out; entering this menu leaves it alone.
            s.kind.FGB = 0;
            return ShowSelectionAMenu;
        }
        if (key < '0' || key > '9') continue;
        TakeItemKey(p, key);
        return RunSelectionBItem(p, static_cast<char>(key));
    }
}

}  // namespace zen
