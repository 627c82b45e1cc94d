// The check views of Maffect: each gathers the distinct values of one
// property, colours the elements by their value and lists the values in
// the legend; and the ratio view.

#include "Maffect.h"

#include "DLL_GrKesp.h"
#include "FiBSD2000.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "MaffectSupport.h"
#include "Outils.h"
#include "Vbrt.h"

#include <cmath>
#include <optional>
#include <sstream>

using namespace MaffectSupport;

namespace {
// The status line tells which view is computed while it is.
class StatusScope
{
public:
  explicit StatusScope(int number) { DLL_GrKesp::ShowStatusRes(number); }
  explicit StatusScope(const std::string& text) { MHyperShared::SetStatusText(text); }
  // Clears the status text instead of putting back an earlier one, so views must not nest if the
  // outer text is to survive. Running in the destructor, it also covers the early returns, as in
  // ColourByTransverse when the list is empty.
  ~StatusScope() { MHyperShared::SetStatusText(""); }
  // A copy would clear the status text when it dies, while the view that owns the original is
  // still computing.
  StatusScope(const StatusScope&) = delete;
  StatusScope& operator=(const StatusScope&) = delete;
};

const std::vector<std::uint32_t>& items(const ViewOptions& o)
{
  return o.Colors.Item;
}

// The legend of a list: one entry per value in list order, its colour the
// value's, its label the text the view gives; a seed (a first entry 0) is
// left out when `skipSeed`.
template <class Label> void fillLegend(ViewOptions& o, const Maffect::ValueList& list, float tol, bool skipSeed, Label label)
{
  o.Legend.clear();
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Only the type of the first entry is tested, not that it is 0. A caller that passes skipSeed
    // must have seeded the list, or its first real number would lose its legend line. With {0,
    // "A", "B"} the legend gets two lines, for A and B.
    if (i == 0 && skipSeed && std::holds_alternative<double>(list[0]))
      continue;
    // The colour comes from the same call and the same list as the elements' colours, which keeps
    // legend and drawing in step. Past 15 values colours repeat: in a seeded list the text at
    // index 16 takes item 1 again.
    o.Legend.push_back({Maffect::ColourOfValue(list[i], list, items(o), tol), label(list[i])});
  }
}

std::string textOf(const Maffect::Value& v)
{
  if (const std::string* t = std::get_if<std::string>(&v))
    return *t;
  return MHyperShared::FormatValue(static_cast<float>(std::get<double>(v)));
}

std::string metres(const Maffect::Value& v)
{
  std::string text = textOf(v);
  text += DLL_GrKesp::GetResString(117);
  return text;
}

std::string scantlingText(const ScantlingRecord& scantling, const BsdRecord& bsd)
{
  return MHyperShared::ProfileToText(scantling, bsd, true, true, false);
}

bool hasStiffeners(const SectionRecord& section)
{
  return FIke2::CountStiffeners(section) > 0;
}

// A stiffener-by-text view: the texts of the stiffeners (none for those the
// view leaves out), seeded and sorted; the listed stiffeners coloured, the
// others as the view says; nodes reset.
template <class TextOf, class Others>
void colourStiffenersByText(SectionRecord& section, ViewOptions& o, TextOf textOfStiffener, Others others)
{
  // Works in two passes, because a colour depends on a value's place in the finished, sorted list.
  // textOfStiffener runs once in each pass and must return the same text both times, or the second
  // pass asks for a value the list does not hold and gets black.
  const float tol = section.Tolerance;
  const Widths w(section, o);
  Maffect::ValueList list{0.0};
  forPanels(section, [&](PanelRecord& panel, int) {
    forStiffeners(panel, [&](StiffenerRecord& s, int, int) {
      if (const auto text = textOfStiffener(s))
        Maffect::AddDistinct(list, *text, tol);
    });
  });
  // Numbers sort before texts, so the 0 seed stays at index 0 and the texts take items from 1 on.
  // Sorting must come before the first colour is asked for.
  Maffect::SortValues(list);
  forPanels(section, [&](PanelRecord& panel, int) {
    forStiffeners(panel, [&](StiffenerRecord& s, int, int) {
      if (const auto text = textOfStiffener(s)) {
        s.Calc.Colour = Maffect::ColourOfValue(*text, list, items(o), tol);
        s.Calc.LineWidth = w.W * w.CR;
      } else {
        // The callback has to set both colour and width if the stiffener is to look neutral;
        // whatever it leaves alone keeps the value from before this view.
        others(s);
      }
    });
  });
  ResetNodes(section, o);
  fillLegend(o, list, tol, true, textOf);
}

