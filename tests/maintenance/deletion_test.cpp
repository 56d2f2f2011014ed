#include <gtest/gtest.h>

#include "maintenance/deletion_list.h"
#include "maintenance/transfer_fixture.h"
#include "runtime/headless_backend.h"

namespace zen::test {
namespace {

// The keys from the start to the list: both directories as the current market's (C:\D1\),
// confirmed, then the kind.
constexpr const char* Directories = "{Enter}{Enter}{Enter}";
constexpr const char* Individual = "1{Enter}";
constexpr const char* WeeklyStop = "1{Esc}";
constexpr const char* ResultsOnly = "2";
constexpr const char* Confirm = "{Enter}{Enter}";

// The pinned day, failing with a full disk at the n-th reading of the time once armed: the
// rewrite's screen reads it once as it starts and once after each record it has written.
class FailingClock final : public rt::Clock {
public:
    rt::DateTime Now() const override {
        if (failAt != 0 && ++calls == failAt) throw rt::RuntimeError{rt::err::DiskFull, rt::Op::FilePut};
        return testing::PinnedDay();
    }
    void FailAt(int n) {
        calls = 0;
        failAt = n;
    }

private:
    mutable int calls = 0;
    int failAt = 0;
};

// Made before the home, which takes the clock over; the pointer stays with the test.
struct ClockHolder {
    std::unique_ptr<FailingClock> made = std::make_unique<FailingClock>();
    FailingClock* clock = made.get();
};

class Deletion : private ClockHolder, public TransferHome {
public:
    explicit Deletion(const std::vector<std::string>& codes) : TransferHome(std::move(made)) {
        records = WritePatternMaster("C/D1", PatternStocks(codes));
        for (const std::string& code : codes) prices.push_back(WritePatternPriceFile("C/D1", code));
    }
    explicit Deletion(int n) : Deletion(CodesOf(n)) {}

    static std::vector<std::string> CodesOf(int n) {
        std::vector<std::string> codes;
        for (int i = 1; i <= n; ++i) codes.push_back(std::to_string(2000 + i));
        return codes;
    }
    bool Keys(const std::string& keys) { return Run(keys, StartStockDeletion); }
    // The run of a kind with its number entries (keys after the list's "1" each).
    bool Delete(const std::string& kind, const std::vector<std::string>& entries) {
        std::string k = std::string(Directories) + kind;
        for (const std::string& e : entries) k += "1" + e;
        return Keys(k);
    }
    FailingClock& Clock() { return *clock; }

