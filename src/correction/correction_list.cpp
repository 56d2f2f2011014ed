/*
 * Draws the current market's registered stocks page by page and turns the keys pressed under a
 * page into the next step. The entry counts the pages and starts at number 1; a drawing pass then
 * walks the register, keeping market.RC on the stock it has reached, and calls the key handler
 * when a page is full or the register ends. The handler derives the page from RC and answers
 * Continue, Restart or Leave, which the page loop obeys. LI and KLI say where a pass begins, so
 * they have to be set before a Restart.
 */
#include "correction/correction_list.h"

#include <algorithm>
#include <string>

#include "console/entry_check.h"
#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "console/stock_room.h"
#include "console/window_frame.h"
#include "correction/stepping.h"
#include "correction/stock_prompts.h"
#include "program/program.h"
#include "runtime/encoding.h"
#include "runtime/number_text.h"
#include "store/master_guards.h"
#include "store/master_record.h"

namespace zen {
namespace {

constexpr int FirstListRow = 2;
constexpr int ListRows = 20;  // rows 2-21
constexpr int EndRow = 22;    // the row past the last list row

// What the keys of a page decided: go on with the drawing pass, draw again from LI, or leave.
struct PageKeys {
    // Only Leave uses next; the other two kinds return it empty.
    enum Kind { Continue, Restart, Leave } kind;
    Next next;
};

// Two columns of 20 rows make 40 stocks, the four columns of the compact form 80. Page numbers and
// the first stock of a page are both computed from this, so it has to agree with the columns the
// drawing passes fill.
int StocksPerPage(const Program& p) { return p.app.menus.EM != 0 ? 80 : 40; }

// The month and day of a stored date: the last four digits of its number text.
float MonthAndDay(float date) {
    // A text of 240315 is cut to 0315 and read back as 315, so a month below 10 prints without its
    // leading zero. A text shorter than four characters is taken whole.
    const std::string t = rt::NumberText(date);
    return static_cast<float>(rt::TextToNumber(t.substr(t.size() >= 4 ? t.size() - 4 : 0)));
}

std::string Code4(const std::string& code) { return code.substr(0, std::min<std::size_t>(4, code.size())); }

// The key lines by page and form: the text before the mode name (or the digit-fix key), the
// text after it, the Enter key's text, and the column.
struct KeyLine {
    int col;
    const char* lead;
    const char* tail;
    const char* cr;
};
enum class Form { Margin, DigitFix, Other };
// Single is a register that fits on one page: it is the last page too, but has nothing before it
// and so its key line offers no [SPC].
enum class PageKind { First, Middle, Single, Last };

// Last leaves the switch by its break and takes the texts below it. Its Enter text is empty
// because that line names no Enter key, although the key handler still accepts one there.
KeyLine KeyLineOf(PageKind page, Form form) {
    switch (page) {
        case PageKind::First:
            if (form == Form::Margin) return {21, "メニュー=[9]     ", "=[1]     次頁=", " CR"};
            if (form == Form::DigitFix) return {14, "メニュー=[9]   ", "   頁指定=[2]   次頁=", " CR"};
            return {14, "メニュー=[9]    ", "=[1]    頁指定=[2]    次頁=", " CR"};
        case PageKind::Middle:
            if (form == Form::Margin) return {14, "メニュー=[9]    ", "=[1]    第一画面=[SPC]    次頁= ", "CR "};
            if (form == Form::DigitFix)
                return {6, "メニュー=[9]   ", "   頁指定=[2]   前頁=[SPC]   次頁= ", "CR "};
            return {10, "メニュー=[9]   ", "=[1]   頁指定=[2]   前頁=[SPC]   次頁= ", "CR "};
        case PageKind::Single:
            if (form == Form::DigitFix) return {18, "メニュー=[9]     ", "     終了=", " CR"};
            return {20, "メニュー=[9]     ", "=[1]     終了=", " CR"};
        case PageKind::Last:
            break;
    }
    if (form == Form::Margin) return {14, "メニュー=[9]   ", "=[1]   第一画面=[SPC]", ""};
    if (form == Form::DigitFix) return {10, "メニュー=[9]    ", "    頁指定=[2]    前頁=[SPC]", ""};
    return {14, "メニュー=[9]   ", "=[1]   頁指定=[2]   前頁=[SPC]", ""};
}

// The line is printed in pieces because each has its own colour: lead, then the mode name or the
// digit-fix key, then tail and the Enter text, each going on where the cursor stands. The mode
// name is converted to CP932 first, where its two characters take four bytes, the width of the
// field.
void ShowKeyLine(Program& p, PageKind page, Form form) {
    rt::Console& con = p.rt.console;
    const KeyLine k = KeyLineOf(page, form);
    ClearPromptRow(con);
    con.SetTextWindow(0, 24);
    PrintAt(con, k.col, 23, 7, k.lead);
    if (form == Form::DigitFix) {
        con.Color(14);
        con.Print("桁異常訂正=[1]");
    } else {
        con.Color(5);
        PrintUsing(con, "&  &", {rt::Utf8ToCp932(p.correction.list.SHU_s)});
    }
    con.Color(7);
    con.Print(k.tail);
    con.Color(4);
    con.Print(k.cr);
    con.Color(7);
}

// The page prompt of key [2]: a page 1-PGMAX, asked again until one is typed.
int AskPage(Program& p) {
    rt::Console& con = p.rt.console;
    const int PGMAX = p.correction.list.PGMAX;
    for (;;) {
        ClearPromptRow(con);
        con.SetTextWindow(0, 24);
        PrintAt(con, 16, 23, 7, "希望ページを");
        con.Color(5);
        PrintUsing(con, " 1 - ## ", {PGMAX});
        con.Color(7);
        con.Print("までの数値で指定　⇒ ");
        con.Color(6);
        const std::string A = EnterAtCursor(p.rt, p.console, 2);
        // Signs, points and commas are refused before the conversion, so 1.5 or -1 never reaches
        // the range test and the cast below has no fraction to drop.
        if (A.empty() || A.find_first_of(",*.+=/-") != std::string::npos) continue;
        const double page = rt::TextToNumber(A);
        if (page >= 1 && page <= PGMAX) return static_cast<int>(page);
    }
}

// Expects market.RC to be the stock the drawing has just reached; page number, page kind and
// restart points all follow from it. It waits until a key decides something, and other keys only
// bring the key line up again.
PageKeys HandleCorrectionListKeys(Program& p) {
    rt::Console& con = p.rt.console;
    MenuModes& m = p.app.menus;
    ScreenModes& s = p.app.modes;
    CorrectionListState& L = p.correction.list;
    const int IX = p.market.IX;
    const int per = StocksPerPage(p);
    m.AMCT = 0;
    m.FSHU = 0;
    // With 40 to a page, RC 40 gives (39 / 40) + 1 = page 1 and RC 41 gives page 2, whose first
    // number KLI is 41. KLI is what returning to the list later starts from.
    L.PAGE = (p.market.RC - 1) / per + 1;
    L.KLI = (L.PAGE - 1) * per + 1;
    if (m.EM != 0) {
        L.SHU_s = "業績";
    } else {
        // The digit-fix mode sets FDW to 0, which picks the first name below. The clamp keeps the
        // index within the four names whatever FDW holds.
        if (m.ABNM != 0) s.FDW = 0;
        static constexpr const char* Names[] = {"修正", "日足", "週足", "信用"};
        L.SHU_s = Names[std::clamp(s.FDW, 0, 3)];
    }
    const bool margin = m.SFG != 0;
    // Margin pages get no page number: stocks without margin data are passed over, so one screen
    // can span more than 40 registration numbers and PAGE does not count screens there.
    if (!margin) {
        con.Locate(72, 0);
        con.Color(7);
        PrintUsing(con, "p ##/##", {L.PAGE, L.PGMAX});
    }
    PrintAt(con, 2, 0, {{7, "銘柄リスト"}, {5, "("}, {6, "黄番号"}, {5, "週足管理)"}});
    if (s.FDW != 3) {
        con.Color(7);
        PrintUsing(con, "   登録件数= ####", {IX});
        con.Color(6);
        PrintUsing(con, "  残登録可能件数=######", {L.ZAN});
    }

    const bool last = L.PAGE == L.PGMAX || (margin && p.market.RC == IX);
    // In margin mode the stocks listed so far decide, not the registration number. If the 40th
    // listed stock is number 55, PAGE is already 2, yet SCT is 40 and the screen is still the
    // first one.
    const bool first = L.PAGE == 1 || (margin && L.SCT < 41);
    PageKind page = PageKind::Middle;
    // Last is tested before first, so a register of 35 stocks at 40 to a page becomes Single
    // rather than First.
    if (last)
        page = IX <= per ? PageKind::Single : PageKind::Last;
    else if (first)
        page = PageKind::First;
    // LCH keeps the page kind as a number: 1 first, 2 middle, 3 last or single. The [SPC] key
    // below tests it.
    L.LCH = page == PageKind::First ? 1 : page == PageKind::Middle ? 2 : 3;
    const Form form = margin ? Form::Margin : m.ABNM != 0 ? Form::DigitFix : Form::Other;

    for (;;) {
        ShowKeyLine(p, page, form);
        FlushKeyboard(p.rt);
        const int key = p.rt.keyboard.WaitKey();
        if (key == '1') return {PageKeys::Leave, ChooseCorrectionItem};
        if (key == '9') {
            con.Cls();
            return {PageKeys::Leave, p.screens[Screen::CorrectionMenu]};
        }
        // Continue lets the drawing pass go on with the stock after RC. LI is set back to this
        // page's first number, but the running loop has its own counter and is not moved by it.
        if (key == rt::key::Enter) {
            ClearPromptRow(con);
            con.SetTextWindow(0, 24);
            L.LI = L.KLI;
            return {PageKeys::Continue, {}};
        }
        if (key == '2') {
            const int chosen = AskPage(p);
            // Page 3 at 40 to a page starts at (3 - 1) * 40 + 1 = 81. The compact pass starts from
            // KLI and overwrites LI, so in that form KLI has to be moved as well.
            L.LI = (chosen - 1) * per + 1;
            if (m.EM != 0) L.KLI = L.LI;
            ClearRows(con, FirstListRow, ListRows);
            m.FM0 = 0;
            return {PageKeys::Restart, {}};
        }
        // [SPC] goes a page back; on a page that is the first as well (a single page) there is
        // no page before it.
        if (key == rt::key::Space && L.LCH != 1 && (margin || L.PAGE >= 2)) {
            ClearRows(con, FirstListRow, ListRows);
            m.X = 0;
            m.COT = FirstListRow;
            m.FM0 = 0;
            if (m.EM != 0) {
                // One page back from page 3 is (3 - 2) * 80 + 1 = 81, the first number of page 2.
                L.LI = L.KLI = (L.PAGE - 2) * 80 + 1;
            } else if (margin) {
                // Where the previous margin screen began cannot be computed from the registration
                // numbers, so [SPC] returns to the first screen. SCT has to restart with it, or
                // that screen would not be recognised as the first.
                L.SCT = 0;
                L.LI = 1;
            } else {
                L.LI = (L.PAGE - 2) * 40 + 1;
            }
            return {PageKeys::Restart, {}};
        }
    }
}

// The ratio of the newest margin balances: buy / sell, or the buy balance when nothing is sold.
float MarginRatio(float sell, float buy) { return sell != 0 ? buy / sell : buy; }

void PrintMarginEntry(Program& p, StockMasterRecord& r) {
    rt::Console& con = p.rt.console;
    const float sell = r.Get(mf::SU24), buy = r.Get(mf::SK24);
    const float ratio = MarginRatio(sell, buy);
    con.Color(7);
    PrintUsing(con, " &    &", {r.Get(mf::MEI)});
    con.Color(5);
    const std::string sellText = rt::NumberText(sell);
    // A sell balance such as 2.5, a short text with a point in it, gets a mask with decimals; the
    // whole-number mask would round it. Both masks have the same width, so the columns stay
    // aligned.
    const bool small = sellText.size() < 4 && sellText.find('.') != std::string::npos;
    PrintUsing(con, small ? "  ##.## ####### " : " ###### ####### ", {sell, buy});
    const std::string ratioText = rt::NumberText(ratio);
    if (ratio < 1) {
        con.Color(4);
        PrintUsing(con, " ##.##", {ratio});
    } else if (sell == 0) {
        // Without a sell balance MarginRatio returns the buy balance itself, which is no ratio, so
        // dashes of the same width are printed.
        con.Print("  ----");
    } else if (ratioText.size() > 6 && ratioText.find('.') != std::string::npos) {
        PrintUsing(con, "######", {static_cast<float>(static_cast<int>(ratio))});
    } else {
        PrintUsing(con, "####.#", {ratio});
    }
}

void PrintPriceEntry(Program& p, StockMasterRecord& r, int I, int closeColour) {
    rt::Console& con = p.rt.console;
    const bool daily = p.app.modes.FDW == 1;
    con.Color(4);
    PrintUsing(con, "####", {MonthAndDay(r.Get(daily ? mf::DT : mf::WDT))});
    con.Color(7);
    PrintUsing(con, "&    &", {r.Get(mf::MEI)});
    con.Color(closeColour);
    PrintUsing(con, " #####", {p.tables.attr.F0(I)});
    con.Color(5);
    PrintUsing(con, "&    &#######", {p.tables.attr.SA_s(I), p.tables.attr.D0(I)});
}

// One pass of two-column pages from LI; the keys are taken when a page is full and after the
// last registration number.
PageKeys DrawTwoColumnPages(Program& p) {
    rt::Console& con = p.rt.console;
    MenuModes& m = p.app.menus;
    CorrectionListState& L = p.correction.list;
    StockAttributeTables& a = p.tables.attr;
    const int IX = p.market.IX;
    const bool margin = m.SFG != 0;
    m.COT = FirstListRow;
    m.X = 0;
    m.FM0 = 0;
    for (int I = L.LI; I <= IX; ++I) {
        // Set before anything is skipped or printed, because the key handler works out its page
        // from RC.
        p.market.RC = I;
        StockMasterRecord r = ReadMasterRecord(p.rt.files, MasterFile, I);
        if (margin) {
            if (r.Get(mf::SFLG) == 0) {
                // The keys still come after the last number, so that the last page can be left
                // by them when its last stock is not listed.
                if (I == IX) {
                    const PageKeys k = HandleCorrectionListKeys(p);
                    if (k.kind != PageKeys::Continue) return k;
                }
                continue;
            }
            // Only listed stocks are counted; the key handler tells the first margin screen by
            // this count.
            ++L.SCT;
            PrintAt(con, 4, 1, 7,
                    "コード 銘柄名   売残    買残   比率     コード 銘柄名   売残    買残   比率");
            // Showing the margin list also writes to the master file: the ratio of each listed
            // stock is computed afresh from its newest balances and stored with its record.
            r.Set(mf::RT24, MarginRatio(r.Get(mf::SU24), r.Get(mf::SK24)));
            PutMasterRecord(p.rt.files, MasterFile, I);
        }
        // FDW 1 is the daily list; with any other value the weekly fields are taken.
        const bool daily = p.app.modes.FDW == 1;
        a.SA_s(I) = r.Get(mf::DSA);
        a.D0(I) = r.Get(daily ? mf::D0 : mf::WD0);
        a.F0(I) = r.Get(mf::F0);
        a.MED(I) = r.Get(mf::MED);
        int closeColour = 5;
        // A stock with KTJK set has its close in colour 3, and the word in the heading row appears
        // in the same colour as its key. Margin entries show no close, so they are left out.
        if (!margin && a.KTJK(I) != 0) {
            closeColour = 3;
            PrintAt(con, 22, 1, 3, "桁下");
        }
        con.Locate(m.X, m.COT);
        // Colour 6 is the yellow number that the heading explains as weekly management; it depends
        // on DWW.
        con.Color(a.DWW(I) != 0 ? 6 : 5);
        PrintUsing(con, "####", {I});
        con.Color(7);
        PrintUsing(con, " &  &", {r.Get(mf::CODE)});
        con.Print(daily ? "D" : "W");
        if (margin)
            PrintMarginEntry(p, r);
        else
            PrintPriceEntry(p, r, I, closeColour);

        if (I == IX) {
            const PageKeys k = HandleCorrectionListKeys(p);
            if (k.kind != PageKeys::Continue) return k;
        }
        ++m.COT;
        // Row 22 is past the list, so a half is full after 20 stocks. The first time round the
        // position moves to column 40, the second time the page is complete and the keys are
        // taken.
        if (m.COT < EndRow && I < IX) continue;
        if (m.FM0 == 0) {
            m.X = 40;
            m.COT = FirstListRow;
            m.FM0 = 1;
            continue;
        }
        ClearPromptRow(con);
        con.SetTextWindow(0, 24);
        const PageKeys k = HandleCorrectionListKeys(p);
        if (k.kind != PageKeys::Continue) return k;
        ClearRows(con, FirstListRow, ListRows);
        m.X = 0;
        m.COT = FirstListRow;
        m.FM0 = 0;
    }
    return {PageKeys::Continue, {}};
}

// One pass of compact pages, four columns of 20, from KLI. A stock whose name or code repeats the
// one before it is left out; the last position ends the page even then.
PageKeys DrawCompactPages(Program& p) {
    rt::Console& con = p.rt.console;
    MenuModes& m = p.app.menus;
    CorrectionListState& L = p.correction.list;
    StockCodeIndex& x = p.tables.index;
    StockAttributeTables& a = p.tables.attr;
    const int IX = p.market.IX;
    static constexpr int Columns[] = {1, 21, 40, 59};
    m.COT = FirstListRow;
    m.X = 1;
    L.FLG = 0;
    L.LI = L.KLI;
    for (int I = L.LI; I <= IX; ++I) {
        const StockMasterRecord r = ReadMasterRecord(p.rt.files, MasterFile, I);
        p.market.RC = I;
        a.MED(I) = r.Get(mf::MED);
        const bool repeated = I > 1 && (x.NA(1, I) == x.NA(1, I - 1) || x.CD(1, I) == x.CD(1, I - 1));
        if (!repeated) {
            con.Locate(m.X, m.COT);
            con.Color(a.DWW(I) != 0 ? 6 : 5);
            PrintUsing(con, "#### ", {x.IXA(I)});
            con.Color(5);
            PrintUsing(con, "&  &", {r.Get(mf::CODE)});
            con.Color(4);
            PrintUsing(con, "####", {MonthAndDay(a.MED(I))});
            con.Color(7);
            PrintUsing(con, "&    &", {r.Get(mf::MEI)});
            ++m.COT;
        }
        if (I == IX || (m.COT == EndRow && L.FLG == 3)) {
            ClearPromptRow(con);
            con.SetTextWindow(0, 24);
            const PageKeys k = HandleCorrectionListKeys(p);
            if (k.kind != PageKeys::Continue) return k;
            // Clears rows 2-23, two more than the list itself, so the prompt row goes too.
            ClearRows(con, FirstListRow, ListRows + 2);
            m.X = 1;
            m.COT = FirstListRow;
            L.FLG = 0;
        } else if (m.COT == EndRow) {
            ++L.FLG;
            m.X = Columns[L.FLG];
            m.COT = FirstListRow;
        }
    }
    return {PageKeys::Continue, {}};
}

// The drawing has passed the last number: any key goes back to the correction menu.
Next ShowEndOfList(Program& p) {
    rt::Console& con = p.rt.console;
    ClearPromptRow(con);
    con.SetTextWindow(0, 24);
    PrintAt(con, 20, 23, {{7, "登録銘柄の確認が終われば "}, {4, "CR "}, {7, "を押して下さい"}});
    // Drops keys typed ahead, so that the closing message waits for a new one.
    FlushKeyboard(p.rt);
    p.rt.keyboard.WaitKey();
    return p.screens[Screen::CorrectionMenu];
}

// A double rule at 40 and 42 and a single one at 485. Both entries draw them after clearing the
// screen; turning a page does not draw them again.
void DrawListRules(Program& p) {
    const ConsoleState& cs = p.console;
    for (const float y : {40.0f, 42.0f, 485.0f})
        p.rt.graphics.Line(Lx(cs, 10), Ly(cs, y), Lx(cs, 795), Ly(cs, y), 7);
}

}  // namespace

Next ShowCorrectionStockList(Program& p) {
    rt::Console& con = p.rt.console;
    MenuModes& m = p.app.menus;
    CorrectionListState& L = p.correction.list;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    m.FM0 = m.CORCT = m.AMCT = 0;
    L.SCT = 0;
    RunMasterGuards(p.rt.files, p.market, p.tables, p.flags);
    L.LI = L.KLI = 1;
    // Read after the guards have run, since they are handed the market and the counts below must
    // rest on the figure they leave.
    const int IX = p.market.IX;
    const int per = StocksPerPage(p);
    // PMX counts full pages and PGMAX adds one for a remainder: 95 stocks at 40 give 2 and 3,
    // while 80 give 2 and 2.
    L.PMX = IX / per;
    L.PGMAX = L.PMX + (IX > L.PMX * per ? 1 : 0);
    p.market.RC = 1;
    // The smaller of the room on the drive and the numbers left up to IDX, never below 0. The
    // inner max keeps the upper bound from falling under the lower one, which std::clamp does not
    // allow.
    L.ZAN = std::clamp(RoomOnDrive(p.rt, p.market.KD), 0, std::max(IDX - IX, 0));
    DrawListRules(p);
    return ShowCorrectionListPage(p);
}

// Restart simply goes round again, with the pass reading the new LI or KLI. Continue means the
// pass ran beyond the last number.
Next ShowCorrectionListPage(Program& p) {
    for (;;) {
        const PageKeys k = p.app.menus.EM != 0 ? DrawCompactPages(p) : DrawTwoColumnPages(p);
        if (k.kind == PageKeys::Leave) return k.next;
        if (k.kind == PageKeys::Continue) return ShowEndOfList(p);
    }
}

Next ShowCorrectionListPageWhereLeft(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    // The page count and remaining room are not computed again; they stay as the full entry left
    // them.
    p.correction.list.LI = p.correction.list.KLI;
    DrawListRules(p);
    return ShowCorrectionListPage(p);
}

Next ChooseCorrectionItem(Program& p) {
    rt::Console& con = p.rt.console;
    MenuModes& m = p.app.menus;
    ScreenModes& s = p.app.modes;
    FlushKeyboard(p.rt);
    ClearPromptRow(con);
    con.SetTextWindow(0, 24);
    p.app.menus.UP = 0;
    if (m.ABNM != 0) {
        ++m.CORCT;
        // CORCT is zeroed when the list is entered afresh. The first choice after that goes
        // straight to the stock prompt; from the second on, the stock last worked on is offered
        // again.
        if (m.CORCT < 2) return PromptStockForDigitFix;
        // Keeps the index inside the register even when CODE is 0 or too high; the result serves
        // only the text of the question.
        const int RC = std::clamp(m.CODE, 1, std::max(p.market.IX, 1));
        con.Locate(12, 23);
        con.Color(7);
        PrintUsing(con, "&   & &      & の桁調整継続= ",
                   {Code4(p.tables.index.CD(1, RC)), p.tables.index.NA(1, RC)});
        con.Color(4);
        con.Print("CR");
        con.Color(7);
        con.Print("  銘柄変更=[SPC]  終了=[9]");
        for (;;) {
            const int key = p.rt.keyboard.WaitKey();
            if (key == rt::key::Enter) return p.screens[Screen::SeriesToScale];
            if (key == '9') return p.screens[Screen::CorrectionMenu];
            if (key == rt::key::Space) return PromptStockForDigitFix;
        }
    }
    if (m.SLAM != 0) {
        PrintAt(con, 8, 23, 7, "修正項目選択：[0]日足　[1]週足　[2]業績　[3]信用  [4]もどる  ");
        int key;
        do key = p.rt.keyboard.WaitKey();
        while (key < '0' || key > '4');
        ClearPromptRow(con);
        con.SetTextWindow(0, 24);
        m.FML = 1;
        // Going back leaves SLAM set, so the next [1] asks the question again. Any other answer
        // clears it, and later choices lead directly to the stock prompt.
        if (key == '4') {
            p.correction.list.LI = p.correction.list.KLI;
            return ShowCorrectionListPage;
        }
        m.SELA_s = std::string(1, static_cast<char>(key));
        m.SLAM = 0;
        switch (key) {
            case '3':
                m.SFG = 1;
                s.FDW = 3;
                break;
            case '2':
                m.EM = 1;
                m.AMCT = 0;
                break;
            case '1':
                s.FDW = 2;
                s.SFT = 16;
                m.EM = 0;
                break;
            // The key loop lets only 0 to 4 through, so this branch is key 0, the daily bars.
            default:
                s.FDW = 1;
                s.SFT = 1;
                m.EM = 0;
                break;
        }
        return PromptStockToCorrect;
    }
    if (m.EM != 0) m.AMCT = 0;
    return PromptStockToCorrect;
}

}  // namespace zen
