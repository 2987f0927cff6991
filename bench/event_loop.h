#pragma once
// The event loop as the program runs it, for the benchmarks and their child processes; Qt
// Widgets alone, so that the Qt-only window of the start-up benchmark links nothing else.

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

inline void paintNow(QWidget* widget) {
    widget->repaint();
}

inline bool exposed(QWidget& window) {
    return window.windowHandle() != nullptr && window.windowHandle()->isExposed();
}

// Runs the event loop as the program does, asleep until something happens, and looks at
// `done` every millisecond at the latest: a loop that spins would take a core from the read.
inline void runUntil(const std::function<bool()>& done) {
    QTimer tick;
    tick.start(1);
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
