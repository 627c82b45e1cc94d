/*
 * Runs the viewer's main window: a tab for each report, with menus and tool bars that act on the
 * tab in front. Commands on a report ask currentDocument() for its editor and do nothing when
 * there is none. documentFiles maps an editor to its path; an editor without an entry has no file
 * yet, which sends a save through fileSaveAs(). Formatting flows both ways: a command changes the
 * editor, while the editor's signals and a change of tab set the boxes and buttons through
 * fontChanged(), colorChanged() and alignmentChanged().
 */
#include "TextEdit.h"

#include "NumberRule.h"

#include "PrinterChoice.h"
#include "ReportEditor.h"
#include "ReportFile.h"
#include "ReportImages.h"
#include "ReportPrint.h"
#include "ReportPrompts.h"
#include "WinPrompts.h"

#include <QAction>
#include <QFontInfo>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenuBar>
#include <QPixmap>
#include <QPrinter>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>

namespace {
// The largest font size the size box takes, in points.
constexpr double MaximumFontPoints = 999;
// Descriptions and patterns alternate, parted by bars; the patterns of one entry are parted by
// semicolons.
const char* const FileFilter = "HTML-Files (*.htm *.html)|*.htm;*.html|All Files (*)|*";

// The font of new documents and of plain text files; a file read as HTML keeps the fonts it names.
QFont documentFont()
{
  return QFont("Courier New", 10);
}

QPixmap colourSquare(const QColor& colour)
{
  QPixmap square(16, 16);
  square.fill(colour);
  return square;
}
} // namespace

TextEdit::TextEdit(const QStringList& files, QWidget* parent) : QMainWindow(parent), myIcons(std::make_unique<MimeSourceFactory_textedit>())
{
  // Before the actions are made: makeAction() fetches their icons by name from ReportImages.
  ReportImages::addFactory(myIcons.get());
  createFileActions();
  createEditActions();
  createFormatActions();
  ReportImages::setImage(ReportImages::LogoName, ReportImages::logo());

  myTabs = new QTabWidget(this);
  // The format actions must exist by now, since the first tab added already brings editorChanged()
  // to the boxes and buttons.
  connect(myTabs, &QTabWidget::currentChanged, this, [this](int index) { editorChanged(myTabs->widget(index)); });
  setCentralWidget(myTabs);

  // Without file names the window starts with one empty document. Otherwise the files are opened
  // in the order given, each coming to the front once read, so the last one read is the one shown.
  if (files.isEmpty())
    fileNew();
  for (const QString& file : files)
    openFile(file);
}

TextEdit::~TextEdit()
{
  documentFiles.clear();
  // The factory was registered by plain pointer, and myIcons destroys it once this body is done,
  // so it has to be taken off the list here.
  ReportImages::removeFactory(myIcons.get());
}

// Creates an action owned by the window and adds it to the menu, which must not be null. `bar`,
// `icon` and `key` may be nullptr: the action then has no tool button, picture or shortcut.
// Connecting it is left to the caller.
QAction* TextEdit::makeAction(QMenu* menu, QToolBar* bar, const QString& text, const char* name, const char* icon, const char* key)
{
  auto* action = new QAction(text, this);
  action->setObjectName(name);
  if (icon)
    action->setIcon(QPixmap::fromImage(ReportImages::image(icon)));
  if (key)
    action->setShortcut(QKeySequence(key));
  if (bar)
    bar->addAction(action);
  menu->addAction(action);
  return action;
}

void TextEdit::createFileActions()
{
  QToolBar* bar = addToolBar(tr("File Actions"));
  bar->setObjectName("fileActions");
  QMenu* menu = menuBar()->addMenu(tr("&File"));
  menu->setObjectName("fileMenu");
  connect(makeAction(menu, bar, tr("&New..."), "fileNew", "filenew.xpm", "Ctrl+N"), &QAction::triggered, this, &TextEdit::fileNew);
  connect(makeAction(menu, bar, tr("&Open..."), "fileOpen", "fileopen.xpm", "Ctrl+O"), &QAction::triggered, this, &TextEdit::fileOpen);
  menu->addSeparator();
  connect(makeAction(menu, bar, tr("&Save..."), "fileSave", "filesave.xpm", "Ctrl+S"), &QAction::triggered, this, &TextEdit::fileSave);
  connect(makeAction(menu, nullptr, tr("Save &As..."), "fileSaveAs", nullptr, nullptr), &QAction::triggered, this, &TextEdit::fileSaveAs);
  menu->addSeparator();
  connect(makeAction(menu, bar, tr("&Print..."), "filePrint", "fileprint.xpm", "Ctrl+P"), &QAction::triggered, this, &TextEdit::filePrint);
  connect(makeAction(menu, nullptr, tr("&Close"), "fileClose", nullptr, nullptr), &QAction::triggered, this, &TextEdit::fileClose);
  connect(makeAction(menu, nullptr, tr("E&xit"), "fileExit", nullptr, nullptr), &QAction::triggered, this, &TextEdit::fileExit);
}

