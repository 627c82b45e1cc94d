// The results window: the load case the result curves show, chosen by the
// user (the drawing follows) or set by the program (nothing redrawn), and
// no Add or Delete while it is the object window.

#include "DaririvProgram.h"
#include "FM_TorResult.h"
#include "OffscreenApplication.h"
#include "TheMain.h"
#include "TorControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Daririv;

namespace {
class FM_TorResultTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ensureApplication();
    resetProgramForTest();
    // The program's own wiring, as its start-up makes it.
    TheMain::Wire();
    TorControls::SetRefreshHook([this] { ++myRedraws; });
  }
  void TearDown() override
  {
    TheMain::End();
    TorControls::SetRefreshHook({});
    resetProgramForTest();
  }
  static int checkedOption(const FM_TorResult& window)
  {
    for (int i = 0; i < 3; ++i)
      if (window.OP_Wave[static_cast<std::size_t>(i)]->isChecked())
        return i;
    return -1;
  }
  int myRedraws = 0;
};
} // namespace

TEST_F(FM_TorResultTest, OffersTheThreeLoadCasesTheFirstChosen)
{
  FM_TorResult window;
  EXPECT_EQ(window.Frame1->title(), "&Daririv calculation");
  EXPECT_EQ(window.OP_Wave[0]->text(), "Wave 60 deg.");
  EXPECT_EQ(window.OP_Wave[1]->text(), "Wave 120 deg.");
  EXPECT_EQ(window.OP_Wave[2]->text(), "Non uniform distribution of cargo (containers)");
  for (int c = 1; c <= 3; ++c)
    EXPECT_EQ(FM_TorResult::WaveCaseCaption(c), window.OP_Wave[static_cast<std::size_t>(c - 1)]->text());
  EXPECT_TRUE(FM_TorResult::WaveCaseCaption(4).isEmpty());
  EXPECT_EQ(window.WaveCase(), 1);
  window.RefreshControls();
  EXPECT_EQ(checkedOption(window), 0);
  EXPECT_FALSE(window.CanAdd());
  EXPECT_FALSE(window.CanRemove());
  EXPECT_FALSE(window.PerHold());
  EXPECT_NE(window.findChild<QLabel*>(QStringLiteral("LB_Title")), nullptr);
  EXPECT_EQ(myRedraws, 0);
}

// The program sets the case: the option follows without a redraw. The user
// clicks one: the case follows and the drawing is redrawn once; a click on
// the case already chosen redraws nothing.
TEST_F(FM_TorResultTest, TheUsersChoiceRedrawsTheProgramsDoesNot)
{
  FM_TorResult window;
  window.show();
  window.setWaveCase(3);
  window.RefreshControls();
  EXPECT_EQ(checkedOption(window), 2);
  EXPECT_EQ(window.WaveCase(), 3);
  EXPECT_EQ(myRedraws, 0);

  window.setWaveCase(0);
  window.setWaveCase(4);
  EXPECT_EQ(window.WaveCase(), 3) << "only the cases 1 to 3 are taken";

  window.OP_Wave[1]->click();
  EXPECT_EQ(window.WaveCase(), 2);
  EXPECT_EQ(myRedraws, 1);
  window.OP_Wave[1]->click();
  EXPECT_EQ(myRedraws, 1);
  window.OP_Wave[0]->click();
  EXPECT_EQ(window.WaveCase(), 1);
  EXPECT_EQ(myRedraws, 2);
  // The choice changes nothing of the model: nothing to undo.
  EXPECT_TRUE(program().UndoText.empty());
}
