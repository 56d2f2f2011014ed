/*
 * Checks how the text typed at the run's start prompt becomes a first record and a last one. The
 * table tests call ReadRunStartEntry directly for a market of 200; the prompt tests type the same
 * kinds of entry into the program with 10 records on file. There the result is read back from the
 * master as the list of records whose daily flag became 1. A script that runs out of keys leaves
 * the program waiting, so the screen can be checked at that very prompt.
 */
#include <gtest/gtest.h>

#include "run_fixture.h"
#include "screening/run_start_entry.h"

namespace zen {
namespace {

using test::RunHome;
using Kind = RunStart::Kind;

struct EntryCase {
    const char* entry;
    Kind kind;
    // The defaults serve the AskAgain cases, which give no more than an entry and a kind.
    int RC = 0, ENO = 0;
    const char* code = "";
};

class StartEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(StartEntry, InAMarketOfTwoHundred) {
    const EntryCase& k = GetParam();
    const RunStart start = ReadRunStartEntry(k.entry, 200);
    EXPECT_EQ(start.kind, k.kind);
    // A refused entry has no range or code worth comparing.
    if (k.kind == Kind::AskAgain) return;
    EXPECT_EQ(start.ENO, k.ENO);
    // A code carries no record number yet, as it still has to be looked up in the master; its end
    // is the last record.
    if (k.kind == Kind::Number) {
        EXPECT_EQ(start.RC, k.RC);
    } else {
        EXPECT_EQ(start.code, k.code);
    }
}

// The edges matter most: 200 is accepted and 201 refused, 150-999 is cut to 150-200, yet 201-300
// is refused because its start lies past the end. Of plain numbers, 1000 is neither a registration
// number nor a code, and 1001 is the first code. A letter comes back in upper case.
INSTANTIATE_TEST_SUITE_P(
    Table, StartEntry,
    ::testing::Values(EntryCase{"", Kind::Number, 1, 200, ""}, EntryCase{"100-120", Kind::Number, 100, 120, ""},
                      EntryCase{"150-999", Kind::Number, 150, 200, ""}, EntryCase{"7-7", Kind::Number, 7, 7, ""},
                      EntryCase{"200-200", Kind::Number, 200, 200, ""}, EntryCase{"0-5", Kind::AskAgain},
                      EntryCase{"201-300", Kind::AskAgain}, EntryCase{"9-3", Kind::AskAgain},
                      EntryCase{"x-5", Kind::AskAgain}, EntryCase{"5-", Kind::AskAgain},
                      EntryCase{"-5", Kind::AskAgain}, EntryCase{"1-2-3", Kind::AskAgain},
                      EntryCase{"99999-99999", Kind::AskAgain}, EntryCase{"15", Kind::Number, 15, 200, ""},
                      EntryCase{"200", Kind::Number, 200, 200, ""}, EntryCase{"201", Kind::AskAgain},
                      EntryCase{"0", Kind::AskAgain}, EntryCase{"1000", Kind::AskAgain},
                      EntryCase{"7203", Kind::Code, 0, 200, "7203"}, EntryCase{"1001", Kind::Code, 0, 200, "1001"},
                      EntryCase{"123a", Kind::Code, 0, 200, "123A"}, EntryCase{"130A", Kind::Code, 0, 200, "130A"},
                      EntryCase{"12+", Kind::AskAgain}, EntryCase{"*", Kind::AskAgain},
                      EntryCase{"5=", Kind::AskAgain}));

// The prompt's own screen: what the entries do in a market of 10 records.
class StartPrompt : public ::testing::Test {
protected:
    StartPrompt() {
        std::vector<test::RunStock> stocks;
        for (int J = 1; J <= 10; ++J) stocks.push_back({std::to_string(1300 + J)});
        // Index 4 is record 5 and index 6 is record 7, so the codes are not in ascending order.
        stocks[4].code = "7203";
        stocks[6].code = "123A";
        h.WriteMaster(1, stocks);
        for (const test::RunStock& s : stocks) {
            // The first three digits pick the wave, so 1301 and 1302 share the bars of 130; these
            // tests look at flags, not prices.
            const auto bars = test::WaveOf(std::stoi(s.code.substr(0, 3)));
            h.WritePriceFile(1, s.code, &bars, nullptr);
        }
        h.Use(0, 2);
    }
    // Which records the run wrote its daily flag into.
    std::vector<int> Analysed() {
        std::vector<int> done;
        for (int RC = 1; RC <= 10; ++RC) {
            test::Bytes r = h.RecordBytes(1, RC);
            if (h.Record(r).Get(mf::DW) == 1) done.push_back(RC);
        }
        return done;
    }
    RunHome h;
};

TEST_F(StartPrompt, ShowsTheCountAndTheRangeHint) {
    h.Run("21{Enter}");
    EXPECT_RUN_SHOWS(h, 18, 14, "現在登録数=  10");
    EXPECT_RUN_SHOWS(h, 18, 16, "開始登録番号(1000未満) or 銘柄コード(CR=1) ⇒ ");
    EXPECT_RUN_SHOWS(h, 18, 18, "登録番号で 1-600 の様に範囲指定もできます");
    EXPECT_EQ(h.rt->console.At(18, 16).fg, 5);
}

TEST_F(StartPrompt, EmptyEntryRunsTheWholeMarket) {
    h.Run("21{Enter}{Enter}");
    EXPECT_EQ(Analysed(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_RUN_SHOWS(h, 58, 3, " 選別A ");
}

TEST_F(StartPrompt, RangeRunsFromItsStartToItsEnd) {
    h.Run("21{Enter}3-5{Enter}");
    EXPECT_EQ(Analysed(), (std::vector<int>{3, 4, 5}));
}

TEST_F(StartPrompt, EntriesOutsideTheMarketAreAskedAgain) {
    // With 10 records each entry fails for its own reason: past the end, zero, a range starting
    // past the end, a range running backwards, and a letter in a range.
    h.Run("21{Enter}15{Enter}0{Enter}11-12{Enter}6-2{Enter}a-3{Enter}");
    EXPECT_TRUE(Analysed().empty());
    // Asked again with the field emptied.
    EXPECT_RUN_SHOWS(h, 18, 16, "開始登録番号(1000未満) or 銘柄コード(CR=1) ⇒          ");
}

TEST_F(StartPrompt, ANumberStartsThereAndRunsToTheEnd) {
    // The refused 15 must leave nothing behind that spoils the 8 typed after it.
    h.Run("21{Enter}15{Enter}8{Enter}");
    EXPECT_EQ(Analysed(), (std::vector<int>{8, 9, 10}));
}

TEST_F(StartPrompt, CodesAboveOneThousandAndCodesWithTheirLetterAreLookedUp) {
    h.Run("21{Enter}7203{Enter}");
    // The run goes on by record position, not by code: 1306 in record 6 follows 7203 in record 5.
    EXPECT_EQ(Analysed(), (std::vector<int>{5, 6, 7, 8, 9, 10}));
    RunHome other;
    other.WriteMaster(1, {{"1301"}, {"1302"}, {"123A"}, {"1304"}});
    for (const char* code : {"1301", "1302", "123A", "1304"}) {
        const auto bars = test::WaveOf(3);
        other.WritePriceFile(1, code, &bars, nullptr);
    }
    other.Use(0, 2);
    // Typed in lower case, the code must still find 123A in record 3 and leave record 2 alone.
    other.Run("21{Enter}123a{Enter}");
    test::Bytes r2 = other.RecordBytes(1, 2), r3 = other.RecordBytes(1, 3);
    EXPECT_EQ(other.Record(r2).Get(mf::DW), 0);
    EXPECT_EQ(other.Record(r3).Get(mf::DW), 1);
}

TEST_F(StartPrompt, ACodeNotRegisteredStartsAtTheNearestCode) {
    // The script ends here without the confirming space, so the message is still on the screen.
    h.Run("21{Enter}7209{Enter}");
    EXPECT_RUN_SHOWS(h, 18, 23, " 7209  に近い銘柄を検索します. 確認=[SPC]");
    RunHome other;
    other.WriteMaster(1, {{"1301"}, {"7203"}, {"7204"}});
    for (const char* code : {"1301", "7203", "7204"}) {
        const auto bars = test::WaveOf(3);
        other.WritePriceFile(1, code, &bars, nullptr);
    }
    other.Use(0, 2);
    // The expected start is record 2, code 7203, although 7204 is closer to 7209 by value.
    other.Run("21{Enter}7209{Enter}{SPC}");
    test::Bytes r1 = other.RecordBytes(1, 1), r2 = other.RecordBytes(1, 2);
    EXPECT_EQ(other.Record(r1).Get(mf::DW), 0);
    EXPECT_EQ(other.Record(r2).Get(mf::DW), 1);
}

TEST_F(StartPrompt, ACodeWithNothingNearIsTypedAgain) {
    h.Run("21{Enter}9999{Enter}{SPC}");
    EXPECT_RUN_SHOWS(h, 18, 23, "銘柄コードを再入力して下さい． 確認=[SPC]");
    // A second Run builds a new program on the same home, whose flags are still 0. One space
    // confirms the search, the next the request to retype, and 9 is then taken as a registration
    // number.
    h.Run("21{Enter}9999{Enter}{SPC}{SPC}9{Enter}");
    EXPECT_EQ(Analysed(), (std::vector<int>{9, 10}));
}

}  // namespace
}  // namespace zen
