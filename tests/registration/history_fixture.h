#pragma once
// The first price history of a stock on the registration fixture: the keys that reach the typed
// entry of a new stock or the weekly addition of a registered one, the keys of typed rows and
// weeks, and the bars and bytes of the price files written.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "registration_fixture.h"
#include "runtime/encoding.h"
#include "store/price_file.h"

namespace zen::test {

// From the main menu to the first row of the typed history of the new stock 9876.
inline std::string NewStockHistoryKeys(const FormInput& f = {}) {
    return "61{SPC}9876d{Enter}" + FormKeys(f) + "{Enter}";
}

// A typed row and Enter at its confirmation.
inline std::string RowKeys(const std::string& row) { return row + "{Enter}{Enter}"; }

// Weekly management for the registered `code`, built from daily bars ([1]).
inline std::string WeeklyBuildKeys(const std::string& code) { return "61{SPC}" + code + "w{Enter}1"; }

// A week of the grid, confirmed: its days key and its month and day.
inline std::string WeekKeys(int days, int MMDD) {
    return std::to_string(days) + std::to_string(MMDD) + "{Enter}{Enter}";
}

inline std::string Repeat(const std::string& keys, int n) {
    std::string all;
    for (int k = 0; k < n; ++k) all += keys;
    return all;
}

// Daily bars of a stock as dated and priced by their index: bar i dated 250000 + i, open 1000 + i,
// high 1010 + 2i, low 990 - i, close 1005 + i, volume 100 + i.
inline std::vector<Bar> IndexedBars() {
    std::vector<Bar> bars(151);
    for (int i = 1; i <= 150; ++i) {
        const auto f = static_cast<float>(i);
        bars[static_cast<std::size_t>(i)] = {250000 + f, 1000 + f, 1010 + 2 * f, 990 - f, 1005 + f, 100 + f};
    }
    return bars;
}

// The price file and its bars (ring SFT 1 daily, 16 weekly; bar i at ring position i, as a save
// of a whole series leaves it).
struct PriceBytes {
    std::vector<std::uint8_t> b;

    std::size_t BarOffset(int SFT, int i) const {
        return static_cast<std::size_t>(((i - 1) / 10 + SFT) * PriceRecordLength + ((i - 1) % 10) * BarBytes);
    }
    std::vector<std::uint8_t> Slice(std::size_t at, std::size_t n) const {
        return {b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n)};
    }
    float Single(std::size_t at) const {
        if (at + 4 > b.size()) throw std::out_of_range("past the end of the price file");
        return rt::ReadMbfSingle(std::span<const std::uint8_t>(b).subspan(at).first<4>());
    }
    Bar BarAt(int SFT, int i) const {
        const std::size_t at = BarOffset(SFT, i);
        return {Single(at), Single(at + 4), Single(at + 8), Single(at + 12), Single(at + 16), Single(at + 20)};
    }
    int Records() const { return static_cast<int>(b.size()) / PriceRecordLength; }
};

inline bool operator==(const Bar& a, const Bar& b) {
    return a.date == b.date && a.o == b.o && a.h == b.h && a.l == b.l && a.f == b.f && a.d == b.d;
}
inline std::ostream& operator<<(std::ostream& os, const Bar& b) {
    return os << "{" << b.date << " " << b.o << " " << b.h << " " << b.l << " " << b.f << " " << b.d << "}";
}

class History : public Registration {
public:
    using Registration::Registration;

    PriceBytes PriceFile(const std::string& code) const {
        const std::string folder = std::string("K") + (code[0] == '0' ? '1' : code[0]);
        return {FixtureBytes(Market() / folder / ("D" + code))};
    }
    bool HasPriceFile(const std::string& code) const {
        return std::filesystem::exists(Market() / (std::string("K") + code[0]) / ("D" + code));
    }
    // A field of master record RC.
    template <class F>
    auto Get(int RC, F field) const {
        zen::MasterRecordBytes r = Record(RC);
        return StockMasterRecord(r).Get(field);
    }
    // The bytes of a field of master record RC.
    std::vector<std::uint8_t> Field(int RC, int offset, int width) const {
        const zen::MasterRecordBytes r = Record(RC);
        return {r.begin() + offset, r.begin() + offset + width};
    }
};

}  // namespace zen::test
