/*
 * Builds the new bars of the industry groups one group at a time. The members are scanned once,
 * then a group's series is loaded and shifted, its newer members are summed and averaged, and the
 * extremes, master record and price file are written in that order. The settings and the progress
 * counters travel in p.update, and the end of the run picks the next screen from the marks there.
 */
#include "update/group_update.h"

#include <cmath>
#include <string>
#include <vector>

#include "console/screen_text.h"
#include "program/failure_site.h"
#include "program/program.h"
#include "store/change_text.h"
#include "store/master_record.h"
#include "update/group_average.h"
#include "update/group_members.h"
#include "update/industry_progress.h"

namespace zen {
namespace {

std::string PricePathOf(const Program& p, int RC) {
    return BuildPriceFilePath(p.tables.index.CD(1, RC).substr(0, 4), p.market.KD);
}

// The newest DMAX bars of a member; false when its price file holds none.
bool ReadMemberBars(Program& p, int RC, PriceSeries& bars) {
    const PriceFileResult read =
        ReadLatestBars(p.rt.files, p.flags, PricePathOf(p, RC), DailyRing, p.update.DMAX, bars);
    // A partly filled ring counts as read, so a member with a short history still takes part.
    return read == PriceFileResult::Done || read == PriceFileResult::PartialRing;
}

// Row 23 while a member's bars are added: the group at work (printed when row 23 does not show
// it yet), the member's newest date and the count of members met.
void ShowGroupAtWork(Program& p, int g, float date, int met, bool& shown) {
    rt::Console& con = p.rt.console;
    // The flag belongs to the caller, which clears it after a skipped member so that the group's
    // name is printed again.
    if (!shown) {
        con.Locate(20, 23);
        con.Color(7);
        PrintUsing(con, "&      &  ", {p.tables.index.NA(1, g)});
        con.Color(5);
        con.Print("業種別データ作成更新中");
        shown = true;
    }
    con.Locate(54, 23);
    con.Color(6);
    PrintUsing(con, "######  No=###", {date, met});
}

// Widens the group's recorded high and low by the new bars and marks them.
void StoreGroupExtremes(Program& p, int g, const PriceSeries& group) {
    const StockMasterRecord record = ReadMasterRecord(p.rt.files, MasterFile, g);
    const GroupExtremes e =
        WidenGroupExtremes(group, p.update.DMAX, record.Get(mf::MAX), record.Get(mf::MIN));
    // The record is left unwritten when the new bars stay within the old extremes.
    if (!e.NEWH && !e.NEWL) return;
    UpdateMasterRecord(p.rt.files, g, [&](StockMasterRecord& r) {
        if (e.NEWH) {
            r.Set(mf::MAX, e.MAX);
            r.Set(mf::NEWH, 1);
        }
        if (e.NEWL) {
            r.Set(mf::MIN, e.MIN);
            r.Set(mf::NEWL, 1);
        }
    });
}

void UpdateGroup(Program& p, int g, const std::vector<GroupMember>& members) {
    rt::Console& con = p.rt.console;
    UpdateState& u = p.update;
    con.Locate(12, 23);
    con.Color(5);
    PrintUsing(con, "No=##", {g});
    // The group's number is already on row 23, so an empty group still shows as passed.
    if (members.empty()) return;

    const std::string DKR = PricePathOf(p, g);
    PriceSeries& group = p.series.bars;
    ReadPriceSeries(p.rt.files, p.flags, DKR, DailyRing, group);
    // The date a member must be past to be added, fixed for the whole loop.
    const float newest = group.MD(IA);
    // Shifts the copy in memory before it is known whether a member will count. If none does, the
    // return ahead of the save leaves the price file as it was.
    ShiftSeries(group, u.DMAX);

    GroupBarSums sums(u.DMAX);
    PriceSeries member;
    int met = 0;
    bool atWork = false;  // row 23 names the group
    for (const GroupMember& m : members) {
        ++met;
        // A member not traded since the group's newest bar (suspended, or updated already)
        // adds nothing: its old bar would pull the new average towards the past.
        if (m.DT <= newest || !ReadMemberBars(p, m.RC, member)) {
            u.SKIP = 1;
            ShowIndustryProgressEntry(p, m.RC, std::nullopt);
            atWork = false;
            continue;
        }
        u.SKIP = 0;
        // The newest close of the member, which ReadMemberBars has just loaded; a skipped member
        // is shown without a price.
        ShowIndustryProgressEntry(p, m.RC, member.F(IA));
        sums.Add(member);
        ShowGroupAtWork(p, g, member.MD(IA), met, atWork);
    }
    if (sums.Added() == 0) return;

    // Two members closing at 100 and 300 give the group a close of 200; skipped members do not
    // enter the divisor.
    sums.AverageInto(group);
    StoreGroupExtremes(p, g, group);
    // Bar IA - 1 is the group's former newest bar when DMAX is 1, otherwise the average of the day
    // before. The floor rounds downwards, so a fall of 1.5 becomes -2 and a rise of 1.25 becomes
    // 1.
    const float SA = std::floor(group.F(IA) - group.F(IA - 1));
    // Reads the record afresh before changing it, so the extremes stored just above are kept.
    WriteGroupMasterRecord(p, g, group.MD(IA), SA, group.F(IA), group.D(IA));
    p.market.RC = g;
    p.market.KCD = p.tables.index.CD(1, g).substr(0, 4);
    p.series.DKR = DKR;
    SaveSeriesAndSummary(p.rt.files, p.flags, p.tables, g, DKR, DailyRing, group, p.summary);
}

std::optional<Next> EndGroupUpdate(Program& p) {
    const UpdateState& u = p.update;
    if (u.FWE != 0) {
        p.app.modes.SFT = WeeklyRing;
        p.app.modes.FDW = 2;
        p.market.SIJO = 1;
        return p.screens[Screen::WeeklyUpdateMenu];
    }
    if (u.DSE == 1) return std::nullopt;
    // ShowUpdatedStockEntry leaves MUP running while DSE is 2, so the grid counter is restarted
    // here between days.
    if (u.DSE == 2) {
        p.app.menus.MUP = 0;
        return std::nullopt;
    }
    return p.screens[Screen::MainMenu];
}

}  // namespace

std::optional<Next> UpdateIndustryGroupBars(Program& p, int first) {
    rt::Console& con = p.rt.console;
    con.SetTextWindow(23, 1);
    con.Color(7, 0);
    con.Cls();
    con.Locate(52, 0);
    con.Print(p.update.TM_s + " →");
    PrintAt(con, 64, 0, 5, p.rt.clock->TimeText());
    PrintAt(con, 2, 0, 7, "★ 業種別,日足データ更新");
    PrintAt(con, 12, 23, 5, "No= 3");

    // The member dates compared later are those held by the records at this moment.
    const GroupMembers members = ScanGroupMembers(p.rt.files, p.tables, p.market.IX);
    for (int g = first; g <= LastIndustryCode; ++g)
        UpdateGroup(p, g, members[static_cast<std::size_t>(g)]);

    con.Color(7, 0);
    con.Cls();
    return EndGroupUpdate(p);
}

// FWE is not touched here and is tested ahead of DSE, so when it is set the caller gets the weekly
// update menu instead of nothing.
std::optional<Next> UpdateIndustryGroupsForImport(Program& p, int DSE) {
    UpdateState& u = p.update;
    u.DSE = DSE;
    u.SKIP = 0;
    u.PAGE = 1;
    u.GUP = 0;
    u.DMAX = 1;
    return UpdateIndustryGroupBars(p, FirstIndustryCode);
}

void WriteGroupMasterRecord(Program& p, int g, float date, float SA, float F0, float D0) {
    rt::FileTable& files = p.rt.files;
    const bool read = AtSite(Site::IndustryGroupMasterRead, [&] {
        try {
            ReadMasterRecord(files, MasterFile, g);
            return true;
        } catch (const rt::RuntimeError& e) {
            // A bad record number just means there is nothing to write; other runtime errors carry
            // on to the caller.
            if (e.number != rt::err::BadArgument) throw;
            return false;
        }
    });
    if (!read) return;
    // Starts from the record just read, so fields not set below keep their values.
    StockMasterRecord r = MasterBuffer(files, MasterFile);
    r.Set(mf::DT, date);
    r.Set(mf::F0, F0);
    r.SetRight(mf::DSA, FormatChangeText(SA));
    r.Set(mf::D0, D0);
    StockAttributeTables& a = p.tables.attr;
    a.DT(g) = date;
    a.F0(g) = F0;
    a.D0(g) = D0;
    PutMasterRecord(files, MasterFile, g);
}

}  // namespace zen
