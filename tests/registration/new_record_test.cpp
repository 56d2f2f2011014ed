#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "registration_fixture.h"
#include "store/master_record.h"

namespace zen::test {
namespace {

// The record a registration of 9876 with these settings and figures is to write: every other
// field blank or zero.
zen::MasterRecordBytes ExpectedRecord(const FormInput& f, float UAG1, float UAG2, float KJO1, float KJO2,
                                      float JRI1, float JRI2, float GPS1, float GPS2, float JSAN,
                                      float KBNS, float MIN, float MAX) {
    zen::MasterRecordBytes bytes = NewMasterRecord();
    StockMasterRecord r(bytes);
    r.Set(mf::CODE, "9876");
    r.Set(mf::MEI, rt::Utf8ToCp932(f.name));
    r.Set(mf::SHIJO, std::stoi(f.market));
    r.Set(mf::UAG1, UAG1);
    r.Set(mf::UAG2, UAG2);
    r.Set(mf::KJO1, KJO1);
    r.Set(mf::KJO2, KJO2);
    r.Set(mf::JRI1, JRI1);
    r.Set(mf::JRI2, JRI2);
    r.Set(mf::GPS1, GPS1);
    r.Set(mf::GPS2, GPS2);
    r.Set(mf::MIN, MIN);
    r.Set(mf::MAX, MAX);
    r.Set(mf::JSAN, JSAN);
    r.Set(mf::DW, 1);
    r.Set(mf::MED, 250605);
    r.Set(mf::SFLG, std::stoi(f.SFLG));
    r.Set(mf::KBNS, KBNS);
    r.Set(mf::KETAJK, std::stoi(f.KTJK));
    r.Set(mf::KETAJD, std::stoi(f.KTJD));
    r.Set(mf::GCD, std::stoi(f.GCD));
    r.Set(mf::BSUT, std::stoi(f.BSUNT));
    return bytes;
}

FormInput Settings() {
    FormInput f;
    f.name = "新日本テスト";
    f.KTJK = "1", f.KTJD = "2", f.GCD = "21", f.SFLG = "2", f.BSUNT = "500", f.market = "3";
    return f;
}

// After a chart has been drawn, file 1's buffer holds that stock's record with all its analysis
// results: none of it may reach the new stock.
TEST(NewStockRecord, SkippedFiguresAndHistoryWriteThePlaceholdersAndNothingElse) {
    Registration s(Stocks(3));
    s.WritePriceFile("1301", WaveBars());
    const FormInput f = Settings();
    EXPECT_FALSE(s.Keys("1{Enter}9" "61{SPC}" + RegisterKeys("9876d", f)));
    ASSERT_EQ(s.MasterRecords(), 4);
    zen::MasterRecordBytes charted = s.Record(1);
    EXPECT_GT(StockMasterRecord(charted).Get(mf::MAX), 0);  // the chart wrote its results
    const zen::MasterRecordBytes expected =
        ExpectedRecord(f, 600, 800, 300, 400, 100, 200, 20, 30, 500, 50, 500, 600);
    const zen::MasterRecordBytes written = s.Record(4);
    for (std::size_t i = 0; i < written.size(); ++i)
        EXPECT_EQ(written[i], expected[i]) << "byte " << i;
    EXPECT_FALSE(std::filesystem::exists(s.Market() / "K9" / "D9876"));
    // The list follows, with the new stock at the end.
    EXPECT_SHOWS(s, 0, 5, "   4.9876D新日本");
}

TEST(NewStockRecord, TypedFiguresAreWrittenAsTyped) {
    Registration s(Stocks(1));
    FormInput f = Settings();
    f.figures = {"1200", "1300", "100", "120", "50", "60", "35.5", "40", "2000", "800", "1500", "900"};
    EXPECT_FALSE(s.Keys("61{SPC}9876d{Enter}" + FormKeys(f) + "{Enter}{SPC}"));
    const zen::MasterRecordBytes expected =
        ExpectedRecord(f, 1200, 1300, 100, 120, 50, 60, 35.5f, 40, 2000, 800, 900, 1500);
    EXPECT_EQ(s.Record(2), expected);
    EXPECT_EQ(s.P().tables.attr.DW(2), 1);
    EXPECT_EQ(s.P().tables.attr.DWW(2), 0);
}

// A number used before by a stock of a larger master (here the tables still hold what a master
// of more stocks left) starts empty.
TEST(NewStockRecord, ANumberUsedBeforeStartsEmpty) {
    Registration s(Stocks(2));
    EXPECT_FALSE(s.Keys(""));
    StockAttributeTables& a = s.P().tables.attr;
    a.DT(3) = 250101;
    a.WF0(3) = 777;
    a.DWW(3) = 1;
    a.ROE(3) = 12;
    a.KBNS(3) = 99;
    const FormInput f = Settings();
    EXPECT_FALSE(s.Keys("61{SPC}" + RegisterKeys("9876d", f)));
    EXPECT_EQ(s.Record(3), ExpectedRecord(f, 600, 800, 300, 400, 100, 200, 20, 30, 500, 50, 500, 600));
}

// Enter at the question opens the typed entry of the new stock's history (other keys are
// ignored); nothing is written meanwhile.
TEST(NewStockRecord, EnterAtTheQuestionOpensThePriceHistoryEntry) {
    Registration s(Stocks(1));
    const std::vector<std::uint8_t> before = s.MasterBytes();
    EXPECT_FALSE(s.Keys("61{SPC}9876d{Enter}" + FormKeys() + "x{Enter}"));
    EXPECT_SHOWS(s, 10, 0, "登録データ入力    No.9876D 新銘柄");
    for (auto [col, fg] : {std::pair{10, 5}, {28, 7}, {31, 4}, {35, 4}, {37, 7}}) EXPECT_EQ(s.Fg(col, 0), fg) << col;
    EXPECT_SHOWS(s, 9, 6, "No   1／150 ⇒ ");
    EXPECT_EQ(s.P().registration.KNEW, 1);
    EXPECT_EQ(s.MasterBytes(), before);

    Registration t(Stocks(1));
    EXPECT_FALSE(t.Keys("61{SPC}9876d{Enter}" + FormKeys()));
    EXPECT_SHOWS(t, 7, 22, "株価データ：スキップ(別登録データがある場合のみ)=[SPC]   入力= CR");
    EXPECT_EQ(t.P().registration.KNEW, 0);

    Registration u(Stocks(1));
    EXPECT_FALSE(u.Keys("61{SPC}9876d{Enter}" + FormKeys() + "{SPC}"));
    EXPECT_EQ(u.MasterRecords(), 2);
}

}  // namespace
}  // namespace zen::test
