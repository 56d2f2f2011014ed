#pragma once
// A line of a received price file: one daily bar of one stock, eight comma-separated items
// (date YYYYMMDD, code, class, open, high, low, close, volume), and the rules that decide
// whether it updates a stock of the current market and which bar it stores. The import applies
// them in this order: class rules, date number, index series, lookup, newer than the stock's
// newest bar, then the bar itself.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "update/received_line.h"

namespace zen {

struct ReceivedPriceLine {
    int year = 0, month = 0, day = 0;  // of the date item; the year is its characters 3-4
    std::string code;   // 1-4 digits, or three digits and a capital letter
    std::string kind;   // the class item: "n" and "i" are significant
    std::int64_t open = 0, high = 0, low = 0, close = 0;  // as received, 0 to 2,147,483,647
    double volume = 0;  // as received, at least 0
};

struct PriceLineRead {
    LineRead status = LineRead::Unreadable;
    ReceivedPriceLine line;  // complete when status is Readable
};

// Judges the items of one line (all of them, as the sequential reader gives them).
PriceLineRead ReadReceivedPriceLine(std::span<const std::string> items);

// Class rules: in Prime and Standard (SIJO below 3) a line of class "n" is skipped, and in every
// market one of class "n" whose open is 0; codes 6439 and 9170 are exempt from both.
bool PassesClassRules(const ReceivedPriceLine& line, float SIJO);

// The line's YymmddDate: its own two-digit year, or the year set on the customisation screen
// (NEN2, modulo 100) while one is set.
float ReceivedLineDate(const ReceivedPriceLine& line, std::optional<int> NEN2);

// The code whose stock the line updates: the two index series arrive as codes 0 and 10 and are
// kept under "1001" and "1002"; a class-"i" line of any other code above 10 updates nothing.
std::optional<std::string> ReceivedStockCode(const ReceivedPriceLine& line);

struct ReceivedBar {
    float MD = 0, O = 0, H = 0, L = 0, F = 0, D = 0;
};

// The bar an accepted line stores as the stock's new newest daily bar, dated KDT. With an open
// of 0 the four prices are the previous newest close and the volume 0; otherwise each price is
// the received one times 10^-KETAJK rounded to a whole number (exactly, a half away from zero)
// and the volume the received one scaled by the VolumeUnitCode KETAJD (0: /1000, 1: /100000,
// 2: /100, 3: as received, other: /1000), rounded once to a single. Nothing when a value would
// not fit a stored single (a digit shift far below 0): the line cannot be imported.
std::optional<ReceivedBar> ReceivedDailyBar(const ReceivedPriceLine& line, float KDT, int KETAJK, int KETAJD,
                                            float previousClose);

// A received price times 10^-KETAJK, rounded to a whole number with a half away from zero.
double ScaleReceivedPrice(std::int64_t price, int KETAJK);
// A received volume, as ReadReceivedPriceLine gives it, by the VolumeUnitCode, as the single stored.
float ScaleReceivedVolume(double volume, int KETAJD);

}  // namespace zen
