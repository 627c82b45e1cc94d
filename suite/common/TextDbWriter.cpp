#include "TextDbWriter.h"

#include "DatabaseError.h"
#include "FIke2_Internal.h"
#include "ItemLocator.h"
#include "SafeFile.h"
#include "Vbrt.h"
#include "Windows1252.h"

#include <cstdint>
#include <optional>

namespace {
// A file's last line may lack its line end: what follows it starts a line.
// A file cut between the CR and the LF of its last line end ends in a lone
// CR, which the readers take for that line's end: it becomes a whole line
// end, never part of the line ("\r\r\n").
void closeLastLine(std::string& contents, const std::string& lineEnd)
{
  if (contents.empty() || contents.back() == '\n')
    return;
  if (contents.back() == '\r')
    contents.pop_back();
  contents += lineEnd;
}
} // namespace

void TextDbWriter::raw(const std::string& bytes)
{
  closeLastLine(myContents, myLineEnd);
  myContents += bytes;
  myContents += myLineEnd;
}

void TextDbWriter::copied(const std::string& bytes)
{
  closeLastLine(myContents, myLineEnd);
  myContents += bytes;
}

void TextDbWriter::append(const TextDbWriter& other)
{
  if (other.myLineEnd == myLineEnd) {
    copied(other.myContents);
    return;
  }
  // Lines hold no line break of their own: every line end is one to change.
  std::string bytes;
  for (const std::string& line : DbItemLocator::splitLines(other.myContents))
    bytes += line + myLineEnd;
  copied(bytes);
}

void TextDbWriter::line(const std::string& text)
{
  const std::optional<std::string> bytes = Windows1252::fromUtf8(text);
  if (!bytes)
    throw DatabaseError("The text \"" + text + "\" holds a character that a database file cannot hold.");
  raw(*bytes);
}

void TextDbWriter::values(const std::vector<std::string>& values, const std::string& separator)
{
  std::string text;
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (k > 0)
      text += separator;
    text += values[k];
  }
  line(text);
}

void TextDbWriter::valuesEachWithTab(const std::vector<std::string>& values)
{
  std::string text;
  for (const std::string& value : values)
    text += value + "\t";
  line(text);
}

void TextDbWriter::replaceFile(const std::string& path) const
{
  if (SafeFile::replaceContents(path, myContents))
    return;
  if (const std::string folder = FIke2::Detail::unwritableFolder(path, false); !folder.empty())
    throw DatabaseError("The database \"" + path + "\" could not be written: the folder \"" + folder +
                        "\" is read only; it is left as it was.");
  throw DatabaseError("The database \"" + path + "\" could not be written (folder not writable or disk full); it is left as it was.");
}

std::string TextDbNumber::print(float value)
{
  return Vbrt::printForm(value);
}

std::string TextDbNumber::print(int value)
{
  return Vbrt::printForm(static_cast<std::int32_t>(value));
}

std::string TextDbNumber::flag(int value)
{
  return Vbrt::printForm(static_cast<std::int32_t>(value != 0 ? -1 : 0));
}

std::string TextDbNumber::formatted(float value)
{
  // A centre on the centre line computed as -0.00001 is written 0.0.
  return Vbrt::unsignedZero(Vbrt::format(value, FIke2::Detail::text(801)));
}

std::string TextDbNumber::threeDecimals(float value)
{
  return Vbrt::format(value, FIke2::Detail::text(800));
}

std::string TextDbNumber::general(float value)
{
  return Vbrt::generalNumber(value);
}
