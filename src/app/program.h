#pragma once
// The program-wide state: everything the screens share, grouped by the part of the system that
// owns it. Each folder defines its own state struct in its own header; this composes them.
#include "runtime/runtime.h"
#include "store/series_state.h"

namespace zen {

struct Program {
    explicit Program(rt::Runtime& runtime) : rt(runtime) {}
    rt::Runtime& rt;

    SeriesState series;  // bars and margin balances of the current stock
};

}  // namespace zen
