#pragma once
// Year-months of the demo books, as the holdings and trading records keep them (YY x 100 + MM).
#include "runtime/clock.h"

namespace makehome {

// The year-month `months` before today's.
inline float YearMonthBefore(rt::DateTime today, int months) {
    const int total = (today.year % 100) * 12 + (today.month - 1) - months;
    return static_cast<float>((total / 12) * 100 + total % 12 + 1);
}

}  // namespace makehome
