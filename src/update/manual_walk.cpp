#include "update/manual_walk.h"

#include <string>

#include "console/keyboard_helpers.h"
#include "console/line_editor.h"
#include "console/market_name.h"
#include "console/run_pause.h"
#include "console/screen_text.h"
#include "program/program.h"
#include "runtime/encoding.h"
#include "store/file_numbers.h"
#include "store/holding_link.h"
#include "store/margin_table.h"
#include "store/master_record.h"
#include "store/price_file.h"
#include "store/series_summary.h"
#include "update/bar_entry.h"
#include "update/entry_dates.h"
#include "update/margin_weeks.h"
#include "update/price_checks.h"
#include "update/stock_choice.h"
#include "update/update_kind.h"

namespace zen {
namespace {

// From an entry screen on, every wait belongs to an entry line: F10 abandons the walk. The pause
// of the stocks passed over is armed again at the next one.
void ArmEntryLineAbort(Program& p) {
    p.rt.keyboard.ArmF10();
    DisarmRunPause(p.console);
}

constexpr std::string_view SkipPauseHint = " F10 で一時停止 ";

RunPauseContext PauseContext(Program& p) {
    return {p.market, p.settings, p.flags, p.tables, p.app.modes.AT, p.screens[Screen::MainMenu],
            p.screens[Screen::UpdateMenu]};
}

// The common month-day, at (57,23): 3-4 digits, a month 1-12 and a day 1-31.
MonthDay AskCommonDate(Program& p) {
    rt::Console& con = p.rt.console;
    for (;;) {
        con.Color(5);
        con.Locate(54, 23);
        FlushKeyboard(p.rt);
        con.Print("⇒ ");
        con.Color(6);
        const std::string A = EnterAtCursor(p.rt, p.console, 4);
        if (A.empty()) continue;
        const auto md = ReadMonthDay(A);
        if (CheckInputMax4(A) == 0 && md) return *md;
        BlankAt(con, 57, 23, 4);
    }
}

// Passed over as up to date for the common date. F10 pauses the walk from here on. The lines of a
// stock passed over stay for the next one, which only puts its name in: they are drawn when the
// pause is armed, after anything else the walk showed.
Next SkipUpdatedStock(Program& p) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    const bool shown = p.console.FK10 == 2;
    if (!shown) {
        PrintAt(con, 32, 20, 15, SkipPauseHint);
        r.keyboard.ArmF10();
        p.console.FK10 = 2;
    }
    con.Locate(20, 15);
    con.Color(7);
    PrintUsing(con, "&      & ", {p.tables.index.NA(1, p.market.RC)});
    if (!shown) {
        con.Color(6);
        con.Print("は更新済みのためスキップします");
    }
    if (r.keyboard.TakeF10()) {
        PauseRunOnF10(r, p.console, PauseContext(p));
        PrintAt(con, 32, 20, 15, SkipPauseHint);  // the pause took its row away
    }
    return AdvanceToNextStock;
}

// The stock's margin balances and weekly bars, the years of its newest stored week and of the
// week entered, then its margin entry screen.
Next BeginMarginStock(Program& p, const std::string& code) {
    const int RC = p.market.RC;
    if (p.tables.attr.SFLG(RC) == 0 || !IsStockCode(code)) return AdvanceToNextStock;
    MarginTable& m = p.series.margin;
    HandEntryState& e = p.update.entry;
    if (m.FGS == 0) {
        p.market.KCD = code;
        p.series.DKR = BuildPriceFilePath(code, p.market.KD);
        // A stock without a price file has no weeks to add to: it is passed over.
        if (ReadMarginTable(p.rt.files, p.flags, p.series.DKR, m) != PriceFileResult::Done) {
            m.FGS = 0;
            return AdvanceToNextStock;
        }
        p.app.modes.SFT = WeeklyRing;
        ReadPriceSeries(p.rt.files, p.flags, p.series.DKR, WeeklyRing, p.series.bars);
    }
    const int YEAR = TodayOf(p.rt.clock->Now()).YEAR;
    int YA = YEAR;
    int YB = YEAR;
    const int newestMonth = static_cast<int>(m.M1(MarginWeeks));
    if (newestMonth == 12 && e.SMU1 == 1)
        YA = YEAR - 1;
    else if (newestMonth == 1 && e.SMU1 == 12)
        YB = YEAR - 1;
    e.SDT0 = static_cast<float>(YA * 10000 + newestMonth * 100 + static_cast<int>(m.D1(MarginWeeks)));
    e.SDTU = static_cast<float>(YB * 10000 + e.SMU1 * 100 + e.SDU1);
    ArmEntryLineAbort(p);
    return p.screens[Screen::ManualMarginEntry];
}

// The head of the entry screen of stock RC, then its lines.
Next OpenBarEntryScreen(Program& p, const std::string& code) {
    rt::Runtime& r = p.rt;
    rt::Console& con = r.console;
    HandEntryState& e = p.update.entry;
    const int RC = p.market.RC;
    const bool several = e.FGC == 2;
    const bool weekly = p.app.modes.FDW == 2;
    if (!p.summary.FKR) {
        const int WAT = p.app.menus.WAT;
        ReadBarsForUpdate(r.files, p.flags, p.series.DKR, p.app.modes.SFT, p.update.DMAX >= 1 ? WAT : 0,
                          p.update.DMAX, p.series.bars, p.summary);
    }
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    PrintAt(con, 25, 1, 7, "No.");
    PrintUsing(con, "####: ", {RC});
    con.Color(4);
    PrintUsing(con, "&  &", {code});
    con.Print(weekly ? "W " : "D ");
    con.Color(6);
    con.PrintSjis(TrimRight(p.tables.index.NA(1, RC)));
    con.Locate(52, 1);
    con.Color(13);
    PrintUsing(con, " &      & ", {rt::Utf8ToCp932(MarketName(p.tables.attr.SHIJO(RC), false))});
    con.Color(5);
    if (RC == p.market.IX) {
        PrintAt(con, 47, 5, "最終登録銘柄です");
    } else {
        FindNextStockName(p);
        if (p.update.choice.NN_s.empty()) {
            PrintAt(con, 47, 4, "最終登録銘柄です");
        } else {
            PrintAt(con, 47, 5, "次銘柄 = ");
            con.Color(7);
            con.PrintSjis(TrimRight(p.update.choice.NN_s));
        }
    }
    PrintAt(con, 71, 0, 7, r.clock->TimeText());
    PrintAt(con, 8, 3, 7, "現在 ");
    con.Color(5);
    PrintUsing(con, "(######)", {e.KD0});
    con.Color(7);
    con.Print(" 迄登録  ");
    if (several) {
        con.Color(3);
        con.Print("古い方のデータから");
        con.Color(7);
        con.Print("入力更新 (");
        con.Color(5);
        con.Print("10ｺ");
        con.Color(7);
        con.Print("まで)");
    }
    PrintAt(con, 8, 5, 15, " 4本同値:例 1450 CR or 来高 CR ");
    if (!several) {
        // The index whose prices fall as the market rises keeps its high and low the other way round.
        const bool inverted = TrimRight(code) == "1004";
        con.Locate(11, 7);
        con.Color(6);
        PrintUsing(con, inverted ? "最 安 値= ##### " : "最 高 値= ##### ", {e.MAX});
        con.Locate(11, 9);
        con.Color(4);
        PrintUsing(con, inverted ? "最 高 値= #####" : "最 安 値= #####", {e.MIN});
    } else {
        PrintAt(con, 8, 7, 7, "例:11月25日=");
        con.Color(5);
        con.Print("1125 ");
        con.Color(4);
        con.Print("CR");
        PrintAt(con, 12, 8, 7, "9月 9日= ");
        con.Color(5);
        con.Print("909 ");
        con.Color(4);
        con.Print("CR");
    }
    PrintAt(con, 30, 7, 7, "入力例 ⇒ ");
    con.Color(5);
    con.Print("1440,1450,1420,1440,227 CR");
    ArmEntryLineAbort(p);
    return StartBarEntryLines;
}

// The bars the entry produced, with the stock's record high and low they set.
void SaveEnteredBars(Program& p) {
    rt::FileTable& files = p.rt.files;
    HandEntryState& e = p.update.entry;
    StockAttributeTables& a = p.tables.attr;
    PriceSeries& bars = p.series.bars;
    const int RC = p.market.RC;
    const int SFT = p.app.modes.SFT;
    const bool weekly = SFT == WeeklyRing;
    int& WAT = p.app.menus.WAT;
    WAT = e.FGC == 1 ? 1 : 0;
    const float newest = bars.MD(IA);
    if (weekly) {
        a.WDT(RC) = newest;
        a.WF0(RC) = bars.F(IA);
    } else {
        a.DT(RC) = newest;
    }
    PriceFileResult saved =
        SaveUpdatedSeries(files, p.flags, p.tables, RC, p.series.DKR, SFT, WAT, p.update.DMAX, newest, bars, p.summary);
    // A stock without a price file, or with a ring cut short, gets its whole series written: it
    // holds the bars read and the new one.
    if (saved != PriceFileResult::Done && WAT == 1)
        saved = SaveUpdatedSeries(files, p.flags, p.tables, RC, p.series.DKR, SFT, 0, p.update.DMAX, newest, bars,
                                  p.summary);
    UpdateMasterRecord(files, RC, [&](StockMasterRecord& r) {
        if (e.FMX == 1) {
            r.Set(mf::MAX, e.MAX);
            r.Set(mf::NEWH, 1);
        }
        if (e.FMN == 1) {
            r.Set(mf::MIN, e.MIN);
            r.Set(mf::NEWL, 1);
        }
        if (weekly) r.Set(mf::WF0, bars.F(IA));
    });
    e.FMX = e.FMN = 0;
}

}  // namespace

