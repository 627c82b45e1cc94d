#pragma once
// The values a database stores, for the tests that read and save a file
// with no edit and hold the file's values against what it held: data lines
// cut into their values, comments and the version and user lines aside.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace StoredValues {

// The values a database stores, line by line: its data lines cut into
// their values (numbers as numbers, so that "12.0" and "12" are one value),
// comment lines, and those that say which program, data version and user
// wrote it, aside. The values the file gives for information only, which
// the readers recompute, are left out: a node's absolute number and a
// panel line's counts of its elements.
inline std::vector<std::vector<std::string>> of(const std::string& bytes, std::vector<std::string>* blocks = nullptr)
{
  std::vector<std::vector<std::string>> kept;
  std::string block;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos)
      end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    start = end + 1;
    if (line.rfind("*", 0) == 0)
      continue;
    if (line.rfind("------------------", 0) == 0)
      block = line.substr(0, line.find_last_not_of(" -\r") + 1);
    std::vector<std::string> values;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
      char* stop = nullptr;
      const double number = std::strtod(word.c_str(), &stop);
      if (stop != nullptr && *stop == '\0' && !word.empty()) {
        std::ostringstream text;
        text.precision(9);
        text << number;
        values.push_back(text.str());
      } else {
        values.push_back(word);
      }
    }
    if (block == "------------------ NODES" && values.size() > 3)
      values[3] = "(absolute number)";
    if (block == "------------------ PANELS" && values.size() > 7)
      values.resize(values.size() - 7);
    kept.push_back(values);
    if (blocks != nullptr)
      blocks->push_back(block);
  }
  return kept;
}

inline std::string joined(const std::vector<std::string>& values)
{
  std::string text;
  for (const std::string& value : values)
    text += (text.empty() ? "" : " ") + value;
  return text;
}

// The first line where two files differ, for the message.
inline std::string firstDifference(const std::vector<std::vector<std::string>>& a, const std::vector<std::vector<std::string>>& b)
{
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t k = 0; k < n; ++k)
    if (a[k] != b[k])
      return "data line " + std::to_string(k + 1) + ": \"" + joined(a[k]) + "\" became \"" + joined(b[k]) + "\"";
  return a.size() == b.size() ? std::string() : "the count of lines " + std::to_string(a.size()) + " became " + std::to_string(b.size());
}

// The stored values of the file at `path`; with `blocks`, the block each
// line of values belongs to (its marker line, trimmed of its dashes).
inline std::vector<std::vector<std::string>> ofFile(const std::string& path, std::vector<std::string>* blocks = nullptr)
{
  std::ifstream in(path, std::ios::binary);
  return of({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, blocks);
}

} // namespace StoredValues
