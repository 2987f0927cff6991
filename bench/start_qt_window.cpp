// The baseline of the start-up benchmark: a window of the main window's size with a menu bar and
// a list of ten day lines, in a program linked to Qt Widgets alone. It exits once the window is
// shown and painted.

#include "event_loop.h"

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu("&File")->addAction("&Quit");
    auto* list = new QListWidget;
    for (int i = 0; i < 10; ++i) {
        list->addItem(QString("03/%1/1996:    1  Calls    5  Min. 12  Sec.   10  Units    1.20 DM")
                          .arg(i + 1, 2, 10, QChar('0')));
    }
    window.setCentralWidget(list);
    window.resize(536, 300);
    window.show();
    runUntil([&] { return exposed(window); });
    paintNow(&window);
    // The time ends when the window is up: nothing is torn down.
    std::fflush(nullptr);
    std::_Exit(0);
}
