#pragma once
// The registration form of a new stock: it takes the next registration number and asks for the
// nineteen items (name, digit settings, industry, margin mode, shares per unit, market and the
// twelve company figures), with the placeholders when the figures are skipped and the
// confirmation that lets any item be typed again. It ends only in saving the stock.
#include "console/flow.h"

namespace zen {

Next ShowRegistrationForm(Program& p);

}  // namespace zen
