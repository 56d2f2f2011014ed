#pragma once
// The move of a stock's price file to the name and folder of its new code, at the save of the
// financial-results screen. The record written under the new code is the step that decides: until
// it, the stock keeps its old code and its file; after it, the new code has its file.
#include <functional>
#include <string>

namespace rt {
class FileTable;
}

namespace zen {

// Copies the file `from` to `to` (whole, or not at all), runs `commit` (the record written with
// the new code), then deletes `from`, so that no stock registered later under the old code finds
// these bars. A failing copy or commit removes the copy and leaves `from` as it was.
void MovePriceFile(rt::FileTable& files, const std::string& from, const std::string& to,
                   const std::function<void()>& commit);

}  // namespace zen
