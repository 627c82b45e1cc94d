/*
 * Sorts a path into a readable file or a refusal text. What stat finds is judged first, and only a
 * regular file is then opened for a moment to learn whether this process may read it. Refusal
 * builds the text and shows nothing, while Readable calls it and also shows the warning, so a
 * caller that must choose its own moment for the warning takes Refusal.
 */
#include "ShellFileCheck.h"

#include "DLL_GrKesp.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::string shellFileCannotBeRead(const std::string& path, int error)
{
  std::string text = "File ";
  text += path;
  text += " cannot be read: ";
  text += std::strerror(error);
  return text;
}

std::string shellFileIsNot(const std::string& path, const char* what)
{
  std::string text = path;
  text += " is ";
  text += what;
  text += ", not a file";
  return text;
}
} // namespace

std::string ShellFileCheck::Refusal(const std::string& path)
{
  struct stat status;
  if (path.empty() || ::stat(path.c_str(), &status) != 0) {
    // An empty path skips stat, so errno would still hold the result of some earlier call; ENOENT
    // gives it the text for a missing file.
    const int error = path.empty() ? ENOENT : errno;
    if (error == ENOENT || error == ENOTDIR)
      return DLL_GrKesp::FormatRes(1020, {path});
    return shellFileCannotBeRead(path, error);
  }
  if (S_ISDIR(status.st_mode))
    return shellFileIsNot(path, "a folder");
  if (S_ISFIFO(status.st_mode))
    return shellFileIsNot(path, "a named pipe");
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
    return shellFileIsNot(path, "a device");
  if (S_ISSOCK(status.st_mode))
    return shellFileIsNot(path, "a socket");
  if (!S_ISREG(status.st_mode))
    return shellFileIsNot(path, "a special file");
  // A regular file, opened (and closed) to learn whether it can be read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return shellFileCannotBeRead(path, errno);
  ::close(fd);
  return {};
}

bool ShellFileCheck::Readable(const std::string& path)
{
  const std::string refusal = Refusal(path);
  if (refusal.empty())
    return true;
  DLL_GrKesp::ShowErrorRes(refusal);
  return false;
}
