#pragma once
// The change of the moving-average periods from the chart tools: three periods typed as
// "short,medium,long", kept in the settings in memory for the charted timeframe (the settings
// file is not written), and the chart computed again with them.
#include <optional>
#include <string_view>

#include "console/flow.h"

namespace zen {

struct Settings;

struct AveragePeriods {
    float S = 0, M = 0, L = 0;  // short, medium, long
};

// The periods of an entry: the texts before the first comma, between the first and second and
// after the second each read as the number they start with. Nothing when there are fewer than
// two commas or a period lies outside 1..50.
std::optional<AveragePeriods> ParseAveragePeriods(std::string_view entry);

// KMS, KML, MLL on the daily ring (SFT = 1), otherwise WMS, WML, WLL.
void SetAveragePeriods(Settings& s, int SFT, const AveragePeriods& k);

// The prompt on row 23 (ChangeAveragePeriods). An empty entry goes back to the chart menu with
// nothing changed; a malformed one asks again; accepted periods clear the chart area and the
// chart is computed and drawn again.
Next ChangeAveragePeriods(Program& p);

}  // namespace zen
