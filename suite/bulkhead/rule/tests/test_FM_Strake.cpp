// The strake results window on the example's computed results: what it
// shows of a strake and of one of its plate panels, its colours, the
// governing load, a strake not checked, and its buttons.
#include "CRuleKernel.h"
#include "FM_Strake.h"
#include "OutilsForms.h"
#include "SeptruleFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
// Fixture that starts each test from computed results with strake 1 of band 1 of bulkhead 1
// current. Tests overwrite fields of those results, refresh the form and read its cells. The form
// works in two modes, whole strake or single plate panel (EPP), and most cells take their value
// from a different record in each.
class FM_StrakeTest : public SeptruleFixture
{
protected:
  void SetUp() override
  {
    SeptruleFixture::SetUp();
    readArrangement();
    compute(true, false, false);
    // These three numbers lead from bulkhead to band to strake, and the form follows them to find
    // what it shows.
    bha().CurBulkhead = 1;
    bha().Bulkheads[1].CurBand = 1;
    bha().Bulkheads[1].Bands[1].CurStrake = 1;
    form = std::make_unique<Septrule::FM_Strake>(client.get());
  }

  void TearDown() override
  {
    // The form was built on the base fixture's client, so it must be gone before the base fixture
    // tears down.
    form.reset();
    SeptruleFixture::TearDown();
  }

  // Finds a cell by object name, such as "TXT_Gen_4". A missing cell is recorded as a failure but
  // yields an empty string, so the test can run on without touching a null pointer.
  QString text(const char* name, int index) const
  {
    auto* cell = form->findChild<QLabel*>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
    EXPECT_NE(cell, nullptr) << name << index;
    return cell ? cell->text() : QString();
  }
  QColor colour(int i) const { return form->TXT_Gen[std::size_t(i)]->palette().color(QPalette::WindowText); }

  // Always strake 1 of band 1, whichever strake the form has moved to.
  BhaStrakeRecord& strake() { return bha().Bulkheads[1].Bands[1].Strakes[1]; }
  // Results are stored by the strake's Number, which runs on across the bands, and not by its
  // position in a band.
  BhaStrakeResult& result() { return results().Bulkheads[1].Strakes[std::size_t(strake().Number)]; }
  BhaBulkheadResult& bulkheadResult() { return results().Bulkheads[1]; }

  // A governing EPP 1 with load 1 of known values, and load case 1 "LIQ 1"
  // of case b.
  void knownValues()
  {
    BhaStrakeResult& r = result();
    ASSERT_GE(r.Epp.size(), 2u);
    // The strake's values differ from its panel's, so that a cell reveals which record it was read
    // from: the rounded load thickness is 13.00 for the strake and 11.00 for panel 1, the minimum
    // 9.25 against 7.50.
    r.TReqRound = 14.5f;
    r.TLoadRound = 13.0f;
    r.TMiniRound = 9.25f;
    r.TLoad = 10.75f;
    r.GovEpp = 1;
    BhaEppResult& e = r.Epp[1];
    e.GovLoad = 1;
    e.TLoad = 8.5f;
    e.TLoadRound = 11.0f;
    e.TMiniRound = 7.5f;
    e.Loads.resize(2);
    e.Loads[1].Ps = 123.4f;
    e.Loads[1].Pw = 56.7f;
    // The list is only ever lengthened, so load numbers held by other panels stay within it. Size
    // 2 is the least that makes entry 1 exist.
    bulkheadResult().LoadCases.resize(std::max<std::size_t>(bulkheadResult().LoadCases.size(), 2));
    bulkheadResult().LoadCases[1] = {2, 0, "LIQ 1   "};
    strake().Th = 15.0f;
    strake().NetThickness = 12.5f;
  }

  std::unique_ptr<Septrule::FM_Strake> form;
};

const QColor red = Outils::ColourOfValue(Outils::PureRed);
const QColor plain = Outils::ColourOfValue(Outils::SystemWindowText);

