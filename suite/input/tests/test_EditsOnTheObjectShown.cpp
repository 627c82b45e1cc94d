// The section input program as the engineer drives it with keys: a panel
// made current by F5 and F6, by the chooser or by a click on the drawing is
// the one the form shows and the one an edit changes, in the record and in
// the saved file; a typed name is one edit, taken back whole by one Undo;
// the compartment dialogs refuse a dimension not above 0 and a table cell
// that is not a number, and the file keeps what it held.
#include "KespInMainTest.h"

#include "FIke2.h"
#include "FM_Compload.h"
#include "FM_LemKesp.h"
#include "FM_Panel.h"
#include "FM_ResKesp.h"
#include "FM_Strake.h"
#include "GrKesp_Geometry.h"
#include "Minul.h"
#include "Mouse.h"
#include "Outils.h"
#include "SectionWindows.h"
#include "TypedText.h"
#include "ViewPixels.h"
#include "ZqInput.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {
class EditsOnTheObjectShown : public KespInMainTest
{
protected:
  FM_Main& startShown()
  {
    FM_Main& window = startOnItem(1);
    window.resize(1200, 800);
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    return window;
  }
  static SectionRecord& section() { return Kespin::state().Section; }
  static QComboBox& chooser() { return *Kespin::windows().panelChooser->CB_Panel; }
  static FM_Panel& panelForm() { return *Kespin::windows().panel; }
  static std::string panelName(int p) { return Outils::Trim(section().Panels[std::size_t(p)].Name); }
  static std::string shownName() { return panelForm().FTX_PanelName->text().trimmed().toStdString(); }
  // A name typed over the form's, entered with Enter when `enter` says so.
  static void typeName(const QString& name, bool enter = true)
  {
    TypedText& box = *panelForm().FTX_PanelName;
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, name);
    if (enter)
      QTest::keyClick(&box, Qt::Key_Return);
  }
  static void key(FM_Main& window, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    QTest::keyClick(&window, k, modifiers);
    QApplication::processEvents();
  }
  // The panel's name in item 1 of the database file.
  std::string savedName(int p) const
  {
    SectionRecord read;
    bool quiet = true;
    FIke2::ReadSection(database().string(), 1, read, true, quiet);
    return p <= read.NPanels ? Outils::Trim(read.Panels[std::size_t(p)].Name) : std::string();
  }
};
} // namespace

