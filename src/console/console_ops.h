#pragma once
// The screen helpers' own operations that the recovery tells apart from other uses of the same
// runtime service: a failure inside one is reported as that operation (see the store's
// store_ops.h). Their values are fixed for good, as the runtime's are.
#include "runtime/error.h"

namespace zen::op {

inline constexpr rt::Op LoadMainMenuLogo = static_cast<rt::Op>(1101);
inline constexpr rt::Op LoadSubMenuLogo = static_cast<rt::Op>(1102);
// Progress figure k (1-10; figure 10 is "Fig0.bmp") is operation LoadFigure1 + k - 1.
inline constexpr rt::Op LoadFigure1 = static_cast<rt::Op>(1103);
inline constexpr rt::Op LoadFigure10 = static_cast<rt::Op>(1112);
inline constexpr rt::Op EditorReadCursor = static_cast<rt::Op>(1113);
inline constexpr rt::Op EditorPlaceCursorReadKey = static_cast<rt::Op>(1114);

constexpr rt::Op LoadFigure(int k) {
    return static_cast<rt::Op>(static_cast<int>(LoadFigure1) + (k - 1) % 10);
}

}  // namespace zen::op
