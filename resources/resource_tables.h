#pragma once
// The layout of the tables in the resource module TRELX2E.so. The module holds nothing but these
// tables and one exported function that hands out a pointer to them; the program reads them
// through platform/resources.h. Plain C types only, so that the layout does not depend on the
// compiler's library. Every table is an array in a fixed order with its count beside it; ids are
// those of trelxdlge.h.

#include <stddef.h>

#define TRELX_RESOURCE_ENTRY "trelxResourceTables"
#define TRELX_RESOURCE_LAYOUT 2

/* String table */

struct ResString {
    int id;
    const char* text; /* code page 850, zero-terminated */
};

/* Menus */

enum ResMenuKind {
    resMenuSubmenu,       /* opens the items whose parent is its id */
    resMenuCommand,       /* sends its id as a command to the window */
    resMenuSystemCommand, /* sends its id as a system command (the help manager's requests) */
    resMenuSeparator      /* a line between items; its id is 0 */
};

struct ResMenuItem {
    int id;
    enum ResMenuKind kind;
    const char* text; /* "~" before the mnemonic letter, "\t" before the key text; "" for a line */
    int parent;       /* id of the submenu holding the item; 0 for an item of the bar itself */
    int disabled;     /* not 0: shown but not selectable */
};

struct ResMenu {
    int id;
    const struct ResMenuItem* items; /* in display order, each after its submenu */
    size_t count;
};

/* Accelerator tables */

enum ResKeyModifier {
    resKeyShift = 1,
    resKeyCtrl = 2,
    resKeyAlt = 4,
};

struct ResAccelerator {
    const char* key;    /* the key's name as X11 and Qt spell it, e.g. "F3" */
    unsigned modifiers; /* ResKeyModifier bits; 0 for the key alone */
    int command;        /* the command id the key sends */
};

struct ResAcceleratorTable {
    int id;
    const struct ResAccelerator* entries;
    size_t count;
};

/* Pictures: one character a pixel, looked up in the palette */

struct ResColour {
    char symbol;
    unsigned argb; /* 0xAARRGGBB; alpha 0 is a transparent pixel */
};

struct ResImage {
    unsigned width;
    unsigned height;
    const char* const* rows; /* height rows of width symbols each, top row first */
    const struct ResColour* palette;
    size_t paletteCount;
};

struct ResIcon {
    int id;
    struct ResImage colour; /* 16 colours and transparency */
    struct ResImage mono;   /* black, white and transparency, for monochrome displays */
};

struct ResBitmap {
    int id;
    struct ResImage image; /* opaque */
};

/* Help tables */

struct ResHelpWindow {
    int window;        /* a window id */
    int subtable;      /* the help subtable of that window's controls and menu items */
    int extendedPanel; /* the panel shown when help is asked for the window as a whole */
};

struct ResHelpTable {
    int id;
    const struct ResHelpWindow* windows;
    size_t count;
};

struct ResHelpItem {
    int id;    /* a control, page or menu item id */
    int panel; /* its help panel in the help file */
};

struct ResHelpSubtable {
    int id;
    const struct ResHelpItem* items;
    size_t count;
};

/* Dialog templates, in dialog units: x a quarter of the average character width, y an eighth
   of the character height, both counted from the lower left corner of the frame. */

enum ResFrameStyle {
    resFrameBorder = 1 << 0,
    resFrameDialogBorder = 1 << 1,
    resFrameTitleBar = 1 << 2,
    resFrameSystemMenu = 1 << 3,
};

enum ResControlKind {
    resControlText,
    resControlGroupBox,
    resControlRadioButton, /* automatic: selecting one clears the others of its group */
    resControlCheckBox,    /* automatic: a click toggles it */
    resControlPushButton,
    resControlSpinButton,
    resControlEntryField,
    resControlComboBox,
    resControlIcon,
};

/* Control styles. Text is left-justified unless centred or right-justified; a spin button
   accepts any characters unless numeric, and is a servant (no arrows of its own) unless master. */
enum ResControlStyle {
    resGroup = 1 << 0,          /* begins a new group for keyboard movement */
    resTabStop = 1 << 1,        /* reached with the Tab key */
    resNoCursorSelect = 1 << 2, /* a radio button that moving the cursor does not select */
    resHalftone = 1 << 3,       /* text drawn greyed */
    resCentred = 1 << 4,        /* horizontally */
    resRightJustified = 1 << 5, /* horizontally */
    resVerticallyCentred = 1 << 6,
    resWordBreak = 1 << 7,     /* text wraps at word boundaries */
    resNumeric = 1 << 8,       /* spin button: digits only */
    resMaster = 1 << 9,        /* spin button: carries its own arrows */
    resPadWithZeros = 1 << 10, /* spin button: leading zeros */
    resFastSpin = 1 << 11,     /* spin button: speeds up while an arrow is held */
    resMargin = 1 << 12,       /* entry field: drawn with a border */
    resSimpleCombo = 1 << 13,  /* combination box: entry field above an always visible list */
};

struct ResControl {
    int id; /* not unique: a template may give one id to two controls */
    enum ResControlKind kind;
    const char* text; /* "" where the control has none */
    unsigned style;   /* ResControlStyle bits */
    int x, y, cx, cy;
    const char* font; /* "points.face", e.g. "18.Helv"; NULL for the frame's font */
    int icon;         /* an icon control: the id of its icon; else 0 */
};

struct ResDialog {
    int id;
    const char* title; /* the frame's title */
    unsigned style;    /* ResFrameStyle bits; 0 for a frame without border and frame controls */
    int x, y, cx, cy;
    const struct ResControl* controls; /* in template order: the order of keyboard movement */
    size_t count;
};

/* The whole module */

struct ResourceTables {
    unsigned layout; /* TRELX_RESOURCE_LAYOUT */
    const struct ResString* strings;
    size_t stringCount;
    const struct ResMenu* menus;
    size_t menuCount;
    const struct ResAcceleratorTable* accelerators;
    size_t acceleratorCount;
    const struct ResIcon* icons;
    size_t iconCount;
    const struct ResBitmap* bitmaps;
    size_t bitmapCount;
    const struct ResHelpTable* helpTables;
    size_t helpTableCount;
    const struct ResHelpSubtable* helpSubtables;
    size_t helpSubtableCount;
    const struct ResDialog* dialogs;
    size_t dialogCount;
};

typedef const struct ResourceTables* (*ResourceEntry)(void);
