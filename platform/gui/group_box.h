#pragma once
// The group box of a dialog template, drawn as the window system draws it: an etched frame whose
// top line runs through the middle of the title, the title standing in a gap of that line. Qt's
// styles put the title above the frame, where it runs into the labels the template places just
// inside the box.

#include <QGroupBox>

class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupBox(const QString& title, QWidget* parent = nullptr);

    // The frame's rectangle, and the gap of its top line that the title stands in.
    QRect frameRect() const;
    QRect titleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
