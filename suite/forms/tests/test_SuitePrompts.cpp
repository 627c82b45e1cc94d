// The real boxes and prompts of a suite program over its main window: when
// one closes, the main window has the keys again, so that its shortcuts
// work without a click.

#include "OffscreenApplication.h"
#include "SuitePrompts.h"

#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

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

TEST(SuitePrompts, TheMainWindowHasTheKeysAgainAfterABoxOrAPrompt)
{
  ensureApplication();
  QMainWindow main;
  main.resize(400, 300);
  main.show();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  SuitePrompts prompts([&main] { return static_cast<QWidget*>(&main); });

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
