// The section view of the section input program: its paint, the typed
// phrase that plays the animated display; the panel chooser; the plot
// dialog without the neutral axis; the section chooser. (The keys and the
// scroll bars of the program's own view: test_TheMain_Drawing.cpp.)

#include "FM_Cartouche.h"
#include "FM_Preview.h"
#include "FM_SelSec.h"
#include "KespInView.h"
#include "Mgeneral.h"
#include "MkespinFixture.h"
#include "PictureBoxControl.h"
#include "PrintUtilities.h"
#include "SectionWindows.h"
#include "Tracing_KespIn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace KespInCore;

namespace {
// Samples every second pixel of every second row, so the count is about a quarter of the inked
// pixels: a 640 by 480 image gives at most 320 * 240 = 76800. Anything not pure white counts, also
// a pale antialiased edge. The thresholds in the tests are in these sampled pixels.
int inkedPixels(const QImage& image)
{
  int count = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2)
      count += image.pixelColor(x, y) != QColor(Qt::white);
  return count;
}

// Registers its own view as the program's graph window, so commands that take no window argument
// have one to work on. The pointer is to a member and holds only as long as the fixture does.
class KespInViewTest : public KespInTest
{
protected:
  KespInViewTest()
  {
    view.resize(640, 480);
    view.show();
    Kespin::windows().graph = &view;
    // The print state is shared by the whole process. It is emptied first, since emptying it after
    // the next line would lose the chosen printer again.
    PrintUtilities::state() = {};
    PrintUtilities::state().CurrentPrinter = PrintUtilities::PdfFilePrinter;
  }
  // The fit reads the ship data that the example brings, so loading comes first and the refresh
  // that draws comes last.
  void loadAndFit()
  {
    loadExample();
    Minul::FitView(view, Kespin::state().Bsd);
    Mkespin::RefreshViews();
  }
  QImage drawing() { return view.PIC_Section->image(); }
  // Gives a zero baseline, so that ink found afterwards comes from the paint under test. A failed
  // assertion here leaves only this helper, not the calling test.
  void clearDrawing()
  {
    view.PIC_Section->picture().Cls();
    ASSERT_EQ(inkedPixels(drawing()), 0);
  }
  // The animated display ends at the next refresh, as after any command.
  static void endAnimationSoon()
  {
    // A timer fires only while events are processed, so this refresh arrives during the animation
    // that the next call plays. It has to be armed before that call.
    QTimer::singleShot(60, [] { Mkespin::RefreshViews(); });
  }

  FM_Graph view;
};
} // namespace

// A paint that returns early leaves the old pixels in place, so both guards are tried on a cleared
// drawing. The last paint, with both conditions lifted, shows that they alone held the ink back.
TEST_F(KespInViewTest, PaintDrawsTheSectionUnlessBusyOrWithoutExtent)
{
  loadAndFit();
  EXPECT_GT(inkedPixels(drawing()), 500);

  clearDrawing();
  Kespin::setFilling(true);
  KespInView::PaintSectionView(view);
  EXPECT_EQ(inkedPixels(drawing()), 0) << "nothing while the controls are filled";
  Kespin::setFilling(false);

  Kespin::state().EmptySection = true;
  KespInView::PaintSectionView(view);
  EXPECT_EQ(inkedPixels(drawing()), 0) << "nothing without an extent";
  Kespin::state().EmptySection = false;
  KespInView::PaintSectionView(view);
  EXPECT_GT(inkedPixels(drawing()), 500);
}

TEST_F(KespInViewTest, TheTwelfthKeyAfterElevenOfThePhrasePlaysTheAnimation)
{
  loadAndFit();
  const SectionRecord before = Kespin::state().Section;
  const std::string phrase = KespInView::KeyPhrase;
  ASSERT_EQ(phrase.size(), 12u);
  // These ten keys and the wrong one make eleven. Had the wrong key not cleared the collection,
  // the first key of the loop below would be the twelfth and would return true.
  for (const char key : std::string("vandrel hu"))
    EXPECT_FALSE(KespInView::KeyTyped(view, key));
  // A wrong key starts the phrase again.
  EXPECT_FALSE(KespInView::KeyTyped(view, 'x'));
  for (const char key : phrase.substr(0, 11))
    EXPECT_FALSE(KespInView::KeyTyped(view, key));
  clearDrawing();
  endAnimationSoon();
  // With eleven matching keys collected, the twelfth is accepted here as '?'. The call returns
  // only once the animation is over, so the checks below see the state after it.
  EXPECT_TRUE(KespInView::KeyTyped(view, '?'));
  EXPECT_FALSE(Kespin::filling()) << "the refresh ended it";
  EXPECT_TRUE(Kespin::state().Section == before) << "the section itself never moves";
  EXPECT_GT(inkedPixels(drawing()), 100);
  // The collection starts afresh.
  EXPECT_FALSE(KespInView::KeyTyped(view, 'V'));
}

