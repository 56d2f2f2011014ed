// Items 7-18 of the registration form, and the re-entry of any item from the confirmation.
#include <cmath>
#include <string>

#include "console/screen_text.h"
#include "program/program.h"
#include "registration/form_items.h"
#include "runtime/encoding.h"
#include "runtime/number_text.h"
#include "store/industry_codes.h"

namespace zen {
namespace {

constexpr int NameBytes = 14;  // MEI$

struct FigureItem {
    int item;
    const char* number;
    const char* label;
    int col, row;  // of the number; the entry and the value follow the label
    int L;
    int valueCol;
    const char* format;
};

constexpr FigureItem FigureItems[] = {
    {7, "7.", "今期の売上高 ⇒ ", 3, 12, 9, 21, "#######.##"},
    {8, "8.", "来期の売上高 ⇒ ", 3, 13, 9, 21, "#######.##"},
    {9, "9.", "今期経常利益 ⇒ ", 3, 15, 9, 21, "######.##"},
    {10, "10.", "来期経常利益 ⇒ ", 2, 16, 9, 21, "######.##"},
    {11, "11.", "今期の純利益 ⇒ ", 2, 18, 9, 21, "######.##"},
    {12, "12.", "来期の純利益 ⇒ ", 2, 19, 9, 21, "######.##"},
    {13, "13.", "今期１株利益 ⇒ ", 40, 12, 7, 59, "####.##"},
    {14, "14.", "来期１株利益 ⇒ ", 40, 13, 7, 59, "####.##"},
    {15, "15.", "財務・総資産 ⇒ ", 40, 15, 8, 59, "######.#"},
    {16, "16.", "資本計純資産 ⇒ ", 40, 16, 8, 59, "######.#"},
    {17, "17.", "最近の最高値 ⇒ ", 40, 18, 7, 59, "#####.#"},
    {18, "18.", "最近の最安値 ⇒ ", 40, 19, 7, 59, "#####.#"},
};

const FigureItem& Figure(int item) { return FigureItems[item - 7]; }

// Where the stock keeps the value of item 7-18.
float& FigureValue(Program& p, int item) {
    RegistrationFigures& f = p.registration.figures;
    switch (item) {
        case 7: return f.UAG1;
        case 8: return f.UAG2;
        case 9: return f.KJO1;
        case 10: return f.KJO2;
        case 11: return f.JRI1;
        case 12: return f.JRI2;
        case 13: return f.GPS1;
        case 14: return f.GPS2;
        case 15: return f.JSAN;
        case 16: return p.tables.attr.KBNS(p.market.RC);
        case 17: return f.MAX;
        default: return f.MIN;
    }
}

void ShowFigure(Program& p, const FigureItem& it, int fg) {
    rt::Console& con = p.rt.console;
    con.Locate(it.valueCol, it.row);
    con.Color(fg);
    PrintUsing(con, it.format, {FigureValue(p, it.item)});
}

// The prompt of a figure and its entry; refused entries blank the value place and are asked
// again. On re-entry an empty entry keeps the value. Returns whether a value was stored.
bool EnterFigure(Program& p, const FigureItem& it, bool emptyKeeps) {
    rt::Console& con = p.rt.console;
    for (;;) {
        PrintAt(con, it.col, it.row, {{6, it.number}, {7, it.label}});
        con.Color(5);
        const std::string& A = EnterFormValue(p, it.valueCol, it.row, it.L);
        if (!EntryAccepted(p)) {
            BlankAt(con, it.valueCol, it.row, 10);
            continue;
        }
        if (A.empty()) {
            if (emptyKeeps) return false;
            continue;
        }
        FigureValue(p, it.item) = static_cast<float>(rt::TextToNumber(A));
        return true;
    }
}

// A value that a 2-byte integer field can hold once rounded.
bool FitsFileInt16(double v) {
    const double whole = std::round(v);
    return whole >= -32768 && whole <= 32767;
}

struct SettingItem {
    int row;
    int valueCol;
    const char* format;
};

// Items 1-5 typed again at column 67 of their row: an empty entry keeps the value; a value no
// 2-byte field holds, or an industry code out of range, is asked again.
void ReenterSetting(Program& p, int item) {
    static constexpr SettingItem Settings[] = {
        {4, 60, "  #"}, {5, 60, "  #"}, {6, 60, " ##"}, {7, 60, "  #"}, {8, 56, "####"}};
    const SettingItem& s = Settings[item - 1];
    rt::Console& con = p.rt.console;
    double value;
    for (;;) {
        con.Color(6);
        BlankAt(con, 67, s.row, 7);
        const std::string& A = EnterFormValue(p, 67, s.row, 6);
        if (!EntryAccepted(p)) continue;
        if (A.empty()) return;
        value = rt::TextToNumber(A);
        if (!FitsFileInt16(value)) continue;
        if (item == 3 && (value < FirstIndustryCode || value > LastIndustryCode)) continue;
        break;
    }
    const auto v = static_cast<float>(value);
    con.Locate(s.valueCol, s.row);
    con.Color(4);
    PrintUsing(con, s.format, {v});
    const int RC = p.market.RC;
    StockAttributeTables& a = p.tables.attr;
    StockMasterRecord r(p.registration.record);
    switch (item) {
        case 1:
            a.KTJK(RC) = v;
            r.Set(mf::KETAJK, v);
            break;
        case 2:
            a.KTJD(RC) = v;
            r.Set(mf::KETAJD, v);
            break;
        case 3:
            a.GCD(RC) = v;
            r.Set(mf::GCD, v);
            break;
        case 4:
            p.registration.figures.NSFLG = v;
            a.SFLG(RC) = v;
            r.Set(mf::SFLG, v);
            break;
        default:
            p.registration.figures.BSUNT = v;
            r.Set(mf::BSUT, v);
            break;
    }
}

// Item 0 typed again: an empty line keeps the name; a longer one keeps what the record holds,
// cut after its last whole character.
void ReenterStockName(Program& p) {
    rt::Console& con = p.rt.console;
    std::string& NA = p.tables.index.NA(1, p.market.RC);
    con.Color(7);
    BlankAt(con, 22, 5, 21);
    con.Locate(22, 5);
    con.ShowCursor(true);
    const std::string line = p.rt.keyboard.LineInput();
    con.ShowCursor(false);
    if (!line.empty()) NA = std::string(rt::WholeCharacterPrefix(line, NameBytes));
    BlankAt(con, 22, 5, 21);
    con.Locate(22, 5);
    con.PrintSjis(NA);
}

}  // namespace

void EnterRegistrationFigures(Program& p) {
    for (const FigureItem& it : FigureItems) {
        if (it.item == 15) PrintAt(p.rt.console, 59, 17, 7, "(億円)");
        EnterFigure(p, it, false);
        ShowFigure(p, it, 5);
    }
}

void ReenterFormItem(Program& p, int item) {
    if (item == 0) {
        ReenterStockName(p);
    } else if (item <= 5) {
        ReenterSetting(p, item);
    } else if (item == 6) {
        AskMarketKey(p);
    } else if (EnterFigure(p, Figure(item), true)) {
        ShowFigure(p, Figure(item), 6);
    }
}

}  // namespace zen
