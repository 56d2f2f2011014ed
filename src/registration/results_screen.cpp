/*
 * Opens one stock's screen: it clears the picture, loads the stored record, draws the header and
 * asks the code item, whose answer decides what follows. An answer that leaves hands back the next
 * screen; otherwise the remaining items run once and control goes on to CorrectResultsItems. The
 * steps share p.registration.results, which holds the record, the figures, the option flags and a
 * new code waiting for the save. The load has to come before the header and the items, which read
 * what it fills in.
 */
#include "registration/results_screen.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "registration/form_items.h"
#include "registration/results_items.h"
#include "store/file_numbers.h"
#include "store/price_file.h"
#include "store/stock_master.h"

namespace zen {
namespace {

// The correction run opens this screen only in its results mode, whose series mark is daily.
constexpr const char* W = "D";

// The first four characters; a shorter code comes back whole, so "12345" gives "1234" and "12"
// stays "12".
std::string Code4(const std::string& code) { return code.substr(0, std::min<std::size_t>(4, code.size())); }

// The stock's record as stored, into the held record, the work figures and the tables the
// items change, so that "99" and a leave without a save put back what a first pass changed.
void LoadResultsStock(Program& p) {
    ResultsScreenState& s = p.registration.results;
    MarketState& m = p.market;
    m.MRC = s.I;
    LoadMasterRecordFields(p.rt.files, p.tables, m.MRC, 1);
    m.RC = m.MRC;
    const StockMasterRecord file = MasterBuffer(p.rt.files, MasterFile);
    // HeldResultsRecord reads these held bytes, so the copy has to be made before the figures and
    // tables are filled from it.
    std::copy(file.Bytes().begin(), file.Bytes().end(), s.record.begin());
    const StockMasterRecord r = HeldResultsRecord(p);
    s.figures = {r.Get(mf::UAG1), r.Get(mf::UAG2), r.Get(mf::KJO1), r.Get(mf::KJO2),
                 r.Get(mf::JRI1), r.Get(mf::JRI2), r.Get(mf::GPS1), r.Get(mf::GPS2),
                 r.Get(mf::JSAN), r.Get(mf::DT)};
    StockAttributeTables& a = p.tables.attr;
    a.NKAV(m.RC) = r.Get(mf::NKAV);
    a.BSUT(m.RC) = r.Get(mf::BSUT);
    a.GPS2(m.RC) = r.Get(mf::GPS2);
    a.DT(m.RC) = r.Get(mf::DT);
    // Taken here because RunFirstPass may overwrite MED with EDUP, while the header has to show
    // the earlier value.
    s.openedMED = a.MED(m.RC);
    s.newCode.clear();
    s.resetMargin = false;
}

// A code of the wrong form, or a path that fails with a RuntimeError, counts as having no file.
bool PriceFileExists(Program& p, const std::string& code) {
    if (!IsStockCode(code)) return false;
    try {
        return std::filesystem::exists(p.rt.home.Resolve(BuildPriceFilePath(code, p.market.KD)));
    } catch (const rt::RuntimeError&) {
        return false;
    }
}

// Another registration number (the index averages and industry groups included) holds `code`.
bool CheckDuplicateCode(const Program& p, const std::string& code) {
    // The comparison is with the first four characters of each registered code, so `code` has to
    // be cut by Code4 beforehand; the stock's own number is passed over.
    for (int n = 1; n <= p.market.IX; ++n)
        if (n != p.market.RC && Code4(p.tables.index.CD(1, n)) == code) return true;
    return false;
}

void ShowCodeInUseMessage(Program& p) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 16, 23, 5, "そのコード番号は別の銘柄で使用済みです. 確認=[SPC]");
    FlushKeyboard(p.rt);
    p.rt.keyboard.WaitKey();
    con.Color(7);
    ClearPromptRow(con);
    con.SetTextWindow(0, 24);
}

enum class NewCode { Taken, Refused, Kept };

// A new code is kept for the save only when it can move the stock's bars: it has the form of a
// stock code, no other stock uses it, the old code has a price file and the new one has none.
NewCode CheckNewCode(Program& p, const std::string& IN) {
    ResultsScreenState& s = p.registration.results;
    const std::string old = Code4(p.tables.index.CD(1, p.market.RC));
    // Typing the registered code again withdraws a new code kept earlier.
    if (IN == old) {
        s.newCode.clear();
        return NewCode::Kept;
    }
    // Tested before the duplicate check: a refusal just redraws the item, while Taken shows a
    // message. Neither touches newCode, so one kept earlier stays.
    if (!IsStockCode(IN) || !PriceFileExists(p, old)) return NewCode::Refused;
    if (CheckDuplicateCode(p, IN) || PriceFileExists(p, IN)) return NewCode::Taken;
    s.newCode = IN;
    return NewCode::Kept;
}

void DrawCodeItem(Program& p) {
    rt::Console& con = p.rt.console;
    const std::string& code = p.registration.results.newCode.empty()
                                  ? p.tables.index.CD(1, p.market.RC)
                                  : p.registration.results.newCode;
    PrintAt(con, 3, 3, {{6, "0."}, {5, "コード番号    "}});
    con.Color(4);
    PrintUsing(con, "&  &", {code});
    con.Print(W);
    PrintAt(con, 3, 4, 7, "中止=[9] 来期=[0] 2期=[1] 資産=[00] 次=[2] 市場変更=[3]");
}

}  // namespace

StockMasterRecord HeldResultsRecord(Program& p) { return StockMasterRecord(p.registration.results.record); }

