/*
 * Runs the received price import as a chain of screens, each returning the next one to run. The
 * prompt loop settles the kind of file and its name, then notes the start time and starts the
 * tally. A pass opens that file, brings in its lines one by one and closes it; when the settings
 * ask for every market, the chain switches market and reads the same file again until market 4 is
 * done. DSE and DG_s in the shared state carry the prompt's choices, so the prompt has to run
 * before a pass.
 */
#include "update/price_import.h"

#include <optional>
#include <string>

#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/market_name.h"
#include "console/screen_text.h"
#include "program/failure_site.h"
#include "program/program.h"
#include "store/master_guards.h"
#include "store/master_record.h"
#include "store/price_file.h"
#include "update/group_update.h"
#include "update/import_progress.h"
#include "update/import_tally.h"
#include "update/market_cycle.h"
#include "update/price_import_line.h"
#include "update/received_codes.h"
#include "update/received_file.h"
#include "update/received_file_name.h"

namespace zen {
namespace {

constexpr int OneDay = 1;
constexpr int OneWeek = 2;

// The market as the prompt's heading names it.
std::string_view PromptMarketName(float SIJO) {
    if (SIJO == 2) return "Standard ";
    if (SIJO == 3) return "Growth  ";
    if (SIJO == 4) return "特管4";
    return "Prime ";
}

// Record 1's newest daily and weekly dates, the dates the market is updated to; an empty master
// leaves the last ones shown.
void ReadUpdatedDates(Program& p) {
    ImportState& s = p.update.import;
    const bool read = AtSite(Site::ReceivedPriceFileAskMasterRead,
                             [&] { return p.rt.files.TryGet(MasterFile, 1); });
    if (!read) return;
    const StockMasterRecord record = MasterBuffer(p.rt.files, MasterFile);
    s.DT = record.Get(mf::DT);
    s.WDT = record.Get(mf::WDT);
}

void ShowPromptHeading(Program& p) {
    rt::Console& con = p.rt.console;
    const ImportState& s = p.update.import;
    PrintAt(con, 4, 6,
            {{7, "★ 受信データ利用で"},
             {5, PromptMarketName(p.market.SIJO)},
             {7, "日足/週足データを一括更新します"}});
    PrintAt(con, 16, 10, 5, "日足:");
    con.Color(6);
    PrintUsing(con, "######", {s.DT});
    con.Color(5);
    con.Print(" 週足:");
    con.Color(7);
    PrintUsing(con, "######", {s.WDT});
    con.Color(5);
    con.Print(" まで更新済み");
    PrintAt(con, 16, 12, 5, "更新：1日分=[1] 1週分=[2] (CR=1)  ⇒ ");
}

// The kind key: Enter is one day, a digit its value, any other key 0 (a one-day name with no keys
// shown); nothing for [Esc].
std::optional<int> AskFileKind(Program& p) {
    for (;;) {
        FlushKeyboard(p.rt);
        const int key = p.rt.keyboard.WaitKey();
        if (key == rt::key::Esc) return std::nullopt;
        if (key == rt::key::Enter) return OneDay;
        // The range is tested before the cast, since a key code above 127 could be cut down to one
        // of these characters: 304 would become 48, the digit 0. The listed keys are ignored and
        // the wait goes on; a letter falls through to the return below.
        if (key > 0 && key < 128 &&
            std::string_view("03456789,./*-+").find(static_cast<char>(key)) !=
                std::string_view::npos)
            continue;
        // A 0 is neither one day nor one week: the file is named as a one-day file, but [End] is
        // not taken at the confirmation and the industry groups are not run at the end.
        return key == '1' ? OneDay : key == '2' ? OneWeek : 0;
    }
}

void ShowKindTemplate(Program& p, int DSE, const std::string& YY) {
    rt::Console& con = p.rt.console;
    const bool week = DSE == OneWeek;
    if (DSE == OneDay) PrintAt(con, 22, 12, 15, "1日分=[1]");
    if (week) PrintAt(con, 32, 12, 15, "1週分=[2]");
    if (DSE == OneDay || week) PrintAt(con, 53, 12, 6, week ? "2" : "1");
    PrintAt(con, 40, 17,
            {{6, week ? "dwk20" : "day20"},
             {6, YY},
             {7, week ? "1023" : "0605"},
             {6, "g.txt"},
             {7, "; "},
             {6, "黄色部"},
             {7, "自動設定"}});
    PrintAt(con, 16, 14, 5,
            week ? "受信データ:月日 (例  605 or 1023) ⇒ " : "受信データ:月日 (例  605 or 1021) ⇒ ");
}

// The month-day: 1-4 digits (a separator or sign, a letter, none or more than four are asked
// again on a blank field).
std::string AskMonthDay(Program& p) {
    rt::Console& con = p.rt.console;
    for (;;) {
        con.Locate(53, 14);
        con.Color(6);
        const std::string A = EnterAtCursor(p.rt, p.console, 6);
        // The name is built here only to test the entry. One day stands for both kinds because
        // they accept the same entries, one to four digits, so the name built later from this
        // answer exists for a one-week file too.
        if (ReceivedFileName(ReceivedKind::OneDay, A, p.rt.clock->Now(), p.app.NEN2)) return A;
        con.Color(7, 0);
        BlankAt(con, 53, 14, 6);
    }
}

// The confirmation; false for [BS] (the prompt again), nothing for [Esc].
std::optional<bool> ConfirmFile(Program& p, int DSE) {
    rt::Console& con = p.rt.console;
    if (DSE == OneDay)
        PrintAt(con, 24, 20, {{7, "中止=[Esc]   訂正=[BS]   週末=[End]   OK= "}, {4, "CR"}});
    else if (DSE == OneWeek)
        PrintAt(con, 34, 20, {{7, "中止=[Esc]   訂正=[BS]   OK= "}, {4, "CR"}});
    for (;;) {
        FlushKeyboard(p.rt);
        const int key = p.rt.keyboard.WaitKey();
        if (key == rt::key::Esc) return std::nullopt;
        if (key == rt::key::Backspace) {
            con.Color(7, 0);
            ClearRows(con, 20, 1);
            BlankAt(con, 52, 14, 5);
            BlankAt(con, 41, 17, 18);
            return false;
        }
        // [End] sets FWE and then confirms just as Enter does; for the other kinds it ends in the
        // last branch and the wait goes on.
        if (key == rt::key::End && DSE == OneDay)
            p.update.FWE = 1;
        else if (key != rt::key::Enter)
            continue;
        con.Color(7, 0);
        ClearRows(con, 20, 1);
        return true;
    }
}

void PrintPassLabels(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    p.console.DUPSJ = 1;
    p.console.SELF = 0;
    PrintMarketName(p.rt, p.console, p.market.SIJO, 0);
    PrintAt(con, 27, 0, 5, "更新=");
    PrintAt(con, 42, 0, 5, "銘柄");
    PrintAt(con, 18, 23, 5, "受信データ");
    PrintAt(con, 37, 23, 7, "→「ゼノバⅡ」に変換更新");
}

// The end of every line. Inside a one-week file in Prime the line of the last record closes a
// day: the industry groups take it, and the pass goes on below their grid with its labels again.
std::optional<Next> FinishReceivedPriceLine(Program& p) {
    UpdateState& u = p.update;
    ImportState& s = u.import;
    // Taken before MR is cleared below. MR stays 0 when the line found no stock, and the test
    // against 0 keeps such a line from counting as the last record when IX is 0 as well.
    const bool lastRecord = s.MR != 0 && s.MR == p.market.IX;
    ++s.MI;
    u.SKIP = 0;
    s.MR = 0;
    if (u.DSE != OneWeek || p.market.SIJO != 1 || !lastRecord) return std::nullopt;
    if (std::optional<Next> next = UpdateIndustryGroupsForImport(p, OneWeek)) return next;
    u.DSE = OneWeek;
    PrintPassLabels(p);
    return std::nullopt;
}

Next ReadReceivedPriceLines(Program& p) {
    const ReceivedCodeLookup codes(p.tables.index, p.market.IX);
    while (const std::optional<std::vector<std::string>> items = NextReceivedLine(p)) {
        // Progress is shown while MI and MR still describe this line; finishing the line moves MI
        // on and clears MR.
        if (ImportReceivedPriceLine(p, *items, codes) == PriceLineStep::Shown)
            ShowImportProgress(p);
        if (std::optional<Next> next = FinishReceivedPriceLine(p)) return *next;
        p.rt.keyboard.PresentThrottled();
    }
    return EndReceivedPriceFile;
}

}  // namespace

Next ImportReceivedPrices(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    p.update.PAGE = 1;
    p.app.menus.MUP = 0;
    p.app.modes.KGUP = 0;
    CloseReceivedFile(p);
    RunMasterGuards(p.rt.files, p.market, p.tables, p.flags);
    return AskReceivedPriceFile;
}

Next AskReceivedPriceFile(Program& p) {
    UpdateState& u = p.update;
    ImportState& s = u.import;
    for (;;) {
        s.MRC = 0;
        s.MI = 1;
        u.FWE = 0;
        ReadUpdatedDates(p);
        // One reading of the clock serves both the year shown and the file name, so the two agree
        // even when the year turns while the prompt waits.
        const rt::DateTime today = p.rt.clock->Now();
        const std::string YY = ReceivedYearText(today, p.app.NEN2);
        ShowPromptHeading(p);
        const std::optional<int> kind = AskFileKind(p);
        if (!kind) return p.screens[Screen::UpdateMenu];
        p.rt.console.Color(7, 0);
        BlankAt(p.rt.console, 49, 14, 11);
        u.DSE = *kind;
        ShowKindTemplate(p, u.DSE, YY);
        const std::string A = AskMonthDay(p);
        rt::Console& con = p.rt.console;
        con.Color(7, 0);
        BlankAt(con, 40, 17, 36);
        const ReceivedKind file = u.DSE == OneWeek ? ReceivedKind::OneWeek : ReceivedKind::OneDay;
        s.DG_s = *ReceivedFileName(file, A, today, p.app.NEN2);
        PrintAt(con, 41, 17, 5, s.DG_s);
        const std::optional<bool> confirmed = ConfirmFile(p, u.DSE);
        if (!confirmed) return p.screens[Screen::UpdateMenu];
        if (*confirmed) break;
    }
    CloseReceivedFile(p);
    // Start time and tally are set here, not in the pass, so that they cover all markets of a
    // cycle.
    u.TM_s = p.rt.clock->TimeText();
    StartTally(s);
    return OpenReceivedPriceFile;
}

Next OpenReceivedPriceFile(Program& p) {
    rt::Console& con = p.rt.console;
    ImportState& s = p.update.import;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    OpenReceivedFile(p, p.settings.ND + s.DG_s, Site::OpenReceivedPriceFile);
    RunMasterGuards(p.rt.files, p.market, p.tables, p.flags);
    // Each market reads the file from its first line, so the line number starts again, while the
    // tally is not restarted.
    s.MI = 1;
    s.MR = 0;
    PrintPassLabels(p);
    return ReadReceivedPriceLines;
}

Next EndReceivedPriceFile(Program& p) {
    CloseReceivedFile(p);
    p.app.menus.MUP = 0;
    MarketState& m = p.market;
    const bool everyMarket = p.settings.SEQU == 1;
    // With every market asked for, the markets before 4 go on to another pass and only market 4
    // reaches the tally; with a single market the tally follows at once.
    if (everyMarket && m.SIJO != 4) return SwitchImportMarket;
    TellImportTally(p);
    if (everyMarket) SwitchToNextMarket(p);  // after the spare market: Prime again
    // Kept as a copy, so the test for a one-week file below goes by the imported kind whatever the
    // groups' update leaves in DSE.
    const int DSE = p.update.DSE;
    // m refers to the live state, so after a full cycle this sees the market just switched to,
    // Prime, and the groups' day runs; a single pass in market 2 goes past it.
    if (m.SIJO == 1 && DSE == OneDay)
        if (std::optional<Next> next = UpdateIndustryGroupsForImport(p, OneDay)) return *next;
    if (DSE == OneWeek) {
        p.app.modes.SFT = WeeklyRing;
        p.app.modes.FDW = 2;
        return p.screens[Screen::WeeklyUpdateMenu];
    }
    return p.screens[Screen::MainMenu];
}

Next SwitchImportMarket(Program& p) {
    rt::Console& con = p.rt.console;
    con.Color(7, 0);
    ClearRows(con, 1, 22);
    con.SetTextWindow(23, 1);
    SwitchToNextMarket(p);
    return OpenReceivedPriceFile;
}

}  // namespace zen
