/*
 * Checks the short text for a change and its fit into a six-byte field. With volume, it is the
 * signed number; at zero volume, a mark chosen by the sign replaces it.
 */
#include "store/change_text.h"

#include <gtest/gtest.h>

#include "store/record_view.h"

namespace zen {
namespace {

struct ChangeCase {
    float SA;
    float volume;
    const char* field;  // the 6 bytes stored right-aligned, CP932
};

TEST(ChangeText, EveryFormRightAlignedInItsSixBytes) {
    // A sign and five digits fill the field, so 99999 fits. 100000 would need seven characters and
    // becomes the sign followed by asterisks.
    const ChangeCase cases[] = {
        {12, 100, "   +12"},
        {-12, 100, "   -12"},
        {-7, 100, "    -7"},
        {0, 100, "   \x81\x7D" "0"},  // " ±0"
        {3, 0, "    \xB6\xB2"},     // "  ｶｲ"
        {-3, 0, "    \xD4\xD8"},    // "  ﾔﾘ"
        {0, 0, "   ---"},
        {99999, 1, "+99999"},
        {-99999, 1, "-99999"},
        {100000, 1, "+*****"},
        {-1234567, 1, "-*****"},
        {1e9f, 1, "+1E+09"},  // the exponent form fits as it is
    };
    for (const ChangeCase& c : cases) {
        std::uint8_t bytes[ChangeTextWidth];
        RecordView r(bytes);
        r.SetRight(TextField{0, ChangeTextWidth}, ChangeText(c.SA, c.volume));
        EXPECT_EQ(r.Get(TextField{0, ChangeTextWidth}), c.field) << c.SA << " " << c.volume;
    }
}

TEST(ChangeText, FormatIgnoresTheVolume) {
    EXPECT_EQ(FormatChangeText(5), "+5");
    EXPECT_EQ(FormatChangeText(-1), "-1");
    // The blank before the zero form belongs to the text itself and does not come from right
    // alignment.
    EXPECT_EQ(FormatChangeText(0), " \x81\x7D" "0");
}

}  // namespace
}  // namespace zen
