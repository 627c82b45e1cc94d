#pragma once
// The records every drawing and print export of the library receives besides
// the data it draws: the view options (what to draw, with which sizes, fonts
// and colours) and, for printing, the title block (CartoucheRecord, with the
// sizes and colours in SettingsRecords.h, as the settings file fills them).
// The programs own them; the library reads them and writes only where its
// drawings say so. The units every drawing shares are computed here.

#include "SettingsRecords.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Entries of the colour table that the drawings use (ColorScheme::Color).
enum DrawingColor : int {
  AxisColor = 0,
  DotLinesColor = 1,
  StrakesLabelsColor = 2,
  CurrentNodesColor = 3,
  CurrentPanelsColor = 6,
  PanelsArrowColor = 10,
  CurrentStrakesColor = 11,
  CurrentStiffenersColor = 13,
  OtherStiffenersColor = 14,
  CurrentCompartmentsColor = 17,
  CurrentSpecialSpansColor = 21,
  OtherSpecialSpansColor = 22
};

// White: where an operation says so, no line is drawn in this colour.
constexpr std::uint32_t NoLineColor = 0xFFFFFF;

struct LegendEntry
{
  std::uint32_t Color = 0;
  std::string Text;
};

// Truths are 16-bit, 0 false and any other value true (the programs store -1).
struct ViewOptions
{
  std::int16_t Axis = 0; // axes and graduation; in a bulkhead drawing its axis flag
  std::int16_t PanelDirection = 0;
  std::int16_t PanelNumbers = 0;
  std::int16_t Nodes = 0;
  std::int16_t NodeNumbers = 0;
  std::int16_t Stiffeners = 0;
  std::int16_t StiffNumbers = 0;
  std::int16_t Welding = 0;
  std::int16_t Strakes = 0;
  std::int16_t Thickness = 0; // strake tags: number and thickness
  std::int16_t PanelOutlines = 0;
  std::int16_t Compartments = 0;
  std::int16_t Transverse = 0;
  std::int16_t SpecialSpans = 0;
  std::int16_t DeckLoads = 0;
  std::int16_t WorkZones1 = 0, WorkZones2 = 0, WorkZones3 = 0; // the panels' work lists
  std::int16_t Extensions = 0;                                 // extension heights; in a bulkhead drawing: results shown
  std::int16_t ShowNeutralAxis = 0;
  std::int16_t ShowShearFlow = 0;
  std::int16_t InclinedNeutralAxis = 0;
  std::int32_t ShearComponent = 0; // 0 to 12
  std::int16_t ShowStrakeResults = 0;
  std::int16_t ShowSpecialStiffeners = 0;
  std::int16_t ShowTransverseResults = 0;
  std::int16_t GridStep = 0; // logical units between grid dots; 0 for none
  std::int16_t StiffenerLabels = 0;
  // How far the shear-flow diagram's largest value stands off the plating,
  // in metres of the section, so that every surface (screen, preview, page)
  // shows it in the same proportion to the section; 0: `LabelOffset`
  // character units of the surface.
  float ShearFlowLength = 0.0f;
  DisplaySizes Sizes;
  ColorScheme Colors;
  std::int32_t BhaMode = 0; // bulkhead drawing mode, 0 to 12
  std::int32_t BhaSubMode = 0;
  std::int32_t BhaFlags = 0; // recomputed by every bulkhead drawing
  std::int32_t BhaExtraFlags = 0;
  std::vector<LegendEntry> Legend; // from 0; also the colours of the ratio classes
};

namespace DrawingUnits {
// With no logical unit per metre no drawing draws anything.
inline bool CanDraw(const ViewOptions& view)
{
  return view.Sizes.UnitsPerMetre != 0;
}
// The logical point of a model point (m): U·Y and U·Z cut toward zero.
std::pair<int, int> LogicalPoint(std::int16_t unitsPerMetre, float y, float z);
// A model length (m) as a pen width: U·L cut toward zero, at least 1 for a
// length of 1 mm or more.
int PenWidth(std::int16_t unitsPerMetre, float length);
// The character unit from the height of "M" in the selected font (logical
// units): |h| / Tracing_Reduction × 5.2 cut toward zero; 0 without reduction.
int CharacterUnit(double heightOfM, std::int16_t tracingReduction);
// The height of a font of size n: the character height -(n·c).
inline int FontHeight(int size, int characterUnit)
{
  return -(size * characterUnit);
}
} // namespace DrawingUnits
