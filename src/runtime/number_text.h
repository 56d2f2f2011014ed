#pragma once
// Numbers as the runtime writes and reads them as text.
//
// NumberText: a sign position (a blank, or "-"), then the value rounded to 7 significant digits
// in its shortest form: no trailing zeros, no leading zero before the point (" .5"), fixed
// notation for 0.01 <= |x| < 10^7, otherwise the exponent form " 1.234568E+07", " 1E-03".
// PrintedNumber is what printing a number puts on screen: NumberText and one trailing blank.
//
// FormatUsing applies a print mask to values, in order (the mask starts again when values are
// left over):
//   "&&" a text field of 2 bytes, "& &" 3, "&  &" 4, ... (text cut or blank-padded on the right;
//        a double-byte character that would be cut in half is replaced by a blank);
//   "#" digit positions, "." the decimal point, "," before the point groups digits in threes
//        (each comma counts as a position), "+" first or last a sign position, "-" last a
//        trailing minus; halves round away from zero; a number below 1 gets a "0" before the
//        point when a position is free for it. A negative sign takes a digit position.
//   A number too wide for its field is printed with a "%" in front and all its digits.
//   Every other byte of the mask is copied as it is (CP932 and UTF-8 masks both work: the mask
//   characters are ASCII and never occur inside a multi-byte character).
// A number given to a text field, or a text to a number field, is error 13; a mask without any
// field is error 5 (op NumberFormat).
//
// TextToNumber reads as the runtime's conversion does: leading blanks, a sign, digits, one
// point, digits; it stops at the first other character ("130a" is 130, "abc" 0, "" 0).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace rt {

std::string NumberText(double value);
std::string PrintedNumber(double value);

// A value handed to a mask. A float is a single-precision quantity and is rounded from its 7
// significant digits, as the runtime stores singles; a double from 15.
struct UsingValue {
    UsingValue(float v) : number(v), digits(7) {}                     // NOLINT: implicit on purpose
    UsingValue(double v) : number(v), digits(15) {}                   // NOLINT
    UsingValue(int v) : number(v), digits(15) {}                      // NOLINT
    UsingValue(std::int64_t v) : number(static_cast<double>(v)), digits(15) {}  // NOLINT
    UsingValue(std::string_view t) : text(t), isText(true) {}        // NOLINT
    UsingValue(const char* t) : text(t), isText(true) {}             // NOLINT
    UsingValue(const std::string& t) : text(t), isText(true) {}      // NOLINT
    double number = 0;
    int digits = 7;
    std::string_view text;
    bool isText = false;
};

std::string FormatUsing(std::string_view mask, std::initializer_list<UsingValue> values);

double TextToNumber(std::string_view text);

// A number item of a received text line: blanks around it, a sign, digits with one point and an
// optional exponent; an empty item is 0. Anything else is error 58 (op ItemNumber), the
// runtime's "line cannot be read as the expected items".
double ItemNumber(std::string_view item);

}  // namespace rt
