/*
 * Turns a view id into a painted colour map. The table built in the constructor leads from the id
 * to a functor, and the functors with a map share one paint sequence, which asks them only for the
 * legend wording and the scale. Functors hold no data, so one instance can serve several views:
 * the ratio functors find their kind and title from the view id in small tables. An id therefore
 * has to agree between those tables and the constructor.
 */
#include "SK2D_ColorScaleManager.h"

#include "ActMan_Action.h"
#include "ActMan_Manager.h"
#include "ActMan_Uri.h"
#include "GuiTextException.h"
#include "SK2D_ColorMapLegend.h"
#include "SK2D_ColorMapScales.h"
#include "SK2D_ColorSets.h"
#include "SK2D_Sketch.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "__mlException.h"

#include <QMap>

// For "viewId" and 22 this gives "viewId&eq;22"; the separator is written as "&eq;", so the item
// contains no plain equals sign of its own.
std::string toNestedQueryArg(const char* key, int value)
{
  return std::string(key) + "&eq;" + std::to_string(value);
}

namespace {
// What a functor paints on one view.
struct MapPresentation
{
  QString title;
  QString valueName;
  // True for Omega N only.
  bool mark = false;       // the painted state handed to the items
  unsigned legendRows = 0; // 0: the whole legend
};
} // namespace

// The paint sequence every colour map follows; a functor gives the scale
// and what the legend says.
class SK2D_ColorScaleManager::PaintSequenceFO : public ColorScaleManagerITF
{
public:
  // The section is dereferenced unchecked, so only the sketch may be null. The order matters on
  // failure: an exception from the wording or the scale leaves before the items are painted, the
  // legend is replaced or the view is announced.
  void paint(int viewId, SM_Tech_Section* section, SK2D_Sketch* sketch) const override
  {
    if (sketch == nullptr)
      return;
    sketch->selectView(viewId);
    const MapPresentation map = presentation(viewId);
    // Stays empty except for the fatigue map, whose builder writes one text per assessed
    // stiffener.
    QMap<std::string, QString> texts;
    // A check the last run did not compute colours nothing: every object
    // keeps the neutral colour, which the legend names.
    const SM_Tech_SectionResults* results = section->findResults();
    // A section without results counts as computed, so the builder runs and decides itself whether
    // it can do without a result record.
    const bool computed = results == nullptr || results->myRunSteps.viewComputed(static_cast<unsigned>(viewId));
    SK2D_ColorScale scale = computed ? build(viewId, *section, texts) : notComputedScale();
    sketch->paintView(scale, texts, map.mark);
    SK2D_ColorMapLegend& legend = SK2D_ColorMapLegend::replace(map.title, map.valueName);
    // Zero must not reach reduceLegend, which would raise it to 3 and thin a legend meant to be
    // shown whole. The items are already painted by now, and thinning touches only the rows of
    // this local scale.
    if (map.legendRows != 0)
      scale.reduceLegend(map.legendRows);
    for (const auto& [colour, text] : scale.legend())
      legend.addColorRow(colour, text);
    // Comes last, so that listeners hear of the view only after its items and legend are in place.
    announce(viewId);
  }

  static void announce(int viewId)
  {
    ActMan_Action action(ActMan_Uri::toUri(ActMan_Uri::scheme_select, "noAuth", "COLOR_MAP", toNestedQueryArg("viewId", viewId), ""),
                         ActMan_Action::Statement);
    // Replaces the Statement type given to the constructor, and has to happen before the action is
    // started.
    action.__setType(ActMan_Action::FollowUp);
    ActMan_Manager::self()->actionStart(action);
  }

  // The scale of a check not computed: no object coloured, the ratio bands
  // and the neutral colour in the legend.
  static SK2D_ColorScale notComputedScale()
  {
    SK2D_ColorScale scale;
    _Pres_ZP2DRatio_ColorSetGenerator ratios;
    SK2D_Legend legend = ratios.legend();
    legend.append({SK2D_ColorScale::notComputedColour().name(), SK2D_ColorScale::smy_notComputed});
    // With an empty colour map, colorOf falls back to the neutral colour for every non-empty path,
    // which is the colour the last legend row names.
    scale.setColors({}, legend);
    return scale;
  }

protected:
  // Throws for a view the functor does not serve (before anything is
  // painted: the view stays selected).
  virtual MapPresentation presentation(int viewId) const = 0;
  // Called after presentation has accepted the same view id, and skipped when the run steps say
  // the check was not computed. An override fills texts by object path if its map shows any.
  virtual SK2D_ColorScale build(int viewId, const SM_Tech_Section& section, QMap<std::string, QString>& texts) const = 0;
};

