#pragma once
// A style of the program's own for some of its controls, one for all of them: made on first use
// and owned by the application, so that it goes with the application that made it (the tests
// make several, one after the other).

#include <QCoreApplication>
#include <QPointer>
#include <QStyle>

template <typename Style>
QStyle* programStyle() {
    static QPointer<Style> style;
    if (style.isNull()) {
        style = new Style;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}
