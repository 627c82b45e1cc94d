// DatabaseSaveRun DB ITEM NAME [--backup] [--umask OCTAL] [--save-as PATH]:
// section ITEM of the database read, renamed NAME and saved back as every
// program saves it (FIke2::SaveSection), with the ".bak" copy when asked.
// Every box is printed ("message: " and its text), every file prompt too
// ("prompt: " and its title), answered with PATH or cancelled; then
// "saved: " and the path saved to, or "not saved", or "refused: " and the
// reason. A test driver, not a program of the suite: the tests run it as
// other users (runuser) to save as those users would.

#include "DatabaseError.h"
#include "FIke2.h"
#include "SectionRecord.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"

#include <clocale>
#include <cstdlib>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {
class PrintedPrompts : public WinPrompts::Handler
{
public:
  explicit PrintedPrompts(std::string saveAs) : mySaveAs(std::move(saveAs)), myPrevious(WinPrompts::handler())
  {
    WinPrompts::setHandler(this);
  }
  ~PrintedPrompts() override { WinPrompts::setHandler(myPrevious); }
  PrintedPrompts(const PrintedPrompts&) = delete;
  PrintedPrompts& operator=(const PrintedPrompts&) = delete;

  WinPrompts::Answer message(const WinPrompts::Message& box) override
  {
    std::string text = box.text;
    for (char& c : text)
      if (c == '\r' || c == '\n')
        c = ' ';
    std::cout << "message: " << text << "\n";
    return WinPrompts::firstButton(box.buttons);
  }
  std::optional<std::string> file(const WinPrompts::FilePrompt& prompt) override
  {
    std::cout << "prompt: " << prompt.title << "\n";
    if (mySaveAs.empty())
      return std::nullopt;
    return mySaveAs;
  }

private:
  std::string mySaveAs;
  WinPrompts::Handler* myPrevious;
};

constexpr const char* Usage = "usage: DatabaseSaveRun DB ITEM NAME [--backup] [--umask OCTAL] [--save-as PATH]\n";
} // namespace

int main(int argc, char** argv)
{
  std::setlocale(LC_ALL, "C");
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 3) {
    std::cerr << Usage;
    return 1;
  }
  bool backup = false;
  std::string saveAs;
  for (std::size_t k = 3; k < args.size(); ++k) {
    if (args[k] == "--backup") {
      backup = true;
    } else if (args[k] == "--umask" && k + 1 < args.size()) {
      ::umask(static_cast<mode_t>(std::strtoul(args[++k].c_str(), nullptr, 8)));
    } else if (args[k] == "--save-as" && k + 1 < args.size()) {
      saveAs = args[++k];
    } else {
      std::cerr << Usage;
      return 1;
    }
  }
  SuiteProgram::state().Title = "DatabaseSaveRun";
  PrintedPrompts prompts(saveAs);
  const int item = std::atoi(args[1].c_str());
  try {
    SectionRecord section;
    bool quiet = true;
    if (FIke2::ReadSection(args[0], item, section, true, quiet) <= 0.0f) {
      std::cout << "refused: section " << item << " cannot be read\n";
      return 2;
    }
    section.Main.Name = args[2];
    const std::string saved = FIke2::SaveSection(args[0], section, item, backup);
    if (saved.empty()) {
      std::cout << "not saved\n";
      return 3;
    }
    std::cout << "saved: " << saved << "\n";
    return 0;
  } catch (const DatabaseError& failure) {
    std::cout << "refused: " << failure.what() << "\n";
    return 2;
  }
}
