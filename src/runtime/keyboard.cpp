#include "runtime/keyboard.h"

#include <algorithm>
#include <vector>

#include "runtime/encoding.h"

namespace rt {

namespace {
constexpr auto FrameInterval = std::chrono::microseconds(1'000'000 / 60);
constexpr int SlowWindowPause = 3;  // times the last showing, before the next one
}  // namespace

Keyboard::Keyboard(Backend& backend, Surface& surface, Console& console)
    : backend_(backend), surface_(surface), console_(console) {}

void Keyboard::Present() {
    const auto start = std::chrono::steady_clock::now();
    backend_.Present(surface_, console_.CursorShown());
    const auto end = std::chrono::steady_clock::now();
    // A window slow to show the surface (a virtual or remote display) is shown it less often, so
    // that showing takes at most a quarter of the time and the work goes on at its own pace.
    nextPresent_ = std::max(start + FrameInterval, end + SlowWindowPause * (end - start));
}

bool Keyboard::FrameDue() const { return std::chrono::steady_clock::now() >= nextPresent_; }

void Keyboard::PresentThrottled() {
    if (FrameDue()) Present();
}

int Keyboard::Translate(int code) {
    if (code != key::F10) return code;
    if (f10Armed_) f10Pending_ = true;
    return 0;
}

int Keyboard::PollKey() {
    PresentThrottled();
    while (auto code = backend_.PollKey()) {
        if (int k = Translate(*code)) return k;
    }
    return 0;
}

int Keyboard::WaitKey() {
    Present();
    for (;;) {
        if (int k = Translate(backend_.WaitKey())) return k;
    }
}

int Keyboard::WaitKeyOrF10() {
    Present();
    for (;;) {
        if (f10Armed_ && f10Pending_) {
            f10Pending_ = false;
            return key::F10;
        }
        const int code = backend_.WaitKey();
        if (code == key::F10 && f10Armed_) return key::F10;
        if (int k = Translate(code)) return k;
    }
}

void Keyboard::Flush() { backend_.Flush(); }

void Keyboard::Beep() { backend_.Beep(); }

void Keyboard::Pause(std::chrono::milliseconds length) {
    Present();
    backend_.Pause(length);
}

bool Keyboard::TakeF10() {
    PresentThrottled();
    if (!f10Armed_) return false;
    if (backend_.TakeF10()) f10Pending_ = true;
    const bool pending = f10Pending_;
    f10Pending_ = false;
    return pending;
}

std::string Keyboard::LineInput() {
    std::string text;
    std::vector<CellPos> starts;       // where each character of the text was echoed
    std::vector<std::size_t> lengths;  // its bytes
    int lead = 0;                      // the first byte of a double-byte character being typed
    for (;;) {
        const int k = WaitKey();
        if (k == key::Enter) return text;
        if (k == key::Backspace) {
            lead = 0;
            if (starts.empty()) continue;
            const CellPos at = starts.back();
            const std::size_t n = lengths.back();
            starts.pop_back();
            lengths.pop_back();
            text.resize(text.size() - n);
            console_.Locate(at.col, at.row);
            console_.PrintSjis(std::string(n, ' '));
            console_.Locate(at.col, at.row);
            continue;
        }
        if (k < key::Space || k == key::Delete || k > 0xFF) continue;
        const auto byte = static_cast<unsigned char>(k);
        std::string character;
        if (lead) {
            character = {static_cast<char>(lead), static_cast<char>(byte)};
            lead = 0;
        } else if (IsCp932LeadByte(byte)) {
            lead = byte;
            continue;
        } else {
            character = std::string(1, static_cast<char>(byte));
        }
        starts.push_back({console_.Col(), console_.Row()});
        lengths.push_back(character.size());
        text += character;
        console_.PrintSjis(character);
    }
}

}  // namespace rt
