// The number entry of the deletion list and the deletion of one stock.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "maintenance/deletion_list.h"
#include "maintenance/number_entry.h"
#include "maintenance/stock_deletion.h"
#include "program/program.h"
#include "runtime/encoding.h"
#include "runtime/files.h"
#include "store/master_record.h"
#include "store/price_file.h"

namespace zen {
namespace {

// How long the already-deleted message stands before the list comes back.
constexpr std::chrono::milliseconds AlreadyDeletedPause{700};

enum class Deleted {
    Done,     // deleted, or left as it was after [Esc]: the entry goes on
    Refused,  // already deleted in this run: the rest of the entry is dropped
    RunEnds,  // the run has ended: the last stock of the list went with its master
};

// The place of registration number QD in the list, or 0.
int PlaceOf(const Program& p, int QD) {
    for (int place = 1; place <= p.market.QMAX; ++place)
        if (p.tables.index.IXA(place) == QD) return place;
    return 0;
}

void ShowAlreadyDeleted(Program& p, int QD) {
    rt::Console& con = p.rt.console;
    con.Color(7);
    ClearRows(con, 23, 1);
    PrintAt(con, 20, 23, 6, "登録番号");
    con.Color(5);
    PrintUsing(con, " ####", {QD});
    con.Color(6);
    con.Print(" 番の銘柄はすでに削除済みです");
    p.rt.keyboard.Pause(AlreadyDeletedPause);
    con.Color(7);
    ClearRows(con, 23, 1);
}

// One of the two confirmations: Enter goes on, [Esc] leaves the stock as it is.
bool Confirmed(Program& p) {
    if (WaitForKeyOf(p.rt, {rt::key::Enter, rt::key::Esc}) == rt::key::Enter) return true;
    p.rt.console.Color(7);
    ClearRows(p.rt.console, 23, 1);
    return false;
}

// Takes place RC out of the list: the places after it move up one.
void RemoveFromCodeIndex(Program& p, int RC) {
    StockCodeIndex& x = p.tables.index;
    StockAttributeTables& a = p.tables.attr;
    int& QMAX = p.market.QMAX;
    for (int place = RC; place < QMAX; ++place) {
        x.IXA(place) = x.IXA(place + 1);
        x.CD(1, place) = x.CD(1, place + 1);
        x.NA(1, place) = x.NA(1, place + 1);
        a.DT(place) = a.DT(place + 1);
        a.DW(place) = a.DW(place + 1);
        a.DWW(place) = a.DWW(place + 1);
    }
    --QMAX;
    DeletionRun& run = p.maintenance.deletion;
    ++run.CT;
    run.DL = 1;
}

// The last stock of the list goes with the whole master file; the price files follow it.
void DeleteWholeMaster(Program& p) {
    CloseEveryFile(p.rt.files, p.flags);
    p.rt.files.Delete(p.market.DE + "ECONO.DAT");
    DeleteTakenOutPriceFiles(p);
    p.maintenance.deletion = {};
}

Deleted DeleteOneStock(Program& p, int QD) {
    rt::Console& con = p.rt.console;
    DeletionRun& run = p.maintenance.deletion;
    con.Color(7);
    ClearRows(con, 22, 2);
    const int RC = PlaceOf(p, QD);
    if ((run.CT > 0 && run.EQ[static_cast<std::size_t>(QD)] != 0) || RC == 0) {
        ShowAlreadyDeleted(p, QD);
        return Deleted::Refused;
    }
    const StockCodeIndex& x = p.tables.index;
    const std::string code = x.CD(1, RC);
    con.Locate(DeletionListColumn(RC), DeletionListRow(RC));
    con.Color(3);
    PrintUsing(con, "#### ", {QD});
    con.Color(7);
    PrintUsing(con, "&  &", {code});
    con.Color(3);
    PrintUsing(con, "####&    &", {std::fmod(p.tables.attr.DT(RC), 10000.0f), x.NA(1, RC)});

    const bool weekly = run.kind == DeletionKind::WeeklyStop;
    con.Locate(5, 23);
    con.Color(6);
    PrintUsing(con, "&  & &        & &  &", {code, x.NA(1, RC), rt::Utf8ToCp932(weekly ? "週足" : "登録")});
    con.Color(7);
    con.Print(" データの削除:");
    PrintAt(con, 48, 23, 7, "削除確認= CR  中止=[Esc]");
    if (!Confirmed(p)) return Deleted::Done;
    PrintAt(con, 48, 23, {{3, "削除 OK = CR"}, {7, "  中止=[Esc]"}});
    if (!Confirmed(p)) return Deleted::Done;

    run.EQ[static_cast<std::size_t>(QD)] = 1;
    p.rt.keyboard.Beep();
    PrintAt(con, 48, 23, {{14, " 削除実行 "}, {7, std::string(16, ' ')}});
    if (weekly) {
        if (p.tables.attr.DWW(RC) == 1) {
            p.tables.attr.DWW(RC) = 0;
            StockMasterRecord r = ReadMasterRecord(p.rt.files, MasterFile, QD);
            r.Set(mf::DWW, 0);
            p.rt.files.Put(MasterFile, QD);
        }
        return Deleted::Done;
    }
    // A code that is no stock code names no price file: nothing is deleted for it.
    if (run.kind == DeletionKind::Individual && IsStockCode(code))
        run.priceFiles.push_back(BuildPriceFilePath(code, run.DK));
    if (p.market.QMAX == 1 && run.unlisted == 0) {
        DeleteWholeMaster(p);
        return Deleted::RunEnds;
    }
    RemoveFromCodeIndex(p, RC);
    return Deleted::Done;
}

bool InList(long long n, int bound) { return n >= 1 && n <= bound; }

}  // namespace

Next PromptDeletionNumbers(Program& p) {
    rt::Console& con = p.rt.console;
    DeletionRun& run = p.maintenance.deletion;
    for (;;) {
        con.ShowCursor(true);
        PrintAt(con, 1, 22, {{14, "削除番号"}, {7, "(例 "}, {4, "25,30,45 or 30-45"}, {4, " 終了=CR"}, {7, ") ⇒ "}});
        con.Color(6);
        const std::string X = p.rt.keyboard.LineInput();
        con.ShowCursor(false);
        const NumberEntry e = ReadNumberEntry(X);
        std::vector<long long> numbers;
        bool skipOutside = false;
        switch (e.form) {
            case NumberEntryForm::Empty: return FinishStockDeletion;
            case NumberEntryForm::Ignored:
                con.Color(7);
                ClearRows(con, 22, 1);
                continue;
            case NumberEntryForm::Mixed:
                con.Color(7);
                ClearRows(con, 22, 1);
                ShowMixedEntryMessage(p);
                con.Color(7);
                ClearRows(con, 22, 1);
                continue;
            case NumberEntryForm::Single:
            case NumberEntryForm::Range: {
                const int bound = e.form == NumberEntryForm::Single ? p.market.QMAX : run.DLMX;
                if (!std::all_of(e.values.begin(), e.values.end(), [&](long long n) { return InList(n, bound); })) {
                    ShowNumberEntryMessage(p, NumberMessage::AskAgain);
                    continue;
                }
                numbers = e.form == NumberEntryForm::Range ? RangeNumbers(e.values[0], e.values[1]) : e.values;
                break;
            }
            case NumberEntryForm::List:
                numbers = e.values;
                skipOutside = true;
                break;
        }
        for (long long n : numbers) {
            if (skipOutside && !InList(n, run.DLMX)) {
                ShowNumberEntryMessage(p, NumberMessage::SkipItem);
                continue;
            }
            const Deleted d = DeleteOneStock(p, static_cast<int>(n));
            if (d == Deleted::RunEnds) return p.screens[Screen::EditMenu];
            if (d == Deleted::Refused) {
                run.keepBound = true;
                return ShowDeletionList;
            }
            if (p.market.QMAX == 0) return FinishStockDeletion;
            if (e.form != NumberEntryForm::Single && !RedrawDeletionPage(p)) return ReturnToEditMenu;
        }
        con.Color(7);
        ClearRows(con, 22, 2);
        return ShowDeletionList;
    }
}

}  // namespace zen
