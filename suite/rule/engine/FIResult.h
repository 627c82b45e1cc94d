#pragma once
// The run's text result files: the trace files of the local criteria in the
// temporary folder (pressures.txt, Stiffeners.txt, Transverse.txt,
// UltimateStrength.txt) and the IACS tables of plating and stiffeners.

#include "BsdRecord.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"

#include <cstdint>
#include <string>

namespace KespRule::FIResult {
// Without the hull girder stresses (`stressComputed` false) a plate panel's
// stresses and the thickness its loads ask, a stiffener's stresses and the
// modulus its loads ask, and its ultimate check stress and capacity, are
// written "N.C.": they would be figures worked out on a stress of 0 or on
// the rule's floor stress.
void WritePressureFile(ResultFiles& files, std::int16_t panel, std::int16_t strake, std::int16_t epp, const EppRecord& record,
                       float spacing, float span, bool stressComputed);
void WriteStiffenerFile(ResultFiles& files, std::int16_t panel, std::int16_t stiffener, const StiffResult& result, float spacing,
                        float span, bool stressComputed);
void WriteUltimateStrengthFile(ResultFiles& files, std::int16_t panel, std::int16_t stiffener, const StiffResult& result,
                               float spacing, float span, bool stressComputed);
void WriteTransverseFile(ResultFiles& files, std::int16_t panel, std::int16_t stiffening, const TransResult& result);
// The trace files of an earlier run taken away from the files' folder, so
// that a run that writes none of a file leaves no earlier run's figures to
// be read as its own; the files are begun afresh.
void ClearTraceFiles(ResultFiles& files);
// Code 0 written, 1 results missing, 2 (stiffeners) no stiffener results.
void WriteIacsPlatingFile(const std::string& path, const BsdRecord& bsd, const SectionRecord& section, const RuleRunResults& run,
                          std::int16_t& code);
void WriteIacsStiffenerFile(const std::string& path, const BsdRecord& bsd, const SectionRecord& section, const RuleRunResults& run,
                            std::int16_t& code);
// The section record of a longitudinal stiffener result: the group's
// stiffener its occurrence names (with that group and index), or the
// panel's corrugation stiffener; null when the result leads to neither.
const StiffenerRecord* StiffenerRecordOf(const SectionRecord& section, const RuleRunResults& run, int panel, const StiffResult& result,
                                         std::int16_t& group, std::int16_t& index);
} // namespace KespRule::FIResult