void TextEdit::createEditActions()
{
  QToolBar* bar = addToolBar(tr("Edit Actions"));
  bar->setObjectName("editActions");
  QMenu* menu = menuBar()->addMenu(tr("&Edit"));
  menu->setObjectName("editMenu");
  connect(makeAction(menu, bar, tr("&Undo"), "editUndo", "editundo.xpm", "Ctrl+Z"), &QAction::triggered, this, &TextEdit::editUndo);
  connect(makeAction(menu, bar, tr("&Redo"), "editRedo", "editredo.xpm", "Ctrl+Y"), &QAction::triggered, this, &TextEdit::editRedo);
  menu->addSeparator();
  connect(makeAction(menu, bar, tr("&Copy"), "editCopy", "editcopy.xpm", "Ctrl+C"), &QAction::triggered, this, &TextEdit::editCopy);
  connect(makeAction(menu, bar, tr("Cu&t"), "editCut", "editcut.xpm", "Ctrl+X"), &QAction::triggered, this, &TextEdit::editCut);
  connect(makeAction(menu, bar, tr("&Paste"), "editPaste", "editpaste.xpm", "Ctrl+V"), &QAction::triggered, this, &TextEdit::editPaste);
}

void TextEdit::createFormatActions()
{
  // On a row of its own: beside the file and edit tools it would not fit
  // the window's width.
  addToolBarBreak();
  QToolBar* bar = addToolBar(tr("Format Actions"));
  bar->setObjectName("formatActions");
  QMenu* menu = menuBar()->addMenu(tr("F&ormat"));
  menu->setObjectName("formatMenu");

  const QFontDatabase fonts;
  myFamilies = new QComboBox(bar);
  myFamilies->setObjectName("familyBox");
  myFamilies->setEditable(true);
  // As wide as a usual family name, not as the longest one installed.
  myFamilies->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  myFamilies->setMinimumContentsLength(14);
  myFamilies->addItems(fonts.families());
  myFamilies->setCurrentText(QApplication::font().family());
  bar->addWidget(myFamilies);
  // textActivated comes only from the user's choice, not from setCurrentText(). So fontChanged()
  // can update the box as the cursor moves without textFamily() changing the text in return; the
  // size box relies on the same.
  connect(myFamilies, &QComboBox::textActivated, this, &TextEdit::textFamily);

  mySizes = new QComboBox(bar);
  mySizes->setObjectName("sizeBox");
  mySizes->setEditable(true);
  for (int size : QFontDatabase::standardSizes())
    mySizes->addItem(QString::number(size));
  mySizes->setCurrentText(QString::number(QApplication::font().pointSize()));
  bar->addWidget(mySizes);
  connect(mySizes, &QComboBox::textActivated, this, &TextEdit::textSize);

  myBold = makeAction(menu, bar, tr("&Bold"), "textBold", "textbold.xpm", "Ctrl+B");
  myItalic = makeAction(menu, bar, tr("&Italic"), "textItalic", "textitalic.xpm", "Ctrl+I");
  myUnderline = makeAction(menu, bar, tr("&Underline"), "textUnderline", "textunder.xpm", "Ctrl+U");
  for (QAction* toggle : {myBold, myItalic, myUnderline})
    toggle->setCheckable(true);
  // triggered, not toggled: setChecked() in fontChanged() emits toggled too, and moving the cursor
  // would then reformat text.
  connect(myBold, &QAction::triggered, this, &TextEdit::textBold);
  connect(myItalic, &QAction::triggered, this, &TextEdit::textItalic);
  connect(myUnderline, &QAction::triggered, this, &TextEdit::textUnderline);
  menu->addSeparator();

  auto* alignments = new QActionGroup(this);
  // Checking one alignment unchecks the others, so alignmentChanged() only has to check the right
  // one.
  alignments->setExclusive(true);
  myLeft = makeAction(menu, bar, tr("&Left"), "textLeft", "textleft.xpm", "Ctrl+L");
  myCenter = makeAction(menu, bar, tr("C&enter"), "textCenter", "textcenter.xpm", "Ctrl+E");
  myRight = makeAction(menu, bar, tr("&Right"), "textRight", "textright.xpm", "Ctrl+R");
  myJustify = makeAction(menu, bar, tr("&Justify"), "textjustify", "textjustify.xpm", "Ctrl+J");
  for (QAction* alignment : {myLeft, myCenter, myRight, myJustify}) {
    alignment->setCheckable(true);
    alignments->addAction(alignment);
  }
  connect(alignments, &QActionGroup::triggered, this, &TextEdit::textAlign);
  menu->addSeparator();

  myColor = makeAction(menu, bar, tr("&Color..."), "textColor", nullptr, nullptr);
  myColor->setIcon(colourSquare(Qt::black));
  connect(myColor, &QAction::triggered, this, &TextEdit::textColor);
}

