/*
 * Makes a randomly named folder under the system's temporary directory on construction and deletes
 * it with its contents on destruction.
 */
#pragma once
// A fresh, empty folder for one test, removed afterwards.
#include <filesystem>
#include <random>
#include <string>

namespace rt {

struct TempHome {
    TempHome() {
        std::random_device seed;
        path = std::filesystem::temp_directory_path() / ("zen-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path);
    }
    ~TempHome() {
        // With an error_code a failed removal is reported there instead of thrown, which would end
        // the program from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would remove the same folder while the other object still uses it.
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;
    std::filesystem::path path;
};

}  // namespace rt
