// The ordinary stiffener results window on item 4 of the example, computed:
// the selected stiffener's span with its values and governing loads, the
// span and stiffener steps, and the windows of a bulkhead without
// stiffeners or of a stiffener left uncalculated.
#include "BhaMethod.h"
#include "CRuleKernel.h"
#include "FM_Second.h"
#include "FiBSD2000.h"
#include "OutilsForms.h"
#include "SeptruleControls.h"
#include "SeptruleFixture.h"
#include "Vbrt.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <utility>

namespace {
// Fixture for the window's tests. Each test reads the arrangement, mostly computes it, picks or
// edits a stiffener, calls open(), then RefreshControls(), and reads the labels back. Bulkheads,
// stiffeners, spans and load cases count from 1, so a number is used as a vector index without
// shifting. Results are edited in place between refreshes, which lets a test show any value
// without a new computation.
class FM_SecondTest : public SeptruleFixture
{
protected:
  // Takes back the Install of open() before the base fixture goes down, the reverse of the order
  // in which they were set up. The window is not deleted here, because the fixture only borrows
  // it.
  void TearDown() override
  {
    Septrule::SeptruleControls::Uninstall();
    SeptruleFixture::TearDown();
  }

  // The window as the main window has it: the program's window of the
  // ordinary stiffeners, which the step routines refresh.
  void open()
  {
    // The controls are installed and the kind and detail set before the window is fetched. The
    // cast gives null if form 4 is of another class, which the assertion reports.
    Septrule::SeptruleControls::Install();
    BhaProgram::currentKind() = 4;
    BhaProgram::currentDetail() = 0;
    window = qobject_cast<Septrule::FM_Second*>(BhaProgramControls::GetObjectForm(4));
    ASSERT_NE(window, nullptr);
    window->show();
  }

  // The first calculated stiffener of the example, by bulkhead, whose
  // result has more (or not more) than one span; {0, 0} when none.
  std::pair<int, int> stiffenerWithSpans(bool multi)
  {
    // Both loops skip entry 0, which stands for no bulkhead or stiffener. That is why {0, 0} can
    // mean "none found" and why callers assert s > 0 before using the pair as indices.
    for (std::size_t b = 1; b < results().Bulkheads.size(); ++b) {
      const auto& stiffeners = results().Bulkheads[b].Stiffeners;
      for (std::size_t j = 1; j < stiffeners.size(); ++j)
        if (stiffeners[j].NotCalc == 0 && stiffeners[j].NbSpan >= 1 && (stiffeners[j].NbSpan > 1) == multi)
          return {static_cast<int>(b), static_cast<int>(j)};
    }
    return {0, 0};
  }

  // Sets the current bulkhead as well as the selection inside it, since the window needs both to
  // find the result it shows.
  void select(int b, int s)
  {
    bha().CurBulkhead = static_cast<std::int16_t>(b);
    BhaMethod::ToggleSelection(bha().Bulkheads[b].Stiffeners, s, true, false);
  }

  // Reads the general cells only; the cells of the tabs are read through window directly.
  QString text(int i) const { return window->TXT_Gen[i]->text(); }
  bool red(QLabel* cell) const { return cell->palette().color(QPalette::WindowText) == QColor(255, 0, 0); }

  // Requires a truly empty text in the general cells and in all three tabs. This is stricter than
  // the state without a governing load, where the tab cells hold one space.
  void expectEmpty()
  {
    for (QLabel* cell : window->TXT_Gen)
      EXPECT_EQ(cell->text(), "") << cell->objectName().toStdString();
    for (QLabel* cell : window->TXT_Mod)
      EXPECT_EQ(cell->text(), "") << cell->objectName().toStdString();
    for (QLabel* cell : window->TXT_Shear)
      EXPECT_EQ(cell->text(), "") << cell->objectName().toStdString();
    for (QLabel* cell : window->TXT_Data)
      EXPECT_EQ(cell->text(), "") << cell->objectName().toStdString();
  }

  // Null until open() has run, so no helper that reads cells may be called before it.
  Septrule::FM_Second* window = nullptr;
};

// The expected text of a value below 10000 in magnitude. From 10000 on the window changes to an
// exponent form, so a comparison with this helper would then fail.
QString fixed2(float value)
{
  return QString::fromStdString(Vbrt::format(value, "0.00"));
}
} // namespace

