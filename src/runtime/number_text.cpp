/*
 * Converts numbers to text and back. On the way out, ToDecimal rounds once to a number of
 * significant digits, and the later steps work on digit characters, so binary fractions cause no
 * further rounding. FormatUsing walks the mask, measures each field with TextFieldLength or
 * NumberFieldLength and passes the value to FormatText or FormatNumber. On the way in,
 * TextToNumber takes what numeric prefix it finds, while ItemNumber insists that the whole item is
 * a number.
 */
#include "runtime/number_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/encoding.h"
#include "runtime/error.h"

namespace rt {

namespace {

// The magnitude as `significant` decimal digits and the power of ten of the first one.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The value must be finite, since "inf" has no "e" to search for; the callers rule that out first.
// 1234.5 at 7 digits prints as "1.234500e+03" and gives digits "1234500", exponent 3. A carry is
// already in the exponent: 9.9999999 gives "1000000" and 1.
Decimal ToDecimal(double magnitude, int significant) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", significant - 1, magnitude);
    Decimal d;
    for (const char* p = text; *p && *p != 'e'; ++p)
        if (*p != '.') d.digits += *p;
    d.exponent = std::atoi(std::strchr(text, 'e') + 1);
    return d;
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Reached only when all digits were 9: "99" has become "00" and now turns into "100".
    digits.insert(digits.begin(), '1');
}

// The digits of round(magnitude x 10^decimals), halves away from zero, taken from the value's
// `significant`-digit decimal form.
std::string ScaledDigits(double magnitude, int significant, int decimals) {
    if (magnitude == 0) return "0";
    const Decimal d = ToDecimal(magnitude, significant);
    const int last = d.exponent + decimals;  // index in d.digits of the last digit kept
    if (last < -1) return "0";
    // The first digit lies just after the last place kept, so it alone decides: 0.6 without
    // decimals gives "1", 0.4 gives "0". Smaller values have already returned "0".
    if (last == -1) return d.digits[0] >= '5' ? "1" : "0";
    std::string out = d.digits.substr(0, static_cast<std::size_t>(std::min(last + 1, significant)));
    // Places beyond the known digits are filled with zeros: 12345678 at 7 digits and 2 decimals
    // becomes "1234568" plus "000", that is 12345680.00.
    if (last + 1 > significant) out.append(static_cast<std::size_t>(last + 1 - significant), '0');
    // Rounding looks at the decimal digits, not the binary value: 1.005 is stored slightly low,
    // but its 15 digits read 1.00500..., so two decimals give "101", that is 1.01.
    if (last + 1 < significant && d.digits[static_cast<std::size_t>(last + 1)] >= '5') Increment(out);
    const std::size_t first = out.find_first_not_of('0');
    return first == std::string::npos ? "0" : out.substr(first);
}

// What a number field asks for; "+#,###.##" gives 5 positions, 2 decimals, commas and leadPlus.
// leadPlus and trail are never both set.
struct NumberField {
    int intPositions = 0;  // "#" and "," before the point
    bool point = false;
    int decimals = 0;
    bool commas = false;
    bool leadPlus = false;
    char trail = 0;  // '+', '-' or 0
};

std::string GroupThousands(const std::string& digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes in where the digits left are a multiple of three: "1234567" gets one before
        // index 1 (6 left) and one before index 4 (3 left).
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string FormatNumber(const NumberField& f, double value, int significant) {
    if (!std::isfinite(value)) Fail(err::Overflow, Op::NumberFormat);
    std::string scaled = ScaledDigits(std::fabs(value), significant, f.decimals);
    // The sign is decided after rounding, so -0.001 with two decimals prints as zero without a
    // minus.
    const bool negative = value < 0 && scaled != "0";
    // Leading zeros guarantee a digit before the point for the split below: 0.05 with two decimals
    // is "5", padded to "005", then split into "0" and "05".
    if (scaled.size() < static_cast<std::size_t>(f.decimals) + 1)
        scaled.insert(0, static_cast<std::size_t>(f.decimals) + 1 - scaled.size(), '0');
    std::string whole = scaled.substr(0, scaled.size() - static_cast<std::size_t>(f.decimals));
    const std::string fraction = scaled.substr(whole.size());
    if (whole == "0") whole.clear();
    if (f.commas) whole = GroupThousands(whole);
    const bool signInDigits = negative && !f.leadPlus && !f.trail;
    const int signWidth = signInDigits ? 1 : 0;
    // A value below 1 shows "0" before the point when a position is free for it.
    if (whole.empty() && (f.intPositions - signWidth >= 1 || !f.point)) whole = "0";
    // Commas and a minus among the digits use up positions: -12.5 in "##.#" needs 3 of 2 and
    // prints as "%-12.5".
    const bool tooWide = static_cast<int>(whole.size()) + signWidth > f.intPositions;
    std::string body = (signInDigits ? "-" : "") + whole;
    if (f.leadPlus) body.insert(0, negative ? "-" : "+");  // a position of its own
    const std::size_t width = static_cast<std::size_t>(f.intPositions) + (f.leadPlus ? 1 : 0);
    // The unsigned subtraction cannot wrap, because a body that is not too wide has at most width
    // characters.
    if (!tooWide) body.insert(0, width - body.size(), ' ');
    if (f.point) body += "." + fraction;
    if (f.trail == '+') body += negative ? '-' : '+';
    if (f.trail == '-') body += negative ? '-' : ' ';
    return tooWide ? "%" + body : body;
}

std::string FormatText(std::string_view text, std::size_t width) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t step = IsCp932LeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
        // A double-byte character that does not fit ends the copying, and the padding fills its
        // place: two of them in a 3-byte field leave the first and one blank.
        if (out.size() + step > width) break;
        out.append(text.substr(i, step));
        i += step;
    }
    out.append(width - out.size(), ' ');
    return out;
}

