/*
 * Turns the check results of one drawing element into a colour. RatioColour takes the criterion
 * code from the window, RatioOf picks or combines the figures that code means for the element
 * kind, and the resulting value becomes a band whose colour is read from the view's legend. A
 * figure has three states that are kept apart all the way through: computed, not computed with a
 * cause, and no part of the run. The legend is shared between calls: RatioColour loads it only
 * when it is empty, so changed band colours show only after it has been cleared or reloaded.
 */
#include "GetRatio.h"

#include "BsdRecord.h"
#include "GrKesp_Geometry.h"
#include "ResultClasses.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace {
// Red goes into the lowest byte: rgb(0, 178, 102) gives 0x0066B200. The parts are not masked, so
// each must lie within 0 to 255.
constexpr std::uint32_t rgb(int r, int g, int b)
{
  return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16;
}

using Figure = RatioFigure;

// No ratio colour: a figure no part of the run.
const Figure NoRatio{};

// The largest of the figures a criterion combines. Figures no part of the
// run are left out. One not computed leaves the whole not computed (the
// first cause met), unless a computed one already exceeds the rule: the
// element then fails, and its class is the highest whatever the others.
Figure largest(std::initializer_list<const Figure*> figures)
{
  std::optional<float> top;
  const Figure* missing = nullptr;
  for (const Figure* f : figures) {
    // A figure that is no part of the run matches neither branch and so leaves no trace in the
    // result.
    if (const std::optional<float> v = f->value())
      top = top ? std::max(*top, *v) : *v;
    else if (f->notComputed() && missing == nullptr)
      missing = f;
  }
  // Tested after the loop because an excess may come later than the missing figure. With 1.2 and
  // one not computed the result is 1.2; with 0.9 and one not computed it is the missing figure
  // with its cause.
  if (top && (missing == nullptr || GetRatio::Band(*top) == RatioWindow::Bands - 1))
    return Figure(*top);
  return missing != nullptr ? *missing : NoRatio;
}

