// A price file of any bytes (its length choosing the bar count of the partial moves): every read
// and write of the series and the margin block ends with file 3 closed, the readers agree with
// each other, a refused append writes nothing, and what is written reads back as it was written.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_home.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "store/margin_table.h"
#include "store/open_flags.h"
#include "store/price_file.h"
#include "store/price_series.h"

using namespace zen;

namespace {

constexpr const char* PricePath = "C/D1/K7/D7203";

bool Readable(PriceFileResult r) { return r == PriceFileResult::Done || r == PriceFileResult::PartialRing; }

bool SameBar(const PriceSeries& a, int i, const PriceSeries& b, int j) {
    return a.MD(i) == b.MD(j) && a.O(i) == b.O(j) && a.H(i) == b.H(j) && a.L(i) == b.L(j) && a.F(i) == b.F(j) &&
           a.D(i) == b.D(j);
}

void RequireClosed(const rt::FileTable& files, const OpenFlags& flags) {
    fuzz::Require(!flags.KF && !files.IsOpen(PriceFileNumber));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int DMAX = static_cast<int>(size % IA) + 1;
    const fuzz::FuzzHome& home = fuzz::Home();
    rt::DataHome dataHome(home.Path());
    rt::FileTable files(dataHome);
    OpenFlags flags;
    const std::string DKR = BuildPriceFilePath("7203", "C:\\D1\\");
    home.Write(PricePath, {data, size});
    const std::vector<std::uint8_t> stored = home.Bytes(PricePath);

    PriceSeries daily;
    const PriceFileResult read = ReadPriceSeries(files, flags, DKR, DailyRing, daily);
    RequireClosed(files, flags);
    fuzz::Require(daily.F0 == daily.F(IA) && daily.D0 == daily.D(IA));

    PriceSeries weekly;
    ReadPriceSeries(files, flags, DKR, WeeklyRing, weekly);
    RequireClosed(files, flags);

    PriceSeries latest;
    const PriceFileResult readLatest = ReadLatestBars(files, flags, DKR, DailyRing, DMAX, latest);
    RequireClosed(files, flags);
    fuzz::Require(Readable(read) == Readable(readLatest));
    if (read == PriceFileResult::Done) {
        fuzz::Require(readLatest == PriceFileResult::Done);
        for (int i = IA - DMAX + 1; i <= IA; ++i) fuzz::Require(SameBar(latest, i, daily, i));
    }

    MarginTable margin;
    ReadMarginTable(files, flags, DKR, margin);
    RequireClosed(files, flags);
    fuzz::Require(margin.UX >= 1);
    fuzz::Require(home.Bytes(PricePath) == stored);  // reading writes nothing

    // The newest DMAX bars appended again after themselves.
    const PriceFileResult append = AppendLatestBars(files, flags, DKR, DailyRing, DMAX, daily);
    RequireClosed(files, flags);
    if (read == PriceFileResult::Done) fuzz::Require(append == PriceFileResult::Done);
    if (append != PriceFileResult::Done) {
        fuzz::Require(home.Bytes(PricePath) == stored);
    } else {
        PriceSeries after;
        fuzz::Require(Readable(ReadPriceSeries(files, flags, DKR, DailyRing, after)));
        for (int i = IA - DMAX + 1; i <= IA; ++i) fuzz::Require(SameBar(after, i, daily, i));
        if (read == PriceFileResult::Done) {
            for (int i = 1; i <= IA - DMAX; ++i) fuzz::Require(SameBar(after, i, daily, i + DMAX));
        }
    }

    // A whole series written reads back as written.
    WritePriceSeries(files, flags, DKR, WeeklyRing, weekly);
    RequireClosed(files, flags);
    PriceSeries back;
    fuzz::Require(ReadPriceSeries(files, flags, DKR, WeeklyRing, back) == PriceFileResult::Done);
    for (int i = 1; i <= IA; ++i) fuzz::Require(SameBar(back, i, weekly, i));
    return 0;
}
