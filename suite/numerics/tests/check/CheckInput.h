#pragma once
// The text inputs of the check program, read line by line. Blank lines and
// lines whose first word starts with '#' are skipped; every other line is a
// list of words separated by blanks. A fault in the input is reported as
// "file:line: what is wrong", so the engineer can go straight to it.

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace HullNumCheck {
class InputError : public std::runtime_error
{
public:
  using std::runtime_error::runtime_error;
};

class InputLines
{
public:
  // Reads the whole stream; `name` is the file name shown in messages.
  InputLines(std::string name, std::istream& in);
  // Reads a file; a file that cannot be read throws "path: cannot be read".
  static InputLines fromFile(const std::string& path);

  bool atEnd() const { return current_ >= lines_.size(); }
  // The words of the current line (empty at the end).
  const std::vector<std::string>& words() const;
  // Number of the current line in the file, 1-based (0 at the end).
  int lineNumber() const;
  const std::string& name() const { return name_; }
  void next() { ++current_; }

  // The first word of the current line, which names what the line gives.
  const std::string& keyword() const;
  // Throws "file:line: text" for the current line (the last line at the end).
  [[noreturn]] void fail(const std::string& text) const;
  // The current line must have exactly `count` words after its keyword.
  void expectValues(std::size_t count) const;
  // Word `index` (1 = first after the keyword) as a number; a word that is
  // missing or not a number fails naming the field.
  double number(std::size_t index, std::string_view field) const;
  long integer(std::size_t index, std::string_view field) const;
  // The same as the records hold them: a single-precision number, a 16-bit
  // whole number; a value beyond their range fails naming the field.
  float single(std::size_t index, std::string_view field) const;
  std::int16_t integer16(std::size_t index, std::string_view field) const;

private:
  struct Line
  {
    int number = 0;
    std::vector<std::string> words;
  };
  std::string name_;
  std::vector<Line> lines_;
  std::size_t current_ = 0;
};
} // namespace HullNumCheck
