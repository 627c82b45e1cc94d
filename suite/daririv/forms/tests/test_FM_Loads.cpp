// The loads window on the example's torsion model: the rule extremes of
// the wave cases as the formulas give them, the rule container torque, the
// user's values kept while the rule applies, one undo step per edit that
// changes the loads, no undo step for the case shown, what is no number
// refused, and the results' own stations left alone.

#include "DaririvMainTest.h"
#include "DaririvProgram.h"
#include "FIke2.h"
#include "FM_Main.h"
#include "FM_Save.h"
#include "MHyperShared.h"
#include "FM_Loads.h"
#include "TorControls.h"
#include "TorRunHvr.h"
#include "ZqInput.h"
#include "ZqToolbar.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace Daririv;

namespace {
class FM_LoadsTest : public DaririvMainTest
{
protected:
  void SetUp() override
  {
    DaririvMainTest::SetUp();
    startOnItem(3);
    ASSERT_EQ(SuiteList::upperBound(model().Holds), 2);
    ASSERT_NE(model().HasResults, SuiteFalse);
  }
  static DaririvModel& model() { return program().Model; }
  static void enter(ZqInput& box, const QString& text)
  {
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, text);
    QTest::keyClick(&box, Qt::Key_Return);
  }
  // The number a label shows ("-271 853." is -271853).
  static double shownNumber(const QLabel& label)
  {
    QString text = label.text();
    text.remove(QLatin1Char(' '));
    if (text.endsWith(QLatin1Char('.')))
      text.chop(1);
    return text.toDouble();
  }
};

// The rule torque and horizontal shear force of wave case 1 or 2 at x, as
// the rule writes them.
struct LoadsTestRuleWave
{
  double L, B, T, CB, Cw, H, n;
  double torque(int waveCase, double x) const
  {
    const double xi = waveCase == 1 ? x : L - x;
    return H * L / 4.0 * n * (1.0 - std::cos(6.283186 * xi / L)) * 0.38 * B * B * Cw * Cw;
  }
  double shear(int waveCase, double x) const
  {
    const double xi = waveCase == 1 ? x : L - x;
    return H * L / 4.0 * n * std::sin(6.283186 * xi / L) * 2.8 * T * CB;
  }
};
} // namespace

TEST_F(FM_LoadsTest, ShowsTheRuleExtremesOfTheWaveCases)
{
  const BsdRecord& bsd = program().Bsd;
  ASSERT_EQ(bsd.SdN[2], 1) << "unrestricted navigation";
  ASSERT_NE(model().CwIsUser, SuiteFalse);
  ASSERT_EQ(model().HIsUser, SuiteFalse);
  // L 217, B 32.26, T 14.2, CB 0.86; the model's own Cw 0.915, the rule's H.
  LoadsTestRuleWave rule{bsd.Sd[1], bsd.Sd[2], bsd.Sd[6], bsd.Sd[9], model().CwUser, 0.0, 1.0};
  rule.H = 8.13 - std::pow((250.0 - 0.7 * rule.L) / 125.0, 3.0);
  EXPECT_NEAR(rule.H, 7.6466, 1e-3);
  const TorRunHvr::OutputStations stations = TorRunHvr::PlaceOutputStations(model());
  ASSERT_EQ(stations.NX, 50);

  FM_Loads window;
  window.show();
  window.RefreshControls();
  EXPECT_EQ(window.ViewCase(), 1);
  EXPECT_TRUE(window.OP_View[0]->isChecked());
  for (int waveCase = 1; waveCase <= 2; ++waveCase) {
    if (waveCase == 2)
      window.OP_View[1]->click();
    EXPECT_EQ(window.ViewCase(), waveCase);
    std::vector<double> torques, shears;
    for (std::size_t k = 1; k <= 50; ++k) {
      torques.push_back(rule.torque(waveCase, stations.Xout[k]));
      shears.push_back(rule.shear(waveCase, stations.Xout[k]));
    }
    const double expected[4] = {*std::max_element(torques.begin(), torques.end()), *std::min_element(torques.begin(), torques.end()),
                                *std::max_element(shears.begin(), shears.end()), *std::min_element(shears.begin(), shears.end())};
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_NEAR(shownNumber(*window.LB_View[i]), expected[i], 1.0) << "case " << waveCase << " label " << i;
  }
  // The torque of case 1 peaks where the holds come nearest to L / 2, in
  // hundreds of thousands of kN·m, and the labels group the thousands.
  EXPECT_GT(shownNumber(*window.LB_View[0]), 1.0e5);
  EXPECT_TRUE(window.LB_View[0]->text().contains(QLatin1Char(' ')));
  // Showing another case is no change of the model.
  EXPECT_TRUE(program().UndoText.empty());
  EXPECT_NE(model().HasResults, SuiteFalse);
  // H and Cw as the rule gives them, shown beside the user's.
  EXPECT_EQ(window.FTX_RuleWave[0]->text(), QString::number(model().HRule, 'f', 2));
  EXPECT_FALSE(window.FTX_RuleWave[1]->isEnabled());
  EXPECT_TRUE(window.FTX_RuleWave[1]->text().isEmpty());
  EXPECT_EQ(window.FTX_Coef[1]->text(), "0.98") << "0.95 x 0.86 + 0.165";
  EXPECT_EQ(window.FTX_Coef[0]->text(), "0.92");
  EXPECT_FALSE(window.OP_Rule->isChecked());
  for (QPushButton* button : window.BT_View)
    EXPECT_TRUE(button->isEnabled());
}

