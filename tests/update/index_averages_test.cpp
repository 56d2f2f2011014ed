/*
 * Checks how the stocks' financial figures are averaged into the two index records of the master,
 * record 1 from the stocks flagged in NKAV and record 2 whatever the flag. Members lays out the
 * stocks, a key script picks item 2 or 3 of the industry menu, and the result is read back from
 * the stored master. The last two tests call the averaging helpers directly. Start writes the
 * master to disk just once, so figures have to be set before it runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "industry_fixture.h"
#include "store/stock_master.h"
#include "update/index_averages.h"

namespace zen {
namespace {

using test::Bytes;
using test::IndustryHome;

constexpr const char* MenuPrompt = "( ) ←  番号で指定 （ CR は不要）";

// Fields left out of a braced list stay 0, which here means an unflagged stock or an empty figure.
struct Figures {
    float GPS2 = 0;
    int NKAV = 0;
    float UAG1 = 0;
    float JSAN = 0;
};

// Stocks of group 9 with the given figures, from record 28; the last one's newest date is 251024.
struct Members : IndustryHome {
    explicit Members(std::initializer_list<Figures> stocks) {
        // Begins one count short so that ++DT leaves the last stock on 251024; four stocks run
        // from 251021 to 251024.
        float DT = 251024 - static_cast<float>(stocks.size());
        for (const Figures& f : stocks) {
            const int rc = AddStock(9, ++DT);
            // Fetched anew for each stock, because adding one grows the master's buffer and can
            // invalidate earlier views into it.
            StockMasterRecord r = Record(rc);
            r.Set(mf::GPS2, f.GPS2);
            r.Set(mf::NKAV, f.NKAV);
            r.Set(mf::UAG1, f.UAG1);
            r.Set(mf::JSAN, f.JSAN);
            r.Set(mf::KBNS, 50);
        }
    }
};

// The bytes of a record outside the figure fields and the figures date.
Bytes OutsideFigures(Bytes record) {
    // Blanks one unbroken run of bytes, so any field placed between UAG1 and GPS2 escapes the
    // comparison. The parameter is a copy; the caller's bytes stay as they are.
    for (int at = mf::UAG1.offset; at < mf::GPS2.offset + 4; ++at) record[static_cast<std::size_t>(at)] = 0;
    for (int at : {mf::JSAN.offset, mf::MED.offset})
        for (int k = 0; k < 4; ++k) record[static_cast<std::size_t>(at + k)] = 0;
    return record;
}

TEST(IndexAverages, NikkeiAveragesTheFlaggedMembers) {
    Members h({{10, 1, 0, 300}, {1000, 0, 500, 999}, {20, 1, 9, 0}, {31, 1, 20, 600}});
    h.Start();
    const Bytes topix = h.MasterBytesOf(2);
    EXPECT_FALSE(h.Industry("2"));
    EXPECT_SHOWS(h, 23, 20, MenuPrompt);  // back on the industry menu
    RecordView r = h.Stored(1);
    // The unflagged 1000 is left out: (10 + 20 + 31) / 3.
    EXPECT_EQ(r.Get(mf::GPS2), 61.0f / 3);
    // This term's sales and total assets read as 0 count as 1.
    EXPECT_EQ(r.Get(mf::UAG1), 30.0f / 3);
    EXPECT_EQ(r.Get(mf::JSAN), 901.0f / 3);
    // The members set neither UAG2 nor KJO2. The first still averages to 1 and the second to 0, so
    // a zero is not raised to 1 in every field.
    EXPECT_EQ(r.Get(mf::UAG2), 1);
    EXPECT_EQ(r.Get(mf::KJO2), 0);
    EXPECT_EQ(r.Get(mf::MED), 251024);
    EXPECT_EQ(r.Get(mf::CODE), "1001");
    EXPECT_EQ(h.MasterBytesOf(2), topix);
}

TEST(IndexAverages, TopixAveragesEveryStockAndKeepsItsOwnFields) {
    Members h({{10, 1}, {20, 0}, {60, 0}});
    StockMasterRecord topix = h.Record(2);
    topix.Set(mf::DT, 251020);
    topix.Set(mf::WDT, 251017);
    topix.Set(mf::F0, 2700.5f);
    topix.Set(mf::WF0, 2690);
    topix.Set(mf::D0, 12345);
    topix.Set(mf::WD0, 54321);
    topix.SetRight(mf::DSA, "+12");
    h.Start();
    const Bytes before = h.MasterBytesOf(2);
    EXPECT_FALSE(h.Industry("3"));
    EXPECT_EQ(h.Stored(2).Get(mf::GPS2), 30);
    EXPECT_EQ(h.Stored(2).Get(mf::MED), 251024);
    EXPECT_EQ(OutsideFigures(h.MasterBytesOf(2)), OutsideFigures(before));
}

TEST(IndexAverages, CodesBelow1031NeverCount) {
    Members h({{500, 1}, {7, 1}});
    // The record was 1328. As 1030 it drops out of both averages, leaving 7 where the two stocks
    // together would give 253.5.
    h.Record(28).Set(mf::CODE, "1030");
    EXPECT_FALSE(h.Industry("2"));
    EXPECT_EQ(h.Stored(1).Get(mf::GPS2), 7);
    EXPECT_FALSE(h.Industry("3"));
    EXPECT_EQ(h.Stored(2).Get(mf::GPS2), 7);
}

TEST(IndexAverages, WithoutMembersNothingIsStored) {
    Members h({{10, 0}, {20, 0}});
    h.Start();
    const Bytes before = h.MasterBytesOf(1);
    EXPECT_FALSE(h.Industry("2"));
    EXPECT_EQ(h.MasterBytesOf(1), before);
    EXPECT_SHOWS(h, 23, 20, MenuPrompt);
}

// The other screens read the members' market, group and margin mode from the tables after the
// averaging as before it.
TEST(IndexAverages, TablesKeepTheMembersAttributes) {
    Members h({{10, 1}, {20, 1}});
    EXPECT_FALSE(h.Industry("3"));
    const StockAttributeTables& a = h.P().tables.attr;
    for (int rc : {28, 29}) {
        EXPECT_EQ(a.SHIJO(rc), 1) << rc;
        EXPECT_EQ(a.GCD(rc), 9) << rc;
        EXPECT_EQ(a.SFLG(rc), 2) << rc;
    }
}

TEST(IndexAverages, ShownAveragesInTens) {
    struct Case {
        float sum;
        int TN;
        float shown;
    };
    // Averages are cut down to tens, not rounded: 1236 gives 1230, 4936 / 4 = 1234 gives 1230, and
    // 4 gives 0.
    for (const Case c : {Case{1234, 1, 1230}, Case{1236, 1, 1230}, Case{4936, 4, 1230},
                         Case{1255, 1, 1250}, Case{4, 1, 0}})
        EXPECT_EQ(ShownAverage(c.sum, c.TN), c.shown) << c.sum << "/" << c.TN;
}

TEST(IndexAverages, MemberBesideTheRunningAverages) {
    IndustryHome h;
    Program& p = h.Start();
    FinancialSums s;
    MasterRecordFields w;
    for (const float GPS2 : {10.0f, 20.0f, 31.0f}) {
        // The caller counts the member before the call, so the divisor already includes it: the
        // third call shows 61 / 3 as 20.3.
        ++s.TN;
        w.GPS2 = GPS2;
        w.JSAN = GPS2 == 10 ? 1234 : 1;
        AccumulateFinancialAverages(p, s, w, 50);
    }
    EXPECT_SHOWS(h, 41, 14, "来期１株利益  31      ⇒   20.3");
    EXPECT_EQ(h.Cell(55, 14).fg, 4);
    EXPECT_EQ(h.Cell(66, 14).fg, 5);
    EXPECT_SHOWS(h, 5, 6, "財務：総資産 1       ⇒  410 ");  // (1234 + 1 + 1) / 3 in tens
    EXPECT_SHOWS(h, 41, 6, "株 主  資 本 50       ⇒  50 ");
    EXPECT_EQ(s.GS2, 61);
    EXPECT_EQ(s.TSN, 150);

    FinancialSums one;
    one.TN = 1;
    w.JSAN = 1236;
    AccumulateFinancialAverages(p, one, w, 50);
    EXPECT_SHOWS(h, 5, 6, "財務：総資産 1236    ⇒  1230 ");
}

}  // namespace
}  // namespace zen
