// Saving an item into the database and copying an item.

#include "BhaRecord.h"
#include "DaririvRecord.h"
#include "DatabaseError.h"
#include "FIke2.h"
#include "FIke2_Internal.h"
#include "FIke2_ItemLocator.h"
#include "MHyperShared.h"
#include "MIniName.h"
#include "SectionRecord.h"
#include "TextDbReader.h"
#include "TextDbWriter.h"

#include <filesystem>
#include <functional>

using namespace FIke2::Detail;

namespace {
// The path to save to: the database itself or, for a read-only one or one
// in a folder that cannot be written, the path chosen at the "Save DB as..."
// prompt ("" when cancelled), which first receives a copy of the database.
// The refusal names what stops the save: the file, or its folder.
std::string writablePath(const std::string& path, bool backup)
{
  std::string target = path;
  while (!target.empty()) {
    if (isReadOnly(target))
      MIniName::ShowErrorRes(1086, {target});
    else if (const std::string folder = unwritableFolder(target, backup); !folder.empty())
      MIniName::ShowErrorRes(folderRefusal(folder, target));
    else
      break;
    const std::string chosen = promptSaveAs(target);
    if (!chosen.empty() && chosen != path && !isReadOnly(chosen) && unwritableFolder(chosen, backup).empty())
      copyFile(path, chosen);
    target = chosen;
  }
  return target;
}

// What the file holds at `item` is the item a record was read as: the same
// ID, or, for an item read without one, none and the same name.
bool isItemReadAs(TextDbReader& in, const ItemPlace& item, const ItemReadAs& readAs)
{
  ItemReadAs found;
  try {
    found = readAsOf(in, item);
  } catch (const DatabaseError&) {
    return false; // an item its reader refuses is no item read
  }
  if (!readAs.ID.empty())
    return found.ID == readAs.ID;
  return found.ID.empty() && trim(found.Name) == trim(readAs.Name);
}

std::string itemTitle(ItemKind kind, const std::string& name)
{
  std::string title = ItemLocator::kindName(kind);
  if (!trim(name).empty())
    title += " \"" + trim(name) + "\"";
  return title;
}
} // namespace

const ItemPlace* FIke2::Detail::findItemReadAs(TextDbReader& in, const ItemLocator& located, int n, const ItemReadAs& readAs)
{
  for (const int first : {n, readAs.Number})
    if (const ItemPlace* item = located.find(first); item && isItemReadAs(in, *item, readAs))
      return item;
  for (const ItemPlace& item : located.items())
    if (!item.cut() && isItemReadAs(in, item, readAs))
      return &item;
  return nullptr;
}

int FIke2::Detail::numberNow(TextDbReader& in, const ItemLocator& located, const std::string& path, int n, const ItemReadAs* listed,
                             const std::string& nothingDone)
{
  if (!listed || !listed->Known)
    return n;
  if (const ItemPlace* item = findItemReadAs(in, located, n, *listed))
    return item->number;
  throw DatabaseError("The database \"" + path + "\" no longer holds " + itemTitle(static_cast<ItemKind>(listed->Kind), listed->Name) +
                      ", listed as item " + std::to_string(n) + ": another program removed or replaced it meanwhile; " + nothingDone + ".");
}

namespace {

// Rewrites the database with the item `readAs` names produced by
// `writeItem`, under the lock of the database from the reading of the file
// to its replacement. The bytes before the item and after it are carried
// across as they stand, and the whole is put in place of the database in
// one step. A file that is no whole database, an item read that the file no
// longer holds (removed meanwhile), an item of another kind, or a new item
// asked beyond the next one, is refused before anything is written. A
// record never read is a new item: appended, never written over another.
void rewrite(const std::string& target, int n, ItemKind kind, bool backup, ItemReadAs& readAs, const std::string& id,
             const std::string& name, const std::function<void(TextDbWriter&, int)>& writeItem)
{
  const DatabaseLock lock(target);
  TextDbReader in;
  if (!in.open(target))
    throw DatabaseError("The database \"" + target + "\" cannot be read; nothing was saved.");
  const ItemLocator located(in);
  located.requireWritable();
  const int count = static_cast<int>(located.items().size());
  const ItemPlace* replaced = nullptr;
  if (readAs.Known) {
    replaced = findItemReadAs(in, located, n, readAs);
    if (!replaced)
      throw DatabaseError("The database \"" + target + "\" no longer holds " + itemTitle(static_cast<ItemKind>(readAs.Kind), readAs.Name) +
                          ", read as item " + std::to_string(readAs.Number) +
                          ": another program removed or replaced it meanwhile; nothing was saved. Save it as a new item to keep it.");
  } else {
    // A new item follows the last one: an item numbered beyond would leave
    // a gap that every reader refuses.
    if (n > count + 1)
      throw DatabaseError(target, in.lineCount(),
                          "the file holds " + std::to_string(count) + " items, so a new item is item " + std::to_string(count + 1) +
                              ", not item " + std::to_string(n) + "; nothing was saved");
    // A record saved before under its own ID at n is that item again.
    if (const ItemPlace* item = located.find(n); item && !id.empty() && isItemReadAs(in, *item, ItemReadAs{true, kind, id, name, n}))
      replaced = item;
  }
  if (replaced && ItemLocator::kindOf(*replaced) != kind) {
    std::string what = "item " + std::to_string(replaced->number) + " is " + ItemLocator::kindName(ItemLocator::kindOf(*replaced));
    what += ": ";
    what += ItemLocator::kindName(kind);
    what += " is not saved over it; nothing was saved";
    throw DatabaseError(target, replaced->header + 1, what);
  }
  const int number = replaced ? replaced->number : count + 1;
  TextDbWriter out;
  out.setLineEnd(in.lineEnd());
  out.copied(in.bytes(0, replaced ? replaced->header : in.lineCount()));
  writeItem(out, number);
  if (replaced)
    out.copied(in.bytes(replaced->end, in.lineCount()));
  if (backup && std::filesystem::exists(target))
    FIke2::BackupFile(target, ".bak");
  out.replaceFile(target);
  readAs = ItemReadAs{true, kind, id, name, number};
}

std::string save(const std::string& path, int n, ItemKind kind, bool backup, ItemReadAs& readAs, const std::string& id,
                 const std::string& name, const std::function<void(TextDbWriter&, int)>& writeItem)
{
  if (path.empty())
    return std::string();
  const std::string target = writablePath(path, backup);
  if (target.empty())
    return std::string();
  MIniName::ShowStatusRes(602, {target});
  // A database saved elsewhere (a read-only one) was first copied there
  // whole: the item read is found there as in the database.
  try {
    rewrite(target, n, kind, backup, readAs, id, name, writeItem);
  } catch (...) {
    MHyperShared::SetStatusText("");
    throw;
  }
  MHyperShared::SetStatusText("");
  return target;
}
} // namespace

