#include "FIke2_Preview.h"
#include "PainterSurface.h"
#include "RecordingSurface.h"

#include "DrawFixtures.h"
#include "OffscreenApplication.h"

#include <gtest/gtest.h>

namespace {
BsdRecord completeBsd(float breadth, float depth)
{
  BsdRecord bsd;
  bsd.Sd[1] = 180.0f;
  bsd.Sd[2] = breadth;
  bsd.Sd[3] = depth;
  bsd.Sd[4] = depth + 1.0f;
  bsd.Sd[5] = depth + 2.0f;
  bsd.Sd[9] = 0.8f;
  return bsd;
}
} // namespace

TEST(SectionPreview, AHalfSectionGetsItsMarginsBeforeTheAxesRatio)
{
  // A picture of the model window's own proportions keeps it unchanged.
  Draw::RecordingSurface dc(108, 168);
  Draw::PictureBox picture{&dc, {}};
  const ViewOptions view = FIke2::PreviewViewOptions(20.0f, "Arial");
  FIke2::ScalePictureToSection(picture, 20.0f, 15.0f, 0, view);
  EXPECT_NEAR(picture.ScaleLeft, -0.4f, 1e-4);
  EXPECT_NEAR(picture.ScaleLeft + picture.ScaleWidth, 10.4f, 1e-4);
  EXPECT_NEAR(picture.ScaleTop + picture.ScaleHeight, -0.6f, 1e-4);
  EXPECT_NEAR(picture.ScaleTop, 16.2f, 1e-4);
}

TEST(SectionPreview, AWidePictureWidensTheBreadthAboutItsMiddle)
{
  Draw::RecordingSurface dc(400, 168);
  Draw::PictureBox picture{&dc, {}};
  FIke2::ScalePictureToSection(picture, 20.0f, 15.0f, 1, FIke2::PreviewViewOptions(20.0f, "Arial"));
  // Symmetric: -10.4 .. 10.4 widened about 0 to the picture's proportions.
  EXPECT_NEAR(picture.ScaleLeft, -20.0f, 1e-3);
  EXPECT_NEAR(picture.ScaleLeft + picture.ScaleWidth, 20.0f, 1e-3);
  EXPECT_NEAR(picture.ScaleHeight, -16.8f, 1e-3);
  // The library's window is the picture's.
  EXPECT_NEAR(dc.deviceX(-20 * 200), 0.0, 1e-6);
  EXPECT_NEAR(dc.deviceY(-0.6 * 200), 168.0, 0.1); // the window edges are cut to whole units
}

TEST(SectionPreview, EveryWidthDrawsWithTheSameReduction)
{
  EXPECT_EQ(FIke2::PreviewViewOptions(8.0f, "Arial").Sizes.Tracing_Reduction, 60);
  EXPECT_EQ(FIke2::PreviewViewOptions(32.0f, "Arial").Sizes.Tracing_Reduction, 60);
  const ViewOptions view = FIke2::PreviewViewOptions(20.0f, "Arial");
  EXPECT_TRUE(view.Axis && view.Nodes && view.PanelOutlines);
  EXPECT_FALSE(view.NodeNumbers || view.Stiffeners || view.Strakes);
}

TEST(SectionPreview, WithoutCompleteShipDataOrPanelsThePictureKeepsItsContent)
{
  SectionRecord section = DrawFixtures::boxSection();
  SectionRecord empty;
  BsdRecord incomplete = completeBsd(32.0f, 20.0f);
  incomplete.Sd[9] = 0.0f;
  for (auto [record, bsd] : {std::pair{section, incomplete}, std::pair{empty, completeBsd(32.0f, 20.0f)}}) {
    Draw::RecordingSurface dc(200, 150);
    Draw::PictureBox picture{&dc, {}};
    FIke2::DrawSectionPreview(record, bsd, picture);
    EXPECT_TRUE(dc.calls().empty());
  }
}

TEST(SectionPreview, DrawsTheOutlineAndKeepsTheCurrentPanel)
{
  ensureApplication();
  SectionRecord section = DrawFixtures::boxSection();
  section.CurPanel = 2;
  Draw::ImageSurface image(200, 150);
  Draw::PictureBox picture{&image, "Arial"};
  FIke2::DrawSectionPreview(section, completeBsd(20.0f, 15.0f), picture);
  EXPECT_EQ(section.CurPanel, 2);
  EXPECT_FLOAT_EQ(section.DrawWidth, 20.0f);
  EXPECT_FLOAT_EQ(section.DrawHeight, 15.0f);
  // The outline is drawn in the computed colours: something other than white.
  const QImage& drawn = image.image();
  EXPECT_LT(countColour(drawn, drawn.rect(), Qt::white), drawn.width() * drawn.height() - 100);
}

TEST(SectionPreview, TheNodeMarksOfAWideSectionLeaveItsOutlineVisible)
{
  // A 32 m ship in a picture of a few hundred pixels: the node marks (dark
  // red) must stay small beside the section, not cover it.
  ensureApplication();
  SectionRecord section = DrawFixtures::boxSection();
  Draw::ImageSurface image(300, 300);
  Draw::PictureBox picture{&image, "Arial"};
  FIke2::DrawSectionPreview(section, completeBsd(32.0f, 20.0f), picture);
  const QImage& drawn = image.image();
  const int marks = countColour(drawn, drawn.rect(), QColor(128, 0, 0));
  EXPECT_GT(marks, 0);
  EXPECT_LT(marks, drawn.width() * drawn.height() / 50);
}