Next AskManualEntryMode(Program& p) {
    rt::Console& con = p.rt.console;
    HandEntryState& e = p.update.entry;
    const bool margin = p.app.modes.FDW == 3;
    if (margin) PrintAt(con, 2, 23, 6, "信用更新:");
    PrintAt(con, 11, 23, 7, "レコード数=[1]   レコード数≧[2]");
    FlushKeyboard(p.rt);
    int key;
    do key = p.rt.keyboard.WaitKey();
    while (key != '1' && key != '2');
    if (key == '1') {
        e.FGC = 1;
        p.update.DMAX = 1;
        PrintAt(con, 11, 23, 15, "レコード数=[1] ");
        if (margin) PrintAt(con, 2, 23, 6, "信用更新:");
        PrintAt(con, 27, 23, 5, "更新月日(例:11月05日→1105)");
        const MonthDay md = AskCommonDate(p);
        const Today today = TodayOf(p.rt.clock->Now());
        e.DT = LatestDateNotAfter(md.value, today.MD, today.YEAR);
        e.SDT_s = (md.value < 1000 ? "0" : "") + std::to_string(md.value);
        e.MU1 = md.month;
        e.DU1 = md.day;
        if (margin) {
            e.SMU1 = md.month;
            e.SDU1 = md.day;
        }
    } else {
        e.FGC = 2;
        PrintAt(con, 27, 23, 15, "レコード数≧[2] ");
    }
    PrintAt(con, 63, 23, 7, "訂正=[BS] OK=");
    con.Color(4);
    con.Print("CR");
    for (;;) {
        FlushKeyboard(p.rt);
        key = p.rt.keyboard.WaitKey();
        if (key == rt::key::Backspace) {
            ClearRows(con, 23, 1);
            return ChooseUpdateKind;
        }
        if (key != rt::key::Enter) continue;
        if (p.app.menus.UP != 1) return AskStockToUpdate;
        con.SetTextWindow(0, 24);
        con.Cls();
        return BeginWalk;
    }
}

