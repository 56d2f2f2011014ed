/*
 * Checks the routines that reorder the stock index in memory: two sorts by code and the move of
 * marked stocks to the front. Places count from 1, and IXA(p) names the master record shown at
 * place p, so code, name and attributes must travel together with it. The sort tests fill the
 * tables by hand and compare each place with its record, while the move tests load a small master
 * from disk first. A second partition kept here gives the exact order expected among equal codes.
 */
#include "store/code_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "master_fixture.h"
#include "store/stock_master.h"

namespace zen::test {
namespace {

// An index in file order: place p holds record p with the given code; name and date follow.
void FillIndex(StockTables& t, const std::vector<std::string>& codes) {
    for (int p = 1; p <= static_cast<int>(codes.size()); ++p) {
        t.index.CD(1, p) = codes[p - 1];
        // Name and date are derived from the code and the record number, so a place that received
        // only part of a swap can be recognised later.
        t.index.NA(1, p) = "N" + codes[p - 1];
        t.index.IXA(p) = p;
        t.attr.DT(p) = static_cast<float>(p);
    }
}

// Every place still carries its own record's name and date, and the codes are in byte order.
void ExpectSortedAndConsistent(const StockTables& t, const std::vector<std::string>& codes) {
    const int n = static_cast<int>(codes.size());
    std::vector<int> seen;
    for (int p = 1; p <= n; ++p) {
        // The record number is the key to the expected values: its code, its name and its date
        // must all be found at this place.
        const int rec = t.index.IXA(p);
        seen.push_back(rec);
        EXPECT_EQ(t.index.CD(1, p), codes[rec - 1]) << p;
        EXPECT_EQ(t.index.NA(1, p), "N" + codes[rec - 1]) << p;
        EXPECT_EQ(t.attr.DT(p), static_cast<float>(rec)) << p;
        if (p > 1) {
            // Equal neighbours are allowed, since codes may repeat.
            EXPECT_LE(t.index.CD(1, p - 1), t.index.CD(1, p)) << p;
        }
    }
    // Once sorted, the record numbers must read 1 to n, which proves that no record was lost or
    // listed twice.
    std::sort(seen.begin(), seen.end());
    for (int i = 0; i < n; ++i) EXPECT_EQ(seen[i], i + 1);
}

struct SortCase {
    std::vector<std::string> codes;
};

TEST(SortIndexByCode, SortsByByteOrderMovingRecordNameAndDate) {
    // Codes compare as bytes, so "130A" comes after "1301" because 'A' is greater than '1'. The
    // other rows cover repeated codes, all codes equal, and pairs already in order or reversed.
    const SortCase cases[] = {
        {{"1301", "1333", "1301"}},
        {{"9984", "7203", "6758", "130A", "1301", "1300"}},
        {{"2222", "2222", "2222", "2222"}},
        {{"0001", "9999"}},
        {{"9999", "0001"}},
        {{"5", "4", "3", "2", "1", "0"}},
    };
    for (const SortCase& c : cases) {
        StockTables t;
        FillIndex(t, c.codes);
        SortIndexByCode(t, static_cast<int>(c.codes.size()));
        ExpectSortedAndConsistent(t, c.codes);
    }
}

// The two codes are in the wrong order, so a sort that looked beyond its count would swap them.
TEST(SortIndexByCode, CountsOfZeroAndOneLeaveTheIndexUnchanged) {
    for (int n : {0, 1}) {
        StockTables t;
        FillIndex(t, {"9999", "1111"});
        SortIndexByCode(t, n);
        EXPECT_EQ(t.index.CD(1, 1), "9999");
        EXPECT_EQ(t.index.CD(1, 2), "1111");
    }
}

TEST(SortIndexByCode, AFullMasterOfAnyOrderSortsWithinTheStack) {
    // A fixed seed starts the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(7);
    const std::vector<std::vector<std::string>> orders = [&] {
        std::vector<std::string> up;
        for (int i = 0; i < IDX; ++i) up.push_back(std::to_string(1000 + i % 9000));
        std::vector<std::string> down(up.rbegin(), up.rend());
        std::vector<std::string> shuffled = up;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        std::vector<std::string> few(IDX);
        // Only three different codes fill the whole index, giving long runs of equal codes.
        for (std::string& s : few) s = std::to_string(1300 + random() % 3);
        return std::vector<std::vector<std::string>>{up, down, shuffled, few};
    }();
    for (const auto& codes : orders) {
        StockTables t;
        FillIndex(t, codes);
        SortIndexByCode(t, IDX);
        ExpectSortedAndConsistent(t, codes);
    }
}

// The partition as first written: the left part always waits on the stack and the right part is
// taken next. The order of the stack changes nothing in the result, equal codes included.
std::vector<int> LeftFirstOrder(std::vector<std::string> cd) {
    const int n = static_cast<int>(cd.size());
    // The blank in front shifts the codes to places 1 to n, like the index. Place 0 is never
    // sorted and is dropped from the result.
    cd.insert(cd.begin(), "");
    std::vector<int> rec(static_cast<std::size_t>(n) + 1);
    for (int p = 0; p <= n; ++p) rec[static_cast<std::size_t>(p)] = p;
    std::vector<std::pair<int, int>> stack{{1, n}};
    while (!stack.empty()) {
        auto [LT, RT] = stack.back();
        stack.pop_back();
        while (LT < RT) {
            // S is a copy because the swaps below may move the middle element. For 1301, 1333,
            // 1301 it is 1333: places 2 and 3 swap and give records 1, 3, 2. The left part 1 to 2
            // then swaps its two equal codes, and the result is 3, 1, 2, so equal codes need not
            // keep their order.
            const std::string S = cd[static_cast<std::size_t>((LT + RT) / 2)];
            int I = LT, J = RT;
            for (;;) {
                while (I <= RT && cd[static_cast<std::size_t>(I)] < S) ++I;
                while (J >= LT && S < cd[static_cast<std::size_t>(J)]) --J;
                if (I > J) break;
                std::swap(cd[static_cast<std::size_t>(I)], cd[static_cast<std::size_t>(J)]);
                std::swap(rec[static_cast<std::size_t>(I)], rec[static_cast<std::size_t>(J)]);
                // Both ends step past the swapped pair. Two codes equal to S stop both scans, so
                // without these steps they would be swapped for ever.
                ++I;
                --J;
            }
            // A left part of one place is already sorted and is not stacked. The loop goes on with
            // the right part, which starts at I.
            if (LT < J) stack.emplace_back(LT, J);
            LT = I;
        }
    }
    return std::vector<int>(rec.begin() + 1, rec.end());
}

TEST(SortIndexByCode, EqualCodesEndWhereTheLeftFirstPartitionPutsThem) {
    std::mt19937 random(3);
    for (int round = 0; round < 20; ++round) {
        std::vector<std::string> codes(200);
        // Five codes over 200 places make many ties, so the record numbers can match only if ties
        // are broken in the same way.
        for (std::string& c : codes) c = std::to_string(1300 + random() % 5);
        StockTables t;
        FillIndex(t, codes);
        SortIndexByCode(t, static_cast<int>(codes.size()));
        const std::vector<int> expected = LeftFirstOrder(codes);
        for (int p = 1; p <= static_cast<int>(codes.size()); ++p)
            ASSERT_EQ(t.index.IXA(p), expected[static_cast<std::size_t>(p - 1)]) << round << " " << p;
    }
}

TEST(SortIndexAfterDeletion, SortsTheDeletionListOnly) {
    StockCodeIndex x;
    const char* codes[] = {"8000", "1000", "5000", "0500"};
    for (int p = 1; p <= 4; ++p) {
        x.CD(1, p) = codes[p - 1];
        x.NA(1, p) = std::string("N") + codes[p - 1];
        x.IXA(p) = p;
    }
    // The count covers three of the four places. "0500" would sort first but lies past the count
    // and must stay at place 4.
    SortIndexAfterDeletion(x, 3);
    EXPECT_EQ(x.CD(1, 1), "1000");
    EXPECT_EQ(x.CD(1, 2), "5000");
    EXPECT_EQ(x.CD(1, 3), "8000");
    EXPECT_EQ(x.IXA(1), 2);
    EXPECT_EQ(x.NA(1, 3), "N8000");
    EXPECT_EQ(x.CD(1, 4), "0500");
}

// Loads a master whose record n has the code 1000 + n, so the order after a move can be read from
// record numbers or codes alike.
class MoveToFront : public StoreHome {
protected:
    void Load(const std::vector<std::string>& names) {
        std::vector<MasterBytes> records;
        for (std::size_t i = 0; i < names.size(); ++i)
            records.push_back(StockRecord(std::to_string(1001 + i), names[i]));
        WriteBytes(Master(), Concat(records));
        OpenStockMaster(files, market, flags);
        LoadStockMaster(files, market, tables, flags);
    }
    std::vector<int> Order() const {
        std::vector<int> order;
        for (int p = 1; p <= market.IX; ++p) order.push_back(tables.index.IXA(p));
        return order;
    }
};

TEST_F(MoveToFront, SlashedNamesMoveToTheFrontInTheirOrder) {
    Load({"a", "b", "c", "d", "e/x", "f", "g", "h", "i/y"});
    std::vector<int> moved;
    MoveProgress progress;
    progress.moving = [&](int I, const std::string&, const std::string&) { moved.push_back(I); };
    MoveMarkedStocksToFront(files, tables, market.IX, MarkedStocks::Slashed, progress);
    EXPECT_EQ(Order(), (std::vector<int>{5, 9, 1, 2, 3, 4, 6, 7, 8}));
    // Progress reports the place each stock is taken from. Moving place 5 to the front shifts only
    // places 1 to 4, so the second marked stock is still found at 9.
    EXPECT_EQ(moved, (std::vector<int>{5, 9}));
    EXPECT_EQ(tables.index.CD(1, 2), "1009");
    EXPECT_EQ(tables.attr.DT(2), 100);
}

TEST_F(MoveToFront, StocksAlreadyInFrontStayAndTheMoveRepeatsTheSame) {
    Load({"a/", "b/", "c", "d/"});
    MoveMarkedStocksToFront(files, tables, market.IX, MarkedStocks::Slashed);
    // Records 1 and 2 are already in front and stay there; record 4 goes in behind them and pushes
    // record 3 back by one.
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 4, 3}));
}

TEST_F(MoveToFront, StandardMarketStocksByTheirMarketCode) {
    Load({"a", "b", "c"});
    // The market code is changed in the loaded table only, and no name has a slash, so the choice
    // must come from that table.
    tables.attr.SHIJO(3) = 2;
    MoveMarkedStocksToFront(files, tables, market.IX, MarkedStocks::Standard);
    EXPECT_EQ(Order(), (std::vector<int>{3, 1, 2}));
}

}  // namespace
}  // namespace zen::test
