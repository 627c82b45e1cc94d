#pragma once
// The section check: a thin-walled section read from text, its constants
// and unit stresses from Hvr32, and the example database's midship section
// set beside the rules application's thin-walled section.

#include "CheckInput.h"
#include "Hvr32Local.h"
#include "Hvr32Section.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace HullNumCheck {
// Reads a section ("full", "node", "element" lines; docs/hull-numerics.md).
// A fault names the file and line (InputError).
Hvr32::TY_ThinWallSection readSection(InputLines& lines);

// The tables of the section check.
void printSectionConstants(const Hvr32::SectionConstants& c, std::ostream& out);
void printUnitShearFlows(const Hvr32::TY_ThinWallSection& section, const Hvr32::UnitShearFlows& flows,
                         std::ostream& out);
void printGirderConstants(const Hvr32::TY_GirderDaririv& girder, std::ostream& out);

// One constant of the example section by both analyses.
struct ComparedConstant
{
  std::string name;
  double hvr32 = 0.0, tws = 0.0;
  bool coordinate = false; // compared in m, not in %
  // Hvr32's value less TWS's: in m for a coordinate, else in % of TWS's.
  double difference() const;
};
struct ExampleComparison
{
  int nodes = 0, elements = 0;
  std::vector<ComparedConstant> constants; // A, yc, zc, Iyy, Izz, yS, zS, J
  const ComparedConstant& operator[](const std::string& name) const;
};

// Whether the driver was built with the rules application's import and
// thin-walled section, which the example comparison needs.
bool exampleComparisonAvailable();
// Imports item `item` of the database as the rules application does, builds
// its gross thin-walled section, takes its nodes and links into a record
// and analyses both. Throws InputError when the item cannot be read or
// analysed.
ExampleComparison compareExampleSection(const std::string& database, int item);
void printExampleComparison(const ExampleComparison& comparison, std::ostream& out);
} // namespace HullNumCheck
