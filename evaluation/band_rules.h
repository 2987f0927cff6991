#pragma once
// The rules of the working band table: which band an hour lies in, the primary hours of the
// data network and the provider, the unit length of a band and where a connection that passes
// from one band into another is split. They read nothing but the table they are given; the
// units and the provider charges reach them through BandLookup, which answers the lookups of a
// whole run from one pass over these rules.

#include "model.h"

// Unit length of band 0 to 11 in seconds: the whole seconds plus the tenths, in single precision.
float getFloatDur(const BandTable& uTiWork, int band);

// The weekday band 0 to 6 of an hour, or -1 when it lies in none.
int checkStartEnd(const BandTable& uTiWork, unsigned hour);
// The weekend and holiday band 7 to 9 of an hour, or -1 when it lies in none.
int checkStartEndW(const BandTable& uTiWork, unsigned hour);

// Seconds from a start time to the end hour of band 0 to 11.
int splitTime1(const BandTable& uTiWork, int band, unsigned hour, unsigned minute, unsigned second);
// Seconds from the start hour of band 0 to 11 to an end time.
int splitTime2(const BandTable& uTiWork, int band, unsigned hour, unsigned minute, unsigned second);

// 0 when the hour lies in the primary hours of band DP or CP, 1 when it lies outside them. An
// hour of 24 or more lies outside.
int checkDxStartEnd(const BandTable& uTiWork, int band, unsigned hour);

// Seconds from a start time to the next boundary of the primary hours of band DP or CP.
int splitTime1DX(const BandTable& uTiWork, int band, unsigned hour, unsigned minute,
                 unsigned second);
// Seconds from the last boundary of the primary hours of band DP or CP to an end time.
int splitTime2DX(const BandTable& uTiWork, int band, unsigned hour, unsigned minute,
                 unsigned second);