TEST_F(FM_StrakeTest, ShowsTheStrakeAgainstItsRuleValues)
{
  ASSERT_TRUE(result().Done);
  knownValues();
  form->RefreshControls();
  EXPECT_EQ(form->windowTitle(), "Rule Scantlings");
  EXPECT_EQ(form->TX_Strake->text(), QStringLiteral("Strake N° %1").arg(strake().Number));
  const QString caseName = QString::fromStdString(CRuleKernel::LoadCaseName(2, 0));
  // Cells 3 and 12 both show the net thickness. The rule cells take the rounded values, while
  // TXT_Yield_0 takes the unrounded 10.75. TXT_Yield_1 is the label without its padding, the case
  // name and a closing space.
  struct Cell
  {
    const char* name;
    int index;
    QString expected;
  } cells[] = {{"TXT_Gen", 0, "15.00"},   {"TXT_Gen", 1, "14.50"},  {"TXT_Gen", 2, ""},        {"TXT_Gen", 3, "12.50"},
               {"TXT_Gen", 4, "13.00"},   {"TXT_Gen", 5, caseName}, {"TXT_Gen", 12, "12.50"},  {"TXT_Gen", 13, "9.25"},
               {"TXT_Gen", 14, ""},       {"TXT_Gen", 7, ""},       {"TXT_Yield", 0, "10.75"}, {"TXT_Yield", 3, "123.40"},
               {"TXT_Yield", 5, "56.70"}, {"TXT_Yield", 2, ""},     {"TXT_Data", 0, ""},       {"TXT_Yield", 1, "LIQ 1 " + caseName + " "}};
  for (const Cell& c : cells)
    EXPECT_EQ(text(c.name, c.index), c.expected) << c.name << "_" << c.index;
  EXPECT_FALSE(caseName.isEmpty());
  EXPECT_FALSE(text("TXT_Data", 1).isEmpty()) << "the material's name";
  // isHidden asks whether the widget itself was hidden, so it gives a useful answer even though
  // the form is never shown in this test.
  EXPECT_TRUE(form->TXT_Yield[6]->isHidden()) << "no spacing in strake mode";
  EXPECT_TRUE(form->LB_Yield[12]->isHidden());
}

TEST_F(FM_StrakeTest, RatiosAboveOneAreRed)
{
  const struct
  {
    float ratio;
    bool red;
  } cases[] = {{1.0f, false}, {1.01f, true}, {0.5f, false}};
  // The same ratios are tried in both modes, written to the strake or to its panel 1.
  for (bool eppMode : {false, true}) {
    form->OP_StrakeEpp_Click(eppMode ? 1 : 0);
    // The minimum ratio mirrors the load ratio about 1: 1.01 goes with 0.99 and 0.5 with 1.5. In
    // those rows exactly one of the two cells is red, so a mix-up of the cells would show; in the
    // first row both are 1 and neither is.
    for (const auto& c : cases) {
      BhaStrakeResult& r = result();
      (eppMode ? r.Epp[1].TLoadRatio : r.TLoadRatio) = c.ratio;
      (eppMode ? r.Epp[1].TMiniRatio : r.TMiniRatio) = 2.0f - c.ratio; // the other side of 1
      // The ratios were written to panel 1, so panel 1 has to be the one shown.
      r.CurEpp = 1;
      form->RefreshControls();
      EXPECT_EQ(colour(4), c.red ? red : plain) << c.ratio << (eppMode ? " EPP" : " strake");
      EXPECT_EQ(colour(13), 2.0f - c.ratio > 1.0f ? red : plain) << 2.0f - c.ratio;
    }
  }
}

TEST_F(FM_StrakeTest, NoGoverningLoadShowsNoCaseNorPressures)
{
  knownValues();
  for (bool eppMode : {false, true}) {
    // Panel 1 is the strake's governing panel, so clearing its load takes the case away in both
    // modes.
    result().Epp[1].GovLoad = 0;
    form->OP_StrakeEpp_Click(eppMode ? 1 : 0);
    EXPECT_EQ(text("TXT_Gen", 4), eppMode ? "11.00" : "13.00") << "the rule values stay";
    for (int i : {0, 1, 3, 5})
      EXPECT_EQ(text("TXT_Yield", i), "") << i;
    EXPECT_EQ(text("TXT_Gen", 5), "");
  }
  // A strake without a governing EPP (every requirement 0).
  form->OP_StrakeEpp_Click(0);
  // Restored so that the checks below depend on the missing governing panel alone.
  result().Epp[1].GovLoad = 1;
  result().GovEpp = 0;
  form->RefreshControls();
  EXPECT_EQ(text("TXT_Gen", 5), "");
  EXPECT_EQ(text("TXT_Yield", 3), "");
}

