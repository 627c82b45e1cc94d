// The renewal window on the example's computed results (plating, ordinary
// stiffeners and renewal thicknesses): its layout by object kind and run
// mode, the values of a strake and of a stiffener's span, its red marks,
// and its strake, stiffener and span buttons.
#include "CGeoStiffSpans.h"
#include "CRuleKernel.h"
#include "FM_Renewal.h"
#include "MHyperShared.h"
#include "OutilsForms.h"
#include "SeptruleFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {
using Septrule::FM_Renewal;

// The tests recognise a mark by comparing label text colours with these two values, so both go
// through the conversion in Outils instead of being written out as RGB numbers.
const QColor renewalRed = Outils::ColourOfValue(Outils::PureRed);
const QColor renewalPlain = Outils::ColourOfValue(Outils::SystemWindowText);

// Each test first shapes the arrangement and the results, then calls open(), which builds the
// window from that state. Changes made to the data after open() show up only once the window is
// refreshed or one of its buttons is clicked.
class FM_RenewalTest : public SeptruleFixture
{
protected:
  void SetUp() override
  {
    SeptruleFixture::SetUp();
    readArrangement();
    compute(true, true, true);
    // Lists are counted from 1 here. The current position has to be bulkhead 1, band 1, strake 1,
    // because strake() and strakeResult() are fixed to that strake and the tests expect the window
    // to show the values planted there.
    bha().CurBulkhead = 1;
    bha().Bulkheads[1].CurBand = 1;
    bha().Bulkheads[1].Bands[1].CurStrake = 1;
  }

  void TearDown() override
  {
    // The window is built on the client area, and a Qt parent deletes its children. Released here,
    // before the base class tears down, it leaves its parent in time and cannot be deleted a
    // second time through the unique_ptr.
    form.reset();
    SeptruleFixture::TearDown();
  }

  // The window made for the kind and mode, as the main window makes it.
  void open(std::int32_t kind, std::int32_t calcMode = 1)
  {
    // Kind and run mode are written before the window is constructed, since the layout it opens
    // with depends on both.
    BhaProgram::currentKind() = kind;
    results().Run.CalcMode = calcMode;
    // On a second call the new window is built before the assignment destroys the old one, so for
    // a moment both exist on the client area.
    form = std::make_unique<FM_Renewal>(client.get());
  }

  // Finds a value cell by its object name, for example "TXT_Thick" and 3 give "TXT_Thick_3", at
  // whatever depth of panel or tab page it lies. A missing cell is recorded as a failure and read
  // as empty text, so a test expecting "" still fails and nothing dereferences null.
  QString text(const char* name, int index) const
  {
    auto* cell = form->findChild<QLabel*>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
    EXPECT_NE(cell, nullptr) << name << index;
    return cell ? cell->text() : QString();
  }
  // WindowText is the palette role a QLabel draws its text with, so a red mark on a value is found
  // there.
  static QColor colour(const QLabel* cell) { return cell->palette().color(QPalette::WindowText); }

  // One flag per tab, in tab order: {false, false, true, false, false} means that only the third
  // page is offered. It reads the tab's own visibility setting, which does not need the window to
  // be on screen.
  std::vector<bool> visiblePages() const
  {
    std::vector<bool> pages;
    for (int i = 0; i < form->TAB_Det->count(); ++i)
      pages.push_back(form->TAB_Det->isTabVisible(i));
    return pages;
  }

  BhaStrakeRecord& strake() { return bha().Bulkheads[1].Bands[1].Strakes[1]; }
  // The arrangement finds a strake by band and position, while the results list it by its number
  // within the bulkhead, hence the index through Number. Stiffeners below have the same index in
  // both.
  BhaStrakeResult& strakeResult() { return results().Bulkheads[1].Strakes[std::size_t(strake().Number)]; }
  SecondaryStiffRecord& stiffener(int s) { return bha().Bulkheads[1].Stiffeners[std::size_t(s)]; }
  BhaStiffenerResult& stiffenerResult(int s) { return results().Bulkheads[1].Stiffeners[std::size_t(s)]; }

