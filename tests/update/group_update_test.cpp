#include <gtest/gtest.h>

#include <string>

#include "industry_fixture.h"
#include "store/master_record.h"
#include "update/group_update.h"

namespace zen {
namespace {

using test::Bar;
using test::GroupDay;
using test::IndustryHome;
using test::NewDay;

// Group 9 closing 200 at 251023 with its high at 215, and members at records 30, 31 and 32 with
// their bars of 251024; records 28 and 29 are stocks of group 12, which has a newer bar too.
struct Group9 : IndustryHome {
    explicit Group9(float day30 = NewDay, float day31 = NewDay, float day32 = NewDay) {
        WriteGroup(9, GroupDay, 200, 215, 40);
        WriteGroup(12, GroupDay, 500, 900, 10);
        AddMember(12, {NewDay, 510, 520, 500, 515, 100});
        AddMember(12, {NewDay, 530, 540, 520, 535, 300});
        AddMember(9, {day30, 100, 110, 90, 105, 1000});
        AddMember(9, {day31, 200, 220, 190, 210, 3000});
        AddMember(9, {day32, 300, 330, 290, 320, 2000});
    }
    void Update(int first = 3, int DMAX = 1) {
        Program& p = Start();
        p.update.DMAX = DMAX;
        ASSERT_TRUE(UpdateIndustryGroupBars(p, first).has_value());
    }
};

TEST(GroupUpdate, NewBarIsTheAverageOfTheMembers) {
    Group9 h;
    const Bar oldest = h.StoredBar(9, 2);
    const Bar previous = h.StoredBar(9, 150);
    h.Update();
    EXPECT_EQ(h.StoredBar(9, 150), (Bar{NewDay, 200, 220, 190, 635.0f / 3, 2000}));
    EXPECT_EQ(h.StoredBar(9, 149), previous);
    EXPECT_EQ(h.StoredBar(9, 1), oldest);
    RecordView r = h.Stored(9);
    EXPECT_EQ(r.Get(mf::DT), NewDay);
    EXPECT_EQ(r.Get(mf::F0), 635.0f / 3);
    EXPECT_EQ(r.Get(mf::D0), 2000);
    EXPECT_EQ(r.Get(mf::DSA), "   +11");
    EXPECT_EQ(r.Get(mf::MAX), 220);
    EXPECT_EQ(r.Get(mf::NEWH), 1);
    EXPECT_EQ(r.Get(mf::MIN), 40);
    EXPECT_EQ(r.Get(mf::NEWL), 0);
    const StockAttributeTables& a = h.P().tables.attr;
    EXPECT_EQ(a.DT(9), NewDay);
    EXPECT_EQ(a.F0(9), 635.0f / 3);
    EXPECT_EQ(a.D0(9), 2000);
    EXPECT_EQ(h.StoredBar(12, 150), (Bar{NewDay, 520, 530, 510, 525, 200}));
}

// A member already at the group's date adds nothing and does not count in the divisor, wherever
// it stands in record order.
TEST(GroupUpdate, StaleMembersAddNothing) {
    {
        Group9 h(GroupDay, NewDay, NewDay);
        h.Update();
        EXPECT_EQ(h.StoredBar(9, 150), (Bar{NewDay, 250, 275, 240, 265, 2500}));
    }
    {
        Group9 h(NewDay, NewDay, GroupDay);  // the last member in record order
        h.Update();
        EXPECT_EQ(h.StoredBar(9, 150), (Bar{NewDay, 150, 165, 140, 157.5f, 2000}));
    }
    {
        Group9 h(NewDay, 251020, NewDay);  // older than the group
        h.Update();
        EXPECT_EQ(h.StoredBar(9, 150), (Bar{NewDay, 200, 220, 190, 212.5f, 1500}));
    }
}

TEST(GroupUpdate, NothingNewLeavesTheGroupAsItIs) {
    Group9 h(GroupDay, GroupDay, GroupDay);
    h.Start();
    const test::StoredGroup before = h.Group(9);
    h.Update();
    EXPECT_TRUE(h.Group(9) == before);
}

TEST(GroupUpdate, TheSameDayTwiceChangesNothing) {
    Group9 h;
    h.Update();
    const test::StoredGroup before = h.Group(9);
    h.Update();
    EXPECT_TRUE(h.Group(9) == before);
}

TEST(GroupUpdate, GroupWithoutMembersIsLeftAsItIs) {
    Group9 h;
    h.WriteGroup(3, GroupDay, 700, 800, 600);
    h.Start();
    const test::StoredGroup before = h.Group(3);
    h.Update();
    EXPECT_TRUE(h.Group(3) == before);
    EXPECT_FALSE(std::filesystem::exists(h.PriceFile(4)));  // nor gets bars of another group
    EXPECT_EQ(h.Stored(4).Get(mf::NEWH), 0);
}

TEST(GroupUpdate, StartGroupLeavesTheGroupsBeforeIt) {
    Group9 h;
    h.Start();
    const test::StoredGroup before = h.Group(9);
    h.Update(10);
    EXPECT_TRUE(h.Group(9) == before);
    EXPECT_EQ(h.StoredBar(12, 150).date, NewDay);
}

// Three new days: the three oldest bars go, and each new bar takes the date of the last member
// added at its index.
TEST(GroupUpdate, SeveralDaysDropAsManyOldBars) {
    IndustryHome h;
    h.WriteGroup(9, 251021, 200, 999, 1);
    auto member = [&](float first, float base) {
        std::vector<Bar> bars = test::BarsEndingWith({first + 2, base + 2, base + 2, base + 2, base + 2, 30});
        bars[148] = {first, base, base, base, base, 10};
        bars[149] = {first + 1, base + 1, base + 1, base + 1, base + 1, 20};
        const int rc = h.AddStock(9, first + 2);
        h.WriteDaily(rc, bars);
    };
    member(251022, 100);
    member(251032, 300);  // other dates, to show whose date the new bars carry
    const Bar fourth = h.StoredBar(9, 4);
    const Bar newest = h.StoredBar(9, 150);
    Program& p = h.Start();
    p.update.DMAX = 3;
    ASSERT_TRUE(UpdateIndustryGroupBars(p, 3).has_value());
    EXPECT_EQ(h.StoredBar(9, 1), fourth);
    EXPECT_EQ(h.StoredBar(9, 147), newest);
    EXPECT_EQ(h.StoredBar(9, 148), (Bar{251032, 200, 200, 200, 200, 10}));
    EXPECT_EQ(h.StoredBar(9, 149), (Bar{251033, 201, 201, 201, 201, 20}));
    EXPECT_EQ(h.StoredBar(9, 150), (Bar{251034, 202, 202, 202, 202, 30}));
    EXPECT_EQ(h.Stored(9).Get(mf::DSA), "    +1");
}

// The marks are set once a new bar passes the recorded extremes and never cleared here.
TEST(GroupUpdate, NewHighStaysMarkedOnALaterDay) {
    Group9 h;
    h.Update();
    ASSERT_EQ(h.Stored(9).Get(mf::NEWH), 1);
    for (int rc = 30; rc <= 32; ++rc) {
        h.WriteDaily(rc, test::BarsEndingWith({251025, 150, 150, 150, 150, 100}));
        UpdateMasterRecord(h.P().rt.files, rc, [](StockMasterRecord& r) { r.Set(mf::DT, 251025); });
    }
    h.Update();
    RecordView r = h.Stored(9);
    EXPECT_EQ(r.Get(mf::DT), 251025);
    EXPECT_EQ(r.Get(mf::NEWH), 1);
    EXPECT_EQ(r.Get(mf::MAX), 220);
    EXPECT_EQ(r.Get(mf::NEWL), 0);
}

TEST(GroupUpdate, NewLowIsMarked) {
    IndustryHome h;
    h.WriteGroup(9, GroupDay, 200, 900, 100);
    h.AddMember(9, {NewDay, 80, 90, 70, 75, 10});
    h.Start().update.DMAX = 1;
    UpdateIndustryGroupBars(h.P(), 3);
    RecordView r = h.Stored(9);
    EXPECT_EQ(r.Get(mf::MIN), 70);
    EXPECT_EQ(r.Get(mf::NEWL), 1);
    EXPECT_EQ(r.Get(mf::MAX), 900);
    EXPECT_EQ(r.Get(mf::NEWH), 0);
}

// The change text of the newest group bar: with volume the signed form, without it the form of
// a bar of quotes only, which the summary of the whole series stores last.
TEST(GroupUpdate, ChangeTextOfTheNewBar) {
    struct Case {
        float close, volume;
        const char* DSA;
    };
    for (const Case c : {Case{200, 500, "   ±0"}, Case{200, 0, "   ---"}, Case{190.5f, 500, "   -10"},
                         Case{230, 0, "    ｶｲ"}}) {
        IndustryHome h;
        h.WriteGroup(9, GroupDay, 200, 999, 1);
        h.AddMember(9, {NewDay, c.close, c.close, c.close, c.close, c.volume});
        h.Start().update.DMAX = 1;
        UpdateIndustryGroupBars(h.P(), 3);
        EXPECT_EQ(h.Stored(9).Get(mf::DSA), rt::Utf8ToCp932(c.DSA)) << c.DSA;
    }
}

// A member whose price file holds no bars adds nothing, though its record says it has a newer
// day.
TEST(GroupUpdate, MemberWithoutBarsAddsNothing) {
    IndustryHome h;
    h.WriteGroup(9, GroupDay, 200, 999, 1);
    h.AddStock(9, NewDay);
    h.AddMember(9, {NewDay, 300, 300, 300, 300, 40});
    h.Start().update.DMAX = 1;
    UpdateIndustryGroupBars(h.P(), 3);
    EXPECT_EQ(h.StoredBar(9, 150), (Bar{NewDay, 300, 300, 300, 300, 40}));
}

TEST(GroupUpdate, EndsByWhoStartedIt) {
    Group9 h;
    Program& p = h.Start();
    const ScreenTable& screens = p.screens;

    p.update.DSE = 0;
    EXPECT_EQ(UpdateIndustryGroupBars(p, 3)->fn, screens[Screen::MainMenu].fn);

    p.app.menus.MUP = 7;
    EXPECT_FALSE(UpdateIndustryGroupsForImport(p, 1).has_value());
    EXPECT_EQ(p.app.menus.MUP, 7);
    EXPECT_FALSE(UpdateIndustryGroupsForImport(p, 2).has_value());
    EXPECT_EQ(p.app.menus.MUP, 0);

    // The weekend mark of the import comes first.
    p.update.FWE = 1;
    p.market.SIJO = 3;
    const std::optional<Next> weekly = UpdateIndustryGroupsForImport(p, 1);
    ASSERT_TRUE(weekly.has_value());
    EXPECT_EQ(weekly->fn, screens[Screen::WeeklyUpdateMenu].fn);
    EXPECT_EQ(p.app.modes.SFT, 16);
    EXPECT_EQ(p.app.modes.FDW, 2);
    EXPECT_EQ(p.market.SIJO, 1);
}

// The import's hand-over builds one day for every group on a new grid.
TEST(GroupUpdate, ImportHandOverStartsAFreshGrid) {
    Group9 h;
    Program& p = h.Start();
    p.update.DMAX = 5;
    p.update.GUP = 40;
    p.update.PAGE = 3;
    EXPECT_FALSE(UpdateIndustryGroupsForImport(p, 1).has_value());
    EXPECT_EQ(p.update.DMAX, 1);
    EXPECT_EQ(p.update.PAGE, 1);
    EXPECT_EQ(p.update.GUP, 5);  // the five members met
    EXPECT_EQ(h.StoredBar(9, 150).date, NewDay);
    EXPECT_EQ(h.StoredBar(9, 149).date, GroupDay);
    EXPECT_EQ(h.At(1, 2, 8), "銘柄30  ");  // group 9's first member, in the first cell
}

}  // namespace
}  // namespace zen
