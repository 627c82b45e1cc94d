/*
 * Passes each box and prompt to the one handler in use and applies the rules that hold for
 * whichever handler that is: the question before a file is replaced, and the range check on a
 * choice. The handler is a shared pointer that starts at the unattended one. ScriptedPrompts and
 * ConsolePrompts put themselves there when built and put the former handler back when destroyed,
 * so nested ones must end in the reverse order of their start. The remaining functions work out
 * file names and filters for the prompts.
 */
#include "WinPrompts.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <utility>

namespace {
// Writes boxes to the error stream and cancels file prompts; choices and texts are cancelled by
// the defaults of Handler.
class Unattended : public WinPrompts::Handler
{
public:
  WinPrompts::Answer message(const WinPrompts::Message& box) override
  {
    std::string text = box.text;
    for (char& c : text)
      if (c == '\r')
        c = '\n';
    std::cerr << box.title << ": " << text << '\n';
    return WinPrompts::firstButton(box.buttons);
  }
  std::optional<std::string> file(const WinPrompts::FilePrompt&) override { return std::nullopt; }
};

Unattended theUnattended;
// Never null, since setHandler puts the unattended handler in place of nullptr, so the calls below
// need no check. The handler is not owned and must live as long as it is installed.
WinPrompts::Handler* theHandler = &theUnattended;
} // namespace

void WinPrompts::setHandler(Handler* handler)
{
  theHandler = handler ? handler : &theUnattended;
}

WinPrompts::Handler* WinPrompts::handler()
{
  return theHandler;
}

bool WinPrompts::installed()
{
  return theHandler != &theUnattended;
}

WinPrompts::Answer WinPrompts::message(const Message& box)
{
  return theHandler->message(box);
}

std::optional<std::string> WinPrompts::file(const FilePrompt& prompt)
{
  // Runs until a path is accepted or the user gives up. With ScriptedPrompts each No takes the
  // next entry of files, and an empty queue ends the loop as a cancelled prompt.
  for (;;) {
    std::optional<std::string> chosen = theHandler->file(prompt);
    // An empty path is handed back unasked, as are paths from prompts without the PromptToSave
    // bit.
    if (!chosen || chosen->empty() || (prompt.flags & PromptToSave) == 0)
      return chosen;
    // The question goes through the same handler as the prompt, so a script needs an entry in
    // answers for it, or else the first button, Yes, is taken.
    switch (askReplace(*chosen, Buttons::YesNoCancel)) {
    case Answer::Yes:
      return chosen;
    case Answer::No:
      continue;
    default:
      return std::nullopt;
    }
  }
}

std::optional<int> WinPrompts::choose(const Choice& choice)
{
  const std::optional<int> index = theHandler->choose(choice);
  // Keeps callers from indexing outside the items, whatever the handler returns; an empty list
  // therefore always gives nothing.
  if (!index || *index < 0 || *index >= static_cast<int>(choice.items.size()))
    return std::nullopt;
  return index;
}

std::optional<std::string> WinPrompts::text(const TextPrompt& prompt)
{
  return theHandler->text(prompt);
}

WinPrompts::FilePrompt WinPrompts::pdfFilePrompt(const std::string& documentPath)
{
  FilePrompt prompt;
  prompt.defaultExtension = "pdf";
  prompt.filter = "PDF file (*.pdf)|*.pdf";
  prompt.title = "PDF file";
  prompt.flags = PromptToSave;
  prompt.proposedPath = fileBeside(documentPath, "pdf");
  return prompt;
}

std::string WinPrompts::fileBeside(const std::string& documentPath, const std::string& extension, const std::string& nameEnding)
{
  if (documentPath.empty())
    return {};
  const std::size_t slash = documentPath.rfind('/');
  const std::size_t dot = documentPath.rfind('.');
  // A dot counts only after the last slash, so a dot in a folder's name is left alone: "/a.b/doc"
  // gives "/a.b/doc.pdf", and "/a/doc.ke2" gives "/a/doc.pdf".
  std::string file = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? documentPath.substr(0, dot) : documentPath;
  file += nameEnding;
  file += '.';
  file += extension;
  return file;
}