std::string softToeText(std::int32_t flag)
{
  return flag != 0 ? "Soft Toe" : "Without Soft Toe";
}
} // namespace

// Gathers the strake thicknesses, then colours by place in the sorted list. Thicknesses 12, 10 and
// 12 give the list {10, 12}, hence two colours and two legend lines. There is no seed, so no entry
// is held back from the legend. Stiffeners and nodes are not touched here.
void Maffect::ColourByThickness(SectionRecord& section, ViewOptions& o)
{
  const StatusScope status(608);
  const float tol = section.Tolerance;
  const Widths w(section, o);
  ValueList list;
  forPanels(section, [&](PanelRecord& panel, int) {
    forItems(panel.Strakes, panel.NStrake, [&](StrakeRecord& s, int) { AddDistinct(list, double(s.Th), tol); });
  });
  SortValues(list);
  forPanels(section, [&](PanelRecord& panel, int) {
    forItems(panel.Strakes, panel.NStrake, [&](StrakeRecord& s, int) {
      s.Colour = ColourOfValue(double(s.Th), list, items(o), tol);
      s.LineWidth = 1.5f * w.W * w.SR;
    });
  });
  fillLegend(o, list, tol, false, [](const Value& v) {
    std::string label = "  ";
    label += textOf(v);
    label += DLL_GrKesp::GetResString(154);
    return label;
  });
}

// Colours the stiffeners by their own profile text or, with `brackets`, by that of their brackets.
// Without stiffeners it returns before anything is written, so colours and legend stay as the
// caller left them.
void Maffect::ColourByStiffScantling(SectionRecord& section, ViewOptions& o, const BsdRecord& bsd, bool brackets)
{
  if (!hasStiffeners(section))
    return;
  const StatusScope status(606);
  if (!brackets) {
    // Every stiffener has a scantling text here, so the empty callback for the others is never
    // reached.
    colourStiffenersByText(
      section, o, [&](const StiffenerRecord& s) { return std::optional<std::string>(scantlingText(s.Scant, bsd)); },
      [](StiffenerRecord&) {});
    return;
  }
  const std::uint32_t other = T(o, 14);
  colourStiffenersByText(
    section, o,
    [&](const StiffenerRecord& s) -> std::optional<std::string> {
      // No text means the stiffener is kept out of both list and legend, and the second callback
      // paints it in T[14] with zero width.
      if (s.Bracket == 0)
        return std::nullopt;
      std::string text = scantlingText(s.BrScant, bsd);
      // The suffix makes the text a value of its own: the same bracket profile fitted with Bracket
      // 1 and with Bracket 2 gives two colours and two legend lines.
      if (s.Bracket == 2)
        text += " (x 2)";
      return text;
    },
    [&](StiffenerRecord& s) {
      s.Calc.Colour = other;
      s.Calc.LineWidth = 0.0f;
    });
}

// At most two texts occur, and "Soft Toe" sorts before "Without Soft Toe". With both present they
// take items 1 and 2; if only the second occurs it takes item 1, so a colour here has no fixed
// meaning without the legend.
void Maffect::ColourByStiffSoftToe(SectionRecord& section, ViewOptions& o)
{
  if (!hasStiffeners(section))
    return;
  const StatusScope status(606);
  colourStiffenersByText(
    section, o, [](const StiffenerRecord& s) { return std::optional<std::string>(softToeText(s.TypeConn)); }, [](StiffenerRecord&) {});
}

