/*
 * Checks what happens when a holding is deleted from the list and its sale is offered to the trade
 * record book. Keys delete holding 1, take or refuse the offer and type the sale; the tests then
 * read the stored trade, the remaining holdings and the program's flags. FSELL is 1 while the
 * offer is open and 0 when the booking is over, whether it was made, refused or failed. Purchase
 * data comes from the holding, sale data from the typed answers, and the rates are worked out from
 * both.
 */
#include "portfolio/sold_holding_booking.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "trade_screens.h"

namespace zen::test {
namespace {

// The holdings list, holding 1 deleted with both confirmations, the booking taken.
constexpr const char* DeleteFirst = "71{Enter}{Enter}" "21{Enter}xx";

// The typed sale: year-month, price, shares, gain, then OK.
std::string Sale(const std::string& price, const std::string& hundreds, const std::string& gain) {
    // The first Enter takes the offer and the last one confirms the booking. Shares are typed in
    // hundreds, so "5" means 500.
    return "{Enter}2605{Enter}" + price + "{Enter}" + hundreds + "{Enter}" + gain + "{Enter}{Enter}";
}

class Booking : public ::testing::Test {
protected:
    TradeScreens s;
};

TEST_F(Booking, TheOfferAndThePromptsOnTheBottomRow) {
    s.WriteHoldings({{.name = "ソニー"}, {.code = 7203}});
    s.Run(DeleteFirst);
    EXPECT_SHOWN(s, 18, 23, "実績記録モードへの登録: しない=[Esc]    する= CR");
    EXPECT_EQ(s.CellAt(18, 23).fg, 5);
    EXPECT_EQ(s.CellAt(42, 23).fg, 7);
    EXPECT_EQ(s.P().app.FSELL, 1);
    s.Run(std::string(DeleteFirst) + "{Enter}");
    EXPECT_SHOWN(s, 1, 23, "Code=6758 ソニー     売却年月(例  411) ⇒ ");
    EXPECT_EQ(s.CellAt(1, 23).fg, 5);
    // A zero year-month is not taken: the question repeats, and only 2605 leads on to the price.
    s.Run(std::string(DeleteFirst) + "{Enter}0{Enter}2605{Enter}");
    EXPECT_SHOWN(s, 22, 23, "株式売値(例 1500) ⇒        桁下銘柄は桁下株価を入力");
    s.Run(std::string(DeleteFirst) + "{Enter}2605{Enter}0{Enter}1100{Enter}");
    EXPECT_SHOWN(s, 22, 23, "売却株数(百株単位) ⇒ ");
    s.Run(std::string(DeleteFirst) + "{Enter}2605{Enter}1100{Enter}0{Enter}");
    EXPECT_SHOWN(s, 50, 23, "ゼロ入力は受け付けません");
    EXPECT_EQ(s.CellAt(50, 23).fg, 6);
    // x clears the message about the zero, and the 10 after it is the new answer.
    s.Run(std::string(DeleteFirst) + "{Enter}2605{Enter}1100{Enter}0{Enter}x10{Enter}");
    EXPECT_SHOWN(s, 22, 23, "売却損益(万円単位) ⇒ ");
    EXPECT_EQ(s.Row(23).find("ゼロ"), std::string::npos);
    s.Run(std::string(DeleteFirst) + "{Enter}2605{Enter}1100{Enter}10{Enter}10{Enter}");
    EXPECT_SHOWN(s, 50, 23, "訂正=[BS]  OK= CR");
    // [BS] asks again from the sale year-month, the code line kept
    s.Run(std::string(DeleteFirst) + "{Enter}2605{Enter}1100{Enter}10{Enter}10{Enter}{BS}");
    EXPECT_SHOWN(s, 1, 23, "Code=6758 ソニー     売却年月(例  411) ⇒ ");
    // 37 blanks from column 43 reach the right edge at column 80, so nothing of the earlier
    // answers or the confirmation may remain.
    EXPECT_SHOWN(s, 43, 23, std::string(37, ' '));
    // None of the runs above confirmed the sale, so the book must still be empty.
    EXPECT_EQ(s.RecordCount(), 0);
}

TEST_F(Booking, TheSaleIsAppendedWithTheHoldingsPurchaseAndTheHoldingIsDropped) {
    s.WriteHoldings({{.buy = 1200, .hundreds = 8}, {.code = 7203}});
    s.WriteBook(NumberedTrades(2));
    s.Run(std::string(DeleteFirst) + Sale("1300", "5", "12"));
    ASSERT_EQ(s.RecordCount(), 3);
    EXPECT_EQ(s.Get(3, tf::RD1), 2601);
    EXPECT_EQ(s.Get(3, tf::RCD), 6758);
    EXPECT_EQ(s.Get(3, tf::RMEI), "SONY          ");
    EXPECT_EQ(s.Get(3, tf::KAI), 1200);
    // The typed 500 shares are booked, not the 800 held; the holding is dropped whole all the
    // same.
    EXPECT_EQ(s.Get(3, tf::KSU), 5);
    EXPECT_EQ(s.Get(3, tf::RD2), 2605);
    EXPECT_EQ(s.Get(3, tf::KURI), 1300);
    EXPECT_EQ(s.Get(3, tf::KGAIN), 12);
    // The amount invested is 1200 x 500 shares = 60 万円.
    EXPECT_FLOAT_EQ(s.Get(3, tf::JUNRI), 20);  // 12 of 60
    // 2601 to 2605 is four months, so 20 % is multiplied by 12/4.
    EXPECT_FLOAT_EQ(s.Get(3, tf::RNENRI), 60);  // over four months
    EXPECT_EQ(s.At(3, 40, 2), Bytes(2, 0));
    EXPECT_EQ(s.At(3, 46, 14), Bytes(14, 0));
    // the holding went, the list of the one left follows
    EXPECT_EQ(s.HoldingCount(), 1);
    EXPECT_EQ(s.StoredCode(1), 7203);
    EXPECT_EQ(s.MasterFSTK(1), 0);
    EXPECT_SHOWN(s, 2, 1, "  1 7203");
    EXPECT_EQ(s.P().app.FSELL, 0);
    // Both flags must be down again after the booking, as they are after a refused or failed one.
    EXPECT_FALSE(s.P().flags.KFGF);
    EXPECT_FALSE(s.P().flags.KRFG);
}

TEST_F(Booking, AShortHoldingIsBookedAsAShortSaleAndListedNegative) {
    s.WriteHoldings({{.buy = 800, .shortSale = 1, .margin = 1}, {.code = 7203}});
    // After the sale, 9 leaves the holdings list, [SPC] changes to the trade record menu and 1
    // lists the book.
    s.Run(std::string(DeleteFirst) + Sale("700", "10", "10") + "9{SPC}1");
    EXPECT_EQ(s.Get(1, tf::KAI), 800);
    EXPECT_EQ(s.Get(1, tf::KSURI), 1);
    EXPECT_EQ(s.Get(1, tf::KSNY), 1);
    // The price is stored as a positive 800 with KSURI set, and the minus appears only in the
    // list. The gain of 10 on 80 万円 is 12.5 %, times 12/4 is 37.5 %.
    EXPECT_SHOWN(s, 2, 1, "  1 6758 SONY       2601   -800    1000 2605     700    10.000(  12.5%  37.5%)");
    EXPECT_EQ(s.CellAt(6, 1).fg, 3);
}

TEST_F(Booking, AReducedHoldingKeepsItsReductionAndItsRateCountsIt) {
    s.WriteHoldings({{.buy = 35, .hundreds = 1, .now = 40, .reduction = 2}, {.code = 7203}});
    s.Run(std::string(DeleteFirst) + Sale("41", "1", "12") + "9{SPC}1");
    EXPECT_EQ(s.Get(1, tf::KKSG), 2);
    EXPECT_EQ(s.Get(1, tf::KAI), 35);
    EXPECT_EQ(s.Get(1, tf::KURI), 41);
    // The reduction of 2 digits counts 35 as 3500, so 100 shares cost 35 万円 and 12 / 35 is 34.29
    // %. The stored prices stay reduced; the list prints them in full.
    EXPECT_NEAR(s.Get(1, tf::JUNRI), 34.2857f, 1e-3);
    EXPECT_SHOWN(s, 2, 1, "  1 6758 SONY       2601   3500     100 2605    4100    12.000(  34.3% 102.9%)");
}

TEST_F(Booking, FreeSharesBookRatesOfZero) {
    s.WriteHoldings({{.buy = 0}, {.code = 7203}});
    s.Run(std::string(DeleteFirst) + Sale("1100", "10", "110"));
    ASSERT_EQ(s.RecordCount(), 1);
    EXPECT_EQ(s.Get(1, tf::KAI), 0);
    // With a cost of zero there is nothing to divide by, so both rates are stored as 0.
    EXPECT_EQ(s.Get(1, tf::JUNRI), 0);
    EXPECT_EQ(s.Get(1, tf::RNENRI), 0);
    EXPECT_EQ(s.HoldingCount(), 1);
}

TEST_F(Booking, EscBooksNothingAndTheHoldingIsDropped) {
    s.WriteHoldings({{}, {.code = 7203}});
    s.Run(std::string(DeleteFirst) + "{Esc}");
    EXPECT_EQ(s.RecordCount(), 0);
    EXPECT_EQ(s.HoldingCount(), 1);
    EXPECT_EQ(s.StoredCode(1), 7203);
    EXPECT_EQ(s.P().app.FSELL, 0);
    EXPECT_FALSE(s.P().flags.KFGF);
}

// The only holding: the record is booked, then the holdings file goes as without a booking.
TEST_F(Booking, TheSaleOfTheOnlyHoldingIsBookedBeforeTheFileGoes) {
    s.WriteHoldings({{}});
    s.Run(std::string(DeleteFirst) + Sale("1100", "10", "10"));
    EXPECT_EQ(s.RecordCount(), 1);
    EXPECT_EQ(s.KkkBytes().size(), 0u);
    // With no holding left there is no list to return to, and the main menu follows.
    EXPECT_SHOWN(s, 23, 20, "番号で指定して下さい (CR 不要) ⇒ ");
}

// A book that ends before the count its open found books nothing; the holding still goes.
TEST_F(Booking, ABookCutShortWhileLoadingBooksNothing) {
    s.WriteHoldings({{}, {.code = 7203}});
    s.WriteBook(NumberedTrades(3));
    // This loads the holdings into the program, as RecordSoldHolding is called directly below.
    s.Run("71{Enter}{Enter}");
    Program& p = s.P();
    OpenTradeRecordFiles(p.rt.files, p.market.XD, p.trades, p.flags);
    // The cut must come after the open, which has by then counted three records; only the first is
    // left in the file.
    std::filesystem::resize_file(s.Kks(), rt::DefaultRecordLength);
    p.app.FSELL = 1;
    RecordSoldHolding(p, 1);
    // This is the one record that survived the cut, not a new one.
    EXPECT_EQ(s.RecordCount(), 1);
    EXPECT_EQ(p.app.FSELL, 0);
    EXPECT_FALSE(p.flags.KFGF);
    EXPECT_FALSE(p.flags.KRFG);
}

}  // namespace
}  // namespace zen::test
