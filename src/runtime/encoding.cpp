/*
 * Converts numbers and text between their in-memory form and the bytes of the data files. The
 * number writers check the range before they store anything, so a failed call leaves the
 * destination as it was. Text conversion returns pure ASCII unchanged and sends everything else
 * through an iconv converter kept per thread and direction, and a failure there becomes a runtime
 * error.
 */
#include "runtime/encoding.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <iconv.h>

#include "runtime/error.h"

namespace rt {

void WriteMbfSingle(std::span<std::uint8_t, 4> b, float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const std::uint32_t sign = bits >> 31;
    const std::uint32_t exponent = (bits >> 23) & 0xFFu;
    std::uint32_t fraction = bits & 0x7FFFFFu;
    if (exponent >= 254) Fail(err::Overflow, Op::ToMbfSingle);  // 2^127 and up, inf, NaN
    // The stored exponent is the IEEE one plus 2: 1.0 has exponent 127, stored as 129, giving the
    // bytes 00 00 00 81. Exponent 254 would become 256 and no longer fit the byte.
    std::uint32_t mbf_exponent = exponent + 2;
    if (exponent == 0) {
        // Subnormal singles: 2^-128 and 2^-127 still have a binary-single form (exponent bytes 1
        // and 2); anything smaller is stored as zero.
        const int top = fraction ? std::bit_width(fraction) - 1 : -1;
        if (top >= 21) {
            // The highest set bit moves to bit 23, where the mask drops it as the implied one. For
            // 2^-128 the fraction is 0x200000, top is 21, the exponent byte becomes 1 and the
            // fraction 0.
            mbf_exponent = static_cast<std::uint32_t>(top - 20);
            fraction = (fraction << (23 - top)) & 0x7FFFFFu;
        } else {
            b[0] = b[1] = b[3] = 0;
            b[2] = static_cast<std::uint8_t>(sign << 7);
            return;
        }
    }
    b[0] = static_cast<std::uint8_t>(fraction);
    b[1] = static_cast<std::uint8_t>(fraction >> 8);
    b[2] = static_cast<std::uint8_t>(sign << 7 | fraction >> 16);
    b[3] = static_cast<std::uint8_t>(mbf_exponent);
}

std::int16_t ReadFileInt16(std::span<const std::uint8_t, 2> b) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[0] | b[1] << 8));
}

void WriteFileInt16(std::span<std::uint8_t, 2> b, double value) {
    const double whole = std::round(value);
    // The test is written as a negation so that NaN, which fails every comparison, is refused too.
    // It sees the rounded value: 32767.4 fits, 32767.5 does not.
    if (!(whole >= -32768.0 && whole <= 32767.0)) Fail(err::Overflow, Op::ToFileInt16);
    const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(whole));
    b[0] = static_cast<std::uint8_t>(bits);
    b[1] = static_cast<std::uint8_t>(bits >> 8);
}

void WriteByte(std::uint8_t& byte, double value) {
    const double whole = std::round(value);
    if (!(whole >= 0.0 && whole <= 255.0)) Fail(err::Overflow, Op::ToByte);
    byte = static_cast<std::uint8_t>(whole);
}

namespace {

bool IsAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// One converter per direction, opened on first use; conversions happen on every path lookup.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Convert(std::string_view in, std::string& out) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) return false;
        // Puts the converter back in its initial state, since an earlier call may have stopped
        // halfway through its text.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        // Three output bytes for each input byte are enough in either direction; the unused tail
        // is cut off after the conversion.
        out.assign(in.size() * 3 + 4, '\0');
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char* dst = out.data();
        std::size_t dstLeft = out.size();
        if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1)) return false;
        if (iconv(cd_, nullptr, nullptr, &dst, &dstLeft) == static_cast<std::size_t>(-1)) return false;
        out.resize(out.size() - dstLeft);
        return true;
    }

private:
    iconv_t cd_;
};

}  // namespace

std::string_view WholeCharacterPrefix(std::string_view cp932, std::size_t maxBytes) {
    std::size_t n = 0;
    while (n < cp932.size()) {
        // The scan has to start at the first byte, because a trail byte can have the value of a
        // lead byte. With "A" followed by 82 A0 and maxBytes 2, only "A" is returned.
        const std::size_t step = IsCp932LeadByte(static_cast<unsigned char>(cp932[n])) ? 2 : 1;
        if (n + step > maxBytes || n + step > cp932.size()) break;
        n += step;
    }
    return cp932.substr(0, n);
}

std::string Cp932ToUtf8(std::string_view cp932) {
    if (IsAscii(cp932)) return std::string(cp932);
    // An iconv descriptor carries conversion state, so threads must not share one.
    thread_local Converter converter("UTF-8", "CP932");
    std::string out;
    if (!converter.Convert(cp932, out)) Fail(err::BadArgument, Op::TextToUtf8);
    return out;
}

std::string Utf8ToCp932(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    thread_local Converter converter("CP932", "UTF-8");
    std::string out;
    if (!converter.Convert(utf8, out)) Fail(err::BadArgument, Op::TextToCp932);
    return out;
}

}  // namespace rt