  // The strake's results as known values; its governing load is load 1 of
  // panel 1, load case 1 "BULK 2" of case c.
  void knownStrake()
  {
    BhaStrakeResult& r = strakeResult();
    // A failed ASSERT leaves only this helper, and the calling test carries on with values that
    // were not all planted.
    ASSERT_TRUE(r.Done);
    ASSERT_GE(r.Epp.size(), 2u);
    strake().Th = 16.0f;
    // The figures agree with each other: 16.0 less the corrosion of 2.5 gives 13.5 net, and the
    // renewal thickness 12.25 is the larger of 8.5 (minimum) and 12.25 (load).
    strake().NetThickness = 13.5f;
    r.TRen = 12.25f;
    r.TMini = 7.0f;
    r.TRenMini = 8.5f;
    r.TLoad = 10.0f;
    r.TRenLoad = 12.25f;
    r.CorrMax = 2.5f;
    r.GovEpp = 1;
    r.Epp[1].GovLoad = 1;
    // Slot 0 is unused, so two elements are needed to hold load 1. The resize comes before the
    // writes because it may move the elements.
    r.Epp[1].Loads.resize(2);
    r.Epp[1].Loads[1].Ps = 150.0f;
    r.Epp[1].Loads[1].Pw = 45.5f;
    auto& cases = results().Bulkheads[1].LoadCases;
    // Grows the list to reach index 1 if it is shorter, but does not cut off load cases the run
    // has already produced.
    cases.resize(std::max<std::size_t>(cases.size(), 2));
    cases[1] = {3, 1, "BULK 2"};
  }

  // Declared in the fixture so that text() and visiblePages() work on whichever window open() made
  // last.
  std::unique_ptr<FM_Renewal> form;
};

TEST_F(FM_RenewalTest, NormalRunStrakeShowsRenewalThicknesses)
{
  knownStrake();
  open(6);
  EXPECT_EQ(form->windowTitle(), "Rule Scantlings");
  EXPECT_EQ(form->TX_Strake->text(), QStringLiteral("Strake N° %1").arg(strake().Number));
  EXPECT_TRUE(form->OP_StrakeStiff[0]->isChecked());
  // These tests ask isHidden() and not isVisible(): the window is not shown here, so isVisible()
  // would be false for every child, whereas isHidden() tells what the layout has hidden
  // explicitly.
  EXPECT_FALSE(form->OP_StrakeStiff[0]->isHidden());
  EXPECT_EQ(BhaProgram::currentKind(), 6) << "opening the window keeps the kind";
  // Pairs each cell with a planted value, to two decimals: ThickDet 0 and 1 take the minimum
  // thickness and its renewal, 3 and 4 the load thickness and its renewal. The empty entries are
  // cells that a normal run on a strake must leave blank.
  const struct
  {
    const char* name;
    int index;
    QString expected;
  } cells[] = {{"TXT_Thick", 0, ""},        {"TXT_Thick", 1, "16.00"},    {"TXT_Thick", 3, "12.25"},    {"TXT_ThickDet", 0, "7.00"},
               {"TXT_ThickDet", 1, "8.50"}, {"TXT_ThickDet", 3, "10.00"}, {"TXT_ThickDet", 4, "12.25"}, {"TXT_ThickDet", 5, ""},
               {"TXT_Data", 0, "2.50"},     {"TXT_Data", 1, "13.50"},     {"TXT_Yield", 0, ""},         {"TXT_Data", 2, ""}};
  for (const auto& c : cells)
    EXPECT_EQ(text(c.name, c.index), c.expected) << c.name << "_" << c.index;
  EXPECT_EQ(form->PAN_Thick->title(), "Thickness");
  EXPECT_EQ(form->LB_Thick[0]->text(), "Actual (mm)");
  EXPECT_EQ(form->LB_Thick[1]->text(), "Renewal (mm)");
  EXPECT_TRUE(form->LB_Title[0]->isHidden());
  EXPECT_TRUE(form->TXT_Thick[2]->isHidden());
  EXPECT_FALSE(form->PAN_ThickDet->isHidden());
  EXPECT_EQ(form->LB_ThickDetTitle[0]->text(), "ti");
  EXPECT_EQ(form->LB_ThickDetTitle[1]->text(), "tRi");
  EXPECT_TRUE(form->LB_ThickDetTitle[2]->isHidden());
  EXPECT_EQ(visiblePages(), std::vector<bool>({false, false, true, false, false}));
  EXPECT_FALSE(form->TXT_Data[1]->isHidden());
  EXPECT_EQ(colour(form->TXT_ThickDet[4]), renewalPlain) << "no renewalRed marks in a normal run";
  EXPECT_TRUE(form->BT_NextSpan->isHidden());
  EXPECT_TRUE(form->BT_PrevSpan->isHidden());
}

