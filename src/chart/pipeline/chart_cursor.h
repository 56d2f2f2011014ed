#pragma once
// The bar cursor: a broken vertical line over the shown bar KB (51..150) whose values the header
// and readouts print. The pixels under the line are saved before it is drawn and put back when
// it is erased, so the chart under it is never damaged.
namespace zen {

struct Program;

// Draws the cursor at KB (a cursor still on show is put away first).
void DrawChartCursor(Program& p);

// Puts the pixels under the cursor back; nothing when it is not on show.
void EraseChartCursor(Program& p);

// One bar to the right (from the newest bar round to bar 51) or to the left (from bar 51 round to
// the newest), with the header and readouts of the new bar. The caller goes on with its own key
// wait.
void MoveChartCursorRight(Program& p);
void MoveChartCursorLeft(Program& p);

}  // namespace zen
