#pragma once
// The calculation trace files: for every checked plate panel (Bha_Epp.txt)
// and ordinary stiffener (Bha_Stiffeners.txt) its dimensions and loads, in
// the user's temporary folder, so that an engineer can follow the
// calculation by hand. Each file starts afresh, with a date line, at its
// first block since the program started; later blocks are appended.

#include "BhaResultRecord.h"

#include <string>
#include <vector>

namespace Septrule::FiBhaResult {

inline constexpr const char* EppTraceName = "Bha_Epp.txt";
inline constexpr const char* StiffenerTraceName = "Bha_Stiffeners.txt";

void WriteEppTrace(int bulkhead, int strake, int epp, const BhaEppResult& result, float shorterSide, float longerSide,
                   const std::vector<BhaLoadCase>& loadCases);
void WriteStiffenerTrace(int bulkhead, int stiffener, const BhaStiffenerResult& result, const std::vector<BhaLoadCase>& loadCases);

// The folder the files are written to, ending with "/": the user's own
// folder "VandrelHull-<uid>" in the temporary folder, open to nobody else,
// unless set; a test or the test driver sets its own.
std::string TraceFolder();
// Makes the folder when it is missing; false when it cannot be made or, as
// the user's own folder, is a link or another user's (nothing may be written
// there then).
bool EnsureTraceFolder();
// A folder that does not exist is made, readable by the user alone, when
// the first block is written.
void SetTraceFolder(const std::string& folder);
// A new calculation: a file that cannot be written is reported again, once.
void BeginTraceRun();
// Back to the state of a program just started: the next block of each kind
// starts its file afresh.
void ResetTraceCounters();

} // namespace Septrule::FiBhaResult
