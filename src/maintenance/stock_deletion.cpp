#include "maintenance/stock_deletion.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/rebuild_progress.h"
#include "console/screen_text.h"
#include "maintenance/deletion_list.h"
#include "program/failure_site.h"
#include "program/program.h"
#include "runtime/files.h"
#include "store/code_sort.h"
#include "store/master_record.h"
#include "store/stock_master.h"

namespace zen {
namespace {

// "E" and "E:" give "E:\", "E:\D2" gives "E:\D2\".
std::string NormalisedDirectory(std::string A) {
    if (A.find('\\') == std::string::npos && A.find(':') == std::string::npos) A += ':';
    if (!A.ends_with('\\')) A += '\\';
    return A;
}

// A directory prompt on `row`: Enter alone takes the current market directory.
std::string AskDirectory(Program& p, int row, const char* caption) {
    rt::Console& con = p.rt.console;
    con.Locate(21, row);
    con.Color(5);
    con.Print(caption);
    con.Color(4);
    PrintUsing(con, "&      &", {p.market.KD});
    con.Color(5);
    con.Print(") ⇒ ");
    con.Color(6);
    const std::string A = EnterAtCursor(p.rt, p.console, 10);
    const std::string directory = A.empty() ? p.market.KD : NormalisedDirectory(A);
    con.Locate(51, row);
    con.Color(6);
    con.PrintSjis(directory);
    return directory;
}

// The typed directory is one of the home's and exists (with its ECONO.DAT for the results); a
// path the home does not take counts as missing.
bool Exists(Program& p, const std::string& path, bool file) {
    try {
        const std::filesystem::path host = p.rt.home.Resolve(path);
        return file ? std::filesystem::is_regular_file(host) : std::filesystem::is_directory(host);
    } catch (const rt::RuntimeError&) {
        return false;
    }
}

void ShowMissing(Program& p, const std::string& directory) {
    rt::Console& con = p.rt.console;
    con.Locate(25, 22);
    con.Color(6);
    PrintUsing(con, "&   & が存在しません  ", {directory});
    PrintAt(con, con.Col(), 22, {{5, "確認="}, {7, "[SPC]"}});
    FlushKeyboard(p.rt);
    p.rt.keyboard.WaitKey();
}

// The kind of the run; nothing for "9".
std::optional<DeletionKind> AskKind(Program& p) {
    rt::Console& con = p.rt.console;
    con.Color(7);
    ClearRows(con, 20, 1);
    PrintAt(con, 8, 20, 7, "個別に指定・削除=[1]   業績データのみ削除=[2]   メニュー=[9]");
    const int key = WaitForKeyOf(p.rt, {'1', '2', '9'});
    if (key == '9') return std::nullopt;
    con.Color(7);
    ClearRows(con, 19, 5);
    if (key == '2') return DeletionKind::ResultsOnly;
    for (;;) {
        con.Color(7);
        ClearRows(con, 22, 1);
        PrintAt(con, 10, 22, {{7, "週足株価管理の中止="}, {3, "[Esc]"}, {7, "     指定登録データの削除= "}, {4, "CR"}});
        FlushKeyboard(p.rt);
        const int how = p.rt.keyboard.WaitKey();
        if (how == rt::key::Esc) return DeletionKind::WeeklyStop;
        if (how == rt::key::Enter) return DeletionKind::Individual;
    }
}

// Every file closed, the results master opened and loaded: the list holds its first IDX
// records; those past them stay out of the run and follow in the new master.
Next OpenDeletionMaster(Program& p) {
    rt::Console& con = p.rt.console;
    con.Color(7, 0);
    con.Cls();
    CloseEveryFile(p.rt.files, p.flags);
    MarketState& m = p.market;
    OpenStockMaster(p.rt.files, m, p.flags);
    const std::int64_t stored = p.rt.files.WholeRecordCount(MasterFile);
    LoadStockMaster(p.rt.files, m, p.tables, p.flags);
    m.QMAX = std::clamp(m.QMAX, 0, IDX);
    p.maintenance.deletion.unlisted = static_cast<int>(std::max<std::int64_t>(stored - m.QMAX, 0));
    if (m.QMAX == 0) return ReturnToEditMenu;  // nothing to list
    return ShowDeletionList;
}

}  // namespace

Next StartStockDeletion(Program& p) {
    rt::Console& con = p.rt.console;
    DeletionRun& run = p.maintenance.deletion;
    for (;;) {
        run = {};
        p.market.FDL = 1;
        p.market.TEN = 0;
        con.SetTextWindow(0, 24);
        con.Color(7, 0);
        con.Cls();
        PrintAt(con, 18, 7, 7, "★ 指定ディレクトリーのデータを削除します");
        con.ShowCursor(true);
        p.market.DE = AskDirectory(p, 10, "業績データ　(例: ");
        run.DK = AskDirectory(p, 12, "株価データ  (例: ");
        con.ShowCursor(false);
        PrintAt(con, 28, 20, {{7, "訂正=[BS]      OK= "}, {4, "CR"}});
        if (WaitForKeyOf(p.rt, {rt::key::Backspace, rt::key::Enter}) == rt::key::Backspace) continue;
        if (!Exists(p, p.market.DE + "ECONO.DAT", true)) {
            ShowMissing(p, p.market.DE);
            continue;
        }
        if (!Exists(p, run.DK, false)) {
            ShowMissing(p, run.DK);
            continue;
        }
        break;
    }
    const std::optional<DeletionKind> kind = AskKind(p);
    if (!kind) return ReturnToEditMenu;
    run.kind = *kind;
    run.EQ.assign(IDX + 1, 0);
    return OpenDeletionMaster;
}

Next FinishStockDeletion(Program& p) {
    rt::Console& con = p.rt.console;
    DeletionRun& run = p.maintenance.deletion;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    if (run.CT == 0) return p.screens[Screen::EditMenu];
    // The list belongs to the master open as file 1; should that have been closed, the rewrite
    // would reopen it in file order and keep every stock, whose price files must then stay too.
    if (!p.rt.files.IsOpen(MasterFile)) {
        run = {};
        return p.screens[Screen::EditMenu];
    }
    SortIndexAfterDeletion(p.tables.index, p.market.QMAX);
    p.market.IX = p.market.QMAX;
    ShowRebuildAfterDeletion(p.rt, p.market, p.tables, p.flags);
    DeleteTakenOutPriceFiles(p);
    run.EQ.clear();
    run.CT = 0;
    return p.screens[Screen::EditMenu];
}

void DeleteTakenOutPriceFiles(Program& p) {
    std::vector<std::string>& files = p.maintenance.deletion.priceFiles;
    for (const std::string& path : files) {
        try {
            AtSite(Site::DeletePriceFile, [&] { p.rt.files.Delete(path); });
        } catch (const rt::RuntimeError& e) {
            if (e.number != rt::err::NotFound) throw;
        }
    }
    files.clear();
}

Next ReturnToEditMenu(Program& p) {
    if (p.maintenance.deletion.CT > 0) return FinishStockDeletion;
    return p.screens[Screen::EditMenu];
}

}  // namespace zen
