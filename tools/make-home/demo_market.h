#pragma once
// The demo data of a data home: a few hundred generated stocks in the Prime, Standard and Growth
// directories (with Prime's index and industry-group records), their daily and weekly bars from
// a seeded random walk, their margin balances, and received price and margin files for the days
// after the newest bar. Everything stored goes through the data store's own writers.
#include <filesystem>

#include "runtime/clock.h"
#include "runtime/files.h"

namespace makehome {

// Writes the demo markets through `files` (whose home is the data home, drive C present) and the
// received files into `recv` (the home's C/RECV). `today` fixes the dates.
void WriteDemoMarkets(rt::FileTable& files, const std::filesystem::path& recv, rt::DateTime today);

}  // namespace makehome
