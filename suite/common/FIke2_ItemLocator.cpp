/*
 * Builds the item locator from the lines a reader holds and keeps the reader's path, so that a
 * fault found in those lines is thrown as an error naming the file.
 */
#include "FIke2_ItemLocator.h"

#include "DatabaseError.h"
#include "FIke2.h"
#include "TextDbReader.h"

using namespace FIke2::Detail;

ItemLocator::ItemLocator(const TextDbReader& in) : DbItemLocator(in.lines()), myPath(in.path())
{
}

void ItemLocator::requireReadable() const
{
  if (const std::optional<DbFault> fault = readFault())
    throw DatabaseError(myPath, fault->line, fault->what);
}

void ItemLocator::requireWritable(const std::string& after) const
{
  // `after` is added only when the file is no database; other faults keep their own text.
  if (const std::optional<DbFault> fault = writeFault())
    throw DatabaseError(myPath, fault->line, fault->what + (notDatabase() ? after : std::string()));
}

ItemKind ItemLocator::kindOf(const ItemPlace& item)
{
  return static_cast<ItemKind>(item.kind);
}

std::string ItemLocator::kindName(ItemKind kind)
{
  switch (kind) {
  case ItemBha:
    return "a bulkhead arrangement";
  case ItemDaririv:
    return "a torsion model";
  default:
    return "a section";
  }
}
