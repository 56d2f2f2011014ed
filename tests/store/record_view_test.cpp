/*
 * Checks the edges of RecordView on a ten-byte buffer: an access that reaches outside it must
 * raise FieldOverflow and leave every byte alone, and fields ending on the last byte must read
 * back what was set.
 */
#include "store/record_view.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/error.h"
#include "runtime/failure_of.h"

namespace zen::test {
namespace {

using rt::ErrorOf;

// A field that reaches past a short record is refused, whatever its kind, and nothing of the
// buffer changes.
TEST(RecordView, AFieldPastTheBufferIsAFieldOverflowAndTouchesNothing) {
    std::array<std::uint8_t, 10> bytes{};
    // A nonzero pattern makes a partial write of zeros or blanks visible in the comparison.
    bytes.fill(0xA5);
    const auto before = bytes;
    RecordView r(bytes);
    // IntField{9} needs bytes 9 and 10, and SingleField{7} needs 7 to 10, one past the last index.
    // The five-byte text field at 6 is refused even for "AB", so the field width counts and not
    // the text length.
    const std::vector<std::function<void()>> reaches = {
        [&] { r.Get(IntField{9}); },
        [&] { r.Get(SingleField{7}); },
        [&] { r.Get(TextField{8, 3}); },
        [&] { r.Set(IntField{9}, 1); },
        [&] { r.Set(SingleField{8}, 1.0f); },
        [&] { r.Set(TextField{6, 5}, "ABCDE"); },
        [&] { r.SetRight(TextField{6, 5}, "AB"); },
        [&] { r.Get(IntField{-1}); },
    };
    for (std::size_t k = 0; k < reaches.size(); ++k) {
        EXPECT_EQ(ErrorOf(reaches[k]), rt::err::FieldOverflow) << "case " << k;
        EXPECT_EQ(bytes, before) << "case " << k;
    }
}

TEST(RecordView, FieldsEndingAtTheLastByteStillWork) {
    std::array<std::uint8_t, 10> bytes{};
    RecordView r(bytes);
    r.Set(IntField{8}, -1);
    r.Set(SingleField{4}, 1.0f);
    r.SetRight(TextField{0, 4}, "AB");
    EXPECT_EQ(r.Get(IntField{8}), -1);
    EXPECT_EQ(r.Get(SingleField{4}), 1.0f);
    EXPECT_EQ(r.Get(TextField{0, 4}), "  AB");
    EXPECT_EQ(bytes[7], 0x81);  // 1.0 as 00 00 00 81
}

}  // namespace
}  // namespace zen::test
