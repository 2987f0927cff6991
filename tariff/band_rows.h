#pragma once
// The rows of a band table, the one list that both the timing page of the settings and the
// profile go by: which record each timing control shows, and in which order a section keeps the
// band keys. A row is one band with its hours and its unit length; S2 and W2 carry S22 and W22,
// which continue them after midnight, in their rows: the row's end hour is that of the
// continuation, and the continuation always takes the row's unit length.

#include "model.h"
#include "trelxdlge.h"

#include <string>

struct BandRow {
    int band;
    const char* name;             // the band's key suffix: StartP1, EndP1, DurFP1, DurHP1
    int continuation;             // the record continuing the band after midnight, or -1
    const char* continuationName; // its key suffix (StartS22, EndS22), or ""
    // The controls of the row on the timing page.
    int startId;   // the band's start hour
    int endId;     // the end hour: the continuation's where there is one
    int secondsId; // the unit length, whole seconds
    int tenthsId;  // the unit length, tenths

    bool continued() const { return continuation >= 0; }
    // The record whose end hour the row shows.
    int endBand() const { return continued() ? continuation : band; }
};

// In the order of the profile's keys and of the timing page's controls.
inline constexpr BandRow bandRows[] = {
    {band::P1, "P1", -1, "", idStartP1, idEndP1, idDurFP1, idDurHP1},
    {band::P2, "P2", -1, "", idStartP2, idEndP2, idDurFP2, idDurHP2},
    {band::S1, "S1", -1, "", idStartS1, idEndS1, idDurFS1, idDurHS1},
    {band::S11, "S11", -1, "", idStartS11, idEndS11, idDurFS11, idDurHS11},
    {band::S2, "S2", band::S22, "S22", idStartS2, idEndS22, idDurFS2, idDurHS2},
    {band::Ni, "Ni", -1, "", idStartNi, idEndNi, idDurFNi, idDurHNi},
    {band::W1, "W1", -1, "", idStartW1, idEndW1, idDurFW1, idDurHW1},
    {band::W2, "W2", band::W22, "W22", idStartW2, idEndW22, idDurFW2, idDurHW2},
};
inline constexpr int bandRowCount = sizeof bandRows / sizeof bandRows[0];

inline std::string startKey(const char* name) {
    return std::string("Start") + name;
}
inline std::string endKey(const char* name) {
    return std::string("End") + name;
}
inline std::string secondsKey(const char* name) {
    return std::string("DurF") + name;
}
inline std::string tenthsKey(const char* name) {
    return std::string("DurH") + name;
}
