// The received price import: the rules a line meets in the stock it names, what an accepted line
// writes, the prompt, the passes over the markets and the hand-overs at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import_fixture.h"
#include "line_items.h"
#include "store/change_text.h"
#include "update/import_progress.h"
#include "update/import_tally.h"
#include "update/price_import_line.h"
#include "update/received_codes.h"

namespace zen {
namespace {

using test::DailyUpTo;
using test::FixtureStock;
using test::ImportScreen;
using test::Stocks;

constexpr float Newest = 260105;  // the stocks' newest daily bar; the clock stands on 2026-01-10

// Records 1-2 the index series, 3-27 the groups, then stocks with the codes and digit settings
// the rules turn on.
std::vector<FixtureStock> RuleStocks() {
    // Positions count from 0 but records from 1: s[0] is record 1, the series that code 0 names,
    // and s[1] is record 2, the series of code 10. The RC of a case below is a record number, so
    // the order of the add calls matters.
    std::vector<FixtureStock> s = Stocks(27);
    s[0].code = "1001";
    s[1].code = "1002";
    s[0].KETAJD = s[1].KETAJD = 3;
    auto add = [&](const char* code, int KETAJK, int KETAJD) {
        FixtureStock f = Stocks(1)[0];
        f.code = code;
        f.name = std::string("銘柄") + code;
        f.KETAJK = KETAJK;
        f.KETAJD = KETAJD;
        s.push_back(f);
    };
    // 6439 and 6440 have the same settings, so the different outcomes of their class n lines in
    // Prime come from the code alone.
    add("6439", 0, 3);  // 28
    add("6440", 0, 3);  // 29
    // The line writes this code as 130. Codes made of digits match by value, so the leading zero
    // does not matter, while a code with a letter has to match exactly.
    add("0130", 0, 3);  // 30
    add("285A", 0, 3);  // 31
    // A shift of 1 divides the prices by ten and rounds to whole numbers: 1225 gives 122.5 and is
    // stored as 123, 1215 gives 121.5 and is stored as 122, and 1234 gives 123.
    add("7203", 1, 3);  // 32
    // Records 33 to 36 differ in the volume unit. A received 123456 is stored as 123.456 with unit
    // 0, 1.23456 with unit 1, 1234.56 with unit 2 and unchanged with unit 3.
    add("7204", 0, 0);  // 33
    add("7205", 0, 1);  // 34
    add("7206", 0, 2);  // 35
    add("7207", 0, 3);  // 36
    return s;
}

// Each case passes one line straight to the line import, without the prompt or a received file,
// and checks the outcome it is given. An updated stock must then hold the new bar, and a line that
// updates nothing must leave the master file as it was.
TEST(PriceImportLine, RulesInTheStockItNames) {
    const struct {
        const char* what;
        float SIJO;
        const char* line;
        int RC;  // the stock updated, 0 none
        LineOutcome outcome;
        // Cases that update nothing leave these out. They are then zero and are not compared.
        float O, H, L, F, D;  // the stored bar of an updated stock
    } cases[] = {
        {"an exempt code of class n in Prime", 1, "20260106,6439,n,500,510,490,505,1000", 28,
         LineOutcome::Updated, 500, 510, 490, 505, 1000},
        {"class n in Prime", 1, "20260106,6440,n,500,510,490,505,1000", 0, LineOutcome::PassedOver},
        {"class n in Growth", 3, "20260106,6440,n,500,510,490,505,1000", 29, LineOutcome::Updated,
         500, 510, 490, 505, 1000},
        {"class n without an open in Growth", 3, "20260106,6440,n,0,510,490,505,1000", 0,
         LineOutcome::PassedOver},
        {"no open: four prices at the last close, no volume", 1,
         "20260106,6440,t,0,510,490,505,1000", 29, LineOutcome::Updated, 1000, 1000, 1000, 1000, 0},
        {"code 0 is the Nikkei series", 1, "20260106,0,i,38000,38200,37900,38100,5", 1,
         LineOutcome::Updated, 38000, 38200, 37900, 38100, 5},
        {"code 10 is the TOPIX series", 1, "20260106,10,i,2700,2710,2690,2705,7", 2,
         LineOutcome::Updated, 2700, 2710, 2690, 2705, 7},
        {"an index line of another code", 1, "20260106,11,i,2700,2710,2690,2705,7", 0,
         LineOutcome::PassedOver},
        {"digits by value", 1, "20260106,130,t,90,91,89,90,1", 30, LineOutcome::Updated, 90, 91, 89,
         90, 1},
        {"a letter code exactly", 1, "20260106,285A,t,90,91,89,90,1", 31, LineOutcome::Updated, 90,
         91, 89, 90, 1},
        {"another letter is another stock", 1, "20260106,285B,t,90,91,89,90,1", 0,
         LineOutcome::Unregistered},
        {"the day already stored", 1, "20260105,7207,t,90,91,89,90,1", 0, LineOutcome::UpToDate},
        {"shift 1: a half away from zero", 1, "20260106,7203,t,1225,1234,1215,1234,9", 32,
         LineOutcome::Updated, 123, 123, 122, 123, 9},
        {"volume unit 0", 1, "20260106,7204,t,1,1,1,1,123456", 33, LineOutcome::Updated, 1, 1, 1, 1,
         123.456f},
        {"volume unit 1", 1, "20260106,7205,t,1,1,1,1,123456", 34, LineOutcome::Updated, 1, 1, 1, 1,
         1.23456f},
        {"volume unit 2", 1, "20260106,7206,t,1,1,1,1,123456", 35, LineOutcome::Updated, 1, 1, 1, 1,
         1234.56f},
        {"volume unit 3", 1, "20260106,7207,t,1,1,1,1,123456", 36, LineOutcome::Updated, 1, 1, 1, 1,
         123456},
        {"a code that is no code is never 0", 1, "20260106,ABC,t,1,1,1,1,1", 0,
         LineOutcome::Unreadable},
        {"a price that is no whole number", 1, "20260106,7207,t,1.5,1,1,1,1", 0,
         LineOutcome::Unreadable},
        {"month 13", 1, "20261306,7207,t,1,1,1,1,1", 0, LineOutcome::BadDate},
    };
    const std::vector<FixtureStock> stocks = RuleStocks();
    for (const auto& c : cases) {
        // A new screen for each case keeps them apart. A bar stored by one case would otherwise
        // make a later line for the same stock and day count as already stored.
        ImportScreen s;
        s.WriteMaster(stocks);
        for (const FixtureStock& f : stocks) s.WritePriceFile(f.code, DailyUpTo(Newest));
        const std::vector<std::uint8_t> before = test::FileBytes(s.Market() / "ECONO.DAT");
        Program& p = s.Ready();
        // Only the market number changes. The files stay where the fixture wrote them, so the
        // Prime and Growth cases meet the same stocks.
        p.market.SIJO = c.SIJO;
        // The tally has to start afresh before the line is imported, because the outcome is read
        // from entry 1, the first line counted.
        StartTally(p.update.import);
        const ReceivedCodeLookup codes(p.tables.index, p.market.IX);
        ImportReceivedPriceLine(p, test::LineItems(c.line), codes);
        EXPECT_EQ(static_cast<LineOutcome>(p.update.import.lineOutcome.at(1)), c.outcome) << c.what;
        if (c.RC == 0) {
            EXPECT_EQ(test::FileBytes(s.Market() / "ECONO.DAT"), before) << c.what;
            continue;
        }
        const PriceSeries ring = s.Ring(stocks[static_cast<std::size_t>(c.RC - 1)].code, DailyRing);
        EXPECT_EQ(ring.MD(IA), 260106) << c.what;
        EXPECT_EQ(ring.O(IA), c.O) << c.what;
        EXPECT_EQ(ring.H(IA), c.H) << c.what;
        EXPECT_EQ(ring.L(IA), c.L) << c.what;
        EXPECT_EQ(ring.F(IA), c.F) << c.what;
        EXPECT_EQ(ring.D(IA), c.D) << c.what;
        // The old newest day must now stand one slot back, which shows that the ring moved on and
        // the new bar did not overwrite it.
        EXPECT_EQ(ring.MD(IA - 1), Newest) << c.what;
        EXPECT_EQ(s.Stored(c.RC, mf::DT), 260106) << c.what;
    }
}

// The newest bars of a stock on five days, each with its own close, low and volume.
std::vector<test::Bar> VaryingBars() {
    // The last five closes become 1000, 1010, 1020, 1030 and 1040, the lows 980 to 984 and the
    // volumes 100 to 104. As all of them differ, a summary field filled from the wrong day shows
    // up.
    std::vector<test::Bar> bars = DailyUpTo(Newest, 1000, 150);
    for (int k = 0; k < 5; ++k) {
        test::Bar& b = bars[bars.size() - 5 + static_cast<std::size_t>(k)];
        b.f = 1000 + 10 * static_cast<float>(k);
        b.l = 980 + static_cast<float>(k);
        b.d = 100 + static_cast<float>(k);
    }
    return bars;
}

// In Standard, where no industry update follows to take the screen.
TEST(PriceImport, AnAcceptedLineMovesTheRingOnAndWritesTheSummary) {
    ImportScreen s;
    auto stocks = Stocks(28);
    stocks[27].KETAJD = 3;
    s.WriteMaster(stocks, 2);
    const std::vector<test::Bar> old = VaryingBars();
    s.WritePriceFile("1328", old, {}, 2);
    s.InMarket(2);
    s.WriteReceived("day20260106g.txt", {"20260106,1328,t,1045,1160,1030,1150,777"});
    // Starts from the record as it stands before the import and sets just the fields an accepted
    // line should change. Comparing all the bytes later also catches a write to any other field.
    std::vector<std::uint8_t> expected = s.MasterRecordBytes(28, 2);
    {
        StockMasterRecord r(expected);
        r.Set(mf::DT, 260106);
        // The summary keeps four days, from the oldest in 7 to the newest in 0. With the new day
        // added, the closes of 1000 and 1010 have dropped out and 1020 comes first. Lows and
        // volumes follow the same pattern.
        r.Set(mf::F7, 1020);
        r.Set(mf::F8, 1030);
        r.Set(mf::F9, 1040);
        r.Set(mf::F0, 1150);
        r.Set(mf::L7, 982);
        r.Set(mf::L8, 983);
        r.Set(mf::L9, 984);
        r.Set(mf::L0, 1030);
        r.Set(mf::D7, 102);
        r.Set(mf::D8, 103);
        r.Set(mf::D9, 104);
        r.Set(mf::D0, 777);
        // The extreme follows the close of 1150, not the day's high of 1160. The minimum of 900
        // stays, as no price of the day goes below it.
        r.Set(mf::MAX, 1150);  // widened from 1100
        r.Set(mf::MIN, 900);
        r.Set(mf::FUP, 1);
        r.Set(mf::FDN, 0);
        // The change is taken from the previous close: 1150 - 1040 = 110. Being a rise, it also
        // sets FUP to 1 and FDN to 0.
        r.SetRight(mf::DSA, FormatChangeText(110));
    }
    // The keys are 0 for the price import, 1 for a one-day file, the month and day 0106, {Enter}
    // to end the date and {Enter} to accept the file name.
    EXPECT_FALSE(s.Import("010106{Enter}{Enter}"));
    EXPECT_EQ(s.MasterRecordBytes(28, 2), expected);
    const PriceSeries ring = s.Ring("1328", DailyRing, 2);
    // Ring slots count from 1 and the vector from 0. Slot i held old[i - 1] before the import, so
    // after moving on by one day it holds old[i], and old[0] is gone.
    for (int i = 1; i < IA; ++i) {
        const test::Bar& b = old[static_cast<std::size_t>(i)];
        ASSERT_EQ(ring.MD(i), b.date) << i;
        ASSERT_EQ(ring.F(i), b.f) << i;
        ASSERT_EQ(ring.D(i), b.d) << i;
    }
    EXPECT_EQ(ring.MD(IA), 260106);
    EXPECT_EQ(ring.O(IA), 1045);
    EXPECT_EQ(ring.H(IA), 1160);
    EXPECT_EQ(ring.F(IA), 1150);
    // The stock's cell: the first of page 1.
    EXPECT_SHOWS(s, 1, 2, "銘柄28    1150");
    EXPECT_EQ(s.Fg(1, 2), 5);
    EXPECT_EQ(s.Fg(9, 2), 6);
}

TEST(PriceImport, AFileImportedTwiceWritesNothingAndSaysSo) {
    ImportScreen s;
    s.WriteMaster(Stocks(29));
    s.WritePriceFile("1328", DailyUpTo(Newest));
    s.WritePriceFile("1329", DailyUpTo(Newest));
    s.WriteReceived("day20260106g.txt", {"20260106,1328,t,1,1,1,1,1", "20260106,1329,t,1,1,1,1,1",
                                         "20260106,4444,t,1,1,1,1,1"});
    EXPECT_FALSE(s.Import("010106{Enter}{Enter}"));
    // Taken after the first import, so the comparison covers just what the second one does.
    const auto master = test::FileBytes(s.Market() / "ECONO.DAT");
    const auto file = test::FileBytes(s.HostPath("1328"));
    // Nothing updated: the tally waits for [SPC].
    EXPECT_FALSE(s.Import("010106{Enter}{Enter}0106{Enter}{Enter}"));
    EXPECT_EQ(test::FileBytes(s.Market() / "ECONO.DAT"), master);
    EXPECT_EQ(test::FileBytes(s.HostPath("1328")), file);
    EXPECT_SHOWS(s, 2, 22, "更新     0銘柄   更新済みの行     2   未登録の行     1");
    EXPECT_SHOWS(s, 56, 22, "更新された銘柄なし");
    EXPECT_EQ(s.Fg(56, 22), 6);
    EXPECT_SHOWS(s, 2, 23, "読めない行     0   日付の誤った行     0   確認=[SPC]");
    EXPECT_EQ(s.Fg(2, 23), 7);
    EXPECT_EQ(s.Fg(44, 23), 6);
    EXPECT_SHOWS(s, 1, 2, "              ");  // no cell
}

// The four lines give one update, two unreadable lines (the code ABC and the line that ends after
// six items) and one bad date, 2026016, which has seven digits. The tally waits for [SPC] although
// a stock was updated, since such lines must not pass unnoticed.
TEST(PriceImport, UnreadableLinesAndBadDatesAreToldAtTheEnd) {
    ImportScreen s;
    s.WriteMaster(Stocks(29));
    s.WritePriceFile("1328", DailyUpTo(Newest));
    s.WriteReceived("day20260106g.txt", {"20260106,1328,t,1,1,1,1,1", "20260106,ABC,t,1,1,1,1,1",
                                         "2026016,1329,t,1,1,1,1,1", "20260106,1329,t,1,1,1"});
    EXPECT_FALSE(s.Import("010106{Enter}{Enter}"));
    EXPECT_SHOWS(s, 2, 22, "更新     1銘柄   更新済みの行     0   未登録の行     0");
    EXPECT_SHOWS(s, 56, 22, "                  ");
    EXPECT_SHOWS(s, 2, 23, "読めない行     2   日付の誤った行     1   確認=[SPC]");
    EXPECT_EQ(s.Ring("1328", DailyRing).MD(IA), 260106);
    EXPECT_EQ(s.Ring("1329", DailyRing).MD(IA), 0);  // never got a price file
}

TEST(PriceImport, ThePrompt) {
    ImportScreen s;
    auto stocks = Stocks(28);
    // The dates in the prompt, daily and weekly, are those of record 1, the first index series.
    stocks[0].DT = 260105;
    stocks[0].WDT = 251226;
    s.WriteMaster(stocks);
    EXPECT_FALSE(s.Import("0"));
    EXPECT_SHOWS(s, 4, 6, "★ 受信データ利用でPrime 日足/週足データを一括更新します");
    EXPECT_EQ(s.Fg(23, 6), 5);
    EXPECT_SHOWS(s, 16, 10, "日足:260105 週足:251226 まで更新済み");
    EXPECT_EQ(s.Fg(21, 10), 6);
    EXPECT_EQ(s.Fg(33, 10), 7);
    EXPECT_SHOWS(s, 16, 12, "更新：1日分=[1] 1週分=[2] (CR=1)  ⇒ ");
    // Keys that name no kind are ignored.
    EXPECT_FALSE(
        s.Import("0"
                 "3,"));
    EXPECT_SHOWS(s, 16, 14, std::string(30, ' '));
    EXPECT_FALSE(
        s.Import("0"
                 "1"));
    // The chosen kind is lit in colour 15. While the kind is still being asked it has colour 5,
    // which the check after [BS] relies on.
    EXPECT_EQ(s.Fg(22, 12), 15);
    EXPECT_SHOWS(s, 53, 12, "1");
    EXPECT_SHOWS(s, 40, 17, "day20260605g.txt; 黄色部自動設定");
    EXPECT_EQ(s.Fg(47, 17), 7);
    EXPECT_SHOWS(s, 16, 14, "受信データ:月日 (例  605 or 1021) ⇒ ");
    EXPECT_FALSE(
        s.Import("0"
                 "2"));
    EXPECT_EQ(s.Fg(32, 12), 15);
    EXPECT_SHOWS(s, 40, 17, "dwk20261023g.txt");
    EXPECT_SHOWS(s, 16, 14, "受信データ:月日 (例  605 or 1023) ⇒ ");
    // The date: digits only, at most four.
    for (const char* entry : {"12345", "1a", "4/7", ""}) {
        // All four entries, the empty one included, leave the sample name standing and clear the
        // field, so no file name is ever built from them.
        EXPECT_FALSE(s.Import(std::string("01") + entry + "{Enter}")) << entry;
        EXPECT_SHOWS(s, 40, 17, "day20260605g.txt") << entry;  // the template: no name yet
        EXPECT_SHOWS(s, 53, 14, "      ") << entry;
    }
    EXPECT_FALSE(s.Import("01605{Enter}"));
    EXPECT_SHOWS(s, 41, 17, "\\day20260605g.txt");
    EXPECT_EQ(s.Fg(41, 17), 5);
    // The end-of-week key is offered for a one-day file. The key line for a one-week file, checked
    // below, leaves it out.
    EXPECT_SHOWS(s, 24, 20, "中止=[Esc]   訂正=[BS]   週末=[End]   OK= CR");
    EXPECT_FALSE(s.Import("021226{Enter}"));  // a December date typed in January: last year
    EXPECT_SHOWS(s, 41, 17, "\\dwk20251226g.txt");
    EXPECT_SHOWS(s, 34, 20, "中止=[Esc]   訂正=[BS]   OK= CR");
    // [BS] asks again from the kind; [Esc] leaves for the update menu.
    EXPECT_FALSE(s.Import("01605{Enter}{BS}"));
    EXPECT_SHOWS(s, 20, 20, std::string(50, ' '));
    EXPECT_SHOWS(s, 41, 17, "                  ");
    EXPECT_EQ(s.Fg(22, 12), 5);  // the kind is asked again
    EXPECT_FALSE(s.Import("01605{Enter}{Esc}"));
    EXPECT_SHOWS(s, 24, 8, "1　株価日足データ ･･･ 手入力更新");
    EXPECT_FALSE(s.Import("0{Esc}"));
    EXPECT_SHOWS(s, 24, 8, "1　株価日足データ ･･･ 手入力更新");
    // A key that is no kind builds a one-day name with no keys shown.
    EXPECT_FALSE(s.Import("0a605{Enter}"));
    EXPECT_SHOWS(s, 41, 17, "\\day20260605g.txt");
    EXPECT_SHOWS(s, 20, 20, std::string(50, ' '));
}

// A missing file and a different folder setting lead to the same message, which gives the full
// path. [SPC] then goes back to the choice of the kind, not just to the date.
TEST(PriceImport, AMissingFileOrFolderIsToldAndAskedAgain) {
    for (const char* folder : {"\\RECV", "\\NO"}) {
        ImportScreen s;
        s.WriteMaster(Stocks(28));
        s.Ready();
        s.P().settings.ND = folder;
        s.StopAtMainMenu();
        s.Received();
        EXPECT_FALSE(s.Run("010107{Enter}{Enter}", Screen::UpdateMenu));
        const std::string path = std::string(folder) + "\\day20260107g.txt";
        EXPECT_SHOWS(s, 4, 22, "ファイル " + path + " なし．正しいファイル名を再入力．確認=[SPC]")
            << folder;
        EXPECT_EQ(s.Fg(4, 22), 6);
        // The text before the path is nine columns wide, so the path starts at column 13 and has a
        // colour of its own.
        EXPECT_EQ(s.Fg(13, 22), 5);
        EXPECT_FALSE(s.Run("010107{Enter}{Enter}{SPC}", Screen::UpdateMenu));
        EXPECT_SHOWS(s, 16, 12, "更新：1日分=[1] 1週分=[2] (CR=1)  ⇒ ") << folder;
        EXPECT_SHOWS(s, 4, 22, "        ");
    }
}

TEST(PriceImport, EveryMarketInTurnReadsTheFileFourTimesAndEndsInPrime) {
    ImportScreen s;
    for (int m = 1; m <= 4; ++m) {
        s.WriteMaster(Stocks(28), m);
        s.WritePriceFile("1328", DailyUpTo(Newest), {}, m);
    }
    s.WriteReceived("day20260106g.txt", {"20260106,1328,t,1,1,1,1,1"});
    Program& p = s.InMarket(2);  // the cycle starts at the current market
    p.settings.SEQU = 1;
    EXPECT_FALSE(s.Import("010106{Enter}{Enter}"));
    for (int m = 1; m <= 4; ++m) {
        // Begun in market 2, the cycle imports into markets 2, 3 and 4 and then stops in market 1
        // without importing there, so that market keeps its old newest day.
        EXPECT_EQ(s.Ring("1328", DailyRing, m).MD(IA), m == 1 ? Newest : 260106) << m;
        EXPECT_EQ(s.Stored(28, mf::DT, m), m == 1 ? Newest : 260106) << m;
    }
    EXPECT_EQ(p.market.SIJO, 1);
    EXPECT_EQ(p.market.KD, "C:\\D1\\");
    EXPECT_EQ(p.market.IX, 28);
}

TEST(PriceImport, AOneDayFileInPrimeUpdatesTheGroupsAndOtherMarketsNot) {
    for (int market : {1, 2}) {
        ImportScreen s;
        auto stocks = Stocks(28);
        // Makes record 28 a member of group 3, whose own bars are in the file of code 1303.
        stocks[27].GCD = 3;
        s.WriteMaster(stocks, market);
        s.WritePriceFile("1303", DailyUpTo(Newest, 500), {}, market);
        s.WritePriceFile("1328", DailyUpTo(Newest), {}, market);
        s.WriteReceived("day20260106g.txt", {"20260106,1328,t,1200,1200,1200,1200,10"});
        s.InMarket(market);
        // {End} in place of the second {Enter} accepts the file as the last of the week. In market
        // 1 this leads on to the weekly build; in market 2 neither the groups nor the weekly bars
        // follow.
        EXPECT_FALSE(s.Import("010106{Enter}{End}"));
        const PriceSeries group = s.Ring("1303", DailyRing, market);
        if (market == 1) {
            EXPECT_EQ(group.MD(IA), 260106);
            // The group has one member, so its close is that member's 1200, far from its own
            // earlier 500.
            EXPECT_EQ(group.F(IA), 1200);
            EXPECT_EQ(s.Stored(3, mf::DT, 1), 260106);
            // Confirmed as the end of the week: the weekly build follows at once.
            EXPECT_SHOWS(s, 6, 6, "自動作成する週足の数 （1-30  CR=1 ）⇒ ");
        } else {
            EXPECT_EQ(group.MD(IA), Newest);
            EXPECT_SHOWS(s, 6, 6, "                    ");  // the main menu, not the weekly build
        }
    }
}

TEST(PriceImport, AOneWeekFileTakesEachDayAndEndsInTheWeeklyMenu) {
    ImportScreen s;
    auto stocks = Stocks(28);
    stocks[27].GCD = 3;
    s.WriteMaster(stocks);
    s.WritePriceFile("1303", DailyUpTo(Newest, 500));
    s.WritePriceFile("1328", DailyUpTo(Newest));
    // The line for 4444 names no registered stock and stands between the two days. It must neither
    // stop the second day nor hold the screen for [SPC]: the weekly menu opens without that key.
    s.WriteReceived("dwk20260109g.txt",
                    {"20260106,1328,t,1100,1100,1100,1100,10", "20260106,4444,t,1,1,1,1,1",
                     "20260107,1328,t,1300,1300,1300,1300,10"});
    EXPECT_FALSE(s.Import("020109{Enter}{Enter}"));
    const PriceSeries stock = s.Ring("1328", DailyRing);
    EXPECT_EQ(stock.MD(IA - 1), 260106);
    EXPECT_EQ(stock.MD(IA), 260107);
    // The group took each day as its member's line closed it.
    const PriceSeries group = s.Ring("1303", DailyRing);
    EXPECT_EQ(group.MD(IA - 1), 260106);
    EXPECT_EQ(group.F(IA - 1), 1100);
    EXPECT_EQ(group.MD(IA), 260107);
    EXPECT_EQ(group.F(IA), 1300);
    EXPECT_SHOWS(s, 11, 2, "Prime：週足の更新");
    // The program has to be left in the weekly mode and on the weekly ring, as the menu now open
    // works on weekly bars.
    EXPECT_EQ(s.P().app.modes.FDW, 2);
    EXPECT_EQ(s.P().app.modes.SFT, WeeklyRing);
}

TEST(PriceImport, TheHundredthAndHundredAndFirstCells) {
    ImportScreen s;
    s.WriteMaster(Stocks(28));
    Program& p = s.Ready();
    // Cells run down rows 2 to 21 in five columns, each 16 wide, 100 to a page. With 99 before it,
    // the next stands at column 1 + 4 * 16 = 65, row 2 + 19 = 21.
    p.app.menus.MUP = 99;
    p.update.PAGE = 1;
    p.update.SKIP = 0;
    p.update.DSE = 1;
    // The name is held in CP932, where these characters take two bytes each. The cell gives it
    // eight columns, so four characters remain, and a shorter name is filled up with spaces to
    // keep the price in place.
    p.update.import.KNA_s = rt::Utf8ToCp932("長い名前の銘柄です");
    p.series.bars.F(IA) = 1234;
    ShowUpdatedStockEntry(p);
    EXPECT_SHOWS(s, 65, 21, "長い名前  1234");
    EXPECT_EQ(s.Fg(65, 21), 5);
    EXPECT_EQ(s.Fg(75, 21), 6);
    // The hundredth cell completes the page, so the page number goes up at once. The next cell
    // starts at the top left with both colours changed, from 5 and 6 to 6 and 7, which sets it off
    // from the older cells.
    EXPECT_EQ(p.update.PAGE, 2);
    p.update.import.KNA_s = rt::Utf8ToCp932("短い");
    ShowUpdatedStockEntry(p);
    EXPECT_SHOWS(s, 1, 2, "短い      1234");
    EXPECT_EQ(s.Fg(1, 2), 6);
    EXPECT_EQ(s.Fg(9, 2), 7);
    // The line of the last record starts the next entry at the first cell again.
    p.update.import.MRC = p.market.IX;
    ShowUpdatedStockEntry(p);
    EXPECT_EQ(p.app.menus.MUP, 0);
    EXPECT_EQ(p.update.import.MRC, 0);
}

}  // namespace
}  // namespace zen
