/*
 * Counts the months between two year-months: 2511 to 2602 is 1 x 12 + 2 - 11 = 3.
 */
#include "store/year_month.h"

#include <algorithm>
#include <cmath>

namespace zen {

int MonthsHeld(float from, float to) {
    const long a = std::lround(from), b = std::lround(to);
    const long months = (b / 100 - a / 100) * 12 + b % 100 - a % 100;
    return static_cast<int>(std::max(months, 1L));
}

}  // namespace zen
