// The searches over the chart's stored results, one table of records per rule with its bounds.
#include <gtest/gtest.h>

#include <functional>

#include "screening/searches.h"
#include "search_fixture.h"

namespace zen::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// One stock: the two values laid into its record and the mark the search must leave for it, 0
// meaning not selected.
struct RsiRciCase {
    int RSI, RCI, mark;
};

// Runs one routine under different rules: FGA picks the rule, and the caller names the result set
// that this rule must fill.
class RsiRciWindow : public SearchHome {
protected:
    // Checks the marks of `set` after a search of the cases with FGA.
    void Search(int FGA, const std::vector<RsiRciCase>& cases, const SelectionResultList& set) {
        // Lays one record per case in order and keeps the marks to expect, so position n in the
        // table is stock n in the results.
        const std::vector<int> expected = LayCases(cases, [](MasterBytes& m, const RsiRciCase& k) {
            m.View().Set(mf::RSI, k.RSI);
            SetRci(m, mf::RCI, k.RCI);
        });
        // Must be set before the search, which chooses its limits and its result set by this
        // value.
        state.kind.FGA = FGA;
        // A weekly FDW left from an earlier search: the window reads the daily fields anyway
        // (their weekly twins, RSI 0 and RCI 0, would give other marks).
        SearchRsiRciWindow(Context(2), state);
        EXPECT_THAT(Marks(set), ElementsAreArray(expected));
    }
};

// Both limits have to hold, and both include their bound: 30 with -80 passes, while 31 with -80
// and 30 with -79 each miss by one. The blank-like 0, 0 passes on RSI but fails on RCI.
TEST_F(RsiRciWindow, LowerLimitsSelectAtAndBelowBoth) {
    Search(3, {{30, -80, 1}, {29, -95, 1}, {31, -80, 0}, {30, -79, 0}, {0, 0, 0}},
           state.results.DFA3);
    EXPECT_EQ(state.results.DFA3.count, 2);
}

// RSI stays at 50 throughout, so RCI alone decides: -11 and 11 are in, -12 and 12 are out.
TEST_F(RsiRciWindow, NearZeroIncludesItsBounds) {
    Search(5, {{50, -12, 0}, {50, -11, 1}, {50, 0, 1}, {50, 11, 1}, {50, 12, 0}},
           state.results.DFA5);
}

// FGA 0 selects this rule. The last two cases miss one limit by a single point each, which shows
// that one value at its limit is not enough.
TEST_F(RsiRciWindow, UpperLimitsSelectAtAndAboveBoth) {
    Search(0, {{70, 80, 1}, {90, 100, 1}, {69, 80, 0}, {70, 79, 0}}, state.results.DFB7);
}

// The selection B menu clears FGA, so B-6 runs with FGA 0 whatever FGB holds; back in selection
// A, A-2 applies its own rule although FGB still holds B-6's kind.
TEST_F(RsiRciWindow, TheSelectionAKindDecidesTheRule) {
    // The stock with 80 and 90 would pass the upper limits of B-6, so its expected mark of 0 shows
    // that FGB has no say here.
    state.kind.FGB = 7;
    Search(3, {{20, -90, 1}, {80, 90, 0}}, state.results.DFA3);
    EXPECT_EQ(state.results.DFB7.count, 0);
}

TEST_F(RsiRciWindow, EveryKindOfTheRoutineGetsItsCount) {
    // Leftovers of earlier searches. A run of one kind has to bring the counts of the other kinds
    // back to 0, or their lists would show results that are no longer there.
    state.results.DFA5.count = 7;
    state.results.DFB7.count = 9;
    Search(3, {{20, -90, 1}}, state.results.DFA3);
    EXPECT_EQ(state.results.DFA3.count, 1);
    EXPECT_EQ(state.results.DFA5.count, 0);
    EXPECT_EQ(state.results.DFB7.count, 0);
}

// One stock for a turn search; `turn` goes into the buy or sell field that matches the kind under
// test.
struct TurnCase {
    int turn, RCI, RSI, mark;
};

