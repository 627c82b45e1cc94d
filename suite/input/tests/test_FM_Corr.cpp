// The corrugation dialog: filled from the current node, Ok writes the
// boxes into its corrugation as one undo step and sizes the point list,
// Cancel changes nothing, the segment box keeps to its range, and the node
// form's button opens it.
#include "FM_Corr.h"
#include "FM_Node.h"
#include "MkespinFixture.h"
#include "ZqInput.h"

#include <QImage>
#include <QPushButton>
#include <QTest>

namespace {
using KespInCore::KespInTest;

// Each test starts with node 2 of panel 1 current and holding a corrugation of 6 segments. The
// helpers reach into the live section in Kespin::state(), so they see what the dialog has just
// written.
class CorrDialog : public KespInTest
{
protected:
  CorrDialog()
  {
    Kespin::state().Section = KespInCore::smallSection();
    NodeRecord& node = corrugated();
    node.Shape.Cur = NodeShape::Corrugation;
    CorrugationRecord corr;
    corr.x0 = 0.5f, corr.h0 = 0.25f, corr.x1 = 0.75f, corr.x2 = 0.125f, corr.h1 = 0.5f;
    corr.Ncorr = 6;
    // Points 0 to 10 are the eleven that 6 segments need, the last index being N + 4. Their
    // coordinates all differ, so a point that changed place would show.
    for (int i = 0; i <= 10; ++i)
      corr.Points.push_back({float(i), float(-i), float(2 * i)});
    node.Shape.Corr = corr;
    panel().CurNode = 2;
  }

  // Panels and nodes are indexed by their own numbers: Panels[1] is panel 1, and CurNode 2 means
  // Nodes[2].
  static PanelRecord& panel() { return Kespin::state().Section.Panels[1]; }
  static NodeRecord& corrugated() { return panel().Nodes[2]; }
  // The node must have a corrugation, because the optional is dereferenced unchecked. Tests on a
  // node without one ask has_value() instead.
  static CorrugationRecord& corr() { return *corrugated().Shape.Corr; }

  // Selecting the whole text first makes the keys replace it; otherwise "1.5" would be added to
  // the "0.500" already in the box.
  static void type(ZqInput& box, const QString& text)
  {
    box.selectAll();
    QTest::keyClicks(&box, text);
    box.commit(); // the box left: the value is entered
  }

  // Opens the dialog through the program's way of showing it and lets the
  // script act on it; true when it was shown.
  static bool run(const std::function<void(FM_Corr&)>& script)
  {
    bool shown = false;
    Kespin::services().ShowModal = [&](QDialog& dialog) {
      auto* corrDialog = dynamic_cast<FM_Corr*>(&dialog);
      // A failed ASSERT leaves only this handler. It then returns with shown still false, so the
      // caller's ASSERT_TRUE(run(...)) stops the test.
      ASSERT_NE(corrDialog, nullptr);
      shown = true;
      dialog.show();
      script(*corrDialog);
      // show() does not block, so the script itself has to close the dialog through Ok, Cancel or
      // Escape before it returns.
      EXPECT_FALSE(dialog.isVisible());
    };
    ShowCorrugation();
    return shown;
  }
};
} // namespace

TEST_F(CorrDialog, FilledFromTheCurrentNode)
{
  FM_Corr dialog;
  EXPECT_EQ(dialog.windowTitle(), "Corrugated data");
  // The boxes follow the sketch and not the order of the record: x0, x1 and x2 are in FTX_x, h0
  // and h1 in FTX_h, each shown with three decimals.
  EXPECT_EQ(dialog.FTX_x[0]->text(), "0.500");
  EXPECT_EQ(dialog.FTX_h[0]->text(), "0.250");
  EXPECT_EQ(dialog.FTX_x[1]->text(), "0.750");
  EXPECT_EQ(dialog.FTX_x[2]->text(), "0.125");
  EXPECT_EQ(dialog.FTX_h[1]->text(), "0.500");
  EXPECT_EQ(dialog.FTX_N->value(), 6.0);
}

