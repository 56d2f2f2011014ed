/*
 * Checks the layout of the master record and the writing of single fields into it, byte by byte.
 * The layout tests walk the field table and a new record in memory. The others start from a file
 * of three records, update record 2, close the files and compare the bytes on disk. Since the
 * comparison needs the files closed, another update in the same test must call Reset first.
 */
#include "store/master_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

#include "master_fixture.h"
#include "store/stock_master.h"

namespace zen::test {
namespace {

TEST(MasterLayout, HundredAndOneFieldsFillBytes0To339WithoutGaps) {
    ASSERT_EQ(MasterFieldTable.size(), 101u);
    // next is the first byte not yet covered, so a gap or an overlap shows as a different offset:
    // DT at 20 is four bytes wide, so the field after it must start at 24.
    int next = 0;
    for (const MasterFieldInfo& f : MasterFieldTable) {
        EXPECT_EQ(f.offset, next) << f.name;
        next = f.offset + f.width;
    }
    EXPECT_EQ(next, MasterFieldBytes);
}

// A record no stock has used: the text fields blank, every other byte zero.
TEST(MasterLayout, NewRecordHasBlankTextsAndZeroBytesElsewhere) {
    const MasterRecordBytes bytes = NewMasterRecord();
    const std::string texts[] = {"CODE", "MEI", "SB", "RCI", "WRCI", "DSA", "WSA", "WSB"};
    for (const MasterFieldInfo& f : MasterFieldTable) {
        const bool text = std::find(std::begin(texts), std::end(texts), f.name) != std::end(texts);
        for (int i = f.offset; i < f.offset + f.width; ++i)
            EXPECT_EQ(bytes[static_cast<std::size_t>(i)], text ? ' ' : 0) << f.name;
    }
    for (int i = MasterFieldBytes; i < MasterRecordLength; ++i) EXPECT_EQ(bytes[static_cast<std::size_t>(i)], 0) << i;
}

class MasterFieldWrite : public StoreHome {
protected:
    void SetUp() override { Reset(); }
    void Reset() {
        // Reset also runs inside loops, where the master may still be open, so the files are
        // closed before it is rewritten. before is read after the open, so it holds the file as
        // the update finds it.
        files.CloseAll();
        WriteBytes(Master(), Concat({MasterBytes(1), MasterBytes(2), MasterBytes(3)}));
        OpenStockMaster(files, market, flags);
        before = FileBytes(Master());
    }
    // The bytes of record 2 that differ from before; records 1 and 3 must be untouched.
    std::vector<int> ChangedBytesOfRecord2() {
        files.CloseAll();
        const Bytes after = FileBytes(Master());
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(RecordOf(after, 1), RecordOf(before, 1));
        EXPECT_EQ(RecordOf(after, 3), RecordOf(before, 3));
        std::vector<int> changed;
        const Bytes a = RecordOf(after, 2), b = RecordOf(before, 2);
        for (int i = 0; i < MasterRecordLength; ++i)
            if (a[i] != b[i]) changed.push_back(i);
        return changed;
    }
    Bytes before;
};

TEST_F(MasterFieldWrite, EachFieldWriteChangesOnlyItsOwnBytesOfTheNamedRecord) {
    for (const MasterFieldInfo& f : MasterFieldTable) {
        // A fresh file keeps the bytes written for the previous field out of the comparison and
        // reopens the master that ChangedBytesOfRecord2 closed.
        Reset();
        // 0xEE is no byte of the fixture's pattern at these offsets' neighbours' values.
        UpdateMasterRecord(files, 2, [&](StockMasterRecord& r) {
            r.Set(TextField{f.offset, f.width}, std::string(static_cast<std::size_t>(f.width), '\xEE'));
        });
        const std::vector<int> changed = ChangedBytesOfRecord2();
        for (int i : changed) {
            EXPECT_GE(i, f.offset) << f.name;
            EXPECT_LT(i, f.offset + f.width) << f.name;
        }
        // The range checks above pass on an empty list, so this catches a Set that stored nothing.
        EXPECT_FALSE(changed.empty()) << f.name;
    }
}

struct TypedCase {
    const char* what;
    std::function<void(StockMasterRecord&)> set;
    int offset;
    Bytes expected;
};

TEST_F(MasterFieldWrite, TypedFieldsStoreTheirEncodings) {
    // Singles are in Microsoft Binary Format, with the exponent in the last byte, biased by 128:
    // 100.5 is 0.785 x 2^7, so that byte is 128 + 7 = 0x87. Integers take two bytes, low byte
    // first: 1000 is 0x03E8, stored as E8 03. Set pads text with blanks on the right, SetRight on
    // the left.
    const TypedCase cases[] = {
        {"DT 250707", [](StockMasterRecord& r) { r.Set(mf::DT, 250707.f); }, 20,
         {0xC0, 0xD4, 0x74, 0x92}},
        {"F0 100.5", [](StockMasterRecord& r) { r.Set(mf::F0, 100.5f); }, 98, {0x00, 0x00, 0x49, 0x87}},
        {"BSUT 1000", [](StockMasterRecord& r) { r.Set(mf::BSUT, 1000); }, 288, {0xE8, 0x03}},
        {"FSTK -1", [](StockMasterRecord& r) { r.Set(mf::FSTK, -1); }, 216, {0xFF, 0xFF}},
        {"DSA right", [](StockMasterRecord& r) { r.SetRight(mf::DSA, "-12"); }, 182,
         {' ', ' ', ' ', '-', '1', '2'}},
        {"CODE left", [](StockMasterRecord& r) { r.Set(mf::CODE, "130"); }, 0, {'1', '3', '0', ' '}},
        {"ROE 12", [](StockMasterRecord& r) { r.Set(mf::ROE, 12); }, 338, {0x0C, 0x00}},
    };
    for (const TypedCase& c : cases) {
        Reset();
        UpdateMasterRecord(files, 2, c.set);
        files.CloseAll();
        const Bytes rec = RecordOf(FileBytes(Master()), 2);
        EXPECT_EQ(Bytes(rec.begin() + c.offset, rec.begin() + c.offset + static_cast<int>(c.expected.size())),
                  c.expected)
            << c.what;
    }
}

TEST_F(MasterFieldWrite, UpdateReadsTheNamedRecordWhateverTheBufferHeld) {
    files.Get(1, 3);  // another routine left record 3 in the buffer
    UpdateMasterRecord(files, 2, [](StockMasterRecord& r) { r.Set(mf::TAJI, 5); });
    const std::vector<int> changed = ChangedBytesOfRecord2();
    // TAJI occupies bytes 148 and 149. Had the update built on the buffered record 3, other bytes
    // of record 2 would have taken that record's values.
    for (int i : changed) EXPECT_TRUE(i == 148 || i == 149) << i;
}

TEST_F(MasterFieldWrite, UpdateOfARecordBeyondTheEndWritesNothing) {
    // The file holds three records, so reading record 4 fails, and the file must not be extended
    // to make room for it.
    EXPECT_EQ(ErrorOf([&] { UpdateMasterRecord(files, 4, [](StockMasterRecord& r) { r.Set(mf::TAJI, 5); }); }),
              rt::err::ReadPastEnd);
    files.CloseAll();
    EXPECT_EQ(FileBytes(Master()), before);
}

}  // namespace
}  // namespace zen::test