void Maffect::ColourByTransSoftToe(SectionRecord& section, ViewOptions& o)
{
  if (!hasStiffeners(section))
    return;
  const StatusScope status(606);
  const float tol = section.Tolerance;
  ValueList list{0.0};
  forPanels(section, [&](PanelRecord& panel, int) {
    forItems(panel.Trans, panel.NTrans, [&](TransStiffRecord& t, int) { AddDistinct(list, softToeText(t.TypeConn), tol); });
  });
  SortValues(list);
  forPanels(section, [&](PanelRecord& panel, int) {
    forItems(panel.Trans, panel.NTrans, [&](TransStiffRecord& t, int) { t.Colour = ColourOfValue(softToeText(t.TypeConn), list, items(o), tol); });
  });
  // The ordinary stiffeners all get one colour and no width, so that only the transverse ones show
  // the value colours.
  PaintStiffeners(section, T(o, 4), 0.0f);
  ResetNodes(section, o);
  // A list of size 1 holds just the seed, meaning no transverse stiffener was found; the legend is
  // then not rewritten.
  if (list.size() > 1)
    fillLegend(o, list, tol, true, textOf);
}

void Maffect::ColourByStiffLength(SectionRecord& section, ViewOptions& o, bool brackets)
{
  const StatusScope status(606);
  const float tol = section.Tolerance;
  const Widths w(section, o);
  // The value is the span SpanR or, for brackets, the total bracket length. Two brackets of 0.3
  // count as 0.6 and so share the entry of a single bracket of 0.6. Both passes use this one
  // function, so the value looked up is the value gathered.
  const auto valueOf = [&](const StiffenerRecord& s) -> std::optional<double> {
    if (!brackets)
      return double(s.SpanR);
    if (s.Bracket == 1)
      return double(s.BrLen);
    if (s.Bracket == 2)
      return 2.0 * double(s.BrLen);
    return std::nullopt;
  };
  ValueList list;
  forPanels(section, [&](PanelRecord& panel, int) {
    forStiffeners(panel, [&](StiffenerRecord& s, int, int) {
      if (const auto v = valueOf(s))
        AddDistinct(list, *v, tol);
    });
  });
  SortValues(list);
  forPanels(section, [&](PanelRecord& panel, int) {
    forStiffeners(panel, [&](StiffenerRecord& s, int, int) {
      // These stiffeners gave no value to the list, so they are painted neutral before any lookup.
      if (brackets && s.Bracket == 0) {
        s.Calc.Colour = T(o, 14);
        s.Calc.LineWidth = 0.0f;
        return;
      }
      s.Calc.LineWidth = w.W * w.CR;
      if (const auto v = valueOf(s))
        s.Calc.Colour = ColourOfValue(*v, list, items(o), tol);
    });
  });
  ResetNodes(section, o);
  fillLegend(o, list, tol, false, metres);
}

void Maffect::ColourByPositionCode(SectionRecord& section, ViewOptions& o)
{
  const StatusScope status(607);
  const float tol = section.Tolerance;
  const Widths w(section, o);
  ValueList list;
  forPanels(section, [&](PanelRecord& panel, int) {
    forItems(panel.Nodes, panel.Nnode, [&](NodeRecord& node, int i) {
      // The code of node 1 is not gathered, though the second pass colours that node too. With
      // codes 5, 3, 3 on a panel's nodes and 5 nowhere else, the list is {3}: node 1 gets a black
      // CodeColour and code 5 has no legend line.
      if (i >= 2)
        AddDistinct(list, double(node.PCod), tol);
    });
  });
  SortValues(list);
  forPanels(section, [&](PanelRecord& panel, int) {
    forItems(panel.Nodes, panel.Nnode, [&](NodeRecord& node, int) {
      node.Colour = static_cast<std::int32_t>(T(o, 4));
      node.CodeColour = static_cast<std::int32_t>(ColourOfValue(double(node.PCod), list, items(o), tol));
      node.Mark = 1.5f * w.W * w.SR;
    });
  });
  // The list holds only numbers, which std::get<double> relies on; a text entry would make it
  // throw.
  fillLegend(o, list, tol, false, [](const Value& v) { return Minul::PanelTypeName(static_cast<std::int32_t>(std::get<double>(v))); });
}

