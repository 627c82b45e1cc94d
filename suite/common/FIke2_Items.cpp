// The file as a whole: its validity, its head, and its items found, listed,
// copied and removed.

#include "DatabaseError.h"
#include "FIke2.h"
#include "FiBSD2000.h"
#include "FIke2_Internal.h"
#include "FIke2_ItemLocator.h"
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

// Reads data lines up to the item's MAIN marker; false at the end of the
// item (an item without MAIN has no name).
bool findMainMarker(TextDbReader& in)
{
  while (const std::string* line = in.readDataLine())
    if (isMarker(*line, MAIN))
      return true;
  return false;
}

// The name and position of an item, as the first two lines of its MAIN
// block give them: what the item list shows and what the position asked for
// by itself is, read by this one function. Nothing for an item without a
// MAIN block or whose block ends first; position 0 without its line.
struct MainHead
{
  std::string name;
  float position = 0.0f;
};

MainHead readMainHead(TextDbReader& in, const ItemPlace& place)
{
  MainHead head;
  if (place.cut())
    return head;
  in.seek(place.body());
  in.limit(place.end);
  if (!findMainMarker(in))
    return head;
  const std::string* name = in.readDataLine();
  if (!name || TextDbReader::isBlockEnd(*name))
    return head;
  head.name = fileText(*name);
  if (const std::string* line = in.readDataLine(); line && !TextDbReader::isBlockEnd(*line))
    head.position = firstNumber(*line);
  return head;
}

int listItems(const std::string& path, DatabaseItemList& items, bool withPositions)
{
  items = DatabaseItemList();
  items.Names.resize(1);
  items.Kinds.resize(1);
  items.Numbers.resize(1);
  items.Cut.resize(1);
  if (withPositions)
    items.Positions.resize(1);
  TextDbReader in;
  if (!in.open(path))
    return 0;
  // The items that have a number and a kind, as the readers find them, and
  // a cut last item marked as such; a damaged header is left out here and
  // refused by whatever reads or saves. A file that is no database lists
  // nothing.
  const ItemLocator located(in);
  if (const std::optional<DbFault> fault = located.readFault())
    items.Refusal = DatabaseError(path, fault->line, fault->what).text();
  if (located.notDatabase())
    return 0;
  // A last item no reader can read (the file ends in its header or before
  // its MAIN block) is listed as cut, with neither name nor position.
  // A file damaged before it says why first.
  const std::optional<DbFault> lastCut = located.lastItemCut();
  if (!located.items().empty() && (lastCut || located.items().back().cut())) {
    items.CutReason = lastCut ? DatabaseError(path, lastCut->line, lastCut->what).text() : items.Refusal;
    items.CutSummary = located.items().back().cut() ? "the file ends inside this item's header" : "the file ends before its MAIN block";
  }
  for (const ItemPlace& place : located.items()) {
    const bool cut = place.cut() || (lastCut && &place == &located.items().back());
    items.Names.emplace_back();
    items.Kinds.push_back(ItemLocator::kindOf(place));
    items.Numbers.push_back(place.number);
    items.Cut.push_back(cut ? 1 : 0);
    if (withPositions)
      items.Positions.push_back(items.Kinds.back() == ItemDaririv || cut ? -1.0f : 0.0f);
    if (cut)
      continue;
    const MainHead head = readMainHead(in, place);
    items.Names.back() = head.name;
    if (withPositions && items.Kinds.back() != ItemDaririv)
      items.Positions.back() = head.position;
  }
  return static_cast<int>(located.items().size());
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
  return in.open(path) && !ItemLocator(in).notDatabase();
}

ItemKind FIke2::GetItemKind(const std::string& kindWord)
{
  return static_cast<ItemKind>(DbItemLocator::kindOf(kindWord).value_or(DbItemLocator::Section));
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
  // Under the lock, as every other writing of a database: a program that
  // saves into a file of that name meanwhile is waited for.
  const DatabaseLock lock(path);
  out.replaceFile(path);
}

int FIke2::CountItems(const std::string& path)
{
  TextDbReader in;
  if (!in.open(path))
    return 0;
  const ItemLocator located(in);
  return located.notDatabase() ? 0 : static_cast<int>(located.items().size());
}

bool FIke2::FindItem(TextDbReader& source, int n, std::string& kind)
{
  // The position kept is that of the header line itself: comment lines
  // before it belong to the item before, and go with it when items are
  // copied.
  const ItemLocator located(source);
  located.requireReadable();
  const ItemPlace* place = located.find(n, kindAsked(kind), source.position());
  if (!place)
    return false;
  kind = DbItemLocator::kindWord(place->kind);
  source.seek(place->header);
  return true;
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
  ItemPlace place;
  try {
    if (!openAndFindItem(in, path, n, kind, &place))
      return -1.0f;
  } catch (const DatabaseError&) {
    return -1.0f; // an item whose number cannot be read is not there
  }
  return readMainHead(in, place).position;
}

void FIke2::CopyHeaderLines(TextDbReader& source, TextDbWriter& target)
{
  const std::size_t head = ItemLocator(source).firstHeader();
  target.copied(source.bytes(0, head));
  source.seek(head);
}

