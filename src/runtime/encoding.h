#pragma once
// The number and text encodings of every data file: the 4-byte binary single (byte 3 the
// exponent, the IEEE exponent plus 2; byte 2 bit 7 the sign), the 2-byte little-endian integer,
// single bytes, and the CP932 text the files and the screen hold. Stored text stays CP932 bytes;
// conversion to UTF-8 happens only at the edges (file names on disk, glyphs, source literals).
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rt {

// Reads never fail: exponent bytes 0-2 read as zero (keeping the sign, so a negative one is -0).
// Inline: a run reads the 900 values of every stock's bars.
inline float ReadMbfSingle(std::span<const std::uint8_t, 4> b) {
    const std::uint32_t sign = (b[2] & 0x80u) << 24;
    const std::uint32_t exponent = b[3];
    // Exponents 1 and 2 would be below the smallest normal single; the runtime reads them as 0.
    if (exponent <= 2) return std::bit_cast<float>(sign);
    const std::uint32_t fraction =
        (std::uint32_t{b[2]} & 0x7Fu) << 16 | std::uint32_t{b[1]} << 8 | b[0];
    return std::bit_cast<float>(sign | (exponent - 2) << 23 | fraction);
}
// Exact for magnitudes from 2^-128 up to but not including 2^127; smaller magnitudes store zero.
// 2^127 and above, infinities and NaN throw error 6 and leave the bytes untouched.
void WriteMbfSingle(std::span<std::uint8_t, 4> bytes, float value);

std::int16_t ReadFileInt16(std::span<const std::uint8_t, 2> bytes);
// The value is rounded to the nearest whole number (halves away from zero); outside
// -32768..32767 (or NaN) throws error 6 and leaves the bytes untouched.
void WriteFileInt16(std::span<std::uint8_t, 2> bytes, double value);

// A single byte holds 0-255; anything else (after rounding) throws error 6.
void WriteByte(std::uint8_t& byte, double value);

// Whether b begins a double-byte CP932 character (so the next byte belongs to it even when it
// looks like "\" or an ASCII letter).
constexpr bool IsCp932LeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The longest start of CP932 text that holds at most maxBytes bytes and ends on a whole
// character: a double-byte character the limit would cut in half is left out.
std::string_view WholeCharacterPrefix(std::string_view cp932, std::size_t maxBytes);

// CP932 bytes to UTF-8 and back. Both throw error 5 (op TextToUtf8 / TextToCp932) on a byte
// sequence the other side cannot represent; nothing is replaced silently.
std::string Cp932ToUtf8(std::string_view cp932);
std::string Utf8ToCp932(std::string_view utf8);

}  // namespace rt
