// The ratio window on item 4 of the example, computed: the ratio kinds of
// both lists, the ratios it writes into the arrangement and the results, the
// detailed view with its strake stepping, and the colour scale against the
// drawing's ratio classes.
#include "FM_Ratio.h"
#include "GetRatio.h"
#include "ResultClasses.h"
#include "SeptruleFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace {
class FM_RatioTest : public SeptruleFixture
{
protected:
  void open()
  {
    // Owned by the client area, as in the program.
    window = new Septrule::FM_Ratio(client.get());
    window->show();
  }

  void chooseStiffeners()
  {
    QTest::keyClick(window->CB_Ratio, Qt::Key_Down);
    ASSERT_EQ(window->CB_Ratio->currentIndex(), 1);
  }

  float strakeRatio(int b, const BhaStrakeResult& strake) { return bha().Bulkheads[b].Bands[strake.Band].Strakes[strake.StrakeNo].Result; }

  // Every strake record of the arrangement's bulkheads to `value`.
  void markStrakes(float value)
  {
    for (std::size_t b = 1; b < bha().Bulkheads.size(); ++b)
      for (std::size_t g = 1; g < bha().Bulkheads[b].Bands.size(); ++g)
        for (std::size_t k = 1; k < bha().Bulkheads[b].Bands[g].Strakes.size(); ++k)
          bha().Bulkheads[b].Bands[g].Strakes[k].Result = value;
  }

  Septrule::FM_Ratio* window = nullptr;
};

int strakeTotal(const BhaRecord& bha)
{
  int total = 0;
  for (std::size_t b = 1; b < bha.Bulkheads.size(); ++b)
    for (std::size_t g = 1; g < bha.Bulkheads[b].Bands.size(); ++g)
      total += static_cast<int>(bha.Bulkheads[b].Bands[g].Strakes.size()) - 1;
  return total;
}

// Where the arrangement's current strake is: bulkhead, band, strake.
std::tuple<int, int, int> currentStrake(const BhaRecord& bha)
{
  const BulkheadRecord& bulkhead = bha.Bulkheads[bha.CurBulkhead];
  return {bha.CurBulkhead, bulkhead.CurBand, bulkhead.Bands[bulkhead.CurBand].CurStrake};
}
} // namespace

TEST(FM_RatioCaptions, RatioKindsOfBothLists)
{
  struct Case
  {
    int kind, index;
    const char* caption;
  };
  const Case cases[] = {{0, 0, "All"},
                        {0, 1, "Thickness Load"},
                        {0, 2, "Thickness Mini"},
                        {1, 0, "All"},
                        {1, 1, "Net modulus"},
                        {1, 2, "Net shear area"},
                        {0, 3, ""},
                        {1, 4, ""},
                        {2, 0, ""},
                        {-1, 0, ""},
                        {0, -1, ""}};
  for (const Case& c : cases)
    EXPECT_EQ(Septrule::FM_Ratio::EasyRatioString(c.kind, c.index), c.caption) << c.kind << ", " << c.index;
}

TEST_F(FM_RatioTest, OpensOnTheStrakesWithAllChosen)
{
  readArrangement();
  compute();
  open();
  EXPECT_EQ(window->windowTitle(), "Ratio");
  EXPECT_EQ(window->CB_Ratio->currentText(), "Local strength - Strakes");
  EXPECT_EQ(window->OP_Ratio[0]->text(), "All");
  EXPECT_EQ(window->OP_Ratio[1]->text(), "Thickness Load");
  EXPECT_EQ(window->OP_Ratio[2]->text(), "Thickness Mini");
  EXPECT_TRUE(window->OP_Ratio[0]->isChecked());
  EXPECT_TRUE(window->OP_Ratio[3]->isHidden());
  EXPECT_TRUE(window->OP_Ratio[4]->isHidden());
  EXPECT_TRUE(window->OP_Epp[0]->isChecked());
  EXPECT_FALSE(window->BT_Strake[0]->isEnabled());
  EXPECT_FALSE(window->BT_Strake[1]->isEnabled());
  EXPECT_EQ(window->OP_Epp[1]->toolTip(), "Elementary Plate Panel");
  EXPECT_EQ(window->LB_Strake->text(), "");
  // Opening works nothing out: the refresh of the current window does.
  EXPECT_FALSE(BhaProgram::busy());
}

