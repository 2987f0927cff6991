#include "control_names.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string_view>

namespace {

using Controls = std::span<const ResControl>;

// Two fields that the template's texts do not tell apart are the whole and the decimal places of
// one number (seconds and tenths, dollars and cents): the second is told by this word.
constexpr std::string_view decimalsPart = "decimals";
// A legend's parts, in the order of the numbers they name.
constexpr std::string_view legendSeparator = " - ";
// The space in dialog units, up to half a line, between the texts and fields of one column.
constexpr int columnGap = 4;
// The space in dialog units, at most, between two fields that hold parts of one number.
constexpr int touching = 2;

bool isField(const ResControl& control) {
    return control.kind == resControlSpinButton || control.kind == resControlEntryField ||
           control.kind == resControlComboBox;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

bool hasLetterOrDigit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
               static_cast<unsigned char>(c) > 127;
    });
}

// A text that says something, as against a "." between two fields.
bool isCaption(const ResControl& control) {
    return control.kind == resControlText && control.text != nullptr &&
           hasLetterOrDigit(control.text);
}

bool isSeparator(const ResControl& control) {
    return control.kind == resControlText && control.text != nullptr &&
           !trimmed(control.text).empty() && !hasLetterOrDigit(control.text);
}

int right(const ResControl& c) {
    return c.x + c.cx;
}
int top(const ResControl& c) {
    return c.y + c.cy;
}

bool sameRow(const ResControl& a, const ResControl& b) {
    return a.y < top(b) && b.y < top(a);
}
bool sameColumn(const ResControl& a, const ResControl& b) {
    return a.x < right(b) && b.x < right(a);
}

bool encloses(const ResControl& box, const ResControl& c) {
    return box.x <= c.x && right(c) <= right(box) && box.y <= c.y && top(c) <= top(box);
}

class NameRule {
public:
    explicit NameRule(Controls all)
        : all_(all) {
        for (size_t i = 0; i < all_.size(); ++i) {
            boxes_.push_back(innermostBox(i));
        }
    }

    ControlNames names() const {
        ControlNames result{std::vector<std::string>(all_.size()),
                            std::vector<int>(all_.size(), -1)};
        std::vector<std::string> plain(all_.size());
        for (size_t i = 0; i < all_.size(); ++i) {
            if (isField(all_[i])) {
                plain[i] = joined(partsOf(i));
            }
        }
        for (size_t i = 0; i < all_.size(); ++i) {
            result.names[i] = plain[i];
            const int left = fieldLeftOf(i);
            if (!plain[i].empty() && left >= 0 && packed(static_cast<size_t>(left), i) &&
                plain[static_cast<size_t>(left)] == plain[i]) {
                result.names[i] = joined({plain[i], std::string(decimalsPart)});
            }
        }
        for (size_t i = 0; i < all_.size(); ++i) {
            const int label = isField(all_[i]) ? ownLabel(i) : -1;
            if (label >= 0 && result.buddies[static_cast<size_t>(label)] < 0) {
                result.buddies[static_cast<size_t>(label)] = static_cast<int>(i);
            }
        }
        return result;
    }

private:
    using Lines = std::vector<std::string>;

    int innermostBox(size_t i) const {
        int found = -1;
        for (size_t j = 0; j < all_.size(); ++j) {
            const ResControl& box = all_[j];
            if (j == i || box.kind != resControlGroupBox || !encloses(box, all_[i])) {
                continue;
            }
            if (found < 0 || box.cx * box.cy < all_[static_cast<size_t>(found)].cx *
                                                   all_[static_cast<size_t>(found)].cy) {
                found = static_cast<int>(j);
            }
        }
        return found;
    }

    bool inSameBox(size_t a, size_t b) const { return boxes_[a] == boxes_[b]; }

    size_t groupStart(size_t i) const {
        while (i > 0 && !(all_[i].style & resGroup)) {
            --i;
        }
        return i;
    }

    size_t groupEnd(size_t i) const {
        size_t end = i + 1;
        while (end < all_.size() && !(all_[end].style & resGroup)) {
            ++end;
        }
        return end;
    }

