// The renewal window on a hand-made section and run record: its layout for
// each view and run, the values and red marks of strakes, longitudinal and
// transverse stiffeners, the as-built column, the navigation line and the
// run options it reads again after a run.
#include "CShear.h"
#include "FM_Renewal.h"
#include "LocalResultCause.h"
#include "MHyperShared.h"
#include "ResultLabels.h"
#include "ResultWindows.h"
#include "KespulState.h"
#include "OutilsForms.h"
#include "PictureFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {
// Reads the mark from the text colour of the label's palette. A mark made in another way, such as
// a style sheet, would not be seen here.
bool renewalRed(const QLabel* label)
{
  return label->palette().color(QPalette::WindowText) == Outils::ColourOfValue(Outils::PureRed);
}

// The control's own visibility (a tab's page is hidden while another is
// current, which says nothing of its controls).
bool renewalShown(const QWidget* widget)
{
  return !widget->isHidden();
}

// The hand-made section of the picture tests with renewal results: strake
// 1 of the bottom 12 mm thick, its two stiffeners an angle and a flat bar
// on strakes 1 and 3, its transverse stiffening a T bar of two spans.
class RenewalWindowTest : public RulePicture::PictureTest
{
protected:
  RenewalWindowTest()
  {
    // The lists of the section and of the run count from 1, with entry 0 as a filler. That is why
    // the sizes set below are one more than the number of elements.
    SectionRecord& s = sectionRecord();
    PanelRecord& bottom = s.Panels[1];
    bottom.Bending = 80.0f;
    StiffGroupRecord& group = bottom.Groups[1];
    // The third figure is the web thickness and the fifth the flange thickness: the angle reads
    // 10.00 and 12.00 in the window.
    group.Stiffeners[1].Scant = {3, 200.0f, 10.0f, 80.0f, 12.0f};
    group.Stiffeners[1].Beff = 90;
    group.Stiffeners[2].Scant = {1, 150.0f, 9.0f, 0.0f, 0.0f};
    // A Beff of -1 makes the view take the panel's Bending instead, so the flat bar reads 80.00
    // where the angle reads its own 90.00.
    group.Stiffeners[2].Beff = -1;
    bottom.Trans[1].Scant[1] = {4, 600.0f, 11.0f, 150.0f, 14.0f};
    KespRule::RuleRunResults& r = run();
    // A complete run: the plating, longitudinals and transverse
    // stiffeners with the renewal, on the hull girder stress and the shear
    // flow.
    for (std::size_t flag : {1, 2, 3, 5, 6, 8})
      r.Options.RunFlags[flag] = true;
    r.Options.GrossGeometryDone = r.Options.HullGirderLoadsDone = r.Options.NetShearDone = r.Options.GrossShearDone = true;
    // The torsion option, UseDaririvResults, is left off. The combined stresses therefore read
    // N.C. until a test turns it on.
    r.Options.UseDesignShear = true;
    // The occurrences tie a stiffener to the strake that carries it, and so to the plating
    // thickness in TXT_Data 8: 12.00 on strake 1 for the angle, 13.00 on strake 3 for the flat
    // bar.
    r.Occurrences[1][2].Strake = 1;
    r.Occurrences[1][7].Strake = 3;
    r.Net.resize(4);
    r.Net[1].Strakes = {0.0f, 9.5f, 11.0f, 12.0f};

    KespRule::StrakeResult& strake = r.PanelResults[1].Strakes[1];
    strake.MinimumNet = 7.0f;
    strake.LoadNet = 8.5f;
    strake.CompThickness = 9.0f;
    strake.ShearThickness = 6.5f;
    strake.RenewalMinimum = 6.25f;
    strake.RenewalYielding = 7.5f;
    strake.RenewalCompression = 8.254f;
    strake.RenewalShear = 5.0f;
    // Filled in by hand with the greatest of the four renewals above: 6.25, 7.5, 8.254 and 5.0.
    // The window shows it with two decimals, as 8.25.
    strake.RenewalNet = 8.254f;
    strake.CorrosionAddition = 2.5f;
    // Load cases are shown as letters: 3 reads "c" and 4 reads "d" in the case column.
    strake.CompCase = 3;
    strake.ShearCase = 4;
    for (int c = 1; c <= 4; ++c)
      strake.HullGirderCriteria[static_cast<std::size_t>(c)] = {100.0f + c, 200.0f + c, 0.5f};
    // The strake names this plate panel as governing, and the plate panel names its case 2. The
    // yielding tab follows both indices, and either of them can lead nowhere. Load case 1 with
    // variant 2 is shown as "a2".
    KespRule::EppRecord& epp = strake.Epps[2];
    epp.Cases.resize(3);
    epp.CaseCount = 2;
    epp.Cases[2] = {1, 2, "SEA   ", 0.0f, 0.0f, 0.0f, 0.0f, 120.5f, 30.25f, 45.0f, 12.125f};
    epp.GoverningCase = 2;
    strake.GoverningEpp = 2;

    KespRule::StiffResult& angle = r.PanelResults[1].Stiffeners[1];
    angle.Modulus = 350.0f;
    angle.RenewalModulus = 300.0f;
    angle.RequiredModulus = 320.0f;
    angle.Spacing = 0.8f;
    angle.Span = 2.5f;
    angle.CM = 3.0f;
    // The first two figures are the two requirements, the third is the greater of them and the
    // last is its ratio to the actual thickness: 7 over 10 gives 0.7 for the web, 8 over 12 about
    // 0.66 for the flange.
    angle.WebRenewal = {6.0f, 7.0f, 7.0f, 0.7f};
    angle.FlangeRenewal = {8.0f, 5.0f, 8.0f, 0.66f};
    angle.HullGirderCriteria[1] = {150.0f, 190.0f, 0.8f};
    angle.HullGirderCriteria[2] = {170.0f, 190.0f, 0.9f};
    angle.Cases.resize(2);
    angle.CaseCount = 1;
    angle.Cases[1] = {3, 1, "LIQ3", 0.0f, 0.0f, 0.0f, 0.0f, 95.0f, 0.0f, 60.0f, 20.0f};
    angle.ModulusCase = 1;
    r.PanelResults[1].Stiffeners[2].WebRenewal = {5.0f, 6.0f, 6.0f, 0.6f};

    KespRule::TransResult& trans = r.PanelResults[1].Transverses[1];
    trans.Spacing = 3.2f;
    trans.WebRenewal = {9.0f, 10.0f, 10.0f, 0.9f};
    trans.FlangeRenewal = {12.0f, 11.0f, 12.0f, 0.85f};
    KespRule::TransSpanResult& span = trans.Spans[1];
    span.Length = 4.0f;
    span.Corrosion = 2.0f;
    span.NetModulusStart = 1500.0f;
    span.NetModulusEnd = 1600.0f;
    span.MaxModulus = 1700.0f;
    // Point 2 selects the modulus at the end of the span, so the window shows 1600 and not the
    // 1500 of the start.
    span.ModulusPosition = 2;
    span.RenewalModulus = 1400.0f;
    span.RequiredModulus = 1450.0f;
    span.GrossStrake = 2;
    span.Entries.resize(2);
    span.EntryCount = 1;
    span.ModulusEntry = 1;
    KespRule::TransLoadResult& entry = span.Entries[1];
    entry.LoadCase = 4;
    entry.Variant = 1;
    entry.Kind = "BULK";
    entry.ModulusPosition = 2;
    for (std::size_t k = 1; k <= 3; ++k) {
      // The pressures grow with the point so that a wrong point shows at once: point 2 must read
      // 20.00 and 2.00, where point 1 would give 10.00 and 1.00.
      entry.Points[k][3] = 10.0f * static_cast<float>(k);
      entry.Points[k][4] = 1.0f * static_cast<float>(k);
    }
  }

