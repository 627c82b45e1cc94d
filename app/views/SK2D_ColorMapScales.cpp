/*
 * Turns the members of a section into colour scales, one function per quantity. Each function
 * walks the panels, enters a number or a text for a member under its path, and hands the finished
 * map to one of three helpers: byNumber for a ramp, byText for groups of equal texts, byGenerator
 * for fixed colour sets. A member that enters nothing has no colour of its own in the scale. The
 * ratio scales also pass through LeftOut, which remembers that members were skipped so that the
 * legend can name their neutral colour. The section is only read; unexpected ratio kinds and
 * inconsistent brackets end in an exception.
 */
#include "SK2D_ColorMapScales.h"

#include "GuiTextException.h"
#include "SK2D_NumberText.h"

#include "ActMan_Uri.h"
#include "ML_Tracklog.h"
#include "NearestRounding.h"
#include "Pres_ValueLabels.h"
#include "SK2D_ColorSets.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_MemberChecks.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffResults.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"
#include "__mlException.h"

#include <cmath>
#include <functional>

namespace {
using Values = QMap<std::string, double>;
const char* const smy_notAssessed = "not assessed (no fatigue detail)";
using Texts = QMap<std::string, QString>;

// The first value entered for a key stays. Nodes and weld joints are reached once from every wall
// or strake that ends there, so repeated keys are normal and must not overwrite.
template <class Map, class Value> void enter(Map& map, const std::string& key, const Value& value)
{
  if (!map.contains(key))
    map.insert(key, value);
}

// The path is the common key of scales and items; every map here must use it, or the bracket key
// built on it, for a colour to reach its item.
std::string pathOf(const SM_Tech_Object& object)
{
  return ActMan_Uri::toPath(object);
}

// Every longitudinal stiffener of the panel, groups in order.
void forEachLongStiff(const SM_Tech_Panel& panel, const std::function<void(const SM_Tech_LongStiffener&)>& visit)
{
  // Empty groups and empty list entries are skipped, so the visitor can rely on a real stiffener.
  // The visitor runs before this returns, which is why callers may capture their locals by
  // reference.
  for (const SM_Tech_LongStiffGroup* group : panel.getLongStiffGroupList())
    if (group != nullptr)
      for (const SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
        if (stiffener != nullptr)
          visit(*stiffener);
}

void forEachStrake(const SM_Tech_Panel& panel, const std::function<void(const SM_Tech_Strake&)>& visit)
{
  for (const SM_Tech_Strake* strake : panel.getStrakeList())
    if (strake != nullptr)
      visit(*strake);
}

// The assigner is a temporary that is called at once and writes into the scale through its
// pointer, so the addresses of the map and of the local scale need to hold only for that
// statement. The ramp number is passed through unchanged; the callers use 1 and 2.
SK2D_ColorScale byNumber(const Values& values, int ramp)
{
  SK2D_ColorScale scale;
  Pres_NumericalValueDriven_ColorAssigner{&values, &scale, {}, ramp}();
  return scale;
}

SK2D_ColorScale byText(const Texts& texts, const SK2D_ColorList& colours)
{
  SK2D_ColorScale scale;
  // With no texts the assigner is not run and the scale stays as constructed. This is the ordinary
  // outcome for a section without brackets, for example.
  if (!texts.isEmpty())
    Pres_TextDriven_ColorAssigner{&texts, &scale, colours}();
  return scale;
}

// The generator is taken by non-const reference and used through its address, so each caller makes
// a fresh one that lives until the scale is returned.
SK2D_ColorScale byGenerator(const Values& values, _SK2D_ColorSetGenerator_FO& generator)
{
  SK2D_ColorScale scale;
  Pres_Static_ColorAssigner{&values, &scale, &generator}();
  return scale;
}

// A length of exactly 0 means that there is no bracket at that end. The bracket scales rely on
// this test before they build a label, since the length label throws when both ends are 0.
bool hasBracket(const SM_Tech_Stiffener& stiffener)
{
  return stiffener.myBracket1.myLength != 0.0 || stiffener.myBracket2.myLength != 0.0;
}

// A ratio enters the map when it is 0 or more; otherwise the object is left
// light gray and the message names it. Answers whether it entered.
bool enterRatio(Values& values, const SM_Tech_Object& object, double ratio, const char* message, SM_Id id)
{
  // Zero is a valid ratio and enters the map. A NaN fails this comparison just as a negative
  // number does, so it is logged under the member's number and left out too.
  if (ratio >= 0.0) {
    enter(values, pathOf(object), ratio);
    return true;
  }
  const std::string text = message + std::to_string(id);
  ML_Tracklog::GetInstance()->AppendError(text.c_str(), false);
  return false;
}

// A ratio scale: the values that fill enters for each panel, coloured by
// the ratio bands.
template <class Fill> SK2D_ColorScale ratioScale(const SM_Tech_Section& section, Fill fill)
{
  // The fill function runs here, panel by panel, before the generator sees any value. Whatever it
  // notes in a captured LeftOut is therefore complete once this function returns.
  Values values;
  for (const SM_Tech_Panel* panel : section.getPanelList())
    if (panel != nullptr)
      fill(*panel, values);
  _Pres_ZP2DRatio_ColorSetGenerator generator;
  return byGenerator(values, generator);
}

// The steps the section's last run computed; all of them for results made
// outside a run.
SM_Tech_RunSteps runSteps(const SM_Tech_Section& section)
{
  const SM_Tech_SectionResults* results = section.findResults();
  return results != nullptr ? results->myRunSteps : SM_Tech_RunSteps();
}

// The legend of a scale with the neutral colour named, when some member of
// the view keeps it.
SK2D_ColorScale withNeutralRow(SK2D_ColorScale scale, bool anyNeutral, const char* text)
{
  if (!anyNeutral)
    return scale;
  // The legend is copied, extended by one row and set again together with the unchanged colours.
  // No member is added to the colour map: the neutral colour is what members without an entry
  // already show, and the row only explains it.
  SK2D_Legend legend = scale.legend();
  legend.append({SK2D_ColorScale::notComputedColour().name(), text});
  scale.setColors(scale.colors(), legend);
  return scale;
}

// A member whose ratio of the view rests on a figure the run did not
// compute (the hull-girder stress under its requirement, or its own buckling
// check, which could not be made) enters no value: it keeps the colour of a
// check not computed, which the legend then names.
class LeftOut
{
public:
  LeftOut(const SM_Tech_Section& section, unsigned viewId) : mySteps(runSteps(section)), myView(viewId) {}
  // The member's own check the view rests on may not have been made
  // (SM_Tech_MemberChecks::viewCause).
  template <class Member> bool operator()(std::uint32_t bendEfficiency, const Member& member)
  {
    // Two independent reasons leave a member out: the run did not compute what the view needs at
    // this bending efficiency, or the member's own check reports a cause. The second is asked only
    // when the first does not apply.
    const bool out = !mySteps.viewComputed(myView, bendEfficiency) || !SM_Tech_MemberChecks::viewCause(myView, member).empty();
    // The flag only ever goes from false to true, so one member left out is enough for the legend
    // row, whatever the later members answer.
    myAny = myAny || out;
    return out;
  }
  // A member the view leaves out for a reason of its own (a transverse
  // stiffener the checks pass over, a ratio below 0).
  void leave() { myAny = true; }
  // Must be called after the members have been visited, since it reads the flag as it then stands.
  // The callers pass the result of ratioScale as the argument, which is evaluated before this body
  // runs.
  SK2D_ColorScale legended(SK2D_ColorScale scale) const { return withNeutralRow(std::move(scale), myAny, SK2D_ColorScale::smy_notComputed); }

private:
  SM_Tech_RunSteps mySteps;
  unsigned myView;
  bool myAny = false;
};

// The hull-girder yielding ratio of a kind (0 normal stress, 1 shear, 2 the
// worse), alike for strakes and longitudinals.
template <class Results> double hullGirderRatio(const Results& r, int kind, const char* unexpected)
{
  // The switch runs for each member, so a wrong kind throws only if the section has a strake or
  // longitudinal to colour. The caller supplies the message because the template cannot tell which
  // member type it serves.
  switch (kind) {
  case 0:
    return r.ratio_sigma_Net_HG_yield();
  case 1:
    return r.ratio_tau_Net_HG_yield();
  case 2:
    return r.ratio_worst_Net_HG_yield();
  default:
    throw GuiTextException(unexpected);
  }
}

// The sectorial coordinate stored for the point, 0 where none is; reading
// it must not add the point to the results.
double storedOmegaN(const SM_Tech_SectionGeomResults& geometry, const SM_GeomYZ_Point& point)
{
  // A lookup through find keeps the map as it was, where the subscript operator of a standard map
  // would insert a zero for a missing point.
  const auto found = geometry.myOmega_N_map.find(point);
  return found == geometry.myOmega_N_map.end() ? 0.0 : found->second;
}
} // namespace

SK2D_ColorScale makePosCodeScale(const SM_Tech_Section& section)
{
  Values values;
  for (const SM_Tech_Panel* panel : section.getPanelList())
    if (panel != nullptr)
      for (const SM_Tech_Wall* wall : panel->getWallList())
        if (wall != nullptr)
          enter(values, pathOf(*wall), static_cast<double>(wall->getPositionCode()));
  // Position codes are whole numbers carried as doubles, because the generator-driven scales share
  // one map type with the measured quantities.
  _Pres_PosCode_ColorSetGenerator generator;
  return byGenerator(values, generator);
}

SK2D_ColorScale makeStrakeGrossThickScale(const SM_Tech_Section& section)
{
  Values values;
  for (const SM_Tech_Panel* panel : section.getPanelList())
    if (panel != nullptr)
      forEachStrake(*panel, [&](const SM_Tech_Strake& strake) { enter(values, pathOf(strake), strake.myt_Gross); });
  return byNumber(values, 1);
}

SK2D_ColorScale makeCorrosionThickScale(const SM_Tech_Section& section)
{
  Values values;
  for (const SM_Tech_Panel* panel : section.getPanelList()) {
    if (panel == nullptr)
      continue;
    // Longitudinals and strakes go into the same map, so one ramp spans both and equal thicknesses
    // compare directly between the two member types.
    forEachLongStiff(*panel, [&](const SM_Tech_LongStiffener& s) { enter(values, pathOf(s), s.results()->myt_C); });
    forEachStrake(*panel, [&](const SM_Tech_Strake& s) { enter(values, pathOf(s), s.results()->myt_C); });
  }
  return byNumber(values, 2);
}

namespace {
SK2D_ColorScale spanScale(const SM_Tech_Section& section, bool reduced)
{
  Values values;
  for (const SM_Tech_Panel* panel : section.getPanelList()) {
    if (panel == nullptr)
      continue;
    // For longitudinals both spans come from the stiffener itself, and the flag only chooses
    // between them.
    forEachLongStiff(*panel,
                     [&](const SM_Tech_LongStiffener& s) { enter(values, pathOf(s), reduced ? s.reducedSpan() : s.unreducedSpan()); });
    for (const SM_Tech_Epp* epp : panel->getEppList())
      if (epp != nullptr)
        enter(values, pathOf(*epp), reduced ? epp->panel()->spanAtPoint(epp->midPoint()) : epp->xLen());
  }
  return byNumber(values, 1);
}
} // namespace

SK2D_ColorScale makeSpanScale(const SM_Tech_Section& section)
{
  return spanScale(section, false);
}

SK2D_ColorScale makeSpanReducedScale(const SM_Tech_Section& section)
{
  return spanScale(section, true);
}

SK2D_ColorScale makeOmegaNScale(const SM_Tech_Section& section)
{
  const SM_Tech_SectionGeomResults& geometry = section.results()->myGeomNet;
  Values values;
  // The value depends only on the position of the object's tie, so objects at the same point get
  // the same number under their separate paths. A point without a stored coordinate enters 0 and
  // is coloured as such, not left neutral.
  const auto at = [&](const SM_Tech_Object& object, const SM_Tech_Tie& tie) {
    enter(values, pathOf(object), storedOmegaN(geometry, tie.point()));
  };
  for (const SM_Tech_Panel* panel : section.getPanelList()) {
    if (panel == nullptr)
      continue;
    // Walls supply the nodes, strakes the weld joints, and longitudinals stand for themselves.
    // These are the same objects for which SK2D_CheckViewBldr::buildMarkers places markers, so the
    // two walks should be changed together.
    for (const SM_Tech_Wall* wall : panel->getWallList())
      if (wall != nullptr) {
        at(*wall->n1(), wall->n1()->tie());
        at(*wall->n2(), wall->n2()->tie());
      }
    forEachStrake(*panel, [&](const SM_Tech_Strake& s) {
      at(*s.WJ1(), s.WJ1()->tie());
      at(*s.WJ2(), s.WJ2()->tie());
    });
    forEachLongStiff(*panel, [&](const SM_Tech_LongStiffener& s) { at(s, s.tie()); });
  }
  return byNumber(values, 1);
}

SK2D_ColorScale makeLongStiffScantlScale(const SM_Tech_Section& section)
{
  Texts texts;
  for (const SM_Tech_Panel* panel : section.getPanelList())
    if (panel != nullptr)
      forEachLongStiff(*panel,
                       [&](const SM_Tech_LongStiffener& s) { enter(texts, pathOf(s), _Pres_ScantlingLabel(s.myScantling).text()); });
  return byText(texts, Pres_DefaultColorList());
}

SK2D_ColorScale makeTransvStiffScantlScale(const SM_Tech_Section& section)
{
  Texts texts;
  for (const SM_Tech_Panel* panel : section.getPanelList()) {
    if (panel == nullptr)
      continue;
    for (const SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList()) {
      if (stiffener == nullptr)
        continue;
      // The profile belongs to the whole stiffener, but the view shows spans. The text is
      // therefore built once and entered under each span's path, which gives all spans of one
      // stiffener the same colour.
      const QString text = _Pres_ScantlingLabel(stiffener->myScantling).text();
      for (const SM_Tech_TransvSpan* span : stiffener->spanList())
        enter(texts, pathOf(*span), text);
    }
  }
  return byText(texts, Pres_DefaultColorList());
}

SK2D_ColorScale makeBracketLengthScale(const SM_Tech_Section& section)
{
  Texts texts;
  for (const SM_Tech_Panel* panel : section.getPanelList())
    if (panel != nullptr)
      forEachLongStiff(*panel, [&](const SM_Tech_LongStiffener& s) {
        // A stiffener without brackets must be skipped before the label is built, as kind 0 throws
        // for two zero lengths. Unequal lengths at the two ends also throw, and that ends the
        // whole scale.
        if (hasBracket(s))
          enter(texts, pathOf(s), _Pres_BracketLengthLabel(0, s.myBracket1.myLength, s.myBracket2.myLength).text());
      });
  return byText(texts, Pres_DefaultColorList());
}

SK2D_ColorScale makeBracketScantlScale(const SM_Tech_Section& section)
{
  Texts texts;
  for (const SM_Tech_Panel* panel : section.getPanelList())
    if (panel != nullptr)
      forEachLongStiff(*panel, [&](const SM_Tech_LongStiffener& s) {
        if (!hasBracket(s))
          return;
        const bool first = s.myBracket1.myLength != 0.0;
        const bool second = s.myBracket2.myLength != 0.0;
        QString text;
        // After the two tests the text holds the one profile that applies. With only the second
        // bracket present it is still empty and takes the second text; with both present the texts
        // must agree, for a stiffener has room for one colour only.
        if (first)
          text = _Pres_ScantlingLabel(s.myBracket1.myScantling).text();
        if (second) {
          const QString secondText = _Pres_ScantlingLabel(s.myBracket2.myScantling).text();
          if (text.isEmpty())
            text = secondText;
          else if (text != secondText)
            throw GuiTextException("Unexpected bracket difference in scantling (for a stiffener)");
        }
        // The condition covers both flags together: two brackets of F-200x12 give "F-200x12 (Both
        // ends)", a single one at either end gives "F-200x12 (One end)". The ending makes these
        // two separate colour groups.
        text += first && second ? " (Both ends)" : " (One end)";
        enter(texts, pathOf(s), text);
      });
  return byText(texts, Pres_DefaultColorList());
}

namespace {
// Each bracket (length not 0) of every transverse stiffener, first before
// second, under its bracket key.
void forEachTransvBracket(const SM_Tech_Section& section,
                          const std::function<void(const SM_Tech_TransvStiffener&, const SM_Tech_Bracket&)>& visit)
{
  for (const SM_Tech_Panel* panel : section.getPanelList()) {
    if (panel == nullptr)
      continue;
    for (const SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList())
      if (stiffener != nullptr)
        for (const SM_Tech_Bracket* bracket : {&stiffener->myBracket1, &stiffener->myBracket2})
          if (bracket->myLength != 0.0)
            visit(*stiffener, *bracket);
  }
}
} // namespace

SK2D_ColorScale makeTransvBracketLengthScale(const SM_Tech_Section& section)
{
  Texts texts;
  forEachTransvBracket(section, [&](const SM_Tech_TransvStiffener& stiffener, const SM_Tech_Bracket& bracket) {
    // Each bracket is an object of its own here, unlike for longitudinals, so two different
    // lengths on one stiffener are allowed. The second length must be 0.0, since kind 1 throws for
    // anything else.
    enter(texts, Pres_BracketPath(&stiffener, &bracket), _Pres_BracketLengthLabel(1, bracket.myLength, 0.0).text());
  });
  return byText(texts, Pres_DefaultColorList());
}

SK2D_ColorScale makeTransvBracketScantlScale(const SM_Tech_Section& section)
{
  Texts texts;
  forEachTransvBracket(section, [&](const SM_Tech_TransvStiffener& stiffener, const SM_Tech_Bracket& bracket) {
    enter(texts, Pres_BracketPath(&stiffener, &bracket), _Pres_ScantlingLabel(bracket.myScantling).text());
  });
  return byText(texts, Pres_DefaultColorList());
}

SK2D_ColorScale makeMaterialScale(const SM_Tech_Section& section)
{
  Texts texts;
  for (const SM_Tech_Panel* panel : section.getPanelList()) {
    if (panel == nullptr)
      continue;
    // The label throws for a null material, so a single member without one ends the whole scale.
    // Members of both types with the same label fall into one colour group.
    forEachLongStiff(*panel, [&](const SM_Tech_LongStiffener& s) { enter(texts, pathOf(s), _Pres_MaterialLabel(s.material()).text()); });
    forEachStrake(*panel, [&](const SM_Tech_Strake& s) { enter(texts, pathOf(s), _Pres_MaterialLabel(s.material()).text()); });
  }
  return byText(texts, Pres_MaterialColorList());
}

std::string Pres_BracketPath(const SM_Tech_Stiffener* stiffener, const SM_Tech_Bracket* bracket)
{
  std::string uri = ActMan_Uri::toUri(ActMan_Uri::scheme_select, "noAuth", ActMan_Uri::toPath(*bracket),
                                      "transv&eq;" + ActMan_Uri::toPath(*stiffener), "");
  // The position is found by comparing addresses, not contents, so two identical brackets still
  // get different keys. The bracket has to be a member of this very stiffener.
  if (bracket == &stiffener->myBracket1)
    ActMan_Uri::chainQuery(uri, "pos&eq;1");
  else if (bracket == &stiffener->myBracket2)
    ActMan_Uri::chainQuery(uri, "pos&eq;2");
  else
    throw ML::__mlException<ML::__mlError>() << "Invalid bracket";
  // The key consists of the path and the query only; the scheme and authority used to assemble the
  // address are dropped. The query is what ties the bracket to its stiffener and its end.
  std::string key = ActMan_Uri::path(uri);
  return ActMan_Uri::appendQuery(key, ActMan_Uri::query(uri));
}

// --- ratios and percentages -------------------------------------------------------

SK2D_ColorScale makeBendingEfficiencyScale(const SM_Tech_Section& section)
{
  Values values;
  for (const SM_Tech_Panel* panel : section.getPanelList()) {
    if (panel == nullptr)
      continue;
    // The stored efficiency is converted to a double as it stands, without scaling, so the colour
    // generator receives it in the unit of the member's own field.
    forEachLongStiff(*panel, [&](const SM_Tech_LongStiffener& s) { enter(values, pathOf(s), static_cast<double>(s.myBendEfficiency)); });
    forEachStrake(*panel, [&](const SM_Tech_Strake& s) { enter(values, pathOf(s), static_cast<double>(s.myBendEfficiency)); });
  }
  _Pres_PercentValueFields_ColorSetGenerator generator;
  return byGenerator(values, generator);
}

SK2D_ColorScale makeHGStrengthRatioScale(const SM_Tech_Section& section, int kind)
{
  LeftOut leftOut(section, 41u + static_cast<unsigned>(kind));
  return leftOut.legended(ratioScale(section, [kind, &leftOut](const SM_Tech_Panel& panel, Values& values) {
    // Strakes and longitudinals share one map and one set of ratio bands. Only the messages
    // differ, and a ratio below 0 is both logged and counted for the neutral legend row.
    forEachLongStiff(panel, [&](const SM_Tech_LongStiffener& s) {
      const double ratio = hullGirderRatio(*s.results(), kind, "Unexpected ratio type for a longitudinal stiffener!");
      if (!enterRatio(values, s, ratio, "Ratio < 0 for longitudinal stiffener: ", s.Id()))
        leftOut.leave();
    });
    forEachStrake(panel, [&](const SM_Tech_Strake& s) {
      const double ratio = hullGirderRatio(*s.results(), kind, "Unexpected ratio type for a strake!");
      if (!enterRatio(values, s, ratio, "Ratio < 0 for strake: ", s.Id()))
        leftOut.leave();
    });
  }));
}

SK2D_ColorScale makeStrakeRatioScale(const SM_Tech_Section& section, int kind)
{
  // The view number is the kind added to a base: kinds 0 to 5 give views 22 to 27. A new kind
  // would need a number of its own, since 28 already begins the longitudinals' ratios.
  LeftOut leftOut(section, 22u + static_cast<unsigned>(kind));
  return leftOut.legended(ratioScale(section, [kind, &leftOut](const SM_Tech_Panel& panel, Values& values) {
    forEachStrake(panel, [&](const SM_Tech_Strake& s) {
      // This test comes before any result is read, so a figure the run did not compute can neither
      // be coloured nor be logged as a negative ratio.
      if (leftOut(s.myBendEfficiency, s))
        return;
      const SM_Tech_StrakeResults* r = s.results();
      // The gross thickness goes to the yielding, minimum-thickness and envelope ratios. The three
      // buckling ratios are taken from the results without it.
      const double t = s.myt_Gross;
      double ratio = 0.0;
      switch (kind) {
      case 0:
        ratio = r->ratio_t_Net_Local_yield(t, true);
        break;
      case 1:
        ratio = r->ratio_t_Net_min(t, true);
        break;
      case 2:
        ratio = r->ratio_sigma_Net_buck();
        break;
      case 3:
        ratio = r->ratio_tau_Net_buck();
        break;
      case 4:
        ratio = r->ratio_combined_Net_buck();
        break;
      case 5:
        ratio = r->ratio_envelope_Net(t, true);
        break;
      default:
        throw GuiTextException("Unexpected ratio type for a strake!");
      }
      if (!enterRatio(values, s, ratio, "Ratio < 0 for strake: ", s.Id()))
        leftOut.leave();
    });
  }));
}

SK2D_ColorScale makeLongStiffRatioScale(const SM_Tech_Section& section, int kind)
{
  // Kinds 0 to 5 give views 28 to 33, and 34 is the fatigue view.
  LeftOut leftOut(section, 28u + static_cast<unsigned>(kind));
  return leftOut.legended(ratioScale(section, [kind, &leftOut](const SM_Tech_Panel& panel, Values& values) {
    forEachLongStiff(panel, [&](const SM_Tech_LongStiffener& s) {
      if (leftOut(s.myBendEfficiency, s))
        return;
      const SM_Tech_LongStiffResults* r = s.results();
      const SM_Tech_Scantling& p = s.myScantling;
      double ratio = 0.0;
      switch (kind) {
      case 0:
        // The ratio compares a requirement kept in the results with what the stiffener offers, so
        // the section modulus, the shear area or the profile is handed in from the member. The
        // envelope in kind 5 needs all three.
        ratio = r->ratio_w_Net_Local_yield(s.modulusYield(false));
        break;
      case 1:
        ratio = r->ratio_A_Sh_Net_Local_yield(s.shearAreaYield(false));
        break;
      case 2:
        ratio = r->ratio_t_Net_min(p, true);
        break;
      case 3:
        ratio = r->ratio_bend_Net_buck();
        break;
      case 4:
        ratio = r->ratio_tors_Net_buck();
        break;
      case 5:
        ratio = r->ratio_envelope_Net(p, s.modulusYield(false), s.shearAreaYield(false), true);
        break;
      default:
        throw GuiTextException("Unexpected ratio type for a longitudinal stiffener!");
      }
      if (!enterRatio(values, s, ratio, "Ratio < 0 for longitudinal stiffener: ", s.Id()))
        leftOut.leave();
    });
  }));
}

SK2D_ColorScale makeTransvStiffRatioScale(const SM_Tech_Section& section, int kind)
{
  // Kinds 0 to 4 give views 35 to 39. The envelope is kind 4 here, not 5 as for strakes and
  // longitudinals, because there is no torsional buckling kind.
  LeftOut leftOut(section, 35u + static_cast<unsigned>(kind));
  return leftOut.legended(ratioScale(section, [kind, &leftOut](const SM_Tech_Panel& panel, Values& values) {
    for (const SM_Tech_TransvStiffener* stiffener : panel.getTransvStiffList()) {
      if (stiffener == nullptr)
        continue;
      // This web thickness requirement is kept on the stiffener, not on the span, so it is read
      // once and handed to the ratios of every span.
      const double tR = stiffener->results()->myt_web_R_Net_min;
      const SM_Tech_Scantling& p = stiffener->myScantling;
      // Such a stiffener is passed over with all its spans. It is reported through leave, since
      // the per-span test below is never reached and the legend would otherwise not explain the
      // neutral colour.
      if (p.type() == SM_Tech::scant_TVariant || p.hWeb() == 0.0) {
        leftOut.leave();
        continue;
      }
      for (const SM_Tech_TransvSpan* span : stiffener->spanList()) {
        // Transverse spans pass 0 as their bending efficiency; the span itself is still asked for
        // a cause of its own.
        if (leftOut(0, *span))
          continue;
        const SM_Tech_TransvSpanResults* r = span->results();
        double ratio = 0.0;
        switch (kind) {
        case 0:
          ratio = r->ratio_w_Net_Local_yield(span->modulusYield(false));
          break;
        case 1:
          ratio = r->ratio_A_Sh_Net_Local_yield(span->shearAreaYield(false));
          break;
        case 2:
          ratio = r->ratio_t_Net_min(tR, p, true);
          break;
        case 3:
          ratio = r->ratio_bend_Net_buck();
          break;
        case 4:
          ratio = r->ratio_envelope_Net(tR, p, span->modulusYield(false), span->shearAreaYield(false), true);
          break;
        default:
          throw GuiTextException("Unexpected ratio type for a transverse stiffener!");
        }
        // The value is entered under the span's path, while the message carries the stiffener's
        // number, so several spans of one stiffener may log the same line.
        if (!enterRatio(values, *span, ratio, "Ratio < 0 for transverse stiffener: ", stiffener->Id()))
          leftOut.leave();
      }
    }
  }));
}

// --- fatigue ----------------------------------------------------------------------

SK2D_ColorScale makeFatigueDetailScale(const SM_Tech_Section& section)
{
  Values values;
  for (const SM_Tech_Panel* panel : section.getPanelList())
    if (panel != nullptr)
      forEachLongStiff(*panel, [&](const SM_Tech_LongStiffener& s) {
        // The conversion to unsigned lets one comparison bound the type on both sides, because a
        // negative number would become a very large one. Type 0 passes here and gets a colour,
        // whereas makeLongStiffFatigueScale treats it as no detail.
        const auto type = static_cast<std::uint32_t>(s.fatigueData().myDetailType);
        if (type < 22)
          enter(values, pathOf(s), static_cast<double>(type));
      });
  _Pres_FatigueDBG_ColorSetGenerator generator;
  return byGenerator(values, generator);
}

QString Pres_FatigueLifeText(double life)
{
  // Written as a negation so that a NaN also ends here. A life of 50.0 still prints "50", while
  // 50.3 prints "50+".
  if (!(life <= 50.0))
    return "50+";
  // Rounding down never overstates the life: 24.9 becomes "24".
  return SK2D_NumberText::text(std::floor(life), {'f', 0, false});
}

// Fills the scale from the damage and the caller's map from the life, both under the same path, so
// each coloured longitudinal also has a text. Entries already in the caller's map are kept. Two
// kinds of grey are tracked separately, no detail and not computed, and the legend can gain a row
// for each.
SK2D_ColorScale makeLongStiffFatigueScale(const SM_Tech_Section& section, QMap<std::string, QString>& texts)
{
  bool anyWithoutDetail = false;
  LeftOut leftOut(section, 34u);
  SK2D_ColorScale scale = ratioScale(section, [&texts, &anyWithoutDetail, &leftOut](const SM_Tech_Panel& panel, Values& values) {
    forEachLongStiff(panel, [&](const SM_Tech_LongStiffener& s) {
      // A longitudinal without a fatigue detail is not assessed: the
      // fatigue run leaves its damage and life at zero, which are no
      // results. It keeps the grey of a stiffener without value, and no text.
      const auto detail = static_cast<std::uint32_t>(s.fatigueData().myDetailType);
      // This test must precede the LeftOut call: a longitudinal without a detail would otherwise
      // be able to raise the "not computed" row as well.
      if (detail == 0 || detail >= 22) {
        anyWithoutDetail = true;
        return;
      }
      if (leftOut(0, s))
        return;
      const SM_Tech_LongStiffResults* r = s.results();
      const double damage = r->fatigue_damage();
      // The negated comparison also catches a NaN. The return skips both maps, so no life text
      // appears beside a member without a damage colour.
      if (!(damage >= 0.0)) {
        const std::string text = "Fatigue damage ratio < 0 for longitudinal stiffener: " + std::to_string(s.Id());
        ML_Tracklog::GetInstance()->AppendError(text.c_str(), false);
        return;
      }
      enter(values, pathOf(s), damage);
      enter(texts, pathOf(s), Pres_FatigueLifeText(r->fatigue_life()));
    });
  });
  // The legend names the grey of the longitudinals not assessed.
  return withNeutralRow(leftOut.legended(std::move(scale)), anyWithoutDetail, smy_notAssessed);
}
