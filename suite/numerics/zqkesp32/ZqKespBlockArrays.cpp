/*
 * Moves the ten arrays of a block between fixed-layout records and the tables layer. An array is
 * first sized by bind or build, then block() lends spans over it to a transfer, and after a read
 * the stored shape is checked before restore() copies anything home. Words and halfwords live in
 * two groups of vectors, and the order of the enum decides which group an array belongs to.
 */
#include "ZqKespBlockArrays.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace ZqKesp32 {
KespBlockDescriptor kespDescriptor(std::initializer_list<int> entries)
{
  KespBlockDescriptor d{};
  std::size_t i = 0;
  // Entries past the size of the descriptor are dropped, and places without an entry stay 0.
  for (int entry : entries)
    if (i < d.size())
      d[i++] = static_cast<std::int16_t>(entry);
  return d;
}

bool kespSameShape(const KespBlockDescriptor& stored, const KespBlockDescriptor& expected)
{
  return std::equal(stored.begin() + 1, stored.end(), expected.begin() + 1);
}

void KespBlockArrays::bind(KespArray which, const unsigned char* from, std::size_t count, int rows)
{
  // Has to come before the copy: it gives the array the size that bytes() reports, and `from` must
  // hold that many bytes.
  build(which, count, rows);
  std::memcpy(data(which), from, bytes(which));
}

void KespBlockArrays::bind(KespArray which, unsigned char* home, std::size_t count, int rows)
{
  // The cast selects the read-only overload; without it this call would recurse. The home is set
  // afterwards because build() clears it, and the record must outlive restore().
  bind(which, static_cast<const unsigned char*>(home), count, rows);
  myHomes[which] = home;
}

void KespBlockArrays::build(KespArray which, std::size_t count, int rows)
{
  // Enumerators below KespW1 index the words directly, the rest count from KespW1: KespN1 is 8, so
  // its halfwords are at 8 - 5 = 3.
  if (which < KespW1)
    myWords[which].assign(count, 0);
  else
    myHalfwords[which - KespW1].assign(count, 0);
  myRows[which] = rows;
  myHomes[which] = nullptr;
}

unsigned char* KespBlockArrays::data(KespArray which)
{
  return which < KespW1 ? reinterpret_cast<unsigned char*>(myWords[which].data())
                        : reinterpret_cast<unsigned char*>(myHalfwords[which - KespW1].data());
}

std::size_t KespBlockArrays::bytes(KespArray which) const
{
  return which < KespW1 ? 4 * myWords[which].size() : 2 * myHalfwords[which - KespW1].size();
}

KespBlock KespBlockArrays::block()
{
  KespBlock b;
  b.V1 = myWords[KespV1];
  b.V2 = myWords[KespV2];
  b.V3 = myWords[KespV3];
  b.M1 = myWords[KespM1];
  b.M2 = myWords[KespM2];
  b.M1Rows = myRows[KespM1];
  b.M2Rows = myRows[KespM2];
  b.W1 = myHalfwords[0];
  b.W2 = myHalfwords[1];
  b.W3 = myHalfwords[2];
  b.N1 = myHalfwords[3];
  b.N2 = myHalfwords[4];
  b.N1Rows = myRows[KespN1];
  b.N2Rows = myRows[KespN2];
  b.characters = characters;
  return b;
}

void KespBlockArrays::restore()
{
  for (int which = KespV1; which <= KespN2; ++which)
    if (myHomes[which] != nullptr)
      std::memcpy(myHomes[which], data(static_cast<KespArray>(which)), bytes(static_cast<KespArray>(which)));
}

std::int16_t acceptKespArrays(KespDatabase& db, KespBlockArrays& arrays, bool countsFit, const KespBlockDescriptor& expected)
{
  // A refusal leaves the bound records untouched, since nothing has been put home yet.
  if (!countsFit || !kespSameShape(arrays.descriptor, expected)) {
    db.messages.emplace_back("RKespRec 1");
    db.error = 1;
    return db.error;
  }
  arrays.restore();
  return 0;
}

std::string kespFieldText(const char* field, std::size_t length)
{
  return std::string(field, std::find(field, field + length, '\0'));
}

std::int16_t readKespArrays(KespDatabase& db, int table, KespTableOperation operation, int& position, KespBlockArrays& arrays)
{
  KespBlock block = arrays.block();
  if (transferKespTable(db, table, KespTableMode::Read, operation, position, arrays.descriptor, block) != 0)
    return db.error;
  // The arrays are not restored here: the caller first checks the shape.
  arrays.characters = block.characters;
  return 0;
}

std::int16_t writeKespArrays(KespDatabase& db, int table, KespTableMode mode, KespTableOperation operation, int& position,
                             KespBlockArrays& arrays)
{
  KespBlock block = arrays.block();
  return transferKespTable(db, table, mode, operation, position, arrays.descriptor, block);
}
} // namespace ZqKesp32