// Null while the constructor has not made the tabs yet and when no tab is open, so callers test
// the result.
QTextEdit* TextEdit::currentDocument() const
{
  return myTabs ? qobject_cast<QTextEdit*>(myTabs->currentWidget()) : nullptr;
}

QString TextEdit::documentFile(QTextEdit* document) const
{
  return documentFiles.value(document);
}

void TextEdit::connectDocument(QTextEdit* editor)
{
  // This signal covers font and colour. Alignment belongs to the paragraph, not to the character
  // format, and so is read again when the cursor moves.
  connect(editor, &QTextEdit::currentCharFormatChanged, this, [this, editor](const QTextCharFormat& format) {
    fontChanged(format.font());
    colorChanged(editor->textColor());
  });
  connect(editor, &QTextEdit::cursorPositionChanged, this, [this, editor] { alignmentChanged(editor->alignment()); });
}

// Makes no entry in documentFiles, so the first save asks for a name.
void TextEdit::fileNew()
{
  auto* editor = new ReportEditor(myTabs);
  connectDocument(editor);
  myTabs->addTab(editor, tr("noname"));
  myTabs->setCurrentWidget(editor);
  editor->viewport()->setFocus();
  // Set once the editor is connected and in front: the format change it signals then brings the
  // family and size boxes to the document's font.
  editor->setCurrentFont(documentFont());
}

void TextEdit::openFile(const QString& path)
{
  const QFileInfo info(path);
  if (!info.exists())
    return;
  auto* editor = new ReportEditor(myTabs);
  connectDocument(editor);
  myTabs->addTab(editor, info.fileName());
  QFile file(path);
  // Text mode: lines ended by CR LF read as lines, not with a stray CR each.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return;
  const QString text = ReportFile::decode(file.readAll());
  // The text decides, not the file's extension: a .htm file whose content does not look like
  // markup is shown as plain text.
  if (Qt::mightBeRichText(text)) {
    editor->setHtml(text);
  } else {
    // The conversion escapes characters such as < and &, so they appear as written, and
    // WhiteSpacePre keeps the runs of blanks that align columns.
    editor->setHtml(Qt::convertFromPlainText(text, Qt::WhiteSpacePre));
    // With everything selected the font applies to the whole text, not just to what is typed next;
    // moving to the start afterwards drops the selection.
    editor->selectAll();
    editor->setCurrentFont(documentFont());
    editor->moveCursor(QTextCursor::Start);
  }
  myTabs->setCurrentWidget(editor);
  editor->viewport()->setFocus();
  // Only after the text is read: this entry lets fileSave() write to the path without asking for
  // one.
  documentFiles.insert(editor, path);
}

// The absolute path of the report in front, or an empty string when there is no tab or its
// document has no file. The file prompts use it as their proposal.
std::string TextEdit::currentFile() const
{
  QTextEdit* document = currentDocument();
  if (!document || !documentFiles.contains(document))
    return {};
  return QFileInfo(documentFiles.value(document)).absoluteFilePath().toStdString();
}