    std::vector<Bytes> records;
    std::vector<Bytes> prices;
};

const std::vector<std::string> Five = {"1301", "1332", "1333", "1605", "1721"};

// The stock of number 2 taken out: the master is rewritten without it, the others renumbered in
// code order with every byte kept, its price file gone, no scratch file left.
TEST(StockDeletion, TheIndividualKindRewritesTheMasterWithoutTheStock) {
    Deletion d(Five);
    EXPECT_FALSE(d.Delete(Individual, {"2{Enter}" + std::string(Confirm), "{Enter}"}));
    EXPECT_SHOWS(d, 58, 3, "編集");
    EXPECT_EQ(d.Codes("C/D1"), (std::vector<std::string>{"1301", "1333", "1605", "1721"}));
    const std::vector<Bytes> now = d.Records("C/D1");
    EXPECT_EQ(now[1], d.records[2]);
    EXPECT_EQ(now[3], d.records[4]);
    EXPECT_FALSE(fs::exists(d.PriceFileIn("C/D1", "1332")));
    EXPECT_TRUE(fs::exists(d.PriceFileIn("C/D1", "1333")));
    // The edit menu opens the current market's pair again, with an empty scratch file.
    EXPECT_TRUE(FileBytes(d.Dir("C/D1/ECONO.SRT")).empty());
    EXPECT_EQ(d.P().market.IX, 4);  // the edit menu loaded the new master
    EXPECT_EQ(d.P().market.FDL, 0);
}

// A failure at any moment of the rewrite (before its first record and after each one) leaves the
// old master, and the price file of the stock taken out.
TEST(StockDeletion, AFailingRewriteLeavesTheOldMasterAndItsPriceFiles) {
    for (int failAt = 1; failAt <= 5; ++failAt) {
        Deletion d(Five);
        const Bytes old = FileBytes(d.Dir("C/D1/ECONO.DAT"));
        EXPECT_FALSE(d.Delete(Individual, {"2{Enter}" + std::string(Confirm)}));
        d.Clock().FailAt(failAt);
        EXPECT_FALSE(d.Run("{Enter}", PromptDeletionNumbers));
        EXPECT_SHOWS(d, 2, 10, "ERR=  61") << failAt;
        EXPECT_EQ(FileBytes(d.Dir("C/D1/ECONO.DAT")), old) << failAt;
        EXPECT_EQ(FileBytes(d.PriceFileIn("C/D1", "1332")), d.prices[1]) << failAt;
    }
}

// Until the run's finish a stock taken out keeps its price file: a run left early (here by a
// read past the end of the master) goes through the finish all the same.
TEST(StockDeletion, PriceFilesGoOnlyWithTheNewMaster) {
    Deletion d(Five);
    EXPECT_FALSE(d.Delete(Individual, {"2{Enter}" + std::string(Confirm)}));
    EXPECT_TRUE(fs::exists(d.PriceFileIn("C/D1", "1332")));
    EXPECT_FALSE(d.Run("9", ShowDeletionList));  // "9" once a stock was taken out: the finish
    EXPECT_FALSE(fs::exists(d.PriceFileIn("C/D1", "1332")));
    EXPECT_EQ(d.Codes("C/D1").size(), 4u);
}

// Entries, by what was typed (confirmations and message keys included): the codes left after
// the finish, in order.
TEST(StockDeletion, NumberEntries) {
    struct Case {
        std::string keys;
        std::vector<std::string> left;
    };
    const std::string c = Confirm;
    const Case cases[] = {
        {"33-30{Enter}" + c, {}},                            // 33 alone
        {"30-33{Enter}" + c + c + c + c, {}},                // 30, 31, 32, 33
        {"25,30,35{Enter}" + c + c + c, {}},
        {"25,,30{Enter}" + c + "x" + c, {}},                 // the empty item skipped after its message
        {"25,30-35{Enter}x", {}},                            // refused: nothing deleted
        {"25.{Enter}" + c, {}},
        {".{Enter}+*{Enter}", {}},                           // dropped silently
        {"25{Enter}{Esc}", {}},                              // [Esc] at the first confirmation
        {"25{Enter}{Enter}{Esc}", {}},                       // and at the second
        {"41{Enter}x", {}},                                  // out of range
    };
    const std::vector<std::vector<int>> deleted = {{33}, {30, 31, 32, 33}, {25, 30, 35}, {25, 30}, {}, {25}, {}, {}, {}, {}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Deletion d(40);
        EXPECT_FALSE(d.Delete(Individual, {cases[i].keys, "{Enter}"})) << cases[i].keys;
        std::vector<std::string> left = Deletion::CodesOf(40);
        for (int n : deleted[i]) std::erase(left, std::to_string(2000 + n));
        EXPECT_EQ(d.Codes("C/D1"), left) << cases[i].keys;
    }
}

TEST(StockDeletion, MessagesOfTheNumberEntry) {
    struct Case {
        std::string keys;
        int col, row;
        const char* message;
    };
    const Case cases[] = {
        {"25,30-45{Enter}", 16, 22, "ハイフンとコンマの混合指定はできません  CR で再指定"},
        {"2,5-9{Enter}", 16, 22, "ハイフンとコンマの混合指定はできません  CR で再指定"},
        {"25,,30{Enter}" + std::string(Confirm), 22, 23, "範囲外の番号指定はスキップ. 確認=[SPC]"},
        {"41{Enter}", 22, 23, "範囲外の登録番号が入力されています. 確認=[SPC]"},
        {"30-41{Enter}", 22, 23, "範囲外の登録番号が入力されています. 確認=[SPC]"},
    };
    for (const Case& c : cases) {
        Deletion d(40);
        EXPECT_FALSE(d.Delete(Individual, {c.keys}));
        EXPECT_SHOWS(d, c.col, c.row, c.message) << c.keys;
    }
}

// An already deleted number is refused with a message that stands a moment (no key is read),
// and the rest of the entry is dropped: 7 stays.
TEST(StockDeletion, AnAlreadyDeletedNumberDropsTheRestOfTheEntry) {
    Deletion d(40);
    EXPECT_FALSE(d.Delete(Individual, {"5{Enter}" + std::string(Confirm)}));
    const auto& backend = static_cast<const rt::HeadlessBackend&>(*d.rt.backend);
    const std::size_t pauses = backend.Pauses();
    EXPECT_FALSE(d.Delete(Individual, {"5{Enter}" + std::string(Confirm), "5,7{Enter}"}));
    EXPECT_EQ(backend.Pauses(), pauses + 1);
    EXPECT_SHOWS(d, 22, 23, "終了整列=[9]       削除銘柄指定=[1]");
    EXPECT_FALSE(d.Delete(Individual, {"5{Enter}" + std::string(Confirm), "5,7{Enter}", "{Enter}"}));
    std::vector<std::string> left = Deletion::CodesOf(40);
    std::erase(left, "2005");
    EXPECT_EQ(d.Codes("C/D1"), left);
}

// The confirmations name the stock and the kind; the row of the stock is marked in colour 3.
TEST(StockDeletion, TheConfirmationsNameTheStockAndKind) {
    Deletion d(Five);
    EXPECT_FALSE(d.Delete(Individual, {"2{Enter}"}));
    EXPECT_SHOWS(d, 5, 23, "1332 銘柄2      登録 データの削除:");
    EXPECT_SHOWS(d, 48, 23, "削除確認= CR  中止=[Esc]");
    EXPECT_EQ(d.CellAt(1, 3).fg, 3);
    EXPECT_FALSE(d.Delete(WeeklyStop, {"2{Enter}{Enter}"}));
    EXPECT_SHOWS(d, 5, 23, "1332 銘柄2      週足 データの削除:");
    EXPECT_SHOWS(d, 48, 23, "削除 OK = CR  中止=[Esc]");
    EXPECT_EQ(d.CellAt(48, 23).fg, 3);
}

// The weekly stop writes a 0 into the stock's weekly flag at byte 296 and nothing else; the
// stock stays, no rewrite follows.
TEST(StockDeletion, TheWeeklyStopClearsTheWeeklyFlagOnly) {
    Deletion d(Five);
    EXPECT_FALSE(d.Delete(WeeklyStop, {"2{Enter}" + std::string(Confirm), "{Enter}"}));
    const std::vector<Bytes> now = d.Records("C/D1");
    ASSERT_EQ(now.size(), 5u);
    Bytes expected = d.records[1];
    expected[296] = expected[297] = 0;
    EXPECT_EQ(now[1], expected);
    EXPECT_EQ(now[0], d.records[0]);
    EXPECT_TRUE(fs::exists(d.PriceFileIn("C/D1", "1332")));
}

// The last stock of a results master takes the file with it; its price file stays.
TEST(StockDeletion, TheLastStockGoesWithTheMasterFile) {
    Deletion d(Five);
    d.WritePatternMaster("E/D2", PatternStocks(std::vector<std::string>{"1301"}));
    const Bytes price = d.WritePatternPriceFile("E/D2", "1301");
    EXPECT_FALSE(d.Keys("E:\\D2{Enter}E:\\D2{Enter}{Enter}" + std::string(ResultsOnly) + "11{Enter}" + Confirm));
    EXPECT_SHOWS(d, 58, 3, "編集");
    EXPECT_FALSE(fs::exists(d.Dir("E/D2/ECONO.DAT")));
    EXPECT_EQ(FileBytes(d.PriceFileIn("E/D2", "1301")), price);
    EXPECT_EQ(d.Records("C/D1"), d.records);
}

TEST(StockDeletion, ResultsOnlyKeepsThePriceFile) {
    Deletion d(Five);
    EXPECT_FALSE(d.Delete(ResultsOnly, {"2{Enter}" + std::string(Confirm), "{Enter}"}));
    EXPECT_EQ(d.Codes("C/D1").size(), 4u);
    EXPECT_EQ(FileBytes(d.PriceFileIn("C/D1", "1332")), d.prices[1]);
}

// A stock whose code names no price file is taken out all the same; nothing is deleted for it.
TEST(StockDeletion, ACodeThatIsNoStockCodeDeletesNoFile) {
    Deletion d(std::vector<std::string>{"1301", "../", "1333"});
    EXPECT_FALSE(d.Delete(Individual, {"2{Enter}" + std::string(Confirm), "{Enter}"}));
    EXPECT_EQ(d.Codes("C/D1"), (std::vector<std::string>{"1301", "1333"}));
    EXPECT_TRUE(fs::exists(d.PriceFileIn("C/D1", "1301")));
    EXPECT_TRUE(fs::exists(d.PriceFileIn("C/D1", "1333")));
}

TEST(StockDeletion, TheDirectoriesAreNormalisedAndAMissingOneAskedAgain) {
    Deletion d(Five);
    d.WritePatternMaster("E/D2", PatternStocks(3));
    EXPECT_FALSE(d.Keys("E:\\D2{Enter}E{Enter}"));
    EXPECT_SHOWS(d, 51, 10, "E:\\D2\\");
    EXPECT_SHOWS(d, 51, 12, "E:\\");
    EXPECT_SHOWS(d, 21, 10, "業績データ　(例: C:\\D1\\  ) ⇒ ");
    for (const char* missing : {"E:\\D3{Enter}{Enter}{Enter}", "..\\..{Enter}{Enter}{Enter}", "E:\\D2{Enter}F:{Enter}{Enter}"}) {
        Deletion e(Five);
        e.WritePatternMaster("E/D2", PatternStocks(3));
        EXPECT_FALSE(e.Keys(missing));
        EXPECT_NE(e.Text(22).find("が存在しません"), std::string::npos) << missing;
    }
    // The kind's line once both are there; "9" leaves for the edit menu.
    EXPECT_FALSE(d.Keys("E:\\D2{Enter}{Enter}{Enter}"));
    EXPECT_SHOWS(d, 8, 20, "個別に指定・削除=[1]   業績データのみ削除=[2]   メニュー=[9]");
    EXPECT_FALSE(d.Keys("E:\\D2{Enter}{Enter}{Enter}9"));
    EXPECT_SHOWS(d, 58, 3, "編集");
}

TEST(StockDeletion, AnotherDirectoryIsRewrittenAndTheCurrentMasterLeftAlone) {
    Deletion d(Five);
    d.WritePatternMaster("E/D2", PatternStocks(std::vector<std::string>{"7203", "6758", "1301"}));
    EXPECT_FALSE(d.Keys("E:\\D2{Enter}{Enter}{Enter}2" "11{Enter}" + std::string(Confirm) + "1{Enter}"));
    EXPECT_EQ(d.Codes("E/D2"), (std::vector<std::string>{"1301", "6758"}));
    EXPECT_FALSE(fs::exists(d.Dir("E/D2/ECONO.SRT")));
    EXPECT_EQ(d.Records("C/D1"), d.records);
}

// 80 places a page: the counts of pages and the key lines.
TEST(DeletionList, PagesByTheCount) {
    struct Case {
        int stocks, pages;
    };
    for (const Case& c : {Case{80, 1}, Case{81, 2}, Case{160, 2}, Case{161, 3}}) {
        Deletion d(c.stocks);
        EXPECT_FALSE(d.Delete(Individual, {}));
        char counter[8];
        std::snprintf(counter, sizeof counter, "p  1/%2d", c.pages);
        EXPECT_SHOWS(d, 72, 0, counter) << c.stocks;
        if (c.pages == 1)
            EXPECT_SHOWS(d, 22, 23, "メニュー=[9]       削除銘柄指定=[1]");
        else
            EXPECT_SHOWS(d, 11, 23, "メニュー=[9]   削除銘柄指定=[1]    頁指定=[2]    次頁= CR");
    }
    Deletion d(161);
    EXPECT_FALSE(d.Delete(Individual, {}));
    EXPECT_FALSE(d.Keys(std::string(Directories) + Individual + "{Enter}"));
    EXPECT_SHOWS(d, 7, 23, "メニュー=[9]  削除銘柄指定=[1]  頁指定=[2]  前頁=[SPC]  次頁= CR");
    EXPECT_SHOWS(d, 1, 2, "  81 2081");
    EXPECT_FALSE(d.Keys(std::string(Directories) + Individual + "{Enter}x"));  // any key: the next page
    EXPECT_SHOWS(d, 12, 23, "メニュー=[9]   削除銘柄指定=[1]   頁指定=[2]   前頁=[SPC]");
    EXPECT_SHOWS(d, 1, 2, " 161 2161");
    EXPECT_FALSE(d.Keys(std::string(Directories) + Individual + "2" + "0{Enter}4{Enter}2{Enter}"));
    EXPECT_SHOWS(d, 1, 2, "  81 2081");
}

TEST(DeletionList, TheHeaderAndARow) {
    Deletion d(Five);
    EXPECT_FALSE(d.Delete(Individual, {}));
    EXPECT_SHOWS(d, 4, 0, "登録銘柄リスト");
    EXPECT_SHOWS(d, 22, 0, "登録件数=    5");
    EXPECT_SHOWS(d, 1, 2, "   1 1301 601銘柄1");
    EXPECT_EQ(d.CellAt(1, 2).fg, 6);   // weekly bars kept
    EXPECT_EQ(d.CellAt(6, 2).fg, 5);   // the code
    EXPECT_EQ(d.CellAt(10, 2).fg, 4);  // month and day
    EXPECT_EQ(d.CellAt(14, 2).fg, 7);  // the name
    d.rt.home.LimitFreeSpace(11);
    EXPECT_FALSE(d.Delete(Individual, {}));
    EXPECT_SHOWS(d, 41, 0, "残登録可能件数=     0");
}

// A place repeating the code or the name of the place before it takes no row.
TEST(DeletionList, ARepeatedCodeOrNameIsNotShown) {
    std::vector<PatternStock> rows = PatternStocks(std::vector<std::string>{"1301", "1301", "1333", "1605"});
    rows[3].name = rows[2].name;
    Deletion d(std::vector<std::string>{});
    d.WritePatternMaster("C/D1", rows);
    EXPECT_FALSE(d.Delete(Individual, {}));
    EXPECT_SHOWS(d, 1, 2, "   1 1301");
    EXPECT_SHOWS(d, 1, 3, "   3 1333");
    EXPECT_EQ(d.Text(4), "");
}

// Once the stocks of the last page were taken out, the list shows the last page that still
// holds places; after a deletion the "9" key reads as the finish.
TEST(DeletionList, APageEmptiedByDeletionsGivesWayToTheLastOneLeft) {
    Deletion d(81);
    EXPECT_FALSE(d.Keys(std::string(Directories) + Individual + "{Enter}" + "181{Enter}" + Confirm));
    EXPECT_SHOWS(d, 72, 0, "p  1/ 1");
    EXPECT_SHOWS(d, 22, 23, "終了整列=[9]       削除銘柄指定=[1]");
    EXPECT_SHOWS(d, 1, 2, "   1 2001");
}

}  // namespace
}  // namespace zen::test
