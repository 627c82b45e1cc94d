#pragma once
// Points the temporary folder (TMPDIR) at a folder of the test's own for the
// scope's lifetime, so files a program writes there are seen and cleaned
// up with the test; the previous setting comes back at the end.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

class TemporaryFolderScope
{
public:
  explicit TemporaryFolderScope(const std::filesystem::path& folder)
  {
    if (const char* old = std::getenv("TMPDIR"))
      myKept = old;
    ::setenv("TMPDIR", folder.c_str(), 1);
  }
  TemporaryFolderScope(const TemporaryFolderScope&) = delete;
  TemporaryFolderScope& operator=(const TemporaryFolderScope&) = delete;
  ~TemporaryFolderScope()
  {
    if (myKept)
      ::setenv("TMPDIR", myKept->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }

private:
  std::optional<std::string> myKept;
};
