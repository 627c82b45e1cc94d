#pragma once
// A field that a reader gives a value in memory other than the one the file
// holds (a ship state 0 read as 1, a zone material 0 read as the first): it
// keeps what the file held, so that a save writes the field back as it was
// read while the field still holds the value the reader gave it. A value
// the user gives the field is written as given.
//
// The memo is no part of the record's value: two records equal in their
// fields are equal whatever their readers met.

template <class T> struct AsRead
{
  T stored{};
  T given{};
  bool held = false;

  // The value `inMemory` a reader gives a field the file holds as
  // `fromFile`; it remembers both.
  T remember(T fromFile, T inMemory)
  {
    stored = fromFile;
    given = inMemory;
    held = !(fromFile == inMemory);
    return inMemory;
  }
  // The value to write for a field that now holds `current`.
  T toWrite(T current) const { return held && current == given ? stored : current; }

  friend bool operator==(const AsRead&, const AsRead&) { return true; }
};
