#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "chart/pipeline/chart_pipeline.h"
#include "chart/tools/kagi.h"
#include "chart/tools/three_line_break.h"
#include "tools_fixture.h"

namespace zen {
namespace {

using test::Call;

// Closes of `reference` to bar 51, then `closes` from bar 52, the last one held to bar 150.
void ClosesFrom52(ChartState& c, float reference, const std::vector<float>& closes) {
    test::Closes(c, reference);
    int I = 52;
    for (float f : closes) test::SetCloses(c, I++, {f});
    for (; I <= 150; ++I) test::SetCloses(c, I, {closes.back()});
}

// Closes of 100 to bar 51, then 101, 102, 103, 100.5, 99.9 and 103.5 to the end: three rising
// lines, a close inside their range, a falling line below the reference, a rising one above the
// last three lines.
void TurnUpBars(ChartState& c) {
    ClosesFrom52(c, 100, {101, 102, 103, 100.5f, 99.9f, 103.5f});
    c.KMAX = 103.5f;
    c.KMIN = 99.9f;
}

ChartState& Panel(ChartState& c, ChartSink& sink, const ChartInputs& in) {
    c.sink = &sink;
    c.ClearSignals();
    StartThreeLineBreak(c, in);
    return c;
}

TEST(ThreeLineBreak, LinesKagiAndSignalsOfATurnUp) {
    ChartState c;
    TurnUpBars(c);
    NullSink none;
    Panel(c, none, test::DailyInputs());
    const BreakPanelState& b = c.breakPanel;
    ASSERT_EQ(b.K, 5);
    const std::vector<float> lines{b.F1[1], b.F1[2], b.F1[3], b.F1[4], b.F1[5]};
    EXPECT_EQ(lines, (std::vector<float>{101, 102, 103, 99.9f, 103.5f}));
    EXPECT_EQ(c.R3, 1);
    EXPECT_NEAR(b.AV, 104.389, 1e-4);
    EXPECT_NEAR(b.KG, 3.13, 0.005);
    ASSERT_EQ(b.points, 2);
    EXPECT_EQ(b.KI[1], 99.9f);
    EXPECT_EQ(b.KI[2], 103.5f);
    // The break's buy and one more for the kagi turning up on its newest point.
    EXPECT_EQ(c.BSIGN, 2);
    EXPECT_EQ(c.USIGN, 0);
    EXPECT_TRUE(c.counted.test(static_cast<std::size_t>(SignalSource::ThreeLineBreakBuy)));
    EXPECT_TRUE(c.counted.test(static_cast<std::size_t>(SignalSource::KagiBuy)));
}

// On the window the lines stand side by side, two device units a line from x 602, the first in
// colour 15, rising ones in colour 5 and falling ones in 15; the turn up is circled.
TEST(ThreeLineBreak, BoxesStepTwoUnitsFromTheStartTick) {
    ChartState c;
    TurnUpBars(c);
    test::CallLog log;
    Panel(c, log, test::DailyInputs());
    std::vector<Call> boxes;
    for (const Call& call : log.Of(Call::FilledBox))
        if (call.x1 >= 600) boxes.push_back(call);
    ASSERT_EQ(boxes.size(), 5u);
    const int colours[] = {15, 5, 5, 15, 5};
    for (int k = 1; k <= 5; ++k) {
        const Call& box = boxes[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(box.x1, 600 + 2 * k) << k;
        EXPECT_EQ(box.x2, 602 + 2 * k) << k;
        EXPECT_EQ(box.colour, colours[k - 1]) << k;
    }
    bool circled = false;
    for (const Call& call : log.Of(Call::Circle)) circled |= call.x1 == 611 && call.x2 == 10 && call.colour == 9;
    EXPECT_TRUE(circled);
    std::vector<Call> title;
    for (const Call& call : log.Of(Call::Print))
        if (call.x1 == 61 && call.y1 == 1) title.push_back(call);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].text, "新値3本足  3% 鍵足");
}

struct LinesCase {
    const char* name;
    std::vector<float> closes;  // from bar 52 on, the last one kept to bar 150
    std::vector<float> lines;
    int R3;
    friend void PrintTo(const LinesCase& k, std::ostream* os) { *os << k.name; }
};

class BreakLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(BreakLines, FromTheReferenceOfBar51) {
    const LinesCase& k = GetParam();
    ChartState c;
    ClosesFrom52(c, 100, k.closes);
    c.KMAX = 110;
    c.KMIN = 90;
    NullSink none;
    Panel(c, none, test::DailyInputs());
    std::vector<float> lines;
    for (int n = 1; n <= c.breakPanel.K; ++n) lines.push_back(c.breakPanel.F1[n]);
    EXPECT_EQ(lines, k.lines);
    EXPECT_EQ(c.R3, k.R3);
    EXPECT_EQ(c.counted.test(static_cast<std::size_t>(SignalSource::ThreeLineBreakBuy)), k.R3 == 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BreakLines,
    ::testing::Values(LinesCase{"NeverBeyondTheReference", {100}, {}, 0},
                      LinesCase{"RisingAfterRising", {101, 102, 103}, {101, 102, 103}, 0},
                      LinesCase{"InsideTheLastThreeAddsNothing", {101, 102, 103, 100.5f}, {101, 102, 103}, 0},
                      // With four lines a reversal needs a close beyond all four line ends.
                      LinesCase{"ReversalBeyondFourLineEnds", {101, 102, 103, 99.9f, 101.5f, 102.9f, 103.1f},
                                {101, 102, 103, 99.9f, 103.1f}, 1},
                      LinesCase{"ContinuationBeyondTheLastEnd", {99, 98, 97.5f, 97.6f, 97}, {99, 98, 97.5f, 97}, 0}),
    [](const ::testing::TestParamInfo<LinesCase>& row) { return std::string(row.param.name); });

// A stock charted after one whose last line turned up keeps its own flag.
TEST(ThreeLineBreak, TurnFlagIsTheStocksOwn) {
    ChartState c;
    NullSink none;
    TurnUpBars(c);
    Panel(c, none, test::DailyInputs());
    ASSERT_EQ(c.R3, 1);
    test::Closes(c, 100);
    Panel(c, none, test::DailyInputs());
    EXPECT_EQ(c.R3, 0);
    EXPECT_EQ(c.breakPanel.K, 0);
    EXPECT_EQ(c.BSIGN, 0);
}

struct RunCase {
    const char* name;
    int AT, JDISP;
    std::size_t boxes;  // break boxes drawn
    bool kagi;          // kagi line drawn
};

class BreakPanelInRuns : public ::testing::TestWithParam<RunCase> {};

// A run finds the same lines and signals as the chart, and draws at most the first box and the
// kagi line.
TEST_P(BreakPanelInRuns, SameSignalsLessDrawn) {
    const RunCase& k = GetParam();
    ChartState c;
    TurnUpBars(c);
    test::CallLog log;
    ChartInputs in = test::DailyInputs();
    in.AT = k.AT;
    in.JDISP = k.JDISP;
    Panel(c, log, in);
    EXPECT_EQ(c.R3, 1);
    EXPECT_EQ(c.BSIGN, 2);
    std::size_t boxes = 0;
    for (const Call& call : log.Of(Call::FilledBox)) boxes += call.x1 >= 600;
    EXPECT_EQ(boxes, k.boxes);
    std::size_t kagi = 0;
    for (const Call& call : log.Of(Call::Line)) kagi += call.x1 >= 607;
    EXPECT_EQ(kagi > 0, k.kagi);
    EXPECT_EQ(log.Of(Call::Print).empty(), k.AT != 0);
}

INSTANTIATE_TEST_SUITE_P(Table, BreakPanelInRuns,
                         ::testing::Values(RunCase{"Interactive", 0, 0, 5, true},
                                           RunCase{"RunWithFrames", 1, 1, 1, true},
                                           RunCase{"RunWithCharts", 1, 2, 0, false},
                                           RunCase{"RunWithoutPictures", 1, 0, 0, false}),
                         [](const ::testing::TestParamInfo<RunCase>& row) { return std::string(row.param.name); });

struct TurnCase {
    const char* name;
    float last;  // close after the high of 1,100
    std::vector<float> points;
};

class KagiReversal : public ::testing::TestWithParam<TurnCase> {};

// Mean close 1,000 and 3 %: a reversal amount of 30. The line turns up at 1,100 (100 above the
// running low), then turns down only at a close 30 or more below its high.
TEST_P(KagiReversal, TurnsAtExactlyTheAmount) {
    const TurnCase& k = GetParam();
    ChartState c;
    ClosesFrom52(c, 1000, {1100, k.last});
    BreakPanelState& b = c.breakPanel;
    b.AV = 1000;
    b.KG0 = 0.03f;
    ComputeKagiPoints(b, c.bars, 1000);
    EXPECT_EQ(b.KG, 30);
    std::vector<float> points;
    for (int i = 1; i <= b.points; ++i) points.push_back(b.KI[i]);
    EXPECT_EQ(points, k.points);
}

INSTANTIATE_TEST_SUITE_P(Table, KagiReversal,
                         ::testing::Values(TurnCase{"ThirtyBelowTurns", 1070, {1100, 1070}},
                                           TurnCase{"TwentyNineBelowDoesNot", 1071, {1100}}),
                         [](const ::testing::TestParamInfo<TurnCase>& row) { return std::string(row.param.name); });

// The newest point decides the kagi's count: a turn down sells, an extension counts nothing.
TEST(Kagi, NewestPointCounts) {
    struct Case {
        std::vector<float> closes;  // bars 52.. (then held)
        int BSIGN, USIGN;
    };
    const Case cases[] = {
        {{101, 102, 103, 100.5f, 99.9f, 103.5f}, 2, 0},  // turn up (and the break's buy)
        {{104, 108, 100}, 0, 1},                          // up, extended, turned down
        {{104, 108}, 0, 0},                               // up, extended
    };
    for (const Case& k : cases) {
        ChartState c;
        ClosesFrom52(c, 100, k.closes);
        c.KMAX = 110;
        c.KMIN = 95;
        NullSink none;
        Panel(c, none, test::DailyInputs());
        EXPECT_EQ(c.BSIGN, k.BSIGN) << k.closes.size();
        EXPECT_EQ(c.USIGN, k.USIGN) << k.closes.size();
    }
}

// The pipeline stores the break's turn in DR3$ with the summary, in the drawn chart and in runs.
TEST(ThreeLineBreak, TurnIsStoredWithTheSummary) {
    for (int AT : {0, 1}) {
        test::ToolsMaster m;
        ChartState c;
        TurnUpBars(c);
        NullSink none;
        c.sink = &none;
        ChartInputs in = test::DailyInputs();
        in.AT = AT;
        ChartRun run{c, in, m.files, {}, nullptr, nullptr};
        ComputeAndDrawChart(run);
        EXPECT_EQ(m.Read().Get(mf::DR3), 1) << AT;
    }
}

// The percent prompt's redraw starts from bar 1 with its own percent: the picture changes, the
// chart's flag and counts do not.
TEST(ThreeLineBreak, RedrawChangesOnlyThePicture) {
    ChartState c;
    TurnUpBars(c);
    c.bars.F[1] = 120;
    NullSink none;
    Panel(c, none, test::DailyInputs());
    const auto counted = c.counted;
    test::CallLog log;
    c.sink = &log;
    RedrawBreakPanel(c, 10);
    EXPECT_EQ(c.breakPanel.F1[0], 120);
    EXPECT_FLOAT_EQ(c.breakPanel.KG0, 0.1f);
    EXPECT_EQ(c.S3, 10);
    EXPECT_EQ(c.R3, 1);
    EXPECT_EQ(c.BSIGN, 2);
    EXPECT_EQ(c.counted, counted);
    EXPECT_FALSE(log.Of(Call::FilledBox).empty());
    // The next computation's panel starts at 3 % from bar 51 again.
    c.sink = &none;
    Panel(c, none, test::DailyInputs());
    EXPECT_EQ(c.breakPanel.KG0, 0.03f);
    EXPECT_EQ(c.breakPanel.F1[0], 100);
}

}  // namespace
}  // namespace zen
