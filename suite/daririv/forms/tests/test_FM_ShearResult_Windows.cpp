// The stresses window in the joined program: it is the window of the
// "Stresses" kind, and the section window draws its diagram after a run and
// the section alone once the model changes.

#include "DaririvMainTest.h"
#include "FM_Draw.h"
#include "FM_Graph.h"
#include "FM_Main.h"
#include "FM_ShearResult.h"
#include "PictureBoxControl.h"
#include "TheMain.h"
#include "TorControls.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QScrollBar>

using namespace Daririv;

namespace {
// The stresses window of the program, on the example's section 1 at
// X = 108.5 m, not yet run; null when the kind shows no such window.
FM_ShearResult* stressesOnSection1()
{
  shearResults() = {};
  program().CurrentKind = TorControls::KindStresses;
  TorControls::RefreshAll();
  auto* stresses = dynamic_cast<FM_ShearResult*>(TorControls::GetObjectForm(TorControls::KindStresses));
  if (!stresses)
    return nullptr;
  stresses->BulbFolder = std::string(VH_BULB_TABLE_DIR) + "/";
  stresses->ChooseSection(1);
  stresses->SetX(108.5f);
  return stresses;
}
} // namespace

TEST_F(DaririvMainTest, TheStressesKindShowsTheShearWindowAndTheSectionItsDiagram)
{
  FM_Main& window = startOnItem(3);
  window.resize(1200, 800);
  FM_ShearResult* stresses = stressesOnSection1();
  ASSERT_NE(stresses, nullptr);
  auto* graph = dynamic_cast<FM_Graph*>(window.GraphWindow());
  ASSERT_NE(graph, nullptr);

  const QImage sectionAlone = graph->PIC_Section->image().copy();
  ASSERT_TRUE(stresses->Run());
  const QImage withDiagram = graph->PIC_Section->image().copy();
  EXPECT_NE(withDiagram, sectionAlone) << "the run's diagram is drawn on the section";
  // the profile carries the curve of the case and quantity shown, at X
  stresses->SelectCase(2);
  stresses->SelectComponent(0);
  auto* draw = dynamic_cast<FM_Draw*>(window.DrawWindow());
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(draw->DrawOptions.StressCase, 2);
  EXPECT_EQ(draw->DrawOptions.StressCurve, 0);
  EXPECT_FLOAT_EQ(draw->DrawOptions.StressX, 108.5f);
  EXPECT_EQ(draw->DrawOptions.StressSectionID, shearResults().ShearSection.Main.ID);
  EXPECT_FALSE(draw->DrawOptions.StressSectionID.empty());

  TorControls::RecordChange("Edit hold");
  TorControls::RefreshAll();
  EXPECT_EQ(graph->PIC_Section->image(), sectionAlone) << "a changed model shows no stresses";
  shearResults() = {};
}

// A new model has no stresses of the old one.
TEST_F(DaririvMainTest, ANewModelForgetsTheStresses)
{
  FM_Main& window = startOnItem(3);
  shearResults() = {};
  program().CurrentKind = TorControls::KindStresses;
  TorControls::RefreshAll();
  auto* stresses = dynamic_cast<FM_ShearResult*>(TorControls::GetObjectForm(TorControls::KindStresses));
  ASSERT_NE(stresses, nullptr);
  stresses->BulbFolder = std::string(VH_BULB_TABLE_DIR) + "/";
  stresses->ChooseSection(1);
  stresses->SetX(108.5f);
  ASSERT_TRUE(stresses->Run());
  ASSERT_EQ(program().Model.StressesComputed, SuiteTrue);
  program().Modified = false;
  window.ME_New_Click();
  EXPECT_FALSE(shearResults().Data.Valid);
  EXPECT_TRUE(shearResults().Drawing.Shear.empty());
  EXPECT_EQ(program().Model.StressesComputed, SuiteFalse);
  shearResults() = {};
}

// The diagram stands off the outer plating by its largest value: below the
// bottom, beside the side shell, over the coaming. At the appearance factor
// the window starts with, and at half and one and a half times it, it stays
// inside the section window's picture: no drawn pixel on its edges.
TEST_F(DaririvMainTest, TheStressDiagramStaysInsideItsPicture)
{
  FM_Main& window = startOnItem(3);
  window.resize(1200, 800);
  window.show();
  FM_ShearResult* stresses = stressesOnSection1();
  ASSERT_NE(stresses, nullptr);
  auto* graph = dynamic_cast<FM_Graph*>(window.GraphWindow());
  ASSERT_NE(graph, nullptr);
  ASSERT_TRUE(stresses->Run());
  const auto blankEdges = [](const QImage& image) {
    const QRgb white = qRgb(255, 255, 255);
    for (int x = 0; x < image.width(); ++x)
      for (int y : {0, 1, image.height() - 2, image.height() - 1})
        if (image.pixel(x, y) != white)
          return false;
    for (int y = 0; y < image.height(); ++y)
      for (int x : {0, 1, image.width() - 2, image.width() - 1})
        if (image.pixel(x, y) != white)
          return false;
    return true;
  };
  for (int scale : {50, 100, 150}) {
    SCOPED_TRACE(scale);
    for (int component = 0; component < 3; ++component) {
      stresses->SelectComponent(component);
      stresses->HScroll1->setValue(scale);
      stresses->SetAllPanels(true);
      graph->PIC_Section_Paint(0);
      const QImage image = graph->PIC_Section->image().convertToFormat(QImage::Format_RGB32);
      ASSERT_GT(image.height(), 300);
      EXPECT_TRUE(blankEdges(image)) << "component " << component;
      if (const char* folder = std::getenv("VH_KEEP_GRABS"))
        image.save(QString("%1/stress_%2_%3.png").arg(folder).arg(scale).arg(component));
    }
  }
  shearResults() = {};
}