// 2 tiers and 10 stacks over a breadth of 32 m: the rule's peak container
// torque is half of 31.4 B rows tiers, at L / 2. Each entry is one undo
// step that makes the results stale.
TEST_F(FM_LoadsTest, TheRuleContainerTorqueOfStacksAndTiers)
{
  program().Bsd.Sd[2] = 32.0f;
  FM_Loads window;
  window.show();
  window.RefreshControls();
  window.TAB_Loads->setCurrentIndex(1);
  EXPECT_EQ(window.ViewCase(), 3);
  ASSERT_TRUE(window.OP_RuleTorque[0]->isChecked());
  ASSERT_TRUE(window.FTX_Slot[0]->isEnabled());
  EXPECT_FALSE(window.FTX_Torque[2]->isEnabled());
  enter(*window.FTX_Slot[0], QStringLiteral("10"));
  EXPECT_EQ(program().UndoText, "Load changes");
  EXPECT_EQ(model().HasResults, SuiteFalse);
  EXPECT_EQ(model().CtnNRow, 10);
  program().UndoText.clear();
  enter(*window.FTX_Slot[1], QStringLiteral("2"));
  EXPECT_EQ(program().UndoText, "Load changes");
  EXPECT_EQ(program().UndoModel.CtnNRow, 10) << "the undo copy is the model before this entry";
  EXPECT_EQ(model().CtnNTier, 2);
  EXPECT_EQ(window.FTX_Torque[1]->text(), "10048");
  EXPECT_EQ(window.FTX_Torque[0]->text(), "108.500");
  EXPECT_LE(model().RuleTorqueExtremes[3][1], 10048.0f + 0.5f);
  EXPECT_GT(model().RuleTorqueExtremes[3][1], 0.9f * 10048.0f) << "the holds reach near L / 2";

  // The user's torque: the stacks and tiers stay, their boxes emptied and
  // disabled; the user's abscissa and torque taken.
  window.OP_RuleTorque[1]->click();
  EXPECT_NE(model().CtnIsUser, SuiteFalse);
  EXPECT_FALSE(window.FTX_Slot[0]->isEnabled());
  EXPECT_TRUE(window.FTX_Slot[0]->text().isEmpty());
  EXPECT_EQ(model().CtnNRow, 10);
  enter(*window.FTX_Torque[2], QStringLiteral("120.5"));
  enter(*window.FTX_Torque[3], QStringLiteral("-25000"));
  EXPECT_FLOAT_EQ(model().XUser, 120.5f);
  EXPECT_FLOAT_EQ(model().CtnUser, -25000.0f);
  EXPECT_EQ(window.FTX_Torque[3]->text(), "-25000");
}

