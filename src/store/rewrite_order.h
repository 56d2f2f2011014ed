#pragma once
// The new order of a whole-file rewrite (the stock master, the holdings, the trading records)
// must name each record at most once: a record named twice would push another out of the new
// file. Checked before the scratch file is touched, so a faulty order writes nothing.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/error.h"

namespace zen {

// recordAt(i), for the places i = 1..count of the new file, is the record it takes there; each
// must lie in 1..highest and be named once, or the rewrite is error 5 as operation `op`.
template <class RecordAt>
void CheckRewriteOrder(int count, std::int64_t highest, rt::Op op, RecordAt recordAt) {
    std::vector<bool> named(static_cast<std::size_t>(std::max<std::int64_t>(highest, 0)) + 1, false);
    for (int i = 1; i <= count; ++i) {
        const int n = recordAt(i);
        if (n < 1 || n > highest || named[static_cast<std::size_t>(n)])
            rt::Fail(rt::err::BadArgument, op,
                     "place " + std::to_string(i) + " names record " + std::to_string(n));
        named[static_cast<std::size_t>(n)] = true;
    }
}

}  // namespace zen
