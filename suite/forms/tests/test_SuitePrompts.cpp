// The input box of the suite's prompts: the name proposed (the shell's
// "Copy of" a long item name) shows whole in its field, and what the user
// types is the answer.

#include "OffscreenApplication.h"
#include "SuitePrompts.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

TEST(SuitePromptsTextBox, TheProposedNameShowsWhole)
{
  ensureApplication();
  for (const char* proposed : {"Copy of MIDSHIP FR. 120", "Copy of Midship section at frame 120, holds 4 and 5, as built"}) {
    const WinPrompts::TextPrompt prompt{"VANDREL HULL", "Input the name of the copy", "", proposed};
    const std::unique_ptr<QInputDialog> dialog = SuitePrompts::TextDialog(prompt, nullptr);
    dialog->show();
    QApplication::processEvents();
    auto* field = dialog->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QString::fromLatin1(proposed));
    // The text and the field's frame fit: nothing of the name is scrolled
    // out of sight.
    const int needed = field->fontMetrics().horizontalAdvance(field->text());
    EXPECT_GT(field->contentsRect().width() - field->textMargins().left() - field->textMargins().right() - 4, needed) << proposed;
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("VANDREL HULL"));
    // Typing replaces the proposal; Return answers.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Frame 121"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->textValue(), QStringLiteral("Frame 121"));
  }
}
