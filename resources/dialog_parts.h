#pragma once
// Shorthands for writing dialog templates as tables, one control a line.

#include "resource_tables.h"

constexpr ResControl control(int id, ResControlKind kind, const char* text, unsigned style, int x,
                             int y, int cx, int cy, const char* font = nullptr, int icon = 0) {
    return {id, kind, text, style, x, y, cx, cy, font, icon};
}

template <size_t n>
constexpr ResDialog dialog(int id, const char* title, unsigned style, int x, int y, int cx, int cy,
                           const ResControl (&controls)[n]) {
    return {id, title, style, x, y, cx, cy, controls, n};
}