TEST_F(FM_RatioTest, ScaleFillsTheLegendAndAgreesWithTheDrawingClasses)
{
  open();
  const ViewOptions& view = BhaProgram::state().View;
  ASSERT_GE(view.Legend.size(), 8u);
  const char* bounds[] = {"0", "0.5", "0.8", "0.85", "0.9", "0.95", "0.975", "1"};
  const std::uint32_t fills[] = {0xFF0000, 0xFFFF00, 0x66B200, 0x00FF66, 0x00FFFF, 0x008080, 0x000080, 0x3333CC};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(window->LB_Ratio[i]->text(), bounds[i]);
    EXPECT_EQ(view.Legend[i].Color, fills[i]) << "band " << i;
    EXPECT_EQ(window->SH_Ratio[i]->objectName(), QStringLiteral("SH_Ratio_%1").arg(i));
  }
  EXPECT_EQ(window->LB_Ratio[8]->text(), QString::fromUtf8("\xE2\x88\x9E"));
  EXPECT_EQ(view.Legend[7].Text, "1 - \xE2\x88\x9E");
  EXPECT_EQ(view.Legend[0].Text, "0 - 0.5");

  // A ratio on a band's upper bound stays in that band (the bounds are
  // exceeded strictly), and just above it goes to the next: exactly 1 is
  // not in the red band.
  const float upper[] = {0.5f, 0.8f, 0.85f, 0.9f, 0.95f, 0.975f, 1.0f};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(GrKesp::Drawing::RatioClass(upper[i]), i) << upper[i];
    EXPECT_EQ(GrKesp::Drawing::RatioClass(upper[i] + 0.001f), i + 1) << upper[i];
    EXPECT_EQ(GrKesp::Drawing::RatioClassColour(view, upper[i]), fills[i]) << upper[i];
  }
  EXPECT_EQ(GrKesp::Drawing::RatioClassColour(view, 1.2f), fills[7]);
}

TEST_F(FM_RatioTest, StrakeRatiosByKind)
{
  readArrangement();
  compute();
  // A strake left unchecked has no ratio.
  BhaStrakeResult& unchecked = results().Bulkheads[1].Strakes[1];
  unchecked.Done = false;
  open();

  for (int option = 0; option < 3; ++option) {
    markStrakes(7.0f);
    window->OP_Ratio[option]->click();
    EXPECT_EQ(BhaProgram::state().View.BhaMode, 8);
    EXPECT_EQ(BhaProgram::currentKind(), 8);
    EXPECT_FALSE(Septrule::program().EppMode);
    int checked = 0;
    for (std::size_t b = 1; b < results().Bulkheads.size(); ++b)
      for (std::size_t n = 1; n < results().Bulkheads[b].Strakes.size(); ++n) {
        const BhaStrakeResult& strake = results().Bulkheads[b].Strakes[n];
        float expected = -1.0f;
        if (strake.Done) {
          expected = option == 0 ? std::max(strake.TLoadRatio, strake.TMiniRatio) : option == 1 ? strake.TLoadRatio : strake.TMiniRatio;
          ++checked;
        }
        EXPECT_FLOAT_EQ(strakeRatio(static_cast<int>(b), strake), expected)
            << "option " << option << ", bulkhead " << b << ", strake " << n;
      }
    EXPECT_GT(checked, 2);
  }
  EXPECT_FLOAT_EQ(strakeRatio(1, unchecked), -1.0f);
  EXPECT_TRUE(bha().Bulkheads[1].Bands[unchecked.Band].Strakes[unchecked.StrakeNo].RatioNotComputed) << "an unchecked strake";
  // Load and minimum ratios differ somewhere, or the kinds were not told apart.
  bool differ = false;
  for (std::size_t n = 1; n < results().Bulkheads[1].Strakes.size(); ++n)
    differ = differ || results().Bulkheads[1].Strakes[n].TLoadRatio != results().Bulkheads[1].Strakes[n].TMiniRatio;
  EXPECT_TRUE(differ);
}

