// The detail view of a listed stock: the bottom index of its newest daily bars with their marks,
// the bottom flag stored, the company figures with growth, PER, PBR, RCI, RSI and ROE, and its keys.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "list_fixture.h"
#include "runtime/number_text.h"

namespace zen {
namespace {

using test::ListHome;
using test::RunBar;

// Each test lays a small master and price files, replays a key script from the main menu, and
// reads the outcome back from console cells, program state or the stored record. Details::Lay must
// run before Keys, because each Keys call starts the program afresh from what is on disk; later
// scripts therefore repeat the keys that lead to the view. The parameterized fixtures reuse
// Details and vary only the newest closes or the two KJO figures, while the last test builds a
// list of its own.
constexpr const char* DetailsOfEntryOne = "3001{Enter}";  // A-0, "0", entry 1: record 2

// An A-0 list of records 2 and 3; record 2 filled in by `fill` and given `closes` from bar 146.
struct Details : ::testing::Test {
    // Records first writes bars for all five stocks, then the price file of 1302 is replaced here.
    // `closes` must be empty or hold five values, for bars 146 to 150; when empty, every close is
    // 101.
    void Lay(const std::function<void(StockMasterRecord&)>& fill, std::vector<float> closes = {}) {
        h.Records(5, [&fill](StockMasterRecord& r, int J) {
            r.Set(mf::TAJI, J == 2 || J == 3 ? 150 : 0);
            if (J == 2) fill(r);
        });
        // Bars are numbered from 1, so element 0 stays unused.
        std::vector<RunBar> bars(151);
        for (int i = 1; i <= 150; ++i) {
            const float f = i >= 146 && !closes.empty() ? closes[static_cast<std::size_t>(i - 146)] : 101;
            bars[static_cast<std::size_t>(i)] = {static_cast<float>(251000 + i), f, f, f, f, 1000};
        }
        h.WritePriceFile(1, "1302", &bars, nullptr);
    }
    // Reads the flag from the record on disk, not from the loaded tables, so it shows what the
    // view really stored.
    int DBOT() {
        auto bytes = h.RecordBytes(1, 2);
        return h.Record(bytes).Get(mf::DBOT);
    }
    ListHome h;
};

TEST_F(Details, BarsWithTheirBottomIndexAndTheFlagStored) {
    // Bar 149 at 0.96 of its five-bar average, bar 150 at 1.00.
    Lay([](StockMasterRecord&) {}, {101, 101, 101, 96, 99.75f});
    EXPECT_FALSE(h.Keys(DetailsOfEntryOne));
    EXPECT_RUN_SHOWS(h, 5, 0, "No.   2 Code= 1302   STOCK2");
    EXPECT_EQ(h.Fg(8, 0), 6);
    EXPECT_EQ(h.Fg(19, 0), 5);
    EXPECT_EQ(h.Fg(26, 0), 4);
    EXPECT_RUN_SHOWS(h, 3, 2, "No. 年月日  始値　高値　安値　終値   指数   出来高");
    // The newest bar comes first: bar b stands on row 153 - b, which puts 150 on row 3 and 132 on
    // row 21. The close of 99.75 prints as 100, but its index is 99.75 / 99.75.
    EXPECT_RUN_SHOWS(h, 1, 3, " 150 251150    100   100   100   100 　1.00    1000");
    EXPECT_RUN_SHOWS(h, 1, 4, " 149 251149     96    96    96    96 ｶｲ0.96    1000");
    // Mark, index and volume each have their own colour, at columns 38, 40 and 45.
    EXPECT_EQ(h.Fg(38, 4), 4);
    EXPECT_EQ(h.Fg(40, 4), 3);
    EXPECT_EQ(h.Fg(45, 4), 5);
    EXPECT_RUN_SHOWS(h, 1, 21, " 132 251132    101   101   101   101 　1.00    1000");
    EXPECT_EQ(DBOT(), 1);
}

// One close near a limit of the index, with the mark and flag it must give.
struct IndexCase {
    float close;  // of bar 150; its four bars before make an average of 100
    const char* shown;
    int DBOT;
};

class BottomIndex : public Details, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(BottomIndex, MarkOfTheNewestBar) {
    const IndexCase& k = GetParam();
    // The five closes add up to 500, so the index is close / 100. For 96 the four earlier bars are
    // 101 each.
    const float before = (500 - k.close) / 4;
    // The flag starts at 1, so an expected 0 proves that the view clears an old flag and does not
    // merely leave it unset.
    Lay([](StockMasterRecord& r) { r.Set(mf::DBOT, 1); }, {before, before, before, before, k.close});
    EXPECT_FALSE(h.Keys(DetailsOfEntryOne));
    EXPECT_EQ(h.Cells(38, 3, 6), k.shown);
    EXPECT_EQ(DBOT(), k.DBOT);
}

// The pairs enclose both limits: 0.96 is marked and 0.97 is not, 1.11 is marked and 1.10 is not.
// Only the low mark sets the flag.
INSTANTIATE_TEST_SUITE_P(Cases, BottomIndex,
                         ::testing::Values(IndexCase{96, "ｶｲ0.96", 1}, IndexCase{97, "　0.97", 0},
                                           IndexCase{110, "　1.10", 0}, IndexCase{111, "ｳﾘ1.11", 0}));

// A price file whose five closes are all 0 gives the neutral index, not the last stock's.
TEST_F(Details, BarsWithoutPricesHaveTheNeutralIndex) {
    Lay([](StockMasterRecord&) {}, {0, 0, 0, 0, 0});
    std::vector<RunBar> bars(151);
    for (int i = 1; i <= 150; ++i) bars[static_cast<std::size_t>(i)] = {0, 0, 0, 0, 0, 0};
    h.WritePriceFile(1, "1302", &bars, nullptr);
    std::vector<RunBar> low(151);
    // The last close of 50 against an average of 90 gives about 0.56, a value that would be plain
    // to see if it carried over to the next stock.
    for (int i = 1; i <= 150; ++i) low[static_cast<std::size_t>(i)] = {1, 100, 100, 100, i == 150 ? 50.f : 100, 1};
    h.WritePriceFile(1, "1303", &low, nullptr);
    // The stock with the low close first, then the one without prices.
    EXPECT_FALSE(h.Keys("3002{Enter}301{Enter}"));
    EXPECT_RUN_SHOWS(h, 5, 0, "No.   2");
    EXPECT_EQ(h.Cells(38, 3, 6), "　1.00");
    EXPECT_EQ(DBOT(), 0);
}

struct GrowthCase {
    float KJO1, KJO2;
    const char* shown;
};

class OrdinaryProfitGrowth : public Details, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(OrdinaryProfitGrowth, PrintedWithItsBounds) {
    const GrowthCase& k = GetParam();
    // Growth is the change over KJO1: from 100 to -50 is -150 %.
    Lay([&k](StockMasterRecord& r) {
        r.Set(mf::KJO1, k.KJO1);
        r.Set(mf::KJO2, k.KJO2);
    });
    EXPECT_FALSE(h.Keys(DetailsOfEntryOne));
    // The 24 bytes are 9 of label, 8 of number and 7 of growth, so the growth text starts at
    // column 72, where the colour is checked.
    EXPECT_EQ(h.Cells(55, 6, 24), std::string("経常来期 ") + rt::Cp932ToUtf8(rt::FormatUsing("######.#", {k.KJO2})) + k.shown);
    EXPECT_EQ(h.Fg(72, 6), 6);
}

// From 100 to -150 is -250 % and prints as the lower bound; from 100 to 300 is exactly 200 % and
// already prints as the upper one.
INSTANTIATE_TEST_SUITE_P(Cases, OrdinaryProfitGrowth,
                         ::testing::Values(GrowthCase{100, -50, "-150.0%"}, GrowthCase{100, -150, "≦-200%"},
                                           GrowthCase{100, 300, " ≧200%"}, GrowthCase{100, 110, "  10.0%"}));

// The expected values hang together: PER is 1000 / 10 = 100, ROE is 5 / 10 = 50 %, and PBR equals
// their product, 50. Net profit growth is (5 - 1) / 1 = 400 %, hence the bound.
TEST_F(Details, FiguresPerPbrRciRsiRoe) {
    Lay([](StockMasterRecord& r) {
        r.Set(mf::UAG1, 1000);
        r.Set(mf::UAG2, 800);
        r.Set(mf::JRI2, 5);  // this term's net profit 0, counted as 1
        r.Set(mf::GPS1, 8);
        r.Set(mf::GPS2, 10);
        // With this set, the per-share lines show ten times the stored 10 and 8, while the PER
        // still fits the stored 10.
        r.Set(mf::KETAJK, 1);
        r.Set(mf::KBNS, 10);
        r.Set(mf::JSAN, 100);
        r.Set(mf::F0, 1000);
        r.SetRight(mf::RCI, "-45");
        r.Set(mf::RSI, 33);
    });
    EXPECT_FALSE(h.Keys(DetailsOfEntryOne));
    EXPECT_RUN_SHOWS(h, 55, 4, "売上来期    800.0 -20.0%");
    EXPECT_RUN_SHOWS(h, 55, 5, "    今期   1000.0   億");
    EXPECT_RUN_SHOWS(h, 55, 8, "純利来期      5.0 ≧200%");
    EXPECT_RUN_SHOWS(h, 55, 9, "    今期      1.0　 億");
    EXPECT_RUN_SHOWS(h, 54, 10, "1株利来期    100.0");
    EXPECT_RUN_SHOWS(h, 55, 11, "    今期     80.0   円");
    EXPECT_RUN_SHOWS(h, 55, 14, "PER=  100     来期基準");
    EXPECT_EQ(h.Fg(65, 14), 5);
    EXPECT_RUN_SHOWS(h, 55, 15, "PBR=   50.00  倍");
    EXPECT_RUN_SHOWS(h, 55, 17, "RCI=  -45 %");
    EXPECT_RUN_SHOWS(h, 55, 18, "RSI=   33 %");
    EXPECT_RUN_SHOWS(h, 55, 20, "ROE= 50.0 %");
    EXPECT_RUN_SHOWS(h, 13, 23, "終了:メニュー=[9]    チャート=[1]    リスト再表示=[3]");
}

TEST_F(Details, ANextTermEpsOfZeroDividesAsATenth) {
    // GPS2 is left at 0, so the PER is 120 / 0.1 = 1200.
    Lay([](StockMasterRecord& r) { r.Set(mf::F0, 120); });
    EXPECT_FALSE(h.Keys(DetailsOfEntryOne));
    EXPECT_RUN_SHOWS(h, 55, 14, "PER= 1200 ");
    EXPECT_EQ(h.P().tables.attr.GPS2(2), 0);  // the table keeps its 0
}

TEST_F(Details, NoPbrAboveAHundredOrWithoutTotalAssetsAndNoRoeWithoutNetAssets) {
    struct Case {
        float JSAN, GPS2, KBNS;
    };
    // Each case breaks one condition. The first would give a PBR of 1000 / 2 × 5 / 10 = 250, the
    // second has no total assets, the third no net assets.
    for (const Case& k : {Case{100, 2, 10}, Case{0, 100, 10}, Case{100, 100, 0}}) {
        Lay([&k](StockMasterRecord& r) {
            r.Set(mf::F0, 1000);
            r.Set(mf::JRI2, 5);
            r.Set(mf::GPS2, k.GPS2);
            r.Set(mf::KBNS, k.KBNS);
            r.Set(mf::JSAN, k.JSAN);
        });
        EXPECT_FALSE(h.Keys(DetailsOfEntryOne));
        EXPECT_RUN_SHOWS(h, 56, 15, "PBR= ----");
        // Comparing with the condition checks both directions: the dashes must appear for net
        // assets of 0 and be absent otherwise. They stand on row 19, one above a printed ROE.
        EXPECT_EQ(h.Cells(56, 19, 9) == "ROE= ----", k.KBNS == 0) << k.KBNS;
    }
}

TEST_F(Details, KeysListMenuAndChart) {
    Lay([](StockMasterRecord&) {});
    // The "x" is no key of this view and must be passed over, leaving "3" to show the list.
    EXPECT_FALSE(h.Keys(std::string(DetailsOfEntryOne) + "x3"));
    EXPECT_RUN_SHOWS(h, 2, 0, "急変動マーク示現銘柄リスト");
    EXPECT_RUN_SHOWS(h, 1, 2, "   1 1302");
    EXPECT_RUN_SHOWS(h, 73, 0, "p  1");
    EXPECT_FALSE(h.Keys(std::string(DetailsOfEntryOne) + "9"));
    EXPECT_RUN_SHOWS(h, 58, 3, " 選別A ");
    // The chart asks its type, and the walk goes on from the entry shown.
    EXPECT_FALSE(h.Keys(std::string(DetailsOfEntryOne) + "1"));
    EXPECT_RUN_SHOWS(h, 22, 23, "Kestrova=[0] 　 ローソク足チャート=[1]");
    EXPECT_FALSE(h.Keys(std::string(DetailsOfEntryOne) + "10"));
    EXPECT_EQ(h.P().chart.MAVORT, 1);
    EXPECT_EQ(h.P().market.RC, 2);
    EXPECT_EQ(h.S().FSELCON, 2);
    // Enter on the chart moves from entry 1 to entry 2, which is record 3.
    EXPECT_FALSE(h.Keys(std::string(DetailsOfEntryOne) + "10{Enter}"));
    EXPECT_EQ(h.P().market.RC, 3);
}

// The entry number has to go through the list to reach the record; taken as a record number, 1
// would show code 1301.
TEST(DetailsOfTheEpsList, EntryOneIsTheStockNumberedThirtyFive) {
    ListHome h;
    h.Records(40, [](StockMasterRecord& r, int J) {
        if (J == 35) {
            r.Set(mf::GPS1, 50);
            r.Set(mf::GPS2, 60);
        }
    });
    EXPECT_FALSE(h.Keys("3801{Enter}"));
    EXPECT_RUN_SHOWS(h, 5, 0, "No.  35 Code= 1335");
}

}  // namespace
}  // namespace zen
