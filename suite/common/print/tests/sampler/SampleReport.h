#pragma once
// The sample report of the test driver SuiteSampler, its tests and its
// benchmark: a front page from the basic ship data, then a few chapters
// printed with the print primitives (page headers, label-value lines,
// tables of numbers, "Page n" footers). Each chapter is one step of a
// table; later steps add to it.

#include "BsdRecord.h"
#include "PrintTarget.h"
#include "SettingsRecords.h"

#include <QImage>
#include <string>

namespace PrintSamples {
struct SampleData
{
  BsdRecord bsd;
  std::string itemName; // the database item the report is about
  QImage logo;
  int tableRepeats = 1; // the frame table printed this many times (longer reports)
};

// Prints the whole report on the target as a report writer does, from
// InitPage to the end of the document (on the preview: until the window is
// closed). Returns the number of chapters printed.
int PrintSampleReport(PrintTarget& target, PrintSettings& settings, const SampleData& data);
} // namespace PrintSamples
