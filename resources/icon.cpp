// The program's icon 4096 and the bitmap 5636: a red desk telephone with a rotary dial, drawn
// one character a pixel. The bitmap is the same picture on an opaque background.

#include "module_parts.h"
#include "trelxdlge.h"

namespace {

// Thirty-two rows of thirty-two symbols, matching side, top row first. The colour icon draws them
// with colours and the bitmap draws them with bitmapColours, so every symbol used here needs an
// entry in both palettes.
const char* const telephone[] = {
    "................................", "................................",
    "................................", "..........KKKKKKKKKKKK..........",
    ".......KKKRyyyyyyyyyyRKKK.......", ".......KRRRRRRRRRRRRRRRRK.......",
    "...KKKKRRRRRRRRRRRRRRRRRRKKKK...", "..KRRRRRRKKKKKKKKKKKKKKRRRRRRK..",
    "..KRRRRRK..............KRRRRRK..", "..KRRRRRK..............KRRRRRK..",
    "..KRRRRRK..............KRRRRRK..", "...KKKKK...KKK....KKK...KKKKK...",
    "...........KRK....KRK...........", "..........KRRRKKKKRRRK..........",
    "..........KRRRRRRRRRrK..........", "..........KRRKKWWKKRrK..........",
    ".........KRKKWWWWWWKKrK.........", ".........KRKWWWWWdWWKrK.........",
    "........KRKWWWWWWWWWWKrK........", "........KRKWWWWggWWdWKrK........",
    ".......KRRWWdWgKKgWWWWRrK.......", ".......KRRWWWWgKKgWdWWRrK.......",
    "......KRRRKWdWWggWWWWKRRrK......", "......KRRRKWWWWWWWdWWKRRrK......",
    ".....KRRRRRKWWdWdWWWKRRRRrK.....", ".....KRRRRRKKWWWWWWKKRRRRrK.....",
    "....KRRRRRRRRKKWWKKRRRRRRRrK....", "....KrrrrrrrrrrrrrrrrrrrrrrK....",
    "...KKKKKKKKKKKKKKKKKKKKKKKKKK...", "................................",
    "................................", "................................",
};

// The sixteen-colour image uses colours of the standard sixteen-colour palette.
const ResColour colours[] = {
    {'.', 0x00000000}, // transparent
    {'K', 0xFF000000}, // black
    {'r', 0xFF800000}, // dark red
    {'R', 0xFFFF0000}, // red
    {'y', 0xFFFFFF00}, // yellow
    {'W', 0xFFFFFFFF}, // white
    {'g', 0xFFC0C0C0}, // pale grey
    {'d', 0xFF808080}, // dark grey
};

// The same outline in three symbols, drawn only with monoColours: '#' where the colour picture has
// black, 'o' for the filled parts and '.' for the background.
const char* const telephoneMono[] = {
    "................................", "................................",
    "................................", "..........############..........",
    ".......###oooooooooooo###.......", ".......#oooooooooooooooo#.......",
    "...####oooooooooooooooooo####...", "..#oooooo##############oooooo#..",
    "..#ooooo#..............#ooooo#..", "..#ooooo#..............#ooooo#..",
    "..#ooooo#..............#ooooo#..", "...#####...###....###...#####...",
    "...........#o#....#o#...........", "..........#ooo####ooo#..........",
    "..........#ooooooooo##..........", "..........#oo##oo##o##..........",
    ".........#o##oooooo####.........", ".........#o#ooooo#oo###.........",
    "........#o#oooooooooo###........", "........#o#oooooooo#o###........",
    ".......#oooo#oo##oooooo##.......", ".......#ooooooo##oo#ooo##.......",
    "......#ooo#o#oooooooo#oo##......", "......#ooo#ooooooo#oo#oo##......",
    ".....#ooooo#oo#o#ooo#oooo##.....", ".....#ooooo##oooooo##oooo##.....",
    "....#oooooooo##oo##ooooooo##....", "....########################....",
    "...##########################...", "................................",
    "................................", "................................",
};

// Alpha 0 on '.' keeps the monochrome icon's background transparent, as in the colour icon.
const ResColour monoColours[] = {
    {'.', 0x00000000}, // transparent
    {'#', 0xFF000000}, // black
    {'o', 0xFFFFFFFF}, // white
};

// The bitmap has no transparency: what is transparent in the icon is the window background.
const ResColour bitmapColours[] = {
    {'.', 0xFFC0C0C0}, {'K', 0xFF000000}, {'r', 0xFF800000}, {'R', 0xFFFF0000},
    {'y', 0xFFFFFF00}, {'W', 0xFFFFFFFF}, {'g', 0xFFC0C0C0}, {'d', 0xFF808080},
};

// The width and height given for every image here; the row arrays hold exactly this many rows of
// this many characters, so another value needs new pictures.
constexpr unsigned side = 32;

} // namespace

// The icon carries the main window's id, so it shares the number 4096 with that window; each entry
// pairs the colour image with the monochrome one.
extern constinit const ResIcon trelxIcons[] = {
    {idMainWindow,
     {side, side, telephone, colours, sizeof colours / sizeof colours[0]},
     {side, side, telephoneMono, monoColours, sizeof monoColours / sizeof monoColours[0]}},
};
// Derived from the array's size, so adding an icon updates the count that module.cpp copies into
// its record.
extern constinit const size_t trelxIconCount = sizeof trelxIcons / sizeof trelxIcons[0];

// Reuses the icon's colour rows with the opaque palette, so '.' becomes pale grey instead of
// transparent.
extern constinit const ResBitmap trelxBitmaps[] = {
    {idBitmap,
     {side, side, telephone, bitmapColours, sizeof bitmapColours / sizeof bitmapColours[0]}},
};
// Derived from the array's size, like the icon count.
extern constinit const size_t trelxBitmapCount = sizeof trelxBitmaps / sizeof trelxBitmaps[0];
