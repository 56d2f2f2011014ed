#pragma once
// Today as the stored dates of the master keep it: a YymmddDate (two-digit year x 10000 + month
// x 100 + day), from the runtime's date text "YY/MM/DD".
#include "runtime/clock.h"

namespace zen {

float TodayYymmdd(const rt::Clock& clock);

}  // namespace zen