TEST_F(FM_RenewalTest, ReassessedStrakeMarksFailedRenewalsAndShowsTheLoad)
{
  knownStrake();
  // The two ratios lie on either side of 1, so exactly one renewal cell may turn red: 1.2 marks
  // the load renewal in ThickDet 4, and 0.8 leaves the minimum renewal in ThickDet 1 plain.
  strakeResult().TLoadRatio = 1.2f;
  strakeResult().TMiniRatio = 0.8f;
  open(6, 2);
  EXPECT_TRUE(form->OP_StrakeStiff[0]->isHidden()) << "no choice of kind in a reassessment";
  EXPECT_EQ(form->PAN_Thick->title(), "Reassessment");
  EXPECT_EQ(form->LB_ThickDetTitle[0]->text(), "Actual");
  EXPECT_EQ(form->LB_ThickDetTitle[1]->text(), "Renew");
  EXPECT_FALSE(form->LB_ThickDetTitle[2]->isHidden());
  EXPECT_EQ(visiblePages(), std::vector<bool>({true, false, false, false, true}));
  EXPECT_TRUE(form->LB_Gen[5]->isHidden()) << "no profile rows for a strake";
  EXPECT_TRUE(form->TXT_Data[3]->isHidden());

  EXPECT_EQ(colour(form->TXT_ThickDet[4]), renewalRed);
  EXPECT_EQ(colour(form->TXT_ThickDet[1]), renewalPlain);
  // The expected name is asked of the kernel with the same pair, 3 and 1, that knownStrake()
  // stores in load case 1, so the test does not depend on the wording.
  const QString name = QString::fromStdString(CRuleKernel::LoadCaseName(3, 1));
  // In a reassessment ThickDet 0 and 3 both repeat the actual 16.00, where a normal run shows 7.00
  // and 10.00. The required 10.00 moves to Yield 0, and the pressures of the governing load follow
  // in Yield 2 and 3.
  const struct
  {
    const char* name;
    int index;
    QString expected;
  } cells[] = {{"TXT_Thick", 1, "16.00"},   {"TXT_Thick", 3, "12.25"},    {"TXT_ThickDet", 0, "16.00"},
               {"TXT_ThickDet", 1, "8.50"}, {"TXT_ThickDet", 3, "16.00"}, {"TXT_ThickDet", 4, "12.25"},
               {"TXT_ThickDet", 5, name},   {"TXT_Yield", 0, "10.00"},    {"TXT_Yield", 1, "BULK 2 " + name + " "},
               {"TXT_Yield", 2, "150.00"},  {"TXT_Yield", 3, "45.50"},    {"TXT_Data", 0, ""}};
  for (const auto& c : cells)
    EXPECT_EQ(text(c.name, c.index), c.expected) << c.name << "_" << c.index;
  EXPECT_FALSE(text("TXT_Data", 2).isEmpty()) << "the material";

  // Ratios the other way round; then no governing panel.
  strakeResult().TLoadRatio = 1.0f;
  // The limit is exceeded strictly: the load ratio of exactly 1.0 loses its mark, while 1.01 gains
  // one.
  strakeResult().TMiniRatio = 1.01f;
  // Panels count from 1, so 0 stands for no governing panel. The cells describing the load must go
  // blank, not keep the text of the previous refresh.
  strakeResult().GovEpp = 0;
  form->RefreshControls();
  EXPECT_EQ(colour(form->TXT_ThickDet[4]), renewalPlain);
  EXPECT_EQ(colour(form->TXT_ThickDet[1]), renewalRed);
  for (int i : {0, 1, 2, 3})
    EXPECT_EQ(text("TXT_Yield", i), "") << i;
  EXPECT_EQ(text("TXT_ThickDet", 5), "");
  EXPECT_EQ(text("TXT_ThickDet", 4), "12.25") << "the renewal values stay";
}

