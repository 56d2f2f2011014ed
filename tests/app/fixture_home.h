#pragma once
// A small data home in a temporary folder for the screen tests: drive folder C with the market
// directories, the image folder with tiny pictures, and DRVSET.DAT with the default settings.
// The test runs with the home as its working directory, as the program does.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/headless_session.h"
#include "program/program.h"
#include "runtime/clock.h"
#include "runtime/encoding.h"
#include "runtime/key_script.h"

namespace zen::testing {

namespace fs = std::filesystem;

// A 2 x 2 picture of one colour, as a 24-bit BMP.
inline std::vector<std::uint8_t> TinyBmp() {
    std::vector<std::uint8_t> b(54 + 16, 0);
    auto put32 = [&](int at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<std::uint32_t>(b.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, 2);
    put32(22, 2);
    b[26] = 1;
    b[28] = 24;
    put32(34, 16);
    for (int i = 54; i < 70; ++i) b[i] = 0xFF;
    return b;
}

class FixtureHome {
public:
    FixtureHome() : previous_(fs::current_path()) {
        std::random_device seed;
        path_ = fs::temp_directory_path() /
                ("zen-app-" + std::to_string(seed()) + std::to_string(seed()));
        fs::create_directories(path_);
        fs::current_path(path_);
        for (int d = 1; d <= 4; ++d)
            for (int k = 1; k <= 9; ++k)
                fs::create_directories(path_ / "C" / ("D" + std::to_string(d)) /
                                       ("K" + std::to_string(k)));
        fs::create_directories(ImageFolder());
        for (const char* name : {"ゼノバ2.bmp", "Version2.bmp", "Fig0.bmp", "Fig1.bmp", "Fig2.bmp",
                                 "Fig3.bmp", "Fig4.bmp", "Fig5.bmp", "Fig6.bmp", "Fig7.bmp",
                                 "Fig8.bmp", "Fig9.bmp", "白丸.bmp", "赤丸.bmp"})
            Write(ImageFolder() / name, TinyBmp());
    }
    ~FixtureHome() {
        std::error_code ignored;
        fs::current_path(previous_, ignored);
        fs::remove_all(path_, ignored);
    }
    FixtureHome(const FixtureHome&) = delete;
    FixtureHome& operator=(const FixtureHome&) = delete;

    const fs::path& Path() const { return path_; }
    fs::path ImageFolder() const { return path_ / "C" / "00ゼノバ2" / "BMP"; }

    static void Write(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

private:
    fs::path previous_;
    fs::path path_;
};

inline rt::DateTime PinnedDay() { return {2025, 6, 5, 9, 30, 0}; }

// Runs the program on the fixture home with the keys of a script.
struct Screen {
    explicit Screen(std::string_view keys, rt::DateTime at = PinnedDay())
        : session(ParseKeyScript(keys), at) {
        ended = session.Run();
    }
    std::string Row(int r) const { return session.Rows()[static_cast<std::size_t>(r)]; }
    // What the screen shows from (col,row) over as many cells as `expected` takes.
    std::string Showing(int col, int row, std::string_view expected) {
        std::size_t width = rt::Utf8ToCp932(expected).size();
        std::string bytes = session.Runtime().console.RowBytes(row).substr(col, width);
        try {
            return rt::Cp932ToUtf8(bytes);
        } catch (const rt::RuntimeError&) {
            return "(cut character) " + bytes;
        }
    }
    const rt::Cell& CellAt(int col, int row) { return session.Runtime().console.At(col, row); }
    Program& State() { return session.State(); }

    HeadlessSession session;
    bool ended = false;
};

}  // namespace zen::testing

// The screen shows `text` (UTF-8) from (col,row).
#define EXPECT_SHOWS(screen, col, row, text) EXPECT_EQ((screen).Showing(col, row, text), text)
