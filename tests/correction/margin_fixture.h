#pragma once
// Price files of both rings and a margin block for the correction screens' tests, and readers of
// the bars, balances and master fields written back.
#include <string>
#include <vector>

#include "registration/results_fixture.h"
#include "runtime/encoding.h"
#include "store/margin_table.h"
#include "store/master_record.h"
#include "store/price_file.h"

namespace zen::test {

struct MarginWeek {
    int month, day;
    float sell, buy;
};

// Bars whose every value tells its stock, ring and index apart: close = base + index.
inline std::vector<Bar> CountedBars(float base) {
    std::vector<Bar> bars(151);
    for (int i = 1; i <= 150; ++i)
        bars[static_cast<std::size_t>(i)] = {static_cast<float>(250000 + i), base + i, base + i + 0.5f,
                                             base + i - 0.5f, base + i, base * 10 + i};
    return bars;
}

// 24 weeks, entry j (1 the oldest): month 1 + j % 12, day j, sell 100 j, buy 150 j + base.
inline std::vector<MarginWeek> CountedWeeks(float base = 0) {
    std::vector<MarginWeek> w(25);
    for (int j = 1; j <= 24; ++j)
        w[static_cast<std::size_t>(j)] = {1 + j % 12, j, 100.0f * j, 150.0f * j + base};
    return w;
}

class CorrectionHome : public CorrectionRoad {
public:
    explicit CorrectionHome(const std::vector<Stock>& stocks) : CorrectionRoad(stocks) {}

    static std::size_t BarAt(int SFT, int i) {
        const int first = SFT == WeeklyRing ? 16 : 1;
        return static_cast<std::size_t>(((i - 1) / 10 + first) * PriceRecordLength + ((i - 1) % 10) * BarBytes);
    }

    // A price file of 31 records: both rings with their newest bar at position 150 and the block.
    void WriteFullPriceFile(const std::string& code, const std::vector<Bar>& daily, const std::vector<Bar>& weekly,
                            const std::vector<MarginWeek>& weeks) {
        std::vector<std::uint8_t> b(31 * PriceRecordLength, 0);
        auto single = [&](std::size_t at, float v) {
            rt::WriteMbfSingle(std::span<std::uint8_t>(b).subspan(at).first<4>(), v);
        };
        rt::WriteFileInt16(std::span<std::uint8_t>(b).subspan(SIND_OFFSET).first<2>(), 150);
        rt::WriteFileInt16(std::span<std::uint8_t>(b).subspan(SINW_OFFSET).first<2>(), 150);
        for (int SFT : {DailyRing, WeeklyRing}) {
            const std::vector<Bar>& bars = SFT == DailyRing ? daily : weekly;
            for (int i = 1; i <= 150; ++i) {
                const Bar& x = bars[static_cast<std::size_t>(i)];
                std::size_t at = BarAt(SFT, i);
                for (float v : {x.date, x.o, x.h, x.l, x.f, x.d}) {
                    single(at, v);
                    at += 4;
                }
            }
        }
        for (int j = 1; j <= 24; ++j) {
            const MarginWeek& w = weeks[static_cast<std::size_t>(j)];
            const std::size_t at = static_cast<std::size_t>((j - 1) * 10);
            b[at] = static_cast<std::uint8_t>(w.month);
            b[at + 1] = static_cast<std::uint8_t>(w.day);
            single(at + 2, w.sell);
            single(at + 6, w.buy);
        }
        testing::FixtureHome::Write(PriceFile(code), b);
    }

    // Field k (0 date, 1 open, 2 high, 3 low, 4 close, 5 volume) of bar i of a ring as stored.
    float StoredBar(const std::string& code, int SFT, int i, int k) const {
        const std::vector<std::uint8_t> b = PriceBytes(code);
        return rt::ReadMbfSingle(std::span<const std::uint8_t>(b).subspan(BarAt(SFT, i) + 4 * k).first<4>());
    }
    MarginWeek StoredWeek(const std::string& code, int j) const {
        const std::vector<std::uint8_t> b = PriceBytes(code);
        const auto at = std::span<const std::uint8_t>(b).subspan(static_cast<std::size_t>((j - 1) * 10));
        return {at[0], at[1], rt::ReadMbfSingle(at.subspan<2, 4>()), rt::ReadMbfSingle(at.subspan<6, 4>())};
    }
    template <class F>
    auto Field(int RC, F field) const {
        zen::MasterRecordBytes r = Record(RC);
        return StockMasterRecord(r).Get(field);
    }
};

}  // namespace zen::test
