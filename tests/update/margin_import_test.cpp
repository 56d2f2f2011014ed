// The received margin import: the rules of its lines in the stocks they name, the block and the
// record an accepted week writes, the prompt, and the passes over the markets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import_fixture.h"
#include "update/import_progress.h"

namespace zen {
namespace {

using test::DailyUpTo;
using test::ImportScreen;
using test::Stocks;
using test::WeeksUpTo;

// The line has ten items: the code is the second, the date the fourth, and the sell and buy
// balances the ninth and tenth. The other items are fillers the tests give no meaning to.
std::string Line(const std::string& code, const char* date, const char* sell, const char* buy) {
    return "M," + code + ",x," + date + ",0,0,0,0," + sell + "," + buy;
}

// One file carries nine lines, most of them standing for a rule of their own. Four enter a block:
// 1328, 1329, 1332 and 1334. Five change nothing: 1330 keeps no margin balances, 1331 is dated six
// weeks after its stored 12/25, 1333 has no price file, 9999 is not in the master, and 1335
// repeats the stored day.
TEST(MarginImport, AWeekEntersTheBlocksOfTheStocksItNames) {
    ImportScreen s;
    auto stocks = Stocks(36);
    for (int J = 28; J <= 36; ++J) stocks[static_cast<std::size_t>(J - 1)].SFLG = 1;
    // The unit scales both balances, so the received 12000 and 30000 are stored as 12 and 30.
    stocks[27].BSUT = 1000;  // 1328: in thousands
    stocks[28].KETAJK = 2;   // 1329: as received
    // The loops build file names as 1300 + J, so record 30 has to carry the code 1330 for its
    // files to be found.
    stocks[29].code = "1330";
    stocks[29].SFLG = 0;    // 1330: keeps no margin balances
    stocks[31].KETAJK = 2;  // 1332
    stocks[33].BSUT = 1;    // 1334: single shares, as received
    s.WriteMaster(stocks);
    for (int J = 28; J <= 35; ++J) {
        const std::string code = std::to_string(1300 + J);
        if (J == 33) continue;  // 1333 has no price file
        s.WritePriceFile(code, DailyUpTo(260105));
        s.WriteMargin(code, WeeksUpTo(12, 25));
    }
    // Taken before the import because the block moves down one week: week j must afterwards equal
    // the old week j + 1, and the oldest week drops out.
    const MarginTable before = s.Margin("1328");
    s.WriteReceived("mar20260108g.txt",
                    {Line("1328", "20260108", "12000", "30000"),
                     Line("1329", "20260108", "5000", "0"), Line("1330", "20260108", "1", "1"),
                     Line("1331", "20260205", "1", "1"), Line("1332", "20260108", "0", "700"),
                     Line("1333", "20260108", "1", "1"), Line("1334", "20260108", "5000", "6000"),
                     Line("9999", "20260108", "1", "1"), Line("1335", "20251225", "1", "1")});
    // Returns the bytes of a price file as they stand at the call. The calls before the import
    // keep them, the calls after it compare with them.
    const auto unchanged = [&](const char* code) { return test::FileBytes(s.HostPath(code)); };
    const auto f1330 = unchanged("1330"), f1331 = unchanged("1331"), f1335 = unchanged("1335");
    // The keys choose the margin balances, then the received file, type the month and day 0108,
    // and confirm the file name with the last {Enter}.
    EXPECT_FALSE(s.Import("31{Enter}108{Enter}{Enter}"));
    const MarginTable m = s.Margin("1328");
    for (int j = 1; j < MarginWeeks; ++j) {
        ASSERT_EQ(m.M1(j), before.M1(j + 1)) << j;
        ASSERT_EQ(m.D1(j), before.D1(j + 1)) << j;
        ASSERT_EQ(m.UN(j), before.UN(j + 1)) << j;
        ASSERT_EQ(m.KN(j), before.KN(j + 1)) << j;
    }
    EXPECT_EQ(m.M1(MarginWeeks), 1);
    EXPECT_EQ(m.D1(MarginWeeks), 8);
    EXPECT_EQ(m.UN(MarginWeeks), 12);  // exactly 12, not 12.000001
    EXPECT_EQ(m.KN(MarginWeeks), 30);
    EXPECT_EQ(s.Stored(28, mf::SU24), 12);
    EXPECT_EQ(s.Stored(28, mf::SK24), 30);
    // The ratio is buy over sell: 30 / 12 = 2.5 here, and 0 / 5000 = 0 for stock 29.
    EXPECT_EQ(s.Stored(28, mf::RT24), 2.5f);
    EXPECT_EQ(s.Margin("1329").UN(MarginWeeks), 5000);
    EXPECT_EQ(s.Stored(29, mf::RT24), 0);
    // A sell balance of 0 stays 0; the ratio takes it as 1.
    EXPECT_EQ(s.Margin("1332").UN(MarginWeeks), 0);
    EXPECT_EQ(s.Stored(32, mf::SU24), 0);
    EXPECT_EQ(s.Stored(32, mf::RT24), 700);
    EXPECT_EQ(s.Margin("1334").UN(MarginWeeks), 5000);
    // Not margin-managed, not a later week, the day already stored: nothing written.
    EXPECT_EQ(unchanged("1330"), f1330);
    EXPECT_EQ(unchanged("1331"), f1331);
    EXPECT_EQ(unchanged("1335"), f1335);
    EXPECT_FALSE(std::filesystem::exists(s.HostPath("1333")));
    // The cells of the four updated stocks, in the order of the file.
    EXPECT_SHOWS(s, 1, 2, "銘柄28    12    30");
    // Name, sell and buy each take six columns, starting at 1, 7 and 13, and each has its own
    // colour.
    EXPECT_EQ(s.Fg(1, 2), 5);
    EXPECT_EQ(s.Fg(7, 2), 6);
    EXPECT_EQ(s.Fg(13, 2), 7);
    EXPECT_SHOWS(s, 1, 3, "銘柄29  5000     0");
    EXPECT_SHOWS(s, 1, 4, "銘柄32     0   700");
    EXPECT_SHOWS(s, 1, 5, "銘柄34  5000  6000");
    // A fifth cell would mean that a refused line was drawn as an update.
    EXPECT_SHOWS(s, 1, 6, "      ");
}

TEST(MarginImport, ThePromptAndItsChecks) {
    ImportScreen s;
    auto stocks = Stocks(29);
    // Record 29 is the one stock here that keeps margin balances, so the newest week in the prompt
    // comes from its block.
    stocks[28].SFLG = 1;
    s.WriteMaster(stocks);
    s.WritePriceFile("1329", DailyUpTo(260105));
    s.WriteMargin("1329", WeeksUpTo(12, 26));
    EXPECT_FALSE(s.Import("31{Enter}"));
    EXPECT_SHOWS(s, 12, 9, "★ 受信データ利用でゼノバⅡ信用データを一括更新します");
    EXPECT_SHOWS(s, 16, 12, "最新: 261226 まで更新済み");
    EXPECT_EQ(s.Fg(21, 12), 6);
    EXPECT_SHOWS(s, 20, 19, "mar20261006g.txt; 黄色部自動設定");
    EXPECT_SHOWS(s, 20, 15, "更新月日(例: 407 or 1006) ⇒ ");
    EXPECT_FALSE(s.Import("31{Enter}407{Enter}"));
    // The typed 407 is padded to 0407. The name starts at column 42, so column 48 lies in the
    // year, filled in by the program, and column 50 is the first digit of the typed month and day.
    EXPECT_SHOWS(s, 42, 17, "\\mar20260407g.txt");
    EXPECT_EQ(s.Fg(48, 17), 6);
    EXPECT_EQ(s.Fg(50, 17), 5);
    EXPECT_SHOWS(s, 20, 21, "中止=[Esc]     訂正=[BS]   　OK= CR");
    EXPECT_SHOWS(s, 20, 19, "                ");
    // Five digits, or a letter: the message, then the entry again.
    for (const char* entry : {"12345", "4a7"}) {
        EXPECT_FALSE(s.Import(std::string("31{Enter}") + entry + "{Enter}")) << entry;
        EXPECT_SHOWS(s, 20, 17, "入力は 3-4 桁数値で. 確認=[SPC]");
        EXPECT_FALSE(s.Import(std::string("31{Enter}") + entry + "{Enter}{SPC}")) << entry;
        EXPECT_SHOWS(s, 20, 17, "                              ");
        EXPECT_SHOWS(s, 49, 15, "     ");
    }
    // A separator is asked again without a message.
    EXPECT_FALSE(s.Import("31{Enter}4/7{Enter}"));
    EXPECT_SHOWS(s, 20, 17, "                              ");
    EXPECT_SHOWS(s, 49, 15, "     ");
    // [BS] takes back the confirmation: its key line is wiped and the sample name returns to row
    // 19, from which the accepted date had cleared it.
    EXPECT_FALSE(s.Import("31{Enter}407{Enter}{BS}"));
    EXPECT_SHOWS(s, 20, 21, "                                   ");
    EXPECT_SHOWS(s, 20, 19, "mar20261006g.txt");
    EXPECT_FALSE(s.Import("31{Enter}407{Enter}{Esc}"));
    EXPECT_SHOWS(s, 24, 8, "1　株価日足データ ･･･ 手入力更新");
}

TEST(MarginImport, AMissingFileIsToldAndTheDateAskedAgain) {
    ImportScreen s;
    s.WriteMaster(Stocks(28));
    s.Received();
    EXPECT_FALSE(s.Import("31{Enter}407{Enter}{Enter}"));
    EXPECT_SHOWS(s, 4, 22,
                 "ファイル \\RECV\\mar20260407g.txt なし．正しいファイル名を再入力．確認=[SPC]");
    // [SPC] clears the message and returns to the date entry, not to the menu.
    EXPECT_FALSE(s.Import("31{Enter}407{Enter}{Enter}{SPC}"));
    EXPECT_SHOWS(s, 20, 15, "更新月日(例: 407 or 1006) ⇒ ");
    EXPECT_SHOWS(s, 4, 22, "        ");
}

TEST(MarginImport, EveryMarketInTurnReadsTheFileFourTimesAndEndsInPrime) {
    ImportScreen s;
    // All four markets hold the same stock with the same stored week, so one line is new to each
    // of them and the file has to be read again for every market.
    for (int m = 1; m <= 4; ++m) {
        auto stocks = Stocks(28);
        stocks[27].SFLG = 1;
        s.WriteMaster(stocks, m);
        s.WritePriceFile("1328", DailyUpTo(260105), {}, m);
        s.WriteMargin("1328", WeeksUpTo(12, 25), m);
    }
    s.WriteReceived("mar20260108g.txt", {Line("1328", "20260108", "100", "300")});
    s.Ready().settings.SEQU = 1;
    EXPECT_FALSE(s.Import("31{Enter}108{Enter}{Enter}"));
    for (int m = 1; m <= 4; ++m) {
        EXPECT_EQ(s.Margin("1328", m).D1(MarginWeeks), 8) << m;
        EXPECT_EQ(s.Stored(28, mf::RT24, m), 3) << m;
    }
    // The cycle must leave the program in market 1 with that market's folder, or later screens
    // would work on market 4.
    EXPECT_EQ(s.P().market.SIJO, 1);
    EXPECT_EQ(s.P().market.KD, "C:\\D1\\");
}

TEST(MarginImport, TheTwentyFirstEightiethAndEightyFirstCells) {
    ImportScreen s;
    s.WriteMaster(Stocks(30));
    Program& p = s.Ready();
    p.update.SKIP = 0;
    // The cell takes its balances from the block in memory and its name from the record number
    // passed in, so no import has to run first.
    p.series.margin.UN(MarginWeeks) = 12;
    p.series.margin.KN(MarginWeeks) = 345678;
    const struct {
        int YP;  // cells before
        // Cells run down rows 2 to 21 and then 20 columns to the right, 80 to a screen. With 79
        // before it a cell stands at column 1 + 3 * 20 = 61, row 2 + 19 = 21; with 80 it starts
        // over at the top left.
        int col, row;
    } cells[] = {{20, 21, 2}, {79, 61, 21}, {80, 1, 2}};
    for (const auto& c : cells) {
        p.app.menus.YP = c.YP;
        ShowMarginImportProgress(p, 28);
        // The buy balance fills its six columns, so it follows the 12 without a gap.
        EXPECT_SHOWS(s, c.col, c.row, "銘柄28    12345678") << c.YP;
        EXPECT_EQ(s.Fg(c.col, c.row), 5);
    }
    // The last record starts the next entry at the first cell again.
    p.app.menus.YP = 7;
    ShowMarginImportProgress(p, 30);
    EXPECT_EQ(p.app.menus.YP, 0);
}

}  // namespace
}  // namespace zen