// Checking "Use rule value" keeps what the box held as the user's value,
// unchecking shows it again, whole.
TEST_F(FM_LoadsTest, TheUsersValueOutlivesTheRule)
{
  FM_Loads window;
  window.show();
  window.RefreshControls();
  window.OP_Rule->click();
  EXPECT_EQ(model().CwIsUser, SuiteFalse);
  EXPECT_FLOAT_EQ(model().CwUser, 0.915f);
  EXPECT_FALSE(window.FTX_Coef[0]->isEnabled());
  EXPECT_TRUE(window.FTX_Coef[0]->text().isEmpty());
  EXPECT_EQ(program().UndoText, "Load changes");

  window.OP_Rule->click();
  EXPECT_NE(model().CwIsUser, SuiteFalse);
  EXPECT_TRUE(window.FTX_Coef[0]->isEnabled());
  EXPECT_EQ(window.FTX_Coef[0]->text(), "0.92");
  // Another entry leaves the shown value's whole number alone.
  window.OP_RuleWave[1]->click();
  enter(*window.FTX_RuleWave[1], QStringLiteral("7.25"));
  EXPECT_NE(model().HIsUser, SuiteFalse);
  EXPECT_FLOAT_EQ(model().HUser, 7.25f);
  EXPECT_FLOAT_EQ(model().CwUser, 0.915f);
}

// What is not a number, or lies outside the box's bounds, is refused where
// it is typed: nothing stored, no undo step, the stored value shown again.
TEST_F(FM_LoadsTest, EntriesThatAreNoNumberAreRefused)
{
  struct Case
  {
    const char* typed;
    float stored;
    bool recorded;
  };
  const Case cases[] = {{"abc", 0.915f, false}, {"", 0.915f, false},      {".", 0.915f, false},
                        {"1.5", 0.915f, false}, {"0.915", 0.915f, false}, {"0.8", 0.8f, true}};
  for (const Case& c : cases) {
    model().CwUser = 0.915f;
    model().HasResults = SuiteTrue;
    program().UndoText.clear();
    FM_Loads window;
    window.show();
    QApplication::setActiveWindow(&window);
    window.RefreshControls();
    enter(*window.FTX_Coef[0], QString::fromLatin1(c.typed));
    window.FTX_Slot[0]->setFocus(); // leaving the box
    window.TAB_Loads->setFocus();
    EXPECT_FLOAT_EQ(model().CwUser, c.stored) << c.typed;
    EXPECT_EQ(!program().UndoText.empty(), c.recorded) << c.typed;
    EXPECT_EQ(model().HasResults == SuiteFalse, c.recorded) << c.typed;
    EXPECT_EQ(window.FTX_Coef[0]->text().toStdString(), c.recorded ? "0.80" : "0.92") << c.typed;
  }
}

// The case shown changes no data: no undo step, the results kept. On the
// containers tab the labels keep the last wave case's extremes.
TEST_F(FM_LoadsTest, TheCaseShownIsNoChange)
{
  FM_Loads window;
  window.show();
  window.RefreshControls();
  int refreshes = 0;
  TorControls::SetRefreshHook([&] { ++refreshes; });
  window.OP_View[1]->click();
  const QString shown = window.LB_View[0]->text();
  window.TAB_Loads->setCurrentIndex(1);
  EXPECT_EQ(window.ViewCase(), 3);
  window.RefreshControls();
  EXPECT_EQ(window.LB_View[0]->text(), shown);
  window.TAB_Loads->setCurrentIndex(0);
  EXPECT_EQ(window.ViewCase(), 2);
  // A click on the option already chosen changes nothing either.
  window.OP_RuleWave[0]->click();
  TorControls::SetRefreshHook({});
  EXPECT_EQ(refreshes, 4) << "the drawing follows every change of the case";
  EXPECT_TRUE(program().UndoText.empty());
  EXPECT_NE(model().HasResults, SuiteFalse);
}

// The rule curves have stations of their own: results read from the file
// keep the stations they were computed at.
TEST_F(FM_LoadsTest, ShowingTheLoadsLeavesTheResultsStations)
{
  for (std::size_t k = 1; k <= 50; ++k) {
    model().TorResults.Xout[k] = 1000.0f + static_cast<float>(k);
    model().TorResults.aXout[k] = static_cast<std::int16_t>(k % 2);
  }
  const TorResults before = model().TorResults;
  FM_Loads window;
  window.RefreshControls();
  EXPECT_EQ(model().TorResults, before);
  EXPECT_GT(model().RuleTorqueExtremes[1][1], 0.0f);
}

