#include <gtest/gtest.h>

#include <string>

#include "correction/price_fixture.h"

namespace zen::test {
namespace {

// Margin-managed stocks with both rings and 24 weeks each.
class Margin : public CorrectionHome {
public:
    explicit Margin(const std::vector<Stock>& stocks = Stocks(3)) : CorrectionHome(stocks) {
        for (int J = 1; J <= static_cast<int>(stocks.size()); ++J)
            WriteFullPriceFile(Code(J), CountedBars(1000.0f * J), CountedBars(500.0f * J), CountedWeeks(J));
        PatchAll([](int, StockMasterRecord& r) { r.Set(mf::SFLG, 1); });
    }
    // The margin list (correction menu "3"), its key [1], stock RC at the prompt, then the keys.
    bool At(int RC, const std::string& keys) { return Keys("531" + std::to_string(RC) + "{Enter}" + keys); }
};

TEST(MarginScreen, Look) {
    Margin s;
    EXPECT_FALSE(s.At(1, ""));
    for (int r = 0; r < 24; ++r) std::printf("%2d|%s|\n", r, s.Row(r).c_str());
}

}  // namespace
}  // namespace zen::test
