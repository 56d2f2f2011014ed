/*
 * Decides which screening result list the chart steps through and which list screen belongs to it.
 * A constant table ties a kind value to a result set, a routine name and a screen. One lookup
 * scans it from the top, reading the kind fields and set counts of the screening state; the other
 * picks the screen from the kind alone. Both test FGA first, so the row found and the screen
 * chosen agree. Neither changes the state.
 */
#include "chart/pipeline/list_walk.h"

namespace zen {

namespace {

using K = SearchKind;
using R = SelectionResults;
constexpr ResultListScreen A = ResultListScreen::SelectionA;
constexpr ResultListScreen B = ResultListScreen::SelectionB;

}  // namespace

// The first match wins, so order decides between rows of equal kind: for FGA 9, WFA9 is reached
// only while DFA9 has a count of 0.
const std::array<ListWalkRow, 28> ListWalkTable{{
    {&K::FGA, 1, &R::DFA1, "ChartListEntrySuddenChange", A},
    {&K::FGA, 2, &R::DFA2, "ChartListEntryBottomRsi", A},
    {&K::FGA, 3, &R::DFA3, "ChartListEntryRsiRciLow", A},
    {&K::FGA, 4, &R::DFA4, "ChartListEntryRoe", A},
    {&K::FGA, 5, &R::DFA5, "ChartListEntryRciNeutral", A},
    {&K::FGA, 6, &R::LUP3, "ChartListEntryThreeLowsRising", A},
    {&K::FGA, 7, &R::LDN3, "ChartListEntryThreeLowsFalling", A},
    {&K::FGA, 8, &R::FRUP, "ChartListEntryEpsGrowth", A},
    {&K::FGA, 9, &R::DFA9, "ChartListEntryIchimokuDaily", A},
    {&K::FGA, 9, &R::WFA9, "ChartListEntryIchimokuWeekly", A},
    {&K::FGA, 10, &R::DA7, "ChartListEntryKestrovaBuyDaily", A},
    {&K::FGA, 10, &R::WA7, "ChartListEntryKestrovaBuyWeekly", A},
    {&K::FGA, 11, &R::DA8, "ChartListEntryKestrovaSellDaily", A},
    {&K::FGA, 11, &R::WA8, "ChartListEntryKestrovaSellWeekly", A},
    {&K::FGH, 1, &R::DFB8, "ChartListEntryLongShadowDaily", B},
    {&K::FGH, 1, &R::WFB8, "ChartListEntryLongShadowWeekly", B},
    {&K::FGB, 1, &R::DFB1, "ChartListEntryReverseWatchDaily", B},
    {&K::FGB, 1, &R::WFB1, "ChartListEntryReverseWatchWeekly", B},
    {&K::FGB, 2, &R::DFB2, "ChartListEntryVolumeSurge", B},
    {&K::FGB, 3, &R::DFB3, "ChartListEntryReverseWatchLowDaily", B},
    {&K::FGB, 3, &R::WFB3, "ChartListEntryReverseWatchLowWeekly", B},
    {&K::FGB, 4, &R::DFB4, "ChartListEntryThreeCondition", B},
    {&K::FGB, 5, &R::KUP3, "ChartListEntryThreeClosesRising", B},
    {&K::FGB, 6, &R::KDN3, "ChartListEntryThreeClosesFalling", B},
    {&K::FGB, 7, &R::DFB7, "ChartListEntryRsiRciHigh", B},
    {&K::FGB, 8, &R::DFB9, "ChartListEntryMarginRatio", B},
    {&K::FGB, 10, &R::DFB0, "ChartListEntryHighLowZoneDaily", B},
    {&K::FGB, 10, &R::WFB0, "ChartListEntryHighLowZoneWeekly", B},
}};

const ListWalkRow* ListBeingWalked(const ScreeningState& s) {
    // Only the kind on show is walked, as the lists pick their set: a kind field left set by an
    // earlier search of the other menu never makes the chart walk that menu's list.
    int SearchKind::*const onShow = s.kind.FGA != 0 ? &K::FGA : s.kind.FGH == 1 ? &K::FGH : &K::FGB;
    // With FGA 0, FGH 1 and FGB 2, only the two FGH rows can match, even if both are empty and
    // DFB2 has entries.
    for (const ListWalkRow& row : ListWalkTable)
        if (row.kindField == onShow && s.kind.*onShow == row.kind && (s.results.*row.set).count != 0)
            return &row;
    // Also reached for a value without a row, such as FGB 0 or 9, so callers must test for null.
    return nullptr;
}

ResultListScreen ListScreenOfKind(const SearchKind& kind) {
    // FGH needs no test, since its rows and those of FGB share one screen.
    return kind.FGA != 0 ? ResultListScreen::SelectionA : ResultListScreen::SelectionB;
}

}  // namespace zen
