/*
 * Stores a span override and returns an unchanged copy for the mirrored panel.
 */
#include "SM_Tech_SpanOverride.h"

SM_Tech_SpecialSpan::SM_Tech_SpecialSpan(double s1, double s2, double span) : myStart(s1), myEnd(s2), mySpan(span) {}

SM_Tech_SpecialSpan SM_Tech_SpecialSpan::mirrorByY(double) const { return *this; }