void Maffect::ColourByTransverse(SectionRecord& section, ViewOptions& o, const BsdRecord& bsd, bool scantling)
{
  const StatusScope status(635);
  const float tol = section.Tolerance;
  // `scantling` is fixed for the whole call, so the list holds either texts only or numbers only.
  // The choice of legend label at the end must follow the same flag.
  const auto valueOf = [&](const TransStiffRecord& t) -> Value {
    if (scantling)
      return scantlingText(t.Scant[1], bsd);
    return double(t.Spac);
  };
  ValueList list;
  forPanels(section, [&](PanelRecord& panel, int) {
    forItems(panel.Trans, panel.NTrans, [&](TransStiffRecord& t, int) { AddDistinct(list, valueOf(t), tol); });
  });
  if (list.empty())
    return; // no transverse stiffening: nothing to colour, an empty legend
  SortValues(list);
  forPanels(section, [&](PanelRecord& panel, int) {
    forItems(panel.Trans, panel.NTrans, [&](TransStiffRecord& t, int) { t.Colour = ColourOfValue(valueOf(t), list, items(o), tol); });
  });
  // Changes the section itself, not just its colours. Panels count from 1, so 0 matches none of
  // them and no panel is current after this view. The early return above leaves CurPanel alone.
  section.CurPanel = 0;
  ResetNodes(section, o);
  PaintStiffeners(section, T(o, 14), 0.0f);
  if (scantling)
    fillLegend(o, list, tol, false, textOf);
  else
    fillLegend(o, list, tol, false, metres);
}

void Maffect::ColourBySpan(SectionRecord& section, ViewOptions& o, bool effective)
{
  const StatusScope status(605);
  const float tol = section.Tolerance;
  const Widths w(section, o);
  const auto effectiveSpan = [&](int p, const StiffenerRecord& s) {
    return double(MHyperShared::GetSpanOffsetAt(section, static_cast<std::int16_t>(p), s.Calc.S, s.SpanR));
  };
  ValueList list;
  // The 0 entry stands for the transverse stiffeners, which are coloured below by looking up 0.0.
  // It is added only when the section has some, so that the legend does not name an area that is
  // not there.
  if (FIke2::CountTransStiffenings(section) > 0)
    list.emplace_back(std::in_place_type<double>, 0.0);
  forPanels(section, [&](PanelRecord& panel, int p) {
    AddDistinct(list, double(panel.SpanS), tol);
    AddDistinct(list, double(panel.SpanL), tol);
    forItems(panel.Spans, panel.NSpan, [&](SpecialSpanRecord& z, int) {
      // In a special span a length of 0 means not given. Gathering it would put a 0 in the list,
      // which the legend reads as the transverse stiffening area.
      if (z.SpanS != 0.0f)
        AddDistinct(list, double(z.SpanS), tol);
      if (z.SpanL != 0.0f)
        AddDistinct(list, double(z.SpanL), tol);
    });
    if (effective)
      forStiffeners(panel, [&](StiffenerRecord& s, int, int) { AddDistinct(list, effectiveSpan(p, s), tol); });
  });
  SortValues(list);
  const auto colourOf = [&](double v) { return ColourOfValue(v, list, items(o), tol); };
  forPanels(section, [&](PanelRecord& panel, int p) {
    forItems(panel.Strakes, panel.NStrake, [&](StrakeRecord& s, int) {
      // The strakes show SpanS alone; SpanL is gathered as well and so has its own legend line.
      s.Colour = colourOf(panel.SpanS);
      s.LineWidth = w.W * w.SR;
    });
    forStiffeners(panel, [&](StiffenerRecord& s, int, int) {
      if (effective) {
        s.Calc.Colour = colourOf(effectiveSpan(p, s));
        s.Calc.LineWidth = w.W * w.CR;
      } else {
        s.Calc.Colour = T(o, 14);
        s.Calc.LineWidth = 0.0f;
      }
    });
    forItems(panel.Spans, panel.NSpan, [&](SpecialSpanRecord& z, int) {
      // The long span decides the colour when there is one, otherwise the short one. With SpanS
      // 2.4 and SpanL 0 the zone takes the colour of 2.4; with SpanL 3.6 it takes that of 3.6.
      z.Colour = colourOf(Outils::IsZero(z.SpanL) ? z.SpanS : z.SpanL);
      z.LineWidth = w.W * w.SR;
    });
    forItems(panel.Trans, panel.NTrans, [&](TransStiffRecord& t, int) { t.Colour = colourOf(0.0); });
  });
  fillLegend(o, list, tol, false, [&](const Value& v) {
    static const std::string transverseArea = "Transverse stiffening area";
    return std::fabs(std::get<double>(v)) < tol ? transverseArea : metres(v);
  });
}

