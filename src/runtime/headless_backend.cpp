#include "runtime/headless_backend.h"

#include <utility>

namespace rt {

namespace {
// A program that only polls while no key is left would spin for ever: after this many empty
// polls in a row the run ends as if it waited for a key.
constexpr std::size_t IdlePollLimit = 1'000'000;
}  // namespace

HeadlessBackend::HeadlessBackend(std::vector<int> script) : script_(script.begin(), script.end()) {}

void HeadlessBackend::Present(const Surface&, std::optional<CellPos>) { ++presents_; }

std::optional<int> HeadlessBackend::PollKey() {
    if (script_.empty()) {
        if (++idlePolls_ >= IdlePollLimit) throw ScriptExhausted{};
        return std::nullopt;
    }
    idlePolls_ = 0;
    const int code = script_.front();
    script_.pop_front();
    return code;
}

int HeadlessBackend::WaitKey() {
    if (script_.empty()) throw ScriptExhausted{};
    idlePolls_ = 0;
    const int code = script_.front();
    script_.pop_front();
    return code;
}

bool HeadlessBackend::TakeF10() {
    if (script_.empty() || script_.front() != key::F10) return false;
    script_.pop_front();
    return true;
}

}  // namespace rt