TEST_F(FM_RenewalTest, AStrakeNotCheckedShowsOnlyItsNumber)
{
  knownStrake();
  // The planted thicknesses stay in the record, so the blank cells below can only come from the
  // Done flag.
  strakeResult().Done = false;
  open(6);
  EXPECT_EQ(form->TX_Strake->text(), QStringLiteral("Strake N° %1").arg(strake().Number));
  for (int i : {1, 3})
    EXPECT_EQ(text("TXT_Thick", i), "") << i;
  EXPECT_EQ(text("TXT_ThickDet", 4), "");
  EXPECT_EQ(text("TXT_Data", 1), "");
}

TEST_F(FM_RenewalTest, NormalRunStiffenerShowsWebAndFlangeRenewals)
{
  // ResultSwitch marks the selected stiffener, the one FindSelectedStiffener() returns. CurLevel
  // picks the bay, and the window derives the span from it: bay 2 of stiffener 2 is its span 2,
  // where the values are planted.
  stiffener(2).ResultSwitch = SuiteTrue;
  bha().Bulkheads[1].CurLevel = 2;
  BhaSpanResult& sp = stiffenerResult(2).Spans[2];
  sp.TwRen = 11.5f;
  sp.TfRen = 14.0f;
  sp.TwRenAsBuilt = 9.5f;
  sp.TfRenAsBuilt = 10.5f;
  sp.TwRenRule = 8.25f;
  sp.TfRenRule = 7.75f;
  sp.Corr = 3.0f;
  open(4);
  EXPECT_EQ(form->TX_Strake->text(), "Stiff N° 2 Span N° 2");
  const ScantlingRecord profile = CGeoStiff::SpanProfile(2, stiffener(2));
  // Thick 0 and 2 hold the present web and flange taken from the span's profile, 1 and 3 their
  // renewals. The Web and Flange pages each show the as-built based value first and the rule value
  // second. The modulus cell stays empty in a normal run.
  const struct
  {
    const char* name;
    int index;
    QString expected;
  } cells[] = {{"TXT_Thick", 0, QString::number(profile.tweb, 'f', 2)},
               {"TXT_Thick", 1, "11.50"},
               {"TXT_Thick", 2, QString::number(profile.tflan, 'f', 2)},
               {"TXT_Thick", 3, "14.00"},
               {"TXT_Web", 0, "9.50"},
               {"TXT_Flange", 0, "10.50"},
               {"TXT_Web", 1, "8.25"},
               {"TXT_Flange", 1, "7.75"},
               {"TXT_Data", 0, "3.00"},
               {"TXT_Mod", 0, ""}};
  for (const auto& c : cells)
    EXPECT_EQ(text(c.name, c.index), c.expected) << c.name << "_" << c.index;
  // Makes sure the expected text above came from a real profile and not from "0.00" on both sides.
  EXPECT_GT(profile.tweb, 0.0f);
  EXPECT_EQ(form->LB_Thick[0]->text(), "Web thick (mm)");
  EXPECT_EQ(form->LB_Thick[1]->text(), "Flange thick (mm)");
  EXPECT_FALSE(form->LB_Title[0]->isHidden());
  EXPECT_TRUE(form->LB_Thick[2]->isHidden());
  EXPECT_TRUE(form->PAN_ThickDet->isHidden());
  EXPECT_EQ(visiblePages(), std::vector<bool>({false, false, true, true, false}));
  EXPECT_TRUE(form->TXT_Data[1]->isHidden()) << "no net thickness row for a stiffener";
}

