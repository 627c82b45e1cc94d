#pragma once
// GrKesp, the geometry, drawing and text-catalogue library of the section
// suite: the numbered texts of every suite program, the versions of the
// library's interfaces, the comment test of the text database and the array
// bound of the utility library.

#include "ZqUtil32.h"

#include <cstdint>

namespace GrKesp {
// Text `number` of the catalogue put into `buffer` as 16-bit characters of
// the Windows-1252 text, at most `capacity` of them and no terminating zero;
// nothing is written when the buffer is too small. Returns the text's length
// in bytes of the code page (its characters), 0 for a number the catalogue
// does not hold (the buffer is then untouched). A text is cut at 2999 bytes.
// The catalogue is read from data/text-catalogue.txt in the library's own
// folder at the first call; a missing or malformed catalogue throws a
// TextException that names the file and the line.
std::int32_t ZqGrKes32_LoadKespinString(std::int32_t number, char16_t* buffer, std::int32_t capacity);

// The versions of the interfaces the programs bind, compared at start with
// the same single-precision constants.
float GetGrKespDataVersion();      // 2.002: section records and geometry
float GetGrKespBhaVersion();       // 0.443: bulkhead arrangement record
float GetGrKespResultVersion();    // 0.159: section result records
float GetGrKespBhaResultVersion(); // 0.006: bulkhead result record

// True when the text begins with the comment mark "*" (text 3001).
bool IsComment(const char* text);

// The utility library's array bound, passed on unchanged.
using ZqUtil32::ZqUBound;
} // namespace GrKesp