// With a bulkhead but no stiffener chosen, the refresh itself selects stiffener 1 and shows its
// span 1. The cells are then compared with the fields of that span's result.
TEST_F(FM_SecondTest, ShowsTheFirstStiffenerWhenNoneIsSelected)
{
  readArrangement();
  compute();
  bha().CurBulkhead = 1;
  open();
  window->RefreshControls();
  EXPECT_EQ(window->windowTitle(), "Rule Scantlings");
  EXPECT_EQ(BhaMethod::FindSelectedStiffener(bha().Bulkheads[1]), 1);
  const BhaStiffenerResult& r = results().Bulkheads[1].Stiffeners[1];
  ASSERT_EQ(r.NotCalc, 0);
  EXPECT_EQ(r.CurSpan, 1);
  const QString title = r.NbSpan > 1 ? QString::fromUtf8("Stiff N° 1 Span N° 1") : QString::fromUtf8("Stiff N° 1");
  EXPECT_EQ(window->TX_Second->text(), title);

  const BhaSpanResult& p = r.Spans[1];
  EXPECT_EQ(text(0), fixed2(p.WGross));
  EXPECT_EQ(text(1), fixed2(p.WLimit));
  EXPECT_EQ(text(2), "");
  EXPECT_EQ(text(4), fixed2(p.WReq));
  EXPECT_EQ(text(6), fixed2(p.ANet));
  EXPECT_EQ(text(7), fixed2(p.AReq));
  // GovWPoint and GovWLoad are used as indices just below, and 0 means that there is none, so both
  // are asserted first.
  ASSERT_GT(p.GovWPoint, 0);
  EXPECT_EQ(text(3), fixed2(p.WNet[p.GovWPoint]));
  ASSERT_GT(p.GovWLoad, 0);
  const BhaLoadCase& lc = results().Bulkheads[1].LoadCases[p.GovWLoad];
  const QString caseName = QString::fromStdString(CRuleKernel::LoadCaseName(lc.Case, lc.Variant));
  EXPECT_FALSE(caseName.isEmpty());
  EXPECT_EQ(text(5), caseName);
  for (int i = 9; i <= 14; ++i)
    EXPECT_EQ(text(i), "") << i;

  // The modulus tab: the governing load's requirement, its origin and case,
  // the pressures of its first point, spacing and span.
  std::string label = lc.Label;
  // Cuts the padding off the label, so "LIQ 1   " becomes "LIQ 1". For a label of spaces alone the
  // search gives npos, npos + 1 wraps to 0, and the erase empties the string.
  label.erase(label.find_last_not_of(' ') + 1);
  EXPECT_EQ(window->TXT_Mod[0]->text(), fixed2(p.WReq));
  EXPECT_EQ(window->TXT_Mod[1]->text(), QString::fromStdString(label) + " " + caseName);
  EXPECT_EQ(window->TXT_Mod[2]->text(), fixed2(p.Loads[p.GovWLoad].Point[1].Ps));
  EXPECT_EQ(window->TXT_Mod[3]->text(), fixed2(p.Loads[p.GovWLoad].Point[1].Pw));
  EXPECT_EQ(window->TXT_Mod[5]->text(), QString::fromStdString(Vbrt::format(p.Spacing, "###0.000")));
  EXPECT_EQ(window->TXT_Mod[6]->text(), QString::fromStdString(Vbrt::format(p.Span, "###0.000")));
  // The expected texts above come from the same formatter, so the point and the three decimals
  // after it are checked on their own as well.
  EXPECT_TRUE(window->TXT_Mod[5]->text().contains('.'));
  EXPECT_EQ(window->TXT_Mod[5]->text().section('.', 1).size(), 3);
  EXPECT_EQ(window->TXT_Data[0]->text(), "");
  const std::string material =
      FiBSD2000::GetMaterialName(BhaMethod::SpanMaterial(1, bha().Bulkheads[1].Stiffeners[1]), BhaProgram::state().Bsd);
  EXPECT_FALSE(material.empty());
  EXPECT_EQ(window->TXT_Data[1]->text(), QString::fromStdString(material));

  // The tabs as the window names them.
  ASSERT_EQ(window->TabLoads->count(), 3);
  EXPECT_EQ(window->TabLoads->tabText(0), "Modulus");
  EXPECT_EQ(window->TabLoads->tabText(1), "Shear Area");
  EXPECT_EQ(window->TabLoads->tabText(2), "Data");
  EXPECT_EQ(window->TXT_Gen[13]->objectName(), "TXT_Gen_13");
}

