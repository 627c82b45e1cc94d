#include "SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
bool writeAll(int fd, const std::string& contents)
{
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

// The permissions a newly created file would get: those of the file being
// replaced, or the usual ones under the process's umask.
mode_t targetMode(const std::string& path)
{
  struct stat existing;
  if (::stat(path.c_str(), &existing) == 0)
    return existing.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}
} // namespace

namespace
{
// Creates the temporary file beside `path`, lets `fill` write it through its
// descriptor and its name, then flushes it and renames it over `path`.
bool replaceThroughTemporary(const std::string& path, const std::function<bool(int fd, const std::string& name)>& fill)
{
  if (path.empty())
    return false;
  std::string pattern = path + ".tmpXXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0)
    return false;
  const bool written = fill(fd, name.data()) && ::fchmod(fd, targetMode(path)) == 0 && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(name.data(), path.c_str()) != 0) {
    ::unlink(name.data());
    return false;
  }
  return true;
}
} // namespace

bool SafeFile::replaceContents(const std::string& path, const std::string& contents)
{
  return replaceThroughTemporary(path, [&contents](int fd, const std::string&) { return writeAll(fd, contents); });
}

// The library writes the file anew under the temporary name; the descriptor
// opened on the name afterwards flushes what it wrote.
bool SafeFile::replaceBy(const std::string& path, const std::function<bool(const std::string& temporaryPath)>& write)
{
  return replaceThroughTemporary(path, [&write](int fd, const std::string& name) {
    if (!write(name))
      return false;
    const int written = ::open(name.c_str(), O_RDONLY);
    if (written < 0)
      return false;
    const bool flushed = ::fsync(written) == 0;
    ::close(written);
    (void)fd;
    return flushed;
  });
}
