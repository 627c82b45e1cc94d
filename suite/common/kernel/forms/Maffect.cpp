/*
 * Writes into the section's records the colours and line widths they are to be drawn with.
 * AffectColors chooses by view mode: the checking and result modes have a routine of their own and
 * end there, while the other modes are coloured panel by panel, by SetPanelColors or by the
 * function the inputs supply, and then get their line widths. The value-list functions serve
 * colouring by distinct values: collect them, sort them, then look colours up, in that order,
 * because a colour depends on the value's place in the list.
 */
#include "Maffect.h"

#include "DLL_GrKesp.h"
#include "DrawingState.h"
#include "MaffectSupport.h"
#include "WinSysColors.h"

#include <algorithm>
#include <cmath>

using namespace MaffectSupport;

namespace {
constexpr int HighlightSystemColour = 13;

bool oneOfModes(std::int32_t mode, std::initializer_list<std::int32_t> modes)
{
  return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

template <class Zone> void colourZones(std::vector<Zone>& list, int count, int current, bool cur, std::uint32_t now, std::uint32_t other)
{
  // An item gets the highlight only when it is the current one of the current panel; each panel
  // keeps a current item, but those of the other panels stay plain.
  forItems(list, count, [&](Zone& zone, int i) { zone.Colour = i == current && cur ? now : other; });
}
} // namespace

// Besides the colours this sets every mark back to 0, so nothing marked by an earlier colouring
// remains.
void MaffectSupport::ResetNodes(SectionRecord& section, const ViewOptions& o)
{
  forPanels(section, [&](PanelRecord& panel, int) {
    forItems(panel.Nodes, panel.Nnode, [&](NodeRecord& node, int) {
      node.Colour = static_cast<std::int32_t>(T(o, 4));
      node.CodeColour = static_cast<std::int32_t>(T(o, 8));
      node.Mark = 0.0f;
    });
  });
}

void MaffectSupport::PaintStiffeners(SectionRecord& section, std::uint32_t colour, float width)
{
  forPanels(section, [&](PanelRecord& panel, int) {
    forStiffeners(panel, [&](StiffenerRecord& stiffener, int, int) {
      stiffener.Calc.Colour = colour;
      stiffener.Calc.LineWidth = width;
    });
  });
}

// Only the element groups switched on in the options are recoloured; the others keep the colours
// they had. An index outside 1 to the last panel changes nothing.
void Maffect::SetPanelColors(SectionRecord& section, int p, bool cur, std::int32_t mode, const ViewOptions& o, const ColourInputs& inputs)
{
  if (p < 1 || static_cast<std::size_t>(p) >= section.Panels.size())
    return;
  PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
  // The panel's colour is carried by the plates of its nodes.
  const std::uint32_t panelColour = cur ? T(o, 6) : T(o, 8);

  forItems(panel.Nodes, panel.Nnode, [&](NodeRecord& node, int i) {
    node.Mark = 0.0f;
    // Mode 2 alone picks out the current node; in the other modes a node simply carries its
    // panel's colour.
    if (mode == 2) {
      const bool current = cur && i == panel.CurNode;
      node.Colour = static_cast<std::int32_t>(current ? T(o, 3) : T(o, 4));
      node.CodeColour = static_cast<std::int32_t>(current ? T(o, 7) : panelColour);
    } else {
      node.Colour = node.CodeColour = static_cast<std::int32_t>(panelColour);
    }
    // Comes last so that a faulty node shows its error colours even when it is the current one.
    if (node.Err != 0) {
      node.Colour = static_cast<std::int32_t>(T(o, 5));
      node.CodeColour = static_cast<std::int32_t>(T(o, 9));
    }
  });

  // The results may cover fewer panels than the section has, in which case the result items are
  // skipped. The pointer is not const because the colours are stored in the run results
  // themselves.
  PanelResults* results = inputs.Results != nullptr && static_cast<std::size_t>(p) < inputs.Results->Panels.size()
                            ? &inputs.Results->Panels[static_cast<std::size_t>(p)]
                            : nullptr;
  if (o.Strakes != 0) {
    const bool highlight = cur && mode != 33 && mode != 34;
    colourZones(panel.Strakes, panel.NStrake, panel.CurStrake, highlight, T(o, 11), T(o, 12));
    // Only the current strake of the panel has its result items coloured, with the current item
    // set apart; slot 0 holds none.
    if (o.ShowStrakeResults != 0 && results != nullptr && panel.CurStrake >= 1 &&
        static_cast<std::size_t>(panel.CurStrake) < results->Strakes.size()) {
      StrakeResult& strake = results->Strakes[static_cast<std::size_t>(panel.CurStrake)];
      for (std::size_t i = 1; i < strake.Items.size(); ++i)
        strake.Items[i].Colour = static_cast<int>(i) == strake.CurItem ? T(o, 7) : T(o, 11);
    }
  }
  if (o.Transverse != 0)
    colourZones(panel.Trans, panel.NTrans, panel.CurTrans, cur, T(o, 19), T(o, 20));
  if (o.ShowTransverseResults != 0 && results != nullptr && panel.CurTrans >= 1 &&
      static_cast<std::size_t>(panel.CurTrans) < results->Transverse.size()) {
    // The record keeps no current occurrence: every one is drawn alike.
    for (ResultItem& occurrence : results->Transverse[static_cast<std::size_t>(panel.CurTrans)].Items)
      occurrence.Colour = T(o, 19);
  }
  if (o.SpecialSpans != 0)
    colourZones(panel.Spans, panel.NSpan, panel.CurSpan, cur, T(o, 21), T(o, 22));
  if (o.WorkZones2 != 0)
    colourZones(panel.Work2, panel.NWork2, panel.CurWork2, cur, T(o, 25), T(o, 26));
  if (o.DeckLoads != 0)
    colourZones(panel.DeckLoads, panel.NDeckL, panel.CurDeckL, cur, T(o, 23), T(o, 24));
  if (o.WorkZones1 != 0)
    colourZones(panel.Work1, panel.NWork1, panel.CurWork1, cur, WinSysColors::GetSysColor(HighlightSystemColour),
                WinSysColors::GetSysColor(WinSysColors::ButtonFace));
  // This list has no count of its own in the panel, so its upper bound takes that place.
  if (o.WorkZones3 != 0 && !panel.Work3.empty())
    colourZones(panel.Work3, SuiteList::upperBound(panel.Work3), panel.CurWork3, cur, T(o, 19), T(o, 20));

  if (o.Stiffeners != 0) {
    // In other modes the selection is really cleared in the record, not just hidden: a stiffener
    // selected in mode 4 is no longer selected after a pass in mode 2. The line widths set later
    // depend on the same flag.
    const bool keepSelection = oneOfModes(mode, {4, 13, 19, 33});
    forStiffeners(panel, [&](StiffenerRecord& s, int, int) {
      if (!keepSelection)
        s.Selected = SuiteFalse;
      // An error outranks a bracket, and a bracket the plain selection: a selected stiffener with
      // both gets entry 15, not 27.
      if (s.Selected != 0 && cur)
        s.Calc.Colour = s.CalcErr != 0 ? T(o, 15) : s.Bracket != 0 ? T(o, 27) : T(o, 13);
      else
        s.Calc.Colour = s.CalcErr != 0 ? T(o, 16) : T(o, 14);
      // Set after the choice above, so in mode 13 the fatigue colour replaces even an error
      // colour.
      if (mode == 13 && s.Fatigue)
        s.Calc.Colour = T(o, 3);
    });
    // Mode 33 is missing from this list, so the extra stiffeners lose their selection there while
    // the grouped ones keep it.
    const bool keepExtraSelection = oneOfModes(mode, {4, 13, 19});
    forItems(panel.PanStiffeners, panel.NPanStiff, [&](StiffenerRecord& s, int) {
      if (!keepExtraSelection)
        s.Selected = SuiteFalse;
      s.Calc.Colour = s.Selected != 0 && cur ? T(o, 13) : T(o, 14);
      if (mode == 13 && s.Fatigue)
        s.Calc.Colour = T(o, 3);
    });
  }
}

void Maffect::AffectColors(SectionRecord& section, ViewOptions& o, std::int32_t mode, const ColourInputs& inputs)
{
  if (section.NPanels < 1)
    return;
  // Emptied before any mode runs, since the ratio colouring loads its bands only into an empty
  // legend. A section without panels returns earlier and keeps its legend.
  o.Legend.clear();
  static const BsdRecord noShip{};
  const BsdRecord& bsd = inputs.Bsd != nullptr ? *inputs.Bsd : noShip;
  switch (mode) {
  case Materials: ColourByMaterial(section, o, bsd); return;
  case Bending: ColourByBending(section, o); return;
  case CheckSpan: ColourBySpan(section, o, false); return;
  case CheckThickness: ColourByThickness(section, o); return;
  case CheckStiffScant: ColourByStiffScantling(section, o, bsd, false); return;
  case CheckPosCode: ColourByPositionCode(section, o); return;
  case Ratio:
    // The ratio view needs all four inputs; without one of them the section keeps its previous
    // colours and the legend stays empty.
    if (inputs.Results != nullptr && inputs.Ratios != nullptr && inputs.Window != nullptr && inputs.Ratio != nullptr)
      ColourByRatio(bsd, section, *inputs.Results, *inputs.Ratios, o, *inputs.Window, *inputs.Ratio);
    return;
  case CheckTransSpac: ColourByTransverse(section, o, bsd, false); return;
  case CheckBrackScant: ColourByStiffScantling(section, o, bsd, true); return;
  case CheckBrackLen: ColourByStiffLength(section, o, true); return;
  case CheckEffSpan: ColourBySpan(section, o, true); return;
  case CheckTrans: ColourByTransverse(section, o, bsd, true); return;
  case CheckStiffSpanRed: ColourByStiffLength(section, o, false); return;
  case TypeConnection: ColourByStiffSoftToe(section, o); return;
  case StiffConn: ColourByTransSoftToe(section, o); return;
  default: break;
  }

  const auto colourPanel = [&](int p, bool isCurrent) {
    if (inputs.PanelColours)
      inputs.PanelColours(section, p, isCurrent, mode, o);
    else
      SetPanelColors(section, p, isCurrent, mode, o, inputs);
  };
  // The current panel is left for last, so its colour prevails wherever a supplied colouring
  // writes to something the panels share.
  forPanels(section, [&](PanelRecord&, int p) {
    if (p != section.CurPanel)
      colourPanel(p, false);
  });
  if (section.CurPanel >= 1 && section.CurPanel <= section.NPanels)
    colourPanel(section.CurPanel, true);

  if (o.Compartments != 0)
    forItems(section.Compartments, section.NComp,
             [&](CompartmentRecord& c, int i) { c.Colour = i == section.CurComp ? T(o, 17) : T(o, 18); });

  // The widths come after the colours because colouring may clear selections, and a selected
  // stiffener is given a different width.
  const Widths w(section, o);
  forPanels(section, [&](PanelRecord& panel, int) {
    if (o.Strakes != 0)
      forItems(panel.Strakes, panel.NStrake, [&](StrakeRecord& s, int) { s.LineWidth = w.W * w.SR; });
    if (o.SpecialSpans != 0)
      forItems(panel.Spans, panel.NSpan, [&](SpecialSpanRecord& s, int) { s.LineWidth = 1.8f * w.W * w.SR; });
    if (o.WorkZones2 != 0)
      forItems(panel.Work2, panel.NWork2, [&](WorkZoneRecord& z, int) { z.LineWidth = w.W * w.SR; });
    if (o.Stiffeners != 0) {
      const auto width = [&](StiffenerRecord& s) { s.Calc.LineWidth = s.Selected != 0 ? w.W * w.CR : w.W * w.OR; };
      forStiffeners(panel, [&](StiffenerRecord& s, int, int) { width(s); });
      forItems(panel.PanStiffeners, panel.NPanStiff, [&](StiffenerRecord& s, int) { width(s); });
    }
  });
}

// An index without an entry gives a fixed light red instead of reading past the table.
std::uint32_t Maffect::ItemColour(int n, const std::vector<std::uint32_t>& items)
{
  return n >= 0 && static_cast<std::size_t>(n) < items.size() ? items[static_cast<std::size_t>(n)] : WinSysColors::rgb(255, 128, 128);
}

// The code is graded in steps: 75 takes item 1, 50 item 2, 30 item 3 and 0 item 4. Exactly 100
// takes the button face colour, and anything outside 0 to 100 is white.
std::uint32_t Maffect::BendingColour(int code, const std::vector<std::uint32_t>& items)
{
  if (code == 100)
    return WinSysColors::GetSysColor(WinSysColors::ButtonFace);
  if (code >= 51 && code <= 99)
    return ItemColour(1, items);
  if (code == 50)
    return ItemColour(2, items);
  if (code >= 1 && code <= 49)
    return ItemColour(3, items);
  if (code == 0)
    return ItemColour(4, items);
  return WinSysColors::rgb(255, 255, 255);
}

// Numbers match within tol, the limit included; texts must be equal. A number never matches a
// text.
bool Maffect::IsInList(const ValueList& list, const Value& value, float tol)
{
  for (const Value& entry : list) {
    if (const double* v = std::get_if<double>(&value)) {
      if (const double* e = std::get_if<double>(&entry); e != nullptr && std::fabs(*v - *e) <= tol)
        return true;
    } else if (entry == value) {
      return true;
    }
  }
  return false;
}

// The first value met represents its neighbours: with tol 0.1, a list holding 1.0 refuses 1.05 but
// takes 1.2.
void Maffect::AddDistinct(ValueList& list, const Value& value, float tol)
{
  if (!IsInList(list, value, tol))
    list.push_back(value);
}

std::uint32_t Maffect::ColourOfValue(const Value& value, const ValueList& list, const std::vector<std::uint32_t>& items, float tol)
{
  // Item 0 is reserved for a leading zero or a text that begins with a space. The list {0, 8, 10}
  // uses items 0, 1, 2, while {8, 10} uses 1, 2.
  int k = 1;
  if (!list.empty()) {
    const Value& first = list.front();
    if (const double* e = std::get_if<double>(&first); e != nullptr && std::fabs(*e) < tol)
      k = 0;
    else if (const std::string* t = std::get_if<std::string>(&first); t != nullptr && !t->empty() && t->front() == ' ')
      k = 0;
  }
  const int last = static_cast<int>(items.size()) - 1;
  for (const Value& entry : list) {
    const double* v = std::get_if<double>(&value);
    const double* e = std::get_if<double>(&entry);
    // The difference must be strictly below tol here, so a tol of 0 matches no numbers.
    const bool match = v != nullptr && e != nullptr ? std::fabs(*v - *e) < tol : value == entry;
    if (match)
      return ItemColour(k, items);
    // Past the last item the count returns to 1, not 0, which keeps item 0 for its special value.
    // With four items, five ordinary values take 1, 2, 3, 1, 2.
    if (++k > last)
      k = 1;
  }
  // A value that is not in the list gets 0, which is black.
  return 0;
}

void Maffect::SortValues(ValueList& list)
{
  // Ascending order brings a zero to the front of a list without negative numbers, which is where
  // ColourOfValue looks for it.
  std::stable_sort(list.begin(), list.end(), [](const Value& a, const Value& b) {
    if (a.index() != b.index())
      return a.index() < b.index(); // numbers first
    if (const double* x = std::get_if<double>(&a))
      return *x < std::get<double>(b);
    return std::get<std::string>(a) < std::get<std::string>(b);
  });
}

std::string Minul::PanelTypeName(std::int32_t code)
{
  if (code == 0)
    return DLL_GrKesp::GetResString(124);
  // Types 1 to 22 have their names in a run of the catalogue.
  constexpr int FirstPanelTypeText = 126;
  // Type 1 reads text 127 and type 22 text 148. Type 23 lies outside that run, and an unknown code
  // gets the general text 125.
  if (code >= 1 && code <= 22)
    return DLL_GrKesp::GetResString(FirstPanelTypeText + code);
  if (code == 23)
    return DLL_GrKesp::GetResString(163);
  return DLL_GrKesp::GetResString(125);
}
