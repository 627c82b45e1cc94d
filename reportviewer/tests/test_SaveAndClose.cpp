/*
 * Saves, closes and exits through the window's actions and checks the files, tab labels and
 * recorded prompts that result. In the fixture tests a save prompt takes its path from boxes.files
 * and an overwrite question its reply from boxes.answers; with no path left the prompt counts as
 * cancelled. Failed saves show up in prompts.warnings, and the entry count of the scratch folder
 * reveals leftover temporary files. The last test stands apart: it runs real dialogs, with a
 * driver that answers them while the call blocks.
 */
#include "ModalAnswerer.h"
#include "ViewerTest.h"

#include <QFile>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <fstream>

class SaveAndClose : public ViewerTest
{
protected:
  // Latin-1 turns each byte into one character, so a test can look for the file's raw bytes
  // whatever its encoding. A file that cannot be opened gives an empty string, the same as an
  // empty file.
  static QString contents(const QString& path)
  {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
  }
};

TEST_F(SaveAndClose, SavingANonameDocumentAsksForANameFirstThenSavesThereWithoutAsking)
{
  auto window = open();
  QTextEdit* document = window->currentDocument();
  document->insertPlainText("First words");
  const QString path = qpath(scratch / "notes.html");
  boxes.files = {path.toStdString()};
  action(*window, "fileSave")->trigger();
  ASSERT_EQ(boxes.prompts.size(), 1u);
  EXPECT_EQ(WinPrompts::dialogFilter(boxes.prompts[0].filter), "HTML-Files (*.htm *.html);;All Files (*)");
  EXPECT_EQ(boxes.prompts[0].proposedPath, ""); // a document of no file: nothing beside
  EXPECT_EQ(tabLabels(*window), QStringList{"notes.html"});
  EXPECT_EQ(window->documentFile(document), path);
  EXPECT_TRUE(contents(path).contains("First words"));

  document->insertPlainText(" and more");
  action(*window, "fileSave")->trigger();
  EXPECT_EQ(boxes.prompts.size(), 1u); // no second prompt
  EXPECT_TRUE(contents(path).contains("First words and more"));
  EXPECT_EQ(scratch.entries(), 1u); // no temporary file left beside it
}

TEST_F(SaveAndClose, ACancelledSaveAsChangesNothing)
{
  auto window = open();
  action(*window, "fileSaveAs")->trigger();
  EXPECT_EQ(tabLabels(*window), QStringList{"noname"});
  EXPECT_TRUE(window->documentFile(window->currentDocument()).isEmpty());
  EXPECT_EQ(scratch.entries(), 0u);
}

TEST_F(SaveAndClose, ASavedReportOpensAgainAsTheSameRichText)
{
  auto window = open({fixture("report.html")});
  const QString copy = qpath(scratch / "copy.html");
  boxes.files = {copy.toStdString()};
  action(*window, "fileSaveAs")->trigger();
  EXPECT_EQ(tabLabels(*window), QStringList{"copy.html"});

  const QString saved = contents(copy);
  EXPECT_TRUE(saved.contains("charset=windows-1252"));
  // The image is saved as a reference by name, not as data; the copy has its logo because the same
  // name resolves again on opening.
  EXPECT_TRUE(saved.contains("src=\"Zuvizevu\""));
  EXPECT_TRUE(saved.contains(QString::fromLatin1("Gr\xfcn"))); // one byte in the file's code page
  auto again = open({copy});
  EXPECT_EQ(again->currentDocument()->toPlainText(), window->currentDocument()->toPlainText());
  EXPECT_EQ(again->currentDocument()->document()->resource(QTextDocument::ImageResource, QUrl("Zuvizevu")).value<QImage>().size(),
            QSize(74, 68));
}

TEST_F(SaveAndClose, APlainTextDocumentIsSavedInItsRichTextForm)
{
  const QString path = qpath(scratch / "list.txt");
  std::ofstream(path.toStdString()) << "Strake list\n  Keel plate    19.0\n";
  auto window = open({path});
  action(*window, "fileSave")->trigger();
  const QString saved = contents(path);
  EXPECT_TRUE(saved.startsWith("<!DOCTYPE HTML"));
  EXPECT_TRUE(saved.contains("Courier New"));
  // The file is still called list.txt but now holds HTML, so opening it cannot go by the name's
  // ending alone. The two leading spaces must survive too, though HTML normally collapses runs of
  // spaces.
  auto again = open({path});
  EXPECT_EQ(again->currentDocument()->toPlainText(), "Strake list\n  Keel plate    19.0\n");
}

TEST_F(SaveAndClose, CharactersOutsideTheCodePageAreSavedAsUtf8)
{
  auto window = open();
  // The sigma forces UTF-8: Windows-1252 has ² but no σ. One such character changes the encoding
  // of the whole file.
  window->currentDocument()->insertPlainText(QString::fromUtf8("σ = 235 N/mm²"));
  const QString path = qpath(scratch / "greek.html");
  boxes.files = {path.toStdString()};
  action(*window, "fileSaveAs")->trigger();
  EXPECT_TRUE(contents(path).contains("charset=utf-8"));
  auto again = open({path});
  EXPECT_EQ(again->currentDocument()->toPlainText(), QString::fromUtf8("σ = 235 N/mm²"));
}

