// A member whose check the run could not make reads "not computed" with its
// cause wherever its figures are shown: the colour views of the sketch (the
// neutral colour, which the legend names), the tips, the pages and the
// report rows; the warning names the member and what to mend. The sketch
// follows every run, as a program started afresh draws it after that run. A
// section modulus that cannot be found reads "not computed" with its cause.
#include "ActMan_Uri.h"
#include "HtmlMan_Manager.h"
#include "KVB_CalcOptions.h"
#include "KVB_ViewType.h"
#include "ML_Tracklog.h"
#include "SK2D_ColorMapLegend.h"
#include "SK2D_ColorScale.h"
#include "SK2D_Sketch.h"
#include "SK2D_View.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_MemberChecks.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_SectionResults.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"
#include "ScratchDir.h"
#include "ShellTest.h"
#include "SkObj_Item.h"
#include "TabSys_Container.h"
#include "TabSys_Tracelet.h"
#include "WSP_ProjectLifeCycle.h"

#include <QRegularExpression>
#include <QTabWidget>
#include <fstream>
#include <map>

namespace {
std::vector<const SM_Tech_LongStiffener*> longitudinals()
{
  std::vector<const SM_Tech_LongStiffener*> all;
  for (SM_Tech_Panel* panel : section().getPanelList())
    for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
        all.push_back(stiffener);
  return all;
}

// Every member a colour view may paint, by its path.
std::vector<std::string> memberPaths()
{
  std::vector<std::string> paths;
  for (SM_Tech_Panel* panel : section().getPanelList()) {
    paths.push_back(ActMan_Uri::toPath(*panel));
    for (SM_Tech_Strake* strake : panel->getStrakeList())
      paths.push_back(ActMan_Uri::toPath(*strake));
    for (SM_Tech_Epp* epp : panel->getEppList())
      paths.push_back(ActMan_Uri::toPath(*epp));
    for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
        paths.push_back(ActMan_Uri::toPath(*stiffener));
    for (SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList())
      for (SM_Tech_TransvSpan* span : stiffener->spanList())
        paths.push_back(ActMan_Uri::toPath(*span));
  }
  return paths;
}

QString page(const SM_Tech_Object& object, const std::string& suffix)
{
  return HtmlMan_Manager::self()->queryPage("select://noAuth/" + ActMan_Uri::toPath(object) + suffix);
}

QString shown(const QString& html)
{
  static const QRegularExpression tag("<[^>]*>");
  return QString(html).replace(tag, " ").replace("&nbsp;", " ").replace("&#39;", "'").simplified();
}

// The container ship's database without its double-bottom tank: the bottom
// longitudinals then lie in no compartment, as in a database whose
// compartments leave part of the section out.
std::string withoutDoubleBottomTank(const ScratchDir& scratch)
{
  std::string text = ScratchDir::read(VH_CONTAINER_SHIP);
  const std::size_t from = text.find("No.4 DB ballast tank");
  const std::size_t to = text.find("*\r\n", from);
  EXPECT_NE(to, std::string::npos);
  text.erase(from, to + 3 - from);
  const std::string path = (scratch / "container_ship.ke2").string();
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// The Results menu's colour views, by entry.
const char* const resultEntries[] = {"m_acYield",        "m_acMinThick",      "m_acBuckNormalStress",     "m_acBuckShearStress",
                                     "m_acBuckCombStress", "m_acStrakeRatioEnvelope", "m_acYieldModulus", "m_acYieldShearStress",
                                     "m_acMinWebThick",  "m_acBuckBend",      "m_acBuckTors",             "m_acLongStiffRatioEnvelope",
                                     "m_acFatigue",      "m_acTransvYieldModulus", "m_acTransvYieldShearStress", "m_acTransvMinWebThick",
                                     "m_acTransvBuckBend", "m_acTransvStiffRatioEnvelope", "m_acSigmaRatio", "m_acTauRatio",
                                     "m_acWorstRatio"};
} // namespace

class MembersNotComputed : public ShellTest
{
protected:
  void open(const std::string& database)
  {
    ActMan_Manager::self()->actionStart(ActMan_Action(ActMan_Uri::scheme_ui, *window, "QAction/m_acFileOpen",
                                                      WSP_ProjectLifeCycle::loadQuery(database, 1), "", ActMan_Action::Statement));
  }
  static void run(const KVB_CalcOptions& options)
  {
    ActMan_Manager::self()->actionStart(
        ActMan_Action("ui://WSP_Toolbar/QToolButton/RUNCALC_BTN?" + options.toString(), ActMan_Action::Statement));
  }
  // The program closed and started afresh through its own start-up.
  void restart()
  {
    TearDown();
    SetUp();
  }
  SK2D_Sketch* sketch() const
  {
    auto* tab = qobject_cast<TabSys_Tracelet*>(window->getTabContainer()->tabWidget()->widget(0));
    return tab != nullptr ? tab->sketch() : nullptr;
  }
  QColor painted(const std::string& path) const
  {
    const std::vector<SkObj_Item*> items = sketch()->currentView()->registeredItems(path);
    return items.empty() ? QColor() : items.front()->nrmPen().color();
  }
  // What the sketch shows: its view, every member's pens and brushes and the
  // legend's rows.
  std::vector<std::string> picture() const
  {
    std::vector<std::string> lines{"view " + std::to_string(sketch()->currentViewId())};
    for (const std::string& path : memberPaths())
      for (const SkObj_Item* item : sketch()->currentView()->registeredItems(path))
        lines.push_back(path + " " + item->nrmPen().color().name().toStdString() + " " +
                        item->nrmBrush().color().name().toStdString() + " " + std::to_string(item->nrmPen().width()));
    lines.push_back("legend " + SK2D_ColorMapLegend::current().title().toStdString());
    for (const SK2D_ColorMapLegend::Row& row : SK2D_ColorMapLegend::current().rows())
      lines.push_back(row.colour.toStdString() + " " + row.text.toStdString());
    return lines;
  }
};

// The container ship without its double-bottom tank: the bottom
// longitudinals lie in no compartment, so their buckling cannot be checked.
// Each is named once with what to mend, and reads "not computed" with that
// cause in every colour view resting on its buckling, its tip, its pages and
// its report row; the others keep their figures.
TEST_F(MembersNotComputed, ALongitudinalWhoseBucklingCouldNotBeCheckedReadsNotComputedEverywhere)
{
  const ScratchDir scratch;
  open(withoutDoubleBottomTank(scratch));
  ML_Tracklog::GetInstance()->ClearHistory();
  run(KVB_CalcOptions());
  const std::vector<std::string> texts = logged();
  ASSERT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) { return text.rfind("Calculation done", 0) == 0; }));

  std::vector<const SM_Tech_LongStiffener*> failed, checked;
  for (const SM_Tech_LongStiffener* s : longitudinals())
    (SM_Tech_MemberChecks::bucklingCause(*s).empty() ? checked : failed).push_back(s);
  ASSERT_GE(failed.size(), 20u);
  ASSERT_FALSE(checked.empty());

  // The messages: each such longitudinal named once, with the input to mend,
  // and no name of a routine anywhere.
  for (const std::string& text : texts) {
    EXPECT_EQ(text.find("::"), std::string::npos) << text;
    EXPECT_EQ(text.find("_Calc"), std::string::npos) << text;
  }
  for (const SM_Tech_LongStiffener* s : failed) {
    const std::string named = "Buckling check on Stiffener " + std::to_string(s->Id()) + " ";
    const auto count = std::count_if(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(named, 0) == 0; });
    EXPECT_EQ(count, 1) << named;
    EXPECT_NE(SM_Tech_MemberChecks::bucklingCause(*s).find("lies in no compartment; check the compartments"), std::string::npos);
  }

  // Every colour view of the results: a view resting on buckling paints such
  // a longitudinal neutral and its legend names the neutral colour.
  const QColor neutral = SK2D_ColorScale::notComputedColour();
  for (const char* entry : resultEntries) {
    SCOPED_TRACE(entry);
    const int view = KVB_ViewOfMenuEntry(entry);
    action(entry)->trigger();
    ASSERT_EQ(sketch()->currentViewId(), view);
    const bool restsOnBuckling = SM_Tech_MemberChecks::viewRestsOnBuckling(static_cast<unsigned>(view));
    const QList<SK2D_ColorMapLegend::Row>& rows = SK2D_ColorMapLegend::current().rows();
    bool anyNeutral = false;
    const bool longitudinalView = view >= 28 && view <= 34;
    for (const SM_Tech_LongStiffener* s : failed) {
      const QColor colour = painted(ActMan_Uri::toPath(*s));
      if (!longitudinalView || !colour.isValid())
        continue; // the view does not colour longitudinals
      if (restsOnBuckling) {
        EXPECT_EQ(colour, neutral) << s->Id();
      }
      anyNeutral = anyNeutral || colour == neutral;
    }
    if (anyNeutral) {
      ASSERT_FALSE(rows.isEmpty());
      EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const SK2D_ColorMapLegend::Row& row) {
        return row.colour == neutral.name() && (row.text == "not computed" || row.text == "not assessed (no fatigue detail)");
      }));
    }
    // The hull-girder views colour strakes and longitudinals: one left
    // neutral (its ratio below 0) is named in the legend too.
    if (view >= 41 && view <= 43)
      for (SM_Tech_Panel* panel : section().getPanelList())
        for (SM_Tech_Strake* strake : panel->getStrakeList())
          anyNeutral = anyNeutral || painted(ActMan_Uri::toPath(*strake)) == neutral;
    if (anyNeutral) {
      ASSERT_FALSE(rows.isEmpty());
      EXPECT_EQ(rows.back().colour, neutral.name());
    }
    if (restsOnBuckling && longitudinalView) {
      ASSERT_FALSE(rows.isEmpty());
      EXPECT_EQ(rows.back().text, "not computed");
      EXPECT_EQ(rows.back().colour, neutral.name());
    }
    if (restsOnBuckling && longitudinalView) {
      for (const SM_Tech_LongStiffener* s : checked)
        EXPECT_NE(painted(ActMan_Uri::toPath(*s)), neutral) << s->Id();
    }
  }

  // The tips, the pages and the report rows.
  for (const SM_Tech_LongStiffener* s : failed) {
    SCOPED_TRACE(s->Id());
    const QString cause = QString::fromStdString(SM_Tech_MemberChecks::bucklingCause(*s));
    for (int view : {31, 32, 33}) {
      const QString tip = shown(page(*s, "?viewId&eq;" + std::to_string(view) + "#" + ActMan_Uri::toFragmentTip()));
      EXPECT_TRUE(tip.contains("not computed") && tip.endsWith(": " + cause)) << tip.toStdString();
    }
    for (const std::string& fragment : {ActMan_Uri::toFragmentResults(), ActMan_Uri::toFragmentSummary()}) {
      const QString text = shown(page(*s, "#" + fragment));
      EXPECT_TRUE(text.contains("Buckling not computed: " + cause + ".")) << fragment;
      // "n.a." stays for what does not apply (a longitudinal without a
      // fatigue detail has no stress concentration factors).
      EXPECT_FALSE(text.section("Fatigue Checks", 0, 0).contains("n.a.")) << fragment;
    }
    const QString row = shown(page(*s, "#" + ActMan_Uri::toFragmentCompactReport()));
    EXPECT_TRUE(row.contains("not computed")) << row.toStdString();
  }
  // A longitudinal checked keeps its ratio on its tip.
  const QString tip = shown(page(*checked.front(), "?viewId&eq;31#" + ActMan_Uri::toFragmentTip()));
  EXPECT_FALSE(tip.contains("not computed")) << tip.toStdString();

  window->show();
  action("m_acBuckBend")->trigger();
  QApplication::processEvents();
  sketch()->grab().save(picturePath("container-buckling-not-computed.png"));
  window->grab().save(picturePath("container-buckling-not-computed-window.png"));
}