std::string WinPrompts::dialogFilter(const std::string& pairs)
{
  std::vector<std::string> parts;
  // Empty parts are kept, so that captions stay at even places and patterns at odd ones.
  for (std::size_t from = 0;;) {
    const std::size_t bar = pairs.find('|', from);
    parts.push_back(pairs.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
    if (bar == std::string::npos)
      break;
    from = bar + 1;
  }
  const auto trimmed = [](const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
  };
  std::string filters;
  // A last caption without a pattern is dropped; an empty text gives one part and so no filter.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string patterns = parts[i + 1];
    std::replace(patterns.begin(), patterns.end(), ';', ' ');
    const std::string caption = trimmed(parts[i]);
    const std::string shown = "(" + patterns + ")";
    if (!filters.empty())
      filters += ";;";
    // The sizes are compared first because the subtraction would wrap for a caption shorter than
    // the patterns. "PDF file (*.pdf)" ends in "(*.pdf)" and is used as it is, while "HTML" with
    // "*.htm;*.html" becomes "HTML (*.htm *.html)".
    if (caption.size() >= shown.size() && caption.compare(caption.size() - shown.size(), shown.size(), shown) == 0)
      filters += caption;
    else
      filters += parts[i] + " " + shown;
  }
  return filters;
}

WinPrompts::Answer WinPrompts::askReplace(const std::string& path, Buttons buttons)
{
  // A folder is no file to replace: the write that follows refuses it.
  std::error_code ignored;
  // The forms with an error code do not throw; a path that cannot be examined counts as not there.
  if (!std::filesystem::exists(path, ignored) || std::filesystem::is_directory(path, ignored))
    return Answer::Yes;
  Message ask;
  ask.title = "Overriding " + path;
  ask.text = "File " + path + " already exists <p><b>Do you want to override it?</b>";
  ask.buttons = buttons;
  ask.icon = Icon::Exclamation;
  return message(ask);
}

bool WinPrompts::mayReplace(const std::string& path)
{
  // Any answer but Yes refuses, whatever the handler returns.
  return askReplace(path, Buttons::YesNo) == Answer::Yes;
}

WinPrompts::Answer WinPrompts::firstButton(Buttons buttons)
{
  switch (buttons) {
  case Buttons::YesNo:
  case Buttons::YesNoCancel:
    return Answer::Yes;
  case Buttons::OK:
  case Buttons::OKCancel:
    break;
  }
  return Answer::OK;
}

// The former handler is remembered before this one takes its place, so that the destructor can put
// it back.
WinPrompts::ScriptedPrompts::ScriptedPrompts() : myPrevious(WinPrompts::handler())
{
  setHandler(this);
}

WinPrompts::ScriptedPrompts::~ScriptedPrompts()
{
  setHandler(myPrevious);
}

WinPrompts::ConsolePrompts::ConsolePrompts(std::string prefix) : myPrefix(std::move(prefix)), myPrevious(WinPrompts::handler())
{
  setHandler(this);
}

WinPrompts::ConsolePrompts::~ConsolePrompts()
{
  setHandler(myPrevious);
}

WinPrompts::Answer WinPrompts::ConsolePrompts::message(const Message& box)
{
  // The catalogue's line breaks are carriage returns, as message boxes take
  // them; on a console they start a new line.
  std::string text = box.text;
  std::replace(text.begin(), text.end(), '\r', '\n');
  // The title is not written, unlike in the unattended handler.
  std::cerr << myPrefix << text << "\n";
  return firstButton(box.buttons);
}

WinPrompts::Answer WinPrompts::ScriptedPrompts::message(const Message& box)
{
  // Recorded before the answer is chosen, so a test sees the box even when its queue is empty.
  messages.push_back(box);
  if (answers.empty())
    return firstButton(box.buttons);
  const Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

std::optional<std::string> WinPrompts::ScriptedPrompts::file(const FilePrompt& prompt)
{
  prompts.push_back(prompt);
  if (files.empty())
    return std::nullopt;
  // An entry may itself be empty, which scripts a cancelled prompt.
  std::optional<std::string> path = files.front();
  files.pop_front();
  if (!filters.empty()) {
    // Sets the field on the caller's own prompt, which is const but has this member mutable. The
    // copy in prompts was made earlier and does not show it. A filter is used up only together
    // with a file.
    prompt.chosenFilter = filters.front();
    filters.pop_front();
  }
  return path;
}

std::optional<int> WinPrompts::ScriptedPrompts::choose(const Choice& choice)
{
  choices.push_back(choice);
  if (picks.empty())
    return std::nullopt;
  // Not checked here; WinPrompts::choose turns an index outside the items into nothing.
  const std::optional<int> index = picks.front();
  picks.pop_front();
  return index;
}

std::optional<std::string> WinPrompts::ScriptedPrompts::text(const TextPrompt& prompt)
{
  textPrompts.push_back(prompt);
  if (typed.empty())
    return std::nullopt;
  std::optional<std::string> answer = typed.front();
  typed.pop_front();
  return answer;
}
