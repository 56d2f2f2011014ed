/*
 * Packs the clock's date text into one sortable number: "26/05/07" gives 26 x 10000 + 5 x 100 + 7
 * = 260507.
 */
#include "store/today.h"

#include <string>

#include "runtime/number_text.h"

namespace zen {

float TodayYymmdd(const rt::Clock& clock) {
    const std::string d = clock.DateText();
    auto part = [&](std::size_t at) { return static_cast<float>(rt::TextToNumber(d.substr(at, 2))); };
    return part(0) * 10000 + part(3) * 100 + part(d.size() - 2);
}

}  // namespace zen
