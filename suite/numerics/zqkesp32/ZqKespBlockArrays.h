#pragma once
// The ten arrays of one block as the tables layer carries them (4-byte words
// and halfwords), filled from fixed-layout records and put back into them.
// An array bound to a writable record is copied from there before a
// transfer and back by restore() after a successful read; an array bound to
// a read-only record is only copied from it; a built array starts at zero
// and is filled and unpacked by the caller's own code.

#include "ZqKespTables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

namespace ZqKesp32 {
enum KespArray { KespV1, KespV2, KespV3, KespM1, KespM2, KespW1, KespW2, KespW3, KespN1, KespN2 };

// The bytes of a record from `offset` on; const when the record is.
template <class R> auto kespBytesOf(R& record, std::size_t offset = 0)
{
  using Byte = std::conditional_t<std::is_const_v<R>, const unsigned char, unsigned char>;
  return reinterpret_cast<Byte*>(&record) + offset;
}

// A descriptor from its sixteen entries D1 to D16.
KespBlockDescriptor kespDescriptor(std::initializer_list<int> entries);
// Whether a stored descriptor has the shape expected of it (D1, never used,
// is not compared).
bool kespSameShape(const KespBlockDescriptor& stored, const KespBlockDescriptor& expected);

class KespBlockArrays
{
public:
  KespBlockDescriptor descriptor{};
  std::string characters;

  // `count` elements of the array `which` copied from `from`, a matrix with
  // `rows` declared rows.
  void bind(KespArray which, const unsigned char* from, std::size_t count, int rows = 0);
  // The same, put back to `home` by restore().
  void bind(KespArray which, unsigned char* home, std::size_t count, int rows = 0);
  // `count` zero elements.
  void build(KespArray which, std::size_t count, int rows = 0);

  std::vector<std::uint32_t>& words(KespArray which) { return myWords[which]; }
  std::vector<std::int16_t>& halfwords(KespArray which) { return myHalfwords[which - KespW1]; }

  // Spans over the arrays, for the tables layer.
  KespBlock block();
  // After a read whose shape the caller accepted: every bound array put
  // back home.
  void restore();

private:
  unsigned char* data(KespArray which);
  std::size_t bytes(KespArray which) const;

  std::array<std::vector<std::uint32_t>, 5> myWords;
  std::array<std::vector<std::int16_t>, 5> myHalfwords;
  std::array<unsigned char*, 10> myHomes{};
  std::array<int, 10> myRows{};
};

// Takes a block just read: refused (error 1, "RKespRec 1") unless its
// counts fit their arrays and its shape is the one they give, for then it is
// not a block this library wrote; otherwise its bound arrays go home.
std::int16_t acceptKespArrays(KespDatabase& db, KespBlockArrays& arrays, bool countsFit, const KespBlockDescriptor& expected);

// A text field as a C string: up to its first NUL.
std::string kespFieldText(const char* field, std::size_t length);

// Reads one block of a table: position in and out as for the tables layer.
std::int16_t readKespArrays(KespDatabase& db, int table, KespTableOperation operation, int& position, KespBlockArrays& arrays);
// What the counts of a stored descriptor say: whether they fit their
// arrays, and the shape they give.
struct KespExpectedShape
{
  bool countsFit = false;
  KespBlockDescriptor shape{};
};

// Reads one block and takes it as acceptKespArrays does, with what
// `expect` finds in the stored descriptor.
template <class Expect>
std::int16_t takeKespArrays(KespDatabase& db, int table, KespTableOperation operation, int& position, KespBlockArrays& arrays,
                            Expect expect)
{
  if (readKespArrays(db, table, operation, position, arrays) != 0)
    return db.error;
  const KespExpectedShape expected = expect(arrays.descriptor);
  return acceptKespArrays(db, arrays, expected.countsFit, expected.shape);
}

// Writes one block of a table.
std::int16_t writeKespArrays(KespDatabase& db, int table, KespTableMode mode, KespTableOperation operation, int& position,
                             KespBlockArrays& arrays);
} // namespace ZqKesp32
