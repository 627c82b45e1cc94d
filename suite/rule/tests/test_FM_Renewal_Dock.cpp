// The renewal window docked in the main window: wider than the panel
// chooser, it widens the chooser's column so that every value is in view.
#include "FM_Renewal.h"
#include "KespRuleMainTest.h"
#include "McontrolsForms.h"
#include "Mkespul.h"
#include "SectionWindows.h"
#include "ZqToolbar.h"

namespace {
class RenewalDockTest : public KespRuleMainTest
{
};

TEST_F(RenewalDockTest, TheWindowLiesWithinTheMainWindow)
{
  FM_Main& window = startOnItem(1);
  KespRule::ResultMenuStates all;
  all.Buttons.fill(true);
  window.EnableResultMenus(all);
  FM_CBPanel& chooser = *Kespul::windows().panelChooser;
  // A chooser column narrower than the window, as on a small screen.
  chooser.resize(150, chooser.height());
  Mcontrols::ArrangeChildWindows(*Kespul::windows().graph, false);
  const int pictureBefore = Kespul::windows().graph->width();
  window.SS_Objects->setBtnValue(5, true); // Renewal
  ASSERT_EQ(Kespul::viewKind(), Kespul::KindRenewalStrakes);
  auto* renewal = dynamic_cast<FM_Renewal*>(Mkespul::GetResultForm(Kespul::KindRenewalStrakes));
  ASSERT_NE(renewal, nullptr);
  EXPECT_TRUE(renewal->isVisible());
  const QWidget& client = *renewal->parentWidget();
  EXPECT_GE(chooser.width(), renewal->width());
  EXPECT_EQ(renewal->x(), chooser.x());
  EXPECT_LE(renewal->x() + renewal->width(), client.width());
  EXPECT_EQ(renewal->y(), chooser.height()) << "under the chooser";
  EXPECT_LT(Kespul::windows().graph->width(), pictureBefore);
  EXPECT_LE(Kespul::windows().graph->width(), chooser.x());
}
} // namespace
