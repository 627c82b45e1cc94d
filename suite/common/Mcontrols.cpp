/*
 * Works out the drawing switches for one kind of object by joining the user's switches with fixed
 * sets of kinds, after folding kinds that draw alike into one. The options are changed in place
 * and some results feed later ones, so the order of the assignments counts.
 */
#include "Mcontrols.h"

#include "Vbrt.h"

#include <initializer_list>

namespace {
bool oneOf(int k, std::initializer_list<int> kinds)
{
  for (const int kind : kinds)
    if (k == kind)
      return true;
  return false;
}

std::int16_t truth(bool value)
{
  return value ? -1 : 0;
}

// Kinds that draw as another one does.
int foldedKind(int kind)
{
  switch (kind) {
  case 27:
  case 28:
  case 31:
  case 35:
    return 14;
  case 29:
    return 10;
  case 30:
  case 36:
    return 23;
  default:
    return kind;
  }
}
} // namespace

void Mcontrols::ComposeViewOptions(ViewOptions& v, const ViewSwitches& u, int kind, float gridSpacing)
{
  const int k = foldedKind(kind);
  // Read before ShowTransverseResults is overwritten below: kind 22 keeps transverse results, and
  // the transverse elements with them, only if they were on at entry.
  const bool transverseResultsBefore = v.ShowTransverseResults != 0;
  v.Axis = truth(u.Axis != 0);
  v.PanelDirection = truth(u.PanelDirection != 0 || k == 1);
  v.PanelNumbers = truth(u.PanelNumbers != 0 || k == 1);
  v.Nodes = truth(u.Nodes != 0 || oneOf(k, {1, 2, 4, 5, 6, 9, 11, 13, 15, 20, 21, 23, 24, 32, 33, 34}));
  v.NodeNumbers = truth(u.NodeNumbers != 0 || oneOf(k, {2, 4, 5, 6, 9, 11, 13, 15, 20, 21, 23, 24, 32, 33, 34}));
  v.Stiffeners = truth(u.Stiffeners != 0 || oneOf(k, {0, 4, 6, 7, 8, 9, 10, 13, 14, 16, 18, 19, 20, 21, 22, 23, 24, 25, 33, 34}));
  // Uses the Stiffeners value just set: kind 4 gets numbers with its stiffeners, while kinds 0 and
  // 16 need the user's switch.
  v.StiffNumbers = truth(u.StiffNumbers != 0 || (k != 0 && k != 16 && v.Stiffeners != 0));
  v.Welding = truth(u.Welding != 0 || oneOf(k, {3, 12, 18, 22, 32}));
  v.Strakes = truth(u.Strakes != 0 || oneOf(k, {3, 7, 8, 10, 12, 18, 22, 25, 32}));
  v.Thickness = truth(u.Thickness != 0 || oneOf(k, {3, 18, 32}));
  // Needs Strakes already set: with no user switches, kind 5 has no strakes and gets outlines, and
  // kind 3 the reverse.
  v.PanelOutlines = truth(u.PanelOutlines != 0 || v.Strakes == 0);
  v.Compartments = truth(u.Compartments != 0 || k == 5);
  v.Transverse = truth(u.Transverse != 0 || oneOf(k, {6, 10, 20, 23, 34}) || (k == 22 && transverseResultsBefore));
  v.SpecialSpans = truth(oneOf(k, {9, 10}));
  v.DeckLoads = truth(k == 11);
  v.WorkZones1 = truth(k == 21);
  v.WorkZones2 = truth(oneOf(k, {24, 25}));
  v.WorkZones3 = truth(k == 20);
  v.Extensions = truth(u.Extensions != 0 || k == 7);
  v.ShowNeutralAxis = truth(u.ShowNeutralAxis != 0 || k == 16);
  v.ShowShearFlow = truth(k == 26);
  // Can only keep or clear the earlier value, never turn it on.
  v.ShowStrakeResults = truth(v.ShowStrakeResults != 0 && oneOf(k, {18, 22}));
  v.ShowSpecialStiffeners = truth(oneOf(k, {13, 19, 22}));
  v.ShowTransverseResults = truth(oneOf(k, {20, 34}) || (k == 22 && transverseResultsBefore));
  v.GridStep = Vbrt::toInteger(double(v.Sizes.UnitsPerMetre) * double(gridSpacing));
}
