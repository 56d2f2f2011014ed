/*
 * Builds a received file's name from its kind, a two-digit year and the digits typed at the
 * prompt. The entry is tested first, and one that fails gives no name at all.
 */
#include "update/received_file_name.h"

#include <algorithm>

namespace zen {
namespace {

int TwoDigitYear(const rt::DateTime& today, std::optional<int> NEN2) {
    const int year = NEN2 ? *NEN2 : today.year;
    // Adding 100 before the second remainder keeps a negative set year within 0 to 99: -1 gives
    // 99.
    return (year % 100 + 100) % 100;
}

std::string TwoDigits(int n) { return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; }

bool AcceptedEntry(ReceivedKind kind, std::string_view entry) {
    const std::size_t shortest = kind == ReceivedKind::Margin ? 3 : 1;
    return entry.size() >= shortest && entry.size() <= 4 &&
           std::all_of(entry.begin(), entry.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string_view ReceivedFilePrefix(ReceivedKind kind) {
    switch (kind) {
        case ReceivedKind::OneDay: return "\\day20";
        case ReceivedKind::OneWeek: return "\\dwk20";
        case ReceivedKind::Margin: return "\\mar20";
    }
    return "\\day20";
}

std::string ReceivedYearText(const rt::DateTime& today, std::optional<int> NEN2) {
    return TwoDigits(TwoDigitYear(today, NEN2));
}

std::optional<std::string> ReceivedFileName(ReceivedKind kind, std::string_view entry, const rt::DateTime& today,
                                            std::optional<int> NEN2) {
    if (!AcceptedEntry(kind, entry)) return std::nullopt;
    int YY = TwoDigitYear(today, NEN2);
    const bool december = entry.size() == 4 && entry.substr(0, 2) == "12";
    // Adding 99 steps one year back without going below 0: 25 becomes 24 and 0 becomes 99. When
    // the clock itself is in December the year stays.
    if (kind != ReceivedKind::Margin && december && today.month <= 11) YY = (YY + 99) % 100;
    std::string name(ReceivedFilePrefix(kind));
    name += TwoDigits(YY);
    if (entry.size() == 3) name += '0';
    name += entry;
    name += "g.txt";
    return name;
}

}  // namespace zen
