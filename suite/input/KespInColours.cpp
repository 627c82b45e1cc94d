/*
 * Picks colours for the nodes, zones and stiffeners of a panel from the drawing options' table,
 * and spells out the entries of that table as display names. Colour passes SetPanelColors to the
 * shared colouring as a callback, and the chosen colours are stored in the section's own records.
 * For nodes and fatigue stiffeners a general colour is set first and a special state then
 * overwrites it, so the order of the assignments decides what shows. The entry numbers in
 * SetPanelColors and the row order in ColourName describe the same table and have to be changed
 * together.
 */
#include "KespInColours.h"

#include "DLL_GrKesp.h"
#include "Maffect.h"
#include "MaffectSupport.h"

#include <initializer_list>

using MaffectSupport::T;

namespace {

bool isKindOf(std::int32_t kind, std::initializer_list<std::int32_t> kinds)
{
  for (const std::int32_t k : kinds)
    if (k == kind)
      return true;
  return false;
}

// Node records keep a colour as a signed number while the table holds unsigned ones; the cast
// changes the type, not the 32 bits.
std::int32_t nodeColour(std::uint32_t colour)
{
  return static_cast<std::int32_t>(colour);
}

// Gives each zone one of two colours. With isCurrent false the index is not looked at, so a panel
// that is not current shows no current zone even though it still remembers one.
template <class Zone>
void colourPanelZones(std::vector<Zone>& zones, int count, int current, bool isCurrent, std::uint32_t now, std::uint32_t other)
{
  MaffectSupport::forItems(zones, count, [&](Zone& zone, int i) { zone.Colour = isCurrent && i == current ? now : other; });
}
} // namespace

void KespInColours::SetPanelColors(SectionRecord& section, int p, bool isCurrent, std::int32_t kind, const ViewOptions& o)
{
  // Panels are counted from 1, so 0 is refused along with an index past the end of the array.
  if (p < 1 || static_cast<std::size_t>(p) >= section.Panels.size())
    return;
  // Entries of the drawing options' colour table.
  enum Entry : int {
    CurrentNode = 3,
    OtherNode = 4,
    BadNode = 5,
    CurrentPanel = 6,
    CurrentPlate = 7,
    OtherPanel = 8,
    BadPlate = 9,
    CurrentStrake = 11,
    OtherStrake = 12,
    CurrentStiffener = 13,
    OtherStiffener = 14,
    BadCurrentStiffener = 15,
    BadOtherStiffener = 16,
    CurrentTransverse = 19,
    OtherTransverse = 20,
    CurrentSpan = 21,
    OtherSpan = 22,
    CurrentDeckLoad = 23,
    OtherDeckLoad = 24,
    CurrentStiffType = 25,
    OtherStiffType = 26,
    BracketStiffener = 27
  };
  PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
  // A panel is drawn by the plates of its nodes.
  const std::uint32_t panelColour = isCurrent ? T(o, CurrentPanel) : T(o, OtherPanel);

  // Kind 2 singles out the current node. On the current panel with CurNode 3, node 3 gets entries
  // 3 and 7 and the others 4 and 6; on another panel all nodes get 4 and 8. For other kinds both
  // colours are the panel's own.
  MaffectSupport::forItems(panel.Nodes, panel.Nnode, [&](NodeRecord& node, int i) {
    node.Mark = 0.0f;
    if (kind == 2) {
      const bool current = isCurrent && i == panel.CurNode;
      node.Colour = nodeColour(current ? T(o, CurrentNode) : T(o, OtherNode));
      node.CodeColour = nodeColour(current ? T(o, CurrentPlate) : panelColour);
    } else {
      node.Colour = node.CodeColour = nodeColour(panelColour);
    }
    // Comes last so that an error shows even on the current node.
    if (node.Err != 0) {
      node.Colour = nodeColour(T(o, BadNode));
      node.CodeColour = nodeColour(T(o, BadPlate));
    }
  });

  // For kinds 33 and 34 the current strake is coloured like the others.
  if (o.Strakes != 0)
    colourPanelZones(panel.Strakes, panel.NStrake, panel.CurStrake, isCurrent && kind != 33 && kind != 34, T(o, CurrentStrake),
                     T(o, OtherStrake));
  if (o.Transverse != 0)
    colourPanelZones(panel.Trans, panel.NTrans, panel.CurTrans, isCurrent, T(o, CurrentTransverse), T(o, OtherTransverse));
  if (o.SpecialSpans != 0)
    colourPanelZones(panel.Spans, panel.NSpan, panel.CurSpan, isCurrent, T(o, CurrentSpan), T(o, OtherSpan));
  if (o.WorkZones2 != 0)
    colourPanelZones(panel.Work2, panel.NWork2, panel.CurWork2, isCurrent, T(o, CurrentStiffType), T(o, OtherStiffType));
  if (o.DeckLoads != 0)
    colourPanelZones(panel.DeckLoads, panel.NDeckL, panel.CurDeckL, isCurrent, T(o, CurrentDeckLoad), T(o, OtherDeckLoad));

  if (o.Stiffeners == 0)
    return;
  // Kind 33 keeps the selection of these stiffeners but is absent from the shorter list used for
  // PanStiffeners below, so the two lists cannot be merged.
  const bool keepSelection = isKindOf(kind, {4, 13, 19, 33});
  MaffectSupport::forStiffeners(panel, [&](StiffenerRecord& s, int, int) {
    // Clearing the selection changes the record, not just its look, and it has to precede the
    // colour choice, which reads Selected.
    if (!keepSelection)
      s.Selected = SuiteFalse;
    // An error takes precedence over a bracket, and a bracket over the plain current colour. The
    // bracket colour appears only on a selected stiffener of the current panel.
    if (s.Selected != 0 && isCurrent)
      s.Calc.Colour = s.CalcErr != 0 ? T(o, BadCurrentStiffener) : s.Bracket != 0 ? T(o, BracketStiffener) : T(o, CurrentStiffener);
    else
      s.Calc.Colour = s.CalcErr != 0 ? T(o, BadOtherStiffener) : T(o, OtherStiffener);
    // Overrides the choice above, the error colours included.
    if (kind == 13 && s.Fatigue)
      s.Calc.Colour = T(o, CurrentNode);
  });
  const bool keepListSelection = isKindOf(kind, {4, 13, 19});
  MaffectSupport::forItems(panel.PanStiffeners, panel.NPanStiff, [&](StiffenerRecord& s, int) {
    if (!keepListSelection)
      s.Selected = SuiteFalse;
    // Unlike the stiffeners above, these show neither an error nor a bracket.
    s.Calc.Colour = s.Selected != 0 && isCurrent ? T(o, CurrentStiffener) : T(o, OtherStiffener);
    if (kind == 13 && s.Fatigue)
      s.Calc.Colour = T(o, CurrentNode);
  });
}

