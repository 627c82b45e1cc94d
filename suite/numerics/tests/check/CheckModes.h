#pragma once
// The three checks of the driver, one per library entry: each reads its
// arguments, prints its tables to `out` and its faults to `err`, and returns
// the process's exit status (0 done, 1 the library refused or failed, 2 the
// input or the command line was wrong).

#include <iosfwd>
#include <string>
#include <vector>

namespace HullNumCheck {
using Arguments = std::vector<std::string>;

// section FILE [--girder] | section --example DATABASE ITEM
int runSectionCheck(const Arguments& arguments, std::ostream& out, std::ostream& err);
// global FILE
int runGlobalCheck(const Arguments& arguments, std::ostream& out, std::ostream& err);
// ultimate FILE
int runUltimateCheck(const Arguments& arguments, std::ostream& out, std::ostream& err);

// The usage text of the whole driver.
void printUsage(std::ostream& out);
// Runs the driver on its arguments (without the program name).
int runHullNumCheck(const Arguments& arguments, std::ostream& out, std::ostream& err);
} // namespace HullNumCheck