TEST_F(FM_StrakeTest, EppModeShowsThePanelWithItsSpacingAndSpan)
{
  knownValues();
  result().CurEpp = 0; // none chosen yet: the first
  QTest::mouseClick(form->OP_StrakeEpp[1], Qt::LeftButton);
  EXPECT_TRUE(Septrule::program().EppMode);
  EXPECT_EQ(result().CurEpp, 1);
  EXPECT_EQ(form->TX_Strake->text(), QStringLiteral("Strake N° %1 Epp N° 1").arg(strake().Number));
  // The rounded requirement exists for the strake only, so its cell empties in panel mode.
  EXPECT_EQ(text("TXT_Gen", 1), "");
  EXPECT_EQ(text("TXT_Gen", 4), "11.00");
  EXPECT_EQ(text("TXT_Gen", 13), "7.50");
  EXPECT_EQ(text("TXT_Yield", 0), "8.50");
  EXPECT_FALSE(form->TXT_Yield[6]->isHidden());
  EXPECT_FALSE(form->LB_Yield[12]->isHidden());

  BhaEppResult& e = result().Epp[1];
  // A panel has no size of its own here: its position in the grid of cells leads to the breadth
  // and height that become spacing and span.
  BhaCell& cell = results().Cells[1].cell(e.CellY, e.CellZ);
  cell.Breadth = 0.8f;
  cell.Height = 2.5f;
  const struct
  {
    std::int32_t direction;
    QString spacing, span;
  } cases[] = {{1, "0.800", "2.500"}, {0, "2.500", "0.800"}, {2, "PANIC", "PANIC"}, {-1, "PANIC", "PANIC"}};
  // With direction 1 the spacing is the breadth 0.8 and the span the height 2.5; direction 0 swaps
  // them. Any other number shows "PANIC" in both cells instead of a plausible figure.
  for (const auto& c : cases) {
    bha().Bulkheads[1].HV = c.direction;
    form->RefreshControls();
    EXPECT_EQ(text("TXT_Yield", 6).trimmed(), c.spacing) << c.direction;
    EXPECT_EQ(text("TXT_Yield", 7).trimmed(), c.span) << c.direction;
  }
  QTest::mouseClick(form->OP_StrakeEpp[0], Qt::LeftButton);
  EXPECT_FALSE(Septrule::program().EppMode);
  EXPECT_TRUE(form->TXT_Yield[6]->isHidden());
}

TEST_F(FM_StrakeTest, AStrakeNotCheckedShowsOnlyItsData)
{
  knownValues();
  form->RefreshControls();
  // Kept from the strake with results, to compare after moving to the one without.
  const QString title = form->TX_Strake->text();
  ASSERT_GE(bha().Bulkheads[1].Bands.size(), 3u);
  StrakeBandRecord& band = bha().Bulkheads[1].Bands[2];
  BhaStrakeRecord& other = band.Strakes[1];
  other.Th = 11.0f;
  other.NetThickness = 8.5f;
  // Only Done is cleared; the thicknesses set above come from the arrangement and therefore still
  // show.
  results().Bulkheads[1].Strakes[std::size_t(other.Number)].Done = false;
  bha().Bulkheads[1].CurBand = 2;
  band.CurStrake = 1;
  form->RefreshControls();
  EXPECT_EQ(form->TX_Strake->text(), title) << "the title still names the strake shown before";
  EXPECT_EQ(text("TXT_Gen", 0), "11.00");
  EXPECT_EQ(text("TXT_Gen", 3), "8.50");
  EXPECT_EQ(text("TXT_Gen", 12), "8.50");
  for (int i : {1, 4, 5, 13})
    EXPECT_EQ(text("TXT_Gen", i), "") << i;
  EXPECT_EQ(text("TXT_Yield", 0), "");
  EXPECT_FALSE(text("TXT_Data", 1).isEmpty());
}

