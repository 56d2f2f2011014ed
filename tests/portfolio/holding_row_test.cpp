/*
 * Formats one row of the holdings list from table values set by hand and compares it as a whole
 * line. The gain and rates are inputs here, not results, so a case may pair prices with a gain
 * that does not follow from them.
 */
#include "portfolio/holding_row.h"

#include <gtest/gtest.h>

#include "runtime/encoding.h"

namespace zen::test {
namespace {

TEST(HoldingRow, ShortGainsAreCutToOneDecimalLongerOnesLeftToTheMask) {
    struct Case {
        float gain, listed;
    };
    // The cut goes down, not towards 0: 1.25 becomes 1.2, but -1.25 becomes -1.3. 12.34 keeps both
    // decimals.
    const Case cases[] = {
        {1.25f, 1.2f}, {-1.25f, -1.3f}, {9.83f, 9.8f}, {-9.83f, -9.9f},
        {45.0945f, 45.0945f}, {12.34f, 12.34f}, {0, 0}, {0.983f, 0.9f},
    };
    for (const Case& c : cases) EXPECT_NEAR(ListedGain(c.gain), c.listed, 1e-5) << c.gain;
}

struct Row {
    float SCD = 6758;
    const char* name = "SONY";
    float KAIT = 2601, NE = 1000, SU = 10, FKK = 1100;
    float SKSG = 0, SURI = 0, SNY = 0;
    float GAIN = 9.8f, ST = 9.8197f, NR = 29.459f;
};

HoldingRowText Format(const Row& r) {
    HoldingsTable h;
    const int n = 1;
    h.SCD(n) = r.SCD;
    // The table holds names as 20 bytes of CP932 padded with spaces. A test name must fit in them,
    // as the padding length is unsigned and would wrap.
    h.STNA(n) = rt::Utf8ToCp932(r.name) + std::string(20 - rt::Utf8ToCp932(r.name).size(), ' ');
    h.KAIT(n) = r.KAIT;
    h.NE(n) = r.NE;
    h.SU(n) = r.SU;
    h.FKK(n) = r.FKK;
    h.SKSG(n) = r.SKSG;
    h.SURI(n) = r.SURI;
    h.SNY(n) = r.SNY;
    h.GAIN(n) = r.GAIN;
    h.ST(n) = r.ST;
    h.NR(n) = r.NR;
    return FormatHoldingRow(h, n);
}

std::string Whole(const HoldingRowText& t) {
    return rt::Cp932ToUtf8(t.number + t.code + t.body + t.rate + t.annual);
}

TEST(HoldingRow, PricesInYenSharesInUnitsAndTheRates) {
    struct Case {
        const char* what;
        Row row;
        const char* text;
    };
    // A quantity of 0.01 hundreds is 1 share, and a reduction of 2 digits turns 3500 back into
    // 350000. A short sale shows its price with a minus, and an annual rate of 0 is printed as
    // dashes.
    const Case cases[] = {
        {"cash", {},
         "  1 6758 SONY      2601     1000    1000    1100      9.80(    9.8%    29.5%)"},
        {"short sale", {.SURI = 1, .SNY = 1, .GAIN = -9.9f, .ST = -9.8197f, .NR = 0},
         "  1 6758 SONY      2601    -1000    1000    1100     -9.90(   -9.8%     --- )"},
        {"free shares", {.NE = 0, .FKK = 500, .GAIN = 45.0945f, .ST = 0, .NR = 0},
         "  1 6758 SONY      2601        0    1000     500     45.09(    0.0%     --- )"},
        {"one share of a reduced price", {.NE = 3500, .SU = 0.01f, .FKK = 3600, .SKSG = 2},
         "  1 6758 SONY      2601   350000       1  360000      9.80(    9.8%    29.5%)"},
        {"a short sale stored at 3,500", {.NE = 3500, .SURI = 1, .SNY = 1},
         "  1 6758 SONY      2601    -3500    1000    1100      9.80(    9.8%    29.5%)"},
        {"a name of full-width characters cut at 8 bytes", {.name = "ソニーグループ"},
         "  1 6758 ソニーグ  2601     1000    1000    1100      9.80(    9.8%    29.5%)"},
    };
    for (const Case& c : cases) EXPECT_EQ(Whole(Format(c.row)), c.text) << c.what;
}

TEST(HoldingRow, TheCodeOfAMarginTradeIsMarked) {
    EXPECT_FALSE(Format({}).margin);
    EXPECT_TRUE(Format({.SNY = 1}).margin);
}

}  // namespace
}  // namespace zen::test
