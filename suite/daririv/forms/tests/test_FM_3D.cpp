/*
 * Drives the FM_3D dialog on the example's torsion model, from its opening values through builds,
 * shading and dragging to closing. Tests that need a deformed hull first run the calculation
 * through the fixture; the others only load the model. Apart from the opening test, which goes
 * through the main window's action, each test makes its own form, and those that build set
 * BulbFolder before clicking BT_View. Results are judged by comparing plates, the view matrix and
 * the picture before and after a step.
 */
#include "DaririvMainTest.h"
#include "FM_3D.h"
#include "PictureBoxControl.h"
#include "TorRunHvr.h"
#include "ZqInput.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <algorithm>

using namespace Daririv;

namespace {

class FM_3DWindow : public DaririvMainTest
{
protected:
  // The example's torsion model, calculated.
  void runTheExample()
  {
    startOnItem(3);
    // A failed ASSERT leaves only this helper, so the calling test would still run on after it.
    ASSERT_TRUE(TorRunHvr::RunDaririv(program(), 0, std::string(VH_BULB_TABLE_DIR) + "/"));
    ASSERT_TRUE(program().RunOutputValid);
  }

  static int colouredPixels(const QImage& image)
  {
    int count = 0;
    // Every second pixel of every second row is read, about one in four, so a count of 1000 stands
    // for roughly 4000 coloured pixels.
    for (int y = 0; y < image.height(); y += 2)
      for (int x = 0; x < image.width(); x += 2) {
        const QRgb p = image.pixel(x, y);
        // Grey, black and white have three equal channels and add nothing: (200, 200, 200) counts
        // 0, (200, 190, 200) counts 1.
        count += (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) ? 1 : 0;
      }
    return count;
  }
};

} // namespace

TEST_F(FM_3DWindow, OpensWithTheLoadCasesAndItsDefaults)
{
  FM_Main& window = startOnItem(3);
  bool seen = false;
  // The handler runs inside trigger() below, and a failed ASSERT would leave only the lambda. The
  // flag set after the cast proves that the right dialog got here.
  myAnswerModal = [&seen](QDialog& dialog) {
    auto* form = qobject_cast<FM_3D*>(&dialog);
    ASSERT_NE(form, nullptr);
    seen = true;
    EXPECT_EQ(form->windowTitle(), "Variable Beam Deformation");
    ASSERT_EQ(form->CB_Case->count(), 3);
    EXPECT_EQ(form->CB_Case->itemText(0), "Wave 60 deg.");
    EXPECT_EQ(form->CB_Case->itemText(2), "Non uniform distribution of cargo (containers)");
    EXPECT_EQ(form->CB_Case->currentIndex(), 0);
    EXPECT_EQ(form->CB_Rotate->currentText(), "Rotate around Y");
    EXPECT_DOUBLE_EQ(form->FTX_Angle->value(), 20.0);
    EXPECT_DOUBLE_EQ(form->FTX_Trans->value(), 20.0);
    EXPECT_FALSE(form->hasView()) << "nothing is drawn before the first build";
  };
  ASSERT_TRUE(window.ME_3D->isEnabled());
  window.ME_3D->trigger();
  EXPECT_TRUE(seen);
  EXPECT_EQ(myModals, std::vector<std::string>{"FM_3D"});
}