  // A run of the kind ended; the window is made after it, as the program
  // makes it on first use.
  FM_Renewal& open(std::int32_t runKind, bool full = false)
  {
    KespRule::RunOptions& options = run().Options;
    options.RunKind = runKind;
    options.FullReassessment = full;
    // The window reads the run options again when this count has changed since its last refresh.
    // Options altered without raising it leave ShearOn() and TorqueOn() as they were.
    ++Kespul::state().RunsDone;
    // An existing window is kept, so a test can follow one window over several runs. A test that
    // wants a fresh one resets the pointer before calling open().
    if (!window)
      window = std::make_unique<FM_Renewal>();
    return *window;
  }

  // Kind 32 is the strakes, 33 the longitudinals and 34 the transverse stiffeners. The state gets
  // the kind before the window refreshes, so the two agree during the refresh.
  void show(std::int32_t kind)
  {
    Kespul::setViewKind(kind);
    window->RefreshForm(kind);
  }

  QString text(const char* name, int index) const
  {
    const QLabel* cell = ResultLabels::FindCell(*window, name, index);
    EXPECT_NE(cell, nullptr) << name << " " << index;
    return cell ? cell->text() : QString("<none>");
  }

  KespRule::StrakeResult& strakeResult() { return run().PanelResults[1].Strakes[1]; }
  KespRule::StiffResult& angleResult() { return run().PanelResults[1].Stiffeners[1]; }
  KespRule::TransResult& transResult() { return run().PanelResults[1].Transverses[1]; }

  std::unique_ptr<FM_Renewal> window;
};

