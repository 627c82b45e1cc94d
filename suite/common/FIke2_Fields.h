#pragma once
// The forms that several blocks share: a profile's five values, the eight
// limits of a zone, and the lines of a compartment, which the section and
// the bulkhead arrangement items write and read alike.

#include <string>
#include <vector>

class TextDbReader;
class TextDbValues;
class TextDbWriter;
struct BhaRecord;
struct CompartmentRecord;
struct NodeRecord;
struct ScantlingRecord;
struct ZoneLimits;

namespace FIke2::Detail {
// Type, hweb, tweb, hflan, tflan from value `first` on.
void readScantling(const TextDbValues& values, int first, ScantlingRecord& scantling);
void appendScantling(std::vector<std::string>& line, const ScantlingRecord& scantling);

// A node line: the node's coordinates from value 2, its kind and shape from
// value 5, the position code (value 12) when `positionCode`, the knuckle
// (value 13). The absolute number (value 4) is the geometry's to compute.
void readNode(const TextDbValues& values, NodeRecord& node, bool positionCode);
// Values 2 to 13 of a node line.
void appendNode(std::vector<std::string>& line, const NodeRecord& node);

// A line that begins with a name in its field: the name (trimmed, before the
// first tab; empty without tab) and the text of the values after it.
std::string nameField(const std::string& line, std::string& values);

// The limits as the lines hold them from value 2 on: each limit's node
// before its panel, then, with `groups`, the groups and stiffeners.
void readZoneLimits(const TextDbValues& values, ZoneLimits& zone, bool groups);
void appendZoneLimits(std::vector<std::string>& line, const ZoneLimits& zone, bool groups);

// How an item's compartment lines differ.
struct CompartmentForm
{
  bool calcFlags = true;   // the type line holds UseCalcYZ and UseCalcRoll
  bool secondLoads = true; // values 11 to 20 of the load line are the second loads (else a copy of the first)
  bool sixthFlag = true;   // the flag line holds the sixth flag
  std::string flagLineEnd; // what ends the flag line ("*" in an arrangement)
  // Each line must hold exactly the values its writer puts on it (4, 20, 1,
  // 20, 1 + 3 per filling level, 6): a line of more or fewer values is
  // refused rather than partly taken.
  bool exactCounts = false;
};

// Lines 3 (type) to `lines` (at most 8 known) of a compartment; the name and
// circuit lines are the caller's. Each line must be there.
void readCompartmentLines(TextDbReader& in, int lines, CompartmentRecord& compartment, const CompartmentForm& form);
// Lines 3 to 8.
void writeCompartmentLines(TextDbWriter& out, const CompartmentRecord& compartment, const CompartmentForm& form);
// COMPLINES and the head of COMPARTMENTS up to its first compartment.
void writeCompartmentsHead(TextDbWriter& out);

// The MAIN block of a bulkhead arrangement (name, abscissa, hold data, state
// and ID), which a section reader also meets. `exact`: each line holds the
// values its writer puts on it and no line follows the ID.
void readArrangementMain(TextDbReader& in, float version, BhaRecord& bha, bool exact = false);
} // namespace FIke2::Detail
