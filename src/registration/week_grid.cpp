#include "registration/week_grid.h"

#include <numeric>

#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "registration/price_history_question.h"
#include "registration/weekly_build.h"

namespace zen {
namespace {

constexpr int GridColumns = 10;
constexpr int MaxDays = IA;  // the daily series holds 150 bars
constexpr int DaysRow = 12;
constexpr int DateRow = 14;

// How typing the weeks ended.
enum class GridEnd {
    Build,    // the weeks of the build before are taken again
    Confirm,  // the weeks typed are complete: the final confirmation
    Abandon,
};

void DrawGridTexts(rt::Console& con) {
    PrintAt(con, 6, 4, 5, "新しい方から週間立合日数と金曜／登録月日を入力");
    PrintAt(con, 6, 5, 7, "立合日数入力途中の CR で中途登録ができます");
    PrintAt(con, 6, 7, "継続自動登録は立合日数入力先頭部で CR を入力");
    PrintAt(con, 5, 8, {{7, "("}, {6, "［Esc］"}, {7, "で作業中止：入力データは破棄されます)"}});
    PrintAt(con, 4, DaysRow, 7, "立合日数");
    PrintAt(con, 4, DateRow, "登録月日");
    PrintAt(con, 5, DaysRow + 1, 5, "1－5");
    PrintAt(con, 3, DateRow + 1, "(例 1125)");
}

// The number of a days key: a digit's value, 0 for any other key.
int DaysOfKey(int key) { return key >= '0' && key <= '9' ? key - '0' : 0; }

class WeekGrid {
public:
    explicit WeekGrid(Program& p) : p_(p), con_(p.rt.console), g_(p.registration), w_(p.registration.weeks) {}

    // Types weeks from week 1 until the grid ends.
    GridEnd TypeWeeks();
    // Week 1 again; the page of columns, and with it the colour, goes on.
    void Restart() { J = JJ = 0; }
    // The column of the days cell of the week typed last.
    int CellColumn() const { return cell_; }

private:
    enum class WeekEnd { Confirmed, EndOfGrid };

    WeekEnd TypeWeek(GridEnd& end);
    int ReadDate(int C);

    Program& p_;
    rt::Console& con_;
    RegistrationState& g_;
    WeekDefinitions& w_;
    int J = 0, JJ = 0;  // column on the page, week number
    int KAJ = 0;        // page of columns
    int cell_ = 0;
};

GridEnd WeekGrid::TypeWeeks() {
    for (;;) {
        ++J;
        ++JJ;
        cell_ = J * 6 + 8;
        GridEnd end = GridEnd::Confirm;
        if (TypeWeek(end) == WeekEnd::EndOfGrid) return end;
        const int SW = std::accumulate(w_.W2.begin() + 1, w_.W2.begin() + JJ + 1, 0);
        if (J == GridColumns) {
            J = 0;
            ++KAJ;
        }
        if (SW > MaxDays) {
            // The week that passes the 150 days is dropped.
            --JJ;
            w_.NJ = JJ;
            return GridEnd::Confirm;
        }
        if (JJ == MaxBuildWeeks) {
            // The week tables are full: the grid ends as at an early end after this week.
            w_.NJ = JJ;
            return GridEnd::Confirm;
        }
    }
}

WeekGrid::WeekEnd WeekGrid::TypeWeek(GridEnd& end) {
    const int C = KAJ % 2 == 0 ? 5 : 7;
    for (;;) {
        con_.Locate(cell_, 10);
        con_.Color(6);
        PrintUsing(con_, "##", {JJ});
        int days = 0;
        do {
            FlushKeyboard(p_.rt);
            con_.Locate(cell_, DaysRow);
            con_.Color(C);
            const int key = p_.rt.keyboard.WaitKey();
            if (key == rt::key::Esc) {
                end = GridEnd::Abandon;
                return WeekEnd::EndOfGrid;
            }
            if (key == rt::key::Enter) {
                if (JJ == 1 && g_.FW > 1) {
                    PrintAt(con_, cell_, DaysRow, 5, "継続自動登録");
                    g_.FWK = 1;
                    end = GridEnd::Build;
                    return WeekEnd::EndOfGrid;
                }
                if (JJ > 1) {
                    PrintAt(con_, cell_, DaysRow, 5, "中途登録");
                    w_.NJ = JJ - 1;
                    end = GridEnd::Confirm;
                    return WeekEnd::EndOfGrid;
                }
                continue;
            }
            days = DaysOfKey(key);
            con_.Print(rt::PrintedNumber(days));
            w_.ZZ[JJ] = ReadDate(C);
            w_.W2[JJ] = days;
        } while (days < 1 || days > 5);

        PrintAt(con_, 39, 16, {{7, "再入力=[BS]  OK= "}, {4, "CR"}});
        for (;;) {
            const int key = p_.rt.keyboard.WaitKey();
            if (key == rt::key::Esc) {
                end = GridEnd::Abandon;
                return WeekEnd::EndOfGrid;
            }
            if (key == rt::key::Enter) {
                con_.Color(7);
                BlankAt(con_, 39, 16, 29);
                return WeekEnd::Confirmed;
            }
            if (key == rt::key::Backspace) break;
        }
        con_.Color(7);
        BlankAt(con_, cell_, DaysRow, 8);
    }
}

// The month and day; an empty entry is asked again. The cells are blanked first, so a date of the
// page before in this column cannot pass for the entry.
int WeekGrid::ReadDate(int C) {
    for (;;) {
        con_.Color(C);
        BlankAt(con_, cell_, DateRow, 4);
        con_.Locate(cell_, DateRow);
        const std::string& A = EnterAtCursor(p_.rt, p_.console, 4);
        if (!A.empty()) return static_cast<int>(rt::TextToNumber(A));
    }
}

}  // namespace

void ShowRedoOkPrompt(rt::Console& con) {
    PrintAt(con, 24, 23, {{7, "再入力 ="}, {6, "[BS]"}, {7, "     OK= "}, {4, "CR"}});
    con.SetTextWindow(23, 1);
}

Next EnterBuildWeeks(Program& p) {
    rt::Console& con = p.rt.console;
    DrawGridTexts(con);
    WeekGrid grid(p);
    for (;;) {
        const GridEnd end = grid.TypeWeeks();
        if (end == GridEnd::Abandon) return AbandonPriceHistoryEntry(p);
        if (end == GridEnd::Build || p.registration.FWK != 0) return BuildWeeklyHistory;
        ShowRedoOkPrompt(con);
        int key = 0;
        while (key != rt::key::Backspace && key != rt::key::Enter) {
            key = p.rt.keyboard.WaitKey();
            if (key == rt::key::Esc) return AbandonPriceHistoryEntry(p);
        }
        con.Color(7);
        con.Cls();
        con.SetTextWindow(0, 24);
        if (key == rt::key::Enter) return BuildWeeklyHistory;
        // The grid again from week 1; the cells of the earlier weeks stay until typed over.
        BlankAt(con, grid.CellColumn(), DaysRow, 8);
        grid.Restart();
    }
}

}  // namespace zen
