#pragma once
// The section input program's additions to the section item procedures: the
// drawing extent of a section, the texts of compartment types and main
// destinations, and the report of the conversions made when an old section
// is opened.

#include <functional>
#include <string>
#include <vector>

struct BsdRecord;
struct SectionRecord;

namespace FIke2 {
// The drawing extent (DrawWidth, DrawHeight) of the section: the ship's
// default extent from its basic ship data, shrunk to the section's own
// depths and breadth, never enlarged by them.
void ComputeSectionExtent(const BsdRecord& bsd, SectionRecord& section);
// Texts 260 to 267 for types 1 to 8, text 268 otherwise.
std::string CompartmentTypeText(int type);
// Texts 340 to 346 for destinations 1 to 7, text 125 "Unknown" otherwise.
std::string MainDestinationText(int mainDestination);

// One line of the conversion report: its text pieces (bold or not), the
// column it starts at, whether a bullet opens it, and the space before it.
struct ReportPiece
{
  std::string text;
  bool bold = false;
};
struct ReportLine
{
  std::vector<ReportPiece> pieces;
  int column = 0;
  bool bullet = false;
  bool centred = false;
  float spaceBefore = 0.0f; // in lines
};
// The report's title, items and closing advice, as the page shows them.
std::vector<ReportLine> ConversionReportLines();
// Shows the report through the program's report page. A program that shows
// it (the section input program) installs the page; without one the data
// upgrade shows nothing, as in the shell.
void ShowConversionReport();
void SetConversionReportPage(std::function<void(const std::vector<ReportLine>&)> page);
// The data upgrade shows the report for a section older than this version
// when it is not quiet.
constexpr float ConversionReportBefore = 1.9972f;
} // namespace FIke2
