/*
 * Pins how a key script string turns into the list of integer key codes it stands for: plain
 * characters, names in braces and Japanese text, with an exception for anything else.
 */
#include <gtest/gtest.h>

#include "runtime/backend.h"
#include "runtime/key_script.h"

namespace zen {
namespace {

TEST(KeyScript, NamedKeysAndText) {
    EXPECT_EQ(ParseKeyScript("1{Enter}a{BS}{Esc}{SPC}{Tab}"),
              (std::vector<int>{'1', 13, 'a', 8, 27, 32, 9}));
    EXPECT_EQ(ParseKeyScript("{Up}{Down}{Left}{Right}{Ins}{Del}{End}{F10}"),
              (std::vector<int>{30, 31, 29, 28, 18, 127, 21, rt::key::F10}));
    EXPECT_TRUE(ParseKeyScript("").empty());
}

TEST(KeyScript, JapaneseTextIsTypedAsItsCp932Bytes) {
    // ゼ is 0x83 0x5B in CP932, so one character yields two codes, and the second equals the code
    // of '['.
    EXPECT_EQ(ParseKeyScript("ゼ1"), (std::vector<int>{0x83, 0x5B, '1'}));
}

TEST(KeyScript, UnknownOrUnclosedNamesAreRefused) {
    EXPECT_THROW(ParseKeyScript("{Return}"), KeyScriptError);
    EXPECT_THROW(ParseKeyScript("1{Enter"), KeyScriptError);
    // The emoji has no CP932 form, so there are no bytes to type.
    EXPECT_THROW(ParseKeyScript("😀"), KeyScriptError);
}

}  // namespace
}  // namespace zen