// The lists are addressed from 1, so index 0 gives null just as a negative index or one past the
// end does. The pointer refers into the list itself and is valid only while the list is not
// resized.
template <class T> const T* item(const std::vector<T>& list, int i)
{
  return i >= 1 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

// The buckling arrays have five slots, of which 1 to 4 are load cases; a governing case outside
// them means that none governs.
bool caseInBounds(int governing)
{
  return governing >= 1 && governing <= 4;
}

// The buckling of the governing case. Without one, a buckling the run did
// not compute stays not computed; otherwise there is none (`none`).
Figure governingBuckling(const std::array<Figure, 5>& buckling, int governing, const Figure& none)
{
  if (caseInBounds(governing))
    return buckling[static_cast<std::size_t>(governing)];
  for (std::size_t k = 1; k < buckling.size(); ++k)
    if (buckling[k].notComputed())
      return buckling[k];
  return none;
}

// Codes 0 to 4 are the hull girder criteria and 100 to 104 those of the strakes. Codes 0 and 100
// combine several figures, the others return a single one as it stands.
Figure strakeRatio(int code, const StrakeRatios& s, const RatioResults& ratios, float L)
{
  switch (code) {
  case 0: {
    const Figure none;
    // A check that does not apply is replaced by an empty figure, which largest leaves out; passed
    // on as it is, it could make the whole ratio not computed.
    return largest({&s.Sigma, ratios.ShearInHullGirder ? &s.Tau : &none, ratios.Torsion ? &s.SigmaTorque : &none,
                    ratios.Torsion ? &s.TauTorque : &none});
  }
  case 1: return s.Sigma;
  case 2: return s.Tau;
  case 3: return s.SigmaTorque;
  case 4: return s.TauTorque;
  case 100: {
    const Figure none;
    // The length limit acts on the combined code only: at L = 60 code 100 compares the two
    // thicknesses, at 65 also both bucklings. Codes 103 and 104 return their buckling at any
    // length.
    const bool buckling = L >= 65.0f;
    return largest({&s.ThicknessLoad, &s.ThicknessMini, buckling ? &s.BucklingNormal : &none, buckling ? &s.BucklingShear : &none});
  }
  case 101: return s.ThicknessLoad;
  case 102: return s.ThicknessMini;
  case 103: return s.BucklingNormal;
  case 104: return s.BucklingShear;
  default: return NoRatio;
  }
}

// Whether the stiffener (group, number) bounds an elementary plate panel of
// the current strake of the current panel.
bool boundsCurrentEpp(const SectionRecord& section, const RuleRunResults& results, int group, int number)
{
  const int p = section.CurPanel;
  const PanelRecord* panel = item(section.Panels, p);
  // Panels and Shear are parallel lists with one slot per panel; both are checked because the
  // strake's items index into the shear elements of the same panel.
  if (panel == nullptr || static_cast<std::size_t>(p) >= results.Panels.size() || static_cast<std::size_t>(p) >= results.Shear.size())
    return false;
  const StrakeResult* strake = item(results.Panels[static_cast<std::size_t>(p)].Strakes, panel->CurStrake);
  if (strake == nullptr)
    return false;
  const auto& elements = results.Shear[static_cast<std::size_t>(p)].Elements;
  const auto isStiffener = [&](int e) {
    const ShearElement* element = item(elements, e);
    return element != nullptr && element->Kind == 5 && element->Group == group && element->Stiffener == number;
  };
  // Slot 0 is no item. A match at either end of an item is enough, since the stiffener may lie on
  // either side of the plate panel.
  for (std::size_t i = 1; i < strake->Items.size(); ++i)
    if (isStiffener(strake->Items[i].From) || isStiffener(strake->Items[i].To))
      return true;
  return false;
}

// The same code can mean another figure in a corroded run: 202 is the web instead of the net shear
// area, and 203 the flange instead of the buckling. Code 200 then combines only modulus, web and
// flange.
Figure stiffenerRatio(int code, const LongStiffRatios& s, bool corroded, float L, bool detailed, bool onCurrentPanel, bool boundsEpp)
{
  const Figure none;
  switch (code) {
  case 1: return s.Sigma;
  case 3: return s.SigmaTorque;
  case 200: {
    if (corroded)
      return largest({&s.NetModulus, &s.Web, &s.Flange});
    // The chosen buckling is held in a local because largest takes pointers. At L = 120 it takes
    // part while the ultimate strength does not; from 150 on both do.
    const Figure buckling = L >= 65.0f ? governingBuckling(s.Buckling, s.GoverningCase, none) : none;
    return largest({&s.NetModulus, &s.NetShearArea, &s.Fatigue, &s.ThicknessMini, &buckling, L >= 150.0f ? &s.Ultimate : &none});
  }
  case 201: return s.NetModulus;
  case 202: return corroded ? s.Web : s.NetShearArea;
  case 203:
    if (corroded)
      return s.Flange;
    return governingBuckling(s.Buckling, s.GoverningCase, NoRatio);
  case 204: return s.Ultimate;
  case 205: return s.ThicknessMini;
  case 206:
  case 207: return s.Fatigue;
  case 1103: {
    // In the detailed view a stiffener has a buckling ratio only beside the plate panels on show,
    // so one elsewhere keeps its ordinary colour.
    if (!detailed || !onCurrentPanel || !boundsEpp)
      return NoRatio;
    const Figure buckling = L >= 65.0f ? governingBuckling(s.Buckling, s.GoverningCase, none) : none;
    return largest({&buckling, L >= 150.0f ? &s.Ultimate : &none});
  }
  default: return NoRatio;
  }
}
} // namespace

RatioWindow::RatioWindow()
  : BandCaptions{"0", "0.5", "0.8", "0.85", "0.9", "0.95", "0.975", "1", "\xE2\x88\x9E"},
    BandColours{rgb(0, 0, 255), rgb(0, 255, 255), rgb(0, 178, 102), rgb(102, 255, 0),
                rgb(255, 255, 0), rgb(128, 128, 0), rgb(128, 0, 0), rgb(204, 51, 51)}
{
}