TEST_F(CorrDialog, OkStoresTheBoxesAsOneUndoStep)
{
  // A full copy taken before the edit, to be compared with the undo copy at the end.
  const SectionRecord before = Kespin::state().Section;
  ASSERT_TRUE(run([](FM_Corr& d) {
    type(*d.FTX_x[0], "1.5");
    type(*d.FTX_h[0], "0.3");
    type(*d.FTX_x[1], "2");
    type(*d.FTX_x[2], "0.4");
    type(*d.FTX_h[1], "0.6");
    type(*d.FTX_N, "8");
    QTest::mouseClick(d.BT_Ok, Qt::LeftButton);
  }));
  EXPECT_FLOAT_EQ(corr().x0, 1.5f);
  EXPECT_FLOAT_EQ(corr().h0, 0.3f);
  EXPECT_FLOAT_EQ(corr().x1, 2.0f);
  EXPECT_FLOAT_EQ(corr().x2, 0.4f);
  EXPECT_FLOAT_EQ(corr().h1, 0.6f);
  // The count as stored: the recomputation fits it to the plate afterwards.
  EXPECT_EQ(Kespin::state().UndoSection.Panels[1].Nodes[2].Shape.Corr->Ncorr, 6);
  const Kespin::State& s = Kespin::state();
  EXPECT_TRUE(s.UndoAvailable);
  EXPECT_EQ(s.UndoText, "corrugated data change");
  EXPECT_TRUE(s.SectionModified);
  // The undo copy equals the section as it was before any of the six boxes was stored, so a single
  // undo takes all of them back.
  EXPECT_EQ(s.UndoSection, before);
}

TEST_F(CorrDialog, ThePointListFollowsTheSegmentCount)
{
  struct Case
  {
    const char* typed;
    std::size_t points;
  };
  // Indices 0 to N + 4; the points held keep their places.
  const Case cases[] = {{"6", 11}, {"4", 9}, {"10", 15}};
  // The cases build on each other: 6 segments keep the 11 points, 4 cut them to 9, and 10 extend
  // those 9 to 15, where indices 9 to 14 must be blank and not the points dropped before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::vector<CorrugationPoint> held = corr().Points;
    FM_Corr dialog;
    type(*dialog.FTX_N, c.typed);
    // Called directly and not through Ok, so the count is checked as stored, before a
    // recomputation can fit it to the plate.
    dialog.StoreCorrugation();
    EXPECT_EQ(corr().Ncorr, std::lround(dialog.FTX_N->value()));
    ASSERT_EQ(corr().Points.size(), c.points);
    // The shorter of the two lengths bounds the loop: when 11 points shrink to 9, only the first 9
    // are left to compare.
    for (std::size_t i = 0; i < std::min(held.size(), c.points); ++i)
      EXPECT_EQ(corr().Points[i], held[i]) << i;
    for (std::size_t i = held.size(); i < c.points; ++i)
      EXPECT_EQ(corr().Points[i], CorrugationPoint{}) << i;
  }
}

TEST_F(CorrDialog, OkWithUnchangedValuesStillRecordsTheStep)
{
  const CorrugationRecord held = corr();
  ASSERT_TRUE(run([](FM_Corr& d) { d.BT_Ok->click(); }));
  // Comparing the optional with a record also fails if the undo copy has no corrugation at all.
  EXPECT_EQ(Kespin::state().UndoSection.Panels[1].Nodes[2].Shape.Corr, held);
  EXPECT_FLOAT_EQ(corr().x0, held.x0);
  EXPECT_FLOAT_EQ(corr().h1, held.h1);
  EXPECT_EQ(Kespin::state().UndoText, "corrugated data change");
  EXPECT_TRUE(Kespin::state().SectionModified);
}

TEST_F(CorrDialog, CancelAndEscapeChangeNothing)
{
  const std::function<void(FM_Corr&)> answers[] = {
      [](FM_Corr& d) { d.BT_Cancel->click(); },
      [](FM_Corr& d) { QTest::keyClick(&d, Qt::Key_Escape); },
  };
  // The second answer needs no new setup, since the first must have left the section as it was.
  for (const auto& answer : answers) {
    const SectionRecord before = Kespin::state().Section;
    ASSERT_TRUE(run([&](FM_Corr& d) {
      // Both values are committed to their boxes before the dialog is dismissed, so the test also
      // shows that leaving a box does not write to the node.
      type(*d.FTX_x[0], "9");
      type(*d.FTX_N, "20");
      answer(d);
    }));
    EXPECT_EQ(Kespin::state().Section, before);
    EXPECT_FALSE(Kespin::state().UndoAvailable);
    EXPECT_FALSE(Kespin::state().SectionModified);
  }
}

