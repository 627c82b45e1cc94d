/*
 * Decodes the two info words of a fault record once, at construction, into a write flag and an
 * address.
 */
#include "SEGV_exception.h"

SEGV_exception::SEGV_exception(const AsyncFault::Record& record)
    : AsyncException(record), myIsWrite(record.info[0] == 1), myBadAddress(reinterpret_cast<const void*>(record.info[1]))
{
}

SEGV_exception::~SEGV_exception() = default;