namespace {
using Builder = SK2D_ColorScale (*)(const SM_Tech_Section&);
} // namespace

// Defines a functor for a map that needs nothing but the section; the view id is ignored, so the
// table alone decides which view it serves. A new map needs a class declaration in the header, a
// line below and an insert in the constructor.
#define VH_VALUE_MAP(Name, builder, titleText, valueText, markFlag, rows)                                                                  \
  class SK2D_ColorScaleManager::Name : public PaintSequenceFO                                                                              \
  {                                                                                                                                        \
  protected:                                                                                                                               \
    MapPresentation presentation(int) const override { return {titleText, valueText, markFlag, rows}; }                                                    \
    SK2D_ColorScale build(int, const SM_Tech_Section& section, QMap<std::string, QString>&) const override { return builder(section); }    \
  };

// The last argument limits the legend rows, and only approximately: for Omega N a limit of 9 turns
// 20 rows into 11, as step 2 keeps ten rows and the last one is added.
VH_VALUE_MAP(PosCodeFO, makePosCodeScale, "Position Code Check", "Position code name", false, 0)
VH_VALUE_MAP(StrakeGrossThickFO, makeStrakeGrossThickScale, "Strake Gross Thickness Check", "Value [mm]", false, 0)
VH_VALUE_MAP(CorrosionThickFO, makeCorrosionThickScale, "Corrosion Thickness Check", "Value [mm]", false, 0)
VH_VALUE_MAP(SpanFO, makeSpanScale, "Span", "Value [m]", false, 0)
VH_VALUE_MAP(SpanReducedFO, makeSpanReducedScale, "Reduced Span", "Value [m]", false, 0)
VH_VALUE_MAP(OmegaN_FO, makeOmegaNScale, "Omega N", "--", true, 9)
VH_VALUE_MAP(LongStiffScantlFO, makeLongStiffScantlScale, "Longitudinal Stiffener Scantling Check", "Decription", false, 0)
VH_VALUE_MAP(TransvStiffScantlFO, makeTransvStiffScantlScale, "Transverse Stiffener Scantling Check", "Decription", false, 0)
VH_VALUE_MAP(BracketLengthFO, makeBracketLengthScale, "Longitudinal Stiffener Bracket Length", "Value [m]", false, 0)
VH_VALUE_MAP(BracketScantlFO, makeBracketScantlScale, "Longitudinal Stiffener Bracket Scantling", "Description", false, 0)
VH_VALUE_MAP(TransvBracketLengthFO, makeTransvBracketLengthScale, "Transverse Stiffener Bracket Length", "Value [m]", false, 0)
VH_VALUE_MAP(TransvBracketScantlFO, makeTransvBracketScantlScale, "Transverse Stiffener Bracket Scantling", "Description", false, 0)
VH_VALUE_MAP(MaterialFO, makeMaterialScale, "Material check", "Mat. description", false, 0)
VH_VALUE_MAP(BendingEfficiencyFO, makeBendingEfficiencyScale, "Bending Efficiency", "Values [%]", false, 0)
VH_VALUE_MAP(LongStiffFatigue_DBG_FO, makeFatigueDetailScale, "Long. Stiffener Fatigue Detail", "Detail type", false, 0)
#undef VH_VALUE_MAP

class SK2D_ColorScaleManager::LongStiffFatigueFO : public PaintSequenceFO
{
protected:
  MapPresentation presentation(int) const override { return {"Long. Stiffener Fatigue: ", "Ratio", false, 0}; }
  // The only build that passes texts on, so that the damage map can show each stiffener's fatigue
  // life.
  SK2D_ColorScale build(int, const SM_Tech_Section& section, QMap<std::string, QString>& texts) const override
  {
    return makeLongStiffFatigueScale(section, texts);
  }
};

// Views 17: the compartment boundaries have no colour map.
class SK2D_ColorScaleManager::CompartmentBoundariesFO : public ColorScaleManagerITF
{
public:
  // Neither selects the view nor announces it, and leaves the previous legend standing. The view
  // still has a table entry, so lookup gives a functor here and not null.
  void paint(int, SM_Tech_Section*, SK2D_Sketch*) const override {}
};

