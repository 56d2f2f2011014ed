#include <gtest/gtest.h>

#include <set>

#include "maintenance/transfer_fixture.h"

namespace zen::test {
namespace {

// The keys from the heading screen to the list: source C:\D1, destination E:\D1, then the kind.
constexpr const char* ToList = "c1e1{Enter}";
constexpr const char* Individual = "1{Enter}";
constexpr const char* IndividualOverwrite = "1{SPC}";
constexpr const char* ResultsByResultsDate = "2{SPC}{SPC}";

// 70 source stocks in C:\D1, record 3 being 1301, each with its price file.
class Transfer : public TransferHome {
public:
    Transfer() {
        std::vector<PatternStock> rows = PatternStocks(70);
        rows[2].code = "1301";
        source = WritePatternMaster("C/D1", rows);
        for (const PatternStock& s : rows) prices.push_back(WritePatternPriceFile("C/D1", s.code, static_cast<int>(prices.size())));
    }
    bool Keys(const std::string& keys) { return Run(keys, StartStockTransfer); }
    // Transfers with the individual addition, one entry each.
    bool Enter(const std::vector<std::string>& entries, const std::string& kind = Individual) {
        std::string k = std::string(ToList) + kind;
        for (const std::string& e : entries) k += "1" + e + "{Enter}";
        return Keys(k);
    }
    std::vector<Bytes> source;
    std::vector<Bytes> prices;
};

TEST(TransferDirectories, DriveKeysOutsideTheDrivesAreAskedAgainAndCaseIsKept) {
    Transfer t;
    EXPECT_FALSE(t.Keys("x1%lZ"));
    EXPECT_SHOWS(t, 18, 9, "転送元ドライブ (例 c) ⇒ ");
    EXPECT_EQ(t.Showing(43, 9, " "), " ");  // nothing taken
    EXPECT_FALSE(t.Keys("xC"));
    EXPECT_SHOWS(t, 43, 9, "C");
    EXPECT_SHOWS(t, 24, 11, "ディレクトリー  ⇒ ");
    EXPECT_FALSE(t.Keys("C7x2"));  // directory keys outside 1-4 are ignored
    EXPECT_SHOWS(t, 43, 11, "C:\\D2\\");
    EXPECT_FALSE(t.Keys("C2#k"));
    EXPECT_SHOWS(t, 43, 13, "k");
}

TEST(TransferDirectories, DestinationKeyFiveIsTheFirstDirectory) {
    Transfer t;
    EXPECT_FALSE(t.Keys("c2e5"));
    EXPECT_SHOWS(t, 43, 15, "e:\\D1\\");
    EXPECT_SHOWS(t, 26, 21, "中止=[Esc]   訂正=[BS]   OK= CR ");
}

// [BS] asks all four again; [Esc] at a drive prompt or the confirmation leaves for the edit menu.
TEST(TransferDirectories, BackspaceAsksAgainAndEscapeLeaves) {
    Transfer t;
    EXPECT_FALSE(t.Keys("c2e3{BS}"));
    EXPECT_EQ(t.Text(11), "                                        中止=[Esc]");
    EXPECT_EQ(t.Text(15), "");
    for (const char* keys : {"{Esc}", "c1{Esc}", "c1e1{Esc}"}) {
        Transfer u;
        EXPECT_FALSE(u.Keys(keys));
        EXPECT_SHOWS(u, 58, 3, "編集") << keys;
    }
}

TEST(TransferDirectories, TheSameDirectoryIsRefused) {
    Transfer t;
    EXPECT_FALSE(t.Keys("c1C1{Enter}"));
    EXPECT_SHOWS(t, 26, 22, "転送元と転送先が同じです. 確認=[SPC]");
    EXPECT_FALSE(t.Keys("c1C1{Enter}{SPC}"));
    EXPECT_SHOWS(t, 18, 9, "転送元ドライブ (例 c) ⇒ ");
    EXPECT_EQ(t.Text(20), "");
    EXPECT_EQ(t.P().market.TEN, 0);
}

TEST(TransferDirectories, AMissingDestinationDirectoryIsNamedAndAskedAgain) {
    Transfer t;
    fs::remove_all(t.Dir("E/D2"));
    EXPECT_FALSE(t.Keys("c1E2{Enter}"));
    EXPECT_SHOWS(t, 25, 22, "E:\\D2 が存在しません  確認=[SPC]");
    EXPECT_FALSE(t.Keys("c1E2{Enter}x"));
    EXPECT_EQ(t.Text(22), "");
    EXPECT_SHOWS(t, 15, 2, "【 編集対象ドライブの指定 】");  // the heading stays
    EXPECT_SHOWS(t, 40, 11, "中止=[Esc]");
}

// A drive without its folder does not answer: its message, then [SPC] starts the transfer again.
TEST(TransferDirectories, ADriveThatDoesNotAnswerStartsAgain) {
    Transfer t;
    EXPECT_FALSE(t.Keys("c1g1{Enter}"));
    EXPECT_SHOWS(t, 20, 21, "利用できないドライブ名を指定しています");
    EXPECT_FALSE(t.Keys("c1g1{Enter}{SPC}"));
    EXPECT_SHOWS(t, 18, 9, "転送元ドライブ (例 c) ⇒ ");
    EXPECT_EQ(t.Text(21), "");
}

// A source directory without its master is named as a missing destination is; no empty master
// is made there.
TEST(TransferDirectories, ASourceWithoutItsMasterIsNamedAndAskedAgain) {
    Transfer t;
    EXPECT_FALSE(t.Keys("e2c1{Enter}"));
    EXPECT_SHOWS(t, 25, 22, "e:\\D2 が存在しません  確認=[SPC]");
    EXPECT_FALSE(fs::exists(t.Dir("E/D2/ECONO.DAT")));
    EXPECT_FALSE(t.Keys("e2c1{Enter}x"));
    EXPECT_SHOWS(t, 40, 11, "中止=[Esc]");
}

TEST(TransferDirectories, AFullDestinationShowsTheDiskFullScreenBeforeAnyOpen) {
    Transfer t;
    t.rt.home.LimitFreeSpace(11);  // one stock's room less than the one it takes
    EXPECT_FALSE(t.Keys(ToList));
    EXPECT_SHOWS(t, 28, 8, "データディスクが満杯です");
    EXPECT_EQ(t.P().market.TEN, 0);
    EXPECT_FALSE(fs::exists(t.Dir("E/D1/ECONO.DAT")));
    EXPECT_FALSE(t.Keys(std::string(ToList) + "x{Enter}"));
    EXPECT_SHOWS(t, 58, 3, "編集");  // no word on results data: no kind was chosen
}

TEST(TransferDirectories, TheModePromptsSetTheKind) {
    struct Case {
        const char* keys;
        TransferMode mode;
    };
    const Case cases[] = {
        {"1{Enter}", {1, 0, 0, 0}},       {"1{SPC}", {1, 1, 0, 0}},       {"2{Enter}", {0, 0, 1, 0}},
        {"2{SPC}{SPC}", {0, 0, 1, 1}},    {"2{SPC}{Enter}", {0, 0, 1, 2}}, {"x1x{Enter}", {1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Transfer t;
        EXPECT_FALSE(t.Keys(std::string(ToList) + c.keys));
        const TransferMode& m = t.P().maintenance.transfer.mode;
        EXPECT_EQ(m.KTEN, c.mode.KTEN) << c.keys;
        EXPECT_EQ(m.KOVW, c.mode.KOVW) << c.keys;
        EXPECT_EQ(m.ETEN, c.mode.ETEN) << c.keys;
        EXPECT_EQ(m.EOVW, c.mode.EOVW) << c.keys;
        EXPECT_SHOWS(t, 1, 0, "転送元　銘柄名，コード番号一覧");
    }
}

TEST(TransferList, ShowsTheSourceAndItsRoom) {
    Transfer t;
    EXPECT_FALSE(t.Keys(std::string(ToList) + Individual));
    EXPECT_SHOWS(t, 38, 0, "転送先=    0");
    EXPECT_SHOWS(t, 0, 2, "   1 2001D銘柄1 ");
    EXPECT_SHOWS(t, 48, 11, "  70 2070D銘柄70");
    EXPECT_SHOWS(t, 72, 0, "p  1/ 1");
    EXPECT_SHOWS(t, 24, 23, "メニュー=[9]      転送銘柄指定=[1]");
    EXPECT_EQ(t.CellAt(0, 2).fg, 6);   // weekly bars kept: the number in colour 6
    EXPECT_EQ(t.CellAt(5, 2).fg, 4);   // the code
    EXPECT_EQ(t.CellAt(9, 2).fg, 7);   // "D" and the name
}

// The first and the last of several pages, and the page prompt.
TEST(TransferList, PagesAndTheirKeyLines) {
    TransferHome t;
    t.WritePatternMaster("C/D1", PatternStocks(201));
    const std::string list = std::string(ToList) + Individual;
    EXPECT_FALSE(t.Run(list, StartStockTransfer));
    EXPECT_SHOWS(t, 14, 23, "メニュー=[9]  転送銘柄指定=[1]  頁指定=[2]  次頁= CR");
    EXPECT_SHOWS(t, 72, 0, "p  1/ 3");
    EXPECT_FALSE(t.Run(list + "{Enter}", StartStockTransfer));
    EXPECT_SHOWS(t, 7, 23, "メニュー=[9]  転送銘柄指定=[1]  頁指定=[2]  前頁=[SPC]  次頁= CR");
    EXPECT_SHOWS(t, 0, 2, " 101 2101D");
    EXPECT_FALSE(t.Run(list + "2" + "0{Enter}4{Enter}3{Enter}", StartStockTransfer));
    EXPECT_SHOWS(t, 14, 23, "メニュー=[9]   転送銘柄指定=[1]   頁指定=[2]   前頁=[SPC]");
    EXPECT_SHOWS(t, 0, 2, " 201 2201D");
    EXPECT_EQ(t.Text(3), "");
    EXPECT_FALSE(t.Run(list + "23{Enter}{SPC}", StartStockTransfer));
    EXPECT_SHOWS(t, 0, 2, " 101 2101D");
    // Enter on the last page with no entry made leaves as "9" does.
    EXPECT_FALSE(t.Run(list + "23{Enter}{Enter}", StartStockTransfer));
    EXPECT_SHOWS(t, 58, 3, "編集");
}

// Entries, by what was typed (a message's key included): which source stocks reach the
// destination, in record order, and how many entries counted.
TEST(TransferList, NumberEntries) {
    struct Case {
        const char* keys;  // after the list's "1"
        std::vector<std::string> transferred;
        int CT;
    };
    const Case cases[] = {
        {"3{Enter}", {"1301"}, 1},
        {"3{Enter}13{Enter}", {"1301"}, 2},  // the same stock again: skipped silently
        {"10-5{Enter}", {"2010"}, 1},
        {"5-7{Enter}", {"2005", "2006", "2007"}, 1},
        {"54,,68{Enter}x", {"2054", "2068"}, 1},
        {"54,{Enter}x", {"2054"}, 0},  // then asked again, not counted
        {"71{Enter}x", {}, 0},
        {"0-3{Enter}x", {}, 0},
        {"5-10,3{Enter}x", {}, 0},
        {"5*{Enter}", {"2005"}, 1},
        {"4.6{Enter}", {"2005"}, 1},
        {"*{Enter}+*{Enter}", {}, 0},
    };
    for (const Case& c : cases) {
        Transfer t;
        EXPECT_FALSE(t.Keys(std::string(ToList) + Individual + "1" + c.keys));
        EXPECT_EQ(t.Codes("E/D1"), c.transferred) << c.keys;
        EXPECT_EQ(t.P().maintenance.transfer.CT, c.CT) << c.keys;
    }
}

TEST(TransferList, MessagesOfTheNumberEntry) {
    struct Case {
        const char* entry;
        int col, row;
        const char* message;
    };
    const Case cases[] = {
        {"5-10,3", 16, 22, "ハイフンとコンマの混合指定はできません  CR で再指定"},
        {"54,,68", 22, 23, "範囲外の番号指定はスキップ. 確認=[SPC]"},
        {"54,", 22, 23, "範囲外の登録番号が入力されています. 確認=[SPC]"},
        {"99", 22, 23, "範囲外の登録番号が入力されています. 確認=[SPC]"},
    };
    for (const Case& c : cases) {
        Transfer t;
        EXPECT_FALSE(t.Keys(std::string(ToList) + Individual + "1" + c.entry + "{Enter}"));
        EXPECT_SHOWS(t, c.col, c.row, c.message) << c.entry;
    }
    Transfer t;  // after the mixing message nothing was transferred and the prompt comes again
    EXPECT_FALSE(t.Keys(std::string(ToList) + Individual + "15-10,3{Enter}x"));
    EXPECT_SHOWS(t, 1, 22, "転送番号(例 5-10 or 54,68  終了=CR ) ⇒ ");
    EXPECT_TRUE(t.Codes("E/D1").empty());
}

// An empty destination takes the stock as its record 1: all 512 bytes of the source record, and
// its price file under the same path.
TEST(TransferStock, AnAdditionCopiesTheWholeRecordAndThePriceFile) {
    Transfer t;
    EXPECT_FALSE(t.Enter({"3"}));
    const std::vector<Bytes> dest = t.Records("E/D1");
    ASSERT_EQ(dest.size(), 1u);
    EXPECT_EQ(dest[0], t.source[2]);
    EXPECT_EQ(t.P().market.TMAX, 1);
    EXPECT_EQ(FileBytes(t.PriceFileIn("E/D1", "1301")), t.prices[2]);
    EXPECT_EQ(FileBytes(t.Dir("C/D1/ECONO.DAT")).size(), 70u * MasterRecordLength);
    EXPECT_EQ(t.Records("C/D1")[2], t.source[2]);  // the source is left as it was
    // The page drawn afresh shows the stock transferred in colour 3, and the new count.
    EXPECT_EQ(t.CellAt(0, 4).fg, 3);
    EXPECT_EQ(t.CellAt(9, 4).fg, 3);
    EXPECT_SHOWS(t, 38, 0, "転送先=    1");
    EXPECT_SHOWS(t, 24, 23, "転送終了=[9]      転送銘柄指定=[1]");
}

TEST(TransferStock, AnOverwriteKeepsTheDestinationsOwnFields) {
    Transfer t;
    PatternStock other{"1301", "旧銘柄", 250401, 250331};
    const std::vector<Bytes> before = t.WritePatternMaster("E/D1", {{"7203", "トヨタ"}, other}, 40);
    EXPECT_FALSE(t.Enter({"3"}, IndividualOverwrite));
    const std::vector<Bytes> after = t.Records("E/D1");
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], before[0]);
    for (int at = 0; at < MasterRecordLength; ++at) {
        const bool kept = (at >= 142 && at < 144) || (at >= 208 && at < 212) || (at >= 336 && at < 338) || at >= 340;
        EXPECT_EQ(after[1][at], kept ? before[1][at] : t.source[2][at]) << "byte " << at;
    }
    EXPECT_EQ(FileBytes(t.PriceFileIn("E/D1", "1301")), t.prices[2]);
}

TEST(TransferStock, ALaterDestinationPriceDateAsksBeforeTheOverwrite) {
    Transfer t;
    const std::vector<Bytes> before = t.WritePatternMaster("E/D1", {{"1301", "旧銘柄", 250610}}, 40);
    EXPECT_FALSE(t.Enter({"3"}, IndividualOverwrite));
    EXPECT_SHOWS(t, 14, 22, "株価更新：転送先=250610 元=250601 　OK=[CR]　 中止=[Esc]");
    EXPECT_FALSE(t.Keys(std::string(ToList) + IndividualOverwrite + "13{Enter}{Esc}"));
    EXPECT_EQ(t.Records("E/D1"), before);
    EXPECT_FALSE(fs::exists(t.PriceFileIn("E/D1", "1301")));
    EXPECT_EQ(t.P().maintenance.transfer.CT, 0);
    EXPECT_FALSE(t.Keys(std::string(ToList) + IndividualOverwrite + "13{Enter}{Enter}"));
    EXPECT_EQ(t.Records("E/D1")[0][0x40], t.source[2][0x40]);
}

TEST(TransferStock, ANewerResultsDateAtTheDestinationRefusesTheResultsOverwrite) {
    Transfer t;
    const std::vector<Bytes> before = t.WritePatternMaster("E/D1", {{"1301", "旧銘柄", 250601, 250930}}, 40);
    EXPECT_FALSE(t.Enter({"3-5"}, ResultsByResultsDate));
    EXPECT_SHOWS(t, 20, 22, "銘柄3    データは更新済み. 確認=[SPC]");
    EXPECT_EQ(t.Records("E/D1"), before);
}

// An overwrite whose code the destination does not hold writes nothing, price file included.
TEST(TransferStock, AnOverwriteWithoutItsTargetCopiesNothing) {
    Transfer t;
    EXPECT_FALSE(t.Enter({"3"}, IndividualOverwrite));
    EXPECT_SHOWS(t, 20, 22, "転送先に重ね書き対象銘柄なし　確認=[SPC]");
    EXPECT_FALSE(fs::exists(t.PriceFileIn("E/D1", "1301")));
    EXPECT_TRUE(t.Records("E/D1").empty());
    EXPECT_FALSE(t.Keys(std::string(ToList) + IndividualOverwrite + "13{Enter}x"));
    EXPECT_SHOWS(t, 58, 3, "編集");
    EXPECT_EQ(t.P().market.TEN, 0);
}

// A price file that cannot be copied (none at the source, no "K" folder at the destination)
// writes no record and marks nothing; the entry is dropped.
TEST(TransferStock, AFailedPriceFileCopyWritesNothing) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {{"C/D1/K2/D2005", {"2004"}},
                                                                        {"E/D1/K2", {}}};
    for (const auto& [missing, copied] : cases) {
        Transfer t;
        fs::remove_all(t.Dir(missing));
        EXPECT_FALSE(t.Enter({"4-6"}));
        EXPECT_SHOWS(t, 20, 22, "株価データを転送できません. 確認=[SPC]") << missing;
        EXPECT_FALSE(t.Keys(std::string(ToList) + Individual + "14-6{Enter}x"));
        EXPECT_EQ(t.Codes("E/D1"), copied) << missing;
        EXPECT_EQ(t.P().maintenance.transfer.FG[5], 0);
        EXPECT_EQ(t.P().maintenance.transfer.CT, 0);
        EXPECT_FALSE(fs::exists(t.PriceFileIn("E/D1", "2005")));
        EXPECT_EQ(t.Records("C/D1"), t.source);
    }
}

TEST(TransferStock, ResultsOnlyCopiesTheRecordAndNoPriceFile) {
    Transfer t;
    EXPECT_FALSE(t.Enter({"3"}, "2{Enter}"));
    ASSERT_EQ(t.Records("E/D1").size(), 1u);
    EXPECT_EQ(t.Records("E/D1")[0], t.source[2]);
    EXPECT_FALSE(fs::exists(t.PriceFileIn("E/D1", "1301")));
}

// A destination that holds all a master can takes no further stock: the disk-full screen.
TEST(TransferStock, AFullDestinationMasterTakesNoAppend) {
    Transfer t;
    Bytes full(static_cast<std::size_t>(IDX) * MasterRecordLength, 0);
    for (int r = 0; r < IDX; ++r) StockMasterRecord(std::span<std::uint8_t>(full).subspan(static_cast<std::size_t>(r) * MasterRecordLength, MasterRecordLength)).Set(mf::CODE, "9999");
    testing::FixtureHome::Write(t.Dir("E/D1/ECONO.DAT"), full);
    EXPECT_FALSE(t.Enter({"3"}));
    EXPECT_SHOWS(t, 28, 8, "データディスクが満杯です");
    EXPECT_EQ(FileBytes(t.Dir("E/D1/ECONO.DAT")).size(), full.size());
    EXPECT_FALSE(fs::exists(t.PriceFileIn("E/D1", "1301")));
}

// Ending a results-only overwrite in which no entry was made says so before the edit menu.
TEST(TransferEnd, AResultsOverwriteWithoutEntriesSaysSo) {
    Transfer t;
    EXPECT_FALSE(t.Keys(std::string(ToList) + ResultsByResultsDate + "1{Enter}"));
    EXPECT_SHOWS(t, 21, 22, "転送先の業績データはすべて更新済みです");
    EXPECT_FALSE(t.Keys(std::string(ToList) + ResultsByResultsDate + "1{Enter}x"));
    EXPECT_SHOWS(t, 58, 3, "編集");
    EXPECT_EQ(t.P().market.TEN, 0);
    EXPECT_EQ(t.P().market.KD, "C:\\D1\\");
    EXPECT_EQ(t.P().market.IX, 70);  // the current market's master again
}

}  // namespace
}  // namespace zen::test
