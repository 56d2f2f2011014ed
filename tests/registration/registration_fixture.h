#pragma once
// The registration screens on a fixture home: a master of generated stocks in the Prime
// directory, the program started to its main menu, and key scripts run from there. Helpers build
// the keys of a whole registration form and read the master back.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/menus.h"
#include "chart/list_fixture.h"
#include "runtime/encoding.h"
#include "store/master_record.h"

namespace zen::test {

// What the form is typed with; the figures are skipped unless given (twelve of them).
struct FormInput {
    std::string name = "新銘柄";
    std::string KTJK = "0", KTJD = "3", GCD = "16", SFLG = "1", BSUNT = "100";
    std::string market = "1";
    std::vector<std::string> figures;
};

// The keys from the name to the confirmation (typed figures) or to the price-history question
// (skipped figures).
inline std::string FormKeys(const FormInput& f = {}) {
    std::string k = f.name + "{Enter}{Enter}";
    for (const std::string* v : {&f.KTJK, &f.KTJD, &f.GCD, &f.SFLG, &f.BSUNT}) k += *v + "{Enter}";
    k += f.market + "{Enter}";
    if (f.figures.empty()) return k + "{SPC}";
    k += "{Enter}";
    for (const std::string& v : f.figures) k += v + "{Enter}";
    return k;
}

// A registration of `code` (with its letter) from the code prompt, its figures skipped and no
// price history: it ends on the registration list.
inline std::string RegisterKeys(std::string_view code, const FormInput& f = {}) {
    return std::string(code) + "{Enter}" + FormKeys(f) + "{SPC}";
}

class Registration : public ChartScreen {
public:
    explicit Registration(const std::vector<Stock>& stocks = {}) : ChartScreen(stocks) {}

    // Runs from the main menu: "6" opens the edit menu.
    bool Keys(std::string_view keys) { return Run(keys, ShowMainMenu); }

    std::vector<std::uint8_t> MasterBytes() const { return FixtureBytes(Market() / "ECONO.DAT"); }
    int MasterRecords() const { return static_cast<int>(MasterBytes().size()) / MasterRecordLength; }
    zen::MasterRecordBytes Record(int RC) const {
        const std::vector<std::uint8_t> b = MasterRecordBytes(RC);
        zen::MasterRecordBytes r{};
        std::copy(b.begin(), b.end(), r.begin());
        return r;
    }

    // What the screen shows from (col,row) over as many cells as `expected` takes.
    std::string Showing(int col, int row, std::string_view expected) const {
        const std::size_t width = rt::Utf8ToCp932(expected).size();
        std::string bytes = rt.console.RowBytes(row).substr(static_cast<std::size_t>(col), width);
        try {
            return rt::Cp932ToUtf8(bytes);
        } catch (const rt::RuntimeError&) {
            return "(cut character)";
        }
    }
    int Fg(int col, int row) const { return rt.console.At(col, row).fg; }
    // The row as text without its trailing blanks.
    std::string Text(int row) const {
        std::string t = Row(row);
        t.erase(t.find_last_not_of(' ') + 1);
        return t;
    }
};

// n stocks with codes 1301, 1302, ..., managed daily only.
inline std::vector<Stock> Stocks(int n) {
    std::vector<Stock> s;
    for (int J = 1; J <= n; ++J) s.push_back({std::to_string(1300 + J), "銘柄" + std::to_string(J)});
    return s;
}

inline constexpr const char* CodePrompt = "登録銘柄コード番号入力 (例 9876W 終了=CR)⇒ ";

}  // namespace zen::test

#define EXPECT_SHOWS(screen, col, row, text) EXPECT_EQ((screen).Showing(col, row, text), text)
