#pragma once
// The program's boxes and file prompts shown as Qt windows over its main
// window (tests script the answers instead).

#include "WinPrompts.h"

class YarbPrompts : public WinPrompts::Handler
{
public:
  WinPrompts::Answer message(const WinPrompts::Message& box) override;
  std::optional<std::string> file(const WinPrompts::FilePrompt& prompt) override;
};
