#include "chart/pipeline/window_sink.h"

#include <memory>

#include "chart/draw/console_sink.h"
#include "chart/pipeline/chart_header.h"
#include "program/program.h"
#include "store/file_numbers.h"
#include "store/master_record.h"

namespace zen {

ChartSink& WindowSink(Program& p) {
    auto& sink = p.chartEntry.sink;
    if (!sink) {
        // The computation keeps the fields it has placed so far in file 1's buffer, and the
        // header reads the charted stock's record from the file: they are written first, so the
        // header reads them back and its own fields go on with the rest.
        auto header = [&p] {
            PutMasterRecord(p.rt.files, MasterFile, p.market.RC);
            ShowChartHeader(p);
        };
        sink = std::make_unique<ConsoleSink>(p.rt, p.console, header);
    }
    return *sink;
}

}  // namespace zen
