#pragma once
// The style of the lists' vertical scroll bars: the application's own, painted in bands of a few
// dozen pixel rows. Qt's raster engine hands every fill that spans more than 95 pixel rows to its
// thread pool and waits for it. For a bar 15 pixels wide the hand-over costs many times the fill:
// several thread wake-ups for a few thousand pixels, which made the scroll bar the dearest part of
// the window's paint after a read. In bands each fill stays on the GUI thread, with the same
// pixels.

class QStyle;

// One style for every list's scroll bar, going with the application that made it.
QStyle* scrollBarStyle();