    Lines partsOf(size_t i) const {
        Lines parts;
        if (boxes_[i] >= 0) {
            parts.push_back(trimmed(all_[static_cast<size_t>(boxes_[i])].text));
        }
        Lines above = linesOf(textsAbove(i));
        if (above.empty() && isField(all_[groupStart(i)])) {
            above = linesOf(textsAbove(groupStart(i)));
        }
        parts.insert(parts.end(), above.begin(), above.end());
        const Lines left = linesOf(textsLeftOf(i));
        parts.insert(parts.end(), left.begin(), left.end());
        if (std::string legend = legendPart(i); !legend.empty()) {
            parts.push_back(std::move(legend));
        }
        parts.erase(std::remove(parts.begin(), parts.end(), std::string()), parts.end());
        return parts;
    }

    // The texts over the field in its column, as far up as texts and fields follow on without a
    // gap: a text further up, past a space, heads another part of the frame.
    std::vector<size_t> textsAbove(size_t i) const {
        std::vector<size_t> column;
        for (size_t j = 0; j < all_.size(); ++j) {
            if ((isCaption(all_[j]) || isField(all_[j])) && j != i && inSameBox(i, j) &&
                all_[j].y >= top(all_[i]) && sameColumn(all_[i], all_[j])) {
                column.push_back(j);
            }
        }
        std::sort(column.begin(), column.end(),
                  [this](size_t a, size_t b) { return all_[a].y < all_[b].y; });
        std::vector<size_t> found;
        int reached = top(all_[i]);
        for (size_t j : column) {
            if (all_[j].y - reached > columnGap) {
                break;
            }
            reached = std::max(reached, top(all_[j]));
            if (isCaption(all_[j])) {
                found.push_back(j);
            }
        }
        return found;
    }

    // The nearest text left of the field on its row, with the texts stacked over or under it.
    std::vector<size_t> textsLeftOf(size_t i) const {
        const int nearest = nearestTextLeftOf(i);
        std::vector<size_t> found;
        if (nearest < 0) {
            return found;
        }
        for (size_t j = 0; j < all_.size(); ++j) {
            if (isLeftCaption(i, j) && sameColumn(all_[j], all_[static_cast<size_t>(nearest)])) {
                found.push_back(j);
            }
        }
        return found;
    }

    // A text left of the field's number (the fields packed up to it), no other field between.
    bool isLeftCaption(size_t i, size_t j) const {
        const size_t first = numberStart(i);
        return isCaption(all_[j]) && inSameBox(i, j) && sameRow(all_[i], all_[j]) &&
               right(all_[j]) <= all_[first].x && !fieldBetween(j, first);
    }

    // Two fields side by side hold parts of one number: they touch, or a "." stands between.
    bool packed(size_t left, size_t i) const {
        return all_[i].x - right(all_[left]) <= touching || continuesNumber(left, i);
    }

    // The leftmost field of the number the field is a part of.
    size_t numberStart(size_t i) const {
        for (int left = fieldLeftOf(i); left >= 0 && packed(static_cast<size_t>(left), i);
             left = fieldLeftOf(i)) {
            i = static_cast<size_t>(left);
        }
        return i;
    }

    int nearestTextLeftOf(size_t i) const {
        int nearest = -1;
        for (size_t j = 0; j < all_.size(); ++j) {
            if (isLeftCaption(i, j) &&
                (nearest < 0 || right(all_[j]) > right(all_[static_cast<size_t>(nearest)]))) {
                nearest = static_cast<int>(j);
            }
        }
        return nearest;
    }

    // The nearest field left of the field on its row, within its box.
    int fieldLeftOf(size_t i) const {
        int nearest = -1;
        for (size_t j = 0; j < all_.size(); ++j) {
            if (j != i && isField(all_[j]) && inSameBox(i, j) && sameRow(all_[i], all_[j]) &&
                right(all_[j]) <= all_[i].x &&
                (nearest < 0 || right(all_[j]) > right(all_[static_cast<size_t>(nearest)]))) {
                nearest = static_cast<int>(j);
            }
        }
        return nearest;
    }

    bool fieldBetween(size_t text, size_t i) const {
        for (size_t j = 0; j < all_.size(); ++j) {
            if (j != i && isField(all_[j]) && sameRow(all_[i], all_[j]) &&
                all_[j].x >= right(all_[text]) && right(all_[j]) <= all_[i].x) {
                return true;
            }
        }
        return false;
    }

