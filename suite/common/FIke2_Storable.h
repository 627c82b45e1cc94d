#pragma once
// What a database item can hold. The writers refuse, before writing anything,
// a record that would read back differently from what it is: a name longer
// than its field, a name the readers would take for a comment or a marker, a
// line break inside a name, a character outside the file's code page, more
// entries than a line holds, counts that differ from their lists.

#include "DatabaseError.h"

#include <string>

struct SectionRecord;
struct CompartmentRecord;

namespace FIke2::Detail {
// Each throws a DatabaseError saying what cannot be stored.
void checkStorable(const SectionRecord& section);

// A text written alone on its line and read back as the trimmed line.
void checkLineText(const std::string& text, const std::string& what);
// A name written in a field of 40 characters before the line's first tab.
void checkFieldName(const std::string& name, const std::string& what);
// The compartment's lines other than its circuit.
void checkCompartment(const CompartmentRecord& compartment, const std::string& what);
// A list whose count must equal its upper bound.
void checkCount(int count, int upperBound, const std::string& what);
// The refusal of an item holding a value that no number form can write (not
// finite, beyond its field).
DatabaseError valueNotWritten(const TextException& failure, const std::string& item);
} // namespace FIke2::Detail
