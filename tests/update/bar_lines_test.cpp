/*
 * Types bar lines into the entry screen and checks the messages, the stored bar and the stock's
 * master record. Entry prepares one stock with a known previous close, and its Type adds the keys
 * that lead to the value line. A full line passes its checks, possibly through a warning, to a
 * confirmation, and only the {Enter} given there saves. A single price stands for all four and
 * asks for its volume first. The table of cases covers the checks, and the tests after it cover
 * saving, skipping and leaving.
 */
#include <gtest/gtest.h>

#include <string>

#include "update_fixture.h"

namespace zen {
namespace {

using test::FlatBars;
using test::Stocks;
using test::UpdateScreen;

constexpr const char* ConfirmKeys = "中止=[Esc]    訂正=[BS]  　OK= CR";
constexpr const char* AbnormalValue = "異常値が入力されました． 確認して下さい.";
constexpr const char* FormatError = "正しい 4本値・出来高 を入力して下さい.";
constexpr const char* LogicError = "論理ミス入力です．確認して再入力.";

// Stock 28 with daily bars up to 260105 closing at `previous`, its entry screen open for the
// common date 0109 (today 10 January 2026); the value line is on row 10, its messages on row 12.
class Entry : public UpdateScreen {
public:
    explicit Entry(float previous) {
        // Index 27 is stock 28. The recorded extremes of 1100 and 900 are set so that a high such
        // as 1450 is a new one while a low of 1420 is not.
        auto stocks = Stocks(28);
        stocks[27].MAX = 1100;
        stocks[27].MIN = 900;
        WriteMaster(stocks);
        WritePriceFile("1328", FlatBars(30, {260105, previous, previous, previous, previous, 50}));
    }
    // Each call types the whole way in again, so `keys` starts at the value line even on a second
    // call.
    bool Type(const std::string& keys) { return Run("411128{Enter}10109{Enter}{Enter}" + keys); }
};

enum class Outcome { Confirm, Warning, Format, Logic, Again, Volume };

// A previous close, the line typed against it, and what the screen must show after {Enter}.
struct LineCase {
    float previous;
    const char* line;
    Outcome outcome;
};

class BarLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(BarLines, EachLineMeetsItsCheck) {
    const LineCase& c = GetParam();
    Entry s(c.previous);
    EXPECT_FALSE(s.Type(std::string(c.line) + "{Enter}"));
    switch (c.outcome) {
        case Outcome::Confirm: EXPECT_SHOWS(s, 24, 23, ConfirmKeys); break;
        case Outcome::Warning:
            EXPECT_SHOWS(s, 30, 12, AbnormalValue);
            EXPECT_SHOWS(s, 30, 23, "訂正 =[BS]     OK= [3]");
            break;
        case Outcome::Format: EXPECT_SHOWS(s, 30, 12, FormatError); break;
        case Outcome::Logic: EXPECT_SHOWS(s, 30, 12, LogicError); break;
        // The line is cleared without a message, ready to be typed again. The case is a high of 14
        // beside an open of 1440, two digits short.
        case Outcome::Again:
            EXPECT_SHOWS(s, 30, 12, "          ");
            EXPECT_SHOWS(s, 40, 10, "          ");
            EXPECT_EQ(s.Row(23), std::string(80, ' '));
            break;
        // The single price has been written out as all four, and the line waits for the volume
        // after the last comma.
        case Outcome::Volume: EXPECT_SHOWS(s, 40, 10, "1101,1101,1101,1101,"); break;
    }
}

// The bound for a warning depends on the previous close and not on the rise alone: a rise of 101
// passes from 900 but not from 899. A single price is held to it as well, before its volume is
// asked for. The logic error is an open of 1460 above the high of 1450.
INSTANTIATE_TEST_SUITE_P(
    Cases, BarLines,
    ::testing::Values(LineCase{1440, "1440,1450,1420,1440,227", Outcome::Confirm},
                      LineCase{1440, "1440,1450,1420,1440,", Outcome::Confirm},
                      LineCase{1440, "1440,1450,1420,1440", Outcome::Format},
                      LineCase{1440, "1440,1450,1420,1440,227,5", Outcome::Format},
                      LineCase{1440, "+1440", Outcome::Format},
                      LineCase{1440, "1440,14,1420,1440,227", Outcome::Again},
                      LineCase{1440, "1460,1450,1420,1440,227", Outcome::Logic},
                      LineCase{1000, "1150,1150,1150,1150,5", Outcome::Confirm},
                      LineCase{900, "1001,1001,1001,1001,5", Outcome::Confirm},
                      LineCase{899, "1000,1000,1000,1000,5", Outcome::Warning},
                      LineCase{1000, "1100,1100,1100,1100,5", Outcome::Confirm},
                      LineCase{31000, "35000,35000,35000,35000,5", Outcome::Confirm},
                      LineCase{700, "950,950,950,950,5", Outcome::Warning},
                      LineCase{700, "950", Outcome::Warning},
                      LineCase{1000, "1101", Outcome::Volume}));

TEST(BarLine, AFullLineIsStoredWithTheStocksSummary) {
    Entry s(1440);
    // The first {Enter} ends the line and the second confirms it.
    EXPECT_FALSE(s.Type("1440,1450,1420,1440,227{Enter}{Enter}"));
    const PriceSeries bars = s.Ring("1328", DailyRing);
    EXPECT_EQ(bars.MD(IA), 260109);
    EXPECT_EQ(bars.O(IA), 1440);
    EXPECT_EQ(bars.H(IA), 1450);
    EXPECT_EQ(bars.L(IA), 1420);
    EXPECT_EQ(bars.F(IA), 1440);
    EXPECT_EQ(bars.D(IA), 227);
    EXPECT_EQ(bars.MD(IA - 1), 260105);
    EXPECT_EQ(s.Stored(28, mf::DT), 260109);
    EXPECT_EQ(s.Stored(28, mf::F0), 1440);
    EXPECT_EQ(s.Stored(28, mf::D0), 227);
    // The close equals the previous one and there was volume, so the change is a signed zero. The
    // text is converted because the master holds it in code page 932.
    EXPECT_EQ(s.Stored(28, mf::DSA), rt::Utf8ToCp932("   ±0"));
    EXPECT_EQ(s.Stored(28, mf::MAX), 1450);  // a new high
    EXPECT_EQ(s.Stored(28, mf::NEWH), 1);
    EXPECT_EQ(s.Stored(28, mf::NEWL), 0);
}

TEST(BarLine, AnEmptyVolumeIsNoTrade) {
    Entry s(1440);
    EXPECT_FALSE(s.Type("1440,1450,1420,1440,{Enter}{Enter}"));
    EXPECT_EQ(s.Ring("1328", DailyRing).D(IA), 0);
    // The close is unchanged here too; the missing volume alone turns the zero into dashes.
    EXPECT_EQ(s.Stored(28, mf::DSA), "   ---");
}

TEST(BarLine, OnePriceWithVolumeZeroIsAQuote) {
    Entry s(1450);
    EXPECT_FALSE(s.Type("1450{Enter}0{Enter}{Enter}"));
    const PriceSeries bars = s.Ring("1328", DailyRing);
    for (float v : {bars.O(IA), bars.H(IA), bars.L(IA), bars.F(IA)}) EXPECT_EQ(v, 1450);
    EXPECT_EQ(bars.D(IA), 0);
    EXPECT_EQ(s.Stored(28, mf::DSA), "   ---");
}

TEST(BarLine, ASinglePriceNeedsAVolume) {
    Entry s(1450);
    // An empty volume means 0 at the end of a full line, but after a single price it is refused.
    EXPECT_FALSE(s.Type("1450{Enter}{Enter}"));
    EXPECT_SHOWS(s, 30, 12, FormatError);
}

// [3] on an open keeps it and leaves the rest of the line unchecked; [BS] types the line again.
TEST(BarLine, AWarningKeptOrRetyped) {
    Entry s(899);
    EXPECT_FALSE(s.Type("1000,1000,990,1000,5{Enter}3"));
    EXPECT_SHOWS(s, 24, 23, ConfirmKeys);
    EXPECT_SHOWS(s, 30, 12, "          ");
    // The first call stopped at the confirmation. This one enters the line anew and goes on to
    // save it.
    EXPECT_FALSE(s.Type("1000,1000,990,1000,5{Enter}3{Enter}"));
    EXPECT_EQ(s.Ring("1328", DailyRing).F(IA), 1000);

    Entry retyped(899);
    EXPECT_FALSE(retyped.Type("1000,1000,990,1000,5{Enter}{BS}"));
    EXPECT_SHOWS(retyped, 30, 12, "          ");
    EXPECT_SHOWS(retyped, 28, 10, "銘柄28   ⇒           ");
    EXPECT_EQ(retyped.Row(23), std::string(80, ' '));
}

// Nothing typed for the common date passes the stock over.
TEST(BarLine, AnEmptyLineSkipsTheStock) {
    Entry s(1000);
    // Read before any key is typed, to compare the whole price file afterwards.
    const auto bytes = test::FileBytes(s.HostPath("1328"));
    EXPECT_FALSE(s.Type("{Enter}"));
    EXPECT_SHOWS(s, 24, 8, "1　株価日足データ ･･･ 手入力更新");
    EXPECT_EQ(test::FileBytes(s.HostPath("1328")), bytes);
}

// Leaving before the save keeps the stock's record and price file as they were, new high included.
class LeavingTheEntry : public ::testing::TestWithParam<const char*> {};

TEST_P(LeavingTheEntry, LeavesFileAndRecordAsTheyWere) {
    Entry s(1000);
    s.Started();
    // Both snapshots are taken after the start and before the entry. The high of 1200 typed later
    // passes the recorded 1100, so a new high stored too early would change the record.
    const auto record = s.MasterRecordBytes(28);
    const auto file = test::FileBytes(s.HostPath("1328"));
    EXPECT_FALSE(s.Type(GetParam()));
    EXPECT_SHOWS(s, 24, 8, "1　株価日足データ ･･･ 手入力更新");
    EXPECT_EQ(s.MasterRecordBytes(28), record);
    EXPECT_EQ(test::FileBytes(s.HostPath("1328")), file);
    // No F10 press may be left pending, whichever key was used to leave.
    EXPECT_EQ(s.P().console.FK10, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, LeavingTheEntry,
                         ::testing::Values("1000,1200,990,1050,5{Enter}{Esc}",  // [Esc] at the confirmation
                                           "1000,1200,990,1050,5{Enter}{F10}",  // F10 there
                                           "1000,12{F10}",                      // F10 while the line is typed
                                           "1000,1200,990,1050,5{Enter}{BS}{F10}"));

}  // namespace
}  // namespace zen