// The sketch follows every run: a colour view shown while a partial run
// follows a complete one (and the reverse) shows what a program started
// afresh shows after the second run alone.
TEST_F(MembersNotComputed, TheSketchFollowsEveryRunAsAFreshProgramDrawsIt)
{
  KVB_CalcOptions platingOnly;
  for (bool* step : {&platingOnly.mybCalcGeomPropGross, &platingOnly.mybCalcHullGirderLoads, &platingOnly.mybCalcGeomCheckGross,
                     &platingOnly.mybCalcYieldCheckGross, &platingOnly.mybCalcShearCheckGross, &platingOnly.mybCalcGeomPropNet,
                     &platingOnly.mybCalcGeomCheckNet, &platingOnly.mybCalcYieldCheckNet, &platingOnly.mybCalcShearCheckNet,
                     &platingOnly.mybCalcUltimateStrengthCheckNet, &platingOnly.myb_CalcLongStiffeners,
                     &platingOnly.myb_CalcTransStiffeners, &platingOnly.myb_CalcFatigue, &platingOnly.myb_CalcMinThickness})
    *step = false;
  const KVB_CalcOptions complete;
  const struct
  {
    const char* first;
    const KVB_CalcOptions* before;
    const KVB_CalcOptions* after;
  } orders[] = {{"complete, then plating only", &complete, &platingOnly}, {"plating only, then complete", &platingOnly, &complete}};
  // A view of each kind of member and of the hull girder, and the ultimate
  // strength zones.
  for (const char* entry : {"m_acBuckNormalStress", "m_acYield", "m_acBuckBend", "m_acTransvBuckBend", "m_acSigmaRatio", "m_acUltZones"})
    for (const auto& order : orders) {
      SCOPED_TRACE(std::string(entry) + ", " + order.first);
      restart();
      loadExample();
      run(*order.before);
      action(entry)->trigger();
      const std::vector<std::string> shownBefore = picture();
      run(*order.after);
      const std::vector<std::string> followed = picture();

      restart();
      loadExample();
      run(*order.after);
      action(entry)->trigger();
      const std::vector<std::string> fresh = picture();
      EXPECT_EQ(followed, fresh);
      // The two runs differ in what a colour view colours.
      if (KVB_ViewOfMenuEntry(entry) != KVB_View_UltStrengthZones) {
        EXPECT_NE(shownBefore, fresh);
      }
    }
}

