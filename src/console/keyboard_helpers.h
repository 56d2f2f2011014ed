#pragma once
// The keyboard conventions every screen shares.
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

}  // namespace zen