TEST_F(RenewalWindowTest, EachViewAndRunIsLaidOutAsItsGridSays)
{
  // One line of the layout grid: the view and the run, then what must be shown. The tabs are
  // listed in the order of TAB_Det, and runKind 1 is the gross run, 2 and 3 are reassessments.
  struct Case
  {
    std::int32_t kind;
    std::int32_t runKind;
    const char* title;
    int heightTwips;
    bool actualColumn, stress, row2, row3, thickDet, caseColumn;
    const char* row0;
    const char* row1;
    std::vector<bool> tabs;
  };
  // The frame grows by 345 twips for each row beyond the second: 1200 for two rows, 1545 when row
  // 2 is shown and 1890 when row 3 is shown too.
  const Case cases[] = {
    {32, 1, "Thickness", 1200, false, false, false, false, true, false, "Actual (mm)", "Renewal (mm)", {false, false, true, false, false}},
    {32, 2, "Reassessment", 1200, true, true, false, false, true, true, "Tickness (mm)", "Renewal (mm)", {true, false, false, false, true}},
    {33, 1, "Thickness", 1200, true, false, false, false, false, false, "Web thick (mm)", "Flange thick (mm)", {false, false, true, true, false}},
    {34, 1, "Thickness", 1200, true, false, false, false, false, false, "Web thick (mm)", "Flange thick (mm)", {false, false, true, true, false}},
    {33, 3, "Reassessment", 1890, true, true, true, true, false, false, "Modulus (cm³)", "Web thick (mm)", {false, true, false, true, true}},
    {34, 2, "Reassessment", 1545, true, false, true, false, false, false, "Modulus (cm³)", "Web thick (mm)", {false, true, false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " run " << c.runKind);
    // A new window for each case, so that no control keeps a state from the layout before it.
    window.reset();
    FM_Renewal& w = open(c.runKind);
    // A gross run offers its views through these three buttons, so the one of the kind is chosen
    // before the refresh. The buttons follow the kinds from 32 on, hence the subtraction.
    if (c.runKind == 1)
      w.OP_StrakeStiff[static_cast<std::size_t>(c.kind - 32)]->setChecked(true);
    show(c.kind);
    EXPECT_EQ(w.PAN_Thick->title(), QString::fromUtf8(c.title));
    // An inch holds 1440 twips. At 96 dots per inch 1200 twips make 80 pixels and 1890 make 126;
    // the dpi is taken from the window so that the check holds on other screens.
    EXPECT_EQ(w.PAN_Thick->height(), std::lround(c.heightTwips * w.logicalDpiY() / 1440.0));
    EXPECT_EQ(renewalShown(w.TXT_Thick[0]), c.actualColumn);
    EXPECT_EQ(renewalShown(w.LB_Title[1]), c.actualColumn);
    EXPECT_EQ(renewalShown(w.CB_Stress), c.stress);
    EXPECT_EQ(renewalShown(w.LB_Thick[6]), c.stress);
    EXPECT_EQ(renewalShown(w.TXT_Thick[4]), c.row2);
    EXPECT_EQ(renewalShown(w.TXT_Thick[6]), c.row3);
    EXPECT_EQ(renewalShown(w.PAN_ThickDet), c.thickDet);
    EXPECT_EQ(renewalShown(w.TXT_ThickDet[8]), c.caseColumn);
    EXPECT_EQ(renewalShown(w.TXT_Data[1]), c.kind == 32);
    EXPECT_EQ(w.LB_Thick[0]->text(), QString::fromUtf8(c.row0));
    // Row 1 of a stress view is the list's; its caption lies under it.
    EXPECT_EQ(w.LB_Thick[2]->text(), QString::fromUtf8(c.row1));
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(w.TAB_Det->isTabVisible(i), c.tabs[static_cast<std::size_t>(i)]) << "tab " << i;
    // Hiding a tab must not leave it as the current one, or the user would face a page that the
    // view does not use.
    EXPECT_TRUE(w.TAB_Det->isTabVisible(w.TAB_Det->currentIndex()));
    // Strakes have four stresses to choose from, normal and shear, each alone or combined;
    // stiffeners have the two normal ones.
    EXPECT_EQ(w.CB_Stress->count(), c.kind == 32 ? 4 : 2);
    EXPECT_EQ(w.CB_Stress->currentIndex(), 0);
    EXPECT_EQ(renewalShown(w.OP_StrakeStiff[0]), c.runKind == 1);
  }
  // The corroded longitudinal view: four rows, web and flange below the stress.
  EXPECT_EQ(window->LB_Thick[4]->text(), QString("Flange thick (mm)"));
  // The last case above was a transverse view, which has no stress row, so its caption 4 is the
  // flange. In the longitudinal view the stress takes row 1 and pushes the web to caption 4 and
  // the flange to caption 5.
  window.reset();
  open(2);
  show(33);
  EXPECT_EQ(window->LB_Thick[4]->text(), QString("Web thick (mm)"));
  EXPECT_EQ(window->LB_Thick[5]->text(), QString("Flange thick (mm)"));
  EXPECT_EQ(window->TAB_Det->currentIndex(), 1);
}

TEST_F(RenewalWindowTest, GrossStrakeShowsRequirementsAndRenewalsUnmarked)
{
  open(1);
  strakeResult().RequiredRatio = 5.0f; // a gross run marks nothing
  show(32);
  EXPECT_TRUE(window->TX_Strake->text().startsWith(QString::fromUtf8("Strake N° ")));
  EXPECT_EQ(text("TXT_Thick", 1), "12.00");
  EXPECT_EQ(text("TXT_Thick", 3), "8.25");
  // The cells go in pairs, the requirement and then its renewal thickness: minimum, loads,
  // compression and shear. A reassessment puts the actual thickness in place of the requirement.
  const char* details[] = {"7.00", "6.25", "8.50", "7.50", "9.00", "8.25", "6.50", "5.00"};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(text("TXT_ThickDet", i), details[i]) << i;
  EXPECT_EQ(text("TXT_Data", 0), "2.50");
  EXPECT_EQ(text("TXT_Data", 1), "9.50");
  EXPECT_EQ(text("TXT_ThickDet", 9), "");
  EXPECT_FALSE(renewalRed(window->TXT_Thick[1]));
  EXPECT_FALSE(renewalShown(window->BT_NextSpan));
}

TEST_F(RenewalWindowTest, CorrodedStrakeMarksEachRenewalRatioAboveOne)
{
  // Pairs each ratio of the strake result with the cell it marks, so that one loop can set the
  // ratio and look at the right label.
  struct Case
  {
    float KespRule::StrakeResult::*ratio;
    const char* name;
    int index;
  };
  const Case cases[] = {{&KespRule::StrakeResult::RequiredRatio, "TXT_Thick", 1},
                        {&KespRule::StrakeResult::MinimumRatio, "TXT_ThickDet", 1},
                        {&KespRule::StrakeResult::LoadRatio, "TXT_ThickDet", 3},
                        {&KespRule::StrakeResult::CompRatio, "TXT_ThickDet", 5},
                        {&KespRule::StrakeResult::ShearRatio, "TXT_ThickDet", 7}};
  open(2);
  for (const Case& c : cases) {
    // A ratio of exactly 1.0 is still accepted and stays unmarked. The 0.5 comes after 1.001 on
    // purpose: it shows that a refresh takes the mark away again.
    for (const float ratio : {1.0f, 1.001f, 0.5f}) {
      strakeResult().*c.ratio = ratio;
      show(32);
      EXPECT_EQ(renewalRed(ResultLabels::FindCell(*window, c.name, c.index)), ratio > 1.0f) << c.name << c.index << " " << ratio;
    }
  }
  EXPECT_EQ(text("TXT_Thick", 0), "12.00");
  EXPECT_EQ(text("TXT_Thick", 1), "8.25");
  // In a reassessment the even cells all repeat the actual thickness of the strake, 12 mm, next to
  // the renewal each criterion asks for.
  for (const int i : {0, 2, 4, 6})
    EXPECT_EQ(text("TXT_ThickDet", i), "12.00");
  // The case column names what governs: the case of the governing plate panel for the loads, then
  // the cases of compression and shear. The minimum thickness depends on no load case, so cell 8
  // stays empty.
  EXPECT_EQ(text("TXT_ThickDet", 9), "a2");
  EXPECT_EQ(text("TXT_ThickDet", 10), "c");
  EXPECT_EQ(text("TXT_ThickDet", 11), "d");
  EXPECT_EQ(text("TXT_ThickDet", 8), "");
}

TEST_F(RenewalWindowTest, StrakeStressFollowsTheListAndTheRunOptions)
{
  struct Case
  {
    int item;
    bool shear, torque;
    const char* actual;
    const char* after;
  };
  // Sig Nor criterion 1, Tau Nor 3, Sig Comb 2, Tau Comb 4. A stress the
  // run did not compute and its allowable say so ("N.C." with the cause),
  // unmarked.
  const Case cases[] = {{0, false, false, "101.00", "201.00"}, {1, false, true, "N.C.", "N.C."},     {1, true, false, "103.00", "203.00"},
                        {2, true, false, "N.C.", "N.C."},      {2, false, true, "102.00", "202.00"}, {3, true, false, "N.C.", "N.C."},
                        {3, false, true, "N.C.", "N.C."},      {3, true, true, "104.00", "204.00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "item " << c.item << " shear " << c.shear << " torque " << c.torque);
    window.reset();
    run().Options.UseDesignShear = c.shear;
    run().Options.UseDaririvResults = c.torque;
    for (int k = 1; k <= 4; ++k)
      strakeResult().HullGirderCriteria[static_cast<std::size_t>(k)].Ratio = 1.5f;
    open(2);
    show(32);
    // On a new window item 0 is already current and sends no signal; its figures then come from
    // the refresh just before.
    window->CB_Stress->setCurrentIndex(c.item); // the user's choice refreshes
    EXPECT_EQ(text("TXT_Thick", 2), c.actual);
    EXPECT_EQ(text("TXT_Thick", 3), c.after);
    const bool computed = std::string(c.after) != "N.C.";
    // The ratios were all set to 1.5, so a computed stress must be red, and a missing mark can
    // only come from the "N.C." text.
    EXPECT_EQ(renewalRed(window->TXT_Thick[3]), computed);
    for (const int i : {2, 3})
      EXPECT_EQ(window->TXT_Thick[static_cast<std::size_t>(i)]->toolTip().startsWith("Not computed: the "), !computed) << i;
  }
}

TEST_F(RenewalWindowTest, StrakeYieldingTabShowsTheGoverningCaseOrNothing)
{
  open(2);
  show(32);
  EXPECT_EQ(text("TXT_Yield", 0), "8.50");
  EXPECT_EQ(text("TXT_Yield", 1), "SEA a2 ");
  EXPECT_EQ(text("TXT_Yield", 4), "120.50");
  EXPECT_EQ(text("TXT_Yield", 2), "30.25");
  EXPECT_EQ(text("TXT_Yield", 3), "45.00");
  // 12.125 is exact in binary, so this is a true tie: the window rounds it up to 12.13, where
  // rounding half to even would give 12.12.
  EXPECT_EQ(text("TXT_Yield", 5), "12.13");
  EXPECT_EQ(window->LB_Yield[3]->text(), "ps");
  EXPECT_EQ(text("TXT_Data", 10), "80");
  EXPECT_FALSE(renewalShown(window->TXT_Data[7]));

  // The blanks around the label do not matter. A wheel load turns the pressures into forces, and
  // the captions and the unit change with it.
  strakeResult().Epps[2].Cases[2].Label = " Wheel ";
  show(32);
  EXPECT_EQ(window->LB_Yield[3]->text(), "Fs");
  EXPECT_EQ(window->LB_Yield[5]->text(), "Fwz");
  EXPECT_EQ(window->LB_Yield[11]->text(), "(KN)");

  // No governing plate panel, one outside the list, a case outside its list.
  for (const auto& [epp, governingCase] : std::vector<std::pair<int, int>>{{0, 2}, {7, 2}, {2, 9}}) {
    // Index 0 means that nothing governs, which has a known cause and reads N.C.; plate panel 7
    // and case 9 point past their lists and must leave blanks without being read.
    strakeResult().GoverningEpp = static_cast<std::int16_t>(epp);
    strakeResult().Epps[2].GoverningCase = static_cast<std::int16_t>(governingCase);
    show(32);
    EXPECT_EQ(text("TXT_ThickDet", 9), "") << epp << " " << governingCase;
    // No governing plate panel: no pressure acts on the strake, its
    // thickness for the loads is not computed.
    EXPECT_EQ(text("TXT_Yield", 0), epp == 0 ? "N.C." : "") << epp;
    for (int i = 1; i <= 5; ++i)
      EXPECT_EQ(text("TXT_Yield", i), "") << i;
  }
}

TEST_F(RenewalWindowTest, CorrodedLongitudinalShowsValuesMarksAndData)
{
  open(2);
  show(33);
  EXPECT_EQ(window->TX_Strake->text(), QString::fromUtf8("Group N° 1 Stiff N° %1").arg(sectionRecord().Panels[1].Groups[1].Stiffeners[1].AbsNo));
  // The cells go in pairs by row, actual and then renewal or allowable: modulus, stress, web and
  // flange.
  const std::vector<std::pair<int, const char*>> thick{{0, "350.00"}, {1, "300.00"}, {2, "150.00"}, {3, "190.00"},
                                                       {4, "10.00"},  {5, "7.00"},   {6, "12.00"},  {7, "8.00"}};
  for (const auto& [i, value] : thick)
    EXPECT_EQ(text("TXT_Thick", i), value) << i;
  EXPECT_EQ(text("TXT_Web", 0), "6.00");
  EXPECT_EQ(text("TXT_Web", 1), "7.00");
  EXPECT_EQ(text("TXT_Flange", 0), "8.00");
  EXPECT_EQ(text("TXT_Flange", 1), "5.00");
  EXPECT_EQ(text("TXT_Mod", 1), "320.00");
  EXPECT_EQ(text("TXT_Mod", 2), "95.00");
  EXPECT_EQ(text("TXT_Mod", 3), "60.00");
  EXPECT_EQ(text("TXT_Mod", 4), "20.00");
  EXPECT_EQ(text("TXT_Mod", 5), "0.800");
  EXPECT_EQ(text("TXT_Mod", 6), "2.500");
  // The label of the case is followed by its letter and variant: load case 3 with variant 1 reads
  // "c+".
  EXPECT_EQ(text("TXT_Mod", 7), "LIQ3 c+ ");
  EXPECT_EQ(text("TXT_Data", 10), "90.00");
  EXPECT_EQ(text("TXT_Data", 7), "10.00");
  EXPECT_EQ(text("TXT_Data", 5), "12.00");
  EXPECT_EQ(text("TXT_Data", 8), "12.00"); // strake 1 carries it
  // The run is not a full reassessment, so the as-built cells hold a single blank. That differs
  // from the empty text of a cell that was cleared.
  for (const int asBuilt : {6, 4, 9})
    EXPECT_EQ(text("TXT_Data", asBuilt), " ") << asBuilt;
  EXPECT_TRUE(renewalShown(window->TXT_Data[5]));
  EXPECT_EQ(window->LB_Gen[15]->text(), QString::fromStdString(MHyperShared::ProfileTypeName(3)));

  // The red marks, each by its own ratio; the stress one by the list.
  struct Case
  {
    int cell;
    std::function<void(KespRule::StiffResult&, float)> set;
  };
  const std::vector<Case> cases{{1, [](KespRule::StiffResult& r, float v) { r.ModulusRatio = v; }},
                                {3, [](KespRule::StiffResult& r, float v) { r.HullGirderCriteria[1].Ratio = v; }},
                                {5, [](KespRule::StiffResult& r, float v) { r.WebRenewal.Ratio = v; }},
                                {7, [](KespRule::StiffResult& r, float v) { r.FlangeRenewal.Ratio = v; }}};
  for (const Case& c : cases) {
    for (const float ratio : {1.0f, 1.001f}) {
      c.set(angleResult(), ratio);
      show(33);
      EXPECT_EQ(renewalRed(window->TXT_Thick[static_cast<std::size_t>(c.cell)]), ratio > 1.0f) << c.cell << " " << ratio;
    }
    // Puts the ratio back under 1 before the next case. It also leaves criterion 1 unexceeded,
    // which the check after this loop relies on.
    c.set(angleResult(), 0.5f);
  }
  // Criterion 2 belongs to the combined stress. While the list stands on the normal stress, its
  // ratio must not mark the cell.
  angleResult().HullGirderCriteria[2].Ratio = 1.2f;
  show(33);
  EXPECT_FALSE(renewalRed(window->TXT_Thick[3]));
  // The combined stress rests on the torsion results: without them it
  // and its allowable are not computed, unmarked.
  window->CB_Stress->setCurrentIndex(1); // Sig Comb
  for (const int i : {2, 3}) {
    EXPECT_EQ(text("TXT_Thick", i), "N.C.") << i;
    EXPECT_EQ(window->TXT_Thick[static_cast<std::size_t>(i)]->toolTip(), "Not computed: " + QString::fromStdString(KespRule::CShear::TorqueStressNotComputed(run().Options)));
  }
  EXPECT_FALSE(renewalRed(window->TXT_Thick[3]));
  run().Options.UseDaririvResults = true;
  // Item 1 is already current, so choosing it again would send no signal. Going through item 0
  // makes the window refresh with the option just set, although no new run is counted.
  window->CB_Stress->setCurrentIndex(0);
  window->CB_Stress->setCurrentIndex(1);
  EXPECT_TRUE(renewalRed(window->TXT_Thick[3]));
  EXPECT_EQ(text("TXT_Thick", 2), "170.00");
  EXPECT_EQ(text("TXT_Thick", 3), "190.00");

  // Without a governing case no load case puts a pressure on it: the
  // required modulus reads "N.C." with that cause beside its spacing and
  // span, and no case's figures stand.
  angleResult().ModulusCase = 0;
  angleResult().RequiredModulus = 0.0f;
  show(33);
  EXPECT_EQ(text("TXT_Mod", 1), "N.C.");
  EXPECT_EQ(window->TXT_Mod[1]->toolTip().toStdString(), std::string("Not computed: ") + KespRule::NoPressureOnStiffenerText);
  EXPECT_NE(text("TXT_Mod", 5), "");
  EXPECT_NE(text("TXT_Mod", 6), "");
  for (int i : {2, 3, 4, 7})
    EXPECT_EQ(text("TXT_Mod", i), "") << i;
}

TEST_F(RenewalWindowTest, FlatBarHidesTheFlangeAndTakesThePanelsEfficiency)
{
  open(2);
  // Stiffener 2 is the flat bar: its profile has no flange, so the flange cell and its caption
  // disappear, and its Beff of -1 brings in the panel's 80.
  run().PanelResults[1].CurrentStiffener = 2;
  show(33);
  EXPECT_FALSE(renewalShown(window->TXT_Data[5]));
  EXPECT_FALSE(renewalShown(window->LB_Gen[11]));
  EXPECT_EQ(text("TXT_Data", 10), "80.00");
  EXPECT_EQ(text("TXT_Data", 8), "13.00"); // strake 3 carries it
}

TEST_F(RenewalWindowTest, AsBuiltValuesComeFromTheSameElementOrStayBlank)
{
  SectionRecord& reference = Kespul::state().Engine.Reference;
  // The as-built section starts as a copy, so that it has the same elements. The thicknesses
  // changed below then tell its figures from those of the current section: 11.50 for the web
  // against 10.00.
  reference = sectionRecord();
  reference.Panels[1].Groups[1].Stiffeners[1].Scant.tweb = 11.5f;
  reference.Panels[1].Groups[1].Stiffeners[1].Scant.tflan = 13.5f;
  reference.Panels[1].Strakes[1].Th = 13.0f;
  reference.Panels[1].Strakes[2].Th = 15.0f;
  reference.Panels[1].Trans[1].Scant[1].tweb = 12.5f;
  reference.Panels[1].Trans[1].Scant[1].tflan = 15.5f;
  // The as-built column is filled for a full reassessment, which the second argument asks for.
  open(2, true);
  show(33);
  EXPECT_EQ(text("TXT_Data", 6), "11.50");
  EXPECT_EQ(text("TXT_Data", 4), "13.50");
  EXPECT_EQ(text("TXT_Data", 9), "13.00");
  show(34);
  EXPECT_EQ(text("TXT_Data", 6), "12.50");
  EXPECT_EQ(text("TXT_Data", 4), "15.50");
  EXPECT_EQ(text("TXT_Data", 9), "15.00"); // strake 2 at the governing point

  // An as-built section lacking the element: a blank, never a read past it.
  const std::vector<std::function<void(SectionRecord&)>> missing{
    [](SectionRecord& s) { s.Panels.resize(1); },                     // the panel
    [](SectionRecord& s) { s.Panels[1].Groups.resize(1); },           // the group
    [](SectionRecord& s) { s.Panels[1].Groups[1].Stiffeners.resize(1); }, // the stiffener
  };
  for (std::size_t m = 0; m < missing.size(); ++m) {
    // Starts again from a whole copy, so that each pass lacks one element only. The lambdas cut a
    // list to size 1, which leaves nothing but the filler entry.
    reference = sectionRecord();
    missing[m](reference);
    show(33);
    EXPECT_EQ(text("TXT_Data", 6), " ") << m;
    EXPECT_EQ(text("TXT_Data", 4), " ") << m;
    // The current web thickness must stay: what is missing is on the as-built side alone.
    EXPECT_EQ(text("TXT_Data", 7), "10.00") << m;
  }
  reference = sectionRecord();
  // Three entries leave strakes 1 and 2. The flat bar sits on strake 3, so its as-built plating is
  // not found.
  reference.Panels[1].Strakes.resize(3); // the plating's strake 3 is missing
  run().PanelResults[1].CurrentStiffener = 2;
  show(33);
  EXPECT_EQ(text("TXT_Data", 9), " ");
  reference.Panels[1].Trans.clear(); // a stiffening beyond the as-built panel's
  show(34);
  EXPECT_EQ(text("TXT_Data", 6), " ");
  EXPECT_EQ(text("TXT_Data", 4), " ");
  // The plating is looked up apart from the stiffening: strake 2 is still in the copy and reads
  // 13.00 although the profile cells are blank. Cutting the strakes to two entries then removes it
  // as well.
  EXPECT_EQ(text("TXT_Data", 9), "13.00");
  reference.Panels[1].Strakes.resize(2);
  show(34);
  EXPECT_EQ(text("TXT_Data", 9), " ");
}

TEST_F(RenewalWindowTest, CorrodedTransverseShowsTheGoverningSpanPoint)
{
  open(2);
  show(34);
  EXPECT_EQ(window->TX_Strake->text(), QString::fromUtf8("Stiff N° 1 Span N° 1"));
  // The modulus is that of point 2, the end of the span. No stress row lies between, so the web
  // follows in cells 2 and 3 and the flange in 4 and 5.
  const std::vector<std::pair<int, const char*>> thick{{0, "1600.00"}, {1, "1400.00"}, {2, "11.00"}, {3, "10.00"}, {4, "14.00"}, {5, "12.00"}};
  for (const auto& [i, value] : thick)
    EXPECT_EQ(text("TXT_Thick", i), value) << i;
  EXPECT_EQ(text("TXT_Mod", 1), "1450.00");
  EXPECT_EQ(text("TXT_Mod", 2), "");
  EXPECT_EQ(text("TXT_Mod", 3), "20.00");
  EXPECT_EQ(text("TXT_Mod", 4), "2.00");
  EXPECT_EQ(text("TXT_Mod", 5), "3.200");
  EXPECT_EQ(text("TXT_Mod", 6), "4.000");
  EXPECT_EQ(text("TXT_Mod", 7), "BULK d+ ");
  EXPECT_EQ(text("TXT_Data", 10), "80.00");
  EXPECT_EQ(text("TXT_Data", 7), "11.00");
  EXPECT_EQ(text("TXT_Data", 5), "14.00");
  EXPECT_EQ(text("TXT_Data", 8), "13.00"); // strake 2 at the governing point
  EXPECT_FALSE(renewalRed(window->TXT_Thick[1]));
  EXPECT_FALSE(renewalShown(window->CB_Stress));

  // A governing point outside the three the load entry holds: no pressure.
  for (const int point : {0, 4, -1}) {
    // The entry and the span both get the bad point, so neither can supply a valid one in its
    // place. The required modulus of 1450 does not depend on the point and stays.
    transResult().Spans[1].Entries[1].ModulusPosition = static_cast<std::int16_t>(point);
    transResult().Spans[1].ModulusPosition = static_cast<std::int16_t>(point);
    show(34);
    EXPECT_EQ(text("TXT_Mod", 3), "") << point;
    EXPECT_EQ(text("TXT_Mod", 4), "") << point;
    EXPECT_EQ(text("TXT_Thick", 0), "") << point;
    EXPECT_EQ(text("TXT_Mod", 1), "1450.00") << point;
  }

  // A stiffening the criteria could not take: its moduli and renewals read
  // N.C. with the cause, its profile stands.
  transResult().Skip = 1;
  transResult().SkipCause = "no span found between its ends";
  show(34);
  for (const auto& [name, i] : std::vector<std::pair<const char*, int>>{{"TXT_Thick", 0}, {"TXT_Thick", 1}, {"TXT_Thick", 3}, {"TXT_Thick", 5}, {"TXT_Mod", 1}}) {
    EXPECT_EQ(text(name, i), "N.C.") << name << i;
    EXPECT_EQ(ResultLabels::FindCell(*window, name, i)->toolTip(), "Not computed: no span found between its ends") << name << i;
  }
  EXPECT_EQ(text("TXT_Thick", 2), "11.00");
  EXPECT_EQ(text("TXT_Thick", 4), "14.00");
  for (int i = 2; i <= 7; ++i)
    EXPECT_EQ(text("TXT_Mod", i), "") << i;
}

TEST_F(RenewalWindowTest, NoMarkStaysOnAValueThatIsNotExceeded)
{
  strakeResult().RequiredRatio = 1.5f;
  strakeResult().LoadRatio = 1.5f;
  open(2);
  show(32);
  ASSERT_TRUE(renewalRed(window->TXT_Thick[1]));
  ASSERT_TRUE(renewalRed(window->TXT_ThickDet[3]));
  // A transverse stiffener is never marked.
  show(34);
  // The three views share this label. The red left by the strake must go when the stiffener's
  // figure takes its place, and come back with the strake below.
  EXPECT_FALSE(renewalRed(window->TXT_Thick[1]));
  show(32);
  EXPECT_TRUE(renewalRed(window->TXT_Thick[1]));
  // A gross run marks nothing, whatever the reassessment before it marked.
  for (const std::int32_t kind : {32, 33, 34}) {
    window.reset();
    open(2);
    show(32);
    ASSERT_TRUE(renewalRed(window->TXT_Thick[1]));
    // The same window is kept here, still red from the reassessment, so the refresh of the gross
    // run has to take the mark off.
    open(1);
    window->OP_StrakeStiff[static_cast<std::size_t>(kind - 32)]->setChecked(true);
    show(kind);
    EXPECT_FALSE(renewalRed(window->TXT_Thick[1])) << kind;
    // The detail cells belong to the strake view, so they are looked at for that kind alone.
    if (kind == 32) {
      EXPECT_FALSE(renewalRed(window->TXT_ThickDet[3]));
    }
  }
}

TEST_F(RenewalWindowTest, GrossStiffenersShowWebAndFlangeRenewal)
{
  open(1);
  window->OP_StrakeStiff[1]->click();
  EXPECT_EQ(Kespul::viewKind(), 33);
  // A gross run has no modulus or stress rows: the web and flange pairs start at cell 0, while a
  // reassessment of the same stiffener shows them in cells 4 to 7.
  const std::vector<std::pair<int, const char*>> angle{{0, "10.00"}, {1, "7.00"}, {2, "12.00"}, {3, "8.00"}};
  for (const auto& [i, value] : angle)
    EXPECT_EQ(text("TXT_Thick", i), value) << i;
  // The corrosion addition comes from the element shown: CM of the angle here, the span's
  // Corrosion for the transverse stiffener below.
  EXPECT_EQ(text("TXT_Data", 0), "3.00");
  window->OP_StrakeStiff[2]->click();
  EXPECT_EQ(Kespul::viewKind(), 34);
  const std::vector<std::pair<int, const char*>> trans{{0, "11.00"}, {1, "10.00"}, {2, "14.00"}, {3, "12.00"}};
  for (const auto& [i, value] : trans)
    EXPECT_EQ(text("TXT_Thick", i), value) << i;
  EXPECT_EQ(text("TXT_Data", 0), "2.00");
  EXPECT_EQ(text("TXT_Web", 0), "9.00");
  EXPECT_EQ(text("TXT_Flange", 1), "11.00");
  // The renewal command of the main window gives the strakes back.
  std::int32_t kind = 32;
  Kespul::setViewKind(kind);
  // The window was left on the transverse button. A refresh with kind 32 must move the choice back
  // to the strakes by itself.
  window->RefreshForm(kind);
  EXPECT_TRUE(window->OP_StrakeStiff[0]->isChecked());
  EXPECT_TRUE(window->TX_Strake->text().startsWith(QString::fromUtf8("Strake N° ")));
}

TEST_F(RenewalWindowTest, SpanButtonsFollowTheSpansOfTheStiffening)
{
  open(2);
  struct Case
  {
    int spans, current;
    bool shown, next, previous;
  };
  // A single span needs no buttons. The last case has no current span yet and must look like the
  // first one: Next offered, Previous not.
  const Case cases[] = {{1, 1, false, false, false}, {3, 1, true, true, false}, {3, 2, true, true, true}, {3, 3, true, false, true}, {3, 0, true, true, false}};
  for (const Case& c : cases) {
    transResult().SpanCount = static_cast<std::int16_t>(c.spans);
    // One entry more than the spans, because entry 0 is not used.
    transResult().Spans.resize(static_cast<std::size_t>(c.spans) + 1);
    transResult().CurrentSpan = static_cast<std::int16_t>(c.current);
    show(34);
    SCOPED_TRACE(testing::Message() << c.spans << " spans on " << c.current);
    EXPECT_EQ(renewalShown(window->BT_NextSpan), c.shown);
    EXPECT_EQ(renewalShown(window->BT_PrevSpan), c.shown);
    EXPECT_EQ(window->BT_NextSpan->isEnabled(), c.next);
    EXPECT_EQ(window->BT_PrevSpan->isEnabled(), c.previous);
    EXPECT_EQ(window->TX_Strake->text().contains(QString::fromUtf8("Span N°")), c.spans > 1);
  }
  // The loop ended with current span 0. The click gives 2 and not 1, so span 0 has been taken as
  // the first one.
  window->BT_NextSpan->click();
  EXPECT_EQ(transResult().CurrentSpan, 2);
  show(33);
  EXPECT_FALSE(renewalShown(window->BT_NextSpan));
}

TEST_F(RenewalWindowTest, NoStiffenerLeavesTheBusyFlagAsItWas)
{
  open(2);
  show(33);
  // Only the filler entry is left, so the panel has no stiffener to show, and the current one must
  // fall back to 0.
  run().PanelResults[1].Stiffeners.resize(1);
  for (const bool busy : {false, true}) {
    // Both values are tried, since a refresh that simply cleared the flag on its way out would
    // pass with false and fail with true. A caller that is itself busy needs the flag left as it
    // was.
    Kespul::setBusy(busy);
    window->RefreshControls();
    EXPECT_EQ(window->TX_Strake->text(), "no stiff");
    EXPECT_EQ(Kespul::busy(), busy);
    EXPECT_EQ(run().PanelResults[1].CurrentStiffener, 0);
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(text("TXT_Thick", i), "") << i;
  }
  // The handlers still react after a refresh that found nothing.
  Kespul::setBusy(false);
  window->CB_Stress->setCurrentIndex(1);
  EXPECT_FALSE(Kespul::busy());
  // The same end is reached from the section's side: here the panel has no transverse stiffening
  // at all, while the run still holds results for it.
  sectionRecord().Panels[1].Trans.clear();
  sectionRecord().Panels[1].NTrans = 0;
  show(34);
  EXPECT_EQ(window->TX_Strake->text(), "no stiff");
  EXPECT_FALSE(Kespul::busy());
}

TEST_F(RenewalWindowTest, CorrugationStiffenerShowsItsNameAndNoValues)
{
  open(2);
  show(33);
  // Makes sure that figures are on show first; otherwise the empty cells below would prove
  // nothing.
  ASSERT_EQ(text("TXT_Thick", 0), "350.00");
  // The stiffener result points to occurrence 4 through Occur, and that occurrence is made a mid
  // point. Such an element has a name of its own and no profile to give figures for.
  run().Occurrences[1][4].Type = OccurMidPoint;
  run().Occurrences[1][4].AbsNu = 1;
  KespRule::StiffResult& corrugation = run().PanelResults[1].Stiffeners[2];
  corrugation.Kind = 2;
  corrugation.Occur = 4;
  run().PanelResults[1].CurrentStiffener = 2;
  show(33);
  EXPECT_EQ(window->TX_Strake->text(), "Corrugated stiffener");
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(text("TXT_Thick", i), "") << i;
  EXPECT_EQ(text("TXT_Data", 7), "");
}

TEST_F(RenewalWindowTest, CorrodedRunHidesTheViewsAndFollowsTheKindGiven)
{
  open(2);
  // The strakes come last, so that the title checked after the loop is that of a strake, reached
  // from another view.
  for (const std::int32_t kind : {33, 34, 32}) {
    show(kind);
    EXPECT_EQ(Kespul::viewKind(), kind);
    for (QRadioButton* option : window->OP_StrakeStiff)
      EXPECT_FALSE(renewalShown(option));
  }
  EXPECT_TRUE(window->TX_Strake->text().startsWith(QString::fromUtf8("Strake N° ")));
}

TEST_F(RenewalWindowTest, TheOptionsOfANewRunAreReadAtTheFirstRefreshAfterIt)
{
  run().Options.UseDesignShear = false;
  run().Options.UseDaririvResults = false;
  FM_Renewal& w = open(1);
  w.OP_StrakeStiff[1]->click(); // a gross run's longitudinal view
  EXPECT_FALSE(w.ShearOn());
  EXPECT_FALSE(w.TorqueOn());

  // A reassessment run with both options: the window stays and reads them.
  run().Options.UseDesignShear = true;
  run().Options.UseDaririvResults = true;
  // Counts a new run, which is what makes the next refresh read the options. The window is not
  // rebuilt, so the reference w stays valid.
  open(2);
  for (int k = 1; k <= 4; ++k)
    strakeResult().HullGirderCriteria[static_cast<std::size_t>(k)].Ratio = 2.0f;
  show(32);
  EXPECT_TRUE(w.ShearOn());
  EXPECT_TRUE(w.TorqueOn());
  for (QRadioButton* option : w.OP_StrakeStiff)
    EXPECT_FALSE(renewalShown(option));
  // Item 3 reads criterion 4 and needs both options. The figure 104.00 shows that the stress is
  // now taken as computed.
  w.CB_Stress->setCurrentIndex(3); // Tau Comb
  EXPECT_EQ(text("TXT_Thick", 2), "104.00");
  EXPECT_TRUE(renewalRed(w.TXT_Thick[3]));
  // The longitudinal button of the reassessment shows the longitudinal.
  show(33);
  EXPECT_EQ(Kespul::viewKind(), 33);
  EXPECT_TRUE(w.TX_Strake->text().startsWith(QString::fromUtf8("Group N° ")));

  // Back to a gross run: the views are offered again.
  run().Options.UseDesignShear = false;
  open(1);
  show(32);
  EXPECT_FALSE(w.ShearOn());
  EXPECT_TRUE(w.TorqueOn());
  EXPECT_TRUE(renewalShown(w.OP_StrakeStiff[0]));

  // Another gross run, without the torsion results.
  run().Options.UseDaririvResults = false;
  // The option has changed, but no run has been counted since, so this refresh keeps the torsion
  // as it was read before.
  show(32);
  EXPECT_TRUE(w.TorqueOn()) << "read before the run ended";
  open(1);
  show(32);
  EXPECT_FALSE(w.TorqueOn());
}

TEST_F(RenewalWindowTest, NavigationButtonsMoveTheElementOfTheView)
{
  open(2);
  Kespul::setViewKind(32);
  Mkespul::ShowResultForm(32);
  // The window is fetched from Mkespul, which gives a general form; the cast yields null if kind
  // 32 is served by another type.
  FM_Renewal* shown = dynamic_cast<FM_Renewal*>(Mkespul::GetResultForm(32));
  ASSERT_NE(shown, nullptr);
  const int before = sectionRecord().Panels[1].CurStrake;
  shown->BT_Next->click();
  EXPECT_EQ(sectionRecord().Panels[1].CurStrake, before + 1);
  shown->BT_Previous->click();
  EXPECT_EQ(sectionRecord().Panels[1].CurStrake, before);
  // While the flag is set, a click must leave the current strake alone, since the controls may be
  // half filled.
  Kespul::setBusy(true);
  shown->BT_Next->click(); // nothing while the program fills controls
  EXPECT_EQ(sectionRecord().Panels[1].CurStrake, before);
  Kespul::setBusy(false);
  Kespul::setViewKind(33);
  Mkespul::ShowResultForm(33);
  // The same window now serves the longitudinals, so Next moves the current stiffener from 1 to 2
  // and not the strake.
  shown->BT_Next->click();
  EXPECT_EQ(run().PanelResults[1].CurrentStiffener, 2);
}
} // namespace

// Each element shows its own figures and captions only: going from a strake
// to a longitudinal and to a panel without transverse stiffening, and back,
// leaves no figure, cause or caption of the element shown before.
TEST_F(RenewalWindowTest, EachElementShowsOnlyItsOwnFiguresAndCaptions)
{
  open(2);
  // A wheel load governs the strake: its pressures are forces.
  strakeResult().Epps[2].Cases[2].Label = "Wheel";
  show(32);
  // The strake's figures and its force captions must be on show before the view changes, or the
  // blanks checked below would pass on a window that never filled them.
  ASSERT_EQ(text("TXT_Yield", 0), "8.50");
  ASSERT_EQ(window->LB_Yield[3]->text(), "Fs");
  show(33);
  ASSERT_EQ(text("TXT_Thick", 0), "350.00");
  const QString angle = window->LB_Gen[15]->text();
  ASSERT_EQ(angle, QString::fromStdString(MHyperShared::ProfileTypeName(3)));
  // The strake's cells that the longitudinal view does not use.
  for (const int i : {0, 1, 2, 3, 4, 5})
    EXPECT_EQ(text("TXT_Yield", i), "") << i;
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(text("TXT_ThickDet", i), "") << i;
  // The caption goes back from "Fs" to "ps" although the longitudinal view does not use the cell,
  // so that no force caption waits there for the next element.
  EXPECT_EQ(window->LB_Yield[3]->text(), "ps");

  // A panel whose transverse stiffening has no result.
  run().PanelResults[1].Transverses.resize(1);
  show(34);
  EXPECT_EQ(window->TX_Strake->text(), "no stiff");
  EXPECT_TRUE(window->LB_Gen[15]->isHidden());
  // The profile name is hidden and its text replaced too, so that it could not reappear with the
  // angle's name if the label were shown again.
  EXPECT_NE(window->LB_Gen[15]->text(), angle);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(text("TXT_Thick", i), "") << i;
    EXPECT_TRUE(window->TXT_Thick[static_cast<std::size_t>(i)]->toolTip().isEmpty()) << i;
  }
  for (int i = 1; i < 8; ++i)
    EXPECT_EQ(text("TXT_Mod", i), "") << i;

  show(32);
  EXPECT_EQ(window->TX_Strake->text(), QString::fromUtf8("Strake N° %1").arg(sectionRecord().Panels[1].Strakes[1].AbsNo));
  EXPECT_EQ(text("TXT_Yield", 0), "8.50");
  for (int i = 1; i < 8; ++i)
    EXPECT_EQ(text("TXT_Mod", i), "") << i;
}