// Reduces a computed result to one span by hand and then changes MultiSpan alone, to separate what
// depends on each.
TEST_F(FM_SecondTest, SingleSpanHidesTheSpanButtonsAndWhereTheMaximumIs)
{
  readArrangement();
  compute();
  // Item 4's stiffeners are all continuous: the first one's result cut
  // down to its first span, as the check stores a single span.
  const int b = 1, s = 1;
  BhaStiffenerResult& r = results().Bulkheads[b].Stiffeners[s];
  ASSERT_GE(r.NbSpan, 1);
  // The three edits belong together: a size of 2 keeps the unused entry 0 and span 1, which agrees
  // with NbSpan = 1.
  r.NbSpan = 1;
  r.MultiSpan = false;
  r.Spans.resize(2);
  BhaSpanResult& p = r.Spans[1];
  ASSERT_GT(p.GovWLoad, 0);
  // Point 1 is the one shown as "Start". It is set already here, so the empty cell below comes
  // from the single span and not from a missing point.
  p.GovWPoint = 1;
  p.GovAPoint = 1;
  select(b, s);
  open();
  window->RefreshControls();
  EXPECT_EQ(window->TX_Second->text(), QString::fromUtf8("Stiff N° %1").arg(s));
  EXPECT_TRUE(window->BT_NextSpan->isHidden());
  EXPECT_TRUE(window->BT_PrevSpan->isHidden());
  EXPECT_EQ(window->TXT_Mod[4]->text(), "");
  // With a governing shear load the cell is empty because the span is single; without one the
  // whole tab holds a space.
  EXPECT_EQ(window->TXT_Shear[4]->text(), p.GovALoad != 0 ? "" : " ");
  EXPECT_EQ(window->TXT_Mod[0]->text(), fixed2(p.WReq));

  // The same span as one of a continuous stiffener tells where its
  // maximum is.
  r.MultiSpan = true;
  // NbSpan is still 1 here, so it is MultiSpan and not the number of spans that brings the place
  // of the maximum into view.
  window->RefreshControls();
  EXPECT_EQ(window->TXT_Mod[4]->text(), "Start");
}

// Walks from span 1 to the last and one step back, checking title, values and which of the two
// buttons is enabled.
TEST_F(FM_SecondTest, SpansOfAContinuousStiffenerStepWithoutWrapping)
{
  readArrangement();
  compute();
  const auto [b, s] = stiffenerWithSpans(true);
  ASSERT_GT(s, 0) << "item 4 has a continuous stiffener";
  const BhaStiffenerResult& r = results().Bulkheads[b].Stiffeners[s];
  const int n = r.NbSpan;
  select(b, s);
  // Cleared so that the level found after the refresh is the one the refresh wrote.
  bha().Bulkheads[b].CurLevel = 0;
  open();
  window->RefreshControls();
  EXPECT_EQ(window->TX_Second->text(), QString::fromUtf8("Stiff N° %1 Span N° 1").arg(s));
  EXPECT_FALSE(window->BT_NextSpan->isHidden());
  EXPECT_FALSE(window->BT_PrevSpan->isHidden());
  EXPECT_TRUE(window->BT_NextSpan->isEnabled());
  EXPECT_FALSE(window->BT_PrevSpan->isEnabled());
  // The bay of the span shown becomes the bulkhead's current one.
  EXPECT_EQ(bha().Bulkheads[b].CurLevel, bha().Bulkheads[b].Stiffeners[s].Spans[1].Level);
  // Indexed by GovWPoint - 1, so point 1 is "Start", 2 is "End" and 3 is "Between"; the range is
  // asserted before the lookup.
  const QString places[] = {"Start", "End", "Between"};
  const BhaSpanResult& first = r.Spans[1];
  ASSERT_NE(first.GovWLoad, 0);
  ASSERT_TRUE(first.GovWPoint >= 1 && first.GovWPoint <= 3);
  EXPECT_EQ(window->TXT_Mod[4]->text(), places[first.GovWPoint - 1]);

  // Span 1 is already shown, so n - 1 clicks reach span n. r refers to the live result, hence
  // CurSpan changes with each click.
  for (int sp = 2; sp <= n; ++sp) {
    QTest::mouseClick(window->BT_NextSpan, Qt::LeftButton);
    EXPECT_EQ(r.CurSpan, sp);
    EXPECT_EQ(window->TX_Second->text(), QString::fromUtf8("Stiff N° %1 Span N° %2").arg(s).arg(sp));
    EXPECT_EQ(window->TXT_Gen[0]->text(), fixed2(r.Spans[sp].WGross));
    EXPECT_TRUE(window->BT_PrevSpan->isEnabled());
  }
  EXPECT_FALSE(window->BT_NextSpan->isEnabled()) << "last span";
  QTest::mouseClick(window->BT_PrevSpan, Qt::LeftButton);
  EXPECT_EQ(r.CurSpan, n - 1);
  EXPECT_TRUE(window->BT_NextSpan->isEnabled());
}

