#pragma once
// The boxes, file prompts, choices and input boxes of the prompt layer
// (WinPrompts) shown as Qt windows: the one handler every program installs
// at its start (tests install a script instead). A program gives the window
// the boxes stand over and the title a box without one takes; the rest is
// the same in every program.

#include "WinPrompts.h"

#include <functional>
#include <memory>
#include <string>

class QInputDialog;
class QWidget;

class QtPrompts : public WinPrompts::Handler
{
public:
  // `owner` gives the window the boxes stand over (none given, or none yet:
  // the active window); `programTitle` the title of a box that carries none
  // (a control's refusal, which does not know its program).
  explicit QtPrompts(std::function<QWidget*()> owner = {}, std::function<std::string()> programTitle = {});

  WinPrompts::Answer message(const WinPrompts::Message& box) override;
  std::optional<std::string> file(const WinPrompts::FilePrompt& prompt) override;
  std::optional<int> choose(const WinPrompts::Choice& choice) override;
  std::optional<std::string> text(const WinPrompts::TextPrompt& prompt) override;

  // The input box of a text prompt, not yet shown: its field wide enough to
  // show the proposed text whole (a name to copy, to change), up to most of
  // the screen's width.
  static std::unique_ptr<QInputDialog> TextDialog(const WinPrompts::TextPrompt& prompt, QWidget* owner);

  // Once the dialog over `owner` is gone, its window takes the keys again
  // (its shortcuts work without a click), unless another window or dialog
  // holds them by then.
  static void GiveBackKeys(QWidget* owner);

private:
  QWidget* owner() const;

  std::function<QWidget*()> myOwner;
  std::function<std::string()> myProgramTitle;
};
