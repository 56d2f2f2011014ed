/*
 * Takes a stock transfer from its heading screen to the list, and later from the list back to the
 * edit menu. The directory loop runs until two different directories are confirmed. Only then are
 * the destination's free space and the source master checked, the pair opened and loaded, and the
 * mode asked. The choices are kept in p.maintenance.transfer, where the list and the transfer of
 * each stock read them. EndTransfer closes the files and resets the run, and the disk-full screen
 * leads into it too.
 */
#include "maintenance/transfer_directories.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string_view>

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "console/window_frame.h"
#include "maintenance/drive_room.h"
#include "maintenance/transfer_list.h"
#include "program/failure_site.h"
#include "program/program.h"
#include "store/master_guards.h"
#include "store/stock_master.h"

namespace zen {
namespace {

// The letters a to k in both cases. Their order has no effect, as AskDrive only tests whether the
// key is among them.
constexpr std::string_view DriveKeys = "acbdefghijkACBDEFGHIJK";

// The drive key of a prompt at (col,row): [Esc] gives nothing, a key outside the drives asks
// again. The key is echoed at column 43.
std::optional<std::string> AskDrive(Program& p, int row, const char* caption, const char* example) {
    rt::Console& con = p.rt.console;
    for (;;) {
        PrintAt(con, 18, row, {{5, caption}, {7, example}});
        con.Color(6);
        con.ShowCursor(true);
        FlushKeyboard(p.rt);
        const int key = p.rt.keyboard.WaitKey();
        con.ShowCursor(false);
        if (key == rt::key::Esc) return std::nullopt;
        // The range is tested before the cast, because a wider key code could narrow to a listed
        // letter: 0x163 would become 0x63, "c".
        if (key > 0 && key < 0x80 && DriveKeys.find(static_cast<char>(key)) != std::string_view::npos) {
            const std::string drive(1, static_cast<char>(key));
            PrintAt(con, 43, row, 6, drive);
            // The case is kept as typed, so "c" gives "c:\" and "C" gives "C:\"; SameDirectory has
            // to allow for that.
            return drive + ":\\";
        }
    }
}

// The directory key of a prompt on `row`: "1".."4" (and "5" where allowed, as "D1\").
std::string AskDirectory(Program& p, int row, std::string_view keys, const std::string& drive) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 24, row, 5, "ディレクトリー  ⇒ ");
    con.ShowCursor(true);
    int key = 0;
    do {
        FlushKeyboard(p.rt);
        key = p.rt.keyboard.WaitKey();
    } while (key <= 0 || key >= 0x80 || keys.find(static_cast<char>(key)) == std::string_view::npos);
    con.ShowCursor(false);
    // With drive "d:\", key "3" gives "d:\D3\" and key "5" gives "d:\D1\". The closing backslash
    // lets callers append a file name directly.
    const std::string directory = drive + "D" + std::string(1, key == '5' ? '1' : static_cast<char>(key)) + "\\";
    PrintAt(con, 43, row, 6, directory);
    return directory;
}

// Two directory texts name one directory: the same text but for the drive letter's case, or two
// drives whose folders lead to the same place.
bool SameDirectory(Program& p, const std::string& a, const std::string& b) {
    auto upper = [](std::string s) {
        // The characters go through unsigned char because toupper is undefined for negative values
        // other than EOF.
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
        return s;
    };
    if (upper(a) == upper(b)) return true;
    try {
        std::error_code ec;
        // With the error code passed, a comparison that fails, as for a folder that does not
        // exist, gives false instead of throwing, so the two count as different.
        return std::filesystem::equivalent(p.rt.home.Resolve(a), p.rt.home.Resolve(b), ec);
    } catch (const rt::RuntimeError&) {
        return false;  // a drive that does not answer is reported by the destination's check
    }
}

enum class Confirmation { Go, Again, Leave };

Confirmation Confirm(Program& p) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 26, 21, {{7, "中止=[Esc]   訂正=[BS]   OK= "}, {4, "CR "}});
    const int key = WaitForKeyOf(p.rt, {rt::key::Esc, rt::key::Backspace, rt::key::Enter});
    if (key == rt::key::Esc) return Confirmation::Leave;
    if (key == rt::key::Backspace) return Confirmation::Again;
    con.Color(7);
    ClearRows(con, 21, 1);
    return Confirmation::Go;
}

// The source has no master to read: the same message as a missing destination directory, and
// the directories are asked again.
void FailForMissingSource(Program& p, const std::string& E1) {
    // Five characters drop the closing backslash: "c:\D1\" becomes "c:\D1", the form in which
    // ChooseTransferDirectories stores the destination.
    p.app.E3_s = E1.substr(0, 5);
    rt::Fail(rt::err::NotFound, OpOf(Site::TransferSourceMaster), E1 + "ECONO.DAT");
}