void TextEdit::fileOpen()
{
  WinPrompts::FilePrompt prompt;
  prompt.filter = FileFilter;
  // Reports are looked for beside the one in front.
  prompt.proposedPath = currentFile();
  const std::optional<std::string> path = WinPrompts::file(prompt);
  // A cancelled prompt and an empty name both leave the window as it is.
  if (path && !path->empty())
    openFile(QString::fromStdString(*path));
}

void TextEdit::fileSave()
{
  QTextEdit* document = currentDocument();
  if (!document)
    return;
  const auto file = documentFiles.constFind(document);
  // fileSaveAs() enters a path and calls back here, where the entry is then found, so the two call
  // each other once at most. If its prompt is cancelled, nothing is written.
  if (file == documentFiles.constEnd()) {
    fileSaveAs();
    return;
  }
  // The old file stays whole until the new one is complete; a failed write
  // is said, not passed over.
  if (!ReportFile::write(*file, ReportFile::encodeHtml(*document->document())))
    ReportPrompts::handler().warning(this, windowTitle(), tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(*file)));
}

void TextEdit::fileSaveAs()
{
  QTextEdit* document = currentDocument();
  if (!document)
    return;
  WinPrompts::FilePrompt prompt;
  prompt.filter = FileFilter;
  prompt.flags = WinPrompts::PromptToSave;
  // The document's own file: a copy is named beside it. An existing file
  // is replaced only once the user says so, the one question of every
  // program.
  prompt.proposedPath = currentFile();
  const std::optional<std::string> chosen = WinPrompts::file(prompt);
  if (!chosen || chosen->empty())
    return;
  const QString path = QString::fromStdString(*chosen);
  // Replaces any earlier path, so this save and the later ones go to the new file. It must come
  // before fileSave(), which looks the path up.
  documentFiles.insert(document, path);
  fileSave();
  myTabs->setTabText(myTabs->indexOf(document), QFileInfo(path).fileName());
}

void TextEdit::filePrint()
{
  QTextEdit* document = currentDocument();
  if (!document)
    return;
  QPrinter printer(QPrinter::HighResolution);
  // Puts the origin at the paper's corner. ReportPrint::print() measures its 2 cm margins from
  // there; otherwise they would be added to the printer's own.
  printer.setFullPage(true);
  // A PDF file is proposed beside the report, named after it.
  const QString beside = QString::fromStdString(WinPrompts::fileBeside(currentFile(), "pdf"));
  if (!ReportPrompts::handler().printSetup(this, printer, beside))
    return;
  // A PDF file is written whole or not at all: a print that fails leaves an
  // earlier file of that name as it was.
  const bool printed = PrinterChoice::paintWhole(printer, [&](QPrinter& device) {
    // The page range is read from the device passed in, after the set-up has chosen it. The result
    // says whether painting started, not whether a page was drawn: asking for pages 8 to 9 of a
    // report of 3 draws none and still gives true.
    return ReportPrint::print(*document->document(), document->font(), palette(), device, ReportPrint::selectionOf(device)).started;
  });
  if (!printed)
    ReportPrompts::handler().warning(this, windowTitle(), tr("The document could not be printed."));
}

void TextEdit::fileClose()
{
  QTextEdit* document = currentDocument();
  if (!document)
    return;
  // A document made later may take the closed one's address: it must not
  // inherit its file.
  documentFiles.remove(document);
  // Deleting the editor also removes its tab. The tab widget then brings another one to the front,
  // if there is any, and that one gets the focus below.
  delete document;
  if (QTextEdit* next = currentDocument())
    next->viewport()->setFocus();
}

void TextEdit::fileExit()
{
  // Ends the event loop with status 0, which ReportViewerMain::run() returns after taking the
  // prompt handler away.
  QCoreApplication::exit(0);
}

void TextEdit::editUndo()
{
  if (QTextEdit* document = currentDocument())
    document->undo();
}

void TextEdit::editRedo()
{
  if (QTextEdit* document = currentDocument())
    document->redo();
}

void TextEdit::editCut()
{
  if (QTextEdit* document = currentDocument())
    document->cut();
}

void TextEdit::editCopy()
{
  if (QTextEdit* document = currentDocument())
    document->copy();
}

void TextEdit::editPaste()
{
  if (QTextEdit* document = currentDocument())
    document->paste();
}

void TextEdit::textBold()
{
  // A checkable action has already changed its state when triggered arrives, so isChecked() is the
  // state the user wants. Underline and italic work the same way.
  if (QTextEdit* document = currentDocument())
    document->setFontWeight(myBold->isChecked() ? QFont::Bold : QFont::Normal);
}