TEST_F(FM_RenewalTest, ReassessedStiffenerShowsModulusLoadAndAsBuiltValues)
{
  stiffener(1).ResultSwitch = SuiteTrue;
  bha().Bulkheads[1].CurLevel = 1;
  stiffener(1).Scant.Type = 4; // a T-bar: with its flange row
  stiffener(1).Scant.tweb = 12.0f;
  stiffener(1).Scant.tflan = 15.0f;
  // The copy is taken after the profile is set, so the as-built stiffener is a T-bar too. Only its
  // thicknesses are then changed, 13 against 12 and 16 against 15, which shows which of the two
  // arrangements a cell was read from.
  Septrule::program().AsBuilt = bha();
  Septrule::program().AsBuilt.Bulkheads[1].Stiffeners[1].Scant.tweb = 13.0f;
  Septrule::program().AsBuilt.Bulkheads[1].Stiffeners[1].Scant.tflan = 16.0f;
  BhaSpanResult& sp = stiffenerResult(1).Spans[1];
  ASSERT_GE(sp.Loads.size(), 2u);
  sp.WGross = 850.0f;
  sp.WRen = 900.0f;
  // The three ratios test the strict limit cell by cell: 1.01 marks the modulus in Thick 1,
  // exactly 1.0 leaves the web in Thick 3 plain, and 1.1 marks the flange in Thick 5.
  sp.WRatio = 1.01f;
  sp.TwRen = 10.0f;
  sp.TwRenRatio = 1.0f;
  sp.TfRen = 16.5f;
  sp.TfRenRatio = 1.1f;
  sp.WReq = 777.0f;
  sp.GovWLoad = 1;
  sp.Loads[1].Point[1].Ps = 99.0f;
  sp.Loads[1].Point[1].Pw = 11.0f;
  sp.Spacing = 0.85f;
  sp.Span = 4.2f;
  auto& cases = results().Bulkheads[1].LoadCases;
  cases.resize(std::max<std::size_t>(cases.size(), 2));
  cases[1] = {1, 0, "LIQ 1"};
  // The as-built cells, Data 4 and 6, are filled only with this flag set; it is cleared further
  // down to see them empty.
  results().Run.FullReassess = true;
  open(4, 3);

  EXPECT_EQ(form->LB_Thick[0]->text(), "Modulus (cm³)");
  EXPECT_EQ(form->LB_Thick[1]->text(), "Web thick (mm)");
  EXPECT_FALSE(form->LB_Thick[2]->isHidden());
  EXPECT_EQ(visiblePages(), std::vector<bool>({false, true, false, true, true}));
  EXPECT_EQ(colour(form->TXT_Thick[1]), renewalRed);
  EXPECT_EQ(colour(form->TXT_Thick[3]), renewalPlain);
  EXPECT_EQ(colour(form->TXT_Thick[5]), renewalRed);
  const QString name = QString::fromStdString(CRuleKernel::LoadCaseName(1, 0));
  // Thick holds pairs of present value and renewal: modulus 0 and 1, web 2 and 3, flange 4 and 5.
  // Data 3 to 6 repeat the web and flange, each with its as-built value after it.
  const struct
  {
    const char* name;
    int index;
    QString expected;
  } cells[] = {{"TXT_Thick", 0, "850.00"}, {"TXT_Thick", 1, "900.00"}, {"TXT_Thick", 2, "12.00"}, {"TXT_Thick", 3, "10.00"},
               {"TXT_Thick", 4, "15.00"},  {"TXT_Thick", 5, "16.50"},  {"TXT_Mod", 0, "777.00"},  {"TXT_Mod", 1, "LIQ 1 " + name + " "},
               {"TXT_Mod", 2, "99.00"},    {"TXT_Mod", 3, "11.00"},    {"TXT_Data", 3, "12.00"},  {"TXT_Data", 4, "13.00"},
               {"TXT_Data", 5, "15.00"},   {"TXT_Data", 6, "16.00"}};
  for (const auto& c : cells)
    EXPECT_EQ(text(c.name, c.index), c.expected) << c.name << "_" << c.index;
  // Spacing and span have three decimals, and any padding around them is not part of the check.
  EXPECT_EQ(text("TXT_Mod", 4).trimmed(), "0.850");
  EXPECT_EQ(text("TXT_Mod", 5).trimmed(), "4.200");
  EXPECT_EQ(form->LB_Gen[2]->text(), QString::fromStdString(MHyperShared::ProfileTypeName(4)));
  EXPECT_FALSE(text("TXT_Data", 7).isEmpty()) << "the attached plating";
  EXPECT_FALSE(form->LB_Gen[7]->isHidden());

  // Without the full reassessment no as-built values; a flat bar has no
  // flange row; no governing load leaves the modulus page empty.
  results().Run.FullReassess = false;
  stiffener(1).Scant.Type = 1;
  sp.GovWLoad = 0;
  form->RefreshControls();
  // Only the as-built values disappear; the present web thickness in Data 3 must survive the same
  // refresh.
  EXPECT_EQ(text("TXT_Data", 4), "");
  EXPECT_EQ(text("TXT_Data", 8), "");
  EXPECT_EQ(text("TXT_Data", 3), "12.00");
  EXPECT_TRUE(form->LB_Gen[7]->isHidden());
  EXPECT_TRUE(form->TXT_Data[6]->isHidden());
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(text("TXT_Mod", i), "") << i;
}

