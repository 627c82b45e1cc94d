/*
 * Opens the report window with different arguments and checks what its tabs then hold, from an
 * empty start over missing paths to HTML, plain text and a folder. Tests on the fixture read the
 * window that open() returns; file prompts take their answers in order from boxes.files and leave
 * a record in boxes.prompts. The two plain tests at the end need no window: one decodes bytes
 * directly, the other adds an icon collection to the shared image store and takes it out again.
 */
#include "ReportFile.h"
#include "ReportImages.h"
#include "ViewerTest.h"

#include <QFileInfo>

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <fstream>

class OpenAndShow : public ViewerTest
{
};

namespace {
// Nested tables count as well: childFrames() gives direct children alone, so the walk goes into
// each child, table or not. A table inside a cell of another makes 2.
int tableCount(const QTextDocument& document)
{
  int tables = 0;
  std::function<void(QTextFrame*)> walk = [&](QTextFrame* frame) {
    for (QTextFrame* child : frame->childFrames()) {
      if (qobject_cast<QTextTable*>(child))
        ++tables;
      walk(child);
    }
  };
  walk(document.rootFrame());
  return tables;
}

QFont fontAt(QTextEdit* editor, int position)
{
  QTextCursor cursor(editor->document());
  cursor.setPosition(position);
  // charFormat() reports the character before the cursor, so stepping over one character makes it
  // describe the one at position. A character must therefore follow position; for 0 the cursor
  // ends at 1.
  cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
  return cursor.charFormat().font();
}
} // namespace

TEST_F(OpenAndShow, WithoutArgumentOneEmptyNonameDocumentInCourierNew10)
{
  auto window = open();
  ASSERT_EQ(tabLabels(*window), QStringList{"noname"});
  QTextEdit* document = window->currentDocument();
  ASSERT_NE(document, nullptr);
  EXPECT_TRUE(document->toPlainText().isEmpty());
  EXPECT_EQ(document->currentFont().family(), "Courier New");
  EXPECT_EQ(document->currentFont().pointSize(), 10);
  EXPECT_TRUE(window->documentFile(document).isEmpty());
  // Typed text takes that font.
  document->insertPlainText("abc");
  EXPECT_EQ(fontAt(document, 1).family(), "Courier New");
}

TEST_F(OpenAndShow, MissingFilesAreSkippedWithoutATab)
{
  const QString missing = qpath(scratch / "missing.html");
  auto one = open({missing, fixture("plain.txt")});
  EXPECT_EQ(tabLabels(*one), QStringList{"plain.txt"});
  // When none of the given paths exists the window has no tab at all, not the "noname" one that a
  // start without arguments gets.
  auto none = open({missing, qpath(scratch / "also-missing.txt")});
  EXPECT_EQ(none->tabs()->count(), 0);
  EXPECT_EQ(none->currentDocument(), nullptr);
}

TEST_F(OpenAndShow, EachArgumentInItsOwnTabInOrderTheLastCurrent)
{
  auto window = open({fixture("report.html"), fixture("plain.txt"), fixture("report.html")});
  EXPECT_EQ(tabLabels(*window), (QStringList{"report.html", "plain.txt", "report.html"}));
  EXPECT_EQ(window->tabs()->currentIndex(), 2);
  EXPECT_EQ(window->documentFile(window->currentDocument()), fixture("report.html"));
  EXPECT_NE(window->tabs()->widget(0), window->tabs()->widget(2));
}

TEST_F(OpenAndShow, HtmlReportIsRichTextWithItsTablesAndTheLogo)
{
  auto window = open({fixture("report.html")});
  QTextEdit* document = window->currentDocument();
  ASSERT_NE(document, nullptr);
  const QString text = document->toPlainText();
  EXPECT_TRUE(text.contains("Section modulus at deck"));
  EXPECT_FALSE(text.contains("<td>"));
  EXPECT_TRUE(text.contains(QString::fromUtf8("Grün")));
  EXPECT_TRUE(text.contains(QChar(0x2013)));
  EXPECT_EQ(tableCount(*document->document()), 4);
  EXPECT_EQ(document->documentTitle(), "Rule check report");

  const QVariant logo = document->document()->resource(QTextDocument::ImageResource, QUrl("Zuvizevu"));
  ASSERT_TRUE(logo.canConvert<QImage>());
  EXPECT_EQ(logo.value<QImage>().size(), QSize(74, 68));

  // A person sees the logo: its red hull in the top left corner of the page.
  window->resize(640, 800);
  window->show();
  // Grabbing the viewport paints the page, so a logo that loads but is not drawn fails here. It is
  // 74 by 68 pixels: the first rectangle has room for it and the page margin, the second starts at
  // x = 200, clear of its right edge.
  const QImage shown = document->viewport()->grab().toImage();
  EXPECT_GT(countColour(shown, QRect(0, 0, 120, 100), QColor("#b33a2a")), 200);
  EXPECT_EQ(countColour(shown, QRect(200, 0, 400, 100), QColor("#b33a2a")), 0);
}