void Maffect::ColourByBending(SectionRecord& section, ViewOptions& o)
{
  const StatusScope status(604);
  const Widths w(section, o);
  forPanels(section, [&](PanelRecord& panel, int) {
    const int code = Vbrt::toInteger(panel.Bending);
    forItems(panel.Strakes, panel.NStrake, [&](StrakeRecord& s, int) {
      s.Colour = BendingColour(code, items(o));
      s.LineWidth = w.W * w.SR;
    });
    forStiffeners(panel, [&](StiffenerRecord& s, int, int) {
      // A Beff of -1 means the stiffener follows its panel. In a panel of code 60, a stiffener
      // with -1 is coloured as 60 and one with 40 as 40.
      s.Calc.Colour = BendingColour(s.Beff == -1 ? code : s.Beff, items(o));
      s.Calc.LineWidth = w.W * w.CR;
    });
  });
  o.Legend.clear();
  // Pairs of band code and resource text number. The legend is fixed: all six bands are listed,
  // whether or not the section uses them, and each colour comes from the same BendingColour call
  // as the elements.
  const std::pair<int, int> bands[] = {{0, 153}, {40, 152}, {50, 151}, {60, 150}, {100, 149}, {110, 123}};
  for (const auto& [code, text] : bands)
    o.Legend.push_back({BendingColour(code, items(o)), DLL_GrKesp::GetResString(text)});
}

void Maffect::ColourByMaterial(SectionRecord& section, ViewOptions& o, const BsdRecord& bsd)
{
  const StatusScope status(609);
  const float tol = section.Tolerance;
  const Widths w(section, o);
  const int materials = bsd.SdN[9];
  ValueList list;
  // A material number beyond the ship's materials is looked up as the
  // default of its zone; the record keeps its number (the input program
  // saves what it holds) and the message list names it.
  const auto lookUp = [&](std::int16_t& number, auto lookup, const std::string& where) {
    // `number` must refer to the field inside the section, because the lookup reads the section
    // and not an argument. With 4 materials and a strake holding 6, the field is 0 during the
    // lookup, which then yields the zone's default, and holds 6 again before the result is
    // returned. A number of 0 needs no such step and goes straight to the lookup.
    if (number <= materials)
      return lookup();
    const std::int16_t kept = number;
    std::ostringstream message;
    message << where << ": material " << kept << " is not one of the ship's " << materials << " materials";
    MHyperShared::AddMessageLine(message.str());
    number = 0;
    const std::int16_t found = lookup();
    number = kept;
    return found;
  };
  forPanels(section, [&](PanelRecord& panel, int p) {
    const auto i = static_cast<std::int16_t>(p);
    forItems(panel.Strakes, panel.NStrake, [&](StrakeRecord& s, int n) {
      std::string where = "Panel " + std::to_string(p);
      where += ", strake " + std::to_string(n);
      const int m = lookUp(s.Material, [&] { return MCompute::GetStrakeMaterial(section, i, static_cast<std::int16_t>(n)); }, where);
      // The colour follows the material number itself, not its place in the list, so a material
      // keeps its colour whatever others are present. The list serves the legend alone and stays
      // unsorted, in order of first appearance.
      s.Colour = ItemColour(m, items(o));
      s.LineWidth = w.W * w.SR;
      AddDistinct(list, double(m), tol);
    });
    forStiffeners(panel, [&](StiffenerRecord& s, int g, int n) {
      std::string where = "Panel " + std::to_string(p);
      where += ", stiffener " + std::to_string(g);
      where += "." + std::to_string(n);
      const int m = lookUp(s.Mater, [&] {
        return MCompute::GetStiffMaterial(section, i, static_cast<std::int16_t>(g), static_cast<std::int16_t>(n));
      }, where);
      s.Calc.Colour = ItemColour(m, items(o));
      s.Calc.LineWidth = w.W * w.CR;
      AddDistinct(list, double(m), tol);
    });
  });
  o.Legend.clear();
  for (const Value& v : list) {
    const int m = static_cast<int>(std::get<double>(v));
    std::string label = FiBSD2000::GetMaterialName(m, bsd);
    // A material can be the default of several zones, and each adds its text. If Main.Mat holds 2,
    // 1, 2 in entries 1 to 3, the label of material 2 names zones 1 and 3.
    for (int k = 1; k <= 3; ++k)
      if (section.Main.Mat[static_cast<std::size_t>(k)] == m) {
        label += DLL_GrKesp::GetResString(297);
        label += FiBSD2000::GetMaterialZoneText(k);
      }
    o.Legend.push_back({ItemColour(m, items(o)), label});
  }
}

