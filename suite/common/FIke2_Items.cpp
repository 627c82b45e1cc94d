// The file as a whole: its validity, its head, and its items found, listed,
// copied and removed.

#include "DatabaseError.h"
#include "FIke2.h"
#include "FiBSD2000.h"
#include "FIke2_Internal.h"
#include "MHyperShared.h"
#include "MIniName.h"
#include "SafeFile.h"
#include "TextDbReader.h"
#include "TextDbValues.h"
#include "TextDbWriter.h"

#include <cctype>
#include <filesystem>

using namespace FIke2::Detail;

namespace {
bool isItemHeader(const std::string& line)
{
  return isMarker(line, SECTION);
}

// Whether the item header just read stands before an item: its next two
// data lines, the item number and the kind word, are no marker lines. A file
// that ends before them holds a cut item, which counts as the last one.
// The reader is left where it was.
bool headsAnItem(TextDbReader& in)
{
  const std::size_t after = in.position();
  const std::string* number = in.readDataLine();
  const std::string* kind = number && !TextDbReader::isBlockEnd(*number) ? in.readDataLine() : nullptr;
  const bool item = !(number && TextDbReader::isBlockEnd(*number)) && !(kind && TextDbReader::isBlockEnd(*kind));
  in.seek(after);
  return item;
}

// A header that heads no item (headers one after the other, a block marker
// where the number or the kind stands) is a damaged file: no item can be
// told from the next, and a save would write an item beside the one it
// replaces. Refused with the header's line; the reader is left where it was.
void requireWholeItemHeaders(TextDbReader& in)
{
  const std::size_t kept = in.position();
  in.seek(0);
  while (const std::string* line = in.readDataLine()) {
    if (isItemHeader(*line) && !headsAnItem(in)) {
      const std::size_t header = in.lineNumber();
      in.seek(kept);
      throw DatabaseError(in.path(), header, "this item header is not followed by an item number and a kind; the file is damaged");
    }
  }
  in.seek(kept);
}

// The first number of a line, 0 when it holds none; for listing, which must
// not fail on an item it only shows.
float firstNumber(const std::string& line)
{
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos)
    return 0.0f;
  const std::size_t end = line.find_first_of(" \t", start);
  double value = 0.0;
  if (!TextDbValues::parseNumber(line.substr(start, end == std::string::npos ? std::string::npos : end - start), value))
    return 0.0f;
  return static_cast<float>(value);
}

// Reads lines up to the next item header, which is then read again, or to
// the end of the file; copies them when given a target.
void toNextItemHeader(TextDbReader& source, TextDbWriter* target)
{
  for (;;) {
    const std::size_t before = source.position();
    const std::string* line = source.readLine();
    if (!line)
      return;
    if (isItemHeader(*line)) {
      source.seek(before);
      return;
    }
    if (target)
      target->raw(*line);
  }
}

// Reads data lines up to the item's MAIN marker; false at the end of the file
// or at the next item's header (an item without MAIN has no name), which is
// then read again.
bool findMainMarker(TextDbReader& in)
{
  for (;;) {
    const std::size_t before = in.position();
    const std::string* line = in.readDataLine();
    if (!line)
      return false;
    if (isItemHeader(*line)) {
      in.seek(before);
      return false;
    }
    if (isMarker(*line, MAIN))
      return true;
  }
}

int listItems(const std::string& path, DatabaseItemList& items, bool withPositions)
{
  items = DatabaseItemList();
  items.Names.resize(1);
  items.Kinds.resize(1);
  if (withPositions)
    items.Positions.resize(1);
  TextDbReader in;
  if (!in.open(path))
    return 0;
  int count = 0;
  while (const std::string* line = in.readDataLine()) {
    if (!isItemHeader(*line) || !headsAnItem(in))
      continue;
    ++count;
    items.Names.emplace_back();
    items.Kinds.push_back(ItemSection);
    if (withPositions)
      items.Positions.push_back(0.0f);
    if (!in.readDataLine())
      break;
    const std::string* kind = in.readDataLine();
    if (!kind)
      break;
    items.Kinds.back() = FIke2::GetItemKind(*kind);
    if (!findMainMarker(in))
      continue;
    const std::string* name = in.readDataLine();
    if (!name)
      break;
    items.Names.back() = fileText(*name);
    if (withPositions) {
      const std::string* place = in.readDataLine();
      if (!place)
        break;
      items.Positions.back() = items.Kinds.back() == ItemDaririv ? -1.0f : firstNumber(*place);
    }
  }
  return count;
}

