#pragma once
// Row 23 of the chart screen, where the tools take their keys and entries: the grey band of the
// chart's menus, made the text window and cleared, colour 7 on its grey. Everything else of the
// chart stands on black, and the chart menu prints its labels in the colours it finds, so a tool
// sets the chart's colours again before it prints elsewhere or leaves.
#include "console/screen_text.h"

namespace zen {

inline constexpr int ToolsRowBackground = 8;
inline constexpr int ChartBackground = 0;

inline void ClearToolsRow(rt::Console& con) {
    con.Color(7, ToolsRowBackground);
    ClearPromptRow(con);
}

inline void ChartColours(rt::Console& con) { con.Color(7, ChartBackground); }

}  // namespace zen
