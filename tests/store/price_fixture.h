#pragma once
// A data home with market directory C:\D1\ and its price folders, and byte-level builders of
// price files for the store tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "runtime/encoding.h"
#include "runtime/error.h"
#include "runtime/failure_of.h"
#include "runtime/files.h"
#include "runtime/host_bytes.h"
#include "runtime/temp_home.h"
#include "store/open_flags.h"
#include "store/price_file.h"
#include "store/price_series.h"

namespace zen::test {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

using rt::FileBytes;
using rt::WriteBytes;

using rt::Failure;
using rt::FailureOf;

inline void PutMbf(Bytes& file, std::size_t at, float v) {
    rt::WriteMbfSingle(std::span<std::uint8_t>(file).subspan(at).first<4>(), v);
}
inline float GetMbf(const Bytes& file, std::size_t at) {
    return rt::ReadMbfSingle(std::span<const std::uint8_t>(file).subspan(at).first<4>());
}
inline void PutInt16(Bytes& file, std::size_t at, int v) {
    rt::WriteFileInt16(std::span<std::uint8_t>(file).subspan(at).first<2>(), v);
}
inline int GetInt16(const Bytes& file, std::size_t at) {
    return rt::ReadFileInt16(std::span<const std::uint8_t>(file).subspan(at).first<2>());
}

// Byte offset of ring position p (1-150) of ring SFT in a whole file.
inline std::size_t BarOffset(int SFT, int p) {
    const int b = (p - 1) / 10 + 1;
    const int s = p - (b - 1) * 10;
    return static_cast<std::size_t>((b + SFT - 1) * 384 + (s - 1) * 24);
}

// A complete 31-record file: every byte a recognisable pattern, then each bar slot of both rings
// holding bar values that name their ring and position (date = position, close = 1000 + position
// daily and 2000 + position weekly, volume = 10 x position), and the given newest positions.
inline Bytes PatternedPriceFile(int SIND, int SINW) {
    Bytes file(31 * 384);
    for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>((i * 7 + 3) & 0x7F);
    for (const int SFT : {DailyRing, WeeklyRing}) {
        const float base = SFT == DailyRing ? 1000.0f : 2000.0f;
        for (int p = 1; p <= 150; ++p) {
            const std::size_t at = BarOffset(SFT, p);
            PutMbf(file, at, static_cast<float>(p));
            PutMbf(file, at + 4, base + p + 0.25f);
            PutMbf(file, at + 8, base + p + 0.5f);
            PutMbf(file, at + 12, base + p - 0.5f);
            PutMbf(file, at + 16, base + p);
            PutMbf(file, at + 20, 10.0f * p);
        }
    }
    PutInt16(file, 360, SIND);
    PutInt16(file, 362, SINW);
    return file;
}

class PriceFileTest : public testing::Test {
protected:
    PriceFileTest() : home(dir.path), files(home) {
        for (int k = 1; k <= 9; ++k) fs::create_directories(dir.path / "C" / "D1" / ("K" + std::to_string(k)));
    }
    fs::path Host(const char* code) const {
        const std::string c(code);
        return dir.path / "C" / "D1" / ("K" + std::string(1, c[0] == '0' ? '1' : c[0])) / ("D" + c);
    }
    std::string Path(const char* code) const { return BuildPriceFilePath(code, "C:\\D1\\"); }

    rt::TempHome dir;
    rt::DataHome home;
    rt::FileTable files;
    OpenFlags flags;
    PriceSeries series;
};

}  // namespace zen::test
