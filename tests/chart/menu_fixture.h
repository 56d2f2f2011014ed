#pragma once
// The chart menu's home: a market of ten records whose stocks differ where the chart's keys tell
// them apart: the two index averages first, code 1099, a margin stock with weekly bars and margin
// balances, and stocks with and without weekly bars in between.
#include <functional>
#include <string>
#include <vector>

#include "chart/list_fixture.h"
#include "runtime/files.h"

namespace zen::test {

// Registration numbers of the menu home.
inline constexpr int NikkeiRecord = 1;
inline constexpr int TopixRecord = 2;
inline constexpr int Code1099Record = 3;
inline constexpr int MarginRecord = 4;  // weekly bars and margin balances
inline constexpr int NoWeeklyRecord = 5;
inline constexpr int WeeklyRecord = 6;
inline constexpr int LastRecord = 10;

inline std::vector<Stock> MenuStocks() {
    return {{"1001", "日経平均"}, {"1002", "ＴＯＰＩＸ"}, {"1099", "指数連動"},
            {"1301", "極洋", true},  {"1332", "日水"},     {"1333", "マルハ", true},
            {"1334", "銘柄7"},      {"1335", "銘柄8"},     {"1376", "銘柄9", true},
            {"1377", "銘柄10"}};
}

// Closes at `close` everywhere, with a small range around each.
inline std::vector<Bar> FlatBars(float close) {
    std::vector<Bar> bars(151);
    for (int i = 1; i <= 150; ++i)
        bars[static_cast<std::size_t>(i)] = {static_cast<float>(250000 + i), close, close + 5, close - 5, close,
                                            static_cast<float>(1000 + i)};
    return bars;
}

class MenuHome : public ChartScreen {
public:
    MenuHome() : ChartScreen(MenuStocks()) {
        const std::vector<Stock> stocks = MenuStocks();
        for (std::size_t J = 0; J < stocks.size(); ++J) {
            std::vector<Bar> weekly;
            if (stocks[J].weekly) {
                weekly = WaveBars();
                for (Bar& b : weekly) b.f += 100, b.h += 100;  // told apart from the daily bars
            }
            WriteRings(stocks[J].code, WaveBars(), weekly);
        }
        Edit(MarginRecord, [](StockMasterRecord& m) { m.Set(mf::SFLG, 1); });
        WriteMargin("1301", 2000, 3000);
    }

    // Changes fields of record RC in ECONO.DAT before the program reads it.
    void Edit(int RC, const std::function<void(StockMasterRecord&)>& change) {
        std::vector<std::uint8_t> bytes = FixtureBytes(Market() / "ECONO.DAT");
        StockMasterRecord m(std::span<std::uint8_t>(bytes).subspan(static_cast<std::size_t>(RC - 1) * MasterRecordLength,
                                                                 MasterRecordLength));
        change(m);
        testing::FixtureHome::Write(Market() / "ECONO.DAT", bytes);
    }

    // The daily ring and, when given, the weekly ring of a stock's price file.
    void WriteRings(const std::string& code, const std::vector<Bar>& daily, const std::vector<Bar>& weekly = {}) {
        WritePriceFile(code, daily);
        if (weekly.empty()) return;
        std::vector<std::uint8_t> bytes = FixtureBytes(PricePath(code));
        bytes.resize(31 * PriceRecordLength, 0);
        rt::WriteFileInt16(std::span<std::uint8_t>(bytes).subspan(SINW_OFFSET).first<2>(), 150);
        for (int i = 1; i <= 150; ++i) {
            const std::size_t at = static_cast<std::size_t>(((i - 1) / 10 + 16) * PriceRecordLength +
                                                            ((i - 1) % 10) * BarBytes);
            const Bar& b = weekly[static_cast<std::size_t>(i)];
            const float values[] = {b.date, b.o, b.h, b.l, b.f, b.d};
            for (int k = 0; k < 6; ++k)
                rt::WriteMbfSingle(std::span<std::uint8_t>(bytes).subspan(at + 4 * static_cast<std::size_t>(k)).first<4>(),
                                   values[k]);
        }
        testing::FixtureHome::Write(PricePath(code), bytes);
    }

    // 24 weeks of the same sell and buy balances.
    void WriteMargin(const std::string& code, float sell, float buy) {
        std::vector<std::uint8_t> bytes = FixtureBytes(PricePath(code));
        for (int J = 0; J < 24; ++J) {
            const std::size_t at = static_cast<std::size_t>(J) * 10;
            bytes[at] = 6;
            bytes[at + 1] = static_cast<std::uint8_t>(J + 1);
            rt::WriteMbfSingle(std::span<std::uint8_t>(bytes).subspan(at + 2).first<4>(), sell);
            rt::WriteMbfSingle(std::span<std::uint8_t>(bytes).subspan(at + 6).first<4>(), buy);
        }
        testing::FixtureHome::Write(PricePath(code), bytes);
    }

    fs::path PricePath(const std::string& code) const {
        return Market() / (std::string("K") + code[0]) / ("D" + code);
    }

    // The list's keys that chart record RC.
    static std::string ChartKeys(int RC) {
        std::string keys;
        for (int J = 1; J < RC; ++J) keys += "{Down}";
        return keys + "{Enter}";
    }

    ChartState& C() { return P().chart; }
};

inline bool OnMainMenu(const ChartScreen& s) {
    return s.Row(20).find("番号で指定して下さい") != std::string::npos;
}

}  // namespace zen::test