int GetRatio::Band(float ratio)
{
  // The drawing library's classes are the same bands; below 0 they have
  // none, here a negative ratio is band 0.
  return std::max(0, GrKesp::Drawing::RatioClass(ratio));
}

// Strakes (family 1) with option 3 give 103, or 1103 in the detailed view. Besides returning the
// code this may clear view.Detailed, but a return of -1 leaves the flag as it was.
int GetRatio::CriterionCode(const RatioWindow& window, RatioView& view)
{
  if (window.Family < 0 || !window.FirstOptionEnabled)
    return -1;
  int code = 100 * window.Family + SelectedRatioOption(window);
  if (window.DetailedVisible) {
    if (window.DetailedChosen)
      code += 1000;
  } else {
    view.Detailed = false;
  }
  return code;
}

// The meaning of a and b depends on the kind: the strake in a; strake and plate panel; stiffener
// group and number; or transverse stiffener and span. Any index outside its list gives no ratio
// instead of an error.
RatioFigure GetRatio::RatioOf(int code, const BsdRecord& ship, const SectionRecord& section, const RuleRunResults& results,
                              const RatioResults& ratios, const RatioView& view, int kind, int panel, int a, int b)
{
  const float L = ship.Sd[1];
  const PanelRatios* p = item(ratios.Panels, panel);
  if (p == nullptr)
    return NoRatio;
  const bool corroded = results.RunKind != 1;
  switch (kind) {
  case Strake: {
    const StrakeRatios* s = item(p->Strakes, a);
    return s == nullptr ? NoRatio : strakeRatio(code, *s, ratios, L);
  }
  case Epp: {
    const StrakeRatios* s = item(p->Strakes, a);
    const EppRatios* e = s == nullptr ? nullptr : item(s->Panels, b);
    if (e == nullptr)
      return NoRatio;
    switch (code) {
    case 1101: return e->ThicknessLoad;
    case 1102: return e->ThicknessMini;
    case 1104: return e->BucklingShear;
    // Without a governing case, a normal buckling that was not computed passes its cause on.
    // Otherwise the ratio is 0, so the plate panel is painted in the lowest band and not left
    // without a ratio colour.
    case 1103: return governingBuckling(e->Buckling, s->GoverningCase, s->BucklingNormal.notComputed() ? s->BucklingNormal : Figure(0.0f));
    default: return NoRatio;
    }
  }
  case Stiffener:
  case ExtraStiffener: {
    if (b == 0 || static_cast<std::size_t>(panel) >= results.Panels.size() || static_cast<std::size_t>(panel) >= results.Shear.size())
      return NoRatio;
    // The ratios are stored by result entry, not by group and number, so the address is translated
    // first. An extra stiffener has no group and is looked up with group 0 and the last argument
    // 2.
    const int entry = GrKesp::iStiffRes(results.Panels[static_cast<std::size_t>(panel)], results.Shear[static_cast<std::size_t>(panel)],
                                        static_cast<std::int16_t>(kind == Stiffener ? a : 0), static_cast<std::int16_t>(b),
                                        kind == Stiffener ? 1 : 2);
    const LongStiffRatios* s = item(p->Stiffeners, entry);
    if (s == nullptr || s->Skip != 0)
      return NoRatio;
    if (code == 0) {
      const Figure none;
      return largest({&s->Sigma, ratios.Torsion ? &s->SigmaTorque : &none});
    }
    // A corroded run's own criteria are those of the stiffeners addressed by group.
    const bool corrodedStiffener = corroded && kind == Stiffener;
    // The strake's items are searched only for code 1103, the one code that uses the answer.
    const bool bounds = code == 1103 && boundsCurrentEpp(section, results, a, b);
    return stiffenerRatio(code, *s, corrodedStiffener, L, view.Detailed, panel == section.CurPanel, bounds);
  }
  case TransverseSpan: {
    const TransStiffRatios* t = item(p->Transverse, a);
    const TransSpanRatios* s = t == nullptr ? nullptr : item(t->Spans, b);
    if (s == nullptr)
      return NoRatio;
    // A stiffener the run could not check carries its cause on every
    // figure; any value it may hold is no ratio.
    if (t->Skip != 0 && !s->NetModulus.notComputed())
      return NoRatio;
    switch (code) {
    case 300: return largest({&s->NetModulus, &s->NetShearArea, &s->ThicknessMini});
    case 301: return s->NetModulus;
    case 302: return s->NetShearArea;
    case 303: return s->ThicknessMini;
    default: return NoRatio;
    }
  }
  default: return NoRatio;
  }
}

