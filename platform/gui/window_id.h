#pragma once
// The resource id of a window or control: a frame's id, a dialog template's control id, a
// notebook page's template id. The help tables look windows and controls up by it.

class QWidget;

// Gives `widget` the id; 0 takes it away.
void setWindowId(QWidget* widget, int id);
// The id given to `widget`; 0 when it has none.
int windowId(const QWidget* widget);
