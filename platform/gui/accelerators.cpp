/*
 * Turns an accelerator table into Qt shortcuts on a window. keySequenceOf spells each entry's
 * modifiers and key as portable text, and installAccelerators parents every shortcut to the window
 * and routes its activation to one callback.
 */
#include "accelerators.h"

#include <QShortcut>
#include <QWidget>

QKeySequence keySequenceOf(const ResAccelerator& entry) {
    QString text;
    if (entry.modifiers & resKeyCtrl) {
        text += "Ctrl+";
    }
    if (entry.modifiers & resKeyAlt) {
        text += "Alt+";
    }
    if (entry.modifiers & resKeyShift) {
        text += "Shift+";
    }
    text += QString::fromLatin1(entry.key);
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

void installAccelerators(QWidget* window, std::span<const ResAccelerator> entries,
                         std::function<void(int)> onCommand) {
    for (const ResAccelerator& entry : entries) {
        auto* shortcut = new QShortcut(keySequenceOf(entry), window);
        shortcut->setContext(Qt::WindowShortcut);
        // Copied out so that the lambda keeps the id by value rather than the loop's entry.
        const int command = entry.command;
        QObject::connect(shortcut, &QShortcut::activated, window,
                         [onCommand, command] { onCommand(command); });
    }
}