// Unlike the span buttons, the stiffener buttons wrap round at the ends.
TEST_F(FM_SecondTest, StiffenerStepsMoveTheSelection)
{
  readArrangement();
  compute();
  // The vector has an unused entry 0, so its size is one more than the number of stiffeners.
  const int count = static_cast<int>(bha().Bulkheads[1].Stiffeners.size()) - 1;
  ASSERT_GE(count, 2);
  select(1, 1);
  open();
  window->RefreshControls();
  QTest::mouseClick(window->BT_Next, Qt::LeftButton);
  EXPECT_EQ(BhaMethod::FindSelectedStiffener(bha().Bulkheads[1]), 2);
  EXPECT_TRUE(window->TX_Second->text().startsWith(QString::fromUtf8("Stiff N° 2")));
  // From stiffener 2 the first click goes to 1 and the second wraps to the last; with 5 stiffeners
  // the path is 2, 1, 5.
  QTest::mouseClick(window->BT_Previous, Qt::LeftButton);
  QTest::mouseClick(window->BT_Previous, Qt::LeftButton);
  EXPECT_EQ(BhaMethod::FindSelectedStiffener(bha().Bulkheads[1]), count);
  EXPECT_TRUE(window->TX_Second->text().startsWith(QString::fromUtf8("Stiff N° %1").arg(count)));

  // The steps do nothing while the program is busy.
  BhaProgram::setBusy(true);
  QTest::mouseClick(window->BT_Next, Qt::LeftButton);
  EXPECT_EQ(BhaMethod::FindSelectedStiffener(bha().Bulkheads[1]), count);
  // The busy flag belongs to the program and not to this window, so it is cleared before the test
  // ends.
  BhaProgram::setBusy(false);
}

TEST_F(FM_SecondTest, RatiosAboveOneAreRedAndExactlyOneIsNot)
{
  readArrangement();
  compute();
  select(1, 1);
  BhaSpanResult& p = results().Bulkheads[1].Stiffeners[1].Spans[1];
  open();
  struct Case
  {
    float wRatio, aRatio;
    bool wRed, aRed;
  };
  // The second and third rows put just one ratio above 1, which shows that cell 4 follows WRatio
  // and cell 7 follows ARatio independently. The last row comes after a red cell 7 and so also
  // proves that the colour is taken back.
  const Case cases[] = {{1.0f, 1.0f, false, false}, {1.01f, 0.5f, true, false}, {0.2f, 1.2f, false, true}, {0.99f, 0.99f, false, false}};
  for (const Case& c : cases) {
    p.WRatio = c.wRatio;
    p.ARatio = c.aRatio;
    window->RefreshControls();
    EXPECT_EQ(red(window->TXT_Gen[4]), c.wRed) << c.wRatio;
    EXPECT_EQ(red(window->TXT_Gen[7]), c.aRed) << c.aRatio;
    EXPECT_FALSE(red(window->TXT_Gen[3]));
    EXPECT_FALSE(red(window->TXT_Gen[10]));
  }
}

