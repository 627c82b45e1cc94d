#pragma once
// The message boxes, file prompts and choices of platform/win shown as Qt
// windows over the main window: the handler the program installs at start-up
// (tests install a script instead).
#include "WinPrompts.h"

#include <QString>

class WSP_QtPrompts : public WinPrompts::Handler
{
public:
  WinPrompts::Answer message(const WinPrompts::Message& box) override;
  std::optional<std::string> file(const WinPrompts::FilePrompt& prompt) override;
  std::optional<int> choose(const WinPrompts::Choice& choice) override;
  std::optional<std::string> text(const WinPrompts::TextPrompt& prompt) override;

  // An OK box through the installed handler, whichever it is.
  static void showOk(const QString& title, const QString& text, WinPrompts::Icon icon);

  // A filter of caption and pattern pairs ("KE2 files|*.ke2|All files|*.*")
  // as a file dialog reads it ("KE2 files (*.ke2);;All files (*.*)").
  static QString dialogFilter(const std::string& pairs);
};