// Called before OpenTransferPair, so a source without its master is met while TEN, E1 and E2 are
// still untouched. A folder of that name does not pass as a master either.
void CheckSourceMaster(Program& p, const std::string& E1) {
    const std::filesystem::path master =
        AtSite(Site::OpenTransferPair, [&] { return p.rt.home.Resolve(E1 + "ECONO.DAT"); });
    if (!std::filesystem::is_regular_file(master)) FailForMissingSource(p, E1);
}

// Files closed, the pair opened from the source and the destination, both loaded.
void OpenTransferPair(Program& p) {
    CloseEveryFile(p.rt.files, p.flags);
    MarketState& m = p.market;
    // The form and both directories are set before the open and the load, which receive them
    // through m. EndTransfer puts TEN back to 0.
    m.TEN = 1;
    m.E1 = p.maintenance.transfer.T1;
    m.E2 = p.maintenance.transfer.T2;
    OpenStockMaster(p.rt.files, m, p.flags);
    LoadStockMaster(p.rt.files, m, p.tables, p.flags);
}

// The kind: "1" individual or "2" results only, then overwrite or addition, then for a results
// overwrite the date it is judged by. False for "9".
bool AskTransferMode(Program& p) {
    rt::Console& con = p.rt.console;
    TransferMode& mode = p.maintenance.transfer.mode;
    PrintAt(con, 10, 22, 7, "個別に指定・転送=[1]   業績データのみ転送=[2]   メニュー=[9]");
    const int kind = WaitForKeyOf(p.rt, {'1', '2', '9'});
    if (kind == '9') return false;
    con.Color(7);
    ClearRows(con, 19, 4);
    PrintAt(con, 16, 20, {{13, "[作業内容の指定]"}, {7, "  重ね書き更新=[SPC]  新規追加= "}, {4, "CR "}});
    // Cleared first, so that fields of an earlier choice cannot mix with this one: [1] with [SPC]
    // leaves KTEN and KOVW at 1 and the rest at their defaults.
    mode = {};
    const bool overwrite = WaitForKeyOf(p.rt, {rt::key::Space, rt::key::Enter}) == rt::key::Space;
    if (kind == '1') {
        mode.KTEN = 1;
        mode.KOVW = overwrite ? 1 : 0;
        return true;
    }
    mode.ETEN = 1;
    // An addition compares no dates. EOVW stays 0, and with KOVW also 0 TransferOneStock takes the
    // run as an addition.
    if (!overwrite) return true;
    PrintAt(con, 34, 20, 13, "重ね書き更新=[SPC]");
    PrintAt(con, 16, 22, {{15, "[更新基準の指定]"}, {7, "  業績更新日付=[SPC]  株価日付= "}, {4, "CR "}});
    // 1 makes TransferOneStock compare the results dates (ED), 2 the daily price dates (UD).
    mode.EOVW = WaitForKeyOf(p.rt, {rt::key::Space, rt::key::Enter}) == rt::key::Space ? 1 : 2;
    return true;
}

}  // namespace

int ShowTransferRoom(Program& p) {
    rt::Console& con = p.rt.console;
    con.Locate(38, 0);
    con.Color(7);
    PrintUsing(con, "転送先= ####", {p.market.TMAX});
    const int ZAN = StocksRoomOnDrive(p.rt, p.maintenance.transfer.T2);
    con.Locate(52, 0);
    con.Color(5);
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // With 500 on the drive and 3 places left in the master, 3 is shown but 500 is returned, so a
    // caller must test TMAX against IDX itself.
    PrintUsing(con, "余裕数=######", {std::clamp(ZAN, 0, std::max(0, IDX - p.market.TMAX))});
    return ZAN;
}

Next StartStockTransfer(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Color(5, 0);
    con.Cls();
    con.ShowCursor(false);
    p.maintenance.transfer.mode = {};
    p.market.FDL = 0;
    static constexpr const char* Current[] = {"\\D1;Prime", "\\D2;Standard", "\\D3;Growth", "\\D4;予備管理"};
    const int SIJO = static_cast<int>(p.market.SIJO);
    PrintAt(con, 15, 2, 5, "【 編集対象ドライブの指定 】");
    // SIJO counts from 1, so 3 picks entry 2, "\D3;Growth"; a value outside 1 to 4 shows the first
    // entry instead of reading past the table.
    PrintAt(con, 46, 2, {{7, "カレント="}, {4, Current[SIJO >= 1 && SIJO <= 4 ? SIJO - 1 : 0]}});
    PrintAt(con, 18, 4, {{7, "画面が停止して動かない場合"}, {5, "[×]クリック"}, {7, "で中止して"}});
    PrintAt(con, 18, 5, {{7, "転送先に株価データ格納用ディレクトリー"}, {6, "D1,D2,D3.D4"}});
    PrintAt(con, 18, 6, {{7, "その下の "}, {5, "K1 K2 ･･･ K9"}, {7, " 作成を確認して再起動"}});
    p.rt.graphics.Box(Lx(p.console, 160), Ly(p.console, 180), Lx(p.console, 670), Ly(p.console, 420), 1);
    return ChooseTransferDirectories;
}

