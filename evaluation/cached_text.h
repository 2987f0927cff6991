#pragma once
// A text of the tariff model for a worker thread that reads it at every record: each read gives
// the text as it stands then, but the copy is taken again, under the text's lock, only when the
// GUI thread has replaced the text since the last read.

#include "shared_value.h"

#include <string>

class CachedText {
public:
    explicit CachedText(const SharedText& source)
        : source_(&source) {}

    // Takes the text again if it was replaced since; true when it did.
    bool refresh() {
        const unsigned generation = source_->generation();
        if (taken_ && generation == generation_) {
            return false;
        }
        copy_ = source_->get();
        generation_ = generation;
        taken_ = true;
        return true;
    }

    // The text as last taken.
    const std::string& taken() const { return copy_; }

private:
    const SharedText* source_;
    std::string copy_;
    unsigned generation_ = 0;
    bool taken_ = false;
};
