// The correction prompt of the financial-results screen, the save and the keys after it.
#include <algorithm>
#include <string>

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "program/failure_site.h"
#include "program/program.h"
#include "registration/code_move.h"
#include "registration/form_items.h"
#include "registration/results_items.h"
#include "registration/results_screen.h"
#include "runtime/number_text.h"
#include "store/file_numbers.h"
#include "store/margin_table.h"
#include "store/price_file.h"

namespace zen {
namespace {

// The margin block of a stock whose margin management was switched off: every week month 1,
// day 1, both balances 1.
void WriteResetMarginBlock(Program& p, const std::string& DKR) {
    MarginTable reset;
    // Weeks are numbered from 1, so the loop runs to MarginWeeks inclusive.
    for (int j = 1; j <= MarginWeeks; ++j) {
        reset.M1(j) = reset.D1(j) = 1;
        reset.UN(j) = reset.KN(j) = 1;
    }
    WriteMarginTable(p.rt.files, p.flags, DKR, reset);
}

// Copies the held bytes over the master file's record buffer and puts that buffer at record RC.
// The copy takes the held record's full length, so the held record must not be longer than the
// buffer.
void WriteHeldRecord(Program& p) {
    const auto& held = p.registration.results.record;
    std::copy(held.begin(), held.end(), MasterBuffer(p.rt.files, MasterFile).Bytes().begin());
    PutMasterRecord(p.rt.files, MasterFile, p.market.RC);
}

// After a save: the next or previous number, the list, or another stock.
Next ContinueAfterSave(Program& p) {
    rt::Console& con = p.rt.console;
    ResultsScreenState& s = p.registration.results;
    // The same flag picks the way out that is printed and the key that is accepted below; the two
    // must agree, or the prompt would offer a dead key.
    const bool fromItemChoice = p.app.menus.FML != 0;
    // On the last stock no keys are offered: with IX 200, saving record 200 goes straight to the
    // menu.
    if (p.market.RC >= p.market.IX) return p.screens[Screen::CorrectionMenu];
    con.Color(7);
    ClearRows(con, 22, 1);
    PrintAt(con, 5, 22,
            {{7, "銘柄リスト=[9]  修正更新継続：次銘柄= "}, {4, "CR"}, {7, "  前銘柄=[SPC]　"},
             {6, fromItemChoice ? "銘柄List=[Esc]" : "銘柄Skiv=[End]"}});
    for (;;) {
        // Dropped on every turn, so a key typed ahead during the save cannot move to another
        // stock.
        FlushKeyboard(p.rt);
        const int key = p.rt.keyboard.WaitKey();
        if (key == rt::key::Enter || key == rt::key::Space) {
            // Record 1 has no stock before it: [SPC] there shows it again.
            s.I = key == rt::key::Enter ? s.I + 1 : std::max(s.I - 1, 1);
            p.market.RC = s.I;
            return ShowResultsScreen;
        }
        if (key == '9') return p.screens[Screen::CorrectionListPage];
        if (key == rt::key::Esc && fromItemChoice) return p.screens[Screen::CorrectionStockList];
        if (key == rt::key::End && !fromItemChoice) {
            ClearRows(con, 22, 2);
            return p.screens[Screen::CorrectionStockPrompt];
        }
    }
}

}  // namespace

// Without a new code the record is written in place; with one, the write happens inside the move
// of the price file. The fields set through r must land in the held bytes, because WriteHeldRecord
// writes those and not r.
bool SaveResultsRecord(Program& p) {
    ResultsScreenState& s = p.registration.results;
    const int RC = p.market.RC;
    StockMasterRecord r = HeldResultsRecord(p);
    // Set before the two routes part, so both write the results date.
    r.Set(mf::MED, p.tables.attr.MED(RC));
    std::string& CD = p.tables.index.CD(1, RC);
    // A copy, because CD itself is overwritten at the end and the failure route still needs the
    // old code. At most four characters count: "72031" gives "7203".
    const std::string old = CD.substr(0, std::min<std::size_t>(4, CD.size()));
    if (s.newCode.empty()) {
        if (s.resetMargin) WriteResetMarginBlock(p, BuildPriceFilePath(old, p.market.KD));
        WriteHeldRecord(p);
        return true;
    }
    const std::string from = BuildPriceFilePath(old, p.market.KD);
    const std::string to = BuildPriceFilePath(s.newCode, p.market.KD);
    r.Set(mf::CODE, s.newCode);
    try {
        // The margin reset goes to the new path here, not the old one. Both writes run under the
        // try, so their errors pass through the same handler.
        MovePriceFile(p.rt.files, from, to, [&] {
            if (s.resetMargin) WriteResetMarginBlock(p, to);
            WriteHeldRecord(p);
        });
    } catch (const rt::RuntimeError& e) {
        // Put back before the rethrow as well, so the held record agrees with the index table,
        // which still has the old code.
        r.Set(mf::CODE, old);
        if (SiteOf(e) != Site::CodeChangeCopy || e.number != rt::err::NotFound) throw;
        // The old file went missing since item 0 was answered: nothing is saved and the code is
        // asked again.
        s.newCode.clear();
        return false;
    }
    // The table takes the new code only after the move has returned. Clearing newCode sends the
    // next save down the in-place route.
    CD = s.newCode;
    s.newCode.clear();
    return true;
}

Next CorrectResultsItems(Program& p) {
    rt::Console& con = p.rt.console;
    ResultsScreenState& s = p.registration.results;
    for (;;) {
        // An earlier answer can leave a pass mode or MSKIP set, so each turn starts from zero; REV
        // becomes 1 again once an item is chosen.
        s.RA = s.REV = s.MSKIP = 0;
        s.FZM = s.F2K = s.FSJ = 0;
        FlushKeyboard(p.rt);
        con.Color(7);
        BlankAt(con, 62, 22, 5);
        PrintAt(con, 16, 22,
                {{7, "訂正= 項目No.(0 - 19) 更新登録= "}, {4, "CR "}, {6, "中止=99 "}, {7, "⇒ "}});
        con.Color(6);
        const std::string A = EnterFormValue(p, 62, 22, 2);
        if (!EntryAccepted(p)) continue;
        // Compared as text before the range test, which would refuse 99.
        if (A == "99") return ShowResultsScreen;
        if (A.empty()) {
            // An empty answer saves. When the save returns false, item 0 is asked again, and
            // unless that leaves the screen the prompt returns with nothing written.
            if (SaveResultsRecord(p)) return ContinueAfterSave(p);
            s.REV = 1;
            if (const std::optional<Next> leave = ShowCodeItemOptions(p)) return *leave;
            continue;
        }
        const double item = rt::TextToNumber(A);
        if (item == 2 && p.market.SIJO != 1) continue;
        if (item < 0 || item > 19) continue;
        s.RA = static_cast<int>(item);
        s.REV = 1;
        con.Color(7);
        BlankAt(con, 62, 22, 5);
        switch (s.RA) {
            case 0:
                if (const std::optional<Next> leave = ShowCodeItemOptions(p)) return *leave;
                break;
            case 1: EditStockNameItem(p, true); break;
            case 2: EditNikkeiMembership(p, true); break;
            default:
                // For example 12 goes to the figures, while 7 and 19 go to the settings.
                if (s.RA >= 9 && s.RA <= 18)
                    ReenterFigure(p, s.RA);
                else
                    ReenterSettingItem(p, s.RA);
                break;
        }
    }
}

}  // namespace zen
