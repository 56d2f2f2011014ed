/*
 * Turns the items of one margin line into a code, a month-day and two balances, and holds the
 * tests and the scaling applied to them afterwards. Reading stops at the first failure, and the
 * status at that point tells its kind.
 */
#include "update/received_margin_line.h"

#include "update/received_items.h"

namespace zen {
namespace {

constexpr std::size_t MarginLineItems = 10;

}  // namespace

MarginLineRead ReadReceivedMarginLine(std::span<const std::string> items) {
    MarginLineRead read;
    if (items.size() != MarginLineItems) return read;
    ReceivedMarginLine& line = read.line;
    // Only the first four characters are judged, so an item "72031" is read as "7203".
    line.code = std::string(received::TrimBlanks(items[1]).substr(0, 4));
    const auto sell = received::BalanceItem(items[8]);
    const auto buy = received::BalanceItem(items[9]);
    if (!received::IsStockCode(line.code) || !sell || !buy) return read;
    line.sell = *sell;
    line.buy = *buy;
    // Judged last, so BadDate implies that the code and both balances were accepted.
    const auto date = received::DateItem(items[3]);
    if (!date) {
        read.status = LineRead::BadDate;
        return read;
    }
    line.month = date->month;
    line.day = date->day;
    read.status = LineRead::Readable;
    return read;
}

// Text order, not value: "999" counts as above "1004" because '9' sorts after '1'.
bool TakesMarginBalances(std::string_view stockCode) { return stockCode >= std::string_view("1004"); }

bool IsNewerMarginWeek(int newestMonth, int newestDay, const ReceivedMarginLine& line) {
    // Without this, January 9 (109) would lose to a December 26 entry (1226).
    if (newestMonth == 12 && line.month == 1) return true;
    return line.month * 100 + line.day > newestMonth * 100 + newestDay;
}

MarginBalances ScaleMarginBalances(const ReceivedMarginLine& line, float KETAJK, float BSUT) {
    if (KETAJK > 1 || BSUT == 1) return {static_cast<float>(line.sell), static_cast<float>(line.buy)};
    return {static_cast<float>(line.sell / 1000), static_cast<float>(line.buy / 1000)};
}

}  // namespace zen
