#pragma once
// The edit of one item of the customisation screen: its entry, asked again while it is refused,
// and an accepted value set in memory, moved into its field and record 1 put at once.
namespace zen {

struct Program;

// Ends with an empty entry (nothing changes) or an accepted value (stored and its line drawn
// again). A record that cannot be put says so in the message band and keeps the old value.
void EditSetting(Program& p, int no);

}  // namespace zen