TEST_F(OpenAndShow, PlainTextIsShownPreformattedInCourierNew10)
{
  auto window = open({fixture("plain.txt")});
  QTextEdit* document = window->currentDocument();
  ASSERT_NE(document, nullptr);
  const QStringList lines = document->toPlainText().split('\n');
  ASSERT_GE(lines.size(), 4);
  EXPECT_EQ(lines[1], "  Keel plate    19.0");
  EXPECT_EQ(lines[3], "<end of list>");
  // size() - 2 stays inside the text, as fontAt needs a character to step over: 50 characters give
  // position 48.
  for (int position : {0, 3, 20, document->toPlainText().size() - 2}) {
    EXPECT_EQ(fontAt(document, position).family(), "Courier New") << position;
    EXPECT_EQ(fontAt(document, position).pointSize(), 10) << position;
  }
  EXPECT_FALSE(document->textCursor().hasSelection());
}

TEST_F(OpenAndShow, AFileThatCannotBeReadLeavesAnEmptyTabWithoutAFile)
{
  // A folder exists but cannot be read as a file.
  auto window = open({qpath(scratch.path())});
  // Unlike a missing path, one that exists but cannot be read still gets its tab, with no file
  // tied to it.
  ASSERT_EQ(window->tabs()->count(), 1);
  auto* document = qobject_cast<QTextEdit*>(window->tabs()->widget(0));
  ASSERT_NE(document, nullptr);
  EXPECT_TRUE(document->toPlainText().isEmpty());
  EXPECT_TRUE(window->documentFile(document).isEmpty());
}

TEST_F(OpenAndShow, OpenAsksForAFileAndOpensItTwiceInTwoTabs)
{
  auto window = open();
  // Each trigger takes one answer. The empty optional stands for a cancelled prompt, which adds no
  // tab but is still recorded: three prompts, two new tabs.
  boxes.files = {fixture("plain.txt").toStdString(), fixture("plain.txt").toStdString(), std::nullopt};
  action(*window, "fileOpen")->trigger();
  action(*window, "fileOpen")->trigger();
  action(*window, "fileOpen")->trigger(); // cancelled
  EXPECT_EQ(tabLabels(*window), (QStringList{"noname", "plain.txt", "plain.txt"}));
  ASSERT_EQ(boxes.prompts.size(), 3u);
  EXPECT_EQ(WinPrompts::dialogFilter(boxes.prompts[0].filter), "HTML-Files (*.htm *.html);;All Files (*)");
  EXPECT_EQ(boxes.prompts[0].flags & WinPrompts::PromptToSave, 0);
  // Looked for beside the report in front, once there is one.
  EXPECT_EQ(boxes.prompts[0].proposedPath, "");
  EXPECT_EQ(boxes.prompts[2].proposedPath, QFileInfo(fixture("plain.txt")).absoluteFilePath().toStdString());
}

TEST(ReportFileDecode, DeclaredEncodingElseWindows1252)
{
  // Bytes 0x96 and 0x80 tell the code pages apart: Windows-1252 has an en dash and a euro sign
  // there, Latin-1 has control characters. The escape \xfc ends at the "n", which is no hex digit.
  const QByteArray latin("<p>Gr\xfcn \x96 \x80</p>");
  EXPECT_EQ(ReportFile::decode(latin), QString::fromUtf8("<p>Grün – €</p>"));
  const QByteArray utf8 = QString::fromUtf8("<html><head><meta charset=\"utf-8\"></head><body>Grün</body></html>").toUtf8();
  EXPECT_TRUE(ReportFile::decode(utf8).contains(QString::fromUtf8("Grün")));
  // No charset is declared here, so the byte order mark alone selects UTF-8, and the equality
  // shows that the mark is not left in the text.
  const QByteArray bom = "\xef\xbb\xbf" + QString::fromUtf8("Grün").toUtf8();
  EXPECT_EQ(ReportFile::decode(bom), QString::fromUtf8("Grün"));
}

TEST(ReportImagesStore, IconsByNameLogoAndUnknownNames)
{
  ensureApplication();
  MimeSourceFactory_textedit icons;
  ASSERT_EQ(MimeSourceFactory_textedit::names().size(), 16);
  for (const QString& name : MimeSourceFactory_textedit::names()) {
    const QImage icon = icons.image(name);
    EXPECT_EQ(icon.size(), QSize(22, 22)) << name.toStdString();
    EXPECT_TRUE(icon.hasAlphaChannel()) << name.toStdString();
    // Something is drawn, not an empty square.
    int drawn = 0;
    for (int y = 0; y < icon.height(); ++y)
      for (int x = 0; x < icon.width(); ++x)
        drawn += qAlpha(icon.pixel(x, y)) > 0;
    EXPECT_GT(drawn, 20) << name.toStdString();
    EXPECT_LT(drawn, 22 * 22) << name.toStdString();
  }
  EXPECT_TRUE(icons.image("nothing.xpm").isNull());
  EXPECT_TRUE(ReportImages::image("filenew.xpm").isNull()); // the collection is not in the store yet
  // The store is given the address of a local object, so the collection has to be taken out before
  // this test returns. Lookups follow at once: found after adding, null again after removing.
  ReportImages::addFactory(&icons);
  EXPECT_FALSE(ReportImages::image("filenew.xpm").isNull());
  ReportImages::removeFactory(&icons);
  EXPECT_TRUE(ReportImages::image("filenew.xpm").isNull());
  const QImage logo = ReportImages::logo();
  EXPECT_EQ(logo.size(), QSize(74, 68));
  EXPECT_FALSE(logo.hasAlphaChannel());
}
