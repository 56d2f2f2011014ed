/*
 * Turns the RCI a master record holds as text into a float.
 */
#include "screening/search_scan.h"

#include "runtime/number_text.h"

namespace zen {

float StoredRci(const StockMasterRecord& record, TextField field) {
    return static_cast<float>(rt::TextToNumber(record.Get(field)));
}

}  // namespace zen
