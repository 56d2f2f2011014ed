/*
 * Checks the conversions between values in memory and the bytes kept in data files: MBF single
 * floats, 16-bit integers, single bytes and CP932 text. Most tests write a value, compare the
 * exact bytes and read them back. Values that don't fit must fail with a runtime error, and the
 * numeric writers must then leave the target as it was, which the tests prove by filling it
 * beforehand.
 */
#include "runtime/encoding.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "runtime/error.h"
#include "runtime/failure_of.h"

namespace {

using Bytes4 = std::array<std::uint8_t, 4>;

using rt::ErrorOf;

struct MbfCase {
    float value;
    Bytes4 bytes;
};

class MbfSingleExact : public testing::TestWithParam<MbfCase> {};

TEST_P(MbfSingleExact, WritesAndReadsBack) {
    const MbfCase c = GetParam();
    // Filled with a pattern so that a byte the write leaves unset shows up, even where the
    // expected byte is 0.
    Bytes4 out{0xAA, 0xAA, 0xAA, 0xAA};
    rt::WriteMbfSingle(out, c.value);
    EXPECT_EQ(out, c.bytes);
    EXPECT_EQ(rt::ReadMbfSingle(c.bytes), c.value);
}

// The last byte is the exponent plus 129, and the top bit of the third byte is the sign, standing
// where the leading 1 of the mantissa is left out. So 10 = 1.25 * 2^3 gives 3 + 129 = 0x84, and
// the fraction 0.25 gives 0x20.
INSTANTIATE_TEST_SUITE_P(Values, MbfSingleExact,
                         testing::Values(MbfCase{0.0f, {0, 0, 0, 0}}, MbfCase{1.0f, {0, 0, 0, 0x81}},
                                         MbfCase{-1.0f, {0, 0, 0x80, 0x81}}, MbfCase{10.0f, {0, 0, 0x20, 0x84}},
                                         MbfCase{0.5f, {0, 0, 0, 0x80}}, MbfCase{100.5f, {0, 0, 0x49, 0x87}},
                                         MbfCase{250707.0f, {0xC0, 0xD4, 0x74, 0x92}},
                                         MbfCase{0.1f, {0xCD, 0xCC, 0x4C, 0x7D}}));

TEST(MbfSingle, ExponentBytesZeroToTwoReadAsZero) {
    EXPECT_EQ(rt::ReadMbfSingle(Bytes4{0, 0, 0, 2}), 0.0f);
    EXPECT_EQ(rt::ReadMbfSingle(Bytes4{0xFF, 0xFF, 0x7F, 1}), 0.0f);
    EXPECT_EQ(rt::ReadMbfSingle(Bytes4{0x12, 0x34, 0x56, 0}), 0.0f);
    const float negative_tiny = rt::ReadMbfSingle(Bytes4{0, 0, 0x80, 2});
    EXPECT_EQ(negative_tiny, 0.0f);
    // Negative and positive zero compare equal, so only the sign bit tells them apart.
    EXPECT_TRUE(std::signbit(negative_tiny));
}

TEST(MbfSingle, NegativeZeroKeepsItsSignBit) {
    Bytes4 out{};
    rt::WriteMbfSingle(out, -0.0f);
    EXPECT_EQ(out, (Bytes4{0, 0, 0x80, 0}));
}

TEST(MbfSingle, SmallestMagnitudesKeepTheirFormAndTinierOnesStoreZero) {
    Bytes4 out{};
    // With 129 added, exponents -128, -127 and -126 give the bytes 1, 2 and 3. At -129 the byte
    // would be 0, which means zero, so zero is stored. Bytes 1 and 2 are written but read as zero,
    // which is why only the value at -126 is read back.
    rt::WriteMbfSingle(out, std::ldexp(1.0f, -128));
    EXPECT_EQ(out, (Bytes4{0, 0, 0, 1}));
    rt::WriteMbfSingle(out, std::ldexp(1.5f, -127));
    EXPECT_EQ(out, (Bytes4{0, 0, 0x40, 2}));
    rt::WriteMbfSingle(out, std::ldexp(1.0f, -126));
    EXPECT_EQ(out, (Bytes4{0, 0, 0, 3}));
    EXPECT_EQ(rt::ReadMbfSingle(out), std::ldexp(1.0f, -126));
    rt::WriteMbfSingle(out, std::ldexp(1.0f, -129));
    EXPECT_EQ(out, (Bytes4{0, 0, 0, 0}));
}

TEST(MbfSingle, LargestFiniteBelowTwoToThe127IsExact) {
    // The float just below 2^127 has exponent 126, so its byte is 126 + 129 = 255, the highest
    // there is, with every fraction bit set. 2^127 itself would need 256.
    const float largest = std::nextafter(std::ldexp(1.0f, 127), 0.0f);
    Bytes4 out{};
    rt::WriteMbfSingle(out, largest);
    EXPECT_EQ(out, (Bytes4{0xFF, 0xFF, 0x7F, 0xFF}));
    EXPECT_EQ(rt::ReadMbfSingle(out), largest);
}

TEST(MbfSingle, TooLargeInfiniteAndNanFailWithOverflowAndStoreNothing) {
    for (const float v : {std::ldexp(1.0f, 127), -std::ldexp(1.0f, 127), std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        Bytes4 out{1, 2, 3, 4};
        EXPECT_EQ(ErrorOf([&] { rt::WriteMbfSingle(out, v); }), rt::err::Overflow) << v;
        EXPECT_EQ(out, (Bytes4{1, 2, 3, 4}));
    }
}

TEST(MbfSingle, EveryExponentRoundTrips) {
    // Starts at -126 because lower exponents read back as zero, and ends at 126 because each
    // factor is below 2 in size, which keeps the value under 2^127.
    for (int e = -126; e < 127; ++e) {
        for (const float m : {1.0f, 1.75f, -1.2345678f}) {
            const float v = std::ldexp(m, e);
            Bytes4 out{};
            rt::WriteMbfSingle(out, v);
            EXPECT_EQ(rt::ReadMbfSingle(out), v) << e;
        }
    }
}

struct Int16Case {
    double value;
    std::array<std::uint8_t, 2> bytes;
    // Kept apart from value because the write rounds: 149.6 is read back as 150.
    std::int16_t read;
};

// Named by its value: printing the case's raw bytes would read its padding.
void PrintTo(const Int16Case& c, std::ostream* os) { *os << c.value; }

class FileInt16Values : public testing::TestWithParam<Int16Case> {};

TEST_P(FileInt16Values, RoundsToNearestAndStoresLowByteFirst) {
    const Int16Case c = GetParam();
    std::array<std::uint8_t, 2> out{};
    rt::WriteFileInt16(out, c.value);
    EXPECT_EQ(out, c.bytes);
    EXPECT_EQ(rt::ReadFileInt16(out), c.read);
}

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The range applies after rounding, so
// 32767.4 still fits.
INSTANTIATE_TEST_SUITE_P(Values, FileInt16Values,
                         testing::Values(Int16Case{150, {0x96, 0x00}, 150}, Int16Case{-1, {0xFF, 0xFF}, -1},
                                         Int16Case{0, {0, 0}, 0}, Int16Case{32767, {0xFF, 0x7F}, 32767},
                                         Int16Case{-32768, {0x00, 0x80}, -32768},
                                         Int16Case{149.6, {0x96, 0x00}, 150}, Int16Case{2.5, {3, 0}, 3},
                                         Int16Case{-2.5, {0xFD, 0xFF}, -3}, Int16Case{32767.4, {0xFF, 0x7F}, 32767}));

TEST(FileInt16, OutsideTheRangeIsOverflowAndStoresNothing) {
    // 32767.5 rounds to 32768 and -32768.6 to -32769, both just outside the range. NaN has no
    // integer value and fails the same way.
    for (const double v : {32767.5, 32768.0, -32768.6, 1e9, std::nan("")}) {
        std::array<std::uint8_t, 2> out{7, 7};
        EXPECT_EQ(ErrorOf([&] { rt::WriteFileInt16(out, v); }), rt::err::Overflow) << v;
        EXPECT_EQ(out, (std::array<std::uint8_t, 2>{7, 7}));
    }
}

TEST(SingleByte, HoldsZeroTo255) {
    std::uint8_t b = 9;
    rt::WriteByte(b, 12);
    EXPECT_EQ(b, 12);
    rt::WriteByte(b, 255);
    EXPECT_EQ(b, 255);
    EXPECT_EQ(ErrorOf([&] { rt::WriteByte(b, 256); }), rt::err::Overflow);
    EXPECT_EQ(ErrorOf([&] { rt::WriteByte(b, -1); }), rt::err::Overflow);
    EXPECT_EQ(b, 255);
}

TEST(Cp932, JapaneseTextRoundTripsByteForByte) {
    const std::string utf8 = "00ゼノバ2\\BMP\\白丸.bmp ｶｲ ±0";
    const std::string cp932 = rt::Utf8ToCp932(utf8);
    // Two digits of one byte each and three characters of two bytes make 8. The second bytes 0x5B
    // and 0x6D are also the codes of "[" and "m", so CP932 text can't be searched byte by byte as
    // if it were ASCII.
    EXPECT_EQ(cp932.substr(0, 8), "00\x83\x5B\x83\x6D\x83\x6F");
    EXPECT_EQ(rt::Cp932ToUtf8(cp932), utf8);
    EXPECT_EQ(rt::Utf8ToCp932(rt::Cp932ToUtf8(cp932)), cp932);
}

TEST(Cp932, UnconvertibleBytesFailInsteadOfBeingReplaced) {
    EXPECT_EQ(ErrorOf([] { rt::Cp932ToUtf8("\x83"); }), rt::err::BadArgument);
    EXPECT_EQ(ErrorOf([] { rt::Utf8ToCp932("\xF0\x9F\x98\x80"); }), rt::err::BadArgument);
}

TEST(Cp932, LeadBytes) {
    EXPECT_TRUE(rt::IsCp932LeadByte(0x81));
    EXPECT_TRUE(rt::IsCp932LeadByte(0x9F));
    EXPECT_TRUE(rt::IsCp932LeadByte(0xE0));
    EXPECT_FALSE(rt::IsCp932LeadByte(0xA0));  // half-width katakana is one byte
    EXPECT_FALSE(rt::IsCp932LeadByte('\\'));
}

TEST(Cp932, WholeCharacterPrefixNeverCutsACharacterInHalf) {
    const std::string name = rt::Utf8ToCp932("A株式会社ｶｲ");  // 1 + 8 + 2 bytes
    // The limit counts bytes, and the name has 11. A limit of 9 ends exactly after the fourth wide
    // character; 8 would split it, so the result falls back to 7 bytes; 10 leaves room for one
    // half-width character more.
    EXPECT_EQ(rt::WholeCharacterPrefix(name, 14), name);
    EXPECT_EQ(rt::WholeCharacterPrefix(name, 9), rt::Utf8ToCp932("A株式会社"));
    EXPECT_EQ(rt::WholeCharacterPrefix(name, 8), rt::Utf8ToCp932("A株式会"));
    EXPECT_EQ(rt::WholeCharacterPrefix(name, 10), rt::Utf8ToCp932("A株式会社ｶ"));
    EXPECT_EQ(rt::WholeCharacterPrefix("\x83", 4), "");  // a lone lead byte is no character
    EXPECT_EQ(rt::WholeCharacterPrefix(name, 0), "");
}

}  // namespace