TEST_F(FM_RatioTest, DetailedViewWritesThePanelsAndLeavesThemInStandard)
{
  readArrangement();
  compute();
  bha().CurBulkhead = 0;
  open();
  window->OP_Ratio[1]->click();
  window->OP_Epp[1]->click();
  EXPECT_TRUE(Septrule::program().EppMode);
  EXPECT_TRUE(window->BT_Strake[0]->isEnabled());
  EXPECT_TRUE(window->BT_Strake[1]->isEnabled());
  // The navigation fields made valid for the detailed view.
  ASSERT_EQ(bha().CurBulkhead, 1);
  const BulkheadRecord& first = bha().Bulkheads[1];
  ASSERT_EQ(first.CurBand, 1);
  EXPECT_EQ(first.Bands[1].CurStrake, 1);
  EXPECT_EQ(window->LB_Strake->text(), QStringLiteral("Strake %1").arg(first.Bands[1].Strakes[1].Number));
  // A strake picked on the drawing (the navigation fields moved, then the
  // window refreshed): the label follows.
  ASSERT_GE(first.Bands.size(), 3u);
  bha().Bulkheads[1].CurBand = 2;
  bha().Bulkheads[1].Bands[2].CurStrake = 1;
  window->RefreshControls();
  EXPECT_EQ(window->LB_Strake->text(), QStringLiteral("Strake %1").arg(first.Bands[2].Strakes[1].Number));
  bha().Bulkheads[1].CurBand = 1;

  int panels = 0;
  for (std::size_t b = 1; b < results().Bulkheads.size(); ++b)
    for (std::size_t n = 1; n < results().Bulkheads[b].Strakes.size(); ++n) {
      const BhaStrakeResult& strake = results().Bulkheads[b].Strakes[n];
      EXPECT_FLOAT_EQ(strakeRatio(static_cast<int>(b), strake), -1.0f) << "strakes uncoloured in the detailed view";
      for (int e = 1; e <= strake.NbEpp; ++e) {
        EXPECT_FLOAT_EQ(strake.Epp[e].Ratio, strake.Epp[e].TLoadRatio);
        ++panels;
      }
    }
  EXPECT_GT(panels, 2);

  // Back to the standard view: the panels keep what they had.
  BhaStrakeResult& strake = results().Bulkheads[1].Strakes[1];
  ASSERT_GE(strake.NbEpp, 1);
  strake.Epp[1].Ratio = 0.123f;
  window->OP_Epp[0]->click();
  EXPECT_FALSE(Septrule::program().EppMode);
  EXPECT_FALSE(window->BT_Strake[1]->isEnabled());
  EXPECT_EQ(window->LB_Strake->text(), "");
  EXPECT_FLOAT_EQ(strake.Epp[1].Ratio, 0.123f);
  EXPECT_FLOAT_EQ(strakeRatio(1, strake), strake.Done ? strake.TLoadRatio : -1.0f);
}

TEST_F(FM_RatioTest, StiffenerRatiosByKind)
{
  readArrangement();
  compute();
  // A stiffener that could not be calculated has no ratio on any span.
  ASSERT_GE(results().Bulkheads[1].Stiffeners.size(), 3u);
  BhaStiffenerResult& failed = results().Bulkheads[1].Stiffeners[2];
  failed.NotCalc = 1;
  open();
  window->OP_Epp[1]->click(); // a strake view choice, not a stiffener one
  markStrakes(7.0f);
  chooseStiffeners();
  EXPECT_EQ(window->OP_Ratio[0]->text(), "All");
  EXPECT_EQ(window->OP_Ratio[1]->text(), "Net modulus");
  EXPECT_EQ(window->OP_Ratio[2]->text(), "Net shear area");
  EXPECT_TRUE(window->OP_Ratio[0]->isChecked());
  EXPECT_EQ(BhaProgram::state().View.BhaMode, 9);
  EXPECT_EQ(BhaProgram::currentKind(), 9);
  EXPECT_FALSE(Septrule::program().EppMode) << "no plate panels in the stiffener view";

  for (int option = 0; option < 3; ++option) {
    window->OP_Ratio[option]->click();
    int spans = 0;
    for (std::size_t b = 1; b < results().Bulkheads.size(); ++b)
      for (std::size_t j = 1; j < results().Bulkheads[b].Stiffeners.size(); ++j) {
        const BhaStiffenerResult& r = results().Bulkheads[b].Stiffeners[j];
        for (int s = 1; s <= r.NbSpan; ++s) {
          const BhaSpanResult& span = r.Spans[s];
          float expected = option == 0 ? std::max(span.WRatio, span.ARatio) : option == 1 ? span.WRatio : span.ARatio;
          if (r.NotCalc != 0)
            expected = -1.0f;
          EXPECT_FLOAT_EQ(bha().Bulkheads[b].Stiffeners[j].Spans[s].Result, expected)
              << "option " << option << ", " << b << "/" << j << "/" << s;
          ++spans;
        }
      }
    EXPECT_GT(spans, 2);
  }
  ASSERT_GE(failed.NbSpan, 1);
  EXPECT_FLOAT_EQ(bha().Bulkheads[1].Stiffeners[2].Spans[1].Result, -1.0f);
  EXPECT_TRUE(bha().Bulkheads[1].Stiffeners[2].Spans[1].RatioNotComputed) << "a stiffener not calculated";
  EXPECT_TRUE(bha().Bulkheads[1].Stiffeners[2].Brackets[1].RatioNotComputed) << "and its end bracket";
  EXPECT_FALSE(bha().Bulkheads[1].Stiffeners[1].Spans[1].RatioNotComputed);
  // No strake ratio written in the stiffener view.
  EXPECT_FLOAT_EQ(bha().Bulkheads[1].Bands[1].Strakes[1].Result, 7.0f);
}

