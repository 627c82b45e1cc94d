#pragma once
// KespDos: one section of an old fixed-record database (.kes) read into the
// section record, and the basic ship data texts of such a database made
// readable. The old database knows no node references: its nodes are
// numbered points, its panels list point numbers, and its strakes,
// stiffeners and zones are numbers across the section or the panel. The
// conversion rebuilds panels, nodes with their intersection kinds and
// shapes, strakes, stiffener groups and stiffeners, transverse stiffenings,
// special spans, deck loads, material and efficiency zones and compartments.
//
// The records are read as they stand, but never beyond their lists: a
// number that runs past the list it indexes (a point above 60, a first
// element and count past the end of their list, more than 30 panels or 10
// compartments) refuses the whole section with a warning that names it, and
// the section record is left as it was.

#include "ZqKespRecords.h"

#include <cstdint>
#include <string>
#include <vector>

struct BsdRecord;
struct SectionRecord;

namespace KespDos {
// What became of one section read from an old database, for a caller that
// says so itself (the conversion gathers it into one box, the database
// dialog's preview shows it under the picture) instead of a box for each.
struct ImportReport
{
  // Why the section was not read, naming the file and the reason; empty
  // when it was read.
  std::string refusal;
  // What the old records hold, or lack, that the section could not take:
  // one line for each ("transverse stiffenings of SIDE SHELL: ..."), for
  // the engineer to enter before a rule run.
  std::vector<std::string> notCarried;
};

// Converts the three records of one section (the compartment count travels
// beside the compartment record) into the section record: main data,
// geometry (then computed), the zone lists and the compartments. Problems
// of a step are warnings and the next step goes on. The status line shows
// "Importing '<name>'" and is frozen meanwhile. False when the records are
// refused: the section record is then unchanged. The refusal names the
// old database `path`; it is shown in a warning box unless `report` is
// given, which receives it and what could not be carried over.
bool ConvertSection(SectionRecord& section, const ZqKesp32::MainSecRecord& main, const ZqKesp32::SectionGeometryRecord& geometry,
                    const ZqKesp32::CompLoadRecord& compartments, std::int16_t compartmentCount, ImportReport* report = nullptr,
                    const std::string& path = "");

// Reads section slot 1..20 of the old database into the section record and
// clears the status line. A path that is no readable file is refused as
// ShellFileCheck says (text 1020 when nothing is there); a read that the
// library refuses shows text 1072 with the path and the library's error
// word, its own codes after them (OldDatabaseRefusal); records the
// conversion refuses are refused naming the section and the file. In each
// of these cases false, and the section record is unchanged: a section is
// never taken half read. The refusal is a warning box, or, when `report`
// is given, its text there, with what could not be carried over.
bool ImportSection(SectionRecord& section, const std::string& path, std::int16_t slot, ImportReport* report = nullptr);

// The five identification texts of basic ship data read from an old
// database, held there as OEM bytes, made program texts, each left-aligned
// in its 30 characters.
void BsdTextsFromOem(BsdRecord& bsd);

// The refusal of an old database its library could not read: text 1072
// "Import from ¤ failed (returned value : ¤)" with the file and the error
// word, then on a line of its own the reason in words (OldDatabaseReason),
// the library's own codes ("RKespRec 2") after it as the detail.
std::string OldDatabaseRefusal(const std::string& path, std::int16_t error, const std::vector<std::string>& codes);
// Why the library refused the file, from what the file is and the error
// word: no readable file, too short or without the header of an old
// section database (a foreign file), no basic ship data (error 2), the
// ship data text not written (error 4), or a database damaged past its
// header.
std::string OldDatabaseReason(const std::string& path, std::int16_t error);
} // namespace KespDos