TEST_F(SaveAndClose, AFailedSaveIsReportedAndLeavesWhatWasThere)
{
  auto window = open();
  window->currentDocument()->insertPlainText("text");
  // A folder of that name stands where the file would go.
  const auto folder = scratch / "report.html";
  std::filesystem::create_directory(folder);
  std::ofstream(folder / "inside.txt") << "kept";
  boxes.files = {qpath(folder).toStdString()};
  action(*window, "fileSaveAs")->trigger();
  ASSERT_EQ(prompts.warnings.size(), 1);
  EXPECT_TRUE(prompts.warnings[0].contains("could not be written")) << prompts.warnings[0].toStdString();
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(ScratchDir::read(folder / "inside.txt"), "kept");
  EXPECT_EQ(scratch.entries(), 1u); // no temporary file left

  // Saved into a folder that is gone.
  const auto gone = scratch / "gone";
  std::filesystem::create_directory(gone);
  boxes.files = {qpath(gone / "a.html").toStdString()};
  // Removed before the save runs, so the path has no parent folder. Warnings add up over the test,
  // which makes this failure the second.
  std::filesystem::remove(gone);
  action(*window, "fileSaveAs")->trigger();
  EXPECT_EQ(prompts.warnings.size(), 2);
}

// Save As proposes the report's own file, and before a file is replaced
// asks the one question every program asks: No leaves the file byte for
// byte and shows the prompt again, Cancel ends there, Yes replaces it.
TEST_F(SaveAndClose, SaveAsProposesTheReportAndAsksTheOneQuestionBeforeReplacingAFile)
{
  const std::filesystem::path report = scratch / "rules.htm";
  std::ofstream(report, std::ios::binary) << "<html><body><p>Rule check report</p></body></html>";
  const std::filesystem::path other = scratch / "earlier.html";
  // Written in binary with a CR LF at the end, so the later comparison also notices a file
  // rewritten with other line ends.
  const std::string earlier = "<html><body><p>An earlier report</p></body></html>\r\n";
  std::ofstream(other, std::ios::binary) << earlier;
  auto window = open({qpath(report)});
  // The cursor of a freshly opened document is at its start, so these words land before the
  // report's own text.
  window->currentDocument()->insertPlainText("Touched up ");

  // No and Cancel both leave the files, the tab and the document's path as they were, so the
  // second pass starts from the same state as the first. Recorded prompts and messages add up and
  // are cleared for each pass.
  for (const WinPrompts::Answer answer : {WinPrompts::Answer::No, WinPrompts::Answer::Cancel}) {
    boxes.prompts.clear();
    boxes.messages.clear();
    boxes.files = {other.string()}; // after No, the prompt again is cancelled
    boxes.answers = {answer};
    action(*window, "fileSaveAs")->trigger();
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].title, "Overriding " + other.string());
    EXPECT_EQ(boxes.messages[0].text, "File " + other.string() + " already exists <p><b>Do you want to override it?</b>");
    EXPECT_EQ(boxes.messages[0].buttons, WinPrompts::Buttons::YesNoCancel);
    EXPECT_EQ(boxes.prompts.size(), answer == WinPrompts::Answer::No ? 2u : 1u);
    EXPECT_EQ(boxes.prompts[0].proposedPath, report.string()) << "beside the report, under its name";
    EXPECT_EQ(boxes.prompts[0].flags & WinPrompts::PromptToSave, WinPrompts::PromptToSave);
    EXPECT_EQ(ScratchDir::read(other), earlier);
    EXPECT_EQ(window->documentFile(window->currentDocument()), qpath(report));
    EXPECT_EQ(tabLabels(*window), QStringList{"rules.htm"});
  }
  EXPECT_TRUE(prompts.warnings.isEmpty());
  EXPECT_EQ(scratch.entries(), 2u);

  boxes.files = {other.string()};
  boxes.answers = {WinPrompts::Answer::Yes};
  action(*window, "fileSaveAs")->trigger();
  EXPECT_TRUE(contents(qpath(other)).contains("Touched up Rule check report"));
  EXPECT_EQ(tabLabels(*window), QStringList{"earlier.html"});
  EXPECT_TRUE(contents(qpath(report)).contains("<p>Rule check report</p>")) << "the report itself untouched";
  EXPECT_EQ(scratch.entries(), 2u);
}