// A bulkhead the run did not choose, or a step it did not make, has no
// ratio of this run: its strakes read not computed, never a ratio an
// earlier run or view left, and the legend says so.
TEST_F(FM_RatioTest, BulkheadsNotChosenAndStepsNotMadeAreNotComputed)
{
  readArrangement();
  compute();
  ASSERT_GE(bha().Bulkheads.size(), 3u);
  results().Run.Chosen[2] = false;
  // A choice list shorter than the results is read no further than its end.
  results().Run.Chosen.resize(3);
  markStrakes(7.0f);
  open();
  window->OP_Ratio[0]->click();
  const BhaStrakeRecord& notChosen = bha().Bulkheads[2].Bands[1].Strakes[1];
  EXPECT_FLOAT_EQ(notChosen.Result, -1.0f);
  EXPECT_TRUE(notChosen.RatioNotComputed);
  const BhaStrakeRecord& beyondTheList = bha().Bulkheads[3].Bands[1].Strakes[1];
  EXPECT_TRUE(beyondTheList.RatioNotComputed);
  const BhaStrakeResult& strake = results().Bulkheads[1].Strakes[1];
  ASSERT_TRUE(strake.Done);
  EXPECT_FLOAT_EQ(strakeRatio(1, strake), std::max(strake.TLoadRatio, strake.TMiniRatio));
  EXPECT_FALSE(bha().Bulkheads[1].Bands[strake.Band].Strakes[strake.StrakeNo].RatioNotComputed);
  const std::vector<LegendEntry>& legend = BhaProgram::state().View.Legend;
  ASSERT_EQ(legend.size(), 9u);
  EXPECT_EQ(legend[8].Text, "not computed");
  EXPECT_EQ(legend[8].Color, GetRatio::NotComputedColour);

  // Without the plating step no strake has a ratio.
  markStrakes(7.0f);
  results().Run.Compute[1] = false;
  window->OP_Ratio[1]->click();
  EXPECT_FLOAT_EQ(bha().Bulkheads[1].Bands[1].Strakes[1].Result, -1.0f);
  EXPECT_TRUE(bha().Bulkheads[1].Bands[1].Strakes[1].RatioNotComputed);

  // Every bulkhead chosen and the plating computed: nothing is not computed,
  // and the legend holds the bands alone.
  results().Run.Chosen.assign(bha().Bulkheads.size(), true);
  results().Run.Compute[1] = true;
  window->OP_Ratio[1]->click();
  EXPECT_FALSE(notChosen.RatioNotComputed);
  EXPECT_EQ(legend.size(), 8u);
}

