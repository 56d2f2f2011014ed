// The searches over the four newest daily lows and closes and the newest volumes.
#include <gtest/gtest.h>

#include <array>

#include "screening/searches.h"
#include "search_fixture.h"

namespace zen::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using Four = std::array<float, 4>;  // bars 147, 148, 149, 150

const std::vector<Four> Runs = {
    {10, 11, 12, 13},  // rising
    {13, 12, 11, 10},  // falling
    {10, 11, 11, 13},  // two equal: neither
    {10, 10, 10, 10},  // flat: neither
    {13, 12, 12, 10},  // two equal: neither
    {1, 5, 2, 9},      // up and down: neither
};

class ThreeBars : public SearchHome {
protected:
    // Lays the runs into the fields (147..150), the other kind of bar rising in every record.
    void LayRuns(std::array<SingleField, 4> fields, std::array<SingleField, 4> others) {
        std::vector<MasterBytes> records;
        for (const Four& run : Runs) {
            MasterBytes m = Blank(static_cast<int>(records.size()) + 1);
            for (int b = 0; b < 4; ++b) {
                m.View().Set(fields[b], run[b]);
                m.View().Set(others[b], static_cast<float>(b + 1));
            }
            records.push_back(m);
        }
        Lay(records);
    }
    static constexpr std::array<SingleField, 4> LowFields{mf::L7, mf::L8, mf::L9, mf::L0};
    static constexpr std::array<SingleField, 4> CloseFields{mf::F7, mf::F8, mf::F9, mf::F0};
};

TEST_F(ThreeBars, LowsRisingAndFallingStrictly) {
    LayRuns(LowFields, CloseFields);
    SearchRisingLows(Context(), state);
    SearchFallingLows(Context(), state);
    EXPECT_THAT(Marks(state.results.LUP3), ElementsAre(1, 0, 0, 0, 0, 0));
    EXPECT_THAT(Marks(state.results.LDN3), ElementsAre(0, 1, 0, 0, 0, 0));
    // Each direction is a kind of its own: the falling search leaves the rising count.
    EXPECT_EQ(state.results.LUP3.count, 1);
    EXPECT_EQ(state.F3REN, 0);
}

TEST_F(ThreeBars, ClosesRisingAndFallingStrictly) {
    LayRuns(CloseFields, LowFields);
    SearchRisingCloses(Context(), state);
    EXPECT_THAT(Marks(state.results.KUP3), ElementsAre(1, 0, 0, 0, 0, 0));
    SearchFallingCloses(Context(), state);
    EXPECT_THAT(Marks(state.results.KDN3), ElementsAre(0, 1, 0, 0, 0, 0));
    EXPECT_EQ(state.F3REN, 1);
}

struct VolumeCase {
    float D8, D0;
    int mark;
};

TEST_F(ThreeBars, VolumeSurgeByTheWholeQuotient) {
    const std::vector<VolumeCase> cases = {
        {1000, 2999, 0},  // INT(2.999) = 2
        {1000, 3000, 1},
        {2, 6, 1},        // the least volume of bar 148 that counts
        {1, 1000, 0},     // below 2: never
        {0, 1000, 0},
        {1.5f, 1000, 0},
        {1000, 0, 0},
    };
    const std::vector<int> expected = LayCases(cases, [](MasterBytes& m, const VolumeCase& k) {
        m.View().Set(mf::D8, k.D8);
        m.View().Set(mf::D0, k.D0);
    });
    settings.VOLR = 3;
    SearchVolumeSurge(Context(), state);
    EXPECT_THAT(Marks(state.results.DFB2), ElementsAreArray(expected));
}

}  // namespace
}  // namespace zen::test
