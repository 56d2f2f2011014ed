/*
 * Plays key scripts through the price correction screen and checks what it shows and what reaches
 * the files when bars are modified, inserted or deleted. The daily series has 150 bars with the
 * newest at index 150, while the screen numbers them from the newest, so number n is index 151 -
 * n. In the fixture the date of bar i is simply i, which makes a shifted bar easy to recognise.
 * Bar edits stay in memory until the last confirmation and [Esc] drops them; the digit shift alone
 * is stored at once. Many tests use a second screen to play the same keys further.
 */
#include <gtest/gtest.h>

#include <string>

#include "correction/price_fixture.h"

namespace zen::test {
namespace {

constexpr int Daily = DailyRing;
constexpr const char* NumberPrompt = "修正データの番号指定 ( 0=桁調整 終了= CR)⇒ ";

// The fields of one bar from the date: empty keeps a field.
std::string Fields(const std::string& H, const std::string& F, const std::string& D = "") {
    // The fields come in the order date, open, high, low, close, volume. Date, open and low are
    // always passed with a bare {Enter}, so a new high or close has to fit the open and low
    // already stored.
    return "{Enter}{Enter}" + H + "{Enter}{Enter}" + F + "{Enter}" + D + "{Enter}";
}

std::optional<rt::CellPos> Cursor(PriceScreen& s) { return s.rt.console.CursorShown(); }

TEST(BarModification, TakesTheNumbersOfTheScreenShownOnly) {
    const std::pair<const char*, bool> cases[] = {{"40", false}, {"61", false}, {"41", true}, {"60", true}};
    for (const auto& [n, edits] : cases) {
        SCOPED_TRACE(n);
        PriceScreen s;
        // A page holds 20 bars in rows 2 to 21. Two [BS] go from numbers 1 to 20 back to 41 to 60,
        // so 40 and 61 lie just outside. The 3 picks modification, and the digits after it are the
        // bar number.
        EXPECT_FALSE(s.Daily("{BS}{BS}3" + std::string(n) + "{Enter}"));
        const std::optional<rt::CellPos> at = Cursor(s);
        ASSERT_TRUE(at);
        if (edits) {
            EXPECT_EQ(at->col, 11);
            // Column 11 is the date field, where the editing of a bar begins.
            EXPECT_EQ(at->row, std::string(n) == "41" ? 2 : 21);
        } else {
            EXPECT_EQ(at->row, 23);
            EXPECT_SHOWS(s, 4, 23, NumberPrompt);
            EXPECT_EQ(s.At(47, 23, 3), "   ");
        }
    }
}

TEST(BarModification, SeveralBarsAreWrittenByOneWrite) {
    PriceScreen s;
    const std::vector<std::uint8_t> before = s.PriceBytes("1301");
    // The first 3 picks modification and the second is the bar number, index 148. The last {Enter}
    // accepts the bar; after it {SPC} asks for another number and {Enter} writes.
    const std::string first = "33{Enter}" + Fields("1460", "1450") + "{Enter}";
    EXPECT_FALSE(s.Daily(first + "{SPC}"));
    EXPECT_EQ(s.PriceBytes("1301"), before);  // nothing written before the last confirmation
    EXPECT_SHOWS(s, 4, 23, NumberPrompt);
    PriceScreen both;
    EXPECT_FALSE(both.Daily(first + "{SPC}" + "7{Enter}" + Fields("1470", "1465") + "{Enter}{Enter}"));
    EXPECT_EQ(both.Bar(Daily, 148).F, 1450);
    EXPECT_EQ(both.Bar(Daily, 148).H, 1460);
    EXPECT_EQ(both.Bar(Daily, 144).F, 1465);
    EXPECT_EQ(both.Bar(Daily, 144).H, 1470);
    // The bar next to an edited one keeps its close.
    EXPECT_EQ(both.Bar(Daily, 147).F, 1400);
    EXPECT_EQ(both.Master(mf::F0), 1400);  // the newest bar's summary, from bar 150
    EXPECT_EQ(both.Text(4), "        3     148       1400      1460      1400      1450        1480");
}

TEST(BarModification, EmptyFieldsKeepTheBarAndTheWriteStoresItUnchanged) {
    PriceScreen s;
    const std::vector<std::uint8_t> before = s.Ring(Daily);
    // Every field is passed empty and both confirmations are given, so a write does take place and
    // must yield the same bytes.
    EXPECT_FALSE(s.Daily("31{Enter}" + Fields("", "") + "{Enter}{Enter}"));
    EXPECT_EQ(s.Ring(Daily), before);
}

TEST(BarModification, DigitShiftIsStoredAtOnceAndLeavesThePrices) {
    PriceScreen s;
    const std::vector<std::uint8_t> before = s.PriceBytes("1301");
    // Number 0 leads to the digit shift instead of a bar, and the 2 is its new value.
    EXPECT_FALSE(s.Daily("30{Enter}2{Enter}"));
    // The value is kept in two bytes, low byte first.
    EXPECT_EQ(s.MasterBytesAt(282)[0], 0x02);
    EXPECT_EQ(s.MasterBytesAt(282)[1], 0x00);
    EXPECT_SHOWS(s, 18, 1, "2桁下");
    EXPECT_EQ(s.Fg(18, 1), 3);
    EXPECT_EQ(s.PriceBytes("1301"), before);
    EXPECT_SHOWS(s, 4, 23, NumberPrompt);
    PriceScreen kept;
    kept.Patch(FixtureRC, [](StockMasterRecord& r) { r.Set(mf::KETAJK, 1); });
    // An empty answer keeps the shift of 1 set just before.
    EXPECT_FALSE(kept.Daily("30{Enter}{Enter}{Enter}"));
    EXPECT_EQ(kept.Master(mf::KETAJK), 1);
}

TEST(BarModification, VolumeWithAPointSwitchesToOneDecimal) {
    PriceScreen s;
    EXPECT_FALSE(s.Daily("31{Enter}" + Fields("", "", "1234.5")));
    EXPECT_EQ(s.Text(2), "        1     150       1400      1400      1400      1400        1234.5");
    PriceScreen saved;
    EXPECT_FALSE(saved.Daily("31{Enter}" + Fields("", "", "1234.5") + "{Enter}{Enter}"));
    EXPECT_FLOAT_EQ(saved.Bar(Daily, 150).D, 1234.5f);
    // Before the write the line shows 1234.5, and after it 1234.50.
    EXPECT_EQ(saved.Text(2), "        1     150       1400      1400      1400      1400        1234.50");
}

TEST(BarModification, WarningAndOrderCheck) {
    PriceScreen warned;
    // The open of 1800 is 400 away from the 1400 of the fixture's closes, enough for the warning.
    EXPECT_FALSE(warned.Daily("31{Enter}{Enter}1800{Enter}"));
    EXPECT_SHOWS(warned, 10, 23, "異常値が入力されました. 確認して下さい.  訂正=[BS]  OK=[3]");
    PriceScreen retyped;  // [BS]: the same bar from its date field
    EXPECT_FALSE(retyped.Daily("31{Enter}{Enter}1800{Enter}{BS}"));
    EXPECT_EQ(Cursor(retyped)->col, 11);
    EXPECT_EQ(Cursor(retyped)->row, 2);
    PriceScreen kept;  // "3": the value stands and the next field follows
    // Open and high are each accepted with 3. The five {Enter} that follow pass low, close and
    // volume and then answer both confirmations.
    EXPECT_FALSE(kept.Daily("31{Enter}{Enter}1800{Enter}3" "1800{Enter}3" "{Enter}{Enter}{Enter}{Enter}{Enter}"));
    EXPECT_EQ(kept.Bar(Daily, 150).O, 1800);
    EXPECT_EQ(kept.Bar(Daily, 150).H, 1800);
    PriceScreen illogical;
    // A close of 1390 lies below the low of 1400, which the empty field keeps.
    EXPECT_FALSE(illogical.Daily("31{Enter}" + Fields("", "1390")));
    EXPECT_SHOWS(illogical, 8, 23, "論理的に正しくない値が入力されました. 確認後 CR を押して再入力");
    // The x does not end the message; {Enter} does and leads back to the date field.
    EXPECT_FALSE(illogical.Daily("31{Enter}" + Fields("", "1390") + "x{Enter}"));
    EXPECT_EQ(Cursor(illogical)->col, 11);
}

TEST(BarModification, EscapeReadsTheSeriesAgain) {
    // [Esc] is tried at the first confirmation and, after one {Enter}, at the second.
    for (const char* esc : {"{Esc}", "{Enter}{Esc}"}) {
        SCOPED_TRACE(esc);
        PriceScreen s;
        EXPECT_FALSE(s.Daily("31{Enter}" + Fields("1460", "1450") + esc));
        EXPECT_EQ(s.Text(2), "        1     150       1400      1400      1400      1400        1500");
        PriceScreen next;  // a later write of another bar stores only that bar
        EXPECT_FALSE(next.Daily("31{Enter}" + Fields("1460", "1450") + esc + "32{Enter}" + Fields("1470", "1465") +
                                "{Enter}{Enter}"));
        EXPECT_EQ(next.Bar(Daily, 150).F, 1400);
        EXPECT_EQ(next.Bar(Daily, 149).F, 1465);
    }
}

// Date, open, high, low, close and volume in one line, ended by its own {Enter}.
const std::string NewBar = "51028,1450,1480,1420,1460,23456{Enter}";

TEST(BarInsertion, ShiftsTheOlderBarsAndDropsTheOldest) {
    struct Case {
        const char* position;
        int at;  // index of the new bar
    };
    // The position is the smaller number of the two bars the new one goes between, with 0 for the
    // front. Position p gives index 150 - p: 10 gives 140, and 149 gives the oldest place, 1.
    for (const Case c : {Case{"0", 150}, Case{"00", 150}, Case{"149", 1}, Case{"10", 140}}) {
        SCOPED_TRACE(c.position);
        PriceScreen s;
        EXPECT_FALSE(s.Daily("1" + std::string(c.position) + "{Enter}" + NewBar + "{Enter}"));
        const StoredBar b = s.Bar(Daily, c.at);
        EXPECT_EQ(b.MD, 51028);
        EXPECT_EQ(b.O, 1450);
        EXPECT_EQ(b.H, 1480);
        EXPECT_EQ(b.L, 1420);
        EXPECT_EQ(b.F, 1460);
        EXPECT_EQ(b.D, 23456);
        for (int i = 1; i <= 150; ++i) {
            if (i == c.at) continue;
            // Bars older than the new one move down one place, so below it index i holds date i +
            // 1. For position 10, index 139 holds 140 and index 1 holds 2; date 1 is gone, and
            // indexes above 140 are untouched.
            const float date = i < c.at ? static_cast<float>(i + 1) : static_cast<float>(i);
            EXPECT_EQ(s.Bar(Daily, i).MD, date) << i;
        }
    }
}

TEST(BarInsertion, LinesAndPositionsThatAreAskedAgain) {
    // One value too few, one too many, a negative price and an empty line. After each of them the
    // line is asked for again and NewBar is taken.
    for (const std::string wrong : {"51028,1450,1480,1420,1460{Enter}", "51028,1450,1480,1420,1460,23456,1{Enter}",
                                    "51028,1450,1480,1420,-1460,23456{Enter}", "{Enter}"}) {
        SCOPED_TRACE(wrong);
        PriceScreen s;
        EXPECT_FALSE(s.Daily("10{Enter}" + wrong + NewBar + "{Enter}"));
        EXPECT_EQ(s.Bar(Daily, 150).MD, 51028);
        EXPECT_EQ(s.Bar(Daily, 149).MD, 150);
    }
    PriceScreen far;
    // The first 1 picks insertion and 150 is the position, one above the largest usable, 149. The
    // field is emptied and asked again.
    EXPECT_FALSE(far.Daily("1150{Enter}"));
    EXPECT_SHOWS(far, 12, 23, "挿入位置の小さい方の番号指定 (先頭= 0 終了= CR) ⇒ ");
    EXPECT_EQ(far.At(63, 23, 3), "   ");
    PriceScreen then;
    EXPECT_FALSE(then.Daily("1150{Enter}0{Enter}" + NewBar + "{Enter}"));
    EXPECT_EQ(then.Bar(Daily, 150).MD, 51028);
}

TEST(BarInsertion, AcceptedWarningLeavesTheLinesOtherPricesUnchecked) {
    // Open 1800 warns against the close 1400; kept, the high and low of 2000 pass unchecked.
    PriceScreen s;
    EXPECT_FALSE(s.Daily("10{Enter}51028,1800,2000,1800,1900,100{Enter}3{Enter}"));
    EXPECT_EQ(s.Bar(Daily, 150).H, 2000);
    PriceScreen again;  // [BS] at the confirmation checks them again
    // The second line has an open of 1400, which passes, so the warning now comes from its high of
    // 2000.
    EXPECT_FALSE(again.Daily("10{Enter}51028,1800,2000,1800,1900,100{Enter}3{BS}51028,1400,2000,1400,1400,100{Enter}"));
    EXPECT_SHOWS(again, 10, 23, "異常値が入力されました. 確認して下さい.");
}

TEST(BarInsertion, EscapeWritesNothingAndTheNextWriteStoresOnlyItsOwnChange) {
    PriceScreen s;
    const std::vector<std::uint8_t> before = s.PriceBytes("1301");
    EXPECT_FALSE(s.Daily("10{Enter}" + NewBar + "{Esc}"));
    EXPECT_EQ(s.PriceBytes("1301"), before);
    PriceScreen next;
    EXPECT_FALSE(next.Daily("10{Enter}" + NewBar + "{Esc}" + "31{Enter}" + Fields("1460", "1450") + "{Enter}{Enter}"));
    EXPECT_EQ(next.Bar(Daily, 150).MD, 150);
    EXPECT_EQ(next.Bar(Daily, 150).F, 1450);
    // Had the dropped insertion stayed in memory, this write would have stored date 2 here.
    EXPECT_EQ(next.Bar(Daily, 1).MD, 1);
}

TEST(BarDeletion, RemovesTheBarAndFillsTheOldestPlace) {
    struct Case {
        const char* n;
        int removed;  // index
    };
    for (const Case c : {Case{"1", 150}, Case{"150", 1}, Case{"20", 131}}) {
        SCOPED_TRACE(c.n);
        PriceScreen s;
        // The x answers the first confirmation and {Enter} the second.
        EXPECT_FALSE(s.Daily("2" + std::string(c.n) + "{Enter}x{Enter}"));
        for (int i = 1; i <= 150; ++i) {
            // Bars newer than the removed one stay, and the others move up one place. Number 20
            // removes index 131, which then holds date 130. Index 1 keeps its bar, so the oldest
            // stands twice, at 1 and 2. If bar 1 itself goes, its place is filled from bar 2.
            const int from = i > c.removed ? i : i == 1 ? (c.removed == 1 ? 2 : 1) : i - 1;
            EXPECT_EQ(s.Bar(Daily, i).MD, static_cast<float>(from)) << i;
        }
    }
}

TEST(BarDeletion, EscapeAtEitherConfirmationWritesNothing) {
    for (const char* keys : {"21{Enter}{Esc}", "21{Enter}x{Esc}"}) {
        SCOPED_TRACE(keys);
        PriceScreen s;
        const std::vector<std::uint8_t> before = s.PriceBytes("1301");
        EXPECT_FALSE(s.Daily(keys));
        EXPECT_EQ(s.PriceBytes("1301"), before);
        EXPECT_SHOWS(s, 10, 23, "9)終 1)挿入 2)削除 3)修正 4)変更 5)補正 次銘柄=[SPC] 前頁=[BS]");
        PriceScreen next;
        // After [Esc] the menu is back, so 3 picks modification and 5 is the number, index 146.
        EXPECT_FALSE(next.Daily(std::string(keys) + "35{Enter}" + Fields("1460", "1450") + "{Enter}{Enter}"));
        EXPECT_EQ(next.Bar(Daily, 150).MD, 150);
        EXPECT_EQ(next.Bar(Daily, 146).F, 1450);
        // A deletion left in memory would have put date 1 here and 149 at index 150.
        EXPECT_EQ(next.Bar(Daily, 2).MD, 2);
    }
    PriceScreen bs;
    // Number 151 is refused and asked again; 1 is taken, and [BS] at its confirmation returns to
    // the empty number field.
    EXPECT_FALSE(bs.Daily("2151{Enter}1{Enter}{BS}"));
    EXPECT_SHOWS(bs, 4, 23, "削除データの番号指定 (終了=CR)⇒    ");
}

}  // namespace
}  // namespace zen::test
