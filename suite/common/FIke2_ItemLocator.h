#pragma once
// Where the items of a database stand. Counting, finding, reading, saving,
// copying and removing items all take the items from here, so that what a
// save replaces is exactly what a reader read, and every other byte of the
// file is carried across as it stands.
//
// An item begins with the item header (the SECTION marker line), followed by
// a line holding its number alone and a line holding its kind word; the items
// are numbered 1, 2, 3 ... in file order. A header that is followed by
// anything else, or an item numbered otherwise, means the file is damaged: no
// item can be told from the next, and a save would carry another item's lines
// in its own or leave a piece of it behind. Such a file is refused by every
// reader and every save, naming the line of the header at fault. The file may
// end after a header or its number line: that last item is cut, not damaged.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TextDbReader;
enum ItemKind : std::int32_t;

namespace FIke2::Detail {
// One item, by line indices of the file (from 0).
struct ItemPlace
{
  std::size_t header = 0;     // the item header
  std::size_t numberLine = 0; // its number line; npos when the file ends first
  std::size_t end = 0;        // the line after its last: the next header, or the end
  int number = 0;             // 0 when the file ends before the number
  std::string kindWord;       // the kind line as written; empty when cut off
};

class ItemLocator
{
public:
  // Finds the items of the file the reader holds; the reader's position is
  // not changed.
  explicit ItemLocator(const TextDbReader& in);

  // The items whose header is followed by a number and a kind word (damaged
  // headers are left out), in file order: what counting and listing show.
  const std::vector<ItemPlace>& items() const { return myItems; }
  // The first line of the file that is an item header (the end of the file
  // when there is none): everything before it is the head.
  std::size_t firstHeader() const { return myFirstHeader; }

  // Throws DatabaseError naming the file and the line of the first header at
  // fault, with what is wrong there.
  void requireUndamaged() const;
  // The item numbered n whose header stands at line `from` or later, of the
  // given kind word when it is not empty (compared exactly); null when there
  // is none.
  const ItemPlace* find(int n, const std::string& kindWord = std::string(), std::size_t from = 0) const;

  // The kind named as a user reads it ("a section", "a torsion model").
  static std::string kindName(ItemKind kind);

private:
  void damage(std::size_t line, const std::string& what);

  const TextDbReader& myReader;
  std::vector<ItemPlace> myItems;
  std::size_t myFirstHeader = 0;
  std::optional<std::size_t> myDamagedLine; // from 0
  std::string myDamage;
};
} // namespace FIke2::Detail
