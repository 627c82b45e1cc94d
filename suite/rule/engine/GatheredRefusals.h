#pragma once
// The boxes a run's steps raise to say what they could not compute,
// gathered for the run: none stops the run or waits for a click while it
// goes on (a section without effective area would otherwise raise one per
// step that meets it, none naming the section). When the run ends one box
// names the section and each cause once, and the message list holds the
// same line. A box that asks a question is not gathered: it still waits
// for its answer.

#include "WinPrompts.h"

#include <string>
#include <vector>

namespace KespRule {
class GatheredRefusals : public WinPrompts::Handler
{
public:
  explicit GatheredRefusals(std::string section);
  // Tells what was gathered, if not yet told, and puts back the handler.
  ~GatheredRefusals() override;
  GatheredRefusals(const GatheredRefusals&) = delete;
  GatheredRefusals& operator=(const GatheredRefusals&) = delete;

  WinPrompts::Answer message(const WinPrompts::Message& box) override;
  std::optional<std::string> file(const WinPrompts::FilePrompt& prompt) override;
  std::optional<int> choose(const WinPrompts::Choice& choice) override;
  std::optional<std::string> text(const WinPrompts::TextPrompt& prompt) override;

  // The causes gathered so far, each once, in the order met.
  const std::vector<std::string>& causes() const { return myCauses; }
  // The one text that tells them: the section named, then each cause.
  std::string summary() const;
  // The handler put back, then the one box and the message line, when
  // anything was gathered.
  void tell();

private:
  std::string mySection;
  std::vector<std::string> myCauses;
  WinPrompts::Handler* myPrevious;
  bool myTold = false;
};
} // namespace KespRule
