#pragma once
// A backend without a window: keys come from a script, and showing the surface is only counted
// (pictures are taken from the surface with WritePng). Script keys are typed exactly when the
// program reads the keyboard, so flushing never loses them.
#include <cstddef>
#include <deque>
#include <exception>
#include <vector>

#include "runtime/backend.h"

namespace rt {

// Thrown when the program waits for a key and the script has none left: the run is over.
struct ScriptExhausted : std::exception {
    const char* what() const noexcept override { return "key script exhausted"; }
};

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(std::vector<int> script = {});

    void Type(int code) { script_.push_back(code); }  // appends to the script

    void Present(const Surface& surface, std::optional<CellPos> cursor) override;
    std::optional<int> PollKey() override;  // the next script key; a long idle poll loop ends
    int WaitKey() override;                 // the run with ScriptExhausted
    void Flush() override {}
    bool TakeF10() override;  // an F10 at the head of the script
    void Beep() override { ++beeps_; }
    void Pause(std::chrono::milliseconds) override { ++pauses_; }  // counted, never waited

    std::size_t Presents() const { return presents_; }
    std::size_t Beeps() const { return beeps_; }
    std::size_t Pauses() const { return pauses_; }
    std::size_t KeysLeft() const { return script_.size(); }

private:
    std::deque<int> script_;
    std::size_t presents_ = 0;
    std::size_t beeps_ = 0;
    std::size_t pauses_ = 0;
    std::size_t idlePolls_ = 0;
};

}  // namespace rt
