#pragma once
// What screen readers are told beyond what Qt's widgets tell them themselves: each top-level
// window of ours is a frame, or a dialog where it is made as one (Qt::Dialog), named by its
// title. Qt reads a plain top-level widget as a mere client area ("filler"). The lines between
// the parts of a window are separators. A notebook's tabs and status line, and the help text,
// are told as notebook.h and help_window.h say.

// Once per application, after the QApplication exists.
void installAccessibility();