Next BeginWalk(Program& p) {
    p.rt.keyboard.DropPendingF10();
    // Margin weeks in memory are another walk's, or another import's stock's: read them afresh.
    p.series.margin.FGS = 0;
    return BeginStockUpdate;
}

Next BeginStockUpdate(Program& p) {
    rt::Runtime& r = p.rt;
    HandEntryState& e = p.update.entry;
    MarketState& m = p.market;
    StockAttributeTables& a = p.tables.attr;
    p.console.ICA = 1;
    if (m.RC > m.IX) return EndWalk(p);
    const int RC = m.RC;
    const StockMasterRecord record = ReadMasterRecord(r.files, MasterFile, RC);
    const std::string code = TrimRight(record.Get(mf::CODE));
    a.FSTK(RC) = record.Get(mf::FSTK);
    e.FGU = 0;
    const int FDW = p.app.modes.FDW;
    if (FDW == 3) return BeginMarginStock(p, code);

    const bool weekly = FDW == 2;
    // Weekly bars are typed only for stocks that keep no daily bars: the others get theirs from
    // the weekly build. A record whose code cannot name a price file has no bars to extend.
    if ((weekly && a.DW(RC) != 0) || !IsStockCode(code)) return AdvanceToNextStock;
    int& SFT = p.app.modes.SFT;
    if (weekly) {
        SFT = WeeklyRing;
        a.WDT(RC) = record.Get(mf::WDT);
        a.WF0(RC) = record.Get(mf::WF0);
    } else {
        SFT = DailyRing;
        a.DT(RC) = record.Get(mf::DT);
        a.F0(RC) = record.Get(mf::F0);
    }
    e.MAX = record.Get(mf::MAX);
    e.MIN = record.Get(mf::MIN);
    e.FMX = e.FMN = 0;
    e.KD0 = weekly ? a.WDT(RC) : a.DT(RC);
    m.KCD = code;
    p.series.DKR = BuildPriceFilePath(code, m.KD);
    // A ring whose newest position is damaged cannot be read: bars appended to it or written over
    // it would lose the stored ones.
    if (ReadPriceSeries(r.files, p.flags, p.series.DKR, SFT, p.series.bars) == PriceFileResult::DamagedHeader)
        return AdvanceToNextStock;
    if (e.FGC == 2 || e.DT > e.KD0) return OpenBarEntryScreen(p, code);
    return SkipUpdatedStock(p);
}

