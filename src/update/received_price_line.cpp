/*
 * Judges the eight items of a price line and derives from an accepted line what the import stores.
 * ReadReceivedPriceLine fills the line; the class test, the date number and the code mapping then
 * each work on that line alone. ReceivedDailyBar builds the bar last, passing prices and volume
 * through the two scaling functions. No state is kept between calls, so the order of the steps is
 * the caller's to keep.
 */
#include "update/received_price_line.h"

#include <cmath>

#include "update/received_items.h"

namespace zen {
namespace {

constexpr std::size_t PriceLineItems = 8;

bool ExemptFromClassRules(const std::string& code) { return code == "6439" || code == "9170"; }

}  // namespace

PriceLineRead ReadReceivedPriceLine(std::span<const std::string> items) {
    PriceLineRead read;
    if (items.size() != PriceLineItems) return read;
    ReceivedPriceLine& line = read.line;
    // The whole trimmed item is kept, so a code of more than four characters makes the line
    // Unreadable.
    line.code = std::string(received::TrimBlanks(items[1]));
    line.kind = std::string(received::TrimBlanks(items[2]));
    const auto open = received::WholeNumberItem(items[3]);
    const auto high = received::WholeNumberItem(items[4]);
    const auto low = received::WholeNumberItem(items[5]);
    const auto close = received::WholeNumberItem(items[6]);
    const auto volume = received::QuantityItem(items[7]);
    if (!received::IsStockCode(line.code) || !open || !high || !low || !close || !volume) return read;
    line.open = *open;
    line.high = *high;
    line.low = *low;
    line.close = *close;
    line.volume = *volume;
    // Judged after the other items, so BadDate is reported only for a line that is otherwise
    // readable.
    const auto date = received::DateItem(items[0]);
    if (!date) {
        read.status = LineRead::BadDate;
        return read;
    }
    line.year = date->year;
    line.month = date->month;
    line.day = date->day;
    read.status = LineRead::Readable;
    return read;
}

bool PassesClassRules(const ReceivedPriceLine& line, float SIJO) {
    if (line.kind != "n" || ExemptFromClassRules(line.code)) return true;
    return SIJO >= 3 && line.open != 0;
}

float ReceivedLineDate(const ReceivedPriceLine& line, std::optional<int> NEN2) {
    // The second modulo brings a negative year into 0-99: -1 gives 99, and 2024 gives 24.
    const int YY = NEN2 ? (*NEN2 % 100 + 100) % 100 : line.year;
    // Year 24, March 15 gives 240315. The largest result, 991231, is below 2^24, so the single
    // holds it exactly.
    return static_cast<float>(YY * 10000 + line.month * 100 + line.day);
}

std::optional<std::string> ReceivedStockCode(const ReceivedPriceLine& line) {
    const int value = received::CodeValue(line.code);
    if (line.kind == "i" && value > 10) return std::nullopt;
    // Tested before the values below: "010A" counts as 10 and would otherwise be filed under
    // "1002".
    if (received::IsLetterCode(line.code)) return line.code;
    if (value == 0) return "1001";
    if (value == 10) return "1002";
    return line.code;
}

double ScaleReceivedPrice(std::int64_t price, int KETAJK) {
    if (KETAJK <= 0) {
        // A shift below 0 scales up; exact in 64 bits as far as a received price can reach.
        if (KETAJK >= -9) {
            // At a shift of -9 the largest product is about 2.1 x 10^18, within the signed 64-bit
            // limit of about 9.2 x 10^18. A shift of 0 leaves the factor at 1.
            std::int64_t factor = 1;
            for (int k = 0; k < -KETAJK; ++k) factor *= 10;
            return static_cast<double>(price * factor);
        }
        return static_cast<double>(price) * std::pow(10.0, -KETAJK);
    }
    if (KETAJK >= 10) return 0;  // 10^10 is more than twice any received price
    std::int64_t divisor = 1;
    for (int k = 0; k < KETAJK; ++k) divisor *= 10;
    const std::int64_t whole = price / divisor;
    // Doubling the remainder finds the half without leaving integers: 1235 at shift 1 has
    // remainder 5, and 10 >= 10 gives 124, while 1234 gives 123.
    return static_cast<double>(2 * (price % divisor) >= divisor ? whole + 1 : whole);
}

float ScaleReceivedVolume(double volume, int KETAJD) {
    switch (KETAJD) {
        case 1: return static_cast<float>(volume / 100000);
        case 2: return static_cast<float>(volume / 100);
        case 3: return static_cast<float>(volume);
        default: return static_cast<float>(volume / 1000);
    }
}

std::optional<ReceivedBar> ReceivedDailyBar(const ReceivedPriceLine& line, float KDT, int KETAJK, int KETAJD,
                                            float previousClose) {
    ReceivedBar bar;
    bar.MD = KDT;
    if (line.open == 0) {
        // previousClose goes in without scaling, and D keeps its initial 0.
        bar.O = bar.H = bar.L = bar.F = previousClose;
        return bar;
    }
    const double O = ScaleReceivedPrice(line.open, KETAJK);
    const double H = ScaleReceivedPrice(line.high, KETAJK);
    const double L = ScaleReceivedPrice(line.low, KETAJK);
    const double F = ScaleReceivedPrice(line.close, KETAJK);
    // A price too large for a single (only a digit shift far below 0 gets there) is not converted.
    // The volume always fits: it was read below the bound and is never scaled up.
    constexpr double limit = received::StorableLimit;
    // Written as a negated "all below" so that NaN is refused too: a low of 0 times a power of ten
    // that overflowed to infinity is NaN, which fails every comparison.
    if (!(O < limit && H < limit && L < limit && F < limit)) return std::nullopt;
    bar.O = static_cast<float>(O);
    bar.H = static_cast<float>(H);
    bar.L = static_cast<float>(L);
    bar.F = static_cast<float>(F);
    bar.D = ScaleReceivedVolume(line.volume, KETAJD);
    return bar;
}

}  // namespace zen
