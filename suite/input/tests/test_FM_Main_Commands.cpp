// The main window's commands: its menus and toolbars as built, the object
// toolbar, Add and Delete refusals and confirmations, panel stepping, New
// and Open emptying the undo copy, Print Drawing to a PDF file, the zoom
// button and the catalogue listing of the debug mode.

#include "KespInMainTest.h"

#include "FIke2.h"
#include "FM_Cartouche.h"
#include "FM_Pref.h"
#include "FM_View.h"
#include "PictureBoxControl.h"
#include "PrintUtilities.h"
#include "KespInText.h"
#include "SectionWindows.h"
#include "ZqInput.h"
#include "TemporaryFolderScope.h"
#include "ZqToolbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QToolButton>

namespace {
// Commands run through the window of a started program. Message boxes and file prompts are
// answered from myBoxes and dialogs by myAnswerModal, so both must be filled before the command is
// triggered.
class MainCommands : public KespInMainTest
{
protected:
  // The section with its edit undoable, as an edit leaves it.
  static void markEdited(FM_Main& window)
  {
    // The copy is taken before anything changes, so a test that wants a real difference must edit
    // the section after this call. The menu item is enabled by hand because no edit command ran.
    Kespin::State& s = Kespin::state();
    s.UndoSection = s.Section;
    s.UndoAvailable = true;
    s.SectionModified = true;
    window.ME_EditUndo->setEnabled(true);
  }
};

// Captions and shortcuts are read from a window that was only constructed, and the enabled states
// from the running one, as they depend on the loaded section.
TEST_F(MainCommands, MenusToolbarsAndStatusLineAsDesigned)
{
  FM_Main& window = startOnItem(1);
  struct Item
  {
    const char* name;
    const char* caption;
    const char* shortcut;
    bool enabled;
  };
  const Item items[] = {
      {"ME_New", "&New...", "", true},
      {"ME_Load", "&Open...", "Ctrl+O", true},
      {"ME_Save", "&Save", "Ctrl+S", true},
      {"ME_SaveAs", "Sa&ve as...", "", true},
      {"ME_ExportMetafile", "&Export drawing...", "", true},
      {"ME_PrintData", "&Print Data...", "Ctrl+P", true},
      {"ME_Plot", "Print &Drawing...", "", true},
      {"ME_Quit", "&Quit", "Ctrl+Q", true},
      {"ME_EditUndo", "&Undo", "Ctrl+Z", false},
      {"ME_EditCopy", "&Copy Section Drawing to clipboard", "", true},
      {"ME_MainData", "&Main data - Moments...", "", true},
      {"ME_Strakes", "Strakes - &Welding joints", "", true},
      {"ME_CheckEffSpan", "&Effective Span", "", true},
      {"ME_FileViewData", "Data &List...", "Ctrl+L", true},
      {"ME_Add", "A&dd object", "F12", true},
      {"ME_InsertObject", "&Insert node...", "", false},
      {"ME_NextPanel", "&Next panel", "F6", true},
      {"ME_PreviousPanel", "&Previous panel", "F5", true},
      {"ME_OptionsColors", "&Colors...", "", true},
      {"ME_RefreshSection", "&Refresh section", "F9", true},
      {"ME_About", "&About...", "", true},
  };
  // The captions as designed, before the object-form controller adapts
  // some of them to the kind shown; the states once the program runs.
  const FM_Main designed;
  for (const Item& item : items) {
    const QAction* action = designed.findChild<QAction*>(item.name);
    ASSERT_NE(action, nullptr) << item.name;
    EXPECT_EQ(action->text().toStdString(), item.caption) << item.name;
    EXPECT_EQ(action->shortcut().toString().toStdString(), item.shortcut) << item.name;
    // The enabled state of ME_Add is left out of the comparison.
    if (std::string(item.name) != "ME_Add") {
      EXPECT_EQ(window.findChild<QAction*>(item.name)->isEnabled(), item.enabled) << item.name;
    }
  }
  EXPECT_EQ(window.SS_File->Btns(), 3);
  EXPECT_EQ(window.SS_Objects->Btns(), 9);
  EXPECT_EQ(window.SS_AddDel->Btns(), 2);
  EXPECT_EQ(window.SS_Select->Btns(), 2);
  EXPECT_TRUE(window.SS_File->BtnEnabled(1)) << "a section with panels prints its data";
  EXPECT_EQ(window.TM_Kesp->interval(), 200);
  EXPECT_TRUE(window.TM_Kesp->isActive());
  for (const char* name : {"PAN_State", "PAN_Object", "PAN_yz", "PAN_Help", "CB_Error"})
    EXPECT_NE(window.findChild<QWidget*>(name), nullptr) << name;
}

// The button's position is not the number of the kind: button 3 gives kind 4, button 4 gives 6 and
// button 6 gives 5. Button 1 is checked on its own first, together with the current panel and
// node.
TEST_F(MainCommands, ObjectButtonsChooseTheKindAndItsCurrentObject)
{
  FM_Main& window = startOnItem(1);
  Kespin::State& s = Kespin::state();
  // With 0 no panel and no node is current. Choosing nodes needs both, so the button has to move
  // each to 1.
  s.Section.CurPanel = 0;
  s.Section.Panels[1].CurNode = 0;
  window.ObjectButton(1);
  EXPECT_EQ(s.ObjectKind, Kespin::KindNodes);
  EXPECT_EQ(s.Section.CurPanel, 1);
  EXPECT_EQ(s.Section.Panels[1].CurNode, 1);
  EXPECT_EQ(window.ME_InsertObject->text().toStdString(), "Insert node");
  struct Case
  {
    int button;
    std::int32_t kind;
  };
  // The order matters: button 6 chooses compartments and sets the current panel to 0, so buttons 7
  // and 8 after it show that a kind with panels brings it back to 1.
  const Case cases[] = {{0, 1}, {2, 3}, {3, 4}, {4, 6}, {5, 9}, {6, 5}, {7, 11}, {8, 13}};
  for (const Case& c : cases) {
    window.ObjectButton(c.button);
    EXPECT_EQ(s.ObjectKind, c.kind) << c.button;
    EXPECT_EQ(s.MouseMode, Kespin::MouseSelect);
  }
  EXPECT_EQ(s.Section.CurPanel, 1) << "after compartments, panel 0 became 1 again";
  window.ObjectButton(6);
  EXPECT_EQ(s.Section.CurPanel, 0) << "compartments belong to no panel";

  // The menu items run the same handling.
  trigger(window, "ME_Strakes");
  EXPECT_EQ(s.ObjectKind, Kespin::KindStrakes);
  EXPECT_EQ(s.Section.Panels[1].CurStrake, 1);

  // Nothing while the controls are being filled.
  Kespin::setFilling(true);
  window.ObjectButton(0);
  Kespin::setFilling(false);
  EXPECT_EQ(s.ObjectKind, Kespin::KindStrakes);
}

// Item 0 starts with an empty section. Every other kind refers to a panel, so both the toolbar and
// SetObjectKind must fall back to panels.
TEST_F(MainCommands, WithoutPanelsOnlyThePanelKindCanBeChosen)
{
  FM_Main& window = startOnItem(0);
  Kespin::State& s = Kespin::state();
  ASSERT_EQ(s.Section.NPanels, 0);
  // Button 0 is released first; otherwise finding it pressed afterwards would prove nothing.
  window.SS_Objects->setBtnValue(0, false);
  window.SS_Objects->setBtnValue(2, true);
  EXPECT_EQ(s.ObjectKind, Kespin::KindPanels);
  EXPECT_TRUE(window.SS_Objects->BtnValue(0)) << "the Panels button pressed instead";
  window.SetObjectKind(12);
  EXPECT_EQ(s.ObjectKind, Kespin::KindPanels) << "a check view needs panels";
  // A kind of 0 is also turned into the panel view.
  window.SetObjectKind(0);
  EXPECT_EQ(s.ViewMode, Kespin::KindPanels);
}

// Kinds 12 and 29 have no button in the object toolbar and are reached from the menu. The
// thickness check also sets the current panel to 0.
TEST_F(MainCommands, CheckViewsSetTheKind)
{
  FM_Main& window = startOnItem(1);
  trigger(window, "ME_CheckThickness");
  EXPECT_EQ(Kespin::state().ObjectKind, 12);
  EXPECT_EQ(Kespin::state().Section.CurPanel, 0);
  trigger(window, "ME_CheckEffSpan");
  EXPECT_EQ(Kespin::state().ObjectKind, 29);
}

// A refusal shows only a message, while a permitted deletion asks first. All questions here are
// answered No, so the section must equal the snapshot at the end, once the counts and current
// objects changed by the test are put back.
TEST_F(MainCommands, DeleteRefusesTheLastNodeAndStrakeAndAsksOtherwise)
{
  FM_Main& window = startOnItem(1);
  Kespin::State& s = Kespin::state();
  PanelRecord& panel = s.Section.Panels[1];
  // Set before the snapshot, so that the final comparison finds the same current panel.
  s.Section.CurPanel = 1;
  const SectionRecord before = s.Section;

  s.ObjectKind = Kespin::KindNodes;
  // Only the count is lowered to reach the refusal; the node data stay, and restoring the count
  // below is enough.
  panel.Nnode = 1;
  window.AddDelete(1);
  s.ObjectKind = Kespin::KindStrakes;
  panel.NStrake = 1;
  window.AddDelete(1);
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"A panel must contain a first node", "A panel must contain a strake"}));
  EXPECT_FALSE(s.SectionModified);

  // A confirmation answered No changes nothing.
  panel.NStrake = before.Panels[1].NStrake;
  panel.Nnode = before.Panels[1].Nnode;
  panel.CurStrake = 2;
  myBoxes.messages.clear();
  myBoxes.answers = {WinPrompts::Answer::No};
  window.AddDelete(1);
  ASSERT_EQ(myBoxes.messages.size(), 1u);
  EXPECT_EQ(myBoxes.messages[0].text, "Delete strake n°2 ?");
  EXPECT_EQ(myBoxes.messages[0].buttons, WinPrompts::Buttons::YesNo);
  EXPECT_EQ(myBoxes.messages[0].icon, WinPrompts::Icon::Question);
  // The question names a strake by its number in the whole section.
  const std::int16_t number = before.Panels[2].Strakes[1].AbsNo;
  // Makes sure that the strake's number in the section differs from its number 1 in the panel;
  // otherwise the text could not tell the two apart.
  ASSERT_GT(number, 1);
  s.Section.CurPanel = 2;
  s.Section.Panels[2].CurStrake = 1;
  myBoxes.answers = {WinPrompts::Answer::No};
  window.AddDelete(1);
  EXPECT_EQ(myBoxes.messages.back().text, "Delete strake n°" + std::to_string(number) + " ?");
  s.Section.Panels[2].CurStrake = before.Panels[2].CurStrake;
  s.Section.CurPanel = 1;
  // Keeps only the first message, so that the panel question makes two, the count expected at the
  // end.
  myBoxes.messages.erase(myBoxes.messages.begin() + 1, myBoxes.messages.end());
  s.ObjectKind = Kespin::KindPanels;
  myBoxes.answers = {WinPrompts::Answer::No};
  window.AddDelete(1);
  EXPECT_EQ(myBoxes.messages.back().text, "Delete panel :\r" + panel.Name + " ?");
  panel.CurStrake = before.Panels[1].CurStrake;
  EXPECT_EQ(s.Section, before);
  EXPECT_FALSE(s.SectionModified);

  // Nothing at all while the controls are being filled.
  Kespin::setFilling(true);
  window.AddDelete(1);
  Kespin::setFilling(false);
  // Still two: with the filling flag set, Delete neither asked nor refused.
  EXPECT_EQ(myBoxes.messages.size(), 2u);
}