void TextEdit::textUnderline()
{
  if (QTextEdit* document = currentDocument())
    document->setFontUnderline(myUnderline->isChecked());
}

void TextEdit::textItalic()
{
  if (QTextEdit* document = currentDocument())
    document->setFontItalic(myItalic->isChecked());
}

void TextEdit::textFamily(const QString& family)
{
  QTextEdit* document = currentDocument();
  if (!document)
    return;
  document->setFontFamily(family);
  // Back to the text, so that the next keys go to the document and not into the box.
  document->viewport()->setFocus();
}

void TextEdit::textSize(const QString& size)
{
  QTextEdit* document = currentDocument();
  if (!document)
    return;
  // A font size is a whole number of points: a text that is not one is
  // refused with the rule, never read as part of it ("3a5" as 3).
  const NumberRule rule = NumberRule::wholeNumber(1, MaximumFontPoints).inDoublePrecision();
  const NumberRules::Judgement judgement = NumberRules::judge(size.toStdString(), rule);
  // Both tests come before the number is used below, where `number` is dereferenced.
  if (judgement.verdict != NumberRules::Verdict::Taken || !judgement.number) {
    // QFontInfo gives the size in points even for a font set in pixels, for which
    // QFont::pointSize() returns -1.
    const QString kept = QString::number(QFontInfo(document->currentFont()).pointSize());
    std::string text = "Font size: ";
    text += NumberRules::reason(judgement.verdict, size.toStdString(), rule, "box");
    ReportPrompts::handler().warning(this, windowTitle(), QString::fromStdString(text) + tr(".\nThe box keeps %1.").arg(kept));
    // Puts the old size back in place of the refused text; as no textActivated follows, this
    // function is not entered again.
    mySizes->setCurrentText(kept);
    return;
  }
  document->setFontPointSize(*judgement.number);
  document->viewport()->setFocus();
}

void TextEdit::textColor()
{
  QTextEdit* document = currentDocument();
  if (!document)
    return;
  const QColor colour = ReportPrompts::handler().color(this, document->textColor());
  // An invalid colour means the dialog was cancelled: the text and the icon keep their colour.
  if (!colour.isValid())
    return;
  document->setTextColor(colour);
  colorChanged(colour);
}

void TextEdit::textAlign(QAction* action)
{
  QTextEdit* document = currentDocument();
  if (!document)
    return;
  // The group hands over the action that was chosen, so comparing pointers is enough to tell the
  // four apart.
  if (action == myLeft)
    document->setAlignment(Qt::AlignLeft);
  else if (action == myCenter)
    document->setAlignment(Qt::AlignHCenter);
  else if (action == myRight)
    document->setAlignment(Qt::AlignRight);
  else if (action == myJustify)
    document->setAlignment(Qt::AlignJustify);
}

void TextEdit::fontChanged(const QFont& font)
{
  myFamilies->setCurrentText(font.family());
  mySizes->setCurrentText(QString::number(font.pointSize()));
  // Any weight above normal counts as bold. Demi-bold text therefore checks the button, and the
  // next click sets it to normal weight.
  myBold->setChecked(font.weight() > QFont::Normal);
  myItalic->setChecked(font.italic());
  myUnderline->setChecked(font.underline());
}

void TextEdit::colorChanged(const QColor& colour)
{
  myColor->setIcon(colourSquare(colour));
}

void TextEdit::alignmentChanged(int flags)
{
  // Bits are tested rather than whole values, because an alignment may carry further flags, such
  // as Qt::AlignAbsolute beside Qt::AlignLeft. No flag at all is shown as left.
  if (flags == 0 || (flags & Qt::AlignLeft))
    myLeft->setChecked(true);
  else if (flags & Qt::AlignHCenter)
    myCenter->setChecked(true);
  else if (flags & Qt::AlignRight)
    myRight->setChecked(true);
  else if (flags & Qt::AlignJustify)
    myJustify->setChecked(true);
}

// Takes the new tab's editor from currentDocument() instead of the argument. After the last tab is
// closed there is none, and the boxes and buttons keep what they showed.
void TextEdit::editorChanged(QWidget*)
{
  QTextEdit* document = currentDocument();
  if (!document)
    return;
  fontChanged(document->currentFont());
  colorChanged(document->textColor());
  alignmentChanged(document->alignment());
}
