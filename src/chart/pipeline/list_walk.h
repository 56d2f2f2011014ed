#pragma once
// The walk over a screening result list from the chart: Enter and [BS] chart the next or the
// previous entry of the list being walked, and at its ends show the list screen again. Which list
// is walked follows from the kind on show and the counts of its result sets.
#include <array>
#include <string_view>

#include "program/screening_state.h"

namespace zen {

enum class ResultListScreen { SelectionA, SelectionB };

struct ListWalkRow {
    int SearchKind::*kindField;  // FGA, FGH or FGB
    int kind;                    // the value the field holds for this list
    SelectionResultList SelectionResults::*set;  // whose count tells whether the list is walked
    std::string_view member;     // the ChartListEntry routine that charts its entries
    ResultListScreen screen;     // the list screen shown at either end of the walk
};

// In test order; a daily and a weekly list of one kind stand daily first.
extern const std::array<ListWalkRow, 28> ListWalkTable;

// The first row of the kind on show (FGA, else FGH, else FGB) whose count is not 0; none when no
// list of that kind has entries.
const ListWalkRow* ListBeingWalked(const ScreeningState& s);

// The list screen of the kind on show: the selection A list for a selection A kind, otherwise
// the selection B list.
ResultListScreen ListScreenOfKind(const SearchKind& kind);

}  // namespace zen
