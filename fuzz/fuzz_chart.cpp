// A whole chart over fuzzed bars: the computation and its drawing on the window's surface, a
// second chart of the same stock (its short RCI from the cache), the RCI pane, the cloud, the
// margin balance bars and the profit line. The bars are MBF singles as a price file holds them,
// the indicator settings 2-byte integers as the settings record holds them. However wild they
// are, the chart must end, index no table outside its bounds and overflow nothing: the one
// failure it may end with is a value too large for its stored form (error 6).
//
// Input: one byte of modes, 14 settings of 2 bytes, then 150 bars of 6 singles (date, open,
// high, low, close, volume) and 24 margin weeks of 2 singles; what the input lacks reads as 0.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "chart/calc/holding_profit.h"
#include "chart/draw/console_sink.h"
#include "chart/pipeline/chart_pipeline.h"
#include "chart/pipeline/margin_bars.h"
#include "chart/pipeline/rci_panel.h"
#include "console/console_state.h"
#include "fuzz_home.h"
#include "runtime/encoding.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "runtime/runtime.h"
#include "store/master_record.h"

namespace {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    float Int16() {
        const std::uint8_t b[2] = {Byte(), Byte()};
        return rt::ReadFileInt16(std::span<const std::uint8_t, 2>(b));
    }
    float Single() {
        const std::uint8_t b[4] = {Byte(), Byte(), Byte(), Byte()};
        return rt::ReadMbfSingle(std::span<const std::uint8_t, 4>(b));
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// The fuzz home with a master of one record, and the window the chart draws on.
struct Home {
    rt::DataHome home{zen::fuzz::Home().Path()};
    rt::FileTable files{home};
    rt::Runtime window;
    zen::ConsoleState console;
    zen::ConsoleSink sink{window, console, {}};

    Home() {
        files.Open(zen::MasterFile, "C:\\D1\\ECONO.DAT", zen::MasterRecordLength);
        zen::StockMasterRecord(files.Buffer(zen::MasterFile)).Set(zen::mf::CODE, "7203");
        files.Put(zen::MasterFile, 1);
    }
    ~Home() { files.CloseAll(); }
};

// One step of the chart screen; a value too large for its stored form ends that step only, so
// the steps after it still see the wild values.
template <class Step>
void Run(Step&& step) {
    try {
        step();
    } catch (const rt::RuntimeError& e) {
        if (e.number != rt::err::Overflow) {
            std::fprintf(stderr, "chart ended in %s\n", e.what());
            std::abort();
        }
    }
}

void Chart(Input& input) {
    static Home h;
    zen::ChartInputs in;
    const std::uint8_t modes = input.Byte();
    in.AT = modes & 1;
    in.JDISP = (modes >> 1) & 3;
    in.FDW = modes & 8 ? 2 : 1;
    in.SFT = in.FDW == 1 ? 1 : 16;
    in.RC = 1;
    in.KCD = "7203";
    in.MD = 1225;
    for (float* setting : {&in.KMS, &in.KML, &in.MLL, &in.WMS, &in.WML, &in.WLL, &in.RSIH, &in.RSIL,
                           &in.RCIH, &in.RCIL, &in.RCI1, &in.RCI2, &in.TKN, &in.KJN})
        *setting = input.Int16();

    static zen::ChartState c;  // large tables: not on the stack
    c = zen::ChartState{};
    c.sink = &h.sink;
    c.FCLD = modes & 16 ? 1 : 0;
    zen::ChartSeries bars;
    for (int I = 1; I <= zen::IA; ++I)
        for (zen::BarTable* t : {&bars.MD, &bars.O, &bars.H, &bars.L, &bars.F, &bars.D}) (*t)[I] = input.Single();
    float UN[25] = {}, KN[25] = {}, UX = 0;
    for (int J = 1; J <= 24; ++J) {
        UN[J] = input.Single();
        KN[J] = input.Single();
        UX = std::max({UX, UN[J], KN[J]});
    }
    in.VOL3 = bars.D[148] != 0 ? bars.D[150] / bars.D[148] : 0;

    h.files.Get(zen::MasterFile, 1);
    zen::ChartRun run{c, in, h.files, [&bars](zen::ChartSeries& b) { b = bars; }, nullptr, nullptr};
    for (int chart = 1; chart <= 2; ++chart) {
        c.bars = bars;
        Run([&] { zen::ComputeAndDrawChart(run); });
    }
    Run([&] { zen::DrawRciPanel(run); });
    Run([&] { zen::ComputeIchimokuCloud(run); });
    Run([&] { zen::DrawMarginBalanceBars(c, in, UN, KN, KN[24] / (UN[24] < 1 ? 1 : UN[24]), UX); });
    Run([&] { zen::PrintHoldingProfit(h.sink, {bars.F[150], bars.D[150], bars.O[150], true, bars.H[150] != 0}); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    Chart(input);
    return 0;
}