// The path with the extension of its file name replaced; a dot in a folder
// name is no extension.
std::string withExtension(const std::string& path, const std::string& extension)
{
  std::filesystem::path target(trim(path));
  target.replace_extension(extension);
  return target.string();
}
} // namespace

bool FIke2::IsDatabaseFile(const std::string& path)
{
  TextDbReader in;
  if (!in.open(path))
    return false;
  if (const std::string* line = in.readDataLine()) {
    std::string head = trim(*line);
    for (char& c : head)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return isMarker(head, KESPWIN);
  }
  return false;
}

ItemKind FIke2::GetItemKind(const std::string& kindWord)
{
  if (kindWord == "BHA")
    return ItemBha;
  if (kindWord == "DARIRIV")
    return ItemDaririv;
  return ItemSection;
}

void FIke2::CreateDatabase(const std::string& path, BsdRecord& bsd)
{
  if (path.empty())
    return;
  if (std::filesystem::exists(path) && isReadOnly(path)) {
    MIniName::ShowErrorRes(1086, {path});
    return;
  }
  TextDbWriter out;
  out.line(text(KESPWIN));
  out.line("*");
  out.line("*" + text(286));
  WriteVersionLines(out, "*", SectionDataVersion);
  out.line("*");
  out.line(text(BSD));
  out.line("*");
  FiBSD2000::WriteBsdRecord(out, bsd);
  out.replaceFile(path);
}

int FIke2::CountItems(const std::string& path)
{
  TextDbReader in;
  if (!in.open(path))
    return 0;
  // Headers that head no item are not counted: the count is that of the
  // items the other procedures find (and none of them reads such a file).
  int count = 0;
  while (const std::string* line = in.readDataLine())
    count += isItemHeader(*line) && headsAnItem(in) ? 1 : 0;
  return count;
}

bool FIke2::FindItem(TextDbReader& source, int n, std::string& kind)
{
  // The position kept is that of the header line itself: comment lines
  // before it belong to the item before, and go with it when items are
  // copied. A number line that holds no item number may have been meant for
  // item n: when n is not found, that line is named rather than the item
  // said missing.
  requireWholeItemHeaders(source);
  std::size_t unreadable = 0;
  std::string unreadableText;
  const auto notFound = [&] {
    if (unreadable != 0)
      throw DatabaseError(source.path(), unreadable, "the item number \"" + fileText(unreadableText) + "\" is no number an item can have");
    return false;
  };
  for (;;) {
    const std::size_t header = source.position();
    const std::string* line = source.readLine();
    if (!line)
      return notFound();
    if (!isItemHeader(*line))
      continue;
    const std::string* number = source.readDataLine();
    if (!number)
      return notFound();
    if (!itemNumber(*number) && unreadable == 0) {
      unreadable = source.lineNumber();
      unreadableText = *number;
    }
    const bool sameNumber = isItemNumber(*number, n);
    const std::string* word = source.readDataLine();
    if (!word)
      return notFound();
    if (sameNumber && (kind.empty() || *word == kind)) {
      kind = *word;
      source.seek(header);
      return true;
    }
  }
}

int FIke2::ListItems(const std::string& path, DatabaseItemList& items)
{
  return listItems(path, items, false);
}

int FIke2::ListItemsWithPosition(const std::string& path, DatabaseItemList& items)
{
  return listItems(path, items, true);
}

