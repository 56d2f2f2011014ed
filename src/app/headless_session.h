#pragma once
// The whole program without a window, in the current directory as its data home: keys from a
// script, the clock pinned. Used by the replay driver and the screen tests.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/clock.h"
#include "runtime/runtime.h"

namespace zen {

struct Program;

class HeadlessSession {
public:
    HeadlessSession(std::vector<int> keys, rt::DateTime now);
    ~HeadlessSession();

    // Runs the program until it ends or waits for a key the script does not have. Returns true
    // when the program ended.
    bool Run();

    rt::Runtime& Runtime() { return *rt_; }
    Program& State() { return *program_; }
    // The 24 text rows as UTF-8, trailing blanks removed.
    std::vector<std::string> Rows() const;
    void WritePng(const std::filesystem::path& file) const;

private:
    std::unique_ptr<rt::Runtime> rt_;
    std::unique_ptr<Program> program_;
};

}  // namespace zen
