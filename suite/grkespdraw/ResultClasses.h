#pragma once
// How result drawings show a value: the stiffener value written next to a
// stiffener, and the colour class of a ratio in the legend's bands.

#include "DrawingRecords.h"

#include <string>

namespace GrKesp::Drawing {

// The stiffener value rounded half up to a whole number, "%d"; above 40 it
// is written "40+".
std::string StiffenerValueText(float result);
// Written in place of a stiffener value the run could not compute.
inline constexpr const char* StiffenerNotComputedText = "N.C.";

// The band of a ratio: -1 below 0, else how many of the thresholds 0.5,
// 0.8, 0.85, 0.9, 0.95, 0.975 and 1.0 it exceeds strictly (0 to 7).
int RatioClass(float value);
// Its colour: colour 0 of the table below 0, else the legend entry of its
// band (0 when the legend has no such entry).
std::uint32_t RatioClassColour(const ViewOptions& view, float value);

// The colour of a ratio the run did not compute: a dark neutral grey,
// outside every band and apart from the light grey of the elements without
// a ratio (thin lines on screen must still tell them apart); the legend's
// words for it are the rules application's.
inline constexpr std::uint32_t NotComputedRatioColour = 0x606060u; // (96, 96, 96)
inline constexpr const char* NotComputedRatioText = "not computed";
// The band colour of a ratio, or the neutral colour when not computed.
std::uint32_t RatioClassColour(const ViewOptions& view, float value, bool notComputed);

} // namespace GrKesp::Drawing
