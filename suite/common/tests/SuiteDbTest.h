#pragma once
// Helpers of the database tests: the example database, scratch folders, the
// texts the module shows to the user, and whole files read and written.

#include "FIke2.h"
#include "FIke2_Internal.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

inline std::string examplePath()
{
  return std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2";
}

inline std::string readFile(const std::filesystem::path& path)
{
  return ScratchDir::read(path);
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// The lines of a text, CR LF or LF ended.
inline std::vector<std::string> linesOf(const std::string& text)
{
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos)
      end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// Captures what the database module shows: status texts and warnings.
class SuiteDbTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ourWarnings().clear();
    ourAnswers().clear();
    FIke2::Detail::UserInterface& ui = FIke2::Detail::userInterface();
    ui.warning = [](const std::string& text) { ourWarnings().push_back(text); };
    ui.status = [](const std::string&) {};
    ui.promptSaveAs = [](const std::string&) {
      if (ourAnswers().empty())
        return std::string();
      const std::string answer = ourAnswers().front();
      ourAnswers().erase(ourAnswers().begin());
      return answer;
    };
  }
  void TearDown() override { FIke2::Detail::userInterface() = FIke2::Detail::UserInterface(); }

  static std::vector<std::string>& warnings() { return ourWarnings(); }
  // The answers the "Save DB as..." prompt gives, in order.
  static void answerSaveAs(const std::string& path) { ourAnswers().push_back(path); }

  // A copy of the example database in the scratch folder.
  std::string exampleCopy(const std::string& name = "vessel.ke2")
  {
    const std::filesystem::path path = scratch / name;
    std::filesystem::copy_file(examplePath(), path);
    return path.string();
  }

  ScratchDir scratch;

private:
  static std::vector<std::string>& ourWarnings()
  {
    static std::vector<std::string> texts;
    return texts;
  }
  static std::vector<std::string>& ourAnswers()
  {
    static std::vector<std::string> answers;
    return answers;
  }
};
