// The result windows reached through the navigation after a run of item 1.
#include "ResultWindowFixture.h"

#include "FM_Geo.h"
#include "FM_Renewal.h"
#include "FM_Shear.h"
#include "FM_Stiff.h"
#include "FM_Strake.h"
#include "FM_TScant.h"

// Kinds that share a window are compared by pointer; a dynamic_cast that is not null proves both
// that a window exists and that it has the expected class.
TEST_F(ResultWindowTest, EveryResultKindHasItsWindowAndTheSharedKindsShareOne)
{
  load(1);
  run();
  ASSERT_TRUE(Kespul::state().Engine.Run.Options.HullGirderDone);
  EXPECT_NE(dynamic_cast<FM_Geo*>(Mkespul::GetResultForm(Kespul::KindGeometry)), nullptr);
  EXPECT_NE(dynamic_cast<FM_Strake*>(Mkespul::GetResultForm(Kespul::KindStrakes)), nullptr);
  EXPECT_EQ(Mkespul::GetResultForm(Kespul::KindBuckling), Mkespul::GetResultForm(Kespul::KindStrakes));
  EXPECT_NE(dynamic_cast<FM_Stiff*>(Mkespul::GetResultForm(Kespul::KindStiffeners)), nullptr);
  EXPECT_NE(dynamic_cast<FM_TScant*>(Mkespul::GetResultForm(Kespul::KindTransverse)), nullptr);
  EXPECT_NE(dynamic_cast<FM_Shear*>(Mkespul::GetResultForm(Kespul::KindStresses)), nullptr);
  QWidget* renewal = Mkespul::GetResultForm(Kespul::KindRenewalStrakes);
  EXPECT_NE(dynamic_cast<FM_Renewal*>(renewal), nullptr);
  EXPECT_EQ(Mkespul::GetResultForm(Kespul::KindRenewalStiffeners), renewal);
  EXPECT_EQ(Mkespul::GetResultForm(Kespul::KindRenewalTransverse), renewal);
  // Closing the strake window closes it for both kinds; the next use makes
  // a new one.
  Mkespul::UnloadResultForm(Kespul::KindStrakes);
  // Unloaded as strakes but asked for as buckling: the shared window has to come back for its
  // other kind too.
  EXPECT_NE(dynamic_cast<FM_Strake*>(Mkespul::GetResultForm(Kespul::KindBuckling)), nullptr);
}

TEST_F(ResultWindowTest, ARunEndedIsCounted)
{
  load(1);
  // Read after the load and compared as a difference, so the check holds whatever count the state
  // already carries.
  const std::uint32_t before = Kespul::state().RunsDone;
  run({1});
  EXPECT_EQ(Kespul::state().RunsDone, before + 1);
}

// Steps through geometry, transverse and ratio, setting the view kind before each show, and checks
// that each new window hides the one before it.
TEST_F(ResultWindowTest, OneResultWindowIsShownAtATime)
{
  load(1);
  run();
  Kespul::setViewKind(Kespul::KindGeometry);
  Mkespul::ShowResultForm(Kespul::KindGeometry);
  QWidget* geometry = Mkespul::GetResultForm(Kespul::KindGeometry);
  ASSERT_NE(geometry, nullptr);
  // isHidden tells whether this widget itself is hidden; isVisible would also be false when only a
  // parent is not shown.
  EXPECT_FALSE(geometry->isHidden());
  Kespul::setViewKind(Kespul::KindTransverse);
  Mkespul::ShowResultForm(Kespul::KindTransverse);
  // Uses the pointer taken before the switch, so the geometry window must be hidden, not
  // destroyed.
  EXPECT_TRUE(geometry->isHidden());
  EXPECT_FALSE(Mkespul::GetResultForm(Kespul::KindTransverse)->isHidden());
  // The ratio view's own window takes the column in its turn.
  Kespul::setViewKind(Kespul::KindRatio);
  Mkespul::ShowResultForm(Kespul::KindRatio);
  EXPECT_TRUE(Mkespul::GetResultForm(Kespul::KindTransverse)->isHidden());
  EXPECT_FALSE(Mkespul::GetResultForm(Kespul::KindRatio)->isHidden());
}
