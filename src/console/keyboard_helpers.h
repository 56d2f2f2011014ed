#pragma once
// The keyboard conventions every screen shares.
#include <algorithm>
#include <initializer_list>

#include "runtime/runtime.h"

namespace zen {

// Discards the keys typed while a screen was drawing or computing; never waits. Screens call it
// right before their single-key waits.
inline void FlushKeyboard(rt::Runtime& r) { r.keyboard.Flush(); }

// Reads single keys until [SPC] arrives, ignoring the others.
inline void WaitForSpace(rt::Runtime& r) {
    while (r.keyboard.WaitKey() != rt::key::Space) {
    }
}

// Reads single keys, the keyboard flushed before each, until one of `keys` arrives; returns it.
inline int WaitForKeyOf(rt::Runtime& r, std::initializer_list<int> keys) {
    for (;;) {
        FlushKeyboard(r);
        const int key = r.keyboard.WaitKey();
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) return key;
    }
}

}  // namespace zen
