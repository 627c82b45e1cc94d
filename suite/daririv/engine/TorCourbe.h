#pragma once
// The torsion loads and results as curves along the ship: a framed graph of
// the curves of one plot mode and one load case in a rectangle of a picture
// (the section window, the printed report), and one result curve laid over
// the ship profile. Abscissae are output stations in metres from the aft
// perpendicular; load cases 1 "Wave 60°", 2 "Wave 120°", 3 "Containers".
// Nothing is kept between calls.

#include "BsdRecord.h"
#include "DaririvRecord.h"
#include "PictureBox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TorCourbe {

class Canvas;

// 0: the forces and moments of the results; 1: the rule shear force and
// torque of the loads window.
enum PlotMode : int { ForcesAndMoments = 0, RuleLoads = 1 };

struct PlotOptions
{
  int Mode = ForcesAndMoments;
};

struct CurveDescriptor
{
  float Minimum = 0.0f, Maximum = 0.0f; // over all stations and load cases, set while drawing
  float Divisor = 1.0f;                 // values are divided by it on the graph
  std::vector<int> Kinds;               // result kinds summed (forces and moments)
  int ArrayIndex = 0;                   // rule array read: 0 shear force, 1 torque
  std::string Title, Unit;
  std::uint32_t Colour = 0;
};

// The stations a curve runs through, with 1 in aXout on the last station of
// a hold: the curve is broken after it.
struct Stations
{
  int NX = 0;
  OneBased<float, ::TorResults::Stations> Xout{};
  OneBased<std::int16_t, ::TorResults::Stations> aXout{};
};

// The curves of a plot mode, curve 1 first (index 0).
std::vector<CurveDescriptor> BuildCurveList(const PlotOptions& options);

// The sum of Values(k, i, c) over the kinds, in list order; 0 without kinds.
float SumResultKinds(const ::TorResults& results, int station, const std::vector<int>& kinds, int loadCase);

// A curve's value at station i and load case c.
float CurveValue(const DaririvModel& model, const PlotOptions& options, int station, const CurveDescriptor& curve, int loadCase);

std::string LoadCaseName(int loadCase);

// The stations of a plot mode: those of the results, or for the rule loads
// the model's own output stations (the results stay untouched).
Stations StationsOf(const DaririvModel& model, const PlotOptions& options);

// Whether station i (1-based) is used: the first one, and every later one
// up to the first whose abscissa is nearly 0.
std::vector<int> UsedStations(const Stations& stations);

// The range and divisor of a curve over its stations and the three load
// cases: equal values are spread, all zeros give -10 .. 10; the divisor is
// the power of ten of the largest magnitude over 10 (3456 gives 100, 0.5
// gives 0.1).
void ComputeCurveRange(const DaririvModel& model, const PlotOptions& options, const Stations& stations, CurveDescriptor& curve);

// The legend's factor: "×" and the divisor, a whole one with blanks between
// groups of three digits, one below 1 with its decimals ("×0.1").
std::string DivisorText(float divisor);

// The framed graph of the curves of one mode and load case in the
// rectangle (left, top, width, height) of the picture, in its current
// scale. With `shipPicture` (as wide as this picture, above it) the
// abscissae line up with the ship profile drawn there. On return the picture's scale and the surface's state are as
// on entry.
void DrawCurvesGraph(Draw::PictureBox& picture, const DaririvModel& model, const BsdRecord& bsd, float left, float top, float width,
                     float height, int loadCase, const PlotOptions& options, const Draw::PictureBox* shipPicture = nullptr,
                     bool printer = false);

// The stations of 1..n whose abscissa is written under the axis, in order:
// the first, the last and every tenth of the count between, or every
// second tenth (third ...) where a tenth would bring two labels nearer
// than a blank's width; one too near the first or the last is left out.
std::vector<int> LabelledStations(Canvas& canvas, const Stations& stations, int n);

// The holds as bands between lower and upper, the station ticks on the zero
// line with their abscissae and the hold names.
void DrawStationAxis(Canvas& canvas, const Stations& stations, const DaririvModel& model, float lower, float upper);

// Ticks every 5 from 0 toward e on the line x, labelled every 10.
void DrawValueTicks(Canvas& canvas, float x, float e);

// Curve `curve` (1 horizontal shear force, 2 torque, 3 bimoment) of the
// results for the load case over the ship profile, scaled to the hull's
// height between keel and deck, clear of the metre scale above it and the
// perpendiculars' names below; nothing for a curve number outside the list.
void DrawCurveOnShip(Draw::PictureBox& shipPicture, const DaririvModel& model, const BsdRecord& bsd, int loadCase, int curve);

// The overlay curve on a canvas holding the ship profile's scale, with its
// zero line from 0 to L, its extremes a twentieth of the band's height
// inside the band from lower to upper (picture units).
void PlotCurveOverShip(Canvas& canvas, const ::TorResults& results, const std::vector<int>& kinds, int loadCase, std::uint32_t colour,
                       float L, float lower, float upper);

} // namespace TorCourbe