// Three entries with the last one selected: next goes from index 2 to 0, and previous goes from 0
// back to 2 and then to 1.
TEST_F(MainCommands, NextAndPreviousPanelWrapAround)
{
  FM_Main& window = startOnItem(1);
  QComboBox& chooser = *Kespin::windows().panelChooser->CB_Panel;
  chooser.clear();
  for (const char* name : {"1 - Bottom", "2 - Side", "3 - Deck"})
    chooser.addItem(name);
  chooser.setCurrentIndex(2);
  trigger(window, "ME_NextPanel");
  EXPECT_EQ(chooser.currentIndex(), 0);
  trigger(window, "ME_PreviousPanel");
  EXPECT_EQ(chooser.currentIndex(), 2);
  trigger(window, "ME_PreviousPanel");
  EXPECT_EQ(chooser.currentIndex(), 1);
  // With no entries there is nothing to wrap around to, and the index must stay at -1.
  chooser.clear();
  trigger(window, "ME_NextPanel");
  EXPECT_EQ(chooser.currentIndex(), -1) << "an empty chooser stays empty";
}

// Undo after New or Open would put the old section into the new item, so both must empty the undo
// copy as well as disable the menu item.
TEST_F(MainCommands, NewAndOpenLeaveNothingToUndo)
{
  FM_Main& window = startOnItem(1);
  markEdited(window);
  // The section is marked as modified, so the program asks about saving first. No goes on without
  // writing the file.
  myBoxes.answers = {WinPrompts::Answer::No};
  trigger(window, "ME_New");
  Kespin::State& s = Kespin::state();
  EXPECT_EQ(s.ItemNumber, 0);
  EXPECT_FALSE(s.SectionModified);
  EXPECT_FALSE(s.UndoAvailable);
  EXPECT_FALSE(window.ME_EditUndo->isEnabled());
  EXPECT_EQ(s.UndoSection, SectionRecord{});
  EXPECT_EQ(s.ObjectKind, Kespin::KindPanels);

  // Marked again, because New has just cleared the flags and Open would otherwise have nothing to
  // clean up.
  markEdited(window);
  myBoxes.answers = {WinPrompts::Answer::No};
  myAnswerModal = [](QDialog& dialog) {
    auto* list = dialog.findChild<QListWidget*>("LI_Sections");
    // Rows count from 0 and items from 1, so row 1 opens item 2.
    list->setCurrentRow(1);
    dialog.findChild<QPushButton*>("BT_Ok")->click();
  };
  trigger(window, "ME_Load");
  EXPECT_EQ(myModals.back(), "FM_SelSec");
  EXPECT_EQ(s.ItemNumber, 2);
  EXPECT_GT(s.Section.NPanels, 0);
  EXPECT_FALSE(s.SectionModified);
  EXPECT_FALSE(window.ME_EditUndo->isEnabled());
  EXPECT_EQ(s.UndoSection, SectionRecord{});
  // A flag left on after loading would make the object buttons and Delete do nothing.
  EXPECT_FALSE(Kespin::filling());
}

