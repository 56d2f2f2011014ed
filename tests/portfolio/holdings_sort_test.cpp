/*
 * Checks that sorting the holding positions orders them by code and moves the entries of a holding
 * together. Each table is built with its original position stored as a tag beside the code and
 * name, so after the sort the tag tells which input an entry came from. The checks need no second
 * sort to compare with: they follow the tags back to the input codes.
 */
#include "portfolio/holdings_edit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace zen::test {
namespace {

// The table counts from 1 and the vector from 0, hence the i - 1. SIMX must be set first, as it
// bounds the loop.
HoldingsTable WithCodes(const std::vector<float>& codes) {
    HoldingsTable h;
    h.SIMX = static_cast<int>(codes.size());
    for (int i = 1; i <= h.SIMX; ++i) {
        h.IDA(i) = i;
        h.SCD(i) = codes[static_cast<std::size_t>(i - 1)];
        h.STNA(i) = "N" + std::to_string(i);
    }
    return h;
}

// Every position keeps the entries of one holding together, the codes ascend, and each
// holding is there once.
void ExpectSorted(const HoldingsTable& h, const std::vector<float>& codes) {
    std::vector<int> seen;
    for (int i = 1; i <= h.SIMX; ++i) {
        const int n = h.IDA(i);
        EXPECT_EQ(h.SCD(i), codes[static_cast<std::size_t>(n - 1)]) << i;
        EXPECT_EQ(h.STNA(i), "N" + std::to_string(n)) << i;
        if (i > 1) {
            // Equal codes may stand side by side, so the order is not strict.
            EXPECT_LE(h.SCD(i - 1), h.SCD(i)) << i;
        }
        seen.push_back(n);
    }
    std::sort(seen.begin(), seen.end());
    // The sorted tags must be exactly 1 to SIMX; a lost holding or one copied over another would
    // leave a gap or a repeat.
    for (int i = 1; i <= h.SIMX; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i - 1)], i);
}

TEST(HoldingSort, CodesWithATwiceHeldOne) {
    const std::vector<float> codes{9984, 7203, 6758, 7203};
    HoldingsTable h = WithCodes(codes);
    SortHoldingPositions(h);
    ExpectSorted(h, codes);
    // Only the ends are fixed: 6758 came from position 3 and 9984 from 1. Which of the two 7203
    // comes first is left open.
    EXPECT_EQ(h.IDA(1), 3);
    EXPECT_EQ(h.IDA(4), 1);
}

TEST(HoldingSort, ManyOrdersAndSizes) {
    std::mt19937 rng(7);
    for (const int n : {0, 1, 2, 3, 17, 200, 6000}) {
        std::vector<float> random(static_cast<std::size_t>(n)), equal(static_cast<std::size_t>(n), 7203);
        std::vector<float> descending(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            // Only 50 different codes occur, 1301 to 1350, so the sizes above 50 are sure to
            // contain repeats.
            random[static_cast<std::size_t>(i)] = static_cast<float>(1301 + rng() % 50);
            descending[static_cast<std::size_t>(i)] = static_cast<float>(9999 - i);
        }
        for (const auto& codes : {random, equal, descending}) {
            HoldingsTable h = WithCodes(codes);
            SortHoldingPositions(h);
            ExpectSorted(h, codes);
        }
    }
}

}  // namespace
}  // namespace zen::test
