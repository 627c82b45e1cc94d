#pragma once
// A host of the rule kernel's drawing and windows over the example
// database (section item 1 of bulk_carrier.ke2 with its basic ship data),
// a colour table whose entries are told apart, and a settings file in a
// scratch folder with distinct black-and-white and colour printer schemes.

#include "FM_Preview.h"
#include "FIke2.h"
#include "FIke2_Extent.h"
#include "FiBSD2000.h"
#include "GrKesp_Geometry.h"
#include "KernelFormsHost.h"
#include "KespIni.h"
#include "MCCComp.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Maffect.h"
#include "OffscreenApplication.h"
#include "PrintUtilities.h"
#include "ScratchDir.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace KernelFixtures {
constexpr std::uint32_t rgb(int r, int g, int b)
{
  return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16;
}

// Entry i of the test colour table: every entry its own colour.
constexpr std::uint32_t tableColour(int i)
{
  return rgb(10 + 8 * i, 200 - 6 * i, 30 + 7 * i);
}
// Item i of the test item list.
constexpr std::uint32_t itemColour(int i)
{
  return rgb(20 + 13 * i, 240 - 11 * i, 60 + 5 * i);
}

inline ColorScheme testScheme()
{
  ColorScheme scheme;
  for (int i = 0; i < 28; ++i)
    scheme.Color.push_back(tableColour(i));
  for (int i = 0; i < 16; ++i)
    scheme.Item.push_back(itemColour(i));
  return scheme;
}

inline ViewOptions testView()
{
  ViewOptions v;
  v.Axis = v.Nodes = v.Stiffeners = v.Strakes = v.Compartments = -1;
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
  v.Colors = testScheme();
  return v;
}

// The example's basic ship data and section 1 with its geometry computed.
inline void readExample(SectionRecord& section, BsdRecord& bsd)
{
  FiBSD2000::ReadBsdFromDatabase(VH_EXAMPLES_DIR "/bulk_carrier.ke2", bsd);
  bool quiet = true;
  ASSERT_GT(FIke2::ReadSection(VH_EXAMPLES_DIR "/bulk_carrier.ke2", 1, section, true, quiet), 0.0f);
  WinPrompts::ScriptedPrompts quietBoxes;
  MCompute::ComputeSection(section, bsd);
  MCCComp::ComputeCompartments(section, false);
  FIke2::ComputeSectionExtent(bsd, section);
  ASSERT_GT(section.DrawWidth, 0.0f);
}

class TestHost : public KernelFormsHost
{
public:
  KernelProgram state;
  RatioWindow window;
  std::string caption;
  int refreshes = 0;
  std::function<bool(TitleBlockEdit&)> dialog = [](TitleBlockEdit&) { return true; };
  std::function<void(FM_Preview&)> preview = [](FM_Preview&) {};

  KernelProgram& program() override { return state; }
  const RatioWindow& ratioWindow() const override { return window; }
  std::string easyRatioString(int family, int option) const override
  {
    return "criterion " + std::to_string(family) + "." + std::to_string(option);
  }
  std::string stressName(int component) const override { return "Sigma " + std::to_string(component); }
  std::string stressLoadName(int) const override { return "Vertical Bending"; }
  void setMainCaption(const std::string& text) override { caption = text; }
  void refreshViews() override { ++refreshes; }
  bool editTitleBlock(TitleBlockEdit& edit) override { return dialog(edit); }
  void showPreview(FM_Preview& window) override { preview(window); }
};

// A host on the example section with the test colours, a settings file of
// its own in a scratch folder, the PDF file as the printer and scripted
// prompts; the message list and program state start empty.
class KernelFormsTest : public ::testing::Test
{
protected:
  KernelFormsTest()
  {
    ensureApplication();
    SuiteProgram::state() = {};
    SuiteProgram::state().Title = "KespRule2000";
    PrintUtilities::state() = {};
    PrintUtilities::state().CurrentPrinter = PrintUtilities::PdfFilePrinter;
    MHyperShared::ResetMainWindow();
    host.state.SettingsFile = (scratch.path() / "VandrelHull.ini").string();
    ColorScheme mono;
    for (int i = 0; i < 28; ++i)
      mono.Color.push_back(i % 2 ? 0x000000 : 0x808080);
    for (int i = 0; i < 16; ++i)
      mono.Item.push_back(0x111111u * static_cast<std::uint32_t>(i));
    KespIni::WriteColors(host.state.SettingsFile, "B&W Printer Colors", mono);
    KespIni::WriteColors(host.state.SettingsFile, "Color Printer Colors", testScheme());
    readExample(host.state.Section, host.state.Bsd);
    host.state.View = testView();
    // As the program's screen leaves it: coloured for the plain view.
    Maffect::AffectColors(host.state.Section, host.state.View, 0);
    host.state.DatabasePath = VH_EXAMPLES_DIR "/bulk_carrier.ke2";
    host.state.ItemNumber = 1;
  }

  ScratchDir scratch;
  WinPrompts::ScriptedPrompts prompts;
  TestHost host;
};

// How many pixels lie within a small distance of the colour.
inline int countNear(const QImage& image, std::uint32_t colour)
{
  const QColor c(static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF), static_cast<int>(colour >> 16 & 0xFF));
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor p = image.pixelColor(x, y);
      count += std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue()) < 12;
    }
  return count;
}
} // namespace KernelFixtures