// A survey section's run without the check of the plating and
// longitudinals, or without the transverse stiffeners: what rests on the
// step left out reads N.C. with its cause, what the run computed stands.
TEST_F(RenewalWindowTest, FiguresOfAStepLeftOutReadNotComputedWithTheirCause)
{
  const std::string noLocal = "Not computed: the plating and longitudinals were not part of the run";
  const std::string noTransverse = "Not computed: the transverse stiffeners were not part of the run";
  // An ASSERT in a lambda leaves the lambda and not the test. It is there to stop before the null
  // pointer is read; the checks after the call still run.
  const auto expectNotComputed = [this](const char* name, int i, const std::string& tip) {
    const QLabel* cell = ResultLabels::FindCell(*window, name, i);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(), "N.C.") << name << " " << i;
    EXPECT_EQ(cell->toolTip().toStdString(), tip) << name << " " << i;
    EXPECT_FALSE(renewalRed(cell)) << name << " " << i;
  };
  open(2);
  run().Options.RunFlags[5] = false;
  // This ratio would normally turn the web renewal red. The cell must stay unmarked because its
  // figure was not computed, whatever the record still holds.
  angleResult().WebRenewal.Ratio = 1.5f;
  show(33);
  for (const int i : {0, 1, 5, 7})
    expectNotComputed("TXT_Thick", i, noLocal);
  // The thicknesses as gauged and the yielding check's stress stand.
  EXPECT_EQ(text("TXT_Thick", 4), "10.00");
  EXPECT_EQ(text("TXT_Thick", 6), "12.00");
  EXPECT_EQ(text("TXT_Thick", 2), "150.00");
  EXPECT_EQ(text("TXT_Thick", 3), "190.00");

  // The first step is switched on again so that the transverse stiffeners are the only step left
  // out.
  run().Options.RunFlags[5] = true;
  run().Options.RunFlags[6] = false;
  show(34);
  for (const int i : {0, 1, 3, 5})
    expectNotComputed("TXT_Thick", i, noTransverse);
  EXPECT_EQ(text("TXT_Thick", 2), "11.00");
  EXPECT_EQ(text("TXT_Thick", 4), "14.00");

  // Without the yielding check the stress and its allowable are not
  // computed.
  run().Options.RunFlags[6] = true;
  run().Options.RunFlags[3] = false;
  for (const std::int32_t kind : {32, 33}) {
    // Cells 2 and 3 hold the stress and its allowable in both views, so one check serves the
    // strake and the longitudinal.
    show(kind);
    for (const int i : {2, 3})
      expectNotComputed("TXT_Thick", i, "Not computed: the yielding check was not part of the run");
  }
}
