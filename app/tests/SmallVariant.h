#pragma once
// A copy of the small valid fixture with some lines changed, written to a
// scratch folder: edits name the lines of the original file (from 1), so a
// test reads like the fixture it changes. Bytes are kept as they stand
// (Windows-1252, CR LF).

#include "ScratchDir.h"

#include <map>
#include <string>
#include <vector>

class SmallVariant
{
public:
  explicit SmallVariant(const std::string& original)
  {
    const std::string bytes = ScratchDir::read(original);
    for (std::size_t start = 0; start < bytes.size();) {
      std::size_t end = bytes.find("\r\n", start);
      myLines.push_back(bytes.substr(start, end - start));
      start = end + 2;
    }
  }

  const std::string& line(int n) const { return myLines.at(n - 1); }
  // Replaces line n.
  SmallVariant& set(int n, const std::string& text)
  {
    myReplaced[n] = text;
    return *this;
  }
  // Replaces the first occurrence of `from` in line n.
  SmallVariant& change(int n, const std::string& from, const std::string& to)
  {
    std::string text = myReplaced.count(n) ? myReplaced[n] : line(n);
    text.replace(text.find(from), from.size(), to);
    return set(n, text);
  }
  SmallVariant& insertAfter(int n, const std::string& text)
  {
    myInserted[n].push_back(text);
    return *this;
  }
  SmallVariant& remove(int n)
  {
    myRemoved[n] = true;
    return *this;
  }
  // Keeps lines 1 to n only.
  SmallVariant& cut(int n)
  {
    myCut = n;
    return *this;
  }
  // With LF line ends instead of CR LF.
  SmallVariant& unixLineEnds()
  {
    myLineEnd = "\n";
    return *this;
  }

  std::string write(const ScratchDir& dir, const std::string& name = "variant.ke2") const
  {
    std::string bytes;
    for (int n = 1; n <= static_cast<int>(myLines.size()) && (myCut == 0 || n <= myCut); ++n) {
      if (!myRemoved.count(n))
        bytes += (myReplaced.count(n) ? myReplaced.at(n) : line(n)) + myLineEnd;
      if (myInserted.count(n))
        for (const std::string& text : myInserted.at(n))
          bytes += text + myLineEnd;
    }
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

private:
  std::vector<std::string> myLines;
  std::map<int, std::string> myReplaced;
  std::map<int, std::vector<std::string>> myInserted;
  std::map<int, bool> myRemoved;
  int myCut = 0;
  std::string myLineEnd = "\r\n";
};
