#pragma once
// The table of kinds: which result sets belong to the kind on show. The list screens, the chart
// walk, the chart keys and the detail views all pick their set through it.
#include "program/screening_state.h"

namespace zen {

// The daily and the weekly set of a kind; a kind without a weekly set has none.
struct KindSets {
    SelectionResultList* daily = nullptr;
    SelectionResultList* weekly = nullptr;
};

// The sets of the kind on show, by the precedence FGA, FGH, FGB; none when no kind is on show.
KindSets SetsOfKind(SelectionResults& results, const SearchKind& kind);

// The first of the sets, daily before weekly, whose count is not 0; none when both are empty. A
// search of both timeframes leaves the other one's count at 0, so this is the set it filled.
SelectionResultList* FirstSetWithEntries(const KindSets& sets);

}  // namespace zen
