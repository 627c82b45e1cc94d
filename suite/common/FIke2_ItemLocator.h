#pragma once
// The item locator (ItemLocator.h) as the database module asks it: the items
// of the file a reader holds, and refusals that name that file. Counting,
// listing, finding, reading, saving, copying and removing items all take the
// items from here, so that what a save replaces is exactly what a reader read,
// and every other byte of the file is carried across as it stands.

#include "ItemLocator.h"

#include <cstdint>
#include <string>

class TextDbReader;
enum ItemKind : std::int32_t;

namespace FIke2::Detail {
using ItemPlace = DbItemPlace;

class ItemLocator : public DbItemLocator
{
public:
  // Finds the items of the file the reader holds; the reader's position is
  // not changed.
  explicit ItemLocator(const TextDbReader& in);

  // Throw DatabaseError naming the file and the line when no item of the
  // file may be read (no database, a damaged header), or when nothing may be
  // written into it (also a cut last item); `after` ends the text.
  void requireReadable() const;
  void requireWritable(const std::string& after = "; nothing was saved") const;

  // The kind of an item as the database module names it.
  static ItemKind kindOf(const ItemPlace& item);
  // The kind named as a user reads it ("a section", "a torsion model").
  static std::string kindName(ItemKind kind);

private:
  std::string myPath;
};
} // namespace FIke2::Detail