Next ChooseTransferDirectories(Program& p) {
    rt::Console& con = p.rt.console;
    TransferRun& run = p.maintenance.transfer;
    const Next editMenu = p.screens[Screen::EditMenu];
    for (;;) {
        PrintAt(con, 40, 11, 7, "中止=[Esc]");
        const std::optional<std::string> from = AskDrive(p, 9, "転送元ドライブ", " (例 c) ⇒ ");
        if (!from) return editMenu;
        // The [Esc] hint goes because the directory prompt takes over this row and echoes its
        // answer there, and AskDirectory does not accept [Esc].
        BlankAt(con, 40, 11, 11);
        PrintAt(con, 19, 18, 4, "Prime   Standard     Growth    予備管理  ");
        PrintAt(con, 18, 17, 7, "[1]=D1\\   [2]=D2\\   [3]=D3\\   [4]=D4\\");
        const std::string source = AskDirectory(p, 11, "1234", *from);
        const std::optional<std::string> to = AskDrive(p, 13, "転送先ドライブ", " (例 d) ⇒ ");
        if (!to) return editMenu;
        const std::string destination = AskDirectory(p, 15, "12345", *to);
        const Confirmation c = Confirm(p);
        if (c == Confirmation::Leave) return editMenu;
        // Refused before T1 and T2 are set, since the transfer would otherwise read and write the
        // same master.
        if (c == Confirmation::Go && SameDirectory(p, source, destination)) {
            PrintAt(con, 26, 22, 6, "転送元と転送先が同じです. 確認=[SPC]");
            p.rt.keyboard.WaitKey();
            con.Color(7);
            ClearRows(con, 20, 3);
        } else if (c == Confirmation::Go) {
            run.T1 = source;
            run.T2 = destination;
            break;
        }
        con.Color(7);
        // Reached after a correction as well as after equal directories. Rows 9 to 15 hold the
        // four prompts, and the heading above them stays.
        ClearRows(con, 9, 7);
    }
    con.Locate(16, 20);
    con.Color(5);
    con.Print("ドライブ ");
    con.Color(6);
    PrintUsing(con, "&      & ", {run.T1});
    con.Color(5);
    con.Print("⇒ ドライブ ");
    con.Color(6);
    PrintUsing(con, "&      & ", {run.T2});
    con.Color(5);
    con.Print("にデータ転送");

    run.CT = 0;
    const std::string directory = run.T2.substr(0, 5);
    // Stored before the drive is queried, so the directory is already on hand if the query fails.
    p.app.E3_s = directory;
    const std::uint64_t F =
        AtSite(Site::TransferDestinationFreeSpace, [&] { return p.rt.home.FreeSpaceOf(directory); });
    // At least one stock must fit: F = 12 gives 2 - 1 = 1 and goes on, F = 11 gives 1 - 1 = 0 and
    // stops. The cast comes before the subtraction because an unsigned 0 - 1 would wrap to a huge
    // room.
    if (static_cast<std::int64_t>(F / 6) - 1 < 1) return ShowTransferDiskFull;
    CheckSourceMaster(p, run.T1);
    OpenTransferPair(p);
    if (!AskTransferMode(p)) return editMenu;
    return ShowTransferList;
}

Next EndTransfer(Program& p) {
    rt::Console& con = p.rt.console;
    TransferRun& run = p.maintenance.transfer;
    std::fill(run.FG.begin(), run.FG.end(), 0);
    if (run.mode.EOVW != 0) {
        con.Color(7);
        ClearRows(con, 23, 1);
        // CT counts the number entries carried through, so 0 means that none was completed.
        if (run.CT == 0) {
            PrintAt(con, 21, 22, 6, "転送先の業績データはすべて更新済みです");
            PrintAt(con, 26, 23, {{4, "CR "}, {7, "で編集メニューにもどります"}});
            FlushKeyboard(p.rt);
            p.rt.keyboard.WaitKey();
        }
    }
    // Both masters are closed before TEN returns to 0, so no file opened for the transfer outlives
    // its form.
    CloseEveryFile(p.rt.files, p.flags);
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    p.market.TEN = 0;
    run.mode.ETEN = 0;
    run.CT = 0;
    return p.screens[Screen::EditMenu];
}

// Reached before the pair is open, from the directory choice, and with it open, from
// TransferOneStock. EndTransfer closes every file in both cases.
Next ShowTransferDiskFull(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    PrintAt(con, 28, 8, 6, "データディスクが満杯です");
    PrintAt(con, 24, 12, 7, "不要銘柄を削除モードで削除して,");
    PrintAt(con, 22, 14, 7, "ハードディスク容量を確保して下さい");
    PrintAt(con, 28, 20, {{4, "CR "}, {7, "で編集メニューにもどります"}});
    WaitForKeyOf(p.rt, {rt::key::Enter});
    p.maintenance.transfer.CT = 0;
    return EndTransfer;
}

}  // namespace zen