TEST_F(CorrDialog, TheSegmentBoxKeepsToFourTo499)
{
  FM_Corr dialog;
  dialog.show();
  // A count beyond 4 to 499 is refused: the box keeps its count.
  const std::pair<const char*, double> cases[] = {{"2", 6.0}, {"4", 4.0}, {"499", 499.0}, {"600", 499.0}, {"-3", 499.0}};
  // One dialog serves all the cases, so a refused entry shows the last accepted count: "2" leaves
  // the initial 6, while "600" and "-3" leave the 499 entered before them.
  for (const auto& [typed, value] : cases) {
    type(*dialog.FTX_N, typed);
    EXPECT_EQ(dialog.FTX_N->value(), value) << typed;
  }
}

TEST_F(CorrDialog, WithoutAValidCurrentNodeTheStepIsRecordedButNothingWritten)
{
  for (const std::int16_t curNode : {std::int16_t(0), std::int16_t(9)}) {
    Kespin::state().UndoAvailable = false;
    panel().CurNode = 2;
    // The dialog is filled while node 2 is current and the current node is changed afterwards. Ok
    // must therefore look the node up when it stores, and not rely on the one it was opened with.
    FM_Corr dialog;
    panel().CurNode = curNode;
    type(*dialog.FTX_x[0], "7");
    dialog.okClicked();
    EXPECT_FLOAT_EQ(corr().x0, 0.5f) << curNode;
    EXPECT_EQ(Kespin::state().UndoText, "corrugated data change");
  }
}

TEST_F(CorrDialog, ANodeWithoutCorrugationIsNotGivenOne)
{
  // Node 3 carries no corrugation, so the dialog opens with nothing to show.
  panel().CurNode = 3;
  FM_Corr dialog;
  EXPECT_EQ(dialog.FTX_N->value(), 4.0); // empty box read within its range
  type(*dialog.FTX_x[0], "3");
  dialog.okClicked();
  EXPECT_FALSE(panel().Nodes[3].Shape.Corr.has_value());
}

TEST_F(CorrDialog, TheNodeFormsButtonOpensIt)
{
  FM_Node form;
  bool opened = false;
  Kespin::services().ShowModal = [&](QDialog& dialog) {
    opened = dynamic_cast<FM_Corr*>(&dialog) != nullptr;
    // Rejecting ends the dialog without storing; the test asks only which dialog the button brings
    // up.
    dialog.reject();
  };
  QTest::mouseClick(form.BT_Corr, Qt::LeftButton);
  EXPECT_TRUE(opened);
}

TEST_F(CorrDialog, EnterInABoxDoesNotCloseTheDialog)
{
  ASSERT_TRUE(run([](FM_Corr& d) {
    // Qt gives a widget the keyboard focus only in the active window, so the dialog is activated
    // before the box asks for the focus.
    QApplication::setActiveWindow(&d);
    d.FTX_x[0]->setFocus();
    type(*d.FTX_x[0], "2");
    // In a QDialog an unhandled Return presses the default button, which would store the boxes or
    // close the window.
    QTest::keyClick(d.FTX_x[0], Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(Kespin::state().UndoAvailable);
    // The dialog is still open here, and run() expects the script to have closed it.
    d.BT_Cancel->click();
  }));
  EXPECT_FLOAT_EQ(corr().x0, 0.5f);
}

TEST_F(CorrDialog, TheSketchShowsThePlateWithEachBoxBesideItsArrow)
{
  FM_Corr dialog;
  dialog.show();
  const QImage sketch = dialog.PIC_Corr->grab().toImage();
  int dark = 0;
  for (int y = 0; y < sketch.height(); ++y)
    for (int x = 0; x < sketch.width(); ++x)
      dark += sketch.pixelColor(x, y).lightness() < 60;
  // Counts pixels with a lightness below 60 of 255, which a blank or pale picture would not
  // supply.
  EXPECT_GT(dark, 500);
  // The five dimension boxes sit on the sketch, apart from each other.
  const ZqInput* boxes[] = {dialog.FTX_x[0], dialog.FTX_h[0], dialog.FTX_x[1], dialog.FTX_x[2], dialog.FTX_h[1]};
  for (const ZqInput* box : boxes) {
    // With the sketch as parent, a box's geometry is in the sketch's own coordinates, which is
    // what makes the comparison with its rect() valid.
    EXPECT_EQ(box->parentWidget(), dialog.PIC_Corr);
    EXPECT_TRUE(dialog.PIC_Corr->rect().contains(box->geometry()));
    for (const ZqInput* other : boxes) {
      if (other != box) {
        EXPECT_FALSE(box->geometry().intersects(other->geometry()));
      }
    }
  }
}
