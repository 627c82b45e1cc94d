// The calculation program's table of object windows and the result
// commands a run enables, with result windows of the test's own.

#include "BhaChecksForm.h"
#include "BhaProgram.h"
#include "FM_Display.h"
#include "SeptruleControls.h"
#include "SeptruleFixture.h"
#include "SeptruleHost.h"
#include "ZqToolbar.h"

#include <QAction>
#include <map>

using namespace Septrule;

namespace {
// The program's own result windows, as its start-up wires them, given to
// the shared refresh as the main window's start gives them.
class SeptruleControlsTest : public SeptruleFixture
{
protected:
  // The base fixture is set up first and the table installed on top of it; TearDown goes the other
  // way round, so the table is removed while the fixture still stands.
  void SetUp() override
  {
    SeptruleFixture::SetUp();
    SeptruleControls::Install();
  }
  void TearDown() override
  {
    SeptruleControls::Uninstall();
    SeptruleFixture::TearDown();
  }
  // The windows made in the client area, by name.
  std::map<std::string, int> made() const
  {
    // Counts instead of a set of names, so a window made twice shows up as 2.
    std::map<std::string, int> names;
    for (const BhaEditorForm* form : client->findChildren<BhaEditorForm*>(QString(), Qt::FindDirectChildrenOnly))
      ++names[form->objectName().toStdString()];
    return names;
  }
  // A null window becomes the text "null", so a failed lookup gives a readable mismatch instead of
  // a crash.
  static std::string nameOf(BhaEditorForm* form) { return form ? form->objectName().toStdString() : "null"; }
};
} // namespace

TEST_F(SeptruleControlsTest, EachModeAndKindHasItsWindow)
{
  // These two windows come from the shared program, so their names are asked for and not written
  // out.
  const std::string display = nameOf(BhaProgramControls::DisplayForm());
  const std::string checks = nameOf(BhaProgramControls::ChecksForm());
  // Kind 7 leads to the renewal window under modes 4 and 6 alone: 9/7 still gives the ratio and
  // 7/7 the display options. Modes without a window of their own, negative ones included, fall
  // back to the display options.
  const std::tuple<std::int32_t, std::int32_t, std::string> cases[] = {
      {6, 7, "FM_Renewal"}, {6, 0, "FM_Strake"}, {6, 3, "FM_Strake"}, {4, 7, "FM_Renewal"}, {4, 3, "FM_Second"},
      {4, 0, "FM_Second"},  {8, 0, "FM_Ratio"},  {9, 7, "FM_Ratio"},  {10, 5, checks},       {11, 9, checks},
      {12, 0, checks},      {0, 0, display},     {1, 7, display},     {5, 0, display},       {7, 7, display},
      {13, 0, display},     {-1, 0, display},
  };
  for (const auto& [mode, kind, window] : cases)
    EXPECT_EQ(nameOf(SeptruleControls::GetObjectForm(mode, kind)), window) << mode << "/" << kind;
  // Made on first use only, with the client area as parent.
  std::map<std::string, int> results = made();
  results.erase(display);
  results.erase(checks);
  // The cases above ask for FM_Renewal twice, as 6/7 and 4/7, and for the other three more than
  // once too, yet one of each exists.
  EXPECT_EQ(results, (std::map<std::string, int>{{"FM_Renewal", 1}, {"FM_Strake", 1}, {"FM_Second", 1}, {"FM_Ratio", 1}}));
  EXPECT_EQ(SeptruleControls::GetObjectForm(6, 0)->parentWidget(), client.get());
}

TEST_F(SeptruleControlsTest, TheSharedRefreshUsesTheTable)
{
  readArrangement();
  // Kind and detail are what the shared refresh looks up in the table, so they are set before it
  // runs; 4 with 3 gives FM_Second.
  BhaProgram::currentKind() = 4;
  BhaProgram::currentDetail() = 3;
  BhaProgramControls::RefreshAll();
  auto* form = dynamic_cast<FM_Second*>(BhaProgramControls::GetObjectForm());
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->isHidden());
  EXPECT_FALSE(form->TX_Second->text().isEmpty()) << "refreshed";
  EXPECT_EQ(BhaProgram::currentKind(), 4) << "the stiffener kind is kept whatever the bulkhead's type";

  // The engine's host: RefreshAll refreshes the window shown.
  form->TX_Second->clear();
  SeptruleHost& host = Septrule::host();
  host.RefreshAll();
  EXPECT_FALSE(form->TX_Second->text().isEmpty());
}

TEST_F(SeptruleControlsTest, AWindowTheProgramHasNotShowsTheDisplayOptions)
{
  // With these two entries null, 8/0 and 6/7 lose their usual windows and fall back, while 6/0
  // keeps its own.
  forms().Ratio = nullptr;
  forms().Renewal = nullptr;
  EXPECT_NE(dynamic_cast<FM_Display*>(SeptruleControls::GetObjectForm(8, 0)), nullptr);
  EXPECT_NE(dynamic_cast<FM_Display*>(SeptruleControls::GetObjectForm(6, 7)), nullptr);
  EXPECT_EQ(nameOf(SeptruleControls::GetObjectForm(6, 0)), "FM_Strake");
}

