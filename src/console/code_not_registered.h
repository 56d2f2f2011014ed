#pragma once
// The message of a typed code that no registered stock has, shared by the stock prompts of the
// updates and the corrections: on row 23, until a key is pressed; row 23 is blank afterwards.
#include <string>

#include "runtime/runtime.h"

namespace zen {

// "Code:" and the code (CP932 bytes) at (18,23), then "登録なし [CR] を押して適正値を再入力".
void ShowCodeNotRegistered(rt::Runtime& r, const std::string& code);

}  // namespace zen
