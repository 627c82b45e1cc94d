// A result window shown while a run holds the section (the run's result
// buttons press themselves): the picture is fitted again once the section
// is back, not to the empty section of the run.
#include "KespRuleMainTest.h"
#include "McontrolsForms.h"
#include "Mkespul.h"
#include "SectionWindows.h"

namespace {
class ResultDockTest : public KespRuleMainTest
{
};

TEST_F(ResultDockTest, APictureFitAskedForDuringARunIsMadeAfterIt)
{
  startOnItem(1);
  Kespul::State& s = Kespul::state();
  FM_CBPanel& chooser = *Kespul::windows().panelChooser;
  chooser.resize(120, chooser.height());
  Mcontrols::ArrangeChildWindows(*Kespul::windows().graph, false);
  ASSERT_FALSE(s.DrawingEmpty);
  {
    Kespul::RunScope scope(s);
    Kespul::setViewKind(Kespul::KindRenewalStrakes);
    Mkespul::ShowResultForm(Kespul::KindRenewalStrakes);
    EXPECT_GT(chooser.width(), 120) << "the column widened to the window";
    EXPECT_FALSE(s.DrawingEmpty) << "no fit to the lent, empty section";
    EXPECT_TRUE(s.PictureFitPending);
  }
  Mkespul::RefreshViews();
  EXPECT_FALSE(s.PictureFitPending);
  EXPECT_FALSE(s.DrawingEmpty);
  EXPECT_GT(s.Section.NPanels, 0);
}
} // namespace
