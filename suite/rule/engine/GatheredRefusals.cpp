/*
 * Stands in as the prompt handler from construction until tell() or destruction, collecting the
 * text of boxes that have only an OK button and passing other prompts to the handler it replaced.
 * That handler is held by plain pointer, so it must outlive this object.
 */
#include "GatheredRefusals.h"

#include "MHyperShared.h"
#include "Outils.h"

#include <algorithm>

namespace KespRule {

GatheredRefusals::GatheredRefusals(std::string section) : mySection(std::move(section)), myPrevious(WinPrompts::handler())
{
  WinPrompts::setHandler(this);
}

GatheredRefusals::~GatheredRefusals()
{
  tell();
}

WinPrompts::Answer GatheredRefusals::message(const WinPrompts::Message& box)
{
  if (box.buttons != WinPrompts::Buttons::OK)
    return myPrevious->message(box);
  // A box's line breaks are carriage returns: the cause reads on one line.
  std::string cause = Outils::Trim(box.text);
  std::replace(cause.begin(), cause.end(), '\r', ' ');
  std::replace(cause.begin(), cause.end(), '\n', ' ');
  // Compared after the line breaks are flattened, so "a\rb" and "a\nb" count as one cause.
  if (!cause.empty() && std::find(myCauses.begin(), myCauses.end(), cause) == myCauses.end())
    myCauses.push_back(cause);
  return WinPrompts::Answer::OK;
}

std::optional<std::string> GatheredRefusals::file(const WinPrompts::FilePrompt& prompt)
{
  return myPrevious->file(prompt);
}

std::optional<int> GatheredRefusals::choose(const WinPrompts::Choice& choice)
{
  return myPrevious->choose(choice);
}

std::optional<std::string> GatheredRefusals::text(const WinPrompts::TextPrompt& prompt)
{
  return myPrevious->text(prompt);
}

std::string GatheredRefusals::summary() const
{
  std::string text = "Section " + Outils::Trim(mySection) + ": the run could not compute everything:";
  for (const std::string& cause : myCauses)
    text += "\r- " + cause;
  return text;
}

void GatheredRefusals::tell()
{
  if (myTold)
    return;
  // A later call, such as the destructor's, then neither reports twice nor puts the old handler
  // over a newer one.
  myTold = true;
  // Done even when nothing was gathered, and before the warning, so that boxes raised from here on
  // are not collected.
  WinPrompts::setHandler(myPrevious);
  if (myCauses.empty())
    return;
  std::string line = "Section " + Outils::Trim(mySection) + ": the run could not compute everything: ";
  for (std::size_t i = 0; i < myCauses.size(); ++i)
    line += (i > 0 ? "; " : "") + myCauses[i];
  MHyperShared::AddMessageLine(line);
  Outils::MsgWarning(summary());
}

} // namespace KespRule
