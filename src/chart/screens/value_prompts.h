#pragma once
// The chart's value prompts on row 23: a typed current bar (chart key "3"), added in memory as
// the newest bar, and the golden-section factor (key "6") for the value of the cursor bar's close.
#include <optional>
#include <string_view>

#include "console/flow.h"

namespace zen {

struct PriceSeries;

struct TypedBar {
    float MD = 0, O = 0, H = 0, L = 0, F = 0, D = 0;
};

// The bar of an entry "date,open,high,low,close,volume": the first five items by their numbers
// (an empty item is 0), everything after the fifth comma the volume. Nothing for an entry with
// fewer than five commas, or whose open, low or close lies above its high, or whose low lies
// above its open or its close.
std::optional<TypedBar> ParseCurrentBar(std::string_view entry);

// Every bar one place older (the oldest is dropped) and the typed bar the newest.
void AddNewestBar(PriceSeries& series, const TypedBar& bar);

// The current-bar entry. An empty entry goes back to the chart menu; a refused one asks again;
// an accepted bar is charted at once. The price file is not changed: the bar stays in memory
// until the bars are read from the file again.
Next EnterCurrentBar(Program& p);

// The factor of an entry, 0..1 only.
std::optional<float> GoldenFactor(std::string_view entry);

// The golden-section prompt: the value of the cursor bar's close times 1.618 and the factor is
// shown on the right-hand panel until the next header; the setting GLD is not changed.
Next PromptGoldenSectionFactor(Program& p);

}  // namespace zen
