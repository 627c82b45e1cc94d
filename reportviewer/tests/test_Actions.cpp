/*
 * Drives the editor window's menu, tool bar and format controls and checks what they do to the
 * open document. Each test opens its own window, finds controls by object name, fires them by
 * trigger, mouse click or emitted signal, then reads the result from the document, the clipboard
 * or the controls. The link is tested both ways: an action changes the selected text, and a moved
 * cursor or switched tab changes the toggles, boxes and colour icon. Dialogs are answered from the
 * fixture's scripted prompts, so answers must be queued before the action that asks.
 */
#include "ReportViewerMain.h"
#include "ViewerTest.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

// Character positions are 0-based. The helpers separate the two sides of a check: select moves the
// editor's own cursor, so the window reacts to it, while formatAt and iconColour only read.
class Actions : public ViewerTest
{
protected:
  // Selects the characters from `from` to `to` of the current document.
  static void select(QTextEdit* document, int from, int to)
  {
    // This cursor is separate from the editor's, so nothing is selected on screen until
    // setTextCursor hands it over. The anchor stays at `from` and the position ends at `to`, which
    // makes the character before `to` the one whose format the controls show.
    QTextCursor cursor(document->document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    document->setTextCursor(cursor);
  }

  // A cursor reports the format of the character before it, hence the + 1: formatAt(document, 2)
  // on "steel plate" puts the cursor at 3 and reads the second "e" at index 2. The editor's own
  // cursor stays put, so reading a format does not disturb the toggles.
  static QTextCharFormat formatAt(QTextEdit* document, int position)
  {
    QTextCursor cursor(document->document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
  }

  // Samples the middle of the 16 by 16 icon, so it gives the text colour only while the icon is
  // filled there.
  static QColor iconColour(QAction* action) { return action->icon().pixmap(16, 16).toImage().pixelColor(8, 8); }
};

TEST_F(Actions, EveryActionByItsNameWithTextShortcutIconAndPlace)
{
  auto window = open();
  struct Row
  {
    const char* name;
    const char* text;
    const char* shortcut;
    bool icon;
    const char* toolBar; // nullptr: menu only
    const char* menu;
  };
  // The names are the object names the lookup needs, matched by case: "textjustify" has a small j,
  // unlike its neighbours.
  const Row rows[] = {
      {"fileNew", "&New...", "Ctrl+N", true, "File Actions", "&File"},
      {"fileOpen", "&Open...", "Ctrl+O", true, "File Actions", "&File"},
      {"fileSave", "&Save...", "Ctrl+S", true, "File Actions", "&File"},
      {"fileSaveAs", "Save &As...", "", false, nullptr, "&File"},
      {"filePrint", "&Print...", "Ctrl+P", true, "File Actions", "&File"},
      {"fileClose", "&Close", "", false, nullptr, "&File"},
      {"fileExit", "E&xit", "", false, nullptr, "&File"},
      {"editUndo", "&Undo", "Ctrl+Z", true, "Edit Actions", "&Edit"},
      {"editRedo", "&Redo", "Ctrl+Y", true, "Edit Actions", "&Edit"},
      {"editCopy", "&Copy", "Ctrl+C", true, "Edit Actions", "&Edit"},
      {"editCut", "Cu&t", "Ctrl+X", true, "Edit Actions", "&Edit"},
      {"editPaste", "&Paste", "Ctrl+V", true, "Edit Actions", "&Edit"},
      {"textBold", "&Bold", "Ctrl+B", true, "Format Actions", "F&ormat"},
      {"textItalic", "&Italic", "Ctrl+I", true, "Format Actions", "F&ormat"},
      {"textUnderline", "&Underline", "Ctrl+U", true, "Format Actions", "F&ormat"},
      {"textLeft", "&Left", "Ctrl+L", true, "Format Actions", "F&ormat"},
      {"textCenter", "C&enter", "Ctrl+E", true, "Format Actions", "F&ormat"},
      {"textRight", "&Right", "Ctrl+R", true, "Format Actions", "F&ormat"},
      {"textjustify", "&Justify", "Ctrl+J", true, "Format Actions", "F&ormat"},
      {"textColor", "&Color...", "", true, "Format Actions", "F&ormat"},
  };
  QStringList menuOrder;
  for (QAction* menu : window->menuBar()->actions())
    menuOrder << menu->text();
  EXPECT_EQ(menuOrder, (QStringList{"&File", "&Edit", "F&ormat"}));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QAction* a = action(*window, row.name);
    // Leaves the whole test, not just this row, since the lines below dereference the action.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), row.text);
    EXPECT_EQ(a->shortcut(), QKeySequence(row.shortcut));
    EXPECT_EQ(a->icon().isNull(), !row.icon);
    bool inMenu = false;
    for (QAction* menu : window->menuBar()->actions())
      if (menu->text() == row.menu)
        inMenu = menu->menu()->actions().contains(a);
    EXPECT_TRUE(inMenu);
    bool onBar = false;
    for (QToolBar* bar : window->findChildren<QToolBar*>())
      if (bar->actions().contains(a)) {
        onBar = true;
        // Runs for each bar that holds the action, so a second bar with another title fails here
        // even if the right one has it too.
        EXPECT_EQ(bar->windowTitle(), row.toolBar ? row.toolBar : "");
        // The bar makes the button for a plain action itself; a custom widget in its place would
        // give nullptr from the cast.
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->defaultAction(), a);
      }
    EXPECT_EQ(onBar, row.toolBar != nullptr);
  }
  // Separators stand where the menus group their commands.
  const auto fileMenu = window->menuBar()->actions()[0]->menu()->actions();
  // Seven commands and two separators. The size is asserted first because the fixed indexes below
  // would run past a shorter list.
  ASSERT_EQ(fileMenu.size(), 9);
  EXPECT_TRUE(fileMenu[2]->isSeparator());
  EXPECT_TRUE(fileMenu[5]->isSeparator());
  const auto formatMenu = window->menuBar()->actions()[2]->menu()->actions();
  // Eight commands and two separators, at 3 and 8, which leave groups of three, four and one.
  ASSERT_EQ(formatMenu.size(), 10);
  EXPECT_TRUE(formatMenu[3]->isSeparator());
  EXPECT_TRUE(formatMenu[8]->isSeparator());
  // The colour starts as a black square.
  EXPECT_EQ(iconColour(action(*window, "textColor")), QColor(Qt::black));
}