namespace {
// The kind of a multi-view ratio map and its title's second text, by view.
struct RatioView
{
  int viewId;
  int kind;
  const char* title;
};

// The result points into the table passed in, so it stays valid as long as that table does; null
// means the id is not listed.
const RatioView* ratioView(const RatioView* table, std::size_t count, int viewId)
{
  for (std::size_t i = 0; i < count; ++i)
    if (table[i].viewId == viewId)
      return &table[i];
  return nullptr;
}

// The row counts of these tables are repeated as literals where they are searched (3, 6, 6 and 5).
// Adding a row means changing that count in both presentation and build, and extending the id loop
// in the constructor.
const RatioView hgViews[] = {{41, 0, "Sigma"}, {42, 1, "Tau"}, {43, 2, "Worst case"}};
const RatioView strakeViews[] = {{22, 0, "Yielding"},
                                 {23, 1, "Minimum Thickness"},
                                 {24, 2, "Buckling - Normal Stress"},
                                 {25, 3, "Buckling - Shear Stress"},
                                 {26, 4, "Buckling - Combined Stress"},
                                 {27, 5, "Envelope of all ratios"}};
const RatioView longViews[] = {{28, 0, "Yielding - Modulus"},           {29, 1, "Yielding - Shear Stress"},
                               {30, 2, "Minimum Web Thickness"},        {31, 3, "Buckling - Lateral Failure"},
                               {32, 4, "Buckling - Torsional Failure"}, {33, 5, "Envelope of all ratios"}};
const RatioView transvViews[] = {{35, 0, "Yielding - Modulus"},
                                 {36, 1, "Yielding - Shear Stress"},
                                 {37, 2, "Minimum Web Thickness"},
                                 {38, 3, "Buckling - Lateral Failure"},
                                 {39, 4, "Envelope of all ratios"}};

// Used for the strength and strake maps. The stiffener maps use ratioOrText, which throws a
// different type, so a caller of paint has to be ready for both.
const RatioView& ratioOrLoggerError(const RatioView* table, std::size_t count, int viewId)
{
  if (const RatioView* found = ratioView(table, count, viewId))
    return *found;
  throw ML::__mlException<ML::__mlError>() << "Unexpected (check view) color scale manager selected!";
}

const RatioView& ratioOrText(const RatioView* table, std::size_t count, int viewId)
{
  if (const RatioView* found = ratioView(table, count, viewId))
    return *found;
  throw GuiTextException("Unexpected KVB_ViewType_t selected!");
}
} // namespace

// View 42 gives kind 1 and the title "Tau Ratio on Net Thickness".
class SK2D_ColorScaleManager::HGStrengthRatioFO : public PaintSequenceFO
{
protected:
  MapPresentation presentation(int viewId) const override
  {
    return {QString(ratioOrLoggerError(hgViews, 3, viewId).title) + " Ratio on Net Thickness", "Ratio", false, 0};
  }
  SK2D_ColorScale build(int viewId, const SM_Tech_Section& section, QMap<std::string, QString>&) const override
  {
    // Cannot throw for the id within paint, since presentation has already found the same id in
    // the same table.
    return makeHGStrengthRatioScale(section, ratioOrLoggerError(hgViews, 3, viewId).kind);
  }
};

// View 24 gives kind 2 and the title "Strake Ratio: Buckling - Normal Stress".
class SK2D_ColorScaleManager::StrakeRatioFO : public PaintSequenceFO
{
protected:
  MapPresentation presentation(int viewId) const override
  {
    return {QString("Strake Ratio: ") + ratioOrLoggerError(strakeViews, 6, viewId).title, "Ratio", false, 0};
  }
  SK2D_ColorScale build(int viewId, const SM_Tech_Section& section, QMap<std::string, QString>&) const override
  {
    return makeStrakeRatioScale(section, ratioOrLoggerError(strakeViews, 6, viewId).kind);
  }
};

