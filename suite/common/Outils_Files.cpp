/*
 * Serves the suite's file work: it tests, deletes and moves files, makes temporary ones, takes
 * paths apart, runs child programs and searches text streams. Paths are handled as plain texts
 * split at "/", so most of the path helpers never ask whether the file is there. Failures come
 * back as false or an empty text, or go to ReportError from ExKill and ExShell. The process's
 * current folder is shared state: ExShell and ChangeToDirectory move it, and GetFolder and
 * AbsolutePath answer from it.
 */
#include "Outils.h"
#include "SafeFile.h"
#include "SuiteProgram.h"
#include "WinProfile.h"
#include "ZqUtil32Process.h"

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The number is the system's own error code, not one of the runtime numbers that Failure::from
// assigns.
Outils::Failure failureOf(const std::error_code& error)
{
  Outils::Failure failure;
  failure.Number = error.value();
  failure.Description = error.message();
  failure.Source = SuiteProgram::state().Title;
  return failure;
}
} // namespace

bool Outils::FileExist(const std::string& path)
{
  // A named pipe would hold the program until a writer came; a folder or a
  // device is no file of the suite.
  return SafeFile::isReadableRegularFile(path);
}

void Outils::ExKill(const std::string& path)
{
  // This also keeps folders out: fs::remove would delete an empty one.
  if (!FileExist(path))
    return;
  std::error_code failed;
  fs::remove(path, failed);
  if (failed)
    ReportError("ExKill " + path, failureOf(failed));
}

bool Outils::MoveFile(const std::string& source, const std::string& target)
{
  std::error_code failed;
  // Two names of one file leave nothing to move. An error left in `failed` here is overwritten by
  // the rename.
  if (fs::equivalent(source, target, failed))
    return true;
  // Within one file system the rename replaces the target whole.
  fs::rename(source, target, failed);
  if (!failed)
    return true;
  // Reached when the rename fails, as it does between two file systems; the whole source is then
  // held in memory.
  std::ifstream in(source, std::ios::binary);
  if (!in)
    return false;
  std::ostringstream contents;
  contents << in.rdbuf();
  if (!in || !SafeFile::replaceContents(target, contents.str()))
    return false;
  // The target already holds the contents, so a source that cannot be deleted stays and the move
  // still counts as done.
  fs::remove(source, failed);
  return true;
}

bool Outils::IsFolder(const std::string& path)
{
  std::error_code failed;
  // StripBackslash turns "/" into an empty text, hence the root is put back.
  return !path.empty() && fs::is_directory(StripBackslash(path).empty() ? "/" : StripBackslash(path), failed);
}

std::string Outils::GetTempFileName()
{
  // The system takes the first three characters of the program's title.
  std::string prefix;
  // Characters other than letters and digits are skipped, not counted: "A-1 b" gives "A1b".
  for (const char c : SuiteProgram::state().Title) {
    if (prefix.size() == 3)
      break;
    if (std::isalnum(static_cast<unsigned char>(c)))
      prefix += c;
  }
  std::error_code failed;
  const fs::path folder = fs::temp_directory_path(failed);
  std::string pattern = ((failed ? fs::path("/tmp") : folder) / (prefix + "XXXXXX.tmp")).string();
  // The call writes the chosen name into `pattern` and creates the file. The 4 is the length of
  // ".tmp" and must change with that ending.
  const int fd = ::mkstemps(pattern.data(), 4);
  if (fd < 0)
    return {};
  ::close(fd);
  return pattern;
}

std::string Outils::PromptForFileName(const std::string& defaultExtension, const std::string& proposedPath, const std::string& title,
                                      const std::string& filter, int flags)
{
  std::string path = proposedPath;
  if (ZqUtil32::ZqUtilPromptForName(defaultExtension, filter, path, 400, flags, title) == 0)
    return {};
  return CutAtNull(path);
}