// A section in which no member takes part in hull-girder bending: the run
// stops once, saying so in the engineer's words, and the message list says
// it stopped without repeating the cause.
TEST_F(MembersNotComputed, EveryBendingEfficiencyZeroIsSaidOnce)
{
  loadExample();
  for (SM_Tech_Panel* panel : section().getPanelList()) {
    for (SM_Tech_Strake* strake : panel->getStrakeList())
      strake->myBendEfficiency = 0;
    for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList())
        stiffener->myBendEfficiency = 0;
  }
  ML_Tracklog::GetInstance()->ClearHistory();
  run(KVB_CalcOptions());
  const std::vector<std::string> errors = logged(ML_MSG_ERROR);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("every bending efficiency of the section is 0"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("enter the bending efficiencies of its strakes and longitudinals"), std::string::npos);
  EXPECT_EQ(errors[0].rfind("Section 1", 0), 0u) << errors[0];
  EXPECT_EQ(errors[1], "--- Calculation aborted");
  for (const std::string& text : logged()) {
    EXPECT_EQ(text.find("Calc_y_z_cg"), std::string::npos) << text;
    EXPECT_EQ(text.find("Section Area Found"), std::string::npos) << text;
  }
}

// The example with its moulded depth above its highest deck: the modulus at
// deck cannot be found, gross or net. The run names it once with the input
// to mend; every cell of the section's pages showing it, or a ratio resting
// on it, reads "not computed" with that cause, never 0 nor the figure of
// the earlier run; the moduli at bottom and top keep their figures. The
// moulded depth mended, a run shows every modulus again.
TEST_F(MembersNotComputed, AModulusThatCannotBeFoundReadsNotComputedWithItsCause)
{
  loadExample();
  const std::string sectionPath = "select://noAuth/" + ActMan_Uri::toPath(section());
  const auto pageOf = [&](const std::string& kind, const std::string& fragment) {
    return shown(HtmlMan_Manager::self()->queryPage(sectionPath + (kind.empty() ? "" : "/" + kind) + "#" + fragment));
  };
  const std::string full = ActMan_Uri::toFragmentResults(), summary = ActMan_Uri::toFragmentSummary();
  const std::string moduli = "__Section_Moduli_Results_REF__";
  const auto deckRow = [](const QString& text) { return text.section("Modulus at Deck", 1, 1).section("Modulus at Bottom", 0, 0); };
  const auto bottomRow = [](const QString& text) { return text.section("Modulus at Bottom", 1, 1).section("Modulus at Top", 0, 0); };

  run(KVB_CalcOptions());
  const double D_mould = section().getProperties().myD_mould;
  const QString earlierDeck = QString::number(section().results()->myModuli.myZ_AD_Net, 'f', 3);
  ASSERT_GT(section().results()->myModuli.myZ_AD_Net, 0.0);
  EXPECT_TRUE(deckRow(pageOf(moduli, full)).contains(earlierDeck));
  EXPECT_FALSE(pageOf(moduli, full).contains("not computed"));

  section().getProperties().myD_mould = 25.0;
  ML_Tracklog::GetInstance()->ClearHistory();
  run(KVB_CalcOptions());
  const std::string cause = "the highest deck lies below the moulded depth; enter the moulded depth or the deck heights";
  const std::vector<std::string> warnings = logged(ML_MSG_WARNING);
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Modulus at deck not computed: " + cause), 1);
  for (const std::string& text : logged())
    EXPECT_EQ(text.find("D_TopDeck"), std::string::npos) << text;

  // The mark in italics, then its cause.
  const QString mark = QString::fromStdString("not computed : " + cause);
  // The page, the section's full results, the report's compact table and
  // the geometric properties, gross and net: the cells of the deck modulus
  // (actual gross, actual net, their ratio, rules over actual).
  const struct
  {
    std::string kind, fragment;
    int cells;
  } pages[] = {{moduli, full, 4},          {"", full, 6},
               {moduli, summary, 5},       {"__Section_Gross_Results_REF__", summary, 1},
               {"__Section_Net_Results_REF__", summary, 1}};
  for (const auto& p : pages) {
    SCOPED_TRACE(p.kind + "#" + p.fragment);
    const QString text = pageOf(p.kind, p.fragment);
    EXPECT_EQ(text.count(mark), p.cells) << text.toStdString();
    EXPECT_FALSE(text.contains(earlierDeck)) << text.toStdString();
    if (p.kind == moduli) {
      EXPECT_TRUE(deckRow(text).contains(mark));
      EXPECT_FALSE(bottomRow(text).contains("not computed")) << bottomRow(text).toStdString();
      EXPECT_EQ(text.count("not computed"), p.cells) << text.toStdString();
    }
  }

  section().getProperties().myD_mould = D_mould;
  run(KVB_CalcOptions());
  for (const auto& p : pages)
    EXPECT_FALSE(pageOf(p.kind, p.fragment).contains("not computed")) << p.kind << "#" << p.fragment;
  EXPECT_TRUE(deckRow(pageOf(moduli, full)).contains(earlierDeck));
}