float FIke2::GetItemPosition(const std::string& path, int n)
{
  TextDbReader in;
  std::string kind;
  try {
    if (!in.open(path) || !FindItem(in, n, kind))
      return -1.0f;
  } catch (const DatabaseError&) {
    return -1.0f; // an item whose number cannot be read is not there
  }
  in.readDataLine(); // the header itself
  if (!findMainMarker(in) || !in.readDataLine())
    return 0.0f;
  const std::string* line = in.readDataLine();
  if (!line || TextDbReader::isBlockEnd(*line))
    return 0.0f;
  return firstNumber(*line);
}

void FIke2::CopyHeaderLines(TextDbReader& source, TextDbWriter& target)
{
  toNextItemHeader(source, &target);
}

void FIke2::CopyItems(TextDbReader& source, TextDbWriter& target, int first, int last, int offset)
{
  std::string anyKind;
  if (FindItem(source, first, anyKind))
    copyItemsFromHere(source, target, last, offset);
}

void FIke2::Detail::copyItemsFromHere(TextDbReader& source, TextDbWriter& target, int last, int offset)
{
  for (;;) {
    const std::size_t before = source.position();
    const std::string* line = source.readLine();
    if (!line)
      return;
    if (!isItemHeader(*line)) {
      target.raw(*line);
      continue;
    }
    const std::string* number = source.readDataLine();
    if (!number)
      return;
    if (isItemNumber(*number, last + 1)) {
      source.seek(before);
      return;
    }
    target.raw(*line);
    target.raw("*");
    if (offset == 0) {
      target.raw(*number);
      continue;
    }
    // Item numbers are 16-bit: only such a number can be renumbered.
    const std::optional<double> value = itemNumber(*number);
    if (!value || !(*value >= -32768.0 && *value <= 32767.0))
      source.fail("the item number \"" + fileText(*number) + "\" cannot be renumbered");
    target.line(TextDbNumber::print(static_cast<int>(*value) + offset));
  }
}

void FIke2::Detail::skipItem(TextDbReader& source, int n)
{
  const std::size_t start = source.position();
  const std::string* header = source.readLine();
  const std::string* number = header && isItemHeader(*header) ? source.readDataLine() : nullptr;
  if (!number || !isItemNumber(*number, n)) {
    source.seek(start);
    return;
  }
  toNextItemHeader(source, nullptr);
}

bool FIke2::Detail::openAndFindItem(TextDbReader& in, const std::string& path, int n, std::string& kind)
{
  try {
    return in.open(path) && FindItem(in, n, kind);
  } catch (...) {
    MHyperShared::SetStatusText("");
    throw;
  }
}

void FIke2::RemoveItem(const std::string& path, int n, bool backup)
{
  MIniName::ShowStatusRes(603, {n, path});
  if (n >= 1) {
    if (isReadOnly(path)) {
      MIniName::ShowErrorRes(1086, {path});
      return;
    }
    try {
      TextDbReader in;
      if (!in.open(path))
        throw DatabaseError("The database \"" + path + "\" cannot be read.");
      // An item n that is missing leaves the file as it is; one that may
      // stand behind a number line that cannot be read is refused.
      std::string anyKind;
      FindItem(in, n, anyKind);
      in.seek(0);
      TextDbWriter out;
      CopyHeaderLines(in, out);
      CopyItems(in, out, 1, n - 1, 0);
      CopyItems(in, out, n + 1, -1, -1);
      if (backup)
        BackupFile(path, ".bak");
      out.replaceFile(path);
    } catch (...) {
      MHyperShared::SetStatusText("");
      throw;
    }
  }
  MHyperShared::SetStatusText("");
}

void FIke2::BackupFile(const std::string& path, const std::string& extension)
{
  copyFile(path, withExtension(path, extension));
}

void FIke2::Detail::copyFile(const std::string& source, const std::string& target)
{
  std::string bytes;
  if (!SafeFile::readRegularFile(source, bytes))
    throw DatabaseError("The database \"" + source + "\" cannot be read to copy it; nothing was saved.");
  if (!SafeFile::replaceContents(target, bytes))
    throw DatabaseError("The copy \"" + target + "\" cannot be written; nothing was saved.");
}
