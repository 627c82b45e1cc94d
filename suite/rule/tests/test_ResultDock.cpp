// A result window shown while a run holds the section (the run's result
// buttons press themselves): the picture is fitted again once the section
// is back, not to the empty section of the run.
#include "KespRuleMainTest.h"
#include "McontrolsForms.h"
#include "Minul.h"
#include "Mkespul.h"
#include "PictureBoxControl.h"
#include "SectionWindows.h"

#include <QImage>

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

// The columns of the picture where a strake tag's fill shows, as the
// engineer sees the picture.
std::pair<int, int> tagColumns(const QImage& image, std::uint32_t fill)
{
  const QRgb wanted = qRgb(int(fill & 0xFF), int(fill >> 8 & 0xFF), int(fill >> 16 & 0xFF));
  int first = image.width(), last = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF)) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  return {first, last};
}

// The side shell's strake tags stand off the plating, outside the hull:
// the section is fitted into the part of the picture no docked window
// covers, with room for them. Fitted to the whole picture, the picture's
// edge cut them and a window docked over it hid them.
TEST_F(ResultDockTest, TheSideShellsTagsShowBesideADockedWindow)
{
  FM_Main& window = startOnItem(1);
  Kespul::State& s = Kespul::state();
  window.ME_CheckThickness->trigger();
  s.Section.CurPanel = 2; // the starboard side shell: its tags stand to the right
  // A fill no other element of the drawing has.
  const std::uint32_t fill = 0x563412;
  s.View.Colors.Color[StrakesLabelsColor] = fill;
  s.Always.Thickness = SuiteTrue; // "Display always": the strake tags
  FM_Graph& graph = *Kespul::windows().graph;
  Minul::ResetZoom(graph);
  Mkespul::RefreshViews();
  const QImage seen = graph.PIC_Section->image();
  const auto [first, last] = tagColumns(seen, fill);
  ASSERT_GE(last, 0) << "the tags are drawn";
  EXPECT_LT(last, seen.width() - 2) << "the picture's edge cuts no tag";

  // A window docked over the right part of the picture: the section moves
  // into the part left uncovered, tags and all.
  QWidget& client = *graph.parentWidget();
  const QPoint pictureLeft = graph.PIC_Section->mapTo(&client, QPoint(0, 0));
  QWidget cover(&client);
  cover.setProperty("Tag", QStringLiteral("1"));
  cover.setGeometry(pictureLeft.x() + seen.width() * 2 / 3, 0, seen.width(), client.height());
  cover.show();
  Minul::ResetZoom(graph);
  Mkespul::RefreshViews();
  const QImage beside = graph.PIC_Section->image();
  const auto [coveredFirst, coveredLast] = tagColumns(beside, fill);
  ASSERT_GE(coveredLast, 0);
  EXPECT_LT(coveredLast, seen.width() * 2 / 3 - 2) << "no tag under the docked window";
}
} // namespace