TEST_F(FM_RenewalTest, SpanFollowsTheBayFromStiffenerToStiffener)
{
  stiffener(1).ResultSwitch = SuiteTrue;
  // The bay is kept on the bulkhead and the span on each stiffener's result. Moving to another
  // stiffener keeps the bay and looks up the span anew.
  bha().Bulkheads[1].CurLevel = 2;
  open(4);
  EXPECT_EQ(stiffenerResult(1).CurSpan, 2);
  EXPECT_FALSE(form->BT_NextSpan->isHidden());
  EXPECT_FALSE(form->BT_NextSpan->isEnabled()) << "on the last span";
  EXPECT_TRUE(form->BT_PrevSpan->isEnabled());

  QTest::mouseClick(form->BT_Next, Qt::LeftButton);
  EXPECT_EQ(BhaMethod::FindSelectedStiffener(bha().Bulkheads[1]), 2);
  EXPECT_EQ(stiffenerResult(2).CurSpan, 2) << "the same bay";
  EXPECT_EQ(form->TX_Strake->text(), "Stiff N° 2 Span N° 2");

  // Stiffener 3 has no span in bay 2: its second span lies in a bay 3.
  stiffener(3).SpanOfBay = {0, 1, 0, 2};
  // SpanOfBay is indexed by bay and gives the span: bay 1 has span 1, bay 2 has 0 for none, bay 3
  // has span 2. Level is the way back from span to bay and must agree with it.
  stiffener(3).Spans[2].Level = 3;
  QTest::mouseClick(form->BT_Next, Qt::LeftButton);
  // Bay 2 gives 0 for this stiffener, so the window falls back to span 1 and moves the bulkhead's
  // bay to that span's own.
  EXPECT_EQ(stiffenerResult(3).CurSpan, 1);
  EXPECT_EQ(bha().Bulkheads[1].CurLevel, stiffener(3).Spans[1].Level);

  QTest::mouseClick(form->BT_NextSpan, Qt::LeftButton);
  EXPECT_EQ(stiffenerResult(3).CurSpan, 2);
  // The span buttons write the bay as well: span 2 lies in bay 3, so CurLevel goes from 1 to 3.
  EXPECT_EQ(bha().Bulkheads[1].CurLevel, 3);
  EXPECT_EQ(form->TX_Strake->text(), "Stiff N° 3 Span N° 2");
  EXPECT_FALSE(form->BT_NextSpan->isEnabled());
  QTest::mouseClick(form->BT_PrevSpan, Qt::LeftButton);
  EXPECT_EQ(stiffenerResult(3).CurSpan, 1);
  EXPECT_FALSE(form->BT_PrevSpan->isEnabled());

  QTest::mouseClick(form->BT_Previous, Qt::LeftButton);
  EXPECT_EQ(BhaMethod::FindSelectedStiffener(bha().Bulkheads[1]), 2);

  // A single-span stiffener hides both span buttons.
  stiffenerResult(2).NbSpan = 1;
  form->RefreshControls();
  EXPECT_EQ(form->TX_Strake->text(), "Stiff N° 2");
  EXPECT_TRUE(form->BT_NextSpan->isHidden());
  EXPECT_TRUE(form->BT_PrevSpan->isHidden());
}

