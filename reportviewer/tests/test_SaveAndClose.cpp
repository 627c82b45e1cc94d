#include "ViewerTest.h"

#include <QFile>
#include <QTextDocument>
#include <QTimer>
#include <fstream>

class SaveAndClose : public ViewerTest
{
protected:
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
  prompts.saveAnswers = {path};
  action(*window, "fileSave")->trigger();
  ASSERT_EQ(prompts.filters.size(), 1);
  EXPECT_EQ(prompts.filters[0], "HTML-Files (*.htm *.html);;All Files (*)");
  EXPECT_EQ(tabLabels(*window), QStringList{"notes.html"});
  EXPECT_EQ(window->documentFile(document), path);
  EXPECT_TRUE(contents(path).contains("First words"));

  document->insertPlainText(" and more");
  action(*window, "fileSave")->trigger();
  EXPECT_EQ(prompts.filters.size(), 1); // no second prompt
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
  prompts.saveAnswers = {copy};
  action(*window, "fileSaveAs")->trigger();
  EXPECT_EQ(tabLabels(*window), QStringList{"copy.html"});

  const QString saved = contents(copy);
  EXPECT_TRUE(saved.contains("charset=windows-1252"));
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
  auto again = open({path});
  EXPECT_EQ(again->currentDocument()->toPlainText(), "Strake list\n  Keel plate    19.0\n");
}

TEST_F(SaveAndClose, CharactersOutsideTheCodePageAreSavedAsUtf8)
{
  auto window = open();
  window->currentDocument()->insertPlainText(QString::fromUtf8("σ = 235 N/mm²"));
  const QString path = qpath(scratch / "greek.html");
  prompts.saveAnswers = {path};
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
  prompts.saveAnswers = {qpath(folder)};
  action(*window, "fileSaveAs")->trigger();
  ASSERT_EQ(prompts.warnings.size(), 1);
  EXPECT_TRUE(prompts.warnings[0].contains("could not be written")) << prompts.warnings[0].toStdString();
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(ScratchDir::read(folder / "inside.txt"), "kept");
  EXPECT_EQ(scratch.entries(), 1u); // no temporary file left

  // Saved into a folder that is gone.
  const auto gone = scratch / "gone";
  std::filesystem::create_directory(gone);
  prompts.saveAnswers = {qpath(gone / "a.html")};
  std::filesystem::remove(gone);
  action(*window, "fileSaveAs")->trigger();
  EXPECT_EQ(prompts.warnings.size(), 2);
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
  EXPECT_TRUE(window->currentDocument()->viewport()->hasFocus() || !window->isActiveWindow());

  // Many new documents: none may save over the closed document's file.
  for (int i = 0; i < 20; ++i) {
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
  QTimer::singleShot(0, window.get(), [&] { action(*window, "fileExit")->trigger(); });
  QTimer guard; // should it not end
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
  guard.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
}
