#pragma once
// The date and time of day as the program reads them. Injected, so tests and the replay driver
// can pin them.
#include <string>

namespace rt {

struct DateTime {
    int year = 2000;  // four digits
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;

    // "YY/MM/DD": two-digit year at characters 1-2, month 4-5, day 7-8.
    std::string DateText() const;
    // "HH:MM:SS".
    std::string TimeText() const;
    // "YYYY/MM/DD": today with its four-digit year, ten characters.
    std::string TodayText() const;
};

class SystemClock final : public Clock {
public:
    DateTime Now() const override;  // local time
};

class PinnedClock final : public Clock {
public:
    explicit PinnedClock(DateTime at) : at_(at) {}
    DateTime Now() const override { return at_; }
    void Set(DateTime at) { at_ = at; }

private:
    DateTime at_;
};

std::string DateText(const DateTime& t);
std::string TimeText(const DateTime& t);
std::string TodayText(const DateTime& t);

}  // namespace rt
