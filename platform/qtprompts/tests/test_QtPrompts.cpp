// The programs' real boxes and prompts: the name proposed in an input box
// (the shell's "Copy of" a long item name) shows whole in its field and what
// the user types is the answer; when a box or prompt closes over a main
// window, that window has the keys again, so that its shortcuts work
// without a click; a box answers with the button clicked, under the
// program's title when it carries none.

#include "OffscreenApplication.h"
#include "QtPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

TEST(QtPromptsTextBox, TheProposedNameShowsWhole)
{
  ensureApplication();
  for (const char* proposed : {"Copy of MIDSHIP FR. 120", "Copy of Midship section at frame 120, holds 4 and 5, as built"}) {
    const WinPrompts::TextPrompt prompt{"VANDREL HULL", "Input the name of the copy", "", proposed};
    const std::unique_ptr<QInputDialog> dialog = QtPrompts::TextDialog(prompt, nullptr);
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

namespace {
// The box or prompt shown is closed as the user closes it, once it is up.
void closeWhenShown()
{
  QTimer::singleShot(50, [] {
    if (QWidget* modal = QApplication::activeModalWidget())
      modal->close();
  });
}
} // namespace

TEST(QtPrompts, TheMainWindowHasTheKeysAgainAfterABoxOrAPrompt)
{
  ensureApplication();
  QMainWindow main;
  main.resize(400, 300);
  main.show();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  QtPrompts prompts([&main] { return static_cast<QWidget*>(&main); });

  const std::function<void()> shows[] = {
      [&] { prompts.message({"Save changes ?", "Title", WinPrompts::Buttons::YesNoCancel, WinPrompts::Icon::Question}); },
      [&] { prompts.file({"bmp", "Bitmap (*.bmp)|*.bmp", "", "Export", WinPrompts::PromptToSave}); },
      [&] { prompts.text({"Name", "New name :", "", "Hold 3"}); },
  };
  for (std::size_t i = 0; i < std::size(shows); ++i) {
    SCOPED_TRACE(i);
    closeWhenShown();
    shows[i]();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main)) << "the keys are the main window's again";
  }
}

// The file prompt's types read as the caption gives them, each pattern once.
TEST(QtPrompts, TheFilePromptNamesEachTypeWithItsPatternsOnce)
{
  ensureApplication();
  QtPrompts prompts([] { return static_cast<QWidget*>(nullptr); });
  const std::pair<std::string, QStringList> cases[] = {
      {"PDF file (*.pdf)|*.pdf", {"PDF file (*.pdf)"}},
      {"Bitmap|*.bmp|Text files|*.txt;*.prn", {"Bitmap (*.bmp)", "Text files (*.txt *.prn)"}},
  };
  for (const auto& [filter, expected] : cases) {
    SCOPED_TRACE(filter);
    QStringList shown;
    QTimer::singleShot(50, [&shown] {
      if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        shown = dialog->nameFilters();
        dialog->reject();
      }
    });
    EXPECT_FALSE(prompts.file({"pdf", filter, "", "Print", WinPrompts::PromptToSave}).has_value());
    EXPECT_EQ(shown, expected);
  }
}

// Each button of a box gives its own answer, and a box without a title
// takes the program's.
TEST(QtPrompts, TheButtonClickedIsTheAnswerUnderTheProgramsTitle)
{
  ensureApplication();
  using WinPrompts::Answer;
  using WinPrompts::Buttons;
  QtPrompts prompts({}, [] { return std::string("Septin"); });
  const struct
  {
    Buttons buttons;
    QMessageBox::StandardButton clicked;
    Answer answer;
  } cases[] = {
      {Buttons::OK, QMessageBox::Ok, Answer::OK},
      {Buttons::OKCancel, QMessageBox::Cancel, Answer::Cancel},
      {Buttons::YesNo, QMessageBox::No, Answer::No},
      {Buttons::YesNoCancel, QMessageBox::Yes, Answer::Yes},
      {Buttons::YesNoCancel, QMessageBox::Cancel, Answer::Cancel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.clicked));
    for (const std::string title : {"", "Overriding /ships/bc.pdf"}) {
      QString shownTitle, shownText;
      QTimer::singleShot(50, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          shownTitle = box->windowTitle();
          shownText = box->text();
          if (QAbstractButton* button = box->button(c.clicked))
            button->click();
          else
            box->reject();
        }
      });
      EXPECT_EQ(prompts.message({"Line one\rLine two", title, c.buttons, WinPrompts::Icon::Question}), c.answer);
      EXPECT_EQ(shownTitle, title.empty() ? QStringLiteral("Septin") : QString::fromStdString(title));
      EXPECT_EQ(shownText, QStringLiteral("Line one\nLine two"));
    }
  }
}

// A choice among items answers with the index of the item chosen, nothing
// when cancelled.
TEST(QtPrompts, AChoiceAnswersWithTheIndexChosen)
{
  ensureApplication();
  QtPrompts prompts;
  const WinPrompts::Choice choice{"KVB-Rules", "Section item :", {"1 MIDSHIP", "2 FR. 120", "3 FR. 160"}, 0};
  for (const bool accept : {true, false}) {
    QTimer::singleShot(50, [accept] {
      if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
        if (!accept) {
          dialog->reject();
          return;
        }
        dialog->setTextValue(QStringLiteral("3 FR. 160"));
        dialog->accept();
      }
    });
    const std::optional<int> chosen = prompts.choose(choice);
    if (accept)
      EXPECT_EQ(chosen, std::optional<int>(2));
    else
      EXPECT_FALSE(chosen.has_value());
  }
}
