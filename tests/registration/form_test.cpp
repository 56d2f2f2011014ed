/*
 * Types key scripts into the registration form of one new stock, 9876, on an empty master, and
 * checks what the form then shows and holds. Where a script ends is where the form is left
 * waiting, so each test picks its stopping point by how many keys it sends. The scripts follow the
 * form's order: name, five settings, market, twelve figures, then a confirmation that can reopen
 * an item by its number. Results are read in three places that must agree: screen cells with their
 * colours, the stock tables at number 1, and the record being built.
 */
#include <gtest/gtest.h>

#include <string>

#include "registration_fixture.h"
#include "store/master_record.h"

namespace zen::test {
namespace {

// "6" opens the edit menu, "1" the registration, and the rest is the code. This holds only while
// the fixture has no stocks: with a list on show, the "9" would leave it instead of starting a
// code.
constexpr const char* NewCode = "619876d{Enter}";  // an empty master: the form at once

// In the order of form items 7 to 18, so index i is item i + 7: "2000" at index 8 is item 15. The
// highest price (1500) comes before the lowest (900).
const std::vector<std::string> Figures = {"1200", "1300", "100", "120", "50", "60",
                                          "35.5", "40", "2000", "800", "1500", "900"};

// Settings stay at the FormInput defaults, which later tests rely on as the old values (KTJD 3,
// GCD 16, SFLG 1). Having figures makes FormKeys stop at the confirmation instead of skipping with
// the space key.
FormInput Typed() {
    FormInput f;
    f.figures = Figures;
    return f;
}

// The keys of the first pass up to item 3 (name and digit settings done).
std::string UpToIndustry() { return std::string(NewCode) + "新銘柄{Enter}{Enter}0{Enter}3{Enter}"; }

// Searches the whole row, so a negative check also catches text drawn at an unexpected column,
// which EXPECT_SHOWS at a fixed position would miss.
bool Shows(const Registration& s, int row, std::string_view text) {
    return s.Row(row).find(text) != std::string::npos;
}

// Lengths count CP932 bytes: seven kana are 14 bytes and refused, six kana and "A" are 13 and
// taken.
TEST(RegistrationForm, NameOfFourteenBytesIsAskedAgainAndThirteenTaken) {
    Registration s;
    EXPECT_FALSE(s.Keys(std::string(NewCode) + "あいうえおかき{Enter}"));
    EXPECT_EQ(s.Showing(23, 5, "              "), "              ");
    EXPECT_FALSE(Shows(s, 21, "訂正=[BS]"));

    Registration t;
    // The second name is typed with no keys to erase the first, so it comes out right only if the
    // refusal emptied the field.
    EXPECT_FALSE(t.Keys(std::string(NewCode) + "あいうえおかき{Enter}あいうえおかA{Enter}"));
    EXPECT_SHOWS(t, 23, 5, "あいうえおかA");
    EXPECT_SHOWS(t, 28, 21, "訂正=[BS]      OK= CR ");
    EXPECT_EQ(t.Fg(47, 21), 4);
    // [BS] reads the name again; Enter takes it and blanks the hint.
    Registration u;
    // Each name needs two Enters, one to end the typing and one at the hint line; [BS] in place of
    // the second reopens the name.
    EXPECT_FALSE(u.Keys(std::string(NewCode) + "旧名{Enter}{BS}新名{Enter}{Enter}"));
    EXPECT_EQ(rt::Cp932ToUtf8(u.P().tables.index.NA(1, 1)), "新名");
    EXPECT_EQ(u.Showing(18, 4, "                  "), "                  ");
    EXPECT_SHOWS(u, 46, 4, "1.株価の桁調整  0 ⇒ ");
}

TEST(RegistrationForm, DigitSettingsShowTheirHelpAndValues) {
    Registration s;
    EXPECT_FALSE(s.Keys(std::string(NewCode) + "新銘柄{Enter}{Enter}"));
    EXPECT_SHOWS(s, 34, 12, "株価桁補正：3;3桁, 2;2桁, 1;1桁下, 0;無調整");
    EXPECT_SHOWS(s, 34, 13, "出来高調整：3:Vexmora;無調整");
    EXPECT_SHOWS(s, 46, 16, "0:Vexmora;10^(-3)");
    EXPECT_EQ(s.Fg(46, 4), 6);
    EXPECT_EQ(s.Fg(48, 4), 5);
    EXPECT_EQ(s.Fg(62, 4), 4);

    Registration t;
    EXPECT_FALSE(t.Keys(UpToIndustry()));
    EXPECT_SHOWS(t, 46, 5, "2.出来高桁調整  3 ⇒3");  // the value typed shows in place of the one before
    EXPECT_EQ(t.P().tables.attr.KTJD(1), 3);
    // The help makes way for the industry table.
    EXPECT_SHOWS(t, 34, 12, " 3:水農産      4:建設      5:住宅");
    EXPECT_SHOWS(t, 34, 20, "27:電力ガス");
    EXPECT_EQ(t.Fg(34, 12), 6);
    EXPECT_EQ(t.Fg(37, 12), 7);
    EXPECT_SHOWS(t, 46, 6, "3.業種管理区分  0 ⇒ ");
}

TEST(RegistrationForm, IndustryCodeOutsideThreeToTwentySevenIsAskedAgain) {
    // 2 and 28 lie just outside the range. The empty entry and "0" make sure that the 0 shown as
    // the present value cannot be accepted by pressing Enter.
    for (const char* entry : {"2", "28", "", "0"}) {
        Registration s;
        EXPECT_FALSE(s.Keys(UpToIndustry() + entry + "{Enter}")) << entry;
        EXPECT_FALSE(Shows(s, 7, "4.")) << entry;
        EXPECT_SHOWS(s, 34, 12, " 3:水農産");  // the table still stands
    }
    for (const char* entry : {"3", "27"}) {
        Registration s;
        EXPECT_FALSE(s.Keys(UpToIndustry() + entry + "{Enter}")) << entry;
        EXPECT_SHOWS(s, 46, 7, "4.信用 (0,1) ");
        EXPECT_EQ(s.Text(13), "") << entry;  // the table is gone, the margin help stands
        EXPECT_SHOWS(s, 58, 12, "2:日々公表");
        // The code is already in the record here, long before the confirmation.
        EXPECT_EQ(StockMasterRecord(s.P().registration.record).Get(mf::GCD), std::stoi(entry));
    }
}

TEST(RegistrationForm, MarketKeyHighlightsItsMarket) {
    Registration s;
    // The market key has no Enter after it: it acts at once. On row 9 the text starts at column 3,
    // which puts the "P" of Prime at 17 and the "S" of Standard at 26, the two cells whose colours
    // are compared.
    EXPECT_FALSE(s.Keys(UpToIndustry() + "16{Enter}1{Enter}100{Enter}2"));
    EXPECT_SHOWS(s, 3, 9, "6.管理市場 [1]Prime [2]Standard [3]Growth ");
    EXPECT_EQ(s.Fg(26, 9), 15);
    EXPECT_EQ(s.Fg(17, 9), 7);
    EXPECT_EQ(s.P().tables.attr.SHIJO(1), 2);
    EXPECT_SHOWS(s, 28, 21, "訂正=[BS]      OK= CR ");
    // [BS] asks the market again, with nothing highlighted until a key.
    Registration t;
    EXPECT_FALSE(t.Keys(UpToIndustry() + "16{Enter}1{Enter}100{Enter}2{BS}"));
    EXPECT_EQ(t.Fg(26, 9), 7);
    EXPECT_EQ(t.Text(21), "");
}

// A key other than 1-3 at the first pass chooses nothing on the screen; the stock is in the
// market it is registered in.
TEST(RegistrationForm, OtherMarketKeyGivesTheCurrentMarket) {
    Registration s;
    EXPECT_FALSE(s.Keys(UpToIndustry() + "16{Enter}1{Enter}100{Enter}x"));
    // Scans the full row because a highlight on any of the three markets would be wrong.
    for (int col = 0; col < 80; ++col) EXPECT_NE(s.Fg(col, 9), 15) << col;
    EXPECT_EQ(s.P().tables.attr.SHIJO(1), s.P().market.SIJO);
    EXPECT_SHOWS(s, 28, 21, "訂正=[BS]      OK= CR ");
}

TEST(RegistrationForm, FiguresAreTypedAtTheirPlacesThenTheConfirmation) {
    Registration s;
    EXPECT_FALSE(s.Keys(std::string(NewCode) + FormKeys(Typed())));
    EXPECT_SHOWS(s, 5, 10, "本銘柄登録日 25/06/05");
    // Decimals differ by item: sales and profits show two, while items 16 and 18 show one.
    EXPECT_SHOWS(s, 3, 12, "7.今期の売上高 ⇒    1200.00");
    EXPECT_SHOWS(s, 2, 16, "10.来期経常利益 ⇒    120.00");
    EXPECT_SHOWS(s, 40, 12, "13.今期１株利益 ⇒   35.50");
    EXPECT_SHOWS(s, 40, 16, "16.資本計純資産 ⇒    800.0");
    EXPECT_SHOWS(s, 59, 17, "(億円)");
    EXPECT_SHOWS(s, 40, 19, "18.最近の最安値 ⇒   900.0");
    EXPECT_EQ(s.Fg(40, 19), 6);
    EXPECT_EQ(s.Fg(43, 19), 7);
    EXPECT_EQ(s.Fg(59, 19), 5);
    EXPECT_SHOWS(s, 20, 22, "登録OK= CR     訂正=番号指定 ⇒ ");
    EXPECT_EQ(s.P().registration.REV, 1);
    EXPECT_EQ(s.P().console.ICA, 0);  // set only by the first check of the confirmation
    const RegistrationFigures& f = s.P().registration.figures;
    EXPECT_EQ(f.UAG1, 1200);
    EXPECT_EQ(f.GPS1, 35.5f);
    EXPECT_EQ(f.MAX, 1500);
    EXPECT_EQ(f.MIN, 900);
    // KBNS is kept in the attribute table, not in RegistrationFigures, so it needs its own check
    // here and in the re-entry test.
    EXPECT_EQ(s.P().tables.attr.KBNS(1), 800);
}

TEST(RegistrationForm, ConfirmationAsksAgainForNumbersOutsideZeroToEighteen) {
    for (const char* entry : {"19", "-1", "1/2"}) {
        Registration s;
        EXPECT_FALSE(s.Keys(std::string(NewCode) + FormKeys(Typed()) + entry + "{Enter}")) << entry;
        EXPECT_SHOWS(s, 20, 22, "登録OK= CR     訂正=番号指定 ⇒ ");
        // The figure typed earlier must still stand, showing that a refused number leaves the form
        // as it was.
        EXPECT_EQ(s.Text(15).find("15.財務・総資産 ⇒   2000.0") != std::string::npos, true);
        EXPECT_EQ(s.P().console.ICA, 1);
    }
}

TEST(RegistrationForm, ReenteredFigureChangesThatFigureOnly) {
    Registration s;
    EXPECT_FALSE(s.Keys(std::string(NewCode) + FormKeys(Typed()) + "15{Enter}2500{Enter}"));
    EXPECT_SHOWS(s, 59, 15, "  2500.0");
    EXPECT_EQ(s.Fg(59, 15), 6);
    // Holds the typed figures with only JSAN changed from 2000 to 2500. Comparing member by member
    // exposes a re-entry that lands in a neighbouring figure.
    RegistrationFigures expected;
    expected.UAG1 = 1200, expected.UAG2 = 1300, expected.KJO1 = 100, expected.KJO2 = 120;
    expected.JRI1 = 50, expected.JRI2 = 60, expected.GPS1 = 35.5f, expected.GPS2 = 40;
    expected.JSAN = 2500, expected.MAX = 1500, expected.MIN = 900;
    const RegistrationFigures& f = s.P().registration.figures;
    for (auto m : {&RegistrationFigures::UAG1, &RegistrationFigures::UAG2, &RegistrationFigures::KJO1,
                   &RegistrationFigures::KJO2, &RegistrationFigures::JRI1, &RegistrationFigures::JRI2,
                   &RegistrationFigures::GPS1, &RegistrationFigures::GPS2, &RegistrationFigures::JSAN,
                   &RegistrationFigures::MAX, &RegistrationFigures::MIN})
        EXPECT_EQ(f.*m, expected.*m);
    EXPECT_EQ(s.P().tables.attr.KBNS(1), 800);

    // An empty entry keeps the value.
    Registration t;
    // Here Enter alone is an answer, unlike at the industry code of the first pass, where it is
    // asked again.
    EXPECT_FALSE(t.Keys(std::string(NewCode) + FormKeys(Typed()) + "16{Enter}{Enter}"));
    EXPECT_EQ(t.P().tables.attr.KBNS(1), 800);
    EXPECT_SHOWS(t, 20, 22, "登録OK= CR     訂正=番号指定 ⇒ ");
}

TEST(RegistrationForm, ReenteredSettingsAreStoredInTheRecord) {
    Registration s;
    EXPECT_FALSE(s.Keys(std::string(NewCode) + FormKeys(Typed()) + "4{Enter}2{Enter}"));
    EXPECT_SHOWS(s, 60, 7, "  2");
    EXPECT_EQ(s.Fg(62, 7), 4);
    const StockMasterRecord r(s.P().registration.record);
    // The setting is a 2-byte integer stored low byte first, so 2 becomes the bytes 2, 0.
    EXPECT_EQ(r.Bytes()[160], 2);
    EXPECT_EQ(r.Bytes()[161], 0);
    EXPECT_EQ(s.P().tables.attr.SFLG(1), 2);

    // Re-entry takes what a 2-byte field holds: 99999 is asked again, then 3 is taken.
    Registration t;
    EXPECT_FALSE(t.Keys(std::string(NewCode) + FormKeys(Typed()) + "2{Enter}99999{Enter}"));
    EXPECT_EQ(t.P().tables.attr.KTJD(1), 3);
    EXPECT_EQ(t.Showing(67, 5, "       "), "       ");  // the entry waits again, emptied

    Registration u;
    // Both the table and the record must take the 1; a change to just one of them would leave the
    // two disagreeing.
    EXPECT_FALSE(u.Keys(std::string(NewCode) + FormKeys(Typed()) + "2{Enter}99999{Enter}1{Enter}"));
    EXPECT_EQ(u.P().tables.attr.KTJD(1), 1);
    EXPECT_EQ(StockMasterRecord(u.P().registration.record).Get(mf::KETAJD), 1);
    EXPECT_SHOWS(u, 20, 22, "登録OK= CR     訂正=番号指定 ⇒ ");

    Registration v;
    // The range 3 to 27 also applies on re-entry: 30 is refused and the 16 of the first pass
    // stays.
    EXPECT_FALSE(v.Keys(std::string(NewCode) + FormKeys(Typed()) + "3{Enter}30{Enter}"));
    EXPECT_EQ(v.P().tables.attr.GCD(1), 16);
}

// Re-entry cuts a long name to 14 bytes where the first pass asks again. Eight kana (16 bytes)
// lose the last one. "A" and seven kana are 15 bytes, so byte 14 is the first half of the seventh
// kana; that half is dropped too, leaving 13 bytes.
TEST(RegistrationForm, ReenteredNameIsCutAfterItsLastWholeCharacter) {
    Registration s;
    EXPECT_FALSE(s.Keys(std::string(NewCode) + FormKeys(Typed()) + "0{Enter}あいうえおかきく{Enter}"));
    EXPECT_EQ(rt::Cp932ToUtf8(s.P().tables.index.NA(1, 1)), "あいうえおかき");
    Registration t;
    EXPECT_FALSE(t.Keys(std::string(NewCode) + FormKeys(Typed()) + "0{Enter}Aあいうえおかき{Enter}"));
    EXPECT_EQ(rt::Cp932ToUtf8(t.P().tables.index.NA(1, 1)), "Aあいうえおか");
    Registration u;
    EXPECT_FALSE(u.Keys(std::string(NewCode) + FormKeys(Typed()) + "0{Enter}{Enter}"));
    EXPECT_EQ(rt::Cp932ToUtf8(u.P().tables.index.NA(1, 1)), "新銘柄");
}

TEST(RegistrationForm, EnterAloneAtTheConfirmationSaves) {
    Registration s;
    EXPECT_FALSE(s.Keys(std::string(NewCode) + FormKeys(Typed()) + "{Enter}"));
    EXPECT_SHOWS(s, 7, 22, "株価データ：スキップ(別登録データがある場合のみ)=[SPC]   入力= CR");
    EXPECT_EQ(s.Text(3), "");  // the form was cleared
    // The code is in the index table by the time the price data question is asked.
    EXPECT_EQ(s.P().tables.index.CD(1, 1), "9876");
}

// Without figures, FormKeys ends with the space key at the hint, and the form goes straight to the
// price data question with no confirmation. The placeholders, such as 600 for UAG1 and 50 for
// KBNS, are set as if they had been typed.
TEST(RegistrationForm, SkippedFiguresSaveAtOnceWithThePlaceholders) {
    Registration s;
    EXPECT_FALSE(s.Keys(std::string(NewCode) + FormKeys()));
    EXPECT_SHOWS(s, 7, 22, "株価データ：スキップ(別登録データがある場合のみ)=[SPC]   入力= CR");
    EXPECT_SHOWS(s, 32, 21, "スキップ=[SPC]");
    EXPECT_EQ(s.Fg(32, 21), 15);
    EXPECT_EQ(s.P().registration.EAT, 1);
    EXPECT_EQ(s.P().registration.figures.UAG1, 600);
    EXPECT_EQ(s.P().tables.attr.KBNS(1), 50);
}

}  // namespace
}  // namespace zen::test
