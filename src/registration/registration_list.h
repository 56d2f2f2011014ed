#pragma once
// The registration list: the registered stocks of the current market, 100 a page in five
// columns, with the counts in its head, the way to the next code entry, and on leaving after
// registrations the sort of the code index and the rewrite of the master in code order.
#include "console/flow.h"

namespace zen {

Next ShowRegistrationList(Program& p);

}  // namespace zen
