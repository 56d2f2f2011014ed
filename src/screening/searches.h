#pragma once
// The eighteen searches of the selection menus. Each scans the current market's stock master
// (never a price file) and fills the result sets of the kinds it serves; the menus set the kind
// (and FDW where the kind has both timeframes) before the search and show its list after it.
#include "program/screening_state.h"
#include "screening/search_scan.h"

namespace zen {

// Selection A.
void SearchSuddenChangeMarks(const SearchContext& c, ScreeningState& s);
void SearchBottomIndexRsi(const SearchContext& c, ScreeningState& s);
// A-2 when FGA is 3, A-5 when FGA is 5, otherwise B-6; all three counts are set.
void SearchRsiRciWindow(const SearchContext& c, ScreeningState& s);
void SearchIchimokuTurns(const SearchContext& c, ScreeningState& s);
void SearchHighRoe(const SearchContext& c, ScreeningState& s);
void SearchRisingLows(const SearchContext& c, ScreeningState& s);         // A-6 rising
void SearchFallingLows(const SearchContext& c, ScreeningState& s);        // A-6 falling
// the sell turn when FGA is 11, otherwise the buy turn; all four counts are set.
void SearchKestrovaTurns(const SearchContext& c, ScreeningState& s);
void SearchEpsGrowth(const SearchContext& c, ScreeningState& s);

// Selection B.
void SearchReverseWatchNewBar(const SearchContext& c, ScreeningState& s);    // B-0
void SearchVolumeSurge(const SearchContext& c, ScreeningState& s);           // B-1
void SearchReverseWatchLowLimit(const SearchContext& c, ScreeningState& s);  // B-2
void SearchThreePointBuy(const SearchContext& c, ScreeningState& s);         // B-3
void SearchHighLowZone(const SearchContext& c, ScreeningState& s);           // B-4
void SearchRisingCloses(const SearchContext& c, ScreeningState& s);          // B-5 rising
void SearchFallingCloses(const SearchContext& c, ScreeningState& s);         // B-5 falling
void SearchLongShadows(const SearchContext& c, ScreeningState& s);           // B-7
// B-8; also stores each margin-managed record's buy/sell ratio into its RT24$.
void SearchMarginRatio(const SearchContext& c, ScreeningState& s);

}  // namespace zen
