/*
 * Draws the customisation screen, headings first and then each item's line with the value in
 * effect. DrawSettingsScreen sends every item number through DrawSettingItem, and the edit code
 * calls the same function for one item after a change, so a line looks the same either way. Items
 * 0 to 5 have layouts of their own, and the rest are drawn from SettingsItemTable. Values are only
 * read here, from p.settings, p.market and p.app.
 */
#include "maintenance/settings_lines.h"

#include <initializer_list>
#include <utility>

#include "console/screen_text.h"
#include "maintenance/settings_items.h"
#include "program/program.h"

namespace zen {
namespace {

// Texts printed one after the other from the cursor, each in its colour.
void PrintRun(rt::Console& con, std::initializer_list<std::pair<int, const char*>> parts) {
    for (const auto& [fg, text] : parts) {
        con.Color(fg);
        con.Print(text);
    }
}

// Colour 14 marks the option in effect, colour 7 the others.
int Highlight(bool chosen) { return chosen ? 14 : 7; }

// A label in colour 7, a value in its mask in colour fg, a tail in colour 7.
void PrintLabelledValue(rt::Console& con, int col, int row, const char* label, int fg, const char* mask,
                        rt::UsingValue value, const char* tail) {
    PrintAt(con, col, row, 7, label);
    con.Color(fg);
    // The tail follows wherever the value ends, so the mask's fixed width is what keeps the arrow
    // in front of the entry cell.
    PrintUsing(con, mask, {value});
    con.Color(7);
    con.Print(tail);
}

void DrawMarket(Program& p, rt::Console& con) {
    const float SIJO = p.market.SIJO;
    PrintAt(con, 37, 3, 7, "1.");
    PrintRun(con, {{Highlight(SIJO == 1), "Prime=[1]"}, {7, " "}, {Highlight(SIJO == 2), "Standard=[2]"}});
    // The second pair of options goes on the next row; PrintRun itself only prints from the
    // cursor.
    con.Locate(51, 4);
    PrintRun(con, {{Highlight(SIJO == 3), "Growth=[3]"}, {7, " "}, {Highlight(SIJO == 4), "予備=[4]"}});
    // The arrow takes two cells, so the blanks after it reach column 74, the entry cell, and wipe
    // a digit typed there.
    PrintAt(con, 70, 4, 7, " ⇒   ");
}

void DrawPriceUpdate(Program& p, rt::Console& con) {
    con.Locate(2, 4);
    // Both branches print the same text and differ only in where the colour changes, so a redraw
    // covers the old line exactly. Any value but 2 is shown as the first option.
    if (p.settings.SEQU == 2)
        PrintRun(con, {{7, "2.株価更新(3連=[1],"}, {14, " 個別=[2]"}, {7, ") ⇒  "}});
    else
        PrintRun(con, {{7, "2.株価更新("}, {14, "3連=[1]"}, {7, ", 個別=[2]) ⇒  "}});
}

void DrawPictures(Program& p, rt::Console& con) {
    con.Locate(41, 5);
    // Only 0 is shown as off; any other value marks the first option.
    if (p.settings.JDISP == 0)
        PrintRun(con, {{7, "4.自動分析時画像(表示=1 "}, {14, "無=0"}, {7, ") ⇒ "}});
    else
        PrintRun(con, {{7, "4.自動分析時画像("}, {14, "表示=1"}, {7, " 無=0) ⇒ "}});
}

// Items 6-27: label, value, tail as the table gives them.
void DrawNumericItem(Program& p, rt::Console& con, int no) {
    const SettingItem& item = SettingsItemTable[static_cast<std::size_t>(no)];
    // Among the items drawn here only the year, item 27, has no member pointer; its value is kept
    // in p.app.
    const float value = item.value ? p.settings.*item.value : p.app.NEN;
    PrintLabelledValue(con, item.col, item.row, item.label, 6, item.mask, value, item.tail);
}

}  // namespace

void DrawSettingItem(Program& p, int no) {
    rt::Console& con = p.rt.console;
    // Numbers without a case of their own index the table unchecked, so `no` must lie from 0 to
    // 27.
    switch (no) {
        case DataDriveItem:
            PrintLabelledValue(con, 2, 3, "0.データdrive (", 14, "CR=&&", p.market.XD, ") ⇒   ");
            break;
        case MarketItem: DrawMarket(p, con); break;
        case PriceUpdateItem: DrawPriceUpdate(p, con); break;
        case ReceivedFolderItem:
            PrintLabelledValue(con, 2, 5, "3.受信data (CR=", 15, "&        &", p.settings.ND, ") ⇒ ");
            break;
        case PicturesItem: DrawPictures(p, con); break;
        case GoldenFactorItem:
            PrintLabelledValue(con, 41, 6, "5.黄金分割の補正(例 0.8 ", 6, "#.##", p.settings.GLD, ") ⇒  ");
            break;
        default: DrawNumericItem(p, con, no); break;
    }
    // Leaves colour 7 behind, whichever branch ran.
    con.Color(7);
}

void DrawSettingsScreen(Program& p) {
    rt::Console& con = p.rt.console;
    con.Locate(3, 1);
    PrintRun(con, {{7, "★  カスタマイズ: 変更値はランダムファイル "}, {15, " DRVSET.DAT "}, {7, " に登録"}});
    // The headings after this one name no colour and rely on the 13 set here, so nothing in
    // another colour may be printed between them.
    PrintAt(con, 2, 7, 13, "【株価終値移動平均線:期間設定】");
    PrintAt(con, 2, 11, "【株価,出来高,信用残の動向】");
    PrintAt(con, 2, 15, "【その他指標】");
    PrintAt(con, 41, 11, "【RCI指数期間，選別条件設定】");
    PrintAt(con, 41, 16, "【RSI, ROE 選別条件設定】");
    for (int no = 0; no < SettingItemCount; ++no) DrawSettingItem(p, no);
}

}  // namespace zen