TEST_F(FM_RenewalTest, AStrakeAfterAStiffenerKeepsNoMarkOrValueOfIt)
{
  knownStrake();
  stiffener(1).ResultSwitch = SuiteTrue;
  stiffenerResult(1).Spans[1].WRatio = 2.0f;
  stiffenerResult(1).Spans[1].TwRenRatio = 2.0f;
  open(4, 2);
  // The mark and the value must be there first, otherwise finding them gone after the switch to a
  // strake would prove nothing.
  ASSERT_EQ(colour(form->TXT_Thick[1]), renewalRed);
  ASSERT_FALSE(text("TXT_Thick", 0).isEmpty());
  BhaProgram::currentKind() = 6;
  form->RefreshControls();
  EXPECT_EQ(text("TXT_Thick", 1), "16.00");
  EXPECT_EQ(colour(form->TXT_Thick[1]), renewalPlain);
  EXPECT_EQ(colour(form->TXT_Thick[3]), renewalPlain);
  EXPECT_EQ(text("TXT_Thick", 0), "");
}

TEST_F(FM_RenewalTest, TheKindChoiceFollowsTheRunMode)
{
  open(6, 1);
  EXPECT_FALSE(form->OP_StrakeStiff[1]->isHidden());
  results().Run.CalcMode = 2; // a reassessment run since
  std::int32_t& kind = BhaProgram::currentKind();
  // The same window is laid out again for a run mode that changed after it was opened, with the
  // kind left at 6.
  form->RefreshForm(kind);
  EXPECT_TRUE(form->OP_StrakeStiff[1]->isHidden());
  EXPECT_EQ(form->PAN_Thick->title(), "Reassessment");
}

TEST_F(FM_RenewalTest, AnyOtherKindIsShownAsStiffeners)
{
  stiffener(2).ResultSwitch = SuiteTrue;
  open(5, 2); // no kind buttons to fall back on in a reassessment
  // Kind 5 is displayed as stiffeners but not rewritten to 4. The second button is checked even
  // though a reassessment hides it.
  EXPECT_EQ(BhaProgram::currentKind(), 5);
  EXPECT_TRUE(form->OP_StrakeStiff[1]->isChecked());
  EXPECT_TRUE(form->TX_Strake->text().startsWith("Stiff N° 2"));
  form->RefreshControls();
  EXPECT_EQ(text("TXT_Thick", 2), text("TXT_Data", 3)) << "the web thickness, twice";
}