TEST_F(FM_3DWindow, BuildsTheDeformedHullOnBothSidesAndShadesWithoutRebuilding)
{
  runTheExample();
  FM_3D form;
  form.BulbFolder = std::string(VH_BULB_TABLE_DIR) + "/";
  form.resize(800, 600);
  form.show();
  form.CB_Case->setCurrentIndex(2);
  form.BT_View->click();
  const std::size_t half = form.view().plates().size();
  ASSERT_GT(half, 0u);
  EXPECT_TRUE(form.BT_View->isEnabled());
  EXPECT_FALSE(updating());
  EXPECT_GT(colouredPixels(form.PIC_3D->image()), 1000);

  // Plain auto takes a copy, which the next build cannot change.
  const auto case3 = form.view().plates();
  form.CB_Case->setCurrentIndex(0);
  form.BT_View->click();
  const auto case1 = form.view().plates();
  EXPECT_TRUE(case1 != case3) << "each load case deforms the hull its own way";
  // The run is still valid here, so only the two zero factors can flatten the hull.
  form.FTX_Angle->setValue(0.0);
  form.FTX_Trans->setValue(0.0);
  form.BT_View->click();
  const auto undeformed = form.view().plates();
  EXPECT_TRUE(undeformed != case1) << "the wave twists the hull";

  form.OP_Sym->click(); // rebuilds at once
  const std::size_t both = form.view().plates().size();
  EXPECT_GT(both, half);

  const auto platesBefore = form.view().plates();
  const QImage flat = form.PIC_3D->image();
  form.OP_Shade->click();
  EXPECT_TRUE(form.view().Shading);
  EXPECT_EQ(form.view().plates(), platesBefore) << "shading redraws the same plates";
  EXPECT_NE(form.PIC_3D->image(), flat);
  EXPECT_TRUE(boxTexts().empty()) << ::testing::PrintToString(boxTexts());
}

TEST_F(FM_3DWindow, BothFactorsZeroDrawTheUndeformedHullWithoutAWarning)
{
  startOnItem(3);
  // With both factors 0 no results are needed; the angle of 20 further down needs them, which
  // gives the single message.
  program().RunOutputValid = false;
  FM_3D form;
  form.BulbFolder = std::string(VH_BULB_TABLE_DIR) + "/";
  form.resize(600, 400);
  form.FTX_Angle->setValue(0.0);
  form.FTX_Trans->setValue(0.0);
  form.BT_View->click();
  EXPECT_GT(form.view().plates().size(), 0u);
  EXPECT_TRUE(boxTexts().empty()) << ::testing::PrintToString(boxTexts());

  form.FTX_Angle->setValue(20.0); // a deformation asked without a valid run
  form.BT_View->click();
  ASSERT_EQ(boxTexts().size(), 1u);
  EXPECT_NE(boxTexts()[0].find("No result for deformation"), std::string::npos);
}

TEST_F(FM_3DWindow, ADragTurnsOnlyTheAxesAndTheReleaseRedrawsThePlates)
{
  runTheExample();
  FM_3D form;
  form.BulbFolder = std::string(VH_BULB_TABLE_DIR) + "/";
  form.resize(600, 400);
  form.BT_View->click();
  const QImage built = form.PIC_3D->image();
  float before[3][3];
  // Nine floats are copied row by row, so the drag cannot alter the values compared against.
  std::copy(&form.view().matrix()[0][0], &form.view().matrix()[0][0] + 9, &before[0][0]);
  form.CB_Rotate->setCurrentIndex(1);
  form.PIC_3D_MouseMove(1, 100, 100);
  // The pointer goes 20 pixels left in all while its height stays at 100.
  form.PIC_3D_MouseMove(1, 90, 100);
  form.PIC_3D_MouseMove(1, 80, 100);
  EXPECT_NE(form.view().matrix()[0][0], before[0][0]);
  // A turn about y leaves the middle element alone while the first one changes with the angle.
  EXPECT_NEAR(form.view().matrix()[1][1], before[1][1], 1e-6) << "turned about its own y";
  form.PIC_3D_MouseUp();
  EXPECT_NE(form.PIC_3D->image(), built);
}

TEST_F(FM_3DWindow, CannotBeClosedWhileABuildRuns)
{
  startOnItem(3);
  FM_3D form;
  form.BulbFolder = std::string(VH_BULB_TABLE_DIR) + "/";
  form.show();
  // No build is started: the disabled button alone stands for one, and enabling it again lets the
  // same close() succeed.
  form.BT_View->setEnabled(false);
  form.close();
  EXPECT_TRUE(form.isVisible());
  form.BT_View->setEnabled(true);
  form.close();
  EXPECT_FALSE(form.isVisible());
}
