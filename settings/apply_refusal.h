#pragma once
// What Apply says when it refuses a field, besides its tone: what the field accepts, in the
// status line of the page on top and as the field's tooltip, where the user looks on a desktop
// whose sound is off. It goes once the field holds a value it accepts, or once the page's status
// line says something else.

#include "notebook.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

class ApplyRefusal : public QObject {
public:
    explicit ApplyRefusal(Notebook* notebook);

    // States what `field`, refused on `page`, accepts; replaces a statement made before.
    void state(PageHandle page, QWidget* field);
    // Takes the statement back, and gives the page the status text it had before.
    void clear();

    // "Digits only, 0 to 23" for a spin button, the need of a holiday for the holiday entry.
    static QString acceptedBy(const QWidget* field);

private:
    void fieldChanged();

    Notebook* notebook_;
    PageHandle page_ = 0;
    QPointer<QWidget> field_;
    QString text_;
    QString previous_;
    QMetaObject::Connection edits_;
    QMetaObject::Connection statusWrites_;
};