Next SaveStockUpdate(Program& p) {
    HandEntryState& e = p.update.entry;
    ScreenModes& s = p.app.modes;
    rt::Console& con = p.rt.console;
    if (s.FLG + e.FGU != 0) {
        ClearRows(con, 23, 1);
        if (s.FLG == 1 && p.tables.attr.SFLG(p.market.RC) != 0) SaveMarginWeeks(p, p.market.RC);
        if (s.FDW != 3) SaveEnteredBars(p);
    }
    if (e.KPLS != 0 && s.FLGP != 0) {
        e.KPLS = s.FLGP = 0;
        ClearRows(con, 8, 16);
        return StartBarEntryLines;
    }
    if (s.FLG != 0 && s.FLGP != 0) {
        e.SDU1 += 1;
        e.DT += 1;
        ClearRows(con, 8, 16);
    }
    if (s.FLGP == 0 && p.market.IX == 1) return EndWalk(p);
    return AdvanceToNextStock;
}

Next AdvanceToNextStock(Program& p) {
    p.summary.FKR = false;
    p.series.margin.FGS = 0;
    ScreenModes& s = p.app.modes;
    if (s.FLG != 0 && s.FLGP != 0) {
        s.FLGP = 0;
        return p.screens[Screen::ManualMarginEntry];
    }
    if (p.market.IX >= 1) ++p.market.RC;
    return BeginStockUpdate;
}

Next EndWalk(Program& p) {
    DisarmRunPause(p.console);
    return p.screens[Screen::UpdateMenu];
}

void AbortManualEntry(Program& p) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(0, 24);
    con.Color(7, 0);
    con.Cls();
    ContinueAt(EndWalk(p));
}

int EntryLineKey(Program& p) {
    const int key = p.rt.keyboard.WaitKeyOrF10();
    if (key == rt::key::F10) AbortManualEntry(p);
    return key;
}

std::string EntryLineField(Program& p, int length) {
    p.rt.console.ShowCursor(true);
    p.console.L = length;
    const std::string* text = EditFieldUntilF10(p.rt, p.console);
    p.rt.console.ShowCursor(false);
    if (!text) AbortManualEntry(p);
    return *text;
}

}  // namespace zen