TEST_F(SaveAndClose, CloseDropsTheTabAndALaterDocumentDoesNotTakeOverItsFile)
{
  const QString path = qpath(scratch / "kept.html");
  std::ofstream(path.toStdString()) << "<html><body><p>The engineer's report</p></body></html>";
  auto window = open({path});
  action(*window, "fileNew")->trigger();
  ASSERT_EQ(window->tabs()->count(), 2);
  window->tabs()->setCurrentIndex(0);
  action(*window, "fileClose")->trigger();
  EXPECT_EQ(tabLabels(*window), QStringList{"noname"});
  // A widget has keyboard focus only in an active window, and a test run may not get one, so an
  // inactive window passes too.
  EXPECT_TRUE(window->currentDocument()->viewport()->hasFocus() || !window->isActiveWindow());

  // Many new documents: none may save over the closed document's file.
  for (int i = 0; i < 20; ++i) {
    // A new editor may be allocated at the address of the closed one. If paths were remembered by
    // that address and not forgotten on close, it would inherit kept.html and save over it; 20
    // rounds give such reuse many chances.
    action(*window, "fileNew")->trigger();
    window->currentDocument()->insertPlainText("new text");
    EXPECT_TRUE(window->documentFile(window->currentDocument()).isEmpty());
    action(*window, "fileSave")->trigger(); // asks, the prompt is cancelled
    action(*window, "fileClose")->trigger();
  }
  EXPECT_TRUE(contents(path).contains("The engineer's report"));

  action(*window, "fileClose")->trigger();
  EXPECT_EQ(window->tabs()->count(), 0);
  // With no document every command does nothing.
  for (const char* name : {"fileSave", "fileSaveAs", "filePrint", "fileClose", "editUndo", "editRedo", "editCut", "editCopy", "editPaste",
                           "textBold", "textItalic", "textUnderline", "textColor", "textCenter"})
    action(*window, name)->trigger();
  EXPECT_TRUE(prompts.warnings.isEmpty());
  EXPECT_TRUE(prompts.colorsAsked.isEmpty());
}

TEST_F(SaveAndClose, ExitEndsTheEventLoopWithStatusZero)
{
  auto window = open();
  // The zero timer fires once exec() below runs its loop. Triggering the exit directly would come
  // too early, since a quit request made before the loop starts has no effect.
  QTimer::singleShot(0, window.get(), [&] { action(*window, "fileExit")->trigger(); });
  QTimer guard; // should it not end
  guard.setSingleShot(true);
  // Status 7 differs from the expected 0, so a loop that does not end fails after 5 seconds
  // instead of hanging the run.
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
  guard.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
}

// The program's own windows for the prompt layer: the file dialog proposes
// the file and asks nothing itself, the prompt layer asks the one question
// in a message box; No there leaves the file as it was and the dialog
// comes again.
TEST(ReportWindowPrompts, TheSaveDialogAsksNothingItselfAndTheOneQuestionComesOnce)
{
  ensureApplication();
  ScratchDir scratch;
  const std::filesystem::path existing = scratch / "report.html";
  std::ofstream(existing, std::ios::binary) << "kept\r\n";
  WinPrompts::setHandler(&ReportPrompts::windowPrompts());
  QStringList questions, proposed;
  int dialogs = 0;
  // WinPrompts::file below blocks until its dialogs are closed, so the driver is started before
  // that call and answers each modal window from within it.
  ModalAnswerer driver(10000, [&](QWidget* modal, const ModalAnswerer::Answer& answer) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      questions << box->windowTitle() + "|" + box->text();
      answer(box->button(QMessageBox::No), "click");
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      proposed << dialog->selectedFiles().value(0);
      // The count goes up before the comparison: the first dialog makes 1 and is accepted, the
      // second makes 2 and is rejected, which ends the exchange without a path.
      answer(dialog, ++dialogs == 1 ? "accept" : "reject"); // first the proposed file, which exists
    }
  });
  driver.start();
  WinPrompts::FilePrompt prompt;
  prompt.filter = "HTML-Files (*.htm *.html)|*.htm;*.html|All Files (*)|*";
  prompt.flags = WinPrompts::PromptToSave;
  prompt.proposedPath = existing.string();
  const std::optional<std::string> chosen = WinPrompts::file(prompt);
  driver.stop();
  // The handler outlives this test unless it is reset. That comes before the checks, because a
  // failing ASSERT returns early and would leave it installed for later tests.
  WinPrompts::setHandler(nullptr);
  EXPECT_FALSE(driver.gaveUp());
  EXPECT_FALSE(chosen.has_value());
  EXPECT_EQ(dialogs, 2) << "No shows the dialog again";
  ASSERT_FALSE(proposed.isEmpty());
  EXPECT_EQ(proposed[0], qpath(existing));
  const QString path = qpath(existing);
  // The driver records each message box it meets as title|text, so comparing the whole list shows
  // that the file dialog added no overwrite question of its own: that would be a second entry.
  EXPECT_EQ(questions, QStringList{"Overriding " + path + "|File " + path + " already exists <p><b>Do you want to override it?</b>"});
  EXPECT_EQ(ScratchDir::read(existing), "kept\r\n");
}
