#pragma once
// What an action failed with, for tests that check a runtime failure's number and operation:
// zeros when it did not fail.
#include "runtime/error.h"

namespace rt {

struct Failure {
    int number = 0;
    Op op = Op::None;
};

inline Failure FailureOf(auto&& action) {
    try {
        action();
    } catch (const RuntimeError& e) {
        return {e.number, e.op};
    }
    return {};
}

inline int ErrorOf(auto&& action) { return FailureOf(action).number; }

}  // namespace rt
