#pragma once
// What a screen reader calls each control of a dialog template, made from the template's own
// texts beside it, by one rule for every template:
//   - the title of the innermost group box around the control;
//   - the texts above it within that box, top line first (those of the first control of its
//     keyboard group where it has none of its own: a row's caption names the whole row);
//   - the nearest text to its left on its row within that box, with the texts stacked on it,
//     where no field stands between but those of the same number (touching, or a "." between);
//   - a legend, a text of parts joined by " - " ("Start - End - Duration"), names the numbers of
//     every keyboard group with as many numbers, in order; a field behind a "." text continues
//     the number before it;
//   - a field whose texts are those of the field of its number left of it holds the decimals.
// Controls that carry their own text (buttons, texts, group boxes) need no name. Texts are kept
// in code page 850, as the template holds them.

#include "resource_tables.h"

#include <string>
#include <vector>

struct ControlNames {
    std::vector<std::string> names; // per control in template order; "" where it needs none
    // Per control: for a text, the template position of the field it labels by itself (the
    // buddy whose focus its mnemonic moves to); -1 for every other control.
    std::vector<int> buddies;
};

ControlNames controlNames(const ResDialog& dialog);