TEST_F(Actions, ToolButtonsClickedWorkOnTheDocument)
{
  auto window = open();
  // Shown so that the tool bars are laid out and their buttons can take real mouse events.
  window->show();
  QTextEdit* document = window->currentDocument();
  document->insertPlainText("deck plating");
  select(document, 0, 4);
  // widgetForAction gives nullptr on a bar without the action, so only a bar that holds it is
  // clicked.
  auto click = [&](const char* name) {
    for (QToolBar* bar : window->findChildren<QToolBar*>())
      if (QWidget* button = bar->widgetForAction(action(*window, name)))
        QTest::mouseClick(button, Qt::LeftButton);
  };
  click("textBold");
  click("textCenter");
  EXPECT_EQ(formatAt(document, 1).fontWeight(), QFont::Bold);
  EXPECT_EQ(document->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  // "deck" is still selected after the two format clicks, so cutting removes just those four
  // characters and leaves the blank.
  click("editCut");
  EXPECT_EQ(document->toPlainText(), " plating");
  click("editUndo");
  EXPECT_EQ(document->toPlainText(), "deck plating");
  click("fileNew");
  EXPECT_EQ(window->tabs()->count(), 2);
}

TEST_F(Actions, BoldItalicUnderlineFollowTheirToggle)
{
  auto window = open();
  QTextEdit* document = window->currentDocument();
  document->insertPlainText("steel plate");
  select(document, 0, 5);
  for (const char* name : {"textBold", "textItalic", "textUnderline"})
    action(*window, name)->trigger(); // switched on
  QTextCharFormat format = formatAt(document, 2);
  EXPECT_EQ(format.fontWeight(), QFont::Bold);
  EXPECT_TRUE(format.fontItalic());
  EXPECT_TRUE(format.fontUnderline());
  // Index 7 is the "l" of "plate", outside the selection, so bold must not have spread to it.
  EXPECT_NE(formatAt(document, 7).fontWeight(), QFont::Bold);

  // Only italic may go: a handler that replaced the whole character format instead of merging one
  // property would lose bold here.
  action(*window, "textItalic")->trigger(); // switched off
  format = formatAt(document, 2);
  EXPECT_FALSE(format.fontItalic());
  EXPECT_EQ(format.fontWeight(), QFont::Bold);

  // Moving the cursor sets the toggles from the text there.
  document->moveCursor(QTextCursor::End);
  EXPECT_FALSE(action(*window, "textBold")->isChecked());
  // The toggles now read the "t" at index 1, inside the formatted word, whereas the end of the
  // text lies in the plain one.
  select(document, 1, 2);
  EXPECT_TRUE(action(*window, "textBold")->isChecked());
  EXPECT_TRUE(action(*window, "textUnderline")->isChecked());
  EXPECT_FALSE(action(*window, "textItalic")->isChecked());
}

TEST_F(Actions, AlignmentsAreExclusiveAndFollowTheCursor)
{
  auto window = open();
  QTextEdit* document = window->currentDocument();
  document->setHtml("<p>left</p><p align=\"center\">centred</p><p align=\"right\">right</p><p align=\"justify\">justified</p>");
  struct Case
  {
    const char* name;
    Qt::Alignment flag;
  };
  const QStringList names{"textLeft", "textCenter", "textRight", "textjustify"};
  // Left comes last on purpose: the first paragraph starts out left-aligned, so trying it first
  // would prove nothing. It also puts that paragraph back to left, which the second half expects.
  for (const Case& c : {Case{"textCenter", Qt::AlignHCenter}, Case{"textRight", Qt::AlignRight}, Case{"textjustify", Qt::AlignJustify},
                        Case{"textLeft", Qt::AlignLeft}}) {
    SCOPED_TRACE(c.name);
    document->moveCursor(QTextCursor::Start);
    action(*window, c.name)->trigger();
    // The mask drops the vertical bits, leaving only the horizontal flag to compare.
    EXPECT_EQ(document->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, c.flag);
    for (const QString& name : names)
      EXPECT_EQ(action(*window, name.toLatin1().constData())->isChecked(), name == c.name);
  }
  // Into each paragraph: its own alignment is switched on.
  const QStringList expected{"textLeft", "textCenter", "textRight", "textjustify"};
  QTextBlock block = document->document()->firstBlock();
  for (int i = 0; i < 4; ++i, block = block.next()) {
    QTextCursor cursor(block);
    // One step right puts the cursor inside the paragraph's text, past its first character.
    cursor.movePosition(QTextCursor::Right);
    document->setTextCursor(cursor);
    for (const QString& name : names)
      EXPECT_EQ(action(*window, name.toLatin1().constData())->isChecked(), name == expected[i]) << i << name.toStdString();
  }
}

TEST_F(Actions, ColourFromTheDialogOrNothingWhenCancelled)
{
  auto window = open();
  QTextEdit* document = window->currentDocument();
  document->insertPlainText("ratio 1.08");
  select(document, 6, 10);
  // One answer for two triggers: the first gets red, and the second finds none left, which counts
  // as a cancelled dialog.
  prompts.colorAnswers = {QColor(255, 0, 0)};
  action(*window, "textColor")->trigger();
  ASSERT_EQ(prompts.colorsAsked.size(), 1);
  EXPECT_EQ(prompts.colorsAsked[0], QColor(Qt::black));
  EXPECT_EQ(formatAt(document, 7).foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(iconColour(action(*window, "textColor")), QColor(255, 0, 0));

  select(document, 0, 3);
  action(*window, "textColor")->trigger(); // cancelled
  // Holds whether black was set or no colour at all, since the default brush of an unset
  // foreground is black too.
  EXPECT_EQ(formatAt(document, 1).foreground().color(), QColor(Qt::black));
  // The icon follows the text at the cursor.
  EXPECT_EQ(iconColour(action(*window, "textColor")), QColor(Qt::black));
  select(document, 7, 8);
  EXPECT_EQ(iconColour(action(*window, "textColor")), QColor(255, 0, 0));
}

TEST_F(Actions, FamilyAndSizeBoxesSetTheFontAndFollowTheCursor)
{
  auto window = open();
  auto* families = window->findChild<QComboBox*>("familyBox");
  auto* sizes = window->findChild<QComboBox*>("sizeBox");
  ASSERT_NE(families, nullptr);
  ASSERT_NE(sizes, nullptr);
  EXPECT_GT(families->count(), 0);
  EXPECT_GE(sizes->findText("12"), 0);
  EXPECT_GE(sizes->findText("72"), 0);

  QTextEdit* document = window->currentDocument();
  document->insertPlainText("frame spacing");
  select(document, 0, 5);
  // Emitted by hand because textActivated stands for a user's choice; setting the box's text from
  // code would not send it.
  emit families->textActivated("DejaVu Serif");
  emit sizes->textActivated("14");
  EXPECT_EQ(formatAt(document, 2).font().family(), "DejaVu Serif");
  EXPECT_EQ(formatAt(document, 2).fontPointSize(), 14);
  // Not a whole number of points: refused with the rule, the text keeping
  // its size, never read as part of what was typed ("3a5" as 3).
  for (const char* typed : {"abc", "3a5", "2.5", "0", "-1", "1e400", "nan", ""}) {
    SCOPED_TRACE(typed);
    // Emptied for each entry, so that the count of one below belongs to this entry alone.
    prompts.warnings.clear();
    emit sizes->textActivated(typed);
    EXPECT_EQ(formatAt(document, 2).fontPointSize(), 14);
    ASSERT_EQ(prompts.warnings.size(), 1);
    const QString said = *typed ? QString("Font size: \"%1\"").arg(typed) : QString("Font size: the box is empty");
    EXPECT_TRUE(prompts.warnings[0].contains(said)) << prompts.warnings[0].toStdString();
    EXPECT_TRUE(prompts.warnings[0].endsWith("The box keeps 14.")) << prompts.warnings[0].toStdString();
    EXPECT_EQ(sizes->currentText(), "14");
  }
  // Index 8 lies in "spacing", outside the selection, and keeps the font the document started
  // with.
  EXPECT_EQ(formatAt(document, 8).font().family(), "Courier New");

  select(document, 8, 9);
  EXPECT_EQ(families->currentText(), "Courier New");
  EXPECT_EQ(sizes->currentText(), "10");
  select(document, 1, 2);
  EXPECT_EQ(families->currentText(), "DejaVu Serif");
  EXPECT_EQ(sizes->currentText(), "14");
}

TEST_F(Actions, ChangingTabsShowsTheNewDocumentsFormat)
{
  auto window = open({fixture("plain.txt")});
  action(*window, "fileNew")->trigger();
  QTextEdit* second = window->currentDocument();
  second->setHtml("<p align=\"right\"><b>bold right</b></p>");
  second->moveCursor(QTextCursor::End);
  // Neither document's cursor moves from here on, so the toggles can only change because of the
  // tab switch.
  window->tabs()->setCurrentIndex(0);
  EXPECT_FALSE(action(*window, "textBold")->isChecked());
  EXPECT_TRUE(action(*window, "textLeft")->isChecked());
  window->tabs()->setCurrentIndex(1);
  EXPECT_TRUE(action(*window, "textBold")->isChecked());
  EXPECT_TRUE(action(*window, "textRight")->isChecked());
}

TEST_F(Actions, UndoRedoCutCopyPasteOnTheCurrentDocument)
{
  auto window = open();
  QTextEdit* document = window->currentDocument();
  document->insertPlainText("hull girder");
  action(*window, "editUndo")->trigger();
  EXPECT_EQ(document->toPlainText(), "");
  action(*window, "editRedo")->trigger();
  EXPECT_EQ(document->toPlainText(), "hull girder");

  // Five characters take the blank along: "hull " goes to the clipboard, and pasting it at the end
  // gives "girderhull ".
  select(document, 0, 5);
  action(*window, "editCut")->trigger();
  EXPECT_EQ(document->toPlainText(), "girder");
  EXPECT_EQ(QApplication::clipboard()->text(), "hull ");
  document->moveCursor(QTextCursor::End);
  action(*window, "editPaste")->trigger();
  EXPECT_EQ(document->toPlainText(), "girderhull ");

  select(document, 0, 6);
  action(*window, "editCopy")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "girder");
  EXPECT_EQ(document->toPlainText(), "girderhull ");

  // Only the current document is touched.
  action(*window, "fileNew")->trigger();
  // The clipboard still holds "girder" from the copy, so the new tab gets that while the first
  // document stays as it was.
  action(*window, "editPaste")->trigger();
  EXPECT_EQ(window->currentDocument()->toPlainText(), "girder");
  EXPECT_EQ(document->toPlainText(), "girderhull ");
}

TEST_F(Actions, TheWindowIsCaptionedIconedAndSized)
{
  auto window = open();
  ReportViewerMain::dressWindow(*window);
  EXPECT_EQ(window->windowTitle(), "KVB-ReportViewer");
  EXPECT_EQ(window->size(), QSize(640, 800));
  EXPECT_FALSE(window->windowIcon().isNull());
  // Gives "TextEdit" only while the class declares Q_OBJECT; without it the meta-object would be
  // that of QMainWindow.
  EXPECT_EQ(QString(window->metaObject()->className()), "TextEdit");
  EXPECT_EQ(window->centralWidget(), window->tabs());
}