float CloseInYen(const Program& p) {
    const int RC = p.market.RC;
    // F0 is scaled by a power of ten: 123.5 with KTJK 1 gives 1235, and with KTJK 0 stays 123.5.
    return p.tables.attr.F0(RC) * static_cast<float>(std::pow(10.0, p.tables.attr.KTJK(RC)));
}

// Each label fills ten cells, so a shorter one covers a longer one drawn before. Numbers other
// than 2 and 3 show Prime; with SIJO 4 nothing is drawn.
void ShowHeaderMarket(Program& p, float SHIJO) {
    if (p.market.SIJO == 4) return;
    rt::Console& con = p.rt.console;
    con.Locate(67, 1);
    con.Color(13, 0);
    if (SHIJO == 2)
        PrintUsing(con, " &      & ", {"Standard"});
    else if (SHIJO == 3)
        PrintUsing(con, " &    &   ", {"Growth"});
    else
        PrintUsing(con, " &   &    ", {"Prime"});
    con.Color(7, 0);
}

void ShowResultsHeader(Program& p) {
    rt::Console& con = p.rt.console;
    const ResultsScreenState& s = p.registration.results;
    const int RC = p.market.RC;
    PrintAt(con, 2, 1, {{6, "☆ "}, {7, "(修正無用項= "}, {4, "CR"}, {7, ")"}, {5, " 前回更新:"}});
    con.Color(6);
    PrintUsing(con, "######", {s.openedMED});
    PrintAt(con, 40, 1, 7, "No.");
    PrintUsing(con, "####: ", {RC});
    con.Color(4);
    PrintUsing(con, "&  &", {p.tables.index.CD(1, RC)});
    con.Print(std::string(W) + " ");
    con.Color(6);
    con.PrintSjis(p.tables.index.NA(1, RC));
    ShowHeaderMarket(p, p.tables.attr.SHIJO(RC));
}

std::optional<Next> ShowCodeItemOptions(Program& p) {
    FlushKeyboard(p.rt);
    DrawCodeItem(p);
    return EditStockCode(p);
}

// Asks until an answer is usable. A returned Next leaves the screen; nullopt goes on to the items,
// after an empty entry, an option or an accepted code. Options are compared as whole strings
// before the code check, so "0" and "00" stay distinct.
std::optional<Next> EditStockCode(Program& p) {
    rt::Console& con = p.rt.console;
    ResultsScreenState& s = p.registration.results;
    for (;;) {
        PrintAt(con, 25, 3, 5, " ⇒ ");
        con.Color(6);
        const std::string A = EnterFormValue(p, 29, 3, 5);
        if (!EntryAccepted(p)) continue;
        if (A == "9") return p.screens[Screen::CorrectionMenu];
        if (A == "2") {
            // Past the last record there is no stock to show: the run ends as a save there does.
            if (s.I >= p.market.IX) return p.screens[Screen::CorrectionMenu];
            p.market.RC = ++s.I;
            return ShowResultsScreen;
        }
        if (A == "0" || A == "00" || A == "1" || A == "3") {
            if (A == "0") s.FZM = 1;
            if (A == "00") s.FZM = 3;
            if (A == "1") s.F2K = 1;
            if (A == "3") s.FSJ = 1;
            con.Locate(29, 3);
            con.Color(A == "3" ? 4 : 6);
            PrintUsing(con, "&  &", {p.tables.index.CD(1, p.market.RC)});
            con.Print(W);
        } else if (!A.empty()) {
            const std::string IN = Code4(A);
            con.Locate(19, 3);
            con.Color(6);
            PrintUsing(con, "&  &", {IN});
            con.Print(W);
            const NewCode verdict = CheckNewCode(p, IN);
            if (verdict == NewCode::Taken) {
                ShowCodeInUseMessage(p);
                BlankAt(con, 29, 3, 5);
                continue;
            }
            if (verdict == NewCode::Refused) {
                con.Color(7);
                BlankAt(con, 19, 3, 15);
                DrawCodeItem(p);
                continue;
            }
        }
        con.Color(7);
        BlankAt(con, 3, 4, 70);
        return std::nullopt;
    }
}

void RunFirstPass(Program& p) {
    ResultsScreenState& s = p.registration.results;
    // An option flag set at the code item turns the normal pass off, yet FSJ still passes true as
    // the last argument of EditMarginUnitMarketItems.
    const bool normal = s.FZM == 0 && s.F2K == 0 && s.FSJ == 0;
    EditStockNameItem(p, normal);
    if (s.F2K == 0 && p.app.menus.ET != 0) {
        p.tables.attr.MED(p.market.RC) = p.app.menus.EDUP;
        EditNikkeiMembership(p, normal);
    }
    if (normal) ShowDigitAdjustLegends(p.rt.console);
    EditDigitAndIndustryItems(p, normal);
    EditMarginUnitMarketItems(p, normal, normal || s.FSJ != 0);
    EditResultsFigures(p);
    ShowLatestAndResultsDates(p);
}

Next ShowResultsScreen(Program& p) {
    rt::Console& con = p.rt.console;
    ResultsScreenState& s = p.registration.results;
    s.I = p.market.RC;
    con.SetTextWindow(2, 22);
    con.Color(7, 0);
    con.Cls();
    con.SetTextWindow(0, 24);
    p.console.ICA = 1;
    // EditStockCode sets these flags but does not clear them, so a choice made for the stock
    // before would otherwise carry over.
    s.FZM = s.FSJ = s.F2K = s.MSKIP = 0;
    s.REV = 0;
    p.app.modes.FDW = 1;
    LoadResultsStock(p);
    ShowResultsHeader(p);
    if (const std::optional<Next> leave = ShowCodeItemOptions(p)) return *leave;
    RunFirstPass(p);
    return CorrectResultsItems;
}

}  // namespace zen
