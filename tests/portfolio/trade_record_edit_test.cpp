/*
 * Checks changing, deleting and sorting records of the trade book through the screens, and the
 * sort routine on its own. Key 8 opens the trade menu and 1 the list, where 1 modifies and 2
 * deletes; 3 and 4 in the menu sort by sale month and by code. The list shows the highest record
 * number first, 20 to a page, so record n of a one-page book stands on row RMAX + 1 - n. A change
 * is written in place, while a deletion or a sort rewrites the book and leaves the file at Kkt
 * empty. Most tests therefore compare both the screen and the stored bytes.
 */
#include <gtest/gtest.h>

#include "portfolio/trade_record_sort.h"
#include "trade_screens.h"

namespace zen::test {
namespace {

// Records in the given order, sold in successive months, each as the aggregation leaves it.
std::vector<Bytes> Codes(std::initializer_list<int> codes) {
    std::vector<Bytes> all;
    int seed = 0;
    for (int code : codes) {
        TradeFields f;
        f.code = code;
        f.name = "C" + std::to_string(code);
        // The seed counts up from 1, giving purchases in 2501, 2502, 2503 and sales six months
        // later. More than six records would run past month 12 in the sale.
        f.bought = 2500 + ++seed;
        f.sold = f.bought + 6;
        // The mark is set here already, because the aggregation would otherwise add it and the
        // stored bytes would differ from these.
        f.dividend = code == DividendCode ? 1 : 0;
        all.push_back(TradeBytes(f, seed));
    }
    return all;
}

class Modification : public ::testing::Test {
protected:
    Modification() { s.WriteBook(NumberedTrades(3)); }
    TradeScreens s;
};

// Empty entries keep every field: nothing is written and the row stays as listed.
TEST_F(Modification, ANumberThenEmptyFieldsChangeNothing) {
    const Bytes before = s.Book();
    s.Run("81" "1");
    EXPECT_SHOWN(s, 2, 23, "修正番号指定 (終了= CR)⇒ ");
    EXPECT_SHOWN(s, 33, 23, "無変更=CR 株数=100株単位");
    // After the 1 for modify and the record number 2, eight empty Enters pass the eight fields of
    // a trade and stop at the confirmation.
    s.Run("81" "12{Enter}" "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
    EXPECT_SHOWN(s, 60, 23, "訂正=[BS] OK= CR");
    s.Run("81" "12{Enter}" "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
    EXPECT_EQ(s.Book(), before);
    // AM stays 0 when no field was changed; an actual change sets it to 1.
    EXPECT_EQ(s.P().tradeScreens.AM, 0);
    EXPECT_SHOWN(s, 2, 2, "  2 1002 T2");
    EXPECT_EQ(s.CellAt(12, 2).fg, 5);
    EXPECT_SHOWN(s, 11, 23, "終了:メニュー=[9]     修正=[1]    削除=[2]    次頁=CR");
    // Enter alone at the number goes back to the keys
    s.Run("81" "1{Enter}");
    EXPECT_SHOWN(s, 11, 23, "終了:メニュー=[9]");
}

// The code with its margin question, a short buy price, the gain: written in place with the
// rates derived again, the row printed in colour 6 with the prices as typed.
TEST_F(Modification, TypedFieldsAreWrittenInPlaceAndTheRowShowsThem) {
    // The second Enter answers the margin question with cash. The empty ones keep the purchase
    // month, then the shares, sale month and sale price.
    const std::string fields = "6954{Enter}{Enter}" "FANUC{Enter}" "{Enter}" "-520{Enter}" "{Enter}{Enter}{Enter}" "12{Enter}";
    s.Run("81" "12{Enter}6954{Enter}");
    EXPECT_SHOWN(s, 4, 23, " 信用=[1]  現物/配当=[CR]  無変更=[SPC]");
    s.Run("81" "12{Enter}" + fields + "{Enter}");
    EXPECT_EQ(s.P().tradeScreens.AM, 1);
    EXPECT_EQ(s.Get(2, tf::RCD), 6954);
    EXPECT_EQ(s.Get(2, tf::RMEI), "FANUC         ");
    EXPECT_EQ(s.Get(2, tf::KAI), 520);
    // The typed minus becomes this mark, and the price itself is stored positive.
    EXPECT_EQ(s.Get(2, tf::KSURI), 1);
    // The short sale makes it a margin trade, although the margin question was answered with cash.
    EXPECT_EQ(s.Get(2, tf::KSNY), 1);
    EXPECT_EQ(s.Get(2, tf::KGAIN), 12);
    EXPECT_NEAR(s.Get(2, tf::JUNRI), 12 * 100 / 15.6f, 1e-4);  // of 520 x 300 shares
    EXPECT_NEAR(s.Get(2, tf::RNENRI), 12 * 100 / 15.6f * 2, 1e-3);  // over six months
    // the other records and the reserved bytes stay as they were
    EXPECT_EQ(s.Record(1), TradeRecordOf(Records(NumberedTrades(3)), 1));
    const Bytes old = TradeRecordOf(Records(NumberedTrades(3)), 2);
    // Bytes 48 to 53 and everything from 60 on hold nothing this edit may touch, so they are
    // compared with the record as first written.
    EXPECT_EQ(s.At(2, 48, 6), Bytes(old.begin() + 48, old.begin() + 54));
    EXPECT_EQ(s.At(2, 60, 68), Bytes(old.begin() + 60, old.end()));
    EXPECT_SHOWN(s, 2, 2, "  2 6954 FANUC      2601   -520     300 2607    1800    12.000(  76.9% 153.8%)");
    EXPECT_EQ(s.CellAt(6, 2).fg, 3);
    EXPECT_EQ(s.CellAt(12, 2).fg, 6);
    // the footer's total follows at once
    EXPECT_SHOWN(s, 44, 21, "純益総額      30.000 万円");
}

TEST_F(Modification, ADividendSkipsTheSalePriceAndShowsTheAmountHint) {
    TradeFields dividend;
    dividend.code = DividendCode;
    s.WriteBook({TradeBytes({}), TradeBytes(dividend, 2)});
    // Six Enters reach the amount here; a trade needs seven, as it also asks the sale price.
    s.Run("81" "1" "2{Enter}" "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
    EXPECT_SHOWN(s, 10, 23, "配当金額を万円単位で入力  無変更=CR");
    s.Run("81" "1" "2{Enter}" "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}" "2.5{Enter}{Enter}");
    EXPECT_EQ(s.Get(2, tf::KGAIN), 2.5f);
    EXPECT_EQ(s.Get(2, tf::KURI), 1800);  // the sale price was not asked
    EXPECT_SHOWN(s, 2, 1, "  2 9999 KYOKUYO    2601   配当     300 2607    ----     2.500(  ----   ---- )");
}

TEST_F(Modification, OnlyARecordOfThePageOnShowIsTaken) {
    s.WriteBook(NumberedTrades(25));
    s.Run("81" "1" "5{Enter}");  // records 25-6 are shown
    EXPECT_SHOWN(s, 2, 23, "修正番号指定 (終了= CR)⇒     ");
    // 5, 26 and 0 are off the page and refused, and 6 is the lowest number on it.
    s.Run("81" "1" "5{Enter}26{Enter}0{Enter}6{Enter}");
    // Record 6 stands on row 26 - 6 = 20, so the cursor there shows that the number was taken.
    EXPECT_EQ(s.rt.console.CursorShown()->row, 20);
}

TEST_F(Modification, BackspaceAtTheConfirmationEditsAgainFromTheCode) {
    s.Run("81" "12{Enter}" "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}" "{BS}");
    // Column 6 is where the code stands, the first field to be edited, on the row of record 2.
    EXPECT_EQ(s.rt.console.CursorShown()->col, 6);
    EXPECT_EQ(s.rt.console.CursorShown()->row, 2);
}

class Deletion : public ::testing::Test {
protected:
    TradeScreens s;
};

TEST_F(Deletion, TwoConfirmationsThenTheBookIsRewrittenWithoutTheRecord) {
    s.WriteBook(NumberedTrades(10));
    s.Run("81" "2");
    EXPECT_SHOWN(s, 8, 23, "削除番号(終了=CR) ⇒ ");
    s.Run("81" "27{Enter}");
    // Ten records put number 7 on row 11 - 7 = 4, and colour 6 marks it as the one to be deleted.
    EXPECT_SHOWN(s, 2, 4, "  7 1007 T7        ");
    EXPECT_EQ(s.CellAt(2, 4).fg, 6);
    EXPECT_SHOWN(s, 4, 23, "登録No=  7 T7           のデータを削除します");
    EXPECT_SHOWN(s, 50, 23, "削除確認= CR  中止=[Esc]");
    EXPECT_EQ(s.CellAt(50, 23).fg, 3);
    s.Run("81" "27{Enter}x");
    EXPECT_SHOWN(s, 50, 23, "削除 OK= CR   中止=[Esc]");
    EXPECT_EQ(s.CellAt(50, 23).fg, 6);
    EXPECT_EQ(s.Beeps(), 1);
    s.Run("81" "27{Enter}xx");
    EXPECT_EQ(s.Beeps(), 3);
    ASSERT_EQ(s.RecordCount(), 9);
    const Bytes all = Records(NumberedTrades(10));
    // Records before the seventh keep their place and those after it move down by one, each with
    // its bytes unchanged.
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(s.Record(i), TradeRecordOf(all, i < 7 ? i : i + 1)) << i;
    EXPECT_EQ(std::filesystem::file_size(s.Kkt()), 0u);
    // the list again from its newest page, renumbered
    EXPECT_SHOWN(s, 2, 1, "  9 1010 T10");
    EXPECT_SHOWN(s, 2, 3, "  7 1008 T8");
    // Nine records of 9 each are left, so the total falls from 90 to 81.
    EXPECT_SHOWN(s, 44, 21, "純益総額      81.000 万円");
}

TEST_F(Deletion, EscAtEitherConfirmationChangesNothing) {
    // The first string leaves at the first confirmation, the second one at the second.
    for (const char* keys : {"27{Enter}{Esc}", "27{Enter}x{Esc}"}) {
        // This hides the fixture's object, so that each key string starts with screens and a book
        // of its own.
        TradeScreens s;
        s.WriteBook(NumberedTrades(10));
        const Bytes before = s.Book();
        s.Run(std::string("81") + keys);
        EXPECT_EQ(s.Book(), before) << keys;
        EXPECT_EQ(s.P().trades.RMAX, 10) << keys;
        EXPECT_SHOWN(s, 2, 4, "  7 1007 T7         2601") << keys;
        // The row must lose the deletion colour 6 again.
        EXPECT_EQ(s.CellAt(6, 4).fg, 5) << keys;
        EXPECT_EQ(s.Row(22), std::string(80, ' ')) << keys;
        EXPECT_SHOWN(s, 11, 23, "終了:メニュー=[9]") << keys;
    }
}

TEST_F(Deletion, NumbersOffThePageAreAskedAgainAndEnterAloneListsTheBookAgain) {
    s.WriteBook(NumberedTrades(25));
    s.Run("81" "2" "5{Enter}26{Enter}");
    EXPECT_SHOWN(s, 8, 23, "削除番号(終了=CR) ⇒     ");
    s.Run("81" "2" "5{Enter}{Enter}");
    EXPECT_EQ(s.RecordCount(), 25);
    EXPECT_SHOWN(s, 2, 1, " 25 1025");
}

TEST_F(Deletion, TheLastRecordLeavesAnEmptyBookAndTheMenu) {
    s.WriteBook(NumberedTrades(1));
    s.Run("81" "21{Enter}xx");
    EXPECT_EQ(s.RecordCount(), 0);
    // The pause is the message that the book is empty; the menu follows because there is nothing
    // to list.
    EXPECT_EQ(s.Pauses(), 1);
    EXPECT_SHOWN(s, 58, 2, "実績");
}

TEST(TradeSort, ByCodeTheFileFollowsTheCodesAndTheListShowsTheHighestFirst) {
    TradeScreens s;
    s.WriteBook(Codes({9999, 1301, 6954}));
    const Bytes before = Records(Codes({9999, 1301, 6954}));
    s.Run("84");
    // Sorted, the codes run 1301, 6954, 9999, which were records 2, 3 and 1.
    EXPECT_EQ(s.Record(1), TradeRecordOf(before, 2));
    EXPECT_EQ(s.Record(2), TradeRecordOf(before, 3));
    EXPECT_EQ(s.Record(3), TradeRecordOf(before, 1));
    EXPECT_EQ(std::filesystem::file_size(s.Kkt()), 0u);
    EXPECT_SHOWN(s, 2, 1, "  3 9999");
    EXPECT_SHOWN(s, 2, 3, "  1 1301");
    s.Run("89" "83");  // by sale year-month: 2601, 2602, 2603 as first written
    EXPECT_EQ(s.Book(), before);
}

// The scans stay in their range whatever the keys: negative codes, equal keys, one record.
TEST(TradeSort, EntriesAreOrderedByTheirKeyWithTheirRecords) {
    struct Case {
        std::vector<float> keys;
    };
    for (const Case& c : {Case{{-5, -1, -3}}, Case{{3, 3, 3, 3}}, Case{{7}}, Case{{}},
                          Case{{2, -8, 0, 9, -8, 4, 1, 3, 0, -2, 6}}}) {
        for (const int SF : {SortByCode, SortBySaleMonth}) {
            TradeRecordTable book;
            book.RMAX = static_cast<int>(c.keys.size());
            for (int i = 1; i <= book.RMAX; ++i) {
                // KREC remembers the starting position, so the check below can find the key an
                // entry came with.
                book(i).KREC = i;
                (SF == SortByCode ? book(i).RCD : book(i).RD2) = c.keys[i - 1];
            }
            SortTradeEntries(book, SF);
            auto key = [&](int i) { return SF == SortByCode ? book(i).RCD : book(i).RD2; };
            for (int i = 1; i <= book.RMAX; ++i) {
                // An entry whose key and record number were moved apart would fail here, even if
                // the keys were in order.
                EXPECT_EQ(key(i), c.keys[book(i).KREC - 1]);
                if (i > 1) {
                    EXPECT_LE(key(i - 1), key(i));
                }
            }
        }
    }
}

}  // namespace
}  // namespace zen::test