ItemReadAs FIke2::Detail::readAsOf(TextDbReader& in, const ItemPlace& item)
{
  const ItemKind kind = ItemLocator::kindOf(item);
  if (kind == ItemBha) {
    BhaRecord bha;
    readBhaItem(in, item, bha);
    return {true, kind, bha.ID, bha.Name, item.number};
  }
  if (kind == ItemDaririv) {
    DaririvModel model;
    readDaririvItem(in, item, model);
    return {true, kind, model.ID, model.Name, item.number};
  }
  SectionRecord section;
  const float version = readSectionItem(in, item, section);
  return {true, kind, sectionHasIdLine(version) ? section.Main.ID : std::string(), section.Main.Name, item.number};
}

std::string FIke2::Detail::saveItem(const std::string& path, int n, ItemKind kind, bool backup, ItemReadAs& readAs,
                                    const std::string& id, const std::string& name,
                                    const std::function<void(TextDbWriter&, int)>& writeItem)
{
  return save(path, n, kind, backup, readAs, id, name, writeItem);
}

std::string FIke2::SaveSection(const std::string& path, SectionRecord& section, int n, bool backup)
{
  return save(path, n, ItemSection, backup, section.ReadAs, section.Main.ID, section.Main.Name,
              [&](TextDbWriter& out, int number) { WriteSection(out, section, number); });
}

std::string FIke2::SaveBha(const std::string& path, BhaRecord& bha, int n, bool backup)
{
  return save(path, n, ItemBha, backup, bha.ReadAs, bha.ID, bha.Name,
              [&](TextDbWriter& out, int number) { WriteBha(out, bha, number); });
}

ItemReadAs FIke2::ReadItemAs(const std::string& path, int n)
{
  TextDbReader in;
  if (!in.open(path))
    throw DatabaseError("The database \"" + path + "\" cannot be read.");
  const ItemLocator located(in);
  located.requireReadable();
  const ItemPlace* item = located.find(n);
  if (!item)
    return {};
  return readAsOf(in, *item);
}

std::string FIke2::CopyItem(const std::string& path, int n, ItemKind kind, const std::string& newName, bool backup,
                            const ItemReadAs* listed)
{
  if (path.empty())
    return std::string();
  const std::string target = writablePath(path, backup);
  if (target.empty())
    return std::string();
  const std::string& source = target;
  // The item read and its copy appended under one lock: no other program
  // changes the file in between.
  const DatabaseLock lock(target, "nothing was copied");
  // Nothing is copied into a file that is no whole database, nor from an
  // item that is not there or cannot be read: each says why.
  TextDbReader in;
  if (!in.open(source))
    throw DatabaseError("The database \"" + source + "\" cannot be read; nothing was copied.");
  const ItemLocator located(in);
  located.requireWritable("; nothing was copied");
  n = numberNow(in, located, source, n, listed, "nothing was copied");
  if (listed && listed->Known)
    kind = static_cast<ItemKind>(listed->Kind);
  const ItemPlace* item = located.find(n, kind);
  if (!item) {
    MIniName::ShowErrorRes(1011, {n, source});
    return std::string();
  }
  const std::string id = newId();
  const int count = static_cast<int>(located.items().size());
  // Sections and arrangements are read and saved anew, always with a backup;
  // a reader that refuses the item throws, and nothing is copied.
  if (kind == ItemSection) {
    SectionRecord section;
    bool quiet = true;
    ReadSection(source, n, section, true, quiet);
    section.Main.Name = trim(newName);
    section.Main.ID = id;
    section.ReadAs = {}; // a new item
    return SaveSection(target, section, count + 1, true);
  }
  if (kind == ItemBha) {
    BhaRecord bha;
    if (ReadBha(source, n, bha) < 0.0f)
      return std::string();
    bha.Name = trim(newName);
    bha.ID = id;
    bha.ReadAs = {}; // a new item
    return SaveBha(target, bha, count + 1, true);
  }
  // A torsion model is copied line by line, keeping its name and ID, once
  // its reader has read it whole: an item it refuses is not copied.
  MIniName::ShowStatusRes(602, {target});
  try {
    DaririvModel model;
    readDaririvItem(in, *item, model);
    TextDbWriter out;
    out.setLineEnd(in.lineEnd());
    out.copied(in.bytes(0, in.lineCount()));
    copyItem(in, out, *item, count + 1 - n);
    if (backup && std::filesystem::exists(target))
      BackupFile(target, ".bak");
    out.replaceFile(target);
  } catch (...) {
    MHyperShared::SetStatusText("");
    throw;
  }
  MHyperShared::SetStatusText("");
  return target;
}