void FIke2::CopyItems(TextDbReader& source, TextDbWriter& target, int first, int last, int offset)
{
  const ItemLocator located(source);
  located.requireReadable();
  const std::vector<ItemPlace>& items = located.items();
  std::size_t k = 0;
  while (k < items.size() && items[k].number != first)
    ++k;
  for (; k < items.size() && items[k].number != last + 1; ++k) {
    copyItem(source, target, items[k], offset);
    source.seek(items[k].end);
  }
}

void FIke2::Detail::copyItem(const TextDbReader& source, TextDbWriter& target, const ItemPlace& item, int offset)
{
  if (offset == 0 || item.numberLine == std::string::npos) {
    target.copied(source.bytes(item.header, item.end));
    return;
  }
  // Only the number line changes; the header, its comments and the item's
  // lines go as they stand.
  target.copied(source.bytes(item.header, item.numberLine));
  target.line(TextDbNumber::print(item.number + offset));
  target.copied(source.bytes(item.numberLine + 1, item.end));
}

bool FIke2::Detail::openAndFindItem(TextDbReader& in, const std::string& path, int n, std::string& kind, ItemPlace* found)
{
  try {
    if (!in.open(path))
      return false;
    const ItemLocator located(in);
    located.requireReadable();
    const ItemPlace* place = located.find(n, kindAsked(kind));
    if (!place) {
      // The item a list shows as cut cannot be opened: say why.
      if (const ItemPlace* cut = located.numbered(n); cut && cut->cut())
        throw DatabaseError(path, cut->header + 1, "item " + std::to_string(n) + " is cut: the file ends after its header, and nothing of the item can be read");
      return false;
    }
    kind = DbItemLocator::kindWord(place->kind);
    if (found)
      *found = *place;
    in.seek(place->body());
    in.limit(place->end);
    return true;
  } catch (...) {
    MHyperShared::SetStatusText("");
    throw;
  }
}

bool FIke2::Detail::sectionHasIdLine(float dataVersion)
{
  return dataVersion >= 1.998f;
}

std::optional<int> FIke2::Detail::kindAsked(const std::string& kind)
{
  if (kind.empty())
    return std::nullopt;
  return DbItemLocator::kindOf(kind).value_or(DbItemLocator::Section);
}

void FIke2::RemoveItem(const std::string& path, int n, bool backup, const ItemReadAs* listed)
{
  MIniName::ShowStatusRes(603, {n, path});
  if (n >= 1) {
    if (isReadOnly(path)) {
      MIniName::ShowErrorRes(1086, {path});
      return;
    }
    if (const std::string folder = unwritableFolder(path, backup); !folder.empty()) {
      MIniName::ShowErrorRes(folderRefusal(folder, path));
      return;
    }
    try {
      const DatabaseLock lock(path, "nothing was removed");
      TextDbReader in;
      if (!in.open(path))
        throw DatabaseError("The database \"" + path + "\" cannot be read.");
      const ItemLocator located(in);
      located.requireWritable("; nothing was removed");
      n = numberNow(in, located, path, n, listed, "nothing was removed");
      // An item n that is missing leaves the file as it is.
      if (const ItemPlace* removed = located.find(n)) {
        TextDbWriter out;
        out.setLineEnd(in.lineEnd());
        out.copied(in.bytes(0, removed->header));
        for (const ItemPlace& item : located.items())
          if (item.header > removed->header)
            copyItem(in, out, item, -1);
        if (backup)
          BackupFile(path, ".bak");
        out.replaceFile(path);
      }
    } catch (...) {
      MHyperShared::SetStatusText("");
      throw;
    }
  }
  MHyperShared::SetStatusText("");
}

namespace {
// The refusal of a copy that could not be written: its folder named when
// that is what stops it.
[[noreturn]] void copyRefused(const std::string& target)
{
  std::string text = "The copy \"" + target + "\" cannot be written";
  if (const std::string folder = unwritableFolder(target, true); !folder.empty())
    text += ": the folder \"" + folder + "\" is read only";
  throw DatabaseError(text + "; nothing was saved.");
}

// The whole of the database, read as every reader reads it (a save of
// another program waited for); the copy is then written under its own lock,
// taken only once the source is read, so that no two locks are ever waited
// for together.
std::string sourceBytes(const std::string& source)
{
  std::string bytes;
  if (!SafeFile::readRegularFile(source, bytes))
    throw DatabaseError("The database \"" + source + "\" cannot be read to copy it; nothing was saved.");
  return bytes;
}
} // namespace

void FIke2::BackupFile(const std::string& path, const std::string& extension)
{
  // The copy is the saver's own file in the database's group with its
  // permissions: whoever of the group saves next replaces it.
  const std::string bytes = sourceBytes(path);
  const std::string copy = withExtension(path, extension);
  const DatabaseLock lock(copy);
  if (!SafeFile::replaceCopy(copy, bytes, path))
    copyRefused(copy);
}

void FIke2::Detail::copyFile(const std::string& source, const std::string& target)
{
  const std::string bytes = sourceBytes(source);
  const DatabaseLock lock(target);
  if (!SafeFile::replaceContents(target, bytes))
    copyRefused(target);
}