// Tests the four combinations of buy or sell and daily or weekly with two tables. The kind and
// timeframe passed to Search decide both the fields filled and the result set checked.
class KestrovaTurns : public SearchHome {
protected:
    // The cases in the fields of the timeframe searched; the other timeframe's fields would
    // select every stock.
    void Search(int FGA, int FDW, const std::vector<TurnCase>& cases) {
        const bool weekly = FDW == 2;
        // Kind 11 is the sell turn; the other kind used here, 10, is the buy turn.
        const bool sell = FGA == 11;
        const auto fill = [&](MasterBytes& m, const TurnCase& k) {
            StockMasterRecord r = m.View();
            const IntField turn = sell ? (weekly ? mf::MSELLW : mf::MSELLD)
                                       : (weekly ? mf::MSBUYW : mf::MSBUYD);
            const IntField other = sell ? (weekly ? mf::MSELLD : mf::MSELLW)
                                        : (weekly ? mf::MSBUYD : mf::MSBUYW);
            r.Set(turn, k.turn);
            r.Set(weekly ? mf::WRSI : mf::RSI, k.RSI);
            SetRci(m, weekly ? mf::WRCI : mf::RCI, k.RCI);
            // The unused timeframe gets a turn with RSI 50 and RCI 70. These satisfy the buy rule
            // (below 70 and 80) as well as the sell rule (above 20 and 60), so reading a wrong
            // field would mark stocks expected to be 0.
            r.Set(other, 1);
            r.Set(weekly ? mf::RSI : mf::WRSI, 50);
            SetRci(m, weekly ? mf::RCI : mf::WRCI, 70);
        };
        const std::vector<int> expected = LayCases(cases, fill);
        state.kind.FGA = FGA;
        SearchKestrovaTurns(Context(FDW), state);
        const SelectionResults& r = state.results;
        EXPECT_THAT(Marks(sell ? (weekly ? r.WA8 : r.DA8) : (weekly ? r.WA7 : r.DA7)),
                    ElementsAreArray(expected));
    }
};

// The bounds are excluded: 79 with 69 passes, but an RCI of 80 or an RSI of 70 does not. A turn of
// 3 counts like 1, and the last case has low values but no turn.
const std::vector<TurnCase> BuyCases = {
    {1, 79, 69, 1}, {3, -100, 0, 1}, {1, 80, 69, 0}, {1, 79, 70, 0}, {0, 0, 0, 0},
};
// The mirror of the buy table, again without the bounds: 61 with 21 passes, while an RCI of 60 or
// an RSI of 20 fails. The last case is high in both but has no turn.
const std::vector<TurnCase> SellCases = {
    {1, 61, 21, 1}, {2, 100, 99, 1}, {1, 60, 21, 0}, {1, 61, 20, 0}, {0, 90, 90, 0},
};

TEST_F(KestrovaTurns, BuyTurnBelowRciEightyAndRsiSeventy) {
    Search(10, 1, BuyCases);
}

TEST_F(KestrovaTurns, WeeklyBuyReadsTheWeeklyTwins) {
    Search(10, 2, BuyCases);
}

TEST_F(KestrovaTurns, SellTurnAboveRciSixtyAndRsiTwenty) {
    Search(11, 1, SellCases);
}

TEST_F(KestrovaTurns, WeeklySellReadsTheWeeklyTwins) {
    Search(11, 2, SellCases);
}

TEST_F(KestrovaTurns, AllFourCountsAreSet) {
    // All four sets start with a false count of 5. Two of the sell cases qualify, so the weekly
    // sell set must end at 2 and the three sets not searched at 0.
    for (SelectionResultList* set :
         {&state.results.DA7, &state.results.WA7, &state.results.DA8, &state.results.WA8})
        set->count = 5;
    Search(11, 2, SellCases);
    EXPECT_EQ(state.results.WA8.count, 2);
    EXPECT_EQ(state.results.DA8.count, 0);
    EXPECT_EQ(state.results.DA7.count, 0);
    EXPECT_EQ(state.results.WA7.count, 0);
}

TEST_F(KestrovaTurns, StoresEachRecordsCodeIntoTheIndex) {
    Lay({Blank(1), Blank(2)});
    // Emptied after laying the records, so a code found there afterwards can only have come from
    // the search. The test sets no turn on either stock, which means the code is stored whether or
    // not the stock is selected.
    tables.index.CD(1, 2) = "";
    state.kind.FGA = 10;
    SearchKestrovaTurns(Context(1), state);
    EXPECT_EQ(tables.index.CD(1, 2), "1302");
}

// One record per case; `set` builds it, the search runs in FDW and `marks` are its results.
struct FlagCase {
    // Printed when the case fails, since a bare index into the table would say little.
    const char* what;
    std::function<void(StockMasterRecord&)> set;
    int mark;
};