// There are two places to back out: Cancel at the save question, which must come before the
// chooser opens, and rejecting the chooser after answering No. Neither may touch the section.
TEST_F(MainCommands, OpenCancelledOrAnsweredCancelChangesNothing)
{
  FM_Main& window = startOnItem(1);
  markEdited(window);
  const SectionRecord before = Kespin::state().Section;
  myBoxes.answers = {WinPrompts::Answer::Cancel};
  trigger(window, "ME_Load");
  EXPECT_TRUE(myModals.empty()) << "the chooser is not shown";
  myBoxes.answers = {WinPrompts::Answer::No};
  myAnswerModal = [](QDialog& dialog) { dialog.reject(); };
  trigger(window, "ME_Load");
  EXPECT_EQ(Kespin::state().ItemNumber, 1);
  EXPECT_EQ(Kespin::state().Section, before);
  EXPECT_FALSE(Kespin::filling());
}

// The name is changed after markEdited took its copy, so Undo has a visible difference to revert.
TEST_F(MainCommands, UndoPutsTheCopyBackAndDisablesItself)
{
  FM_Main& window = startOnItem(1);
  markEdited(window);
  const std::string name = Kespin::state().Section.Panels[1].Name;
  Kespin::state().Section.Panels[1].Name = "Edited";
  trigger(window, "ME_EditUndo");
  EXPECT_EQ(Kespin::state().Section.Panels[1].Name, name);
  EXPECT_FALSE(window.ME_EditUndo->isEnabled());
  // The caption is "&Undo " followed by the description of the step. With no step left the
  // description is empty and the blank remains.
  EXPECT_EQ(window.ME_EditUndo->text().toStdString(), "&Undo ");
}

