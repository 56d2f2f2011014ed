/*
 * Checks what settings entries become: a drive is brought to two characters, a folder name gets
 * its leading backslash or is refused, and a number is tested against its item's range.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "maintenance/settings_items.h"

namespace zen {
namespace {

TEST(DataDriveEntry, IsNormalisedToTheTwoBytesStored) {
    struct Case {
        const char* entry;
        const char* drive;
    };
    // A single character gains a colon, even a lone backslash, and a backslash in second place
    // turns into one. Other pairs pass as typed.
    for (const Case& c : {Case{"E", "E:"}, Case{"E:", "E:"}, Case{"E\\", "E:"}, Case{"\\E", "\\E"},
                          Case{"e", "e:"}, Case{"1:", "1:"}, Case{"EF", "EF"}, Case{"\\", "\\:"}})
        EXPECT_EQ(NormaliseDataDrive(c.entry), c.drive) << c.entry;
}

TEST(ReceivedFolderEntry, TakesWhatTheFieldHoldsAsTheLoaderReadsItBack) {
    struct Case {
        const char* entry;
        std::optional<std::string> stored;
    };
    // Ten characters including the backslash still fit: ABCDEFGHI becomes exactly ten, while
    // ABCDEFGHIJ would make eleven. A blank inside refuses the entry.
    for (const Case& c : {Case{"DATA", "\\DATA"}, Case{"\\DATA", "\\DATA"}, Case{"\\ABCDEFGHI", "\\ABCDEFGHI"},
                          Case{"ABCDEFGHI", "\\ABCDEFGHI"}, Case{"ABCDEFGHIJ", std::nullopt},
                          Case{"MY DATA", std::nullopt}, Case{"\\", "\\"}})
        EXPECT_EQ(ReceivedFolderEntry(c.entry), c.stored) << c.entry;
}

TEST(SettingsItemTable, RangesAreTheScreensOwn) {
    struct Case {
        int no;
        double value;
        bool accepted;
    };
    // The item number indexes the table directly. Limits are inclusive: item 23 takes -90 and 1
    // but neither -90.5 nor 1.5.
    for (const Case& c : {Case{1, 0, false}, Case{1, 4, true}, Case{1, 5, false}, Case{2, 0, true}, Case{4, 2, true},
                          Case{5, 1.01, false}, Case{5, 0, true}, Case{6, 3.9, false}, Case{6, 15, true},
                          Case{8, 75, true}, Case{13, 5, true}, Case{13, 6, false}, Case{15, 9, false},
                          Case{19, 4, true}, Case{21, 51, false}, Case{23, -90, true}, Case{23, -90.5, false},
                          Case{23, 1, true}, Case{23, 1.5, false}, Case{26, 9.5, false}, Case{26, 999, true},
                          Case{27, 0, true}, Case{27, 99, true}, Case{27, -1, false}})
        EXPECT_EQ(ItemAccepts(SettingsItemTable[static_cast<std::size_t>(c.no)], c.value), c.accepted)
            << c.no << " " << c.value;
}

}  // namespace
}  // namespace zen
