#pragma once
// What the automatic run's start prompt makes of an entry (RunStartEntry): a range of
// registration numbers, the number to start at, a stock code to look up, or nothing usable.
#include <string>
#include <string_view>

namespace zen {

struct RunStart {
    enum class Kind {
        AskAgain,  // the prompt asks again, without a message
        Number,    // start at RC, end at ENO
        Code,      // start at the stock of `code`, end at the last record
    };
    Kind kind = Kind::AskAgain;
    int RC = 0;
    int ENO = 0;
    std::string code;
};

// The entry A typed at the start prompt of a market of IX records. "a-b" is a range: both ends
// whole numbers, 1 <= a <= IX and b >= a, an end above IX taken as IX. Otherwise the run ends at
// IX and starts at: 1 for an empty entry; the code of its first three characters and "A" when it
// ends in "a" or "A"; the code as typed when its value is above 1000; its value when that is a
// registration number (CheckRunStartNumber). "+", "*" or "=" anywhere asks again.
RunStart ReadRunStartEntry(std::string_view A, int IX);

// The registration number a start value names, 0 when it names none in a market of IX records.
int CheckRunStartNumber(double value, int IX);

}  // namespace zen