// The chooser's index counts from 0 and CurPanel from 1: index 1 gives panel 2, index 0 is panel
// 1.
TEST_F(KespInViewTest, ChoosingAPanelMakesItCurrentWithItsFirstObjects)
{
  loadAndFit();
  SectionRecord& s = Kespin::state().Section;
  ASSERT_GE(s.NPanels, 2);
  s.CurPanel = 1;
  // The last strake is made current so that a needless reset to the first one would show in the
  // comparison below, given more than one strake.
  s.Panels[1].CurStrake = s.Panels[1].NStrake;
  s.Panels[2].CurStrake = 0;
  const SectionRecord before = s;
  Kespin::setFilling(true);
  KespInView::PanelChosen(1);
  EXPECT_EQ(s.CurPanel, 1) << "nothing while filling";
  Kespin::setFilling(false);
  KespInView::PanelChosen(0);
  EXPECT_TRUE(s == before) << "the current panel chosen again changes nothing";
  KespInView::PanelChosen(1);
  EXPECT_EQ(s.CurPanel, 2);
  // A panel without strakes keeps 0 as its current strake, since there is no first one to point
  // to.
  EXPECT_EQ(s.Panels[2].CurStrake, s.Panels[2].NStrake > 0 ? 1 : 0);
}

TEST_F(KespInViewTest, ThePlotDialogHidesTheNeutralAxisAndPreviewsTheSection)
{
  loadAndFit();
  bool previewed = false;
  QString elementsText;
  // The plot command shows two dialogs through this one service, first the plot dialog and then
  // the preview, so the handler tells them apart by type.
  Kespin::services().ShowModal = [&](QDialog& dialog) {
    if (auto* plot = qobject_cast<FM_Cartouche*>(&dialog)) {
      ASSERT_GE(plot->OP_View.size(), 14u);
      // isHidden() reports an explicit hide even before the dialog is shown, whereas isVisible()
      // would be false for both buttons at this point.
      EXPECT_TRUE(plot->OP_View[13]->isHidden());
      EXPECT_FALSE(plot->OP_View[6]->isHidden());
      plot->show();
      plot->RefreshPreview();
      EXPECT_GT(inkedPixels(plot->PIC_Section->image()), 100) << "the section copy in the preview";
      // Ticking an element names it in the title block's first text.
      plot->OP_View[9]->click();
      elementsText = plot->TX_Print[1]->text();
      plot->OP_Preview->setChecked(true);
      plot->BT_Ok->click();
    } else if (qobject_cast<FM_Preview*>(&dialog)) {
      previewed = true;
    }
  };
  EXPECT_EQ(KespInView::PlotSection(), Tracing::PlotOutcome::Previewed);
  EXPECT_TRUE(previewed);
  EXPECT_TRUE(elementsText.contains("Compartments")) << elementsText.toStdString();
}

TEST_F(KespInViewTest, CancelledPlotPrintsNothing)
{
  loadAndFit();
  Kespin::services().ShowModal = [](QDialog& dialog) {
    if (auto* plot = qobject_cast<FM_Cartouche*>(&dialog))
      plot->BT_Cancel->click();
  };
  EXPECT_EQ(KespInView::PlotSection(), Tracing::PlotOutcome::Cancelled);
}

TEST_F(KespInViewTest, OpensChooserListsTheSectionsAndGivesTheChosenItem)
{
  loadExample();
  QString listed;
  Kespin::services().ShowModal = [&](QDialog& dialog) {
    auto* chooser = qobject_cast<FM_SelSec*>(&dialog);
    ASSERT_NE(chooser, nullptr);
    listed = chooser->LB_Sections->text();
    ASSERT_GE(chooser->LI_Sections->count(), 2);
    // Row 1 is the second row of the list; the chooser gives item 2, because items count from 1.
    chooser->LI_Sections->setCurrentRow(1);
    chooser->BT_Ok->click();
  };
  EXPECT_EQ(KespInView::ChooseSection(), std::optional<int>(2));
  EXPECT_EQ(listed, "Section(s) in bulk_carrier.ke2 :");
  // Cancel gives an empty optional, so callers need no reserved item number for it.
  Kespin::services().ShowModal = [](QDialog& dialog) { qobject_cast<FM_SelSec*>(&dialog)->BT_Cancel->click(); };
  EXPECT_EQ(KespInView::ChooseSection(), std::nullopt);
}

TEST_F(KespInViewTest, KindCaptionStartsWithACharacterZero)
{
  // The zero is part of the string's length, so size() and substr() see the text behind it, while
  // reading it as a C string would stop at once and find it empty.
  const std::string caption = Tracing::KindCaption(Kespin::KindStrakes);
  ASSERT_GE(caption.size(), 2u);
  EXPECT_EQ(caption[0], '\0');
  EXPECT_EQ(caption.substr(1), Mgeneral::ObjectKindName(Kespin::KindStrakes));
}

TEST_F(KespInViewTest, RefreshAfterEditRecomputesOnlyWithoutAPendingPick)
{
  loadAndFit();
  Kespin::State& s = Kespin::state();
  NodeRecord& node = s.Section.Panels[1].Nodes[2];
  const float abscissa = node.S;
  // A wrong abscissa serves as the marker: it survives if nothing is recomputed, and a recompute
  // puts back the value saved above.
  node.S = 99.0f;
  MHyperShared::AddMessageLine("old");
  s.MouseMode = Kespin::MouseInsertNode;
  Tracing::RefreshAfterEdit();
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(s.Section.Panels[1].Nodes[2].S, 99.0f);
  EXPECT_FALSE(SuiteProgram::state().WaitPointer) << "the wait pointer does not stay while a pick is pending";
  s.MouseMode = Kespin::MouseSelect;
  // Set on purpose, to show that the refresh itself ends the filling state.
  Kespin::setFilling(true);
  Tracing::RefreshAfterEdit();
  EXPECT_FLOAT_EQ(s.Section.Panels[1].Nodes[2].S, abscissa);
  EXPECT_FALSE(Kespin::filling());
  EXPECT_FALSE(SuiteProgram::state().WaitPointer);
}