TEST_F(FM_StrakeTest, WithoutResultsTheStrakeIsShownAsNotChecked)
{
  results() = {};
  // With the current numbers at 0 as well, the refresh has to settle on bulkhead 1 and band 1 by
  // itself.
  bha().CurBulkhead = 0;
  bha().Bulkheads[1].CurBand = 0;
  form->RefreshControls();
  EXPECT_EQ(bha().CurBulkhead, 1);
  EXPECT_EQ(bha().Bulkheads[1].CurBand, 1);
  EXPECT_EQ(text("TXT_Gen", 4), "");
  EXPECT_FALSE(text("TXT_Gen", 0).isEmpty());
}

TEST_F(FM_StrakeTest, ButtonsStepThroughStrakesOrPanels)
{
  form->RefreshControls();
  const BulkheadRecord& bulkhead = bha().Bulkheads[1];
  ASSERT_GE(bulkhead.Bands.size(), 3u);
  // The strake after the first: the band's second, or the next band's first.
  const bool inBand = bulkhead.Bands[1].Strakes.size() > 2;
  const int nextBand = inBand ? 1 : 2;
  const int nextStrake = inBand ? 2 : 1;
  QTest::mouseClick(form->BT_Next, Qt::LeftButton);
  EXPECT_EQ(bulkhead.CurBand, nextBand);
  EXPECT_EQ(bulkhead.Bands[std::size_t(nextBand)].CurStrake, nextStrake);
  EXPECT_EQ(form->TX_Strake->text(),
            QStringLiteral("Strake N° %1").arg(bulkhead.Bands[std::size_t(nextBand)].Strakes[std::size_t(nextStrake)].Number));
  QTest::mouseClick(form->BT_Previous, Qt::LeftButton);
  EXPECT_EQ(bulkhead.CurBand, 1);
  const StrakeBandRecord& band = bulkhead.Bands[1];
  EXPECT_EQ(band.CurStrake, 1);
  EXPECT_EQ(result().CurEpp, result().NbEpp) << "a strake entered backwards at its last panel";

  // Stepping back left the strake at its last panel; from panel 1 the next click stays within the
  // strake and reaches panel 2.
  result().CurEpp = 1;
  QTest::mouseClick(form->OP_StrakeEpp[1], Qt::LeftButton);
  ASSERT_GE(result().NbEpp, 2);
  QTest::mouseClick(form->BT_Next, Qt::LeftButton);
  EXPECT_EQ(band.CurStrake, 1);
  EXPECT_EQ(result().CurEpp, 2);
  EXPECT_EQ(form->TX_Strake->text(), QStringLiteral("Strake N° %1 Epp N° 2").arg(strake().Number));

  BhaProgram::setBusy(true); // a click during a refresh does nothing
  QTest::mouseClick(form->BT_Next, Qt::LeftButton);
  EXPECT_EQ(result().CurEpp, 2);
  BhaProgram::setBusy(false);
}

TEST_F(FM_StrakeTest, RendersReadably)
{
  // Panel mode is used because it shows the spacing and span cells too, the fuller layout.
  form->OP_StrakeEpp_Click(1);
  form->show();
  const QImage image = form->grab().toImage();
  image.save(QString::fromStdString((scratch / "strake.png").string()));
  if (const char* keep = std::getenv("VH_KEEP_WINDOW_PICTURES"))
    image.save(QString::fromLatin1(keep) + "/FM_Strake.png");
  EXPECT_GE(image.width(), form->TXT_Gen[14]->geometry().right());
  EXPECT_FALSE(form->TXT_Gen[4]->text().isEmpty());
  // A label wider than its text in its own font means that nothing is cut off.
  EXPECT_GT(form->TXT_Gen[4]->width(), form->TXT_Gen[4]->fontMetrics().horizontalAdvance(form->TXT_Gen[4]->text()));
  EXPECT_GT(form->TXT_Yield[1]->width(), form->TXT_Yield[1]->fontMetrics().horizontalAdvance(form->TXT_Yield[1]->text()));
}
} // namespace