    // A "." between the field and the field before it in its group: the same number goes on.
    bool continuesNumber(size_t previous, size_t i) const {
        for (size_t j = 0; j < all_.size(); ++j) {
            if (isSeparator(all_[j]) && sameRow(all_[i], all_[j]) &&
                all_[j].x >= right(all_[previous]) - 1 && right(all_[j]) <= all_[i].x + 1) {
                return true;
            }
        }
        return false;
    }

    std::string legendPart(size_t i) const {
        for (size_t j = 0; j < all_.size(); ++j) {
            if (!isCaption(all_[j]) || (boxes_[j] >= 0 && !inSameBox(i, j))) {
                continue;
            }
            const Lines parts = legendParts(all_[j].text);
            if (parts.size() < 2) {
                continue;
            }
            const std::vector<size_t> numbers = numberOfEachField(groupStart(i));
            if (numbers.empty() || numbers.back() + 1 != parts.size()) {
                continue;
            }
            return parts[numbers[i - groupStart(i)]];
        }
        return {};
    }

    // For each control of the group from `first`, the number it belongs to, counted from 0;
    // empty when the group holds anything but fields.
    std::vector<size_t> numberOfEachField(size_t first) const {
        std::vector<size_t> numbers;
        for (size_t k = first; k < groupEnd(first); ++k) {
            if (!isField(all_[k])) {
                return {};
            }
            const bool goesOn = k > first && continuesNumber(k - 1, k);
            numbers.push_back(k == first ? 0 : numbers.back() + (goesOn ? 0 : 1));
        }
        return numbers;
    }

    static Lines legendParts(std::string_view text) {
        Lines parts;
        for (size_t from = 0;;) {
            const size_t at = text.find(legendSeparator, from);
            parts.push_back(trimmed(text.substr(from, at - from)));
            if (at == std::string_view::npos) {
                break;
            }
            from = at + legendSeparator.size();
        }
        return parts;
    }

    // Texts as a sighted reader takes them in: top line first, left to right, the texts of one
    // line joined by a blank.
    Lines linesOf(std::vector<size_t> texts) const {
        std::sort(texts.begin(), texts.end(), [this](size_t a, size_t b) {
            return all_[a].y != all_[b].y ? all_[a].y > all_[b].y : all_[a].x < all_[b].x;
        });
        Lines lines;
        for (size_t k = 0; k < texts.size(); ++k) {
            const std::string text = trimmed(all_[texts[k]].text);
            if (k > 0 && sameRow(all_[texts[k - 1]], all_[texts[k]])) {
                lines.back() += ' ' + text;
            } else {
                lines.push_back(text);
            }
        }
        return lines;
    }

    // The parts read as one name; a part that ends in ":" introduces the next.
    static std::string joined(const Lines& parts) {
        std::string name;
        for (const std::string& part : parts) {
            if (!name.empty()) {
                name += name.back() == ':' ? " " : ", ";
            }
            name += part;
        }
        return name;
    }

    // The text that labels the field alone: the nearest text to its left with no field between,
    // else the nearest text above it that stands over no other field.
    int ownLabel(size_t i) const {
        const int left = nearestTextLeftOf(i);
        if (left >= 0 && numberStart(i) == i) {
            return left;
        }
        int nearest = -1;
        for (size_t j : textsAbove(i)) {
            const ResControl& text = all_[j];
            if (nearest >= 0) {
                const ResControl& best = all_[static_cast<size_t>(nearest)];
                if (text.y > best.y || (text.y == best.y && text.x > best.x)) {
                    continue;
                }
            }
            nearest = static_cast<int>(j);
        }
        return nearest >= 0 && standsOverOthers(static_cast<size_t>(nearest), i) ? -1 : nearest;
    }

    bool standsOverOthers(size_t text, size_t i) const {
        for (size_t j = 0; j < all_.size(); ++j) {
            if (j != i && isField(all_[j]) && inSameBox(text, j) &&
                sameColumn(all_[text], all_[j]) && top(all_[j]) <= all_[text].y) {
                return true;
            }
        }
        return false;
    }

    Controls all_;
    std::vector<int> boxes_; // the innermost group box of each control; -1 for none
};

} // namespace

ControlNames controlNames(const ResDialog& dialog) {
    return NameRule(Controls(dialog.controls, dialog.count)).names();
}
