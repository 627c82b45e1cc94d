// Saving an item into the database and copying an item.

#include "BhaRecord.h"
#include "DatabaseError.h"
#include "FIke2.h"
#include "FIke2_Internal.h"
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

// Rewrites the database with item n produced by `writeItem`: the head and the
// other items are copied, and the whole is put in place of the database in
// one step.
void rewrite(const std::string& target, int n, bool backup, const std::function<void(TextDbWriter&)>& writeItem)
{
  TextDbReader in;
  if (!in.open(target))
    throw DatabaseError("The database \"" + target + "\" cannot be read; nothing was saved.");
  TextDbWriter out;
  FIke2::CopyHeaderLines(in, out);
  FIke2::CopyItems(in, out, 1, n - 1, 0);
  writeItem(out);
  // The items after n follow as they stand, each behind its own header:
  // an item whose number line cannot be read is carried across, not lost.
  skipItem(in, n);
  copyItemsFromHere(in, out, -1, 0);
  if (backup && std::filesystem::exists(target))
    FIke2::BackupFile(target, ".bak");
  out.replaceFile(target);
}

std::string save(const std::string& path, int n, bool backup, const std::function<void(TextDbWriter&)>& writeItem)
{
  if (path.empty())
    return std::string();
  const std::string target = writablePath(path);
  if (target.empty())
    return std::string();
  MIniName::ShowStatusRes(602, {target});
  try {
    rewrite(target, n, backup, writeItem);
  } catch (...) {
    MHyperShared::SetStatusText("");
    throw;
  }
  MHyperShared::SetStatusText("");
  return target;
}
} // namespace

std::string FIke2::Detail::saveItem(const std::string& path, int n, bool backup, const std::function<void(TextDbWriter&)>& writeItem)
{
  return save(path, n, backup, writeItem);
}

std::string FIke2::SaveSection(const std::string& path, SectionRecord& section, int n, bool backup)
{
  return save(path, n, backup, [&](TextDbWriter& out) { WriteSection(out, section, n); });
}

std::string FIke2::SaveBha(const std::string& path, BhaRecord& bha, int n, bool backup)
{
  return save(path, n, backup, [&](TextDbWriter& out) { WriteBha(out, bha, n); });
}

std::string FIke2::CopyItem(const std::string& path, int n, ItemKind kind, const std::string& newName, bool backup)
{
  if (path.empty())
    return std::string();
  const std::string target = writablePath(path);
  if (target.empty())
    return std::string();
  const std::string& source = target;
  const std::string id = newId();
  const int count = CountItems(source);
  // Sections and arrangements are read and saved anew, always with a backup;
  // one that cannot be read is not copied.
  if (kind == ItemSection) {
    TextDbReader in;
    std::string word;
    if (!in.open(source) || !FindItem(in, n, word) || GetItemKind(word) != ItemSection) {
      MIniName::ShowErrorRes(1011, {n, source});
      return std::string();
    }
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
  // A torsion model is copied line by line, keeping its name and ID.
  MIniName::ShowStatusRes(602, {target});
  try {
    TextDbReader in;
    if (!in.open(source))
      throw DatabaseError("The database \"" + source + "\" cannot be read; nothing was saved.");
    TextDbWriter out;
    CopyHeaderLines(in, out);
    CopyItems(in, out, 1, -1, 0);
    in.seek(0);
    CopyItems(in, out, n, n, count + 1 - n);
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
