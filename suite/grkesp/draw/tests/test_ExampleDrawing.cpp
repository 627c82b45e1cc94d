// The example database's midship section, its geometry computed by the
// library, drawn into a window picture and printed on one PDF page with its
// title block. With VH_DRAW_OUTPUT set to a folder, the picture and the PDF
// are left there to be looked at.

#include "FIke2.h"
#include "GrKespDraw.h"
#include "GrKesp_Geometry.h"
#include "MCompute.h"
#include "WinPrompts.h"
#include "PainterSurface.h"

#include "DrawFixtures.h"
#include "OffscreenApplication.h"
#include "ScratchDir.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {
constexpr std::uint32_t OutlineColour = 0x800000; // dark blue
constexpr std::uint32_t StrakeColour = 0x008000;
constexpr std::uint32_t StiffenerColour = 0x0000C0; // dark red

// What a suite program does before drawing: the node and strake geometry,
// the drawing extent, and the colours and widths it gives each element.
SectionRecord computedExample(const ViewOptions& view)
{
  SectionRecord section;
  bool quiet = true;
  const float version = FIke2::ReadSection(VH_EXAMPLES_DIR "/bulk_carrier.ke2", 1, section, true, quiet);
  EXPECT_GT(version, 0.0f);
  GrKesp::QuickCompute(section, view);
  float yMax = 0, zMax = 0;
  for (int p = 1; p <= section.NPanels; ++p)
    for (const NodeRecord& node : section.Panels[static_cast<std::size_t>(p)].Nodes) {
      yMax = std::max(yMax, std::fabs(node.y));
      zMax = std::max(zMax, node.z);
    }
  section.DrawWidth = 2.0f * yMax;
  section.DrawHeight = zMax;
  WinPrompts::ScriptedPrompts quietBoxes;
  MCompute::ComputeSectionGeometry(section);
  GrKesp::QuickCompute(section, view);
  for (int p = 1; p <= section.NPanels; ++p) {
    PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
    for (int n = 1; n <= panel.NStrake; ++n) {
      panel.Strakes[static_cast<std::size_t>(n)].Colour = StrakeColour;
      panel.Strakes[static_cast<std::size_t>(n)].LineWidth = 0.1f;
    }
    for (int k = 1; k <= panel.Nnode; ++k) {
      panel.Nodes[static_cast<std::size_t>(k)].CodeColour = static_cast<std::int32_t>(OutlineColour);
      panel.Nodes[static_cast<std::size_t>(k)].Mark = 0.02f;
    }
    for (StiffGroupRecord& group : panel.Groups)
      for (StiffenerRecord& stiffener : group.Stiffeners) {
        stiffener.Calc.Colour = StiffenerColour;
        stiffener.Calc.LineWidth = 0.02f;
      }
  }
  section.CurPanel = 0; // every panel's strake tags
  return section;
}

ViewOptions windowView()
{
  ViewOptions view = DrawFixtures::fullView();
  view.Colors.Color[StrakesLabelsColor] = 0xE1FFFF; // the tool-tip background
  view.Colors.Color[AxisColor] = 0x808080;
  view.Legend = {{0x0000FF, "Plating"}, {0xFF0000, "Nodes"}};
  return view;
}

std::filesystem::path outputFolder(const ScratchDir& scratch)
{
  const char* folder = std::getenv("VH_DRAW_OUTPUT");
  return folder && *folder ? std::filesystem::path(folder) : scratch.path();
}

int countNear(const QImage& image, const QColor& colour)
{
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      count += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 60;
    }
  return count;
}
} // namespace

TEST(ExampleDrawing, TheMidshipSectionIsDrawnInAWindowPicture)
{
  ensureApplication();
  const ViewOptions view = windowView();
  const SectionRecord section = computedExample(view);
  ASSERT_GT(section.NPanels, 5);
  ASSERT_GT(section.DrawWidth, 20.0f);

  Draw::ImageSurface picture(1000, 760);
  const float B = section.DrawWidth, D = section.DrawHeight;
  ASSERT_EQ(section.Main.SymFlag, 1); // drawn on both sides
  ASSERT_TRUE(GrKesp::ScaleWindow(picture, -0.58f * B, -0.1f * D, 0.58f * B, 1.12f * D, view.Sizes.UnitsPerMetre));
  GrKesp::TraceSection(picture, section, view);
  const QImage& image = picture.image();
  ScratchDir scratch;
  image.save(QString::fromStdString((outputFolder(scratch) / "example-section.png").string()));

  // The strakes show on both sides of the centre line, the outline over
  // them, and every strake has its tag.
  EXPECT_GT(countNear(image.copy(QRect(0, 0, 500, 760)), QColor(0, 128, 0)), 500);
  EXPECT_GT(countNear(image.copy(QRect(500, 0, 500, 760)), QColor(0, 128, 0)), 500);
  EXPECT_GT(countNear(image, QColor(0, 0, 128)), 1000);
  EXPECT_GT(countNear(image, QColor(192, 0, 0)), 300); // the longitudinals
  EXPECT_GT(countNear(image, QColor(255, 255, 225)), 33 * 50); // the tags' tool-tip yellow
}

TEST(ExampleDrawing, TheMidshipSectionPrintsOnOnePdfPageWithItsTitleBlock)
{
  ensureApplication();
  ViewOptions view = windowView();
  const SectionRecord section = computedExample(view);
  CartoucheRecord cartouche;
  cartouche.Title = "MIDSHIP SECTION";
  cartouche.Subtitle = section.Main.Name;
  cartouche.InfoLeft1 = "Bulk carrier";
  cartouche.InfoRight1 = "Frame 120";
  cartouche.CornerText = "VandrelHull";
  cartouche.FontName = "Arial";
  cartouche.FontHeight = 60;
  cartouche.FrameOffset = 10;
  cartouche.Scale = 200.0f;

  ScratchDir scratch;
  const std::string path = (outputFolder(scratch) / "example-section.pdf").string();
  {
    Draw::PdfSurface printer(path, 300, true);
    GrKesp::PrintSection(printer, section, view, cartouche, section.DrawWidth, section.DrawHeight, 0, 0, true);
    EXPECT_EQ(printer.pagesStarted(), 1);
  }
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray pdf = file.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_TRUE(pdf.contains("/Count 1"));
  EXPECT_GT(pdf.size(), 5000);
}