void Outils::ExShell(const std::string& commandLine, int windowStyle, const std::string& workingFolder)
{
  const std::string procedure = "ExShell (" + commandLine + ")";
  SuiteProgram::State& program = SuiteProgram::state();
  MouseWait();
  // Stays empty without a working folder, or when the current one cannot be read; no return is
  // then attempted.
  std::string previous;
  try {
    if (!workingFolder.empty()) {
      previous = fs::current_path().string();
      ChangeToDirectory(workingFolder);
    }
  } catch (const std::exception& error) {
    ReportError(procedure, Failure::from(error));
  }
  program.ChildRunning = true;
  // The error is caught here so that the flag, the folder and the pointer are still restored after
  // a failed start.
  try {
    ZqUtil32::ShellAndWait(commandLine, windowStyle);
  } catch (const std::exception& error) {
    ReportError(procedure, Failure::from(error));
  }
  program.ChildRunning = false;
  if (!previous.empty())
    ChangeToDirectory(previous);
  MouseDefault();
}

void Outils::ChangeToDirectory(const std::string& folder)
{
  std::string path = StripBackslash(folder);
  // An empty folder also leads to the root, which is why ExShell tests its argument first.
  if (path.empty())
    path = "/";
  std::error_code ignored;
  fs::current_path(path, ignored);
}

std::string Outils::GetIniString(const std::string& section, const std::string& key, const std::string& defaultValue,
                                 const std::string& file)
{
  return CutAtNull(WinProfile::GetPrivateProfileString(section, key, defaultValue, file, 400));
}

std::string Outils::AbsolutePath(const std::string& path)
{
  if (path.empty())
    return path;
  // ".." is resolved in the text alone: "/a/b/../c" becomes "/a/c" even where b is a link.
  std::error_code failed;
  const std::filesystem::path made = std::filesystem::absolute(path, failed);
  return failed ? path : made.lexically_normal().string();
}

std::string Outils::GetFolder(const std::string& path)
{
  // "a/b.txt" gives "a/", but a bare name gives the current folder without a closing "/".
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    std::error_code failed;
    return fs::current_path(failed).string();
  }
  return path.substr(0, slash + 1);
}

std::string Outils::GetFileName(const std::string& path)
{
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Outils::GetExtension(const std::string& path)
{
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos)
    return {};
  std::string extension = path.substr(dot + 1);
  for (char& c : extension)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

std::string Outils::RemoveExtension(const std::string& path)
{
  const std::string trimmed = Trim(path);
  const std::size_t dot = trimmed.rfind('.');
  return dot == std::string::npos ? trimmed : trimmed.substr(0, dot);
}

std::string Outils::AddBackslash(const std::string& path)
{
  std::string trimmed = Trim(path);
  // An empty path stays empty, so a name appended to it remains relative instead of landing in the
  // root.
  if (trimmed.empty())
    return trimmed;
  while (!trimmed.empty() && trimmed.back() == '/')
    trimmed.pop_back();
  trimmed += '/';
  return trimmed;
}

std::string Outils::GetTempDir()
{
  std::error_code failed;
  std::string folder = fs::temp_directory_path(failed).string();
  if (failed)
    folder = "/tmp";
  while (!folder.empty() && folder.back() == '/')
    folder.pop_back();
  folder += '/';
  return folder;
}

std::string Outils::StripBackslash(const std::string& path)
{
  std::string trimmed = Trim(path);
  // Takes off one "/" at most: "a//" becomes "a/".
  if (!trimmed.empty() && trimmed.back() == '/')
    trimmed.pop_back();
  return trimmed;
}

bool Outils::FindLineStartingWith(std::istream& file, const std::string& prefix, std::string& line, long long position)
{
  const std::size_t n = prefix.size();
  if (position > 0) {
    // A search that ran to the end leaves the stream failed, and seekg would then do nothing.
    // Position 1 is offset 0.
    file.clear();
    file.seekg(static_cast<std::streamoff>(position - 1));
  }
  std::string read;
  while (std::getline(file, read)) {
    if (!read.empty() && read.back() == '\r')
      read.pop_back();
    line = read;
    const std::string head = read.substr(0, n);
    // Without the length test, a line "Fr" would match the prefix "Frame", and an empty line would
    // match any prefix.
    if (head.size() == n && std::equal(head.begin(), head.end(), prefix.begin(), [](char a, char b) {
          return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
        }))
      return true;
  }
  return false;
}