TEST_F(FM_RenewalTest, StiffenersNotCalculatedOrMissing)
{
  stiffener(5).ResultSwitch = SuiteTrue;
  stiffenerResult(5).NotCalc = 1;
  open(4);
  EXPECT_EQ(form->TX_Strake->text(), "Stiff N° 5 Span N° 1");
  // The caption still names the stiffener and span; only the values are withheld when NotCalc is
  // set.
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(text("TXT_Thick", i), "") << i;
  EXPECT_EQ(text("TXT_Web", 0), "");

  // Nothing selected: the first stiffener.
  stiffener(5).ResultSwitch = SuiteFalse;
  form->RefreshControls();
  // The fallback is written back to the arrangement, not just displayed: the search now finds
  // stiffener 1 as selected.
  EXPECT_EQ(BhaMethod::FindSelectedStiffener(bha().Bulkheads[1]), 1);
  EXPECT_FALSE(text("TXT_Thick", 1).isEmpty());

  ASSERT_GE(bha().Bulkheads.size(), 3u);
  // The list has no element at all, not even the unused slot 0, so the window must not index it.
  ASSERT_EQ(bha().Bulkheads[2].Stiffeners.size(), 0u);
  bha().CurBulkhead = 2;
  form->RefreshControls();
  EXPECT_EQ(form->TX_Strake->text(), "no stiff");
  EXPECT_EQ(text("TXT_Thick", 1), "");
  EXPECT_TRUE(form->BT_NextSpan->isHidden());
}

TEST_F(FM_RenewalTest, OptionButtonsChooseTheKind)
{
  knownStrake();
  open(6);
  QTest::mouseClick(form->OP_StrakeStiff[1], Qt::LeftButton);
  EXPECT_EQ(BhaProgram::currentKind(), 4);
  EXPECT_TRUE(form->PAN_ThickDet->isHidden());
  EXPECT_TRUE(form->TX_Strake->text().startsWith("Stiff N° "));
  QTest::mouseClick(form->OP_StrakeStiff[0], Qt::LeftButton);
  EXPECT_EQ(BhaProgram::currentKind(), 6);
  EXPECT_EQ(text("TXT_Thick", 3), "12.25");
  EXPECT_EQ(text("TXT_Thick", 0), "") << "nothing of the stiffener stays";

  // The kind changed elsewhere: the buttons follow it at the next refresh.
  BhaProgram::currentKind() = 4;
  form->RefreshControls();
  EXPECT_TRUE(form->OP_StrakeStiff[1]->isChecked());
  EXPECT_TRUE(form->PAN_ThickDet->isHidden());

  // The strake buttons step by strake.
  BhaProgram::currentKind() = 6;
  form->RefreshControls();
  QTest::mouseClick(form->BT_Next, Qt::LeftButton);
  const BulkheadRecord& bulkhead = bha().Bulkheads[1];
  // Reads the number of the strake now current, since strake() stays on the first one whatever the
  // buttons do.
  const int n =
      bulkhead.Bands[std::size_t(bulkhead.CurBand)].Strakes[std::size_t(bulkhead.Bands[std::size_t(bulkhead.CurBand)].CurStrake)].Number;
  EXPECT_NE(n, strake().Number);
  EXPECT_EQ(form->TX_Strake->text(), QStringLiteral("Strake N° %1").arg(n));
}

TEST_F(FM_RenewalTest, RendersReadably)
{
  for (const auto& [kind, mode, file] : {std::tuple{6, 1, "FM_Renewal_strake.png"}, std::tuple{4, 2, "FM_Renewal_stiffener.png"}}) {
    stiffener(1).ResultSwitch = SuiteTrue;
    open(kind, mode);
    // Shown so that the layout gives the labels their real widths, which the checks below compare
    // with the text.
    form->show();
    const QImage image = form->grab().toImage();
    if (const char* keep = std::getenv("VH_KEEP_WINDOW_PICTURES"))
      image.save(QString::fromLatin1(keep) + "/" + file);
    EXPECT_FALSE(form->TXT_Thick[1]->text().isEmpty()) << file;
    // A label narrower than its text's advance would cut the value off.
    EXPECT_GE(form->TXT_Thick[1]->width(), form->TXT_Thick[1]->fontMetrics().horizontalAdvance(form->TXT_Thick[1]->text()));
    EXPECT_GE(form->TX_Strake->width(), form->TX_Strake->fontMetrics().horizontalAdvance(form->TX_Strake->text()));
  }
}
} // namespace
