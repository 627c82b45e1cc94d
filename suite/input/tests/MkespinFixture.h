#pragma once
// The section input program's state on a copy of the example database
// (section item 1 of bulk_carrier.ke2 with its basic ship data) or on a
// small section built by hand, with a colour table whose entries are told
// apart, scripted prompts and an empty message list. The program is wired
// as its start-up wires it (TheMain::Wire), without its main window.

#include "FIke2.h"
#include "FiBSD2000.h"
#include "KespInState.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Minul.h"
#include "Mkespin.h"
#include "OffscreenApplication.h"
#include "ScratchDir.h"
#include "SuiteProgram.h"
#include "TheMain.h"
#include "WinPrompts.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace KespInCore {
// Entry i of the test colour table: every entry its own colour.
constexpr std::uint32_t tableColour(int i)
{
  return static_cast<std::uint32_t>(10 + 8 * i) | static_cast<std::uint32_t>(200 - 6 * i) << 8 |
         static_cast<std::uint32_t>(30 + 7 * i) << 16;
}

inline ViewOptions testView()
{
  ViewOptions v;
  v.Sizes.FontName = "Arial";
  v.Sizes.Axis_FontSize = 8;
  v.Sizes.Node_FontSize = 10;
  v.Sizes.Panel_FontSize = 10;
  v.Sizes.Stiff_FontSize = 8;
  v.Sizes.Tracing_Reduction = 40;
  v.Sizes.UnitsPerMetre = 200;
  v.Sizes.Margin = 0.1f;
  v.Sizes.Strake_Ratio = 0.004;
  v.Sizes.CurStiff_Ratio = 0.003;
  v.Sizes.OtherStiff_Ratio = 0.002;
  for (int i = 0; i < 28; ++i)
    v.Colors.Color.push_back(tableColour(i));
  for (int i = 0; i < 16; ++i)
    v.Colors.Item.push_back(tableColour(i) ^ 0x00FFFFu);
  return v;
}

NodeRecord& addNode(PanelRecord& panel, float y, float z);

// Two panels: panel 1 along Z = 0 from (0, 0) through (4, 0) to (8, 0)
// with strakes of 2, 3 and 3 m; panel 2 up from a copy of node 3 of panel 1
// to (8, 4).
SectionRecord smallSection();

class KespInTest : public ::testing::Test
{
protected:
  KespInTest()
  {
    ensureApplication();
    Kespin::resetForTest();
    SuiteProgram::state() = {};
    SuiteProgram::state().Title = "KespIn2000";
    MHyperShared::ResetMainWindow();
    TheMain::Wire();
    // The screen's sizes and colours as the settings give them; every
    // refresh puts them into the drawing options.
    Kespin::state().View = testView();
    Kespin::state().Sizes = Kespin::state().View.Sizes;
    Kespin::state().Colors = Kespin::state().View.Colors;
    Kespin::state().SettingsFile = (scratch / "VandrelHull.ini").string();
  }
  ~KespInTest() override
  {
    TheMain::End();
    Kespin::resetForTest();
  }

  // Item 1 of a copy of the example, read and refreshed as Open leaves it.
  void loadExample()
  {
    const std::filesystem::path copy = scratch / "bulk_carrier.ke2";
    std::filesystem::copy_file(VH_EXAMPLES_DIR "/bulk_carrier.ke2", copy);
    Kespin::State& s = Kespin::state();
    s.DatabasePath = copy.string();
    FiBSD2000::ReadBsdFromDatabase(s.DatabasePath, s.Bsd);
    bool quiet = true;
    ASSERT_GT(FIke2::ReadSection(s.DatabasePath, 1, s.Section, true, quiet), 0.0f);
    s.ItemNumber = 1;
    ASSERT_TRUE(Minul::ComputeViewExtent(s.Bsd));
    Mkespin::RecomputeAndRefresh();
  }

  static const std::vector<std::string>& messages() { return MHyperShared::mainWindow().Messages; }

  ScratchDir scratch;
  WinPrompts::ScriptedPrompts prompts;
};
} // namespace KespInCore
