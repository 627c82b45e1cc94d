#pragma once
// Helpers of the database tests: the example database, scratch folders, the
// texts the module shows to the user, and whole files read and written.

#include "FIke2.h"
#include "FIke2_Internal.h"
#include "ScratchDir.h"
#include "WinProfile.h"
#include "WinPrompts.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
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

// Answers the boxes and prompts of the database module from a script, in a
// scratch folder of its own, with a settings folder of its own.
class SuiteDbTest : public ::testing::Test
{
protected:
  void SetUp() override { WinProfile::SetWindowsDirectory(scratch.path().string()); }
  void TearDown() override { WinProfile::SetWindowsDirectory(""); }

  // The texts of the warning boxes shown.
  std::vector<std::string> warnings() const
  {
    std::vector<std::string> texts;
    for (const WinPrompts::Message& box : prompts.messages)
      texts.push_back(box.text);
    return texts;
  }
  // The answers the "Save DB as..." prompt gives, in order.
  void answerSaveAs(const std::string& path) { prompts.files.push_back(path); }

  // A copy of the example database in the scratch folder.
  std::string exampleCopy(const std::string& name = "vessel.ke2")
  {
    const std::filesystem::path path = scratch / name;
    std::filesystem::copy_file(examplePath(), path);
    return path.string();
  }

  ScratchDir scratch;
  WinPrompts::ScriptedPrompts prompts;
};

// Text with CR LF line ends from lines.
inline std::string crlf(const std::vector<std::string>& lines)
{
  std::string text;
  for (const std::string& line : lines)
    text += line + "\r\n";
  return text;
}

// The head of a database, up to its first item.
inline std::vector<std::string> databaseHead()
{
  return {"------------------ KESPWIN ------------------",
          "*",
          "* Old Windows text data base",
          "*",
          "------------------ BSD ------------------",
          "*",
          "5",
          "Test ship"};
}

// A database holding the head and the items' lines.
inline std::string database(const std::vector<std::vector<std::string>>& items)
{
  std::vector<std::string> lines = databaseHead();
  for (const std::vector<std::string>& item : items)
    lines.insert(lines.end(), item.begin(), item.end());
  return crlf(lines);
}

// The marker line of an item's main block.
inline const std::string MAIN = "------------------ MAIN ------------------";

// The header lines of item n of the given kind.
inline std::vector<std::string> itemHeader(int n, const std::string& kind = "SECTION")
{
  return {"------------------ SECTION ------------------", "*", " " + std::to_string(n) + " ", kind};
}
