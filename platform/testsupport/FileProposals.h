#pragma once
// What the file prompts of a program's print and export commands proposed:
// the file beside the engineer's database, never one in the folder of the
// running program (here the test program's).

#include "WinPrompts.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace FileProposals {
// The folder of the running program.
inline std::filesystem::path ProgramFolder()
{
  std::error_code failed;
  return std::filesystem::canonical("/proc/self/exe", failed).parent_path();
}

// Each prompt proposed the file beside the database with its extension
// ("pdf", "bmp"), one prompt per extension given, in order.
inline void ExpectBesideDatabase(const std::vector<WinPrompts::FilePrompt>& prompts, const std::filesystem::path& database,
                                 const std::vector<std::string>& extensions)
{
  ASSERT_EQ(prompts.size(), extensions.size()) << "one prompt per file written";
  for (std::size_t i = 0; i < prompts.size(); ++i) {
    const std::filesystem::path proposed = prompts[i].proposedPath;
    EXPECT_EQ(proposed, std::filesystem::path(database).replace_extension(extensions[i])) << prompts[i].title;
    EXPECT_NE(proposed.parent_path(), ProgramFolder()) << prompts[i].title;
  }
}
} // namespace FileProposals
