/*
 * Drives the results correction screen with typed key strings and checks the text, colours and
 * cursor it leaves, the stored master record, the in-memory tables and the price file. A fixture
 * home gets its record fields and price files before its first keys, so that the program starts on
 * them. A key string opens a stock, answers a pass of items and reaches the correction prompt,
 * where a number reopens an item, Enter saves and 99 drops the changes. Several tests stop one
 * home before the save and take another past it, to tell pending changes from written ones. One
 * test calls MovePriceFile directly to make its steps fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "registration/code_move.h"
#include "results_fixture.h"
#include "runtime/failure_of.h"
#include "store/master_record.h"

namespace zen::test {
namespace {

// The results screen of registration number RC: correction menu "5", item "2", list key "1".
std::string Open(int RC) { return "521" + std::to_string(RC) + "{Enter}"; }

// A normal pass with Enter at every item ([SPC] keeps the market), up to the correction prompt.
constexpr const char* NormalPass = "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{SPC}"
                                   "{Enter}{Enter}{Enter}{Enter}";
// The assets pass: items 17 and 18 only.
std::string AssetsPass(const std::string& total = "", const std::string& net = "") {
    // An empty argument leaves a bare Enter, which keeps the stored value. AssetsPass("500", "50")
    // types 00, 500 and 50, each with its Enter, and ends at the correction prompt: the shortest
    // way there, so most save tests start with it.
    return "00{Enter}" + total + "{Enter}" + net + "{Enter}";
}
constexpr const char* CorrectionPrompt = "訂正= 項目No.(0 - 19) 更新登録= CR 中止=99 ⇒ ";

template <class Field>
float FieldOf(const CorrectionRoad& s, int RC, Field f) {
    // The bytes stay in a named local because StockMasterRecord works on a buffer it is given and
    // does not replace it.
    zen::MasterRecordBytes r = s.Record(RC);
    return StockMasterRecord(r).Get(f);
}

// Three stocks with company figures; record 2 has a price file.
struct FiguresHome : CorrectionRoad {
    // The figures are chosen for easy results: net assets 50 of total assets 500 give 10.0 %, and
    // a close of 1000 over GPS2 = 25 gives a PER of 40.0. GPS1 = 20 would give 50.0, so a PER
    // taken from the wrong year shows up.
    FiguresHome() : CorrectionRoad(Stocks(3)) {
        PatchAll([](int, StockMasterRecord& r) {
            r.Set(mf::MED, 250101);
            r.Set(mf::UAG1, 1000);
            r.Set(mf::KJO1, 5);
            r.Set(mf::GPS1, 20);
            r.Set(mf::GPS2, 25);
            r.Set(mf::JSAN, 500);
            r.Set(mf::KBNS, 50);
            r.Set(mf::F0, 1000);
            // Margin data starts switched on, so that answering 0 at item 6 is a real change and
            // brings up the question about ending it.
            r.Set(mf::SFLG, 1);
        });
        // The default code of record 2 is 1302. Records 1 and 3 get no price file here, so a test
        // that changes a code or resets margin data has to work on record 2.
        WritePriceFile("1302", WaveBars());
    }
};

TEST(ResultsScreen, ShowsItsItemsAtTheirPlaces) {
    FiguresHome s;
    EXPECT_FALSE(s.Keys(Open(2) + NormalPass));
    EXPECT_SHOWS(s, 2, 1, "☆ (修正無用項= CR) 前回更新:250101   No.   2: 1302D 銘柄2");
    EXPECT_SHOWS(s, 67, 1, " Prime ");
    EXPECT_EQ(s.Fg(68, 1), 13);
    EXPECT_SHOWS(s, 3, 3, "0.コード番号    1302D  ⇒ ");
    EXPECT_SHOWS(s, 3, 5, "1.銘 柄 名  ⇒ 銘柄2");
    EXPECT_SHOWS(s, 3, 6, "2.日経225採用:Yes=1 NO=0 現在=0 ⇒ ");
    EXPECT_SHOWS(s, 46, 5, "5.業種管理区分  0 ⇒ ");
    EXPECT_SHOWS(s, 46, 7, "7.単元株数  100株 ⇒ ");
    EXPECT_SHOWS(s, 3, 9, "8.管理市場 [1]Prime [2]Standard [3]Growth");
    EXPECT_SHOWS(s, 3, 12, "9.今期売上高    1000.00 ⇒ ");
    EXPECT_SHOWS(s, 2, 15, "11.今期経常利益     5.00 ⇒ ");
    EXPECT_SHOWS(s, 40, 13, "16.来期１株利益   25.00 ⇒ ");
    EXPECT_SHOWS(s, 40, 15, "17.財務総資産       500 ⇒ ");
    EXPECT_SHOWS(s, 40, 16, "18.資本計純資産      50 ⇒ ");
    // 50 / 500 = 10.0 %, worked out from items 18 and 17.
    EXPECT_SHOWS(s, 61, 17, "   10.0 %");
    EXPECT_SHOWS(s, 59, 10, "PER =   40.0");
    EXPECT_SHOWS(s, 40, 19, "20.業績更新登録  250605");
    EXPECT_SHOWS(s, 16, 22, CorrectionPrompt);
    // One row carries three colours: column 3 is the item number, column 5 the start of its label
    // and column 19 the first character of the current code.
    EXPECT_EQ(s.Fg(3, 3), 6);
    EXPECT_EQ(s.Fg(5, 3), 5);
    EXPECT_EQ(s.Fg(19, 3), 4);
}

TEST(ResultsScreen, EnterAtEveryItemChangesOnlyTheResultsDate) {
    FiguresHome s;
    // Taken before any key is run, so the comparison covers the whole pass and its save. The four
    // bytes of MED are left out of the loop and checked by value below.
    const zen::MasterRecordBytes before = s.Record(2);
    EXPECT_FALSE(s.Keys(Open(2) + NormalPass + "{Enter}"));
    const zen::MasterRecordBytes after = s.Record(2);
    for (int b = 0; b < MasterRecordLength; ++b) {
        if (b < mf::MED.offset || b >= mf::MED.offset + 4) {
            EXPECT_EQ(after[b], before[b]) << b;
        }
    }
    EXPECT_EQ(FieldOf(s, 2, mf::MED), 250605);
    EXPECT_SHOWS(s, 5, 22, "銘柄リスト=[9]  修正更新継続：次銘柄= CR  前銘柄=[SPC]　銘柄Skiv=[End]");
}

TEST(ResultsScreen, NikkeiItemIsOfferedFromCode1301InPrime) {
    FiguresHome s;
    // The cases sit around the lower bound: 1299 is just below it and 1301 is on it. 130A shows
    // that a code ending in a letter is placed in the order too and not turned away as a
    // non-number.
    const std::pair<const char*, bool> cases[] = {{"1299", false}, {"1301", true}, {"130A", true}};
    for (const auto& [code, offered] : cases) {
        SCOPED_TRACE(code);
        CorrectionRoad c(Stocks(3));
        c.Patch(2, [&](StockMasterRecord& r) { r.Set(mf::CODE, code); });
        EXPECT_FALSE(c.Keys(Open(2) + "{Enter}{Enter}"));
        EXPECT_EQ(c.Text(6).empty(), !offered);
        // Two Enters answer items 0 and 1. The cursor then waits at item 2 in column 38, or, when
        // that is not offered, at the next item in column 67, and row 6 stays blank.
        EXPECT_EQ(c.rt.console.Col(), offered ? 38 : 67);
    }
}

TEST(ResultsScreen, OrdinaryProfitTakesAtMostEightPrintedCharacters) {
    FiguresHome s;
    // The sign's place counts towards the eight characters, even when it is a blank. So 1234567
    // prints as eight and is taken, as is -1234567, while 12345678 and 1234.567 would print as
    // nine and leave the stored 5.
    const std::pair<const char*, float> cases[] = {
        {"12345678", 5}, {"1234.567", 5}, {"1234567", 1234567}, {"-1234567", -1234567}, {"1234.56", 1234.56f}};
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed);
        FiguresHome t;
        // The Enters after the value serve both outcomes. After a refusal the first leaves the
        // item asked again and the second saves; after an accepted value the first saves and the
        // second goes on to the next stock, which does not touch record 2.
        EXPECT_FALSE(t.Keys(Open(2) + AssetsPass() + "11{Enter}" + typed + "{Enter}{Enter}{Enter}"));
        EXPECT_EQ(FieldOf(t, 2, mf::KJO1), stored);
    }
}

TEST(ResultsScreen, NetAssetsAboveTheTotalAskTheTotalAgain) {
    FiguresHome s;
    EXPECT_FALSE(s.Keys(Open(2) + AssetsPass() + "18{Enter}600{Enter}"));
    // 600 is more than the total of 500, so the table keeps 50. Items 17 and 18 both wait in
    // column 67; row 15 is what shows that the total is being asked and not the net assets.
    EXPECT_EQ(s.P().tables.attr.KBNS(2), 50);
    EXPECT_EQ(s.rt.console.Col(), 67);
    EXPECT_EQ(s.rt.console.Row(), 15);
    FiguresHome t;
    EXPECT_FALSE(t.Keys(Open(2) + AssetsPass() + "18{Enter}600{Enter}{Enter}{Enter}"));
    EXPECT_EQ(FieldOf(t, 2, mf::KBNS), 50);
}

TEST(ResultsScreen, EquityRatioAndPerWithoutTheirDivisors) {
    FiguresHome s;
    EXPECT_FALSE(s.Keys(Open(2) + AssetsPass("500", "50")));
    EXPECT_SHOWS(s, 61, 17, "   10.0 %");
    // This home has the plain stocks without company figures, so total assets are zero and the
    // ratio has nothing to divide by. Clearing GPS1 and GPS2 does the same to the PER.
    CorrectionRoad c(Stocks(3));
    c.Patch(2, [](StockMasterRecord& r) {
        r.Set(mf::GPS1, 0);
        r.Set(mf::GPS2, 0);
    });
    EXPECT_FALSE(c.Keys(Open(2) + AssetsPass()));
    EXPECT_SHOWS(c, 61, 17, "   -----");  // no total assets
    EXPECT_SHOWS(c, 59, 10, "PER = ------ ");
    // Here the total of 500 is present but the net assets are negative: dashes are shown and not
    // -1.0 %.
    FiguresHome n;
    EXPECT_FALSE(n.Keys(Open(2) + AssetsPass("", "-5")));
    EXPECT_SHOWS(n, 61, 17, "   -----");
}

TEST(ResultsScreen, CloseAndPerAreInYenByTheDigitShift) {
    FiguresHome s;
    s.Patch(2, [](StockMasterRecord& r) {
        // The stored close is shifted by KETAJK digits: 12.34 with a shift of 2 is 1,234 yen, and
        // 1234 / 10 gives the PER of 123.4. Without the shift the PER would come out as 1.2.
        r.Set(mf::F0, 12.34f);
        r.Set(mf::KETAJK, 2);
        r.Set(mf::GPS2, 10);
    });
    EXPECT_FALSE(s.Keys(Open(2) + AssetsPass()));
    EXPECT_SHOWS(s, 36, 10, "株価終値=  1,234 ");
    EXPECT_SHOWS(s, 59, 10, "PER =  123.4");
}

TEST(ResultsScreen, SwitchingMarginOffResetsTheBlockAtTheSave) {
    FiguresHome s;
    // Six Enters pass items 0 to 5, and the 0 then answers item 6. The run stops at the question,
    // before anything is confirmed.
    EXPECT_FALSE(s.Keys(Open(2) + "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}0{Enter}"));
    EXPECT_SHOWS(s, 14, 23, "信用データ管理中止でいいですか ？ 訂正=[BS]　OK=CR");
    EXPECT_EQ(s.Fg(14, 23), 5);

    // The same switch-off with its question confirmed, carried on to the correction prompt. What
    // follows it decides the outcome: Enter saves, 99 drops.
    const std::string switchOff = Open(2) + "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}0{Enter}{Enter}{Enter}"
                                            "{Enter}{SPC}{Enter}{Enter}{Enter}{Enter}";
    FiguresHome saved;
    EXPECT_FALSE(saved.Keys(switchOff + "{Enter}"));
    const std::vector<std::uint8_t> file = saved.PriceBytes("1302");
    // The pattern of one ten-byte entry. The block is 24 of them from the start of the file, 240
    // bytes in all, so byte b of entry j is at j * 10 + b.
    const std::uint8_t entry[] = {1, 1, 0, 0, 0, 0x81, 0, 0, 0, 0x81};
    for (int j = 0; j < 24; ++j)
        for (int b = 0; b < 10; ++b) EXPECT_EQ(file[static_cast<std::size_t>(j * 10 + b)], entry[b]) << j;
    EXPECT_EQ(FieldOf(saved, 2, mf::MED), 250605);
    EXPECT_EQ(FieldOf(saved, 2, mf::SFLG), 0);

    // Both the record and the price file are copied first: leaving with 99 must keep the two
    // unchanged, since a reset block beside a record still switched on would not agree.
    FiguresHome dropped;
    const zen::MasterRecordBytes record = dropped.Record(2);
    const std::vector<std::uint8_t> prices = dropped.PriceBytes("1302");
    EXPECT_FALSE(dropped.Keys(switchOff + "99{Enter}"));
    EXPECT_EQ(dropped.Record(2), record);
    EXPECT_EQ(dropped.PriceBytes("1302"), prices);
}

struct CodeChange {
    const char* typed;
    const char* code;
};

TEST(ResultsCodeChange, MovesThePriceFileAtTheSave) {
    // 1299 keeps the file in folder K1, 2345 moves it to K2 because the folder follows the first
    // digit, and 2345X is cut to its first four characters.
    const CodeChange cases[] = {{"1299", "1299"}, {"2345", "2345"}, {"2345X", "2345"}};
    for (const CodeChange& c : cases) {
        SCOPED_TRACE(c.typed);
        std::vector<Stock> stocks = Stocks(3);
        stocks[1].code = "1234";
        CorrectionRoad s(stocks);
        s.WritePriceFile("1234", WaveBars());
        const std::vector<std::uint8_t> bars = s.PriceBytes("1234");
        // Stops at the correction prompt with the new code pending: the screen shows it while the
        // disk still has the old file.
        EXPECT_FALSE(s.Keys(Open(2) + AssetsPass() + "0{Enter}" + c.typed + "{Enter}"));
        EXPECT_TRUE(fs::exists(s.PriceFile("1234")));  // nothing moves before the save
        EXPECT_FALSE(fs::exists(s.PriceFile(c.code)));
        EXPECT_SHOWS(s, 19, 3, std::string(c.code) + "D");

        CorrectionRoad saved(stocks);
        saved.WritePriceFile("1234", WaveBars());
        EXPECT_FALSE(saved.Keys(Open(2) + AssetsPass() + "0{Enter}" + c.typed + "{Enter}{Enter}"));
        EXPECT_FALSE(fs::exists(saved.PriceFile("1234")));
        EXPECT_EQ(saved.PriceBytes(c.code), bars);
        EXPECT_EQ(saved.Code(2), c.code);
        // The in-memory index must follow the record, or lists and searches in the same run would
        // still find the old code.
        EXPECT_EQ(saved.P().tables.index.CD(1, 2), c.code);
        EXPECT_EQ(fs::current_path(), saved.home.Path());  // DRVSET.DAT is still found
    }
}

TEST(ResultsCodeChange, RefusesACodeInUseAndMovesNothingWithoutASave) {
    std::vector<Stock> stocks = Stocks(3);
    stocks[0].code = "1001";
    stocks[1].code = "1234";
    // The two codes belong to the stocks on either side of record 2. Neither has a price file in
    // this home, so the refusal comes from the registered codes alone.
    for (const char* taken : {"1001", "1303"}) {
        SCOPED_TRACE(taken);
        CorrectionRoad s(stocks);
        s.WritePriceFile("1234", WaveBars());
        EXPECT_FALSE(s.Keys(Open(2) + AssetsPass() + "0{Enter}" + taken + "{Enter}"));
        EXPECT_SHOWS(s, 16, 23, "そのコード番号は別の銘柄で使用済みです. 確認=[SPC]");
        EXPECT_EQ(s.Fg(16, 23), 5);
    }
    // The opposite case: no stock is registered as 5555, but a price file of that name exists. It
    // is refused as well, since the move would otherwise land on another file.
    CorrectionRoad fileThere(stocks);
    fileThere.WritePriceFile("1234", WaveBars());
    fileThere.WritePriceFile("5555", WaveBars());
    EXPECT_FALSE(fileThere.Keys(Open(2) + AssetsPass() + "0{Enter}5555{Enter}"));
    EXPECT_SHOWS(fileThere, 16, 23, "そのコード番号は別の銘柄で使用済みです. 確認=[SPC]");

    // The value picks one of two ways out after the free code 2345 has been entered: 99 at the
    // prompt, or typing 1234 back in and then saving. Both must leave the file where it was.
    for (const char* leave : {"99{Enter}", "{Enter}{SPC}"}) {
        SCOPED_TRACE(leave);
        CorrectionRoad s(stocks);
        s.WritePriceFile("1234", WaveBars());
        const zen::MasterRecordBytes record = s.Record(2);
        // A refused code, then "99" (or a code back to the old one and the save).
        const std::string keys = std::string(leave) == "99{Enter}" ? "0{Enter}2345{Enter}99{Enter}"
                                                                   : "0{Enter}2345{Enter}0{Enter}1234{Enter}";
        EXPECT_FALSE(s.Keys(Open(2) + AssetsPass() + keys + (std::string(leave) == "99{Enter}" ? "" : "{Enter}")));
        EXPECT_TRUE(fs::exists(s.PriceFile("1234")));
        EXPECT_FALSE(fs::exists(s.PriceFile("2345")));
        EXPECT_EQ(s.Code(2), "1234");
        // The whole record is compared for 99 alone, because a save writes the new results date
        // even when the code ends up unchanged.
        if (std::string(leave) == "99{Enter}") {
            EXPECT_EQ(s.Record(2), record);
        }
    }
}

TEST(ResultsCodeChange, NotAStockCodeOrNoBarsAsksTheCodeAgain) {
    // Too short, a letter in the third place, and letters throughout. Column 29 is where item 0
    // takes its entry, so the cursor there means the code is being asked again.
    for (const char* typed : {"12", "12a4", "ABCD"}) {
        SCOPED_TRACE(typed);
        std::vector<Stock> stocks = Stocks(3);
        stocks[1].code = "1234";
        CorrectionRoad s(stocks);
        s.WritePriceFile("1234", WaveBars());
        EXPECT_FALSE(s.Keys(Open(2) + AssetsPass() + "0{Enter}" + typed + "{Enter}"));
        EXPECT_SHOWS(s, 3, 3, "0.コード番号    1234D");
        EXPECT_EQ(s.rt.console.Col(), 29);
    }
    // 2345 is a free code, but 1302 has no price file here, so there is nothing to move. newCode
    // must stay empty, or a later save would try the move.
    CorrectionRoad noBars(Stocks(3));
    EXPECT_FALSE(noBars.Keys(Open(2) + AssetsPass() + "0{Enter}2345{Enter}"));
    EXPECT_EQ(noBars.rt.console.Col(), 29);
    EXPECT_TRUE(noBars.P().registration.results.newCode.empty());
}

// Whichever step fails, one stock remains: the old code with its file, or the new with its.
TEST(ResultsCodeChange, AFailingStepLeavesOneConsistentStock) {
    CorrectionRoad s(Stocks(3));
    s.WritePriceFile("1302", WaveBars());
    // Running no keys starts the program, so that its file table can be used for the direct calls
    // below.
    EXPECT_FALSE(s.Keys(""));
    rt::FileTable& files = s.P().rt.files;
    const std::string from = "C:\\D1\\K1\\D1302", to = "C:\\D1\\K2\\D2345";

    // With the target folder gone the copy fails first. The commit must not have run by then, or
    // the record would name a code without a file.
    fs::remove_all(s.Market() / "K2");
    bool committed = false;
    EXPECT_EQ(rt::ErrorOf([&] { MovePriceFile(files, from, to, [&] { committed = true; }); }), 63);
    EXPECT_FALSE(committed);
    EXPECT_TRUE(fs::exists(s.PriceFile("1302")));
    fs::create_directories(s.Market() / "K2");

    // The copy succeeds but the commit throws: the new file is taken away again and the old one
    // stays, matching the record that was not changed.
    EXPECT_NE(rt::ErrorOf([&] {
                  MovePriceFile(files, from, to, [] { throw rt::RuntimeError{61, rt::Op::FilePut, ""}; });
              }),
              0);
    EXPECT_TRUE(fs::exists(s.PriceFile("1302")));
    EXPECT_FALSE(fs::exists(s.PriceFile("2345")));

    // The commit deletes the old file itself, so the removal after it fails. The error is still
    // reported, but the new file stays, because past the commit the record already belongs to the
    // new code.
    EXPECT_EQ(rt::ErrorOf([&] { MovePriceFile(files, from, to, [&] { fs::remove(s.PriceFile("1302")); }); }), 63);
    EXPECT_TRUE(fs::exists(s.PriceFile("2345")));
}

TEST(ResultsScreen, CorrectionPromptAcceptsItemsZeroToNineteen) {
    FiguresHome s;
    FiguresHome twenty;
    EXPECT_FALSE(twenty.Keys(Open(2) + AssetsPass() + "20{Enter}"));
    EXPECT_EQ(twenty.rt.console.Col(), 62);
    EXPECT_EQ(twenty.P().registration.results.RA, 0);

    EXPECT_FALSE(s.Keys(Open(2) + AssetsPass() + "19{Enter}"));
    EXPECT_SHOWS(s, 64, 18, "⇒ ");
    EXPECT_EQ(s.rt.console.Col(), 67);
    EXPECT_EQ(s.rt.console.Row(), 18);

    FiguresHome letter;
    // An entry that is not a number counts as 0 and opens item 0, seen here by the shortcut hints
    // on row 4.
    EXPECT_FALSE(letter.Keys(Open(2) + AssetsPass() + "x{Enter}"));
    EXPECT_SHOWS(letter, 3, 4, "中止=[9] 来期=[0] 2期=[1] 資産=[00] 次=[2] 市場変更=[3]");

    FiguresHome date;
    EXPECT_FALSE(date.Keys(Open(2) + AssetsPass() + "19{Enter}250603{Enter}{Enter}"));
    EXPECT_EQ(FieldOf(date, 2, mf::DT), 250603);
    EXPECT_EQ(date.P().tables.attr.DT(2), 250603);
}

TEST(ResultsScreen, NinetyNineRestoresAChangedName) {
    FiguresHome s;
    EXPECT_FALSE(s.Keys(Open(2) + AssetsPass() + "1{Enter}新名前{Enter}99{Enter}"));
    EXPECT_SHOWS(s, 55, 1, "銘柄2");
    // The index holds names padded with blanks to 14 bytes: the old name takes 5 in code page 932,
    // and 9 blanks follow.
    EXPECT_EQ(s.P().tables.index.NA(1, 2), rt::Utf8ToCp932("銘柄2") + std::string(9, ' '));
}

TEST(ResultsScreen, ANameIsCutAtItsLastWholeCharacter) {
    FiguresHome s;
    // Eight characters of two bytes make 16, and the field holds 14, so the eighth is dropped
    // whole.
    EXPECT_FALSE(s.Keys(Open(2) + AssetsPass() + "1{Enter}あいうえおかきく{Enter}{Enter}"));
    zen::MasterRecordBytes r = s.Record(2);
    EXPECT_EQ(StockMasterRecord(r).Get(mf::MEI), rt::Utf8ToCp932("あいうえおかき"));
}

TEST(ResultsScreen, ItemTwoIsRefusedOutsidePrime) {
    FiguresHome s;
    // The second market needs a master file in its own folder before the keys can switch to it and
    // open a stock there.
    fs::copy_file(s.Market() / "ECONO.DAT", s.home.Path() / "C" / "D2" / "ECONO.DAT");
    EXPECT_FALSE(s.Keys("5217{Enter}22{Enter}" + AssetsPass() + "2{Enter}"));
    EXPECT_EQ(s.P().market.SIJO, 2);
    EXPECT_EQ(s.P().registration.results.RA, 0);
    EXPECT_EQ(s.rt.console.Col(), 62);
    EXPECT_SHOWS(s, 3, 6, "          ");
}

TEST(ResultsScreen, KeysAfterTheSave) {
    FiguresHome s;
    struct Case {
        const char* keys;
        int RC;  // the results screen of this number, or 0 for a screen other than it
        const char* shows;
        int col, row;
    };
    // Enter and [SPC] step to the neighbouring stock, so from number 2 they open 3 and 1; the
    // other two keys leave the results screen.
    const Case cases[] = {
        {"{Enter}", 3, "No.   3", 40, 1},
        {"{SPC}", 1, "No.   1", 40, 1},
        {"9", 0, "メニュー=[9]     業績=[1]     終了= CR", 20, 23},
        {"{End}", 0, "修正登録番号(1000未満) or 銘柄コード, ", 8, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        FiguresHome t;
        EXPECT_FALSE(t.Keys(Open(2) + AssetsPass() + "{Enter}" + c.keys));
        EXPECT_SHOWS(t, c.col, c.row, c.shows);
        if (c.RC != 0) {
            EXPECT_EQ(t.P().market.RC, c.RC);
        }
    }
    // At the ends there is no neighbour: [SPC] on the first stock shows it again, while the last
    // stock returns to the menu right after its save, without a further key.
    FiguresHome first;
    EXPECT_FALSE(first.Keys(Open(1) + AssetsPass() + "{Enter}{SPC}"));
    EXPECT_SHOWS(first, 40, 1, "No.   1");
    FiguresHome last;
    EXPECT_FALSE(last.Keys(Open(3) + AssetsPass() + "{Enter}"));
    EXPECT_SHOWS(last, 26, 21, "番号で指定 （ CR 不要）⇒ ");
    FiguresHome next;
    // Answering 2 at item 0 goes to the next stock without a save, and from the last one it
    // reaches the same menu.
    EXPECT_FALSE(next.Keys(Open(3) + "2{Enter}"));
    EXPECT_SHOWS(next, 26, 21, "番号で指定 （ CR 不要）⇒ ");
}

}  // namespace
}  // namespace zen::test

namespace zen::test {
namespace {

// Where the entry waits after the answer to item 0 and a number of empty entries: the passes ask
// their items in their order.
TEST(ResultsPasses, AskTheirItemsInOrder) {
    struct Case {
        const char* answer;
        int enters;
        int col, row;
    };
    // The cursor position tells which item is waiting. Answer 1 takes four items starting on row
    // 12, then four starting on row 13, then the assets: after 4 Enters it is at (30, 13) and
    // after 8 at (67, 15). Answer 0 begins with the row 13 group, so it reaches the assets after
    // 4.
    const Case cases[] = {
        {"", 0, 18, 5},    {"", 2, 67, 3},    {"0", 0, 30, 13},  {"0", 1, 30, 16}, {"0", 3, 67, 13},
        {"0", 4, 67, 15},  {"1", 0, 30, 12},  {"1", 1, 30, 15},  {"1", 3, 67, 12}, {"1", 4, 30, 13},
        {"1", 8, 67, 15},  {"00", 0, 67, 15}, {"00", 1, 67, 16}, {"00", 2, 62, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " +" + std::to_string(c.enters));
        CorrectionRoad s(Stocks(3));
        std::string keys = Open(2) + c.answer + "{Enter}";
        for (int k = 0; k < c.enters; ++k) keys += "{Enter}";
        EXPECT_FALSE(s.Keys(keys));
        EXPECT_EQ(s.rt.console.Col(), c.col);
        EXPECT_EQ(s.rt.console.Row(), c.row);
    }
}

TEST(ResultsPasses, ShortcutsOfTheNormalPass) {
    // Eight Enters pass items 0 to 7 and stop at the market, item 8, where [SPC] keeps it and
    // [Esc] leaves the pass.
    const std::string toFigures = Open(2) + "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";
    CorrectionRoad skip(Stocks(3));
    EXPECT_FALSE(skip.Keys(toFigures + "{SPC}{Enter}"));
    EXPECT_SHOWS(skip, 7, 14, "[ret] でSkiv");
    EXPECT_EQ(skip.Fg(7, 14), 6);
    CorrectionRoad toAssets(Stocks(3));
    EXPECT_FALSE(toAssets.Keys(toFigures + "{SPC}{Enter}{Enter}"));
    EXPECT_EQ(toAssets.rt.console.Row(), 15);  // item 17 follows an empty item 10
    CorrectionRoad toEnd(Stocks(3));
    EXPECT_FALSE(toEnd.Keys(toFigures + "{SPC}{Enter}5{Enter}{Enter}00{Enter}"));
    EXPECT_EQ(toEnd.rt.console.Row(), 22);  // "00" at item 12 ends the pass
    CorrectionRoad esc(Stocks(3));
    EXPECT_FALSE(esc.Keys(toFigures + "{Esc}"));
    EXPECT_EQ(esc.rt.console.Row(), 22);  // [Esc] at the market shows the figures only
    EXPECT_EQ(esc.Text(11), "");  // the market's hints are gone
}

TEST(ResultsPasses, IndustryCodeFrom3To27) {
    // Each bound is tried with its neighbour outside. A refused code keeps the cursor on row 5 and
    // the table at 0; an accepted one moves on to item 6 and is in the table before any save.
    const std::pair<const char*, bool> cases[] = {{"2", false}, {"28", false}, {"3", true}, {"27", true}};
    for (const auto& [code, taken] : cases) {
        SCOPED_TRACE(code);
        CorrectionRoad s(Stocks(3));
        EXPECT_FALSE(s.Keys(Open(2) + "{Enter}{Enter}{Enter}{Enter}{Enter}" + code + "{Enter}"));
        EXPECT_EQ(s.rt.console.Row(), taken ? 6 : 5);
        EXPECT_EQ(s.P().tables.attr.GCD(2), taken ? std::stof(code) : 0);
    }
}

}  // namespace
}  // namespace zen::test