void Maffect::ColourByRatio(const BsdRecord& bsd, SectionRecord& section, RuleRunResults& results, const RatioResults& ratios, ViewOptions& o,
                            const RatioWindow& window, RatioView& ratioView)
{
  const StatusScope status(std::string("Affecting ratio colors"));
  // Unlike the status text, the wait cursor is not tied to a scope. A return added between here
  // and MouseDefault would leave it on.
  Outils::MouseWait();
  const Widths w(section, o);
  // The meaning of a and b depends on the kind: strake and elementary panel, strake and 0, group
  // and stiffener, 0 and extra stiffener, or transverse entry and occurrence. A result above 0 is
  // a colour; anything else means none applies, and the element gets a neutral table colour.
  const auto ratio = [&](int kind, int p, int a, int b) {
    return GetRatio::RatioColour(bsd, section, results, ratios, o, ratioView, window, kind, p, a, b);
  };
  forPanels(section, [&](PanelRecord& panel, int p) {
    // The results may hold fewer panels than the section. The pointer is then null and only the
    // colours stored in the results are skipped; strakes and stiffeners are still coloured.
    PanelResults* panelResults = static_cast<std::size_t>(p) < results.Panels.size() ? &results.Panels[static_cast<std::size_t>(p)] : nullptr;
    // Elementary panels are coloured only for the current strake of the current panel. CurStrake
    // is checked at both ends because it indexes a results list whose element 0 is unused.
    if (o.ShowStrakeResults != 0 && p == section.CurPanel && panelResults != nullptr && panel.CurStrake >= 1 &&
        static_cast<std::size_t>(panel.CurStrake) < panelResults->Strakes.size()) {
      auto& epps = panelResults->Strakes[static_cast<std::size_t>(panel.CurStrake)].Items;
      for (std::size_t e = 1; e < epps.size(); ++e) {
        const std::int32_t c = ratio(GetRatio::Epp, p, panel.CurStrake, static_cast<int>(e));
        epps[e].Colour = c > 0 ? static_cast<std::uint32_t>(c) : T(o, 12);
      }
    }
    forItems(panel.Strakes, panel.NStrake, [&](StrakeRecord& s, int n) {
      const std::int32_t c = ratio(GetRatio::Strake, p, n, 0);
      s.Colour = c > 0 ? static_cast<std::uint32_t>(c) : T(o, 12);
      s.LineWidth = c > 0 ? 2.0f * w.W * w.SR : 0.0f;
    });
    forStiffeners(panel, [&](StiffenerRecord& s, int g, int n) {
      const std::int32_t c = ratio(GetRatio::Stiffener, p, g, n);
      s.Calc.Colour = c > 0 ? static_cast<std::uint32_t>(c) : T(o, 14);
      s.Calc.LineWidth = c > 0 ? 1.7f * w.W * w.CR : 0.0f;
    });
    // These stiffeners sit in a list of their own outside the groups, so forStiffeners does not
    // reach them.
    forItems(panel.PanStiffeners, panel.NPanStiff, [&](StiffenerRecord& s, int n) {
      const std::int32_t c = ratio(GetRatio::ExtraStiffener, p, 0, n);
      s.Calc.Colour = c > 0 ? static_cast<std::uint32_t>(c) : T(o, 14);
      s.Calc.LineWidth = c > 0 ? 1.7f * w.W * w.CR : 0.0f;
    });
    if (panelResults != nullptr)
      for (std::size_t t = 1; t < panelResults->Transverse.size(); ++t) {
        auto& occurrences = panelResults->Transverse[t].Items;
        for (std::size_t k = 1; k < occurrences.size(); ++k) {
          const std::int32_t c = ratio(GetRatio::TransverseSpan, p, static_cast<int>(t), static_cast<int>(k));
          occurrences[k].Colour = c > 0 ? static_cast<std::uint32_t>(c) : T(o, 14);
        }
      }
  });
  Outils::MouseDefault();
}