// Without holds the extremes are not computed and the View buttons are off;
// the rest still shows the model.
TEST_F(FM_LoadsTest, AModelWithoutHolds)
{
  model().Holds.resize(1);
  model().Holds.clear();
  model().RuleTorqueExtremes[1] = {0.0f, 1234567.0f, -45.0f};
  FM_Loads window;
  window.RefreshControls();
  EXPECT_EQ(window.LB_View[0]->text(), "1 234 567.");
  EXPECT_EQ(window.LB_View[1]->text(), "-45.");
  for (QPushButton* button : window.BT_View)
    EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(window.FTX_Coef[0]->text(), "0.92");
  EXPECT_FALSE(window.CanAdd());
  EXPECT_FALSE(window.CanRemove());
}

// Basic ship data without a length give no rule curves: the extremes are
// not computed (they would be divisions by 0), nothing else suffers.
TEST_F(FM_LoadsTest, NoLengthNoRuleCurves)
{
  program().Bsd.Sd[1] = 0.0f;
  model().RuleTorqueExtremes[1] = {0.0f, 0.0f, 0.0f};
  model().RuleShearExtremes[1] = {0.0f, 0.0f, 0.0f};
  FM_Loads window;
  window.RefreshControls();
  for (QLabel* label : window.LB_View)
    EXPECT_EQ(label->text(), "0.");
  EXPECT_EQ(window.FTX_Torque[0]->text(), "0.000");
  EXPECT_EQ(window.FTX_Coef[0]->text(), "0.92");
}

// The engineer opens the loads of the example's model, which holds its
// results, toggles the rule waterplane coefficient on and back, and saves:
// the item keeps its TOR RESULTS. A real change of the loads clears the
// results and the message list says so; the save dialog tells before
// writing that the item goes without them, and it does.
TEST_F(FM_LoadsTest, ResultsGoOnlyWhenTheLoadsReallyChangeAndTheEngineerIsTold)
{
  FM_Main& main = *TheMain::mainWindow();
  main.show();
  main.ME_Obj[3]->trigger(); // "Loads"
  auto* window = objectWindow<FM_Loads>(TorControls::KindLoads);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->isVisible());
  const auto savedWithResults = [this] {
    DaririvModel read;
    EXPECT_EQ(FIke2::ReadDaririv(database().string(), 3, read), 0.0f);
    return read.HasResults != SuiteFalse;
  };
  bool includeOffered = false, told = false;
  myAnswerModal = [&](QDialog& dialog) {
    if (auto* save = dynamic_cast<FM_Save*>(&dialog)) {
      includeOffered = save->OP_Result->isVisibleTo(save) && save->OP_Result->isChecked();
      told = save->LB_NoResults->isVisibleTo(save) && !save->LB_NoResults->text().isEmpty();
      QTest::mouseClick(save->BT_Ok, Qt::LeftButton);
    }
  };
  const auto clickRule = [&] { QTest::mouseClick(window->OP_Rule, Qt::LeftButton, Qt::NoModifier, QPoint(4, window->OP_Rule->height() / 2)); };

  // On and back: the loads are those the results were computed for.
  clickRule();
  clickRule();
  EXPECT_NE(model().HasResults, SuiteFalse);
  EXPECT_TRUE(main.SS_Result->BtnEnabled(0));
  main.ME_Save->trigger();
  EXPECT_TRUE(includeOffered);
  EXPECT_FALSE(told);
  EXPECT_TRUE(savedWithResults());

  // A real change: the results go, and the engineer reads why.
  clickRule();
  EXPECT_EQ(model().HasResults, SuiteFalse);
  EXPECT_FALSE(main.SS_Result->BtnEnabled(0));
  const std::vector<std::string>& messages = MHyperShared::mainWindow().Messages;
  EXPECT_NE(std::find(messages.begin(), messages.end(), "results cleared: loads changed"), messages.end());
  main.ME_Save->trigger();
  EXPECT_FALSE(includeOffered);
  EXPECT_TRUE(told) << "said before the item is written";
  EXPECT_FALSE(savedWithResults());
}