// The path in myBoxes.files answers the file prompt, so nothing waits for input.
TEST_F(MainCommands, PrintDrawingToAPdfFile)
{
  FM_Main& window = startOnItem(1);
  const std::filesystem::path pdf = myScratch / "drawing.pdf";
  myBoxes.files = {pdf.string()};
  bool answered = false;
  myAnswerModal = [&answered](QDialog& shown) {
    if (auto* dialog = qobject_cast<FM_Cartouche*>(&shown)) {
      const int pdfFile = dialog->CB_Printer->findText(QStringLiteral("PDF file"));
      dialog->CB_Printer->setCurrentIndex(pdfFile);
      dialog->OP_Preview->setChecked(false);
      // findText returns -1 if the list has no such entry, and `answered` then stays false. That
      // tells a missing printer entry apart from a dialog that wrote no file.
      answered = pdfFile >= 0;
      dialog->BT_Ok->click();
    }
  };
  trigger(window, "ME_Plot");
  EXPECT_TRUE(answered);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
  // Each PDF file begins with these characters, so the check covers the format and not just the
  // size.
  EXPECT_EQ(fileText(pdf).rfind("%PDF", 0), 0u);
}

// The view options take the place of the docked form while zooming, and the 1:1 button has to undo
// both the mode and the swap.
TEST_F(MainCommands, TheZoomButtonSwapsTheDockedFormForTheViewOptions)
{
  FM_Main& window = startOnItem(1);
  window.show();
  // Positions and visibility are reliable only once the window is really on the screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  Kespin::State& s = Kespin::state();
  s.MouseMode = Kespin::MouseSelect;
  trigger(window, "ME_Zoom");
  EXPECT_TRUE(window.SS_Select->BtnValue(0));
  EXPECT_EQ(s.MouseMode, Kespin::MouseZoom);
  FM_View* view = Kespin::windows().view;
  EXPECT_TRUE(view->isVisible());
  // What is seen in the docked column, under the panel chooser, is the
  // options window.
  const QWidget* chooser = Kespin::windows().panelChooser;
  // A point in the middle of the column, 40 pixels below the panel chooser. isVisible() alone is
  // not enough, as it stays true for a form covered by another.
  const QPoint inColumn(chooser->x() + chooser->width() / 2, chooser->y() + chooser->height() + 40);
  const QWidget* seen = view->parentWidget()->childAt(inColumn);
  // childAt returns the innermost widget at that point, perhaps a control on the form, so the
  // parents are climbed until the view is found or none is left.
  while (seen && seen != view)
    seen = seen->parentWidget();
  EXPECT_EQ(seen, view);
  window.SS_Select->findChild<QToolButton*>("Btn_1")->click();
  EXPECT_FALSE(window.SS_Select->BtnValue(0)) << "1:1 releases the zoom";
  EXPECT_EQ(s.MouseMode, Kespin::MouseSelect);
  EXPECT_FALSE(Kespin::windows().view->isVisible());
}

