/*
 * Applies one key code at a time to the text, the cursor offset and the insert mode, and tells the
 * caller what to show. The offset stays within both the text and the byte limit, which the
 * insertions and erasures rely on.
 */
#include <algorithm>

#include "console/line_editor.h"
#include "runtime/backend.h"

namespace zen {
namespace {

// Space (32) lies below the range, so it never enters the text.
bool Typable(int code) { return code >= 33 && code <= 247 && code != rt::key::Delete; }

}  // namespace

LineEditor::LineEditor(int maxLength) : limit_(std::max(maxLength, 1)) {}

void LineEditor::Advance() {
    // The cursor stops on the last cell: with a limit of 4 it stays at offset 3, and a fifth typed
    // byte overwrites the fourth.
    if (p_ < limit_ - 1 && p_ < static_cast<int>(text_.size())) ++p_;
}

EditEffect LineEditor::Key(int code) {
    const int length = static_cast<int>(text_.size());
    if (code == rt::key::Enter) return EditEffect::Done;
    if (Typable(code)) {
        char byte = static_cast<char>(code);
        // Offset equals length only while the text is shorter than the limit, so appending cannot
        // exceed it.
        if (p_ == length) {
            text_.push_back(byte);
        } else if (!insert_) {
            text_[p_] = byte;
        } else {
            text_.insert(text_.begin() + p_, byte);
            if (length >= limit_) text_.resize(limit_);
        }
        Advance();
        return EditEffect::Redraw;
    }
    switch (code) {
        case rt::key::Backspace:
        case rt::key::Delete:
            if (text_.empty()) return EditEffect::Redraw;
            if (p_ == 0) {
                text_.clear();
                insert_ = false;
                return EditEffect::StartOver;
            }
            text_.erase(text_.begin() + (p_ - 1));
            --p_;
            return EditEffect::Redraw;
        case rt::key::Insert:
            insert_ = !insert_;
            return EditEffect::Nothing;
        case rt::key::Right:
            insert_ = false;
            Advance();
            return EditEffect::Redraw;
        case rt::key::Left:
            insert_ = false;
            if (p_ > 0) --p_;
            return EditEffect::Nothing;
        default:
            return EditEffect::Nothing;
    }
}

}  // namespace zen