// Where a field starts at position i of the mask, its length; 0 when mask[i] is literal text.
std::size_t TextFieldLength(std::string_view mask, std::size_t i) {
    if (mask[i] != '&') return 0;
    std::size_t j = i + 1;
    while (j < mask.size() && mask[j] == ' ') ++j;
    // Both ampersands count, so "& &" is 3; one without a partner after nothing but blanks is
    // literal text.
    return j < mask.size() && mask[j] == '&' ? j - i + 1 : 0;
}

std::size_t NumberFieldLength(std::string_view mask, std::size_t i, NumberField& f) {
    f = NumberField{};
    std::size_t j = i;
    // Reading past the end yields a zero character, so the lookaheads below need no bounds checks.
    auto at = [&](std::size_t k) { return k < mask.size() ? mask[k] : '\0'; };
    // A plus belongs to the field only when a digit position follows; otherwise it is literal
    // text.
    if (at(j) == '+' && (at(j + 1) == '#' || (at(j + 1) == '.' && at(j + 2) == '#'))) {
        f.leadPlus = true;
        ++j;
    }
    if (at(j) != '#' && !(at(j) == '.' && at(j + 1) == '#')) return 0;
    // A comma is accepted only after a first "#", and it adds a position: "#,###" is 5 wide, just
    // enough for "1,234".
    while (at(j) == '#' || (at(j) == ',' && f.intPositions > 0)) {
        if (at(j) == ',') f.commas = true;
        ++f.intPositions;
        ++j;
    }
    if (at(j) == '.') {
        f.point = true;
        ++j;
        while (at(j) == '#') {
            ++f.decimals;
            ++j;
        }
    }
    // After a leading plus, a trailing sign is left in the mask as literal text.
    if (!f.leadPlus && (at(j) == '+' || at(j) == '-')) f.trail = at(j++);
    return j - i;
}

}  // namespace

