/*
 * Prompts for a file name, runs a command line to its end and checks or sets the numeric locale.
 * ShellAndWait passes the line to the installed launcher if there is one; otherwise startAndWait
 * splits it into words, works out which of them name the program, starts it and waits for its exit
 * code.
 */
#include "ZqUtil32Process.h"

#include "CommandLineQuotes.h"
#include "TextException.h"
#include "WinPrompts.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QStringList>
#include <climits>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {
struct Word
{
  std::string text;
  // Kept because a quoted word is never joined to its neighbours when the program path is pieced
  // together.
  bool quoted = false;
};

// The words of a command line, left to right.
std::vector<Word> words(const std::string& line)
{
  std::vector<Word> result;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ') {
      ++i;
      continue;
    }
    if (line[i] == '"' || line[i] == '\'') {
      const std::size_t close = CommandLineQuotes::closingQuote(line, i);
      // Without a closing quote the word takes the rest of the line, and i then passes the end and
      // stops the loop.
      const std::size_t end = close == std::string::npos ? line.size() : close;
      result.push_back({line.substr(i + 1, end - i - 1), true});
      i = end + 1;
      continue;
    }
    const std::size_t end = std::min(line.find(' ', i), line.size());
    result.push_back({line.substr(i, end - i), false});
    i = end;
  }
  return result;
}

ZqUtil32::Launcher& launcher()
{
  static ZqUtil32::Launcher installed;
  return installed;
}

int startAndWait(const std::string& commandLine);
} // namespace

int ZqUtil32::ZqUtilPromptForName(const std::string& defaultExtension, const std::string& filter, std::string& path, int capacity,
                                  int flags, const std::string& title)
{
  const std::optional<std::string> chosen = WinPrompts::file({defaultExtension, filter, path, title, flags});
  // The length must stay below capacity, so 260 admits at most 259 bytes; on refusal path keeps
  // its old value.
  if (!chosen || chosen->empty() || static_cast<int>(chosen->size()) >= capacity)
    return 0;
  path = *chosen;
  return 1;
}

int ZqUtil32::ShellAndWait(const std::string& commandLine, int windowStyle)
{
  if (launcher())
    return launcher()(commandLine, windowStyle);
  return startAndWait(commandLine);
}

void ZqUtil32::SetLauncher(Launcher replacement)
{
  launcher() = std::move(replacement);
}

bool ZqUtil32::IsRegionalOK()
{
  const std::lconv* numbers = std::localeconv();
  if (!numbers || std::strcmp(numbers->decimal_point, ".") != 0)
    return false;
  // No separator, or one that is never used (no group sizes).
  const bool noSeparator = numbers->thousands_sep == nullptr || numbers->thousands_sep[0] == '\0';
  const bool noGroups = numbers->grouping == nullptr || numbers->grouping[0] == '\0' || numbers->grouping[0] == CHAR_MAX;
  return noSeparator || noGroups;
}

bool ZqUtil32::SetRegionalOK()
{
  // This changes the numeric locale for the whole process, not just the calling code.
  if (!std::setlocale(LC_NUMERIC, "C"))
    return false;
  return IsRegionalOK();
}

namespace {
int startAndWait(const std::string& commandLine)
{
  std::vector<Word> parts = words(commandLine);
  if (parts.empty())
    throw TextException("File not found");
  // Windows takes an unquoted path with blanks as the longest run of words
  // naming a file.
  std::size_t programWords = 1;
  // The search goes on after a match so that the longest one wins. For /opt/my tool/run x, where
  // /opt/my tool/run is a file, two words form the program and x is an argument. With no match the
  // first word alone is the program. Words are rejoined with single blanks, so a path containing a
  // double blank is not found this way.
  if (!parts[0].quoted) {
    std::string candidate = parts[0].text;
    for (std::size_t k = 1; k < parts.size() && !parts[k].quoted; ++k) {
      candidate += ' ';
      candidate += parts[k].text;
      std::error_code ignored;
      if (std::filesystem::is_regular_file(candidate, ignored))
        programWords = k + 1;
    }
  }
  std::string program = parts[0].text;
  for (std::size_t k = 1; k < programWords; ++k) {
    program += ' ';
    program += parts[k].text;
  }
  QStringList arguments;
  for (std::size_t k = programWords; k < parts.size(); ++k)
    arguments << QString::fromStdString(parts[k].text);
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(QString::fromStdString(program), arguments);
  if (!process.waitForStarted(-1))
    throw TextException("File not found");
  if (QCoreApplication::instance()) {
    // The caller's windows are painted meanwhile (its controls are off).
    QEventLoop waiting;
    QObject::connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &waiting, &QEventLoop::quit);
    // The program may have ended before the loop was connected; waiting for its finished signal
    // then would never return.
    if (process.state() != QProcess::NotRunning)
      waiting.exec();
  }
  // Without an application, or when its event loops are being ended (a
  // loop then returns at once), the wait blocks.
  if (process.state() != QProcess::NotRunning)
    process.waitForFinished(-1);
  // A crashed program yields -1, since its exit code has no meaning.
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
} // namespace
