#pragma once
// What the result list of each selection kind shows: its title, its column header, whether it
// offers the detail view, how its chart walk chooses the chart type, and its mark table (daily or
// weekly by FDW).
#include <string>

#include "program/screening_state.h"
#include "store/settings.h"

namespace zen {

// Selection A kinds (FGA 1-11).
enum class ChartTypeChoice {
    Asked,        // the list asks Kestrova or candlesticks
    Candlestick,  // without the question
    Kestrova,     // without the question
};

// The title of the selection A list of kind FGA, as CP932, without its timeframe word.
std::string SelectionAListTitle(int FGA, const Settings& s);
// Its column header on row 1.
std::string_view SelectionAListHeader(int FGA);
// Kinds 1, 2, 5, 7 and 8 offer the detail view of a listed stock.
bool OffersDetails(int FGA);

// Selection B kinds: FGB 1-8 and 10, and the long-shadow list (FGH 1), which takes precedence.
enum class SelectionBRows { Standard, Volume, Zone, Margin };
SelectionBRows SelectionBRowsOf(const SearchKind& kind);
// The title, as CP932; the timeframe-capable kinds (1, 3, 10, long shadow) with " 日足"/" 週足".
std::string SelectionBListTitle(const SearchKind& kind, const ScreeningState& st, const Settings& s, int FDW);
std::string_view SelectionBListHeader(SelectionBRows rows);
int SelectionBHeaderColumn(SelectionBRows rows);

// The set the list on show reads: the kind's weekly set when FDW is 2 and it has one, else its
// daily set; none when no kind is on show.
SelectionResultList* ListedSet(ScreeningState& s, int FDW);

}  // namespace zen
