#pragma once
// The names of the received text files the imports read from the received-data folder ND$:
// a kind prefix, the two-digit year, the month-day typed at the import's prompt and "g.txt",
// for example "\day20250605g.txt". The folder itself comes from the settings.
#include <optional>
#include <string>
#include <string_view>

#include "runtime/clock.h"

namespace zen {

enum class ReceivedKind {
    OneDay = 1,   // "\day20": one line per stock for one trading day
    OneWeek = 2,  // "\dwk20": one line per stock and trading day of a week
    Margin = 3,   // "\mar20": one line per stock with that week's margin balances
};

// "\day20", "\dwk20" or "\mar20": the "20" and the year together make the four-digit year.
std::string_view ReceivedFilePrefix(ReceivedKind kind);

// The two-digit year the names and the received lines take while a year is set on the
// customisation screen (NEN2, taken modulo 100), otherwise today's; always two digits, so a
// set year of 5 names "05" and never puts a blank into a file name.
std::string ReceivedYearText(const rt::DateTime& today, std::optional<int> NEN2);

// The file name after ND$ for the month-day typed at the prompt: a three-character entry gets a
// "0" in front. A price file (one day or one week) also takes one or two characters as typed,
// and a December date (a four-character entry beginning "12") typed from January to November
// belongs to the previous year; a margin file takes three or four characters and keeps the
// year. An entry of other lengths, or holding anything but digits, names no file: the prompt
// asks again, and nothing typed can reach outside the received-data folder.
std::optional<std::string> ReceivedFileName(ReceivedKind kind, std::string_view entry, const rt::DateTime& today,
                                            std::optional<int> NEN2);

}  // namespace zen