TEST_F(SeptruleControlsTest, EnableResultsFollowsTheRunOptions)
{
  ZqToolbar bar;
  for (const char* caption : {"Strakes", "Stiffeners", "Renewal", "Ratio"})
    bar.addButton(QString::fromLatin1(caption), true);
  QAction strakes(nullptr), stiffeners(nullptr), renewal(nullptr), ratio(nullptr);
  std::vector<int> clicks;
  QObject::connect(&bar, &ZqToolbar::buttonClicked, [&clicks](int index) { clicks.push_back(index); });
  // The menu items stand in the same order as the toolbar's buttons, so one index serves for both
  // in the checks below.
  SeptruleControls::commands() = {&bar, &strakes, &stiffeners, &renewal, &ratio};

  struct Case
  {
    // Counted from 0 here but from 1 in the run options: the first case sets compute[1], which
    // becomes Compute[2], the stiffeners.
    std::array<bool, 5> compute;
    std::int32_t calcMode;
    std::array<bool, 4> enabled;
    // The first enabled button among strakes, stiffeners and renewal. The ratio is not pressed by
    // itself: the fourth case enables it alone and expects no click.
    int pressed; // -1: none
  };
  const Case cases[] = {
      {{false, true, false, false, false}, 1, {false, true, false, true}, 1},
      {{true, true, true, false, false}, 1, {true, true, true, true}, 0},
      // A reassessment: no renewal command even with the renewal computed.
      {{true, false, true, false, false}, 2, {true, false, false, true}, 0},
      {{false, false, true, false, false}, 3, {false, false, false, true}, -1},
      // Nothing computed: the ratio stays as it was (here disabled).
      {{false, false, false, false, false}, 1, {false, false, false, false}, -1},
  };
  for (const Case& c : cases) {
    // Starts each case from disabled commands. The clicks are cleared after this call, not before,
    // because releasing the button pressed by the previous case raises a click of its own.
    SeptruleControls::DisableResults();
    clicks.clear();
    // Set to false so that the check at the end proves EnableResults sets it, even for a run that
    // computed nothing.
    program().ResultsValid = false;
    BhaRunOptions run;
    for (int i = 0; i < 5; ++i)
      run.Compute[i + 1] = c.compute[static_cast<std::size_t>(i)];
    run.CalcMode = c.calcMode;
    SeptruleControls::EnableResults(run);
    const std::array<QAction*, 4> items = {&strakes, &stiffeners, &renewal, &ratio};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(bar.BtnEnabled(i), c.enabled[static_cast<std::size_t>(i)]) << "button " << i << " case " << &c - cases;
      EXPECT_EQ(items[static_cast<std::size_t>(i)]->isEnabled(), c.enabled[static_cast<std::size_t>(i)]) << "item " << i;
    }
    EXPECT_EQ(clicks, c.pressed < 0 ? std::vector<int>{} : std::vector<int>{c.pressed}) << "the press raises the click";
    EXPECT_TRUE(program().ResultsValid);
  }
  // A nothing-run after a run leaves the ratio enabled.
  BhaRunOptions plating;
  plating.Compute[1] = true;
  // No DisableResults between these two calls: the second has to find the ratio enabled by the
  // first.
  SeptruleControls::EnableResults(plating);
  SeptruleControls::EnableResults(BhaRunOptions{});
  EXPECT_TRUE(bar.BtnEnabled(3));
  EXPECT_TRUE(ratio.isEnabled());
}

TEST_F(SeptruleControlsTest, DisableResultsReleasesQuietlyAndLeavesTheResultKinds)
{
  ZqToolbar bar;
  for (const char* caption : {"Strakes", "Stiffeners", "Renewal", "Ratio"})
    bar.addButton(QString::fromLatin1(caption), true);
  int clicks = 0;
  QObject::connect(&bar, &ZqToolbar::buttonClicked, [&clicks](int) { ++clicks; });
  // The menu items may be null; the toolbar is then handled alone.
  SeptruleControls::commands() = {&bar, nullptr, nullptr, nullptr, nullptr};
  // Pairs of the kind before and after: the result kinds 4, 6, 8 and 9 go back to 0, while 10 and
  // 11 stay.
  const std::pair<std::int32_t, std::int32_t> kinds[] = {{6, 0}, {4, 0}, {8, 0}, {9, 0}, {10, 10}, {11, 11}, {0, 0}};
  for (const auto& [kind, after] : kinds) {
    bar.setBtnValue(2, true);
    // Reset after the button is pressed, so that just the release is counted.
    clicks = 0;
    BhaProgram::currentKind() = kind;
    SeptruleControls::DisableResults();
    EXPECT_EQ(BhaProgram::currentKind(), after) << kind;
    EXPECT_FALSE(bar.BtnValue(2));
    EXPECT_FALSE(bar.BtnEnabled(2));
    EXPECT_EQ(clicks, 1) << "the release is raised while busy";
    EXPECT_FALSE(BhaProgram::busy()) << "busy put back";
  }
}
