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
// The path to save to: the database itself or, for a read-only one, the path
// chosen at the "Save DB as..." prompt ("" when cancelled), which first
// receives a copy of the read-only database.
std::string writablePath(const std::string& path)
{
  std::string target = path;
  while (!target.empty() && isReadOnly(target)) {
    MIniName::ShowErrorRes(1086, {target});
    const std::string chosen = promptSaveAs(target);
    if (!chosen.empty() && chosen != target && !isReadOnly(chosen))
      copyFile(target, chosen);
    target = chosen;
  }
  return target;
}

// Rewrites the database with item n produced by `writeItem`. The bytes
// before the item and after it are carried across as they stand, and the
// whole is put in place of the database in one step. A file that is no whole
// database, an item n of another kind, or an item beyond the next one, is
// refused before anything is written.
void rewrite(const std::string& target, int n, ItemKind kind, bool backup, const std::function<void(TextDbWriter&)>& writeItem)
{
  TextDbReader in;
  if (!in.open(target))
    throw DatabaseError("The database \"" + target + "\" cannot be read; nothing was saved.");
  const ItemLocator located(in);
  located.requireWritable();
  const ItemPlace* replaced = located.find(n);
  if (replaced && ItemLocator::kindOf(*replaced) != kind) {
    std::string what = "item " + std::to_string(n) + " is " + ItemLocator::kindName(ItemLocator::kindOf(*replaced));
    what += ": ";
    what += ItemLocator::kindName(kind);
    what += " is not saved over it; nothing was saved";
    throw DatabaseError(target, replaced->header + 1, what);
  }
  // A new item follows the last one: an item numbered beyond would leave a
  // gap that every reader refuses.
  const int count = static_cast<int>(located.items().size());
  if (!replaced && n != count + 1)
    throw DatabaseError(target, in.lineCount(),
                        "the file holds " + std::to_string(count) + " items, so a new item is item " + std::to_string(count + 1) +
                            ", not item " + std::to_string(n) + "; nothing was saved");
  TextDbWriter out;
  out.setLineEnd(in.lineEnd());
  out.copied(in.bytes(0, replaced ? replaced->header : in.lineCount()));
  writeItem(out);
  if (replaced)
    out.copied(in.bytes(replaced->end, in.lineCount()));
  if (backup && std::filesystem::exists(target))
    FIke2::BackupFile(target, ".bak");
  out.replaceFile(target);
}

std::string save(const std::string& path, int n, ItemKind kind, bool backup, const std::function<void(TextDbWriter&)>& writeItem)
{
  if (path.empty())
    return std::string();
  const std::string target = writablePath(path);
  if (target.empty())
    return std::string();
  MIniName::ShowStatusRes(602, {target});
  try {
    rewrite(target, n, kind, backup, writeItem);
  } catch (...) {
    MHyperShared::SetStatusText("");
    throw;
  }
  MHyperShared::SetStatusText("");
  return target;
}
} // namespace

std::string FIke2::Detail::saveItem(const std::string& path, int n, ItemKind kind, bool backup,
                                    const std::function<void(TextDbWriter&)>& writeItem)
{
  return save(path, n, kind, backup, writeItem);
}

std::string FIke2::SaveSection(const std::string& path, SectionRecord& section, int n, bool backup)
{
  return save(path, n, ItemSection, backup, [&](TextDbWriter& out) { WriteSection(out, section, n); });
}

std::string FIke2::SaveBha(const std::string& path, BhaRecord& bha, int n, bool backup)
{
  return save(path, n, ItemBha, backup, [&](TextDbWriter& out) { WriteBha(out, bha, n); });
}

std::string FIke2::CopyItem(const std::string& path, int n, ItemKind kind, const std::string& newName, bool backup)
{
  if (path.empty())
    return std::string();
  const std::string target = writablePath(path);
  if (target.empty())
    return std::string();
  const std::string& source = target;
  // Nothing is copied into a file that is no whole database, nor from an
  // item that is not there or cannot be read: each says why.
  TextDbReader in;
  if (!in.open(source))
    throw DatabaseError("The database \"" + source + "\" cannot be read; nothing was copied.");
  const ItemLocator located(in);
  located.requireWritable("; nothing was copied");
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
    return SaveSection(target, section, count + 1, true);
  }
  if (kind == ItemBha) {
    BhaRecord bha;
    if (ReadBha(source, n, bha) < 0.0f)
      return std::string();
    bha.Name = trim(newName);
    bha.ID = id;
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
