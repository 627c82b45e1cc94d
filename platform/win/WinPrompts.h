#pragma once
// Message boxes, file prompts and choices among items of the programs. Every box, prompt and choice
// goes through one handler: the programs install one that shows real
// windows, a test installs ScriptedPrompts, which records what was shown and
// answers from its script. Without a handler nothing waits for a person:
// the text goes to the standard error and the box takes its first button.

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace WinPrompts {
enum class Buttons { OK, OKCancel, YesNo, YesNoCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { OK, Cancel, Yes, No };

struct Message
{
  std::string text; // line breaks as carriage returns
  std::string title; // empty: the program's title, which the program's handler knows
  Buttons buttons = Buttons::OK;
  Icon icon = Icon::None;
};

// A choice of one item of a list (which section of a database to open).
struct Choice
{
  std::string title;
  std::string label;
  std::vector<std::string> items;
  int current = 0; // the item offered first
};

// A line of text to type (the computer a program runs on).
struct TextPrompt
{
  std::string title;
  std::string label;
  std::string note; // shown under the label, empty for none
  std::string text; // offered first
};

struct FilePrompt
{
  std::string defaultExtension;
  std::string filter; // "Caption|pattern|..." pairs
  std::string proposedPath;
  std::string title;
  int flags = 0; // PromptToSave: a file to write, which may not exist yet
  // Answer: the index of the filter pair chosen with the file, -1 when the
  // handler does not say (set by the handler on the prompt it is given).
  mutable int chosenFilter = -1;
};
constexpr int PromptToSave = 1;
// A folder that exists (the title is the caption, the proposed path the start).
constexpr int PromptForFolder = 2;

class Handler
{
public:
  virtual ~Handler() = default;
  virtual Answer message(const Message& box) = 0;
  // The chosen path, nothing when cancelled.
  virtual std::optional<std::string> file(const FilePrompt& prompt) = 0;
  // The index of the chosen item, nothing when cancelled; a handler that
  // offers no choice cancels.
  virtual std::optional<int> choose(const Choice&) { return std::nullopt; }
  // The typed text, nothing when cancelled; a handler that offers no field
  // cancels.
  virtual std::optional<std::string> text(const TextPrompt&) { return std::nullopt; }
};

// The handler in use; nullptr puts back the unattended one.
void setHandler(Handler* handler);
Handler* handler();
// A handler was installed (a program's windows or a test's script), not the
// unattended one.
bool installed();

Answer message(const Message& box);
// The chosen path, nothing when cancelled. A file to write (PromptToSave)
// that already exists is asked about once, here, whatever handler shows
// the prompt (askReplace): Yes takes it, No shows the prompt again, Cancel
// gives nothing.
std::optional<std::string> file(const FilePrompt& prompt);
// Nothing also for an answer outside the items.
std::optional<int> choose(const Choice& choice);
std::optional<std::string> text(const TextPrompt& prompt);

// The prompt of a print to a PDF file: titled "PDF file", *.pdf, a file to
// write. It proposes the document printed from with ".pdf" in place of its
// extension, beside it: not the program's folder, where a PDF is neither
// looked for nor always writable. An empty document proposes nothing.
FilePrompt pdfFilePrompt(const std::string& documentPath);
// The file a print or an export proposes: beside the document, named after
// it, with the extension ("pdf", "bmp") in place of its own, the name
// followed by `nameEnding` when given ("coll" gives "<name>coll.dat"); empty
// without a document. Never the program's folder, where a file is neither
// expected nor always writable.
std::string fileBeside(const std::string& documentPath, const std::string& extension, const std::string& nameEnding = "");
// A filter of caption and pattern pairs ("KE2 files|*.ke2|HTML|*.htm;*.html")
// as a file dialog reads it ("KE2 files (*.ke2);;HTML (*.htm *.html)"); a
// caption that shows its patterns already ("PDF file (*.pdf)") keeps them
// once.
std::string dialogFilter(const std::string& pairs);
// The one question before a file is replaced, for every program: a
// warning box titled "Overriding <path>", "File <path> already exists
// <p><b>Do you want to override it?</b>", with the buttons given (Yes and
// No, or Yes, No and Cancel). Yes without a box when nothing is there.
Answer askReplace(const std::string& path, Buttons buttons);
// Whether a file may be written at `path` that no prompt chose: it does
// not exist, or the user agrees to replace it (askReplace, Yes or No).
bool mayReplace(const std::string& path);

// The answer given to a box when nobody chooses: its first button.
Answer firstButton(Buttons buttons);

// A handler for tests: installed for its lifetime, it keeps every box,
// prompt and choice and answers from the queues (first button, cancelled
// prompt, choice or text when a queue is empty).
class ScriptedPrompts : public Handler
{
public:
  ScriptedPrompts();
  ~ScriptedPrompts() override;
  ScriptedPrompts(const ScriptedPrompts&) = delete;
  ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

  Answer message(const Message& box) override;
  std::optional<std::string> file(const FilePrompt& prompt) override;
  std::optional<int> choose(const Choice& choice) override;
  std::optional<std::string> text(const TextPrompt& prompt) override;

  std::deque<Answer> answers;
  std::deque<std::optional<std::string>> typed;
  std::vector<TextPrompt> textPrompts;
  std::deque<std::optional<std::string>> files;
  std::deque<int> filters; // the filter chosen with each file, while any
  std::deque<std::optional<int>> picks;
  std::vector<Message> messages;
  std::vector<FilePrompt> prompts;
  std::vector<Choice> choices;

private:
  Handler* myPrevious;
};

// A handler for programs without windows (the test drivers): installed for
// its lifetime, it writes every box's text to the error stream, after the
// prefix and with its carriage returns made line breaks, and answers with
// the first button; prompts are cancelled.
class ConsolePrompts : public Handler
{
public:
  explicit ConsolePrompts(std::string prefix = "");
  ~ConsolePrompts() override;
  ConsolePrompts(const ConsolePrompts&) = delete;
  ConsolePrompts& operator=(const ConsolePrompts&) = delete;

  Answer message(const Message& box) override;
  std::optional<std::string> file(const FilePrompt&) override { return std::nullopt; }

private:
  std::string myPrefix;
  Handler* myPrevious;
};
} // namespace WinPrompts