TEST_F(FM_RatioTest, ResultsBeyondTheArrangementAreLeftAlone)
{
  readArrangement();
  compute();
  // Results that name what the arrangement no longer has: a strake of a
  // band it lacks, more plate panels than listed, a bulkhead and a span
  // beyond its lists.
  results().Bulkheads.push_back(results().Bulkheads[1]);
  results().Run.Chosen.push_back(true);
  BhaBulkheadResult& first = results().Bulkheads[1];
  first.Strakes[1].Band = 99;
  ASSERT_GE(first.Strakes.size(), 3u);
  ASSERT_GE(results().Bulkheads[2].Strakes.size(), 2u);
  first.Strakes[2].NbEpp = static_cast<std::int16_t>(first.Strakes[2].Epp.size() + 3);
  ASSERT_GE(first.Stiffeners.size(), 2u);
  first.Stiffeners[1].NbSpan = static_cast<std::int16_t>(bha().Bulkheads[1].Stiffeners[1].Spans.size() + 2);
  markStrakes(7.0f);
  open();
  window->OP_Epp[1]->click();
  window->OP_Epp[0]->click();
  // The others are written all the same.
  const BhaStrakeResult& other = results().Bulkheads[2].Strakes[1];
  EXPECT_FLOAT_EQ(strakeRatio(2, other), other.Done ? std::max(other.TLoadRatio, other.TMiniRatio) : -1.0f);
  EXPECT_FLOAT_EQ(strakeRatio(1, first.Strakes[2]), std::max(first.Strakes[2].TLoadRatio, first.Strakes[2].TMiniRatio));
  chooseStiffeners();
  const BhaSpanResult& span = first.Stiffeners[1].Spans[1];
  EXPECT_FLOAT_EQ(bha().Bulkheads[1].Stiffeners[1].Spans[1].Result, std::max(span.WRatio, span.ARatio));
}

TEST_F(FM_RatioTest, StrakeStepsRunThroughEveryBulkheadAndWrap)
{
  readArrangement();
  compute();
  open();
  window->OP_Epp[1]->click();
  const int total = strakeTotal(bha());
  ASSERT_GT(total, 3);

  // Forward through every strake of every bulkhead, in order, and back to
  // the start; each strake once.
  std::vector<std::tuple<int, int, int>> seen{currentStrake(bha())};
  for (int i = 0; i < total; ++i) {
    QTest::mouseClick(window->BT_Strake[1], Qt::LeftButton);
    seen.push_back(currentStrake(bha()));
  }
  EXPECT_EQ(seen.front(), std::make_tuple(1, 1, 1));
  EXPECT_EQ(seen.back(), seen.front()) << "after the last strake of the last bulkhead: bulkhead 1";
  std::vector<std::tuple<int, int, int>> sorted(seen.begin(), seen.end() - 1);
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());

  // Backwards retraces the same path.
  for (int i = total; i > 0; --i) {
    QTest::mouseClick(window->BT_Strake[0], Qt::LeftButton);
    EXPECT_EQ(currentStrake(bha()), seen[i - 1]);
  }
  const auto [b, g, k] = currentStrake(bha());
  EXPECT_EQ(window->LB_Strake->text(), QStringLiteral("Strake %1").arg(bha().Bulkheads[b].Bands[g].Strakes[k].Number));
}

TEST_F(FM_RatioTest, StrakeStepsPassOverABulkheadWithoutStrakes)
{
  readArrangement();
  // A bulkhead with no band at all, last of the arrangement.
  bha().Bulkheads.push_back(BulkheadRecord{});
  bha().CurBulkhead = static_cast<std::int16_t>(bha().Bulkheads.size() - 2);
  BulkheadRecord& last = bha().Bulkheads[bha().CurBulkhead];
  last.CurBand = static_cast<std::int32_t>(last.Bands.size() - 1);
  last.Bands.back().CurStrake = static_cast<std::int16_t>(last.Bands.back().Strakes.size() - 1);
  open();
  window->OP_Epp[1]->click();
  QTest::mouseClick(window->BT_Strake[1], Qt::LeftButton);
  EXPECT_EQ(currentStrake(bha()), std::make_tuple(1, 1, 1));
  QTest::mouseClick(window->BT_Strake[0], Qt::LeftButton);
  EXPECT_EQ(bha().CurBulkhead, static_cast<int>(bha().Bulkheads.size() - 2));

  // Made current, the empty bulkhead is left alone by the detailed view.
  bha().CurBulkhead = static_cast<std::int16_t>(bha().Bulkheads.size() - 1);
  window->OP_Ratio[1]->click();
  window->RefreshLBStrake();
  EXPECT_EQ(window->LB_Strake->text(), "");
  QTest::mouseClick(window->BT_Strake[1], Qt::LeftButton);
  EXPECT_EQ(currentStrake(bha()), std::make_tuple(1, 1, 1));
}

TEST_F(FM_RatioTest, LooksOnItemFour)
{
  readArrangement();
  compute();
  open();
  window->OP_Epp[1]->click();
  EXPECT_TRUE(window->grab().save(QString::fromStdString((scratch / "FM_Ratio.png").string())));
  if (const char* keep = std::getenv("VH_KEEP_GRABS"))
    window->grab().save(QString::fromUtf8(keep) + "/FM_Ratio.png");
}
