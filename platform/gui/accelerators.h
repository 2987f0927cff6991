#pragma once
// The keys of an accelerator table on a window: each sends its command id while the window is
// active, as the menu would.

#include "resource_tables.h"

#include <QKeySequence>

#include <functional>
#include <span>

class QWidget;

// The key sequence of one entry: its modifiers and the key's name.
QKeySequence keySequenceOf(const ResAccelerator& entry);

// One shortcut a key on `window`, which `onCommand` answers with the entry's command id.
void installAccelerators(QWidget* window, std::span<const ResAccelerator> entries,
                         std::function<void(int)> onCommand);