// The suggested name is the database path with its extension replaced. The bitmap is read back to
// compare its size in pixels with that of the drawing area.
TEST_F(MainCommands, ExportDrawingWritesABitmapOfTheViewsSize)
{
  FM_Main& window = startOnItem(1);
  const std::filesystem::path bmp = myScratch / "section.bmp";
  myBoxes.files = {bmp.string()};
  trigger(window, "ME_ExportMetafile");
  ASSERT_EQ(myBoxes.prompts.size(), 1u);
  EXPECT_EQ(myBoxes.prompts[0].defaultExtension, "bmp");
  EXPECT_EQ(myBoxes.prompts[0].proposedPath, std::filesystem::path(database()).replace_extension("bmp").string()) << "beside the database";
  ASSERT_TRUE(std::filesystem::exists(bmp));
  const QImage written(QString::fromStdString(bmp.string()));
  EXPECT_EQ(written.size(), Kespin::windows().graph->PIC_Section->size());
}

TEST_F(MainCommands, AboutNamesTheProgramAndItsVersion)
{
  // The title and version are the ones the program's start gives itself.
  FM_Main& window = startOnItem(1);
  QString title;
  // The handler only reads the label.
  myAnswerModal = [&title](QDialog& dialog) {
    if (const QLabel* label = dialog.findChild<QLabel*>("LB_Title_0"))
      title = label->text();
  };
  trigger(window, "ME_About");
  EXPECT_EQ(myModals, std::vector<std::string>{"FM_About"});
  EXPECT_EQ(title.toStdString(), "KespIn2000 v6.1b");
}

// Started with "/d", the switch for the debug mode this command belongs to. Two listings are
// printed one after the other, so two file names are queued in that order.
TEST_F(MainCommands, PrintResStringsListsBothCataloguesOnPaperAndInFiles)
{
  FM_Main& window = start("/d " + quoted(database()) + " 1");
  PrintUtilities::state().CurrentPrinter = PrintUtilities::PdfFilePrinter;
  const std::filesystem::path texts = myScratch / "res.pdf", bsdTexts = myScratch / "bsdres.pdf";
  myBoxes.files = {texts.string(), bsdTexts.string()};
  {
    TemporaryFolderScope temporaryFolder(myScratch.path());
    trigger(window, "ME_FilePrintRES");
  }
  const std::string listing = fileText(myScratch / "kespres.txt");
  EXPECT_EQ(listing.rfind("Vandrel Hull Input Strings\r\n", 0), 0u);
  // Searching with the line ends on both sides matches the complete line: the number, a tab and
  // the text.
  EXPECT_NE(listing.find("\r\n1019\tDatabase file on command line or in kesp.ini invalid\r\n"), std::string::npos);
  EXPECT_EQ(fileText(myScratch / "bsdres.txt").rfind("BSD Strings\r\n", 0), 0u);
  for (const std::filesystem::path& pdf : {texts, bsdTexts}) {
    ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
    EXPECT_EQ(fileText(pdf).rfind("%PDF", 0), 0u);
  }
}