void KespInColours::Colour(SectionRecord& section, ViewOptions& options, std::int32_t kind, const BsdRecord& bsd)
{
  ColourInputs inputs;
  inputs.Bsd = &bsd;
  // Replaces the default panel colouring, so its signature has to stay in step with
  // SetPanelColors.
  inputs.PanelColours = SetPanelColors;
  Maffect::AffectColors(section, options, kind, inputs);
}

std::string KespInColours::ColourName(int entry)
{
  // Catalogue numbers of the words the names are made of; 0 ends a name.
  enum Word : int {
    Axis = 504,
    DotLines = 236,
    Strakes = 213,
    Labels = 237,
    Current = 238,
    Nodes = 212,
    Other = 239,
    Bad = 240,
    Panels = 211,
    Plate = 241,
    Arrow = 242,
    Stiffeners = 214,
    Compartments = 215,
    Transverse = 216,
    SpecialSpans = 219,
    DeckLoad = 221,
    StiffType = -1,
    StiffWithBracket = -2,
    Unknown = 125
  };
  // The row number is the table entry. Words left out of a row are zero-initialised, which gives
  // the 0 that ends a short name.
  static const Word names[ColourCount][3] = {{Axis},
                                             {DotLines},
                                             {Strakes, Labels},
                                             {Current, Nodes},
                                             {Other, Nodes},
                                             {Bad, Nodes},
                                             {Current, Panels},
                                             {Current, Plate},
                                             {Other, Panels},
                                             {Bad, Plate},
                                             {Panels, Arrow},
                                             {Current, Strakes},
                                             {Other, Strakes},
                                             {Current, Stiffeners},
                                             {Other, Stiffeners},
                                             {Bad, Current, Stiffeners},
                                             {Bad, Other, Stiffeners},
                                             {Current, Compartments},
                                             {Other, Compartments},
                                             {Current, Transverse},
                                             {Other, Transverse},
                                             {Current, SpecialSpans},
                                             {Other, SpecialSpans},
                                             {Current, DeckLoad},
                                             {Other, DeckLoad},
                                             {Current, StiffType},
                                             {Other, StiffType},
                                             {Current, StiffWithBracket}};
  if (entry < 0 || entry >= ColourCount)
    return DLL_GrKesp::GetResString(Unknown);
  std::string name;
  // A row of three words has no closing 0 and ends with the array: entry 15 joins words 240, 238
  // and 214, while entry 0 stops after word 504.
  for (const Word word : names[entry]) {
    if (word == 0)
      break;
    if (!name.empty())
      name += ' ';
    // Two words of the dialog have no number of their own in the catalogue.
    if (word == StiffType)
      name += "Stiff. Type";
    else if (word == StiffWithBracket)
      name += "Stiff with bracket";
    else
      name += DLL_GrKesp::GetResString(word);
  }
  return name;
}
