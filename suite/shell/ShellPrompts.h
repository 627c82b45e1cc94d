#pragma once
// The shell's boxes, file prompts and input boxes shown as Qt windows: the
// handler of platform/win that the program installs at start (tests script
// the answers instead).

#include "WinPrompts.h"

class QWidget;

class ShellPrompts : public WinPrompts::Handler
{
public:
  WinPrompts::Answer message(const WinPrompts::Message& box) override;
  std::optional<std::string> file(const WinPrompts::FilePrompt& prompt) override;
  std::optional<std::string> text(const WinPrompts::TextPrompt& prompt) override;
};