TEST(KespInText, CatalogueListingMarksTheGaps)
{
  // Stands in for a catalogue with texts 1, 2, 3 and 5. Number 4 and those past 5 return the
  // prefix with the number, which marks them as missing.
  const auto texts = [](int n) { return n >= 1 && n <= 5 && n != 4 ? "Text " + std::to_string(n) : "Res #" + std::to_string(n); };
  // A gap between texts becomes an empty line, as for number 4, while the missing numbers after 5
  // add nothing to the listing.
  EXPECT_EQ(KespInText::CatalogueListing("Vandrel Hull Input Strings", texts, "Res #"),
            "Vandrel Hull Input Strings\r\n1\tText 1\r\n2\tText 2\r\n3\tText 3\r\n\r\n5\tText 5\r\n");
}
} // namespace

// ShowContextHint is called directly after each change of mode, so the check does not depend on
// the timer.
TEST_F(MainCommands, TheHintFollowsTheMouseMode)
{
  FM_Main& window = startOnItem(1);
  Kespin::State& s = Kespin::state();
  struct Case
  {
    std::int32_t mode;
    const char* hint;
  };
  const Case cases[] = {
      {Kespin::MouseIntersectY, "Click on the plate you want to intersect with"},
      {Kespin::MouseIntersectZ, "Click on the plate you want to intersect with"},
      {Kespin::MousePickNode, "Choose the node to be pointed"},
      {Kespin::MouseInsertNode, "Click on the plate where you want to insert a node"},
      {Kespin::MousePlaceNode, "Click where you want to place current node"},
      {Kespin::MouseZoom, "Click left = zoom, right = un-zoom"},
      {Kespin::MouseWeldOnNode, "Click on a node"},
  };
  for (const Case& c : cases) {
    s.MouseMode = c.mode;
    window.ShowContextHint();
    EXPECT_EQ(window.PAN_Help->text().toStdString(), c.hint) << c.mode;
  }
  // In the ordinary mode the hint stays as it was unless a list has the focus.
  s.MouseMode = Kespin::MouseSelect;
  window.ShowContextHint();
  // This is the text of the last case in the table, left over because the select mode wrote no new
  // one.
  EXPECT_EQ(window.PAN_Help->text().toStdString(), "Click on a node");
  s.MouseMode = Kespin::MouseSelect;
}

// The size is held twice, in the settings and in the view that draws. Both must change, or the
// drawings would go on with the old size.
TEST_F(MainCommands, PreferencesChangeTheScreenSizesOfLaterDrawings)
{
  FM_Main& window = startOnItem(1);
  Kespin::State& s = Kespin::state();
  myAnswerModal = [](QDialog& shown) {
    if (auto* dialog = qobject_cast<FM_Pref*>(&shown)) {
      dialog->findChild<ZqInput*>("TX_Node")->setValue(14);
      dialog->findChild<QPushButton*>("BT_Ok")->click();
    }
  };
  trigger(window, "ME_OptionPref");
  ASSERT_FALSE(myModals.empty());
  EXPECT_EQ(myModals.back(), "FM_Pref");
  EXPECT_EQ(s.Sizes.Node_FontSize, 14);
  EXPECT_EQ(s.View.Sizes.Node_FontSize, 14) << "the next redraw keeps it";
  // The units per metre in the view's sizes must not be altered by the new font size.
  EXPECT_EQ(s.View.Sizes.UnitsPerMetre, 200);

  // Cancelled, nothing changes.
  myAnswerModal = [](QDialog& shown) {
    if (auto* dialog = qobject_cast<FM_Pref*>(&shown)) {
      dialog->findChild<ZqInput*>("TX_Node")->setValue(6);
      dialog->findChild<QPushButton*>("BT_cancel")->click();
    }
  };
  trigger(window, "ME_OptionPref");
  // The cancelled dialog held 6, so finding 14 shows that the input was dropped.
  EXPECT_EQ(s.View.Sizes.Node_FontSize, 14);
}
