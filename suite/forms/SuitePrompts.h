#pragma once
// A suite program's boxes, file prompts and input boxes shown as Qt windows
// over its main window: the handler of platform/win that the program
// installs at start (tests script the answers instead).

#include "WinPrompts.h"

#include <functional>
#include <memory>
#include <utility>

class QInputDialog;
class QWidget;

class SuitePrompts : public WinPrompts::Handler
{
public:
  // `owner` gives the window the boxes stand over (none while it is null).
  explicit SuitePrompts(std::function<QWidget*()> owner) : myOwner(std::move(owner)) {}

  WinPrompts::Answer message(const WinPrompts::Message& box) override;
  std::optional<std::string> file(const WinPrompts::FilePrompt& prompt) override;
  std::optional<std::string> text(const WinPrompts::TextPrompt& prompt) override;

  // The input box of a text prompt, not yet shown: its field wide enough to
  // show the proposed text whole (a name to copy, to change), up to most of
  // the screen's width.
  static std::unique_ptr<QInputDialog> TextDialog(const WinPrompts::TextPrompt& prompt, QWidget* owner);

private:
  std::function<QWidget*()> myOwner;
};
