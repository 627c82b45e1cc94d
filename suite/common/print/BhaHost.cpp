/*
 * Finds the option bit of a check box and the record of the current bulkhead, with 0 or nullptr
 * for numbers out of range.
 */
#include "BhaHost.h"

#include <array>

int DisplayOptionBit(int box)
{
  static constexpr std::array<int, 8> Bits = {32, 1, 2, 4, 8, 16, 128, 256};
  return box >= 0 && box < static_cast<int>(Bits.size()) ? Bits[static_cast<std::size_t>(box)] : 0;
}

BulkheadRecord* CurrentBulkhead(BhaRecord& bha)
{
  const int b = bha.CurBulkhead;
  return b >= 1 && b < static_cast<int>(bha.Bulkheads.size()) ? &bha.Bulkheads[static_cast<std::size_t>(b)] : nullptr;
}
