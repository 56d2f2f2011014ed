/*
 * Finds the daily and weekly result sets that belong to a search kind. The pairs point into the
 * caller's SelectionResults, so they are valid only as long as it is.
 */
#include "screening/result_sets.h"

namespace zen {
namespace {

// A kind listed with one set leaves the weekly pointer null, and an unknown kind leaves both null.
KindSets SelectionAKind(SelectionResults& r, int FGA) {
    switch (FGA) {
        case 1: return {&r.DFA1};
        case 2: return {&r.DFA2};
        case 3: return {&r.DFA3};
        case 4: return {&r.DFA4};
        case 5: return {&r.DFA5};
        case 6: return {&r.LUP3};
        case 7: return {&r.LDN3};
        case 8: return {&r.FRUP};
        case 9: return {&r.DFA9, &r.WFA9};
        case 10: return {&r.DA7, &r.WA7};
        case 11: return {&r.DA8, &r.WA8};
        default: return {};
    }
}

KindSets SelectionBKind(SelectionResults& r, int FGB) {
    switch (FGB) {
        case 1: return {&r.DFB1, &r.WFB1};
        case 2: return {&r.DFB2};
        case 3: return {&r.DFB3, &r.WFB3};
        case 4: return {&r.DFB4};
        case 5: return {&r.KUP3};
        case 6: return {&r.KDN3};
        case 7: return {&r.DFB7};
        case 8: return {&r.DFB9};
        case 10: return {&r.DFB0, &r.WFB0};
        default: return {};
    }
}

}  // namespace

KindSets SetsOfKind(SelectionResults& results, const SearchKind& kind) {
    // A nonzero FGA decides before FGH and FGB are looked at, so a selection B kind is found only
    // while FGA is 0.
    if (kind.FGA != 0) return SelectionAKind(results, kind.FGA);
    if (kind.FGH == 1) return {&results.DFB8, &results.WFB8};
    return SelectionBKind(results, kind.FGB);
}

SelectionResultList* FirstSetWithEntries(const KindSets& sets) {
    // Daily is tried first, so the weekly set is returned only when the daily one is absent or
    // empty.
    for (SelectionResultList* set : {sets.daily, sets.weekly})
        if (set != nullptr && set->count != 0) return set;
    return nullptr;
}

}  // namespace zen
