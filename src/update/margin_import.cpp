/*
 * Appends a week of margin balances from a received file to the price files of the stocks it
 * names. StartMarginImport leads to the prompt, ImportReceivedMarginFile, which fixes the file
 * name in DS_s and hands over to ReadReceivedMarginFile for the pass. With SEQU at 1,
 * SwitchMarginImportMarket then changes the market, sets FSUP and goes back to the start, which
 * now skips the prompt and reads the same file again. Stocks are taken one at a time through the
 * shared table p.series.margin.
 */
#include "update/margin_import.h"

#include <optional>
#include <string>

#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/market_name.h"
#include "console/screen_text.h"
#include "program/failure_site.h"
#include "program/program.h"
#include "runtime/encoding.h"
#include "store/margin_table.h"
#include "store/master_record.h"
#include "store/price_file.h"
#include "update/import_progress.h"
#include "update/import_tally.h"
#include "update/margin_weeks.h"
#include "update/market_cycle.h"
#include "update/received_codes.h"
#include "update/received_file.h"
#include "update/received_file_name.h"
#include "update/received_margin_line.h"
#include "update/stock_choice.h"

namespace zen {
namespace {

// The week of the first margin-managed stock, scanning from record 1 with the code index
// refreshed on the way; the week noted before when no stock keeps margin balances.
void NoteNewestStoredWeek(Program& p) {
    rt::FileTable& files = p.rt.files;
    for (int n = 1; n <= p.market.IX; ++n) {
        // A record that cannot be read ends the scan and leaves MDW as it was.
        if (!AtSite(Site::MarginImportStartMasterRead, [&] { return files.TryGet(MasterFile, n); }))
            return;
        const StockMasterRecord record = MasterBuffer(files, MasterFile);
        const std::string code = record.Get(mf::CODE);
        p.tables.index.CD(1, n) = code;
        p.tables.index.NA(1, n) = record.Get(mf::MEI);
        if (record.Get(mf::SFLG) == 0 || !IsStockCode(code)) continue;
        MarginTable& m = p.series.margin;
        ReadMarginTable(files, p.flags, BuildPriceFilePath(code, p.market.KD), m);
        // Month and day are packed as one number, so month 11 and day 5 give 1105.
        p.update.import.MDW = static_cast<int>(m.M1(MarginWeeks) * 100 + m.D1(MarginWeeks));
        return;
    }
}

// Colour 6 marks the pieces the notice calls automatic; the month-day in colour 7 is the part to
// be typed.
void ShowMarginTemplate(Program& p, const std::string& YY) {
    PrintAt(p.rt.console, 20, 19,
            {{6, "mar20"},
             {6, YY},
             {7, "1006"},
             {6, "g.txt"},
             {7, "; "},
             {6, "黄色部"},
             {7, "自動設定"}});
}

// The month-day of the file: 3-4 digits ("407" is 0407). An entry with a separator or sign is
// asked again at once, any other that is not 3-4 digits after the message.
std::string AskMarginMonthDay(Program& p) {
    rt::Console& con = p.rt.console;
    for (;;) {
        con.Locate(49, 15);
        con.Color(6);
        const std::string A = EnterAtCursor(p.rt, p.console, 6);
        con.Color(7, 0);
        if (A.find_first_of("/-*+=.") != std::string::npos) {
            BlankAt(con, 49, 15, 13);
            continue;
        }
        // The name builder doubles as the check: only text that yields a file name leaves this
        // loop, and the confirmation step relies on that when it builds the name again.
        if (ReceivedFileName(ReceivedKind::Margin, A, p.rt.clock->Now(), p.app.NEN2))
            return A.size() == 3 ? "0" + A : A;
        PrintAt(con, 20, 17, 7, "入力は 3-4 桁数値で. 確認=[SPC]");
        FlushKeyboard(p.rt);
        WaitForSpace(p.rt);
        BlankAt(con, 49, 15, 13);
        ClearRows(con, 17, 1);
    }
}

// One line of the file: the stock it names, its rules, and the new week.
LineOutcome ImportReceivedMarginLine(Program& p, const std::vector<std::string>& items,
                                     const ReceivedCodeLookup& codes, const std::string& YY) {
    const MarginLineRead read = ReadReceivedMarginLine(items);
    if (read.status == LineRead::Unreadable) return LineOutcome::Unreadable;
    if (read.status == LineRead::BadDate) return LineOutcome::BadDate;
    const ReceivedMarginLine& line = read.line;
    FindStockCodeForUpdateBatch(p, codes, line.code);
    // The lookup answers through shared state: NFOUND other than 0 means no match, otherwise RC is
    // the record number used below.
    if (p.update.choice.NFOUND != 0) return LineOutcome::Unregistered;

    rt::FileTable& files = p.rt.files;
    rt::Console& con = p.rt.console;
    const int J = p.market.RC;
    const StockMasterRecord record = AtSite(Site::MarginImportMasterRead,
                                            [&] { return ReadMasterRecord(files, MasterFile, J); });
    const std::string code = record.Get(mf::CODE);
    p.tables.index.CD(1, J) = code;
    p.tables.index.NA(1, J) = record.Get(mf::MEI);
    // SKIP stays 1 unless a week is saved, and it must be settled before the progress display is
    // called; the reading loop puts it back to 0 after the line.
    p.update.SKIP = 1;
    // The outcome climbs as the line gets further: PassedOver until the stock's table is read,
    // UpToDate until the week proves newer, Updated once it has been handed over for saving.
    LineOutcome outcome = LineOutcome::PassedOver;
    if (TakesMarginBalances(code)) {
        con.Locate(32, 0);
        con.Color(6);
        PrintUsing(con, "####/#### ", {J, p.market.IX});
    }
    MarginTable& m = p.series.margin;
    // The price file is named by the registered code; a stock without one is passed over.
    if (TakesMarginBalances(code) && p.tables.attr.SFLG(J) != 0 && IsStockCode(code)) {
        const std::string DKR = BuildPriceFilePath(code, p.market.KD);
        if (ReadMarginTable(files, p.flags, DKR, m) == PriceFileResult::Done) {
            con.Locate(32, 23);
            con.Color(4);
            PrintUsing(con, "&&####", {YY, line.month * 100 + line.day});
            outcome = LineOutcome::UpToDate;
            // Entry MarginWeeks is the stock's newest stored week. A line that is not newer must
            // not be pushed, since each push drops the oldest week for good.
            if (IsNewerMarginWeek(static_cast<int>(m.M1(MarginWeeks)),
                                  static_cast<int>(m.D1(MarginWeeks)), line)) {
                const MarginBalances b =
                    ScaleMarginBalances(line, record.Get(mf::KETAJK), record.Get(mf::BSUT));
                PushMarginWeek(m, line.month, line.day, b.sell, b.buy);
                p.market.KCD = code;
                // SaveMarginWeeks writes to the path in p.series.DKR, so this has to be set first
                // or the table would go to another stock's file.
                p.series.DKR = DKR;
                SaveMarginWeeks(p, J);
                ++p.update.import.SI;
                p.update.SKIP = 0;
                NoteStockUpdated(p.update.import, p.market.SIJO, J);
                outcome = LineOutcome::Updated;
            }
        }
    }
    // Passed-over and up-to-date stocks reach this too; unreadable, badly dated and unregistered
    // lines have already returned.
    ShowMarginImportProgress(p, J);
    return outcome;
}

void PrintPassLabels(Program& p) {
    rt::Console& con = p.rt.console;
    con.Locate(14, 0);
    con.Color(4);
    PrintUsing(con, "&      &", {rt::Utf8ToCp932(MarketName(p.market.SIJO, true))});
    PrintAt(con, 27, 0, 5, "更新=");
    PrintAt(con, 42, 0, 5, "銘柄");
    PrintAt(con, 17, 23, 5, "信用取組データ");
    PrintAt(con, 39, 23, 7, "→「ゼノバⅡ」に変換更新");
}

// With SEQU at 1 the tally is not told here, because more markets may follow;
// SwitchMarginImportMarket tells it after the last one.
Next EndReceivedMarginFile(Program& p) {
    CloseReceivedFile(p);
    if (p.settings.SEQU == 1) return SwitchMarginImportMarket;
    TellImportTally(p);
    p.rt.console.Color(7, 0);
    ClearRows(p.rt.console, 23, 1);
    return p.screens[Screen::MainMenu];
}

// A pass over the file in the current market.
Next ReadReceivedMarginFile(Program& p) {
    rt::Console& con = p.rt.console;
    ImportState& s = p.update.import;
    PrintAt(con, 49, 0, 7, p.update.TM_s + " →");
    OpenReceivedFile(p, p.settings.ND + s.DS_s, Site::OpenReceivedMarginFile);
    s.MI = 1;
    // SI starts again with each pass, whereas the tally is started once, when the file name is
    // confirmed.
    s.SI = 0;
    PrintPassLabels(p);
    const std::string YY = ReceivedYearText(p.rt.clock->Now(), p.app.NEN2);
    // Built anew for each pass, because a market switch reopens the master and the record numbers
    // then belong to another market.
    const ReceivedCodeLookup codes(p.tables.index, p.market.IX);
    while (const std::optional<std::vector<std::string>> items = NextReceivedLine(p)) {
        NoteLine(s, s.MI, ImportReceivedMarginLine(p, *items, codes, YY));
        ++s.MI;
        p.update.SKIP = 0;
        p.rt.keyboard.PresentThrottled();
    }
    return EndReceivedMarginFile;
}

}  // namespace

Next StartMarginImport(Program& p) {
    rt::Console& con = p.rt.console;
    ImportState& s = p.update.import;
    // FSUP is taken and cleared at once, so that it skips the prompt for one pass only and a later
    // start from the menu asks for the date again.
    const bool again = s.FSUP == 1;
    s.FSUP = 0;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    CloseReceivedFile(p);
    if (!again) {
        // The time is noted on the first pass only; later passes print the same TM_s, so it shows
        // when the whole run began.
        p.update.TM_s = p.rt.clock->TimeText();
        PrintAt(con, 49, 0, 7, p.update.TM_s + " →");
    }
    // Done before any line is looked up, as it also refreshes index entries.
    NoteNewestStoredWeek(p);
    return again ? ReadReceivedMarginFile : ImportReceivedMarginFile;
}

Next ImportReceivedMarginFile(Program& p) {
    rt::Console& con = p.rt.console;
    ImportState& s = p.update.import;
    const std::string YY = ReceivedYearText(p.rt.clock->Now(), p.app.NEN2);
    PrintAt(con, 12, 9, 7, "★ 受信データ利用でゼノバⅡ信用データを一括更新します");
    PrintAt(con, 16, 12, 5, "最新:");
    con.Color(6);
    PrintUsing(con, " &&####", {YY, s.MDW});
    con.Color(5);
    con.Print(" まで更新済み");
    for (;;) {
        ShowMarginTemplate(p, YY);
        PrintAt(con, 20, 15, 5, "更新月日(例: 407 or 1006) ⇒ ");
        const std::string MMDD = AskMarginMonthDay(p);
        con.Color(7, 0);
        ClearRows(con, 19, 1);
        PrintAt(con, 42, 17, {{6, "\\mar20"}, {6, YY}, {5, MMDD}, {6, "g.txt"}});
        PrintAt(con, 20, 21, {{7, "中止=[Esc]     訂正=[BS]   　OK= "}, {4, "CR"}});
        for (;;) {
            // Keys typed ahead are dropped, so a buffered Enter cannot confirm a file name before
            // it has been shown.
            FlushKeyboard(p.rt);
            const int key = p.rt.keyboard.WaitKey();
            if (key == rt::key::Esc) return p.screens[Screen::UpdateMenu];
            // Leaves only the inner loop: the rows below are cleared and the month-day is asked
            // again.
            if (key == rt::key::Backspace) break;
            if (key != rt::key::Enter) continue;
            s.DS_s = *ReceivedFileName(ReceivedKind::Margin, MMDD, p.rt.clock->Now(), p.app.NEN2);
            con.Color(7, 0);
            ClearRows(con, 9, 14);
            con.SetTextWindow(23, 1);
            // Started here and not in the pass itself, so that the counts run on over all markets
            // of the run.
            StartTally(s);
            return ReadReceivedMarginFile;
        }
        con.Color(7, 0);
        ClearRows(con, 21, 1);
        BlankAt(con, 49, 15, 4);
    }
}

Next SwitchMarginImportMarket(Program& p) {
    rt::Console& con = p.rt.console;
    con.Color(7, 0);
    ClearRows(con, 23, 1);
    p.app.menus.YP = 0;
    // Tested before the switch, which changes SIJO. A run begun in market 3 reads the file for 3
    // and 4, tells the tally, moves to market 1 and ends there without a pass for it.
    if (p.market.SIJO == 4) TellImportTally(p);
    if (SwitchToNextMarket(p) == 1) return p.screens[Screen::MainMenu];
    p.update.import.FSUP = 1;
    return StartMarginImport;
}

}  // namespace zen