TEST_F(EditsOnTheObjectShown, F6ThenATypedNameRenamesThePanelTheChooserShows)
{
  FM_Main& window = startShown();
  ASSERT_GE(section().NPanels, 3);
  ASSERT_EQ(Kespin::state().ObjectKind, Kespin::KindPanels);
  const int first = section().CurPanel;
  ASSERT_GE(first, 1);
  const std::string firstName = panelName(first);

  key(window, Qt::Key_F6);
  const int next = first + 1;
  ASSERT_EQ(chooser().currentIndex(), next - 1);
  EXPECT_EQ(section().CurPanel, next) << "the chooser's panel is the current one";
  EXPECT_EQ(shownName(), panelName(next)) << "the form shows it";

  typeName("Deck plating");
  EXPECT_EQ(panelName(next), "Deck plating");
  EXPECT_EQ(panelName(first), firstName) << "the panel before is not renamed";
  EXPECT_TRUE(chooser().itemText(next - 1).endsWith("Deck plating"));

  // F5 back: the form shows the first panel again, and its name.
  key(window, Qt::Key_F5);
  EXPECT_EQ(section().CurPanel, first);
  EXPECT_EQ(shownName(), firstName);

  // Saved with Ctrl+S: the file has the new name on the panel the chooser
  // showed, the first panel's as it was.
  key(window, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(Kespin::state().SectionModified);
  EXPECT_EQ(savedName(next), "Deck plating");
  EXPECT_EQ(savedName(first), firstName);
}

TEST_F(EditsOnTheObjectShown, ANameStillBeingTypedGoesToThePanelItWasTypedFor)
{
  FM_Main& window = startShown();
  const int first = section().CurPanel;
  const std::string nextName = panelName(first + 1);
  // Typed without Enter, then F6: the name is the first panel's.
  typeName("Keel", false);
  key(window, Qt::Key_F6);
  EXPECT_EQ(panelName(first), "Keel");
  EXPECT_EQ(panelName(first + 1), nextName);
  EXPECT_EQ(section().CurPanel, first + 1);
  EXPECT_EQ(shownName(), nextName);

  // F5 from the first panel wraps to the last; F6 from the last to the first.
  key(window, Qt::Key_F5);
  key(window, Qt::Key_F5);
  EXPECT_EQ(section().CurPanel, section().NPanels);
  EXPECT_EQ(shownName(), panelName(section().NPanels));
  key(window, Qt::Key_F6);
  EXPECT_EQ(section().CurPanel, 1);
}

TEST_F(EditsOnTheObjectShown, ARenamedPanelComesBackWholeWithOneUndo)
{
  FM_Main& window = startShown();
  const int p = section().CurPanel;
  const std::string before = panelName(p);
  typeName("Inner bottom");
  EXPECT_EQ(panelName(p), "Inner bottom");
  EXPECT_EQ(window.ME_EditUndo->text().toStdString(), "&Undo panel data change");
  trigger(window, "ME_EditUndo");
  EXPECT_EQ(panelName(p), before) << "not \"Inner botto\"";
  EXPECT_EQ(shownName(), before);
  EXPECT_FALSE(window.ME_EditUndo->isEnabled());
}

TEST_F(EditsOnTheObjectShown, ANameTypedBeforeAClickOnAnotherPanelStaysWithItsPanel)
{
  startShown();
  const int first = section().CurPanel;
  FM_Graph& view = *Kespin::windows().graph;
  const float tolerance = Mouse::PickTolerance(view.PIC_Section->picture().ScaleWidth);
  float y = 0.0f, z = 0.0f;
  const int other = otherPanelPoint(tolerance, y, z);
  ASSERT_GT(other, 0);
  const std::string otherName = panelName(other);
  typeName("Flat bar keel", false);
  QTest::mouseClick(view.PIC_Section, Qt::LeftButton, Qt::NoModifier, pixelOf(view, y, z));
  EXPECT_EQ(section().CurPanel, other);
  EXPECT_EQ(panelName(first), "Flat bar keel");
  EXPECT_EQ(panelName(other), otherName);
  EXPECT_EQ(shownName(), otherName);
  EXPECT_EQ(chooser().currentIndex(), other - 1);
}

TEST_F(EditsOnTheObjectShown, AClickOnAStrakeOfAnotherPanelMovesTheChooserAndTheForm)
{
  FM_Main& window = startShown();
  window.ObjectButton(2); // strakes
  ASSERT_EQ(Kespin::state().ObjectKind, Kespin::KindStrakes);
  FM_Graph& view = *Kespin::windows().graph;
  const float tolerance = Mouse::PickTolerance(view.PIC_Section->picture().ScaleWidth);
  // The middle of the second strake of a panel other than the current one.
  int target = 0, strake = 0;
  float y = 0.0f, z = 0.0f;
  for (int p = 1; p <= section().NPanels && target == 0; ++p) {
    const PanelRecord& panel = section().Panels[std::size_t(p)];
    if (p == section().CurPanel || panel.NStrake < 2)
      continue;
    const float s = (panel.Strakes[1].Send + panel.Strakes[2].Send) / 2.0f;
    std::int16_t piece = 0;
    if (!GrKesp::SToYZ(panel, s, y, z, &piece, section().Tolerance))
      continue;
    int found = 0, index = 0, sub = 0;
    float value = 0.0f;
    if (Minul::FindObject(y, z, found, index, sub, value, tolerance) == Minul::StrakeFound && found == p) {
      target = p;
      strake = index;
    }
  }
  ASSERT_GT(target, 0);
  QTest::mouseClick(view.PIC_Section, Qt::LeftButton, Qt::NoModifier, pixelOf(view, y, z));
  EXPECT_EQ(section().CurPanel, target);
  EXPECT_EQ(section().Panels[std::size_t(target)].CurStrake, strake);
  EXPECT_EQ(chooser().currentIndex(), target - 1) << "the chooser names the panel clicked";
}

// A height of -5 and a free-surface level of "0,8" are refused where typed,
// with the field or the cell named; what is saved keeps the compartment's
// own values.
TEST_F(EditsOnTheObjectShown, CompartmentRefusalsLeaveTheFileAsItWas)
{
  FM_Main& window = startShown();
  window.ObjectButton(6); // compartments
  FM_Compload& form = *Kespin::windows().compartment;
  ASSERT_GE(section().NComp, 1);
  const int c = section().CurComp >= 1 ? section().CurComp : 1;
  section().CurComp = static_cast<std::int16_t>(c);
  const CompartmentRecord before = section().Compartments[std::size_t(c)];

  myAnswerModal = [](QDialog& dialog) {
    auto* lem = qobject_cast<FM_LemKesp*>(&dialog);
    ASSERT_NE(lem, nullptr);
    ZqInput& height = *lem->FTX_vcog[10];
    height.setFocus();
    height.selectAll();
    QTest::keyClicks(&height, "-5");
    QTest::keyClick(&height, Qt::Key_Return);
    lem->BT_ok->click();
  };
  QTest::mouseClick(form.BT_Lem, Qt::LeftButton);
  ASSERT_EQ(myModals.back(), "FM_LemKesp");
  ASSERT_EQ(boxTexts().size(), 1u);
  EXPECT_EQ(boxTexts()[0].rfind("Height: \"-5\" is out of bounds: the value must be greater than 0", 0), 0u) << boxTexts()[0];

  myAnswerModal = [](QDialog& dialog) {
    auto* res = qobject_cast<FM_ResKesp*>(&dialog);
    ASSERT_NE(res, nullptr);
    if (res->SS_Res->rowCount() == 0)
      res->BT_default->click();
    res->SS_Res->editItem(res->SS_Res->item(0, 0));
    auto* editor = res->SS_Res->findChild<QLineEdit*>("SS_Res_Editor");
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "0,8");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    res->BT_ok->click();
  };
  QTest::mouseClick(form.BT_R, Qt::LeftButton);
  ASSERT_EQ(myModals.back(), "FM_ResKesp");
  ASSERT_EQ(boxTexts().size(), 2u);
  EXPECT_EQ(boxTexts()[1].rfind("Level, row 1: \"0,8\" is not a number.", 0), 0u) << boxTexts()[1];

  key(window, Qt::Key_S, Qt::ControlModifier);
  SectionRecord read;
  bool quiet = true;
  ASSERT_GT(FIke2::ReadSection(database().string(), 1, read, true, quiet), 0.0f);
  const CompartmentRecord& saved = read.Compartments[std::size_t(c)];
  EXPECT_FLOAT_EQ(saved.VcoG[10], before.VcoG[10]);
  for (std::size_t r = 1; r < saved.Levels.size(); ++r)
    EXPECT_NE(saved.Levels[r].Level, 8.0f) << "row " << r << ": not the \"0,8\" read as 8";
  if (before.Levels.size() > 1) {
    EXPECT_FLOAT_EQ(saved.Levels[1].Level, before.Levels[1].Level);
  }
}
