/*
 * Supplies the steps the selection A and B lists have in common: choosing the prompt from the page
 * counters, printing the page number and date, reporting an empty list and setting the chart type
 * of a walk. The page functions only read ListPage; moving it on is left to the list.
 */
#include "screening/result_list_page.h"

#include "console/keyboard_helpers.h"
#include "console/screen_text.h"
#include "program/program.h"

namespace zen {

// Once the counters decide, a first page filled to 40 rows gives FirstFullPage and a second one
// filled to 80 gives LaterFullPage. A list ending at row 45 is in the first column of page 2 and
// gives LastPage. FC41 at 1 overrides the counters.
PromptCase ChoosePromptCase(const ListPage& page, int FC41) {
    if (FC41 == 1 || (!page.secondColumn && page.shown < 41)) return PromptCase::SinglePage;
    if (page.shown > 40 && page.secondColumn) return PromptCase::LaterFullPage;
    if (!page.secondColumn && page.shown > 40) return PromptCase::LastPage;
    return PromptCase::FirstFullPage;
}

void PrintPageNumber(rt::Console& con, const ListPage& page) {
    con.Color(6);
    con.Locate(73, 0);
    PrintUsing(con, "p ##", {(page.shown + 39) / 40});
}

std::string AnalysisDateText(const std::string& YEAR_s, int ADT) {
    // The number as printed: a leading blank (or its minus sign), then its digits.
    const std::string digits = std::to_string(ADT < 0 ? -ADT : ADT);
    // The leading blank stands in for a missing month digit: 1205 becomes five characters and the
    // month is taken after the blank, while 305 becomes four and the month is " 3".
    const std::string text = (ADT < 0 ? "-" : " ") + digits;
    const std::string day = text.substr(text.size() - 2);
    const std::string month = text.size() == 5 ? text.substr(1, 2) : text.substr(0, 2);
    return YEAR_s + "/" + month + "/" + day;
}

Next MenuInUse(Program& p) {
    return p.screens[p.screening.MNA == 1 ? Screen::SelectionAMenu : Screen::SelectionBMenu];
}

Next ShowEmptyList(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    PrintAt(con, 24, 15, 7, "選別条件を満足する銘柄はありません");
    ClearPromptRow(con);
    PrintAt(con, 24, 23, {{7, "確認が終われば "}, {4, "CR "}, {7, "を押して下さい"}});
    p.rt.keyboard.WaitKey();
    return MenuInUse(p);
}

void TakeCandlestickChart(Program& p) {
    p.chart.MAVORT = 0;
    p.chart.MSDS = 0;
}

// Unlike the candlestick choice, this also resets HIGP and HIGPS and leaves MSDS alone.
void TakeKestrovaChart(Program& p) {
    p.chart.MAVORT = 1;
    p.chart.HIGP = 0;
    p.chart.HIGPS = 0;
}

void AskChartType(Program& p, bool flushFirst) {
    rt::Console& con = p.rt.console;
    PrintAt(con, 22, 23, 7, "Kestrova=[0] 　 ローソク足チャート=[1]");
    if (flushFirst) FlushKeyboard(p.rt);
    for (;;) {
        const int key = p.rt.keyboard.WaitKey();
        if (key == '0') return TakeKestrovaChart(p);
        if (key == '1') return TakeCandlestickChart(p);
    }
}

}  // namespace zen