std::int32_t GetRatio::RatioColour(const BsdRecord& ship, const SectionRecord& section, const RuleRunResults& results, const RatioResults& ratios,
                                   ViewOptions& view, RatioView& ratioView, const RatioWindow& window, int kind, int panel, int a, int b)
{
  const int code = CriterionCode(window, ratioView);
  if (code < 0)
    return -1;
  const RatioFigure r = RatioOf(code, ship, section, results, ratios, ratioView, kind, panel, a, b);
  // Only the codes listed give a ratio; a code-1103 stiffener that bounds
  // no panel gets no colour either.
  if (!r.partOfRun())
    return -1;
  // The bands must be loaded before the "not computed" entry can be added. Added to an empty
  // legend, that entry would take slot 0, and the bands would not be loaded afterwards because the
  // legend is no longer empty.
  if (view.Legend.empty())
    LoadColourLegend(view, window);
  const std::optional<float> value = r.value();
  if (!value) {
    AddNotComputedLegend(view);
    return static_cast<std::int32_t>(NotComputedColour);
  }
  const std::size_t band = static_cast<std::size_t>(Band(*value));
  // The colour comes from the legend, so picture and legend agree. A legend with too few entries
  // gives 0, which is black.
  return band < view.Legend.size() ? static_cast<std::int32_t>(view.Legend[band].Color) : 0;
}

std::string GetRatio::NotComputedTip(const RatioFigure& figure)
{
  if (!figure.notComputed())
    return {};
  std::string tip = NotComputedMark;
  if (!figure.cause().empty()) {
    tip += ": ";
    tip += figure.cause();
  }
  return tip;
}

void GetRatio::AddNotComputedLegend(ViewOptions& view)
{
  // This runs for each element without a computed ratio, so the search keeps the entry single.
  // Colour and text must both match, so a band that happens to share the colour is not taken for
  // it.
  for (const LegendEntry& entry : view.Legend)
    if (entry.Color == NotComputedColour && entry.Text == NotComputedText)
      return;
  view.Legend.push_back({NotComputedColour, NotComputedText});
}

void GetRatio::RemoveNotComputedLegend(ViewOptions& view)
{
  std::erase_if(view.Legend, [](const LegendEntry& entry) { return entry.Color == NotComputedColour && entry.Text == NotComputedText; });
}

std::int16_t GetRatio::SelectedRatioOption(const RatioWindow& window)
{
  // Option 0 stands for the combined criterion of the family, so a window with nothing chosen is
  // read as that one.
  for (std::size_t i = 0; i < window.Options.size(); ++i)
    if (window.Options[i])
      return static_cast<std::int16_t>(i);
  return 0;
}

void GetRatio::LoadColourLegend(ViewOptions& view, const RatioWindow& window)
{
  constexpr int n = RatioWindow::Bands;
  // The list only grows here; its first eight entries are then overwritten whatever they held.
  if (view.Legend.size() < static_cast<std::size_t>(n))
    view.Legend.resize(static_cast<std::size_t>(n));
  for (int i = n - 1; i >= 0; --i) {
    LegendEntry& entry = view.Legend[static_cast<std::size_t>(i)];
    entry.Color = window.BandColours[static_cast<std::size_t>(i)];
    std::string label = window.BandCaptions[static_cast<std::size_t>(i)];
    label += " - ";
    // There is one caption more than there are bands, so the last band, 7, can read caption 8 as
    // its upper end.
    label += window.BandCaptions[static_cast<std::size_t>(i + 1)];
    entry.Text = label;
  }
}