TEST_F(FM_SecondTest, LargeValuesTakeTheExponentForm)
{
  readArrangement();
  compute();
  select(1, 1);
  BhaSpanResult& p = results().Bulkheads[1].Stiffeners[1].Spans[1];
  struct Case
  {
    float value;
    const char* shown;
  };
  // The change falls at 10000 and goes by magnitude: 9999.99 keeps two decimals, 10000 becomes
  // "1.00 E4", and 123456 is 1.23456 times ten to the fifth, shown as "1.23 E5". The sign is kept,
  // so -20000 changes form while -9999 does not.
  const Case cases[] = {{9999.99f, "9999.99"},   {10000.0f, "1.00 E4"},  {123456.0f, "1.23 E5"},
                        {-20000.0f, "-2.00 E4"}, {-9999.0f, "-9999.00"}, {12.344f, "12.34"}};
  open();
  for (const Case& c : cases) {
    p.WGross = c.value;
    p.ANet = c.value;
    window->RefreshControls();
    EXPECT_EQ(text(0), c.shown) << c.value;
    EXPECT_EQ(text(6), c.shown) << c.value;
  }
}

TEST_F(FM_SecondTest, WithoutAGoverningLoadTheTabsHoldABlank)
{
  readArrangement();
  compute();
  select(1, 1);
  BhaSpanResult& p = results().Bulkheads[1].Stiffeners[1].Spans[1];
  // Both are cleared because each tab depends on its own governing load: modulus on GovWLoad,
  // shear area on GovALoad.
  p.GovWLoad = 0;
  p.GovALoad = 0;
  open();
  window->RefreshControls();
  for (QLabel* cell : window->TXT_Mod)
    EXPECT_EQ(cell->text(), " ") << cell->objectName().toStdString();
  for (QLabel* cell : window->TXT_Shear)
    EXPECT_EQ(cell->text(), " ") << cell->objectName().toStdString();
  EXPECT_EQ(text(5), "");
  EXPECT_EQ(text(8), "");
  // The requirement in the general cells does not depend on a governing load and stays.
  EXPECT_EQ(text(4), fixed2(p.WReq));
}

TEST_F(FM_SecondTest, StiffenerNotCalculatedShowsNothing)
{
  readArrangement();
  compute();
  select(1, 1);
  open();
  window->RefreshControls();
  // Proves that the cells were filled before, so that finding them empty later means the refresh
  // cleared them.
  ASSERT_NE(text(0), "");
  results().Bulkheads[1].Stiffeners[1].NotCalc = 1;
  window->RefreshControls();
  EXPECT_EQ(window->TX_Second->text(), "stiff not calculated");
  expectEmpty();
}

TEST_F(FM_SecondTest, BulkheadWithoutStiffenersShowsNoStiff)
{
  readArrangement();
  compute();
  select(1, 1);
  open();
  window->RefreshControls();
  // Leaves only the unused entry 0. The results still hold their stiffeners, so "no stiff" is
  // decided by the arrangement.
  bha().Bulkheads[1].Stiffeners.resize(1);
  window->RefreshControls();
  EXPECT_EQ(window->TX_Second->text(), "no stiff");
  expectEmpty();
  EXPECT_TRUE(window->BT_NextSpan->isHidden());
  EXPECT_TRUE(window->BT_PrevSpan->isHidden());
}

TEST_F(FM_SecondTest, BeforeAnyRunTheStiffenerReadsNotCalculated)
{
  readArrangement();
  // Bulkhead 0 is no bulkhead; the refresh has to move it to 1 before it looks for a stiffener. No
  // computation has run at this point.
  bha().CurBulkhead = 0;
  open();
  window->RefreshControls();
  EXPECT_EQ(bha().CurBulkhead, 1);
  EXPECT_EQ(window->TX_Second->text(), "stiff not calculated");
  expectEmpty();
  EXPECT_TRUE(window->BT_NextSpan->isHidden());
}

TEST_F(FM_SecondTest, LooksOnItemFour)
{
  readArrangement();
  compute();
  const auto [b, s] = stiffenerWithSpans(true);
  ASSERT_GT(s, 0);
  select(b, s);
  open();
  window->RefreshControls();
  EXPECT_TRUE(window->grab().save(QString::fromStdString((scratch / "FM_Second.png").string())));
  // The picture always goes to the scratch folder; a second copy is kept only when this variable
  // names a folder.
  if (const char* keep = std::getenv("VH_KEEP_GRABS"))
    window->grab().save(QString::fromUtf8(keep) + "/FM_Second.png");
}
