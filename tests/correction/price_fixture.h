#pragma once
// The price correction screen on a fixture home: 28 stocks, the last of them code 1301 with
// daily and weekly bars (bar i dated i, all prices 1400, volume 10 x i unless a test says
// otherwise), reached through the correction list and its stock prompt. Helpers read the bars
// and the master fields back from the files.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "registration/results_fixture.h"
#include "runtime/encoding.h"
#include "store/master_record.h"
#include "store/price_file.h"

namespace zen::test {

inline constexpr int FixtureRC = 28;

inline std::vector<Stock> PriceStocks() {
    std::vector<Stock> s;
    for (int J = 1; J < FixtureRC; ++J) s.push_back({std::to_string(1400 + J), "銘柄" + std::to_string(J)});
    s.push_back({"1301", "極洋", true});
    return s;
}

struct StoredBar {
    float MD, O, H, L, F, D;
};
using BarMaker = std::function<StoredBar(int i)>;

inline StoredBar FlatBar(int i) {
    const float date = static_cast<float>(i);
    return {date, 1400, 1400, 1400, 1400, static_cast<float>(10 * i)};
}

class PriceScreen : public CorrectionRoad {
public:
    explicit PriceScreen(const BarMaker& daily = FlatBar, const BarMaker& weekly = FlatBar)
        : CorrectionRoad(PriceStocks()) {
        PatchAll([](int, StockMasterRecord& r) { r.Set(mf::MED, 250101); });
        WriteBars(daily, weekly);
    }

    void WriteBars(const BarMaker& daily, const BarMaker& weekly) {
        std::vector<std::uint8_t> bytes(31 * PriceRecordLength, 0);
        rt::WriteFileInt16(std::span<std::uint8_t>(bytes).subspan(SIND_OFFSET).first<2>(), 150);
        rt::WriteFileInt16(std::span<std::uint8_t>(bytes).subspan(SINW_OFFSET).first<2>(), 150);
        for (const auto& [SFT, make] : {std::pair{DailyRing, &daily}, std::pair{WeeklyRing, &weekly}}) {
            for (int i = 1; i <= 150; ++i) {
                const StoredBar b = (*make)(i);
                const float v[] = {b.MD, b.O, b.H, b.L, b.F, b.D};
                for (std::size_t k = 0; k < 6; ++k)
                    rt::WriteMbfSingle(std::span<std::uint8_t>(bytes).subspan(BarAt(SFT, i) + 4 * k).first<4>(), v[k]);
            }
        }
        testing::FixtureHome::Write(PriceFile("1301"), bytes);
    }

    // Where bar i of ring SFT lies in a file whose newest position is 150.
    static std::size_t BarAt(int SFT, int i) {
        return static_cast<std::size_t>((SFT + (i - 1) / 10) * PriceRecordLength + ((i - 1) % 10) * BarBytes);
    }
    StoredBar Bar(int SFT, int i) const {
        const std::vector<std::uint8_t> b = PriceBytes("1301");
        float v[6];
        for (std::size_t k = 0; k < 6; ++k)
            v[k] = rt::ReadMbfSingle(std::span<const std::uint8_t>(b).subspan(BarAt(SFT, i) + 4 * k).first<4>());
        return {v[0], v[1], v[2], v[3], v[4], v[5]};
    }
    std::array<std::uint8_t, 4> CloseBytes(int SFT, int i) const {
        const std::vector<std::uint8_t> b = PriceBytes("1301");
        std::array<std::uint8_t, 4> out{};
        std::copy_n(b.begin() + static_cast<std::ptrdiff_t>(BarAt(SFT, i) + 16), 4, out.begin());
        return out;
    }
    std::vector<std::uint8_t> Ring(int SFT) const {
        const std::vector<std::uint8_t> b = PriceBytes("1301");
        const auto from = b.begin() + static_cast<std::ptrdiff_t>(SFT * PriceRecordLength);
        return {from, from + RingBlocks * PriceRecordLength};
    }
    template <class Field>
    auto Master(Field f) const {
        zen::MasterRecordBytes r = Record(FixtureRC);
        return StockMasterRecord(r).Get(f);
    }
    std::array<std::uint8_t, 4> MasterBytesAt(int offset) const {
        const zen::MasterRecordBytes r = Record(FixtureRC);
        return {r[offset], r[offset + 1], r[offset + 2], r[offset + 3]};
    }

    // The daily (item "0") or weekly (item "1") table of stock 28, then the keys.
    bool Daily(const std::string& keys) { return Keys("501" + std::to_string(FixtureRC) + "{Enter}" + keys); }
    bool Weekly(const std::string& keys) { return Keys("511" + std::to_string(FixtureRC) + "{Enter}" + keys); }
    // The digit-fix prompt of the abnormal-digit item, then the keys from the series choice.
    bool Scaling(const std::string& keys) { return Keys("571" + std::to_string(FixtureRC) + "{Enter}" + keys); }
};

}  // namespace zen::test
