#pragma once
// The data home the fuzz targets lay their input down in: a temporary folder with drive C, the
// market directory D1 and its price folders, made once per process and removed at its end. Each
// input is written as the file a decoder reads, then read back through the runtime's own files.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/error.h"

namespace zen::fuzz {

class FuzzHome {
public:
    FuzzHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zen-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        for (int k = 1; k <= 9; ++k) std::filesystem::create_directories(path_ / "C" / "D1" / ("K" + std::to_string(k)));
    }
    ~FuzzHome() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    FuzzHome(const FuzzHome&) = delete;
    FuzzHome& operator=(const FuzzHome&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Replaces the file at `relative` (a host path below the home) with the bytes.
    void Write(const std::string& relative, std::span<const std::uint8_t> bytes) const {
        std::ofstream out(path_ / relative, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) std::abort();
    }

    std::uintmax_t Size(const std::string& relative) const { return std::filesystem::file_size(path_ / relative); }

    std::vector<std::uint8_t> Bytes(const std::string& relative) const {
        std::ifstream in(path_ / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};

// One home for the whole run: libFuzzer calls the target many times in one process.
inline const FuzzHome& Home() {
    static const FuzzHome home;
    return home;
}

// A property the decoder must keep whatever the bytes hold; its failure is a finding.
inline void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace zen::fuzz