// View 31 gives kind 3 and the title "Long. Stiffener Ratio: Buckling - Lateral Failure".
class SK2D_ColorScaleManager::LongStiffRatioFO : public PaintSequenceFO
{
protected:
  MapPresentation presentation(int viewId) const override
  {
    return {QString("Long. Stiffener Ratio: ") + ratioOrText(longViews, 6, viewId).title, "Ratio", false, 0};
  }
  SK2D_ColorScale build(int viewId, const SM_Tech_Section& section, QMap<std::string, QString>&) const override
  {
    return makeLongStiffRatioScale(section, ratioOrText(longViews, 6, viewId).kind);
  }
};

// Kinds are not interchangeable with those of the longitudinal stiffeners: 4 is the envelope here,
// but torsional buckling there, where the envelope is 5.
class SK2D_ColorScaleManager::TransvStiffRatioFO : public PaintSequenceFO
{
protected:
  MapPresentation presentation(int viewId) const override
  {
    return {QString("Transv. Stiffener Ratio: ") + ratioOrText(transvViews, 5, viewId).title, "Ratio", false, 0};
  }
  SK2D_ColorScale build(int viewId, const SM_Tech_Section& section, QMap<std::string, QString>&) const override
  {
    return makeTransvStiffRatioScale(section, ratioOrText(transvViews, 5, viewId).kind);
  }
};

// The table stores bare pointers, so the functors are static and outlive the constructor call. The
// inserts fill 37 of the 47 slots, for views 8 to 44.
SK2D_ColorScaleManager::SK2D_ColorScaleManager()
{
  static const PosCodeFO posCode;
  static const StrakeGrossThickFO strakeGrossThick;
  static const LongStiffScantlFO longStiffScantl;
  static const BracketLengthFO bracketLength;
  static const BracketScantlFO bracketScantl;
  static const LongStiffFatigue_DBG_FO fatigueDetail;
  static const TransvStiffScantlFO transvStiffScantl;
  static const TransvBracketLengthFO transvBracketLength;
  static const TransvBracketScantlFO transvBracketScantl;
  static const CompartmentBoundariesFO compartmentBoundaries;
  static const MaterialFO material;
  static const BendingEfficiencyFO bendingEfficiency;
  static const SpanFO span;
  static const SpanReducedFO spanReduced;
  static const StrakeRatioFO strakeRatio;
  static const LongStiffRatioFO longStiffRatio;
  static const LongStiffFatigueFO longStiffFatigue;
  static const TransvStiffRatioFO transvStiffRatio;
  static const CorrosionThickFO corrosionThick;
  static const HGStrengthRatioFO hgStrengthRatio;
  static const OmegaN_FO omegaN;

  myTable.insert(8, &posCode);
  myTable.insert(9, &strakeGrossThick);
  myTable.insert(10, &longStiffScantl);
  myTable.insert(11, &bracketLength);
  myTable.insert(12, &bracketScantl);
  myTable.insert(13, &fatigueDetail);
  myTable.insert(14, &transvStiffScantl);
  myTable.insert(15, &transvBracketLength);
  myTable.insert(16, &transvBracketScantl);
  myTable.insert(17, &compartmentBoundaries);
  myTable.insert(18, &material);
  myTable.insert(19, &bendingEfficiency);
  myTable.insert(20, &span);
  myTable.insert(21, &spanReduced);
  // One functor serves the whole range; paint hands it the view id, from which it finds the kind
  // again.
  for (int id = 22; id <= 27; ++id)
    myTable.insert(id, &strakeRatio);
  for (int id = 28; id <= 33; ++id)
    myTable.insert(id, &longStiffRatio);
  myTable.insert(34, &longStiffFatigue);
  for (int id = 35; id <= 39; ++id)
    myTable.insert(id, &transvStiffRatio);
  myTable.insert(40, &corrosionThick);
  for (int id = 41; id <= 43; ++id)
    myTable.insert(id, &hgStrengthRatio);
  myTable.insert(44, &omegaN);
}

const SK2D_ColorScaleManager& SK2D_ColorScaleManager::instance()
{
  // Built on the first lookup; the language guarantees a single initialisation even if threads
  // arrive together.
  static const SK2D_ColorScaleManager manager;
  return manager;
}

const SK2D_ColorScaleManager::ColorScaleManagerITF* SK2D_ColorScaleManager::lookup(int viewId)
{
  // An id without an entry gives a null pointer. Unused slots hold key 0 with a null value, so
  // view 0 matches one of them and gives null too.
  return instance().myTable.find(viewId);
}
