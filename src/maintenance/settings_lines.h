#pragma once
// The lines of the customisation screen: its title, its five headings and the line of each item
// with the value in effect.
namespace zen {

struct Program;

// The title, the headings and all 28 items.
void DrawSettingsScreen(Program& p);

// The line of one item at its place, with the value in memory; for the items that offer
// options, the option in effect in colour 14 and the others in colour 7.
void DrawSettingItem(Program& p, int no);

}  // namespace zen
