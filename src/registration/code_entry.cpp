#include "registration/code_entry.h"

#include <algorithm>
#include <optional>
#include <string>

#include "console/line_editor.h"
#include "console/rebuild_progress.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "registration/edit_menu.h"
#include "registration/price_history_entry.h"
#include "registration/registration_form.h"
#include "store/code_sort.h"
#include "store/file_numbers.h"
#include "store/master_record.h"
#include "store/price_file.h"

namespace zen {
namespace {

constexpr const char* FullMasterMessage = "登録件数が6000に達しています. 確認=[SPC]";

bool IsLetter(char c, char upper) { return c == upper || c == upper - 'A' + 'a'; }

// The prompt on a cleared row 23 (so no earlier entry shows through the new one) and the entry.
const std::string& ReadStockCodeEntry(Program& p) {
    rt::Console& con = p.rt.console;
    ClearRows(con, 23, 1);
    PrintAt(con, 16, 23,
            {{7, "登録銘柄"}, {4, "コード番号"}, {7, "入力 (例 "}, {4, "9876W "}, {7, "終了="},
             {4, "CR"}, {7, ")⇒ "}});
    con.Color(4);
    p.registration.ID_s = EnterAtCursor(p.rt, p.console, 5);
    return p.registration.ID_s;
}

// A message in row 22 (over whatever an earlier check left there), any key, the row cleared.
void RefuseWithMessage(Program& p, const char* message) {
    rt::Console& con = p.rt.console;
    con.Color(7);
    BlankAt(con, 63, 22, 10);
    PrintAt(con, 30, 22, 5, message);
    p.rt.keyboard.WaitKey();
    ClearRows(con, 22, 1);
}

// Weekly management for a registered stock managed daily: its record is taken as the one the
// weekly history is written into, and the price-history entry follows.
Next AddWeeklyManagement(Program& p) {
    RegistrationState& g = p.registration;
    const int RC = p.market.RC;
    const StockMasterRecord stored = ReadMasterRecord(p.rt.files, MasterFile, RC);
    std::copy_n(stored.Bytes().begin(), MasterRecordLength, g.record.begin());
    StockAttributeTables& a = p.tables.attr;
    if (a.DW(RC) == 1) a.DWW(RC) = 1;
    p.tables.index.NA(1, RC) = stored.Get(mf::MEI);
    g.CC_s = stored.Get(mf::CODE);
    rt::Console& con = p.rt.console;
    ClearRows(con, 23, 1);
    con.Cls();
    g.DDW = 1;
    g.KNEW = 0;
    g.newest = {};
    return EnterInitialPriceHistory;
}

// The checks of the entry in their order; nothing when the prompt is to be shown again.
std::optional<Next> ValidateStockCodeEntry(Program& p) {
    RegistrationState& g = p.registration;
    const std::string& ID = g.ID_s;
    if (ID.empty()) return EndRegistrationWork;
    if (ID.size() < 5) return std::nullopt;
    const char letter = ID[4];
    if (!IsLetter(letter, 'W') && !IsLetter(letter, 'D')) return std::nullopt;
    const bool weekly = IsLetter(letter, 'W');
    g.W_s = std::string(1, letter);
    g.CD_s = g.CC_s = ID.substr(0, 4);

    g.FGC = 0;
    if (p.market.IX > 0 && FindRegisteredCode(p) && weekly &&
        p.tables.attr.DWW(p.market.RC) == 0)
        return AddWeeklyManagement(p);

    rt::Console& con = p.rt.console;
    if (ID[3] == 'a') {
        PrintAt(con, 63, 22, 5, "A は大文字");
        return std::nullopt;
    }
    // Only a stock code names a price folder of its own: anything else could name another
    // stock's price file, so it is asked again.
    if (!IsStockCode(g.CD_s)) return std::nullopt;
    if (g.FGC == 0 && weekly) {
        RefuseWithMessage(p, "週足単独登録はできません. 確認=[SPC]");
        return std::nullopt;
    }
    if (g.FGC != 0) {
        g.FGC = 0;
        RefuseWithMessage(p, "その銘柄は登録済みです. 確認=[SPC]");
        return std::nullopt;
    }
    // Record IX + 1 of a full master is no free record: in a master of more than IDX records it
    // is another stock's.
    if (p.market.IX >= IDX) {
        RefuseWithMessage(p, FullMasterMessage);
        return std::nullopt;
    }
    return ShowRegistrationForm;
}

}  // namespace

Next PromptNextStockCode(Program& p) {
    rt::Console& con = p.rt.console;
    ClearRows(con, 22, 2);
    for (;;) {
        ReadStockCodeEntry(p);
        if (const std::optional<Next> next = ValidateStockCodeEntry(p)) return *next;
    }
}

Next EndRegistrationWork(Program& p) {
    if (p.registration.FGT != 0) {
        rt::Console& con = p.rt.console;
        con.SetTextWindow(0, 24);
        con.Cls();
        SortIndexByCode(p.tables, p.market.IX);
        ShowRebuildInSortedOrder(p.rt, p.market, p.tables, p.flags);
    }
    return ShowEditMenu;
}

bool FindRegisteredCode(Program& p) {
    RegistrationState& g = p.registration;
    g.FGC = 0;
    g.DDW = 0;
    const std::string code = g.ID_s.substr(0, 4);
    for (int J = 1; J <= p.market.IX; ++J) {
        if (p.tables.index.CD(1, J) == code) {
            p.market.RC = J;
            g.FGC = 1;
            return true;
        }
    }
    return false;
}

}  // namespace zen
