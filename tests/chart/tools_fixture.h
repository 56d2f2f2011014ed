#pragma once
// For the chart tools' tests: a master file whose record 30 is the charted stock, a sink that
// keeps every drawing call, and series of closes that the tools' rules are checked on.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "program/chart_sink.h"
#include "runtime/files.h"
#include "runtime/temp_home.h"
#include "store/master_record.h"

namespace zen::test {

struct Call {
    enum Kind { Line, Box, FilledBox, Circle, ClearPane, Symbol, Print, ClearTextRows, GraphFrame, Header } kind;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, colour = 0;
    LineStyle style = LineStyle::Solid;
    std::string text;
};

// Keeps every call in order.
class CallLog final : public ChartSink {
public:
    void Line(int x1, int y1, int x2, int y2, int colour, LineStyle style) override {
        calls.push_back({Call::Line, x1, y1, x2, y2, colour, style, {}});
    }
    void Box(int x1, int y1, int x2, int y2, int colour) override {
        calls.push_back({Call::Box, x1, y1, x2, y2, colour, LineStyle::Solid, {}});
    }
    void FilledBox(int x1, int y1, int x2, int y2, int colour) override {
        calls.push_back({Call::FilledBox, x1, y1, x2, y2, colour, LineStyle::Solid, {}});
    }
    void Circle(int cx, int cy, int radius, int colour) override {
        calls.push_back({Call::Circle, cx, cy, radius, 0, colour, LineStyle::Solid, {}});
    }
    void ClearPane(int x1, int y1, int x2, int y2) override {
        calls.push_back({Call::ClearPane, x1, y1, x2, y2, 0, LineStyle::Solid, {}});
    }
    void Symbol(int x, int y, int colour, std::string_view text) override {
        calls.push_back({Call::Symbol, x, y, 0, 0, colour, LineStyle::Solid, std::string(text)});
    }
    void Print(int col, int row, int colour, std::string_view text) override {
        calls.push_back({Call::Print, col, row, 0, 0, colour, LineStyle::Solid, std::string(text)});
    }
    void ClearTextRows(int first, int last) override {
        calls.push_back({Call::ClearTextRows, first, last, 0, 0, 0, LineStyle::Solid, {}});
    }
    void DrawGraphFrame() override { calls.push_back({Call::GraphFrame, 0, 0, 0, 0, 0, LineStyle::Solid, {}}); }
    void ShowChartHeader() override { calls.push_back({Call::Header, 0, 0, 0, 0, 0, LineStyle::Solid, {}}); }

    // The calls of one kind, in order.
    std::vector<Call> Of(Call::Kind kind) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.kind == kind) out.push_back(c);
        return out;
    }
    std::vector<Call> calls;
};

// A master of 30 records whose bytes are not zero, record 30 in file 1's buffer.
struct ToolsMaster {
    static constexpr int RC = 30;

    ToolsMaster() {
        std::filesystem::create_directories(dir.path / "C" / "D1");
        files.Open(1, "C:\\D1\\ECONO.DAT", MasterRecordLength);
        auto buf = files.Buffer(1);
        for (std::size_t i = 0; i < buf.size(); ++i) buf[i] = static_cast<std::uint8_t>((i * 7 + 1) % 251);
        StockMasterRecord(buf).Set(mf::CODE, "7203");
        for (int rc = 1; rc <= RC; ++rc) files.Put(1, rc);
        files.Get(1, RC);
    }
    // Record 30 as stored, read into file 1's buffer.
    StockMasterRecord Read() {
        files.Get(1, RC);
        return StockMasterRecord(files.Buffer(1));
    }
    std::vector<std::uint8_t> Stored() {
        files.Get(1, RC);
        auto b = files.Buffer(1);
        return {b.begin(), b.begin() + MasterRecordLength};
    }

    rt::TempHome dir;
    rt::DataHome home{dir.path};
    rt::FileTable files{home};
};

// Every close `price`, high and low with it; bars 1..150 dated.
inline void Closes(ChartState& c, float price) { FlatBars(c, price, 1000); }

// Closes of the listed bars, from bar `first` on; the high and low follow each close.
inline void SetCloses(ChartState& c, int first, std::initializer_list<float> closes) {
    int I = first;
    for (float f : closes) {
        c.bars.O[I] = c.bars.H[I] = c.bars.L[I] = c.bars.F[I] = f;
        ++I;
    }
}

}  // namespace zen::test