// Shared by the searches that take only a context and the state; their common signature lets Run
// receive the search as a function pointer.
class FlagSearch : public SearchHome {
protected:
    // Checks the marks of `set` after the search of the cases in FDW.
    void Run(const std::vector<FlagCase>& cases,
             void (*search)(const SearchContext&, ScreeningState&), int FDW,
             const SelectionResultList& set) {
        const std::vector<int> expected = LayCases(cases, [](MasterBytes& m, const FlagCase& k) {
            StockMasterRecord r = m.View();
            k.set(r);
        });
        search(Context(FDW), state);
        // Stocks are numbered from 1 while the table starts at 0, hence the shift by one. Checking
        // case by case lets a failure name its case.
        for (std::size_t i = 0; i < cases.size(); ++i)
            EXPECT_EQ(set.mark(static_cast<int>(i) + 1), expected[i]) << cases[i].what;
    }
};

TEST_F(FlagSearch, SuddenChangeMarkOfTheNewestDailyBar) {
    const std::vector<FlagCase> cases = {
        {"mark", [](StockMasterRecord& r) { r.Set(mf::TAJI, 1); }, 1},
        {"negative mark", [](StockMasterRecord& r) { r.Set(mf::TAJI, -3); }, 1},
        {"weekly mark only", [](StockMasterRecord& r) { r.Set(mf::WTAJI, 1); }, 0},
        {"none", [](StockMasterRecord&) {}, 0},
    };
    // Searched in the weekly timeframe on purpose: the daily mark is still the one that counts,
    // and the stock with only WTAJI stays out. The case with -3 shows that the sign does not
    // matter.
    Run(cases, SearchSuddenChangeMarks, 2, state.results.DFA1);
}

// Needs the flag and the limit together: RSI 30 passes and 31 fails with the flag set, and an RSI
// of 10 without it is not enough.
TEST_F(FlagSearch, BottomFlagWithRsiAtMostTheLowerLimit) {
    const std::vector<FlagCase> cases = {
        {"bottom, RSI at the limit",
         [](StockMasterRecord& r) { r.Set(mf::DBOT, 1); r.Set(mf::RSI, 30); }, 1},
        {"bottom, RSI above",
         [](StockMasterRecord& r) { r.Set(mf::DBOT, 1); r.Set(mf::RSI, 31); }, 0},
        {"no bottom, RSI low", [](StockMasterRecord& r) { r.Set(mf::RSI, 10); }, 0},
    };
    Run(cases, SearchBottomIndexRsi, 1, state.results.DFA2);
}

TEST_F(FlagSearch, CloudTurnOfTheTimeframeIntoTheTables) {
    const std::vector<FlagCase> cases = {
        {"turned up", [](StockMasterRecord& r) { r.Set(mf::WKIN, 1); }, 1},
        {"turned down", [](StockMasterRecord& r) { r.Set(mf::WKIN, 2); }, 1},
        {"daily only", [](StockMasterRecord& r) { r.Set(mf::DKIN, 1); }, 0},
    };
    Run(cases, SearchIchimokuTurns, 2, state.results.WFA9);
    // The search also copies the weekly value into the attribute table, here the 2 of the second
    // stock, and a 0 for the stock that has no weekly turn.
    EXPECT_EQ(tables.attr.WKIN(2), 2);
    EXPECT_EQ(tables.attr.WKIN(3), 0);
    EXPECT_EQ(tables.attr.DKIN(3), 1);  // as loaded
}

// The fourth case meets the whole rule in its weekly fields, but the search runs daily and must
// leave it out.
TEST_F(FlagSearch, ReverseWatchWithNewPriceBarTurn) {
    const std::vector<FlagCase> cases = {
        {"both", [](StockMasterRecord& r) { r.Set(mf::RW, 1); r.Set(mf::DR3, 1); }, 1},
        {"reverse watch only", [](StockMasterRecord& r) { r.Set(mf::RW, 1); }, 0},
        {"turn only", [](StockMasterRecord& r) { r.Set(mf::DR3, 1); }, 0},
        {"weekly both", [](StockMasterRecord& r) { r.Set(mf::WRW, 1); r.Set(mf::WR3, 1); }, 0},
    };
    Run(cases, SearchReverseWatchNewBar, 1, state.results.DFB1);
}

