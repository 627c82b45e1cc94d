#pragma once
// Mutations of a text database file for the fuzz driver. They work on the
// bytes as the import reads them: lines, tab- and blank-separated numbers,
// CR LF or LF line ends, Windows-1252 text. Besides blind byte changes they
// replace numbers with extreme values (0, -1, 1e308, 5e-324, "nan", integers
// past 32 and 64 bits), scale them, and add, remove, repeat and lengthen
// lines, so that many mutated files still pass the import and reach the
// rule calculation.

#include "FuzzRandom.h"

#include <string>
#include <vector>

namespace FuzzMutator {
// Applies one to four mutations; `donor` (another input, may be empty)
// lends lines to the splicing mutation.
void mutate(std::string& bytes, FuzzRandom& random, const std::string& donor);

// The single mutations, for the tests of the driver. Each leaves the bytes
// unchanged when it finds nothing to work on (no number, no line).
void flipBit(std::string& bytes, FuzzRandom& random);
void setByte(std::string& bytes, FuzzRandom& random);
void replaceNumber(std::string& bytes, FuzzRandom& random);
void scaleNumber(std::string& bytes, FuzzRandom& random);
void deleteLine(std::string& bytes, FuzzRandom& random);
void duplicateLines(std::string& bytes, FuzzRandom& random);
void swapLines(std::string& bytes, FuzzRandom& random);
void insertLongLine(std::string& bytes, FuzzRandom& random);
void insertNulBytes(std::string& bytes, FuzzRandom& random);
void prependByteOrderMark(std::string& bytes, FuzzRandom& random);
void truncate(std::string& bytes, FuzzRandom& random);
void changeLineEnds(std::string& bytes, FuzzRandom& random);
void spliceLine(std::string& bytes, FuzzRandom& random, const std::string& donor);

// The extreme values the number mutation writes.
const std::vector<std::string>& extremeNumbers();
} // namespace FuzzMutator
