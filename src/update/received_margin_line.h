#pragma once
// A line of a received margin file: one stock's margin balances for one week, ten comma-separated
// items (text, code, text, date YYYYMMDD, four numbers not used, sell balance, buy balance), and
// the rules that decide whether it becomes the stock's newest margin week. The import finds the
// stock by the exact code (ReceivedCodeLookup::MarginLineStock), then applies these in order:
// index and group records, margin management, newer week, scaling.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "update/received_line.h"

namespace zen {

struct ReceivedMarginLine {
    std::string code;       // the first four characters of the code item
    int month = 0, day = 0;  // of the date item; its year is not used
    double sell = 0, buy = 0;  // margin sell and buy balances as received, whole numbers
};

struct MarginLineRead {
    LineRead status = LineRead::Unreadable;
    ReceivedMarginLine line;  // complete when status is Readable
};

// Judges the items of one line (all of them, as the sequential reader gives them).
MarginLineRead ReadReceivedMarginLine(std::span<const std::string> items);

// Registration numbers below code "1004" (text order) hold the index averages and the first
// groups, which keep no margin balances.
bool TakesMarginBalances(std::string_view stockCode);

// Whether the line's week comes after the stock's newest stored entry (month and day of entry
// 24): a later month-day, or a January line after a December entry.
bool IsNewerMarginWeek(int newestMonth, int newestDay, const ReceivedMarginLine& line);

struct MarginBalances {
    float sell = 0, buy = 0;
};

// The balances as stored: as received when the stock's PriceDigitShift is above 1 or it trades
// in single shares (BSUT 1), otherwise in thousands (the exact quotient rounded once to a
// single, so 12,000 stores 12).
MarginBalances ScaleMarginBalances(const ReceivedMarginLine& line, float KETAJK, float BSUT);

}  // namespace zen
