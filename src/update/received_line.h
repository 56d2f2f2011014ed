#pragma once
// What reading one line of a received file found.
namespace zen {

enum class LineRead {
    Readable,
    Unreadable,  // not the line's count of items, or an item of the wrong form
    BadDate,     // readable, but its date is not eight digits with month 1-12 and day 1-31
};

}  // namespace zen
