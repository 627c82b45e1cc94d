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
class CountingForm : public BhaEditorForm
{
public:
  CountingForm(const QString& name, QWidget* parent) : BhaEditorForm(parent) { setObjectName(name); }
  void RefreshControls() override { ++refreshes; }
  int refreshes = 0;
};

class SeptruleControlsTest : public SeptruleFixture
{
protected:
  void SetUp() override
  {
    SeptruleFixture::SetUp();
    Forms& f = forms();
    f.Strake = [this](QWidget* parent) { return make("Strake", parent); };
    f.Second = [this](QWidget* parent) { return make("Second", parent); };
    f.Ratio = [this](QWidget* parent) { return make("Ratio", parent); };
    f.Renewal = [this](QWidget* parent) { return make("Renewal", parent); };
    SeptruleControls::Install();
  }
  void TearDown() override
  {
    SeptruleControls::Uninstall();
    SeptruleFixture::TearDown();
  }
  BhaEditorForm* make(const char* name, QWidget* parent)
  {
    ++made[name];
    return new CountingForm(QString::fromLatin1(name), parent);
  }
  static std::string nameOf(BhaEditorForm* form) { return form ? form->objectName().toStdString() : "null"; }

  std::map<std::string, int> made;
};
} // namespace

TEST_F(SeptruleControlsTest, EachModeAndKindHasItsWindow)
{
  const std::string display = nameOf(BhaProgramControls::DisplayForm());
  const std::string checks = nameOf(BhaProgramControls::ChecksForm());
  const std::tuple<std::int32_t, std::int32_t, std::string> cases[] = {
      {6, 7, "Renewal"}, {6, 0, "Strake"}, {6, 3, "Strake"}, {4, 7, "Renewal"}, {4, 3, "Second"}, {4, 0, "Second"},
      {8, 0, "Ratio"},   {9, 7, "Ratio"},  {10, 5, checks},  {11, 9, checks},   {12, 0, checks},  {0, 0, display},
      {1, 7, display},   {5, 0, display},  {7, 7, display},  {13, 0, display},  {-1, 0, display},
  };
  for (const auto& [mode, kind, window] : cases)
    EXPECT_EQ(nameOf(SeptruleControls::GetObjectForm(mode, kind)), window) << mode << "/" << kind;
  // Made on first use only, with the client area as parent.
  EXPECT_EQ(made, (std::map<std::string, int>{{"Renewal", 1}, {"Strake", 1}, {"Second", 1}, {"Ratio", 1}}));
  EXPECT_EQ(SeptruleControls::GetObjectForm(6, 0)->parentWidget(), client.get());
}

TEST_F(SeptruleControlsTest, TheSharedRefreshUsesTheTable)
{
  readArrangement();
  BhaProgram::currentKind() = 4;
  BhaProgram::currentDetail() = 3;
  BhaProgramControls::RefreshAll();
  BhaEditorForm* form = BhaProgramControls::GetObjectForm();
  ASSERT_EQ(nameOf(form), "Second");
  EXPECT_FALSE(form->isHidden());
  EXPECT_EQ(static_cast<CountingForm*>(form)->refreshes, 1);
  EXPECT_EQ(BhaProgram::currentKind(), 4) << "the stiffener kind is kept whatever the bulkhead's type";

  // The engine's host: RefreshAll refreshes the window shown.
  SeptruleHost& host = Septrule::host();
  host.RefreshAll();
  EXPECT_EQ(static_cast<CountingForm*>(form)->refreshes, 2);
}

TEST_F(SeptruleControlsTest, AWindowTheProgramHasNotShowsTheDisplayOptions)
{
  forms().Ratio = nullptr;
  forms().Renewal = nullptr;
  EXPECT_NE(dynamic_cast<FM_Display*>(SeptruleControls::GetObjectForm(8, 0)), nullptr);
  EXPECT_NE(dynamic_cast<FM_Display*>(SeptruleControls::GetObjectForm(6, 7)), nullptr);
  EXPECT_EQ(nameOf(SeptruleControls::GetObjectForm(6, 0)), "Strake");
}

TEST_F(SeptruleControlsTest, EnableResultsFollowsTheRunOptions)
{
  ZqToolbar bar;
  for (const char* caption : {"Strakes", "Stiffeners", "Renewal", "Ratio"})
    bar.addButton(QString::fromLatin1(caption), true);
  QAction strakes(nullptr), stiffeners(nullptr), renewal(nullptr), ratio(nullptr);
  std::vector<int> clicks;
  QObject::connect(&bar, &ZqToolbar::buttonClicked, [&clicks](int index) { clicks.push_back(index); });
  SeptruleControls::commands() = {&bar, &strakes, &stiffeners, &renewal, &ratio};

  struct Case
  {
    std::array<bool, 5> compute;
    std::int32_t calcMode;
    std::array<bool, 4> enabled;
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
    SeptruleControls::DisableResults();
    clicks.clear();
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
  SeptruleControls::commands() = {&bar, nullptr, nullptr, nullptr, nullptr};
  const std::pair<std::int32_t, std::int32_t> kinds[] = {{6, 0}, {4, 0}, {8, 0}, {9, 0}, {10, 10}, {11, 11}, {0, 0}};
  for (const auto& [kind, after] : kinds) {
    bar.setBtnValue(2, true);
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
