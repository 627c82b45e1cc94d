// The example database's midship section, its geometry and compartment
// contours computed by the library, drawn into a window picture and printed
// on one PDF page with its title block. With VH_DRAW_OUTPUT set to a folder,
// the picture and the PDF are left there to be looked at.

#include "FIke2.h"
#include "GrKespDraw.h"
#include "GrKesp_Geometry.h"
#include "MCCComp.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "WinPrompts.h"
#include "PainterSurface.h"

#include "DrawFixtures.h"
#include "OffscreenApplication.h"
#include "ScratchDir.h"

#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {
constexpr std::uint32_t OutlineColour = 0x800000; // dark blue
constexpr std::uint32_t StrakeColour = 0x008000;
constexpr std::uint32_t StiffenerColour = 0x0000C0; // dark red
constexpr std::uint32_t CompartmentColour = 0xFFC080;  // light blue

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
  MCCComp::ComputeCompartments(section, false);
  GrKesp::QuickCompute(section, view);
  for (CompartmentRecord& compartment : section.Compartments)
    compartment.Colour = CompartmentColour;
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

TEST(ExampleDrawing, TheCompartmentsAreDrawnAlongTheirContours)
{
  ensureApplication();
  ViewOptions view = windowView();
  MHyperShared::ResetMainWindow();
  const SectionRecord section = computedExample(view);
  ASSERT_GE(section.NComp, 5);
  for (const std::string& line : MHyperShared::mainWindow().Messages)
    EXPECT_EQ(line.find("Compartment"), std::string::npos) << "the example's compartments are sound: " << line;
  for (int c = 1; c <= section.NComp; ++c) {
    const CompartmentRecord& compartment = section.Compartments[static_cast<std::size_t>(c)];
    EXPECT_GE(compartment.Contour.size(), 3u) << compartment.Name << ": at least one stretch and the closing entry";
  }
  // Only the compartments, so that nothing else paints their colour.
  view.Strakes = view.Stiffeners = view.PanelOutlines = view.Welding = view.Thickness = SuiteFalse;
  view.Nodes = view.NodeNumbers = view.PanelNumbers = view.PanelDirection = view.Axis = SuiteFalse;
  const float B = section.DrawWidth, D = section.DrawHeight;
  Draw::ImageSurface picture(1000, 760);
  ASSERT_TRUE(GrKesp::ScaleWindow(picture, -0.58f * B, -0.1f * D, 0.58f * B, 1.12f * D, view.Sizes.UnitsPerMetre));
  GrKesp::TraceSection(picture, section, view);
  ScratchDir scratch;
  picture.image().save(QString::fromStdString((outputFolder(scratch) / "example-compartments.png").string()));
  const QColor blue(0x80, 0xC0, 0xFF);
  EXPECT_GT(countNear(picture.image(), blue), 3000);
  // Both sides of the hold: the starboard tanks and the port ones.
  EXPECT_GT(countNear(picture.image().copy(QRect(0, 0, 480, 760)), blue), 1000);
  EXPECT_GT(countNear(picture.image().copy(QRect(520, 0, 480, 760)), blue), 1000);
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

  // What the page says: the title block's fields, its scale and the legend.
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", QString::fromStdString(path), "-"});
  ASSERT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext (poppler-utils) runs";
  ASSERT_EQ(pdftotext.exitCode(), 0);
  const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
  for (const std::string& field : {cartouche.Title, cartouche.Subtitle, cartouche.InfoLeft1, cartouche.InfoRight1, cartouche.CornerText,
                                   std::string("scale : 1 / 200"), std::string("Plating"), std::string("Nodes")})
    EXPECT_TRUE(text.contains(QString::fromStdString(field))) << "the page shows " << field << "; it holds:\n" << text.toStdString();
}
