#include "store/price_series.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/encoding.h"
#include "runtime/files.h"
#include "store/open_flags.h"

namespace zen {

namespace {

void CheckRing(int SFT, rt::Op op) {
    if (SFT != DailyRing && SFT != WeeklyRing) rt::Fail(rt::err::BadArgument, op, "ring " + std::to_string(SFT));
}

void CheckCount(int DMAX, rt::Op op) {
    if (DMAX < 1 || DMAX > IA) rt::Fail(rt::err::BadArgument, op, "bar count " + std::to_string(DMAX));
}

std::span<std::uint8_t> Slot(rt::FileTable& files, int s) {
    return files.Buffer(PriceFileNumber).subspan(static_cast<std::size_t>((s - 1) * BarBytes), BarBytes);
}

float Value(std::span<const std::uint8_t> bar, int k) {
    return rt::ReadMbfSingle(bar.subspan(static_cast<std::size_t>(k * 4)).first<4>());
}

void ReadBar(std::span<const std::uint8_t> bar, PriceSeries& series, int i) {
    series.MD(i) = Value(bar, 0);
    series.O(i) = Value(bar, 1);
    series.H(i) = Value(bar, 2);
    series.L(i) = Value(bar, 3);
    series.F(i) = Value(bar, 4);
    series.D(i) = Value(bar, 5);
}

void WriteBar(std::span<std::uint8_t> bar, const PriceSeries& series, int i) {
    const float values[6] = {series.MD(i), series.O(i), series.H(i), series.L(i), series.F(i), series.D(i)};
    for (int k = 0; k < 6; ++k) rt::WriteMbfSingle(bar.subspan(static_cast<std::size_t>(k * 4)).first<4>(), values[k]);
}

// Every value of bars first..150 converts, so that a write never stops halfway on overflow.
void CheckStorable(const PriceSeries& series, int first, rt::Op op) {
    std::uint8_t scratch[BarBytes];
    try {
        for (int i = first; i <= IA; ++i) WriteBar(scratch, series, i);
    } catch (const rt::RuntimeError& e) {
        rt::Fail(e.number, op, "bar " + std::to_string(first));
    }
}

void StoreNewestPosition(rt::FileTable& files, int SFT, int N) {
    const int offset = SFT == WeeklyRing ? SINW_OFFSET : SIND_OFFSET;
    rt::WriteFileInt16(files.Buffer(PriceFileNumber).subspan(static_cast<std::size_t>(offset)).first<2>(), N);
}

void Summarise(PriceSeries& series) {
    series.D0 = series.D(150);
    series.D8 = series.D(148);
    if (series.D8 == 0) {
        series.D8 = 0.1f;
        series.VOL3 = 2;
    } else {
        const float ratio = series.D0 / series.D8;
        series.VOL3 = std::isfinite(ratio) ? std::floor(ratio) : 2;  // an overflowing ratio counts as 2
    }
    series.F0 = series.F(150);
}

// A ring position taken one lap back into 1..150 after a step past either end.
int OnRing(int p) {
    if (p < 1) return p + 150;
    return p > 150 ? p - 150 : p;
}

// The block after b; the one after the last is the first.
int NextBlock(int b) { return b + 1 > RingBlocks ? b + 1 - RingBlocks : b + 1; }

// Index of ring position p when N is the newest position.
int IndexOf(int p, int N) { return OnRing(p + 150 - N); }

// The block that holds ring position p.
int BlockOf(int p) { return (p - 1) / BarsPerBlock + 1; }

// Bar i of every table to zero.
void ClearBar(PriceSeries& series, int i) {
    series.MD(i) = series.O(i) = series.H(i) = series.L(i) = series.F(i) = series.D(i) = 0;
}

}  // namespace

void ClearSeries(PriceSeries& series) {
    for (int i = 1; i <= IA; ++i) ClearBar(series, i);
}

PriceFileResult ReadPriceSeries(rt::FileTable& files, OpenFlags& flags, const std::string& DKR, int SFT,
                                PriceSeries& series) {
    CheckRing(SFT, op::ReadPriceSeries);
    PriceFileResult result = PriceFileResult::Done;
    if (!OpenPriceFileForReading(files, flags, DKR)) {
        result = PriceFileResult::NoFile;
        ClearSeries(series);
    } else {
        PriceFileScope scope(files, flags);
        // The header and the whole ring in one read: 6,000 stocks are read per automatic run.
        std::array<std::uint8_t, (1 + 2 * RingBlocks) * PriceRecordLength> file;
        const auto wanted = std::span<std::uint8_t>(file).first(static_cast<std::size_t>((SFT + RingBlocks) * PriceRecordLength));
        const auto records = static_cast<int>(files.GetRecords(PriceFileNumber, 1, wanted));
        const int N = records >= 1 ? NewestPosition(wanted.first(PriceRecordLength), SFT) : 0;
        if (N == 0) {
            result = PriceFileResult::NoRing;  // a file without its header
            ClearSeries(series);
        } else if (N < 0) {
            result = PriceFileResult::DamagedHeader;
            ClearSeries(series);
        } else {
            const int blocks = std::max(0, records - SFT);
            const auto ring = wanted.subspan(static_cast<std::size_t>(SFT * PriceRecordLength));
            // Without the block of its newest bar the ring has no newest bar to show: the stock
            // has no bars of this ring, as when the ring is missing altogether.
            const bool newestHeld = blocks >= BlockOf(N);
            if (!newestHeld) result = PriceFileResult::NoRing;
            else if (blocks < RingBlocks) result = PriceFileResult::PartialRing;
            // A whole ring sets every bar; otherwise the bars it lacks read as zero.
            if (result != PriceFileResult::Done) ClearSeries(series);
            for (int b = 1; newestHeld && b <= blocks; ++b) {
                const auto block = ring.subspan(static_cast<std::size_t>((b - 1) * PriceRecordLength));
                for (int s = 1; s <= BarsPerBlock; ++s)
                    ReadBar(block.subspan(static_cast<std::size_t>((s - 1) * BarBytes), BarBytes), series,
                            IndexOf((b - 1) * 10 + s, N));
            }
        }
    }
    Summarise(series);
    return result;
}

PriceFileResult ReadLatestBars(rt::FileTable& files, OpenFlags& flags, const std::string& DKR, int SFT, int DMAX,
                               PriceSeries& series) {
    CheckRing(SFT, op::ReadLatestBars);
    CheckCount(DMAX, op::ReadLatestBars);
    if (!OpenPriceFile(files, flags, DKR, false)) {
        ClearSeries(series);
        return PriceFileResult::NoFile;
    }
    PriceFileScope scope(files, flags);
    if (!GetPriceRecord(files, 1)) {
        ClearSeries(series);
        return PriceFileResult::NoRing;
    }
    const int N = NewestPosition(files, SFT);
    if (N < 0) {
        ClearSeries(series);
        return PriceFileResult::DamagedHeader;
    }
    if (!GetPriceRecord(files, BlockOf(N) + SFT)) {
        ClearSeries(series);
        return PriceFileResult::NoRing;
    }
    const int S = OnRing(N - DMAX + 1);
    int b = (S - 1) / 10;
    int s = S - b * 10;
    int k = 0;
    PriceFileResult result = PriceFileResult::Done;
    for (;;) {
        b = NextBlock(b);
        const bool held = GetPriceRecord(files, b + SFT);
        if (!held) result = PriceFileResult::PartialRing;  // older bars past the file's end read as zero
        for (int slot = s; slot <= BarsPerBlock; ++slot) {
            ++k;
            if (held) ReadBar(Slot(files, slot), series, 150 - DMAX + k);
            else ClearBar(series, 150 - DMAX + k);
            if (k == DMAX) return result;
        }
        s = 1;
    }
}

PriceFileResult AppendLatestBars(rt::FileTable& files, OpenFlags& flags, const std::string& DKR, int SFT, int DMAX,
                                 const PriceSeries& series) {
    CheckRing(SFT, op::AppendLatestBars);
    CheckCount(DMAX, op::AppendLatestBars);
    CheckStorable(series, 151 - DMAX, op::AppendLatestBars);
    if (!OpenPriceFile(files, flags, DKR, false)) return PriceFileResult::NoFile;
    PriceFileScope scope(files, flags);
    if (!GetPriceRecord(files, 1)) return PriceFileResult::NoRing;
    const int N = NewestPosition(files, SFT);
    if (N < 0) return PriceFileResult::DamagedHeader;
    // A ring cut short takes no bars: without its newest bar's block it has no bars to follow,
    // and an append that stopped at the file's end would leave new bars at the oldest positions.
    const std::int64_t records = files.RecordCount(PriceFileNumber);
    const auto held = [&](int p) { return BlockOf(p) + SFT <= records; };
    if (!held(N)) return PriceFileResult::NoRing;
    for (int k = 1; k <= DMAX; ++k) {
        if (!held(OnRing(N + k))) return PriceFileResult::PartialRing;
    }
    const int S = OnRing(N + 1);
    int b = (S - 1) / 10;
    int s = S - b * 10;
    int k = 0;
    for (;;) {
        b = NextBlock(b);
        files.Get(PriceFileNumber, b + SFT);
        for (int slot = s; slot <= BarsPerBlock && k < DMAX; ++slot) {
            ++k;
            WriteBar(Slot(files, slot), series, 150 - DMAX + k);
        }
        files.Put(PriceFileNumber, b + SFT);
        if (k == DMAX) break;
        s = 1;
    }
    files.Get(PriceFileNumber, 1);
    StoreNewestPosition(files, SFT, OnRing(N + DMAX));
    files.Put(PriceFileNumber, 1);
    return PriceFileResult::Done;
}

PriceFileResult WritePriceSeries(rt::FileTable& files, OpenFlags& flags, const std::string& DKR, int SFT,
                                 const PriceSeries& series) {
    CheckRing(SFT, op::WritePriceSeries);
    CheckStorable(series, 1, op::WritePriceSeries);
    OpenPriceFile(files, flags, DKR, true);
    PriceFileScope scope(files, flags);
    const auto buffer = files.Buffer(PriceFileNumber);
    std::fill(buffer.begin(), buffer.end(), 0);  // bytes no slot covers are written as zero
    for (int b = 1; b <= RingBlocks; ++b) {
        for (int s = 1; s <= BarsPerBlock; ++s) WriteBar(Slot(files, s), series, (b - 1) * 10 + s);
        files.Put(PriceFileNumber, b + SFT);
    }
    files.Get(PriceFileNumber, 1);  // written records lie after it, so it reads (as zeros when new)
    StoreNewestPosition(files, SFT, 150);
    files.Put(PriceFileNumber, 1);
    return PriceFileResult::Done;
}

}  // namespace zen