// Either oscillator may reach its limit, RSI 30 or RCI -80, but the reverse watch is required. In
// the first two cases the other value is far from its limit, and the last case is below both
// without the watch.
TEST_F(FlagSearch, ReverseWatchWithRsiOrRciAtTheLowerLimit) {
    const std::vector<FlagCase> cases = {
        {"RSI at the limit", [](StockMasterRecord& r) { r.Set(mf::WRW, 1); r.Set(mf::WRSI, 30);
                                                         r.SetRight(mf::WRCI, "50"); }, 1},
        {"RCI at the limit", [](StockMasterRecord& r) { r.Set(mf::WRW, 1); r.Set(mf::WRSI, 60);
                                                         r.SetRight(mf::WRCI, "-80"); }, 1},
        {"neither", [](StockMasterRecord& r) { r.Set(mf::WRW, 1); r.Set(mf::WRSI, 31);
                                                r.SetRight(mf::WRCI, "-79"); }, 0},
        {"no reverse watch", [](StockMasterRecord& r) { r.Set(mf::WRSI, 10);
                                                         r.SetRight(mf::WRCI, "-99"); }, 0},
    };
    Run(cases, SearchReverseWatchLowLimit, 2, state.results.WFB3);
    // The weekly run leaves FSELW at 1; the zone tests below check both values.
    EXPECT_EQ(state.FSELW, 1);
}

TEST_F(FlagSearch, ThreePointBuyAtOrBelowEachLimit) {
    // The search reads its three limits from the state, so they have to be in place before Run.
    state.JK1 = -5;
    state.JK2 = 25;
    state.JK3 = 70;
    const auto point = [](float KAIRIL, int RSI, float DVR0) {
        // Captures by copy, because the parameters of `point` are gone by the time the returned
        // function fills a record.
        return [=](StockMasterRecord& r) {
            r.Set(mf::KAIRIL, KAIRIL);
            r.Set(mf::RSI, RSI);
            r.Set(mf::DVR0, DVR0);
        };
    };
    const std::vector<FlagCase> cases = {
        {"at every limit", point(-5, 25, 70), 1},
        {"deviation above", point(-4.9f, 25, 70), 0},
        {"RSI above", point(-5, 26, 70), 0},
        {"volume ratio above", point(-5, 25, 70.5f), 0},
        {"well below", point(-20, 10, 30), 1},
    };
    Run(cases, SearchThreePointBuy, 1, state.results.DFB4);
    // RSI 30 fails under the limit of 25 and passes once it is 30, so the limit is read anew for
    // each search.
    state.JK2 = 30;
    Run({{"RSI 30 with the changed limit", point(-5, 30, 70), 1}}, SearchThreePointBuy, 1,
        state.results.DFB4);
    // The first run selected two stocks. A count of 1 shows that the second search starts from an
    // empty set and does not add to the first.
    EXPECT_EQ(state.results.DFB4.count, 1);
}

// A pair SS gives mark 1 and a pair BB mark 2. "SSBB" has both and gets 1, so SS takes precedence,
// and "SBSB" has neither pair although both letters occur.
TEST_F(FlagSearch, HighAndLowZoneMarks) {
    const auto signal = [](const char* s) {
        return [=](StockMasterRecord& r) { r.Set(mf::SB, s); };
    };
    const std::vector<FlagCase> cases = {
        {"SSS", signal("SSS"), 1},       {"BBBB", signal("BBBB"), 2}, {"empty", signal(""), 0},
        {"SS before BB", signal("SSBB"), 1}, {"single marks", signal("SBSB"), 0},
    };
    Run(cases, SearchHighLowZone, 1, state.results.DFB0);
    // The listed stocks are the positions of the non-zero marks, in ascending order.
    EXPECT_THAT(Listed(state.results.DFB0), ElementsAre(1, 2, 4));
    EXPECT_EQ(state.FSELW, 0);
}

// The first stock has BB weekly and SS daily; a mark of 2 can only come from the weekly string.
TEST_F(FlagSearch, WeeklyZoneReadsTheWeeklySignalString) {
    const std::vector<FlagCase> cases = {
        {"weekly BB", [](StockMasterRecord& r) { r.Set(mf::WSB, "BB"); r.Set(mf::SB, "SS"); }, 2},
        {"daily only", [](StockMasterRecord& r) { r.Set(mf::SB, "SSSS"); }, 0},
    };
    Run(cases, SearchHighLowZone, 2, state.results.WFB0);
    EXPECT_EQ(state.FSELW, 1);
}

// The weekly flag alone must not select a stock in a daily run.
TEST_F(FlagSearch, LongShadowOfTheTimeframe) {
    const std::vector<FlagCase> cases = {
        {"daily", [](StockMasterRecord& r) { r.Set(mf::DHG, 1); }, 1},
        {"weekly only", [](StockMasterRecord& r) { r.Set(mf::WHG, 1); }, 0},
    };
    Run(cases, SearchLongShadows, 1, state.results.DFB8);
}

}  // namespace
}  // namespace zen::test