std::string NumberText(double value) {
    if (value == 0 || std::isnan(value)) return " 0";
    if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
    std::string out = value < 0 ? "-" : " ";
    Decimal d = ToDecimal(std::fabs(value), 7);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    const int n = static_cast<int>(d.digits.size());
    // The exponent is tested after rounding, so 9999999.6 becomes 1.000000e+07 and prints as "
    // 1E+07".
    if (d.exponent >= 7 || d.exponent < -2) {
        out += d.digits[0];
        if (n > 1) out += "." + d.digits.substr(1);
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
        return out + exponent;
    }
    // The exponent is -1 or -2 here: 0.05 has digits "5" and exponent -2, so one zero goes in and
    // the result is " .05".
    if (d.exponent < 0) return out + "." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    const auto whole = static_cast<std::size_t>(d.exponent + 1);
    // Trailing zeros stripped above are put back when they stand before the point: 100 is digits
    // "1" with exponent 2, so two zeros return.
    if (d.digits.size() <= whole) return out + d.digits + std::string(whole - d.digits.size(), '0');
    return out + d.digits.substr(0, whole) + "." + d.digits.substr(whole);
}

std::string PrintedNumber(double value) { return NumberText(value) + " "; }

std::string FormatUsing(std::string_view mask, std::initializer_list<UsingValue> values) {
    std::string out;
    std::size_t i = 0;
    bool anyField = false;
    // Copies literal text up to the next field; false when the mask ran out first.
    auto emitLiterals = [&] {
        NumberField f;
        while (i < mask.size()) {
            if (TextFieldLength(mask, i) || NumberFieldLength(mask, i, f)) return true;
            const std::size_t step = IsCp932LeadByte(static_cast<unsigned char>(mask[i])) && i + 1 < mask.size() ? 2 : 1;
            out.append(mask.substr(i, step));
            i += step;
        }
        return false;
    };
    for (const UsingValue& value : values) {
        // The mask ran out with values left, so it starts again: "## " with 1 and 2 gives " 1  2
        // ". Without any field so far, restarting would find none either, hence the error.
        if (!emitLiterals()) {
            if (!anyField) Fail(err::BadArgument, Op::NumberFormat, "mask without a field");
            i = 0;
            emitLiterals();
        }
        anyField = true;
        if (const std::size_t n = TextFieldLength(mask, i)) {
            if (!value.isText) Fail(err::TypeMismatch, Op::NumberFormat);
            out += FormatText(value.text, n);
            i += n;
            continue;
        }
        NumberField f;
        const std::size_t n = NumberFieldLength(mask, i, f);
        if (value.isText) Fail(err::TypeMismatch, Op::NumberFormat);
        out += FormatNumber(f, value.number, value.digits);
        i += n;
    }
    // Copies the text after the last field used and stops at the next unused one: "## ## kg" with
    // only 5 gives " 5 ".
    emitLiterals();
    return out;
}

// An exponent letter ends the number here: "1E5" reads as 1, where ItemNumber gives 100000.
double TextToNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            number += c;
        } else if (c == '.' && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    return std::strtod(number.c_str(), nullptr);  // "", "-" and "." give 0
}

double ItemNumber(std::string_view item) {
    std::size_t begin = 0;
    std::size_t end = item.size();
    while (begin < end && (item[begin] == ' ' || item[begin] == '\t')) ++begin;
    while (end > begin && (item[end - 1] == ' ' || item[end - 1] == '\t')) --end;
    std::string text(item.substr(begin, end - begin));
    if (text.empty()) return 0;
    std::size_t i = 0;
    if (text[i] == '+' || text[i] == '-') ++i;
    // Counts digits on both sides of the point, so ".5" and "5." pass while a lone "." fails.
    std::size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    if (digits > 0 && i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        // strtod does not know the "D" exponent, so "1D3" is rewritten to "1e3" and reads as 1000.
        text[i++] = 'e';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++exponentDigits;
        // An exponent without digits, as in "1E+", is rejected by the check below.
        if (exponentDigits == 0) digits = 0;
    }
    // Characters left over, as in "12x" or "1 2", mean the item is not one number.
    if (digits == 0 || i != text.size()) Fail(err::BadLine, Op::ItemNumber, text);
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace rt
