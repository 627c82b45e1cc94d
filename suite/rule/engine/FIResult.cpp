#include "FIResult.h"

#include "CRuleKernel.h"
#include "FIResultText.h"
#include "MHyperShared.h"
#include "SafeFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace KespRule {
namespace {

using FIResult::F3;
using FIResult::I;
using FIResult::S;
using FIResult::TextLines;

// The trace files, numbered as the run record's Begun markers.
enum TraceFile : int { PressureTrace = 1, StiffenerTrace = 2, TransverseTrace = 3, UltimateTrace = 4 };

const char* traceFileName(int which)
{
  switch (which) {
  case PressureTrace:
    return "pressures.txt";
  case StiffenerTrace:
    return "Stiffeners.txt";
  case TransverseTrace:
    return "Transverse.txt";
  default:
    return "UltimateStrength.txt";
  }
}

// The run's folder, or this program's own when the run names none.
std::string traceFolder(const ResultFiles& files)
{
  return files.Folder.empty() ? SafeFile::processTempFolder() : files.Folder;
}

// Writes a block to its trace file: the run's first block begins the file
// anew with the date line, later ones are appended. Each file that cannot
// be written is named once a run and leaves the run going; it stays
// unbegun, so that a later block still starts it with its date line.
void writeTraceBlock(ResultFiles& files, int which, const TextLines& block)
{
  const std::string folder = traceFolder(files);
  std::string path = folder;
  path += traceFileName(which);
  const bool begin = !files.Begun[static_cast<std::size_t>(which)];
  std::string bytes;
  if (begin) {
    TextLines head;
    head << FIResult::DateLine();
    bytes = head.endLine().bytes();
  }
  bytes += block.bytes();
  std::ofstream out(path, std::ios::binary | (begin ? std::ios::trunc : std::ios::app));
  if (out)
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    bool& reported = files.FailureReported[static_cast<std::size_t>(which)];
    if (!reported) {
      std::string message = "The result file ";
      message += path;
      message += " could not be written; the run goes on without it.";
      MHyperShared::AddMessageLine(message);
      reported = true;
    }
    return;
  }
  files.Begun[static_cast<std::size_t>(which)] = true;
}

} // namespace

void FIResult::ClearTraceFiles(ResultFiles& files)
{
  const std::string folder = traceFolder(files);
  for (int which : {PressureTrace, StiffenerTrace, TransverseTrace, UltimateTrace}) {
    std::error_code ignored;
    std::filesystem::remove(folder + traceFileName(which), ignored);
    files.Begun[static_cast<std::size_t>(which)] = false;
  }
}

namespace {
// The records 1..count of a list, never past its end.
std::size_t traceListed(std::int16_t count, const std::vector<LoadCaseResult>& list)
{
  if (count <= 0 || list.empty())
    return 0;
  return std::min(static_cast<std::size_t>(count), list.size() - 1);
}

std::string traceCaseName(const LoadCaseResult& c)
{
  return CRuleKernel::LoadCaseName(c.Kind, c.Variant);
}

// The columns every load-case row begins with: pressures, origin, case.
void tracePressureColumns(TextLines& lines, float ps, float pw, const LoadCaseResult& c)
{
  lines << F3(ps);
  lines.column(12) << F3(pw);
  lines.column(24) << c.Label;
  lines.column(36) << traceCaseName(c);
}

void tracePressureHeading(TextLines& lines)
{
  lines << "Ps";
  lines.column(12) << "Pw";
  lines.column(24) << "Type";
  lines.column(36) << "NCase";
}

// A value of the run, or "N.C." where the run did not compute it.
std::string traceValue(float value, bool computed)
{
  return computed ? F3(value) : std::string(FIResult::NotComputed);
}

// The lines of the stiffener and plate-panel blocks' load cases, with or
// without the shear area column; the hull girder stresses and the
// requirement resting on them "N.C." when not computed.
void traceCaseLines(TextLines& lines, std::int16_t count, const std::vector<LoadCaseResult>& cases, bool shearArea, bool stressComputed)
{
  const std::size_t n = traceListed(count, cases);
  if (n == 0)
    return;
  tracePressureHeading(lines);
  lines.column(48) << "SigX1";
  lines.column(60) << "Tau1";
  lines.column(72) << "TWLoad";
  if (shearArea)
    lines.column(84) << "ALoad";
  lines.endLine();
  for (std::size_t k = 1; k <= n; ++k) {
    const LoadCaseResult& c = cases[k];
    tracePressureColumns(lines, c.Ps, c.Pw, c);
    lines.column(48) << traceValue(c.SigmaX1, stressComputed);
    lines.column(60) << traceValue(c.Tau1, stressComputed);
    lines.column(72) << traceValue(c.Result1, stressComputed);
    if (shearArea)
      lines.column(84) << F3(c.Result2);
    lines.endLine();
  }
}

void traceStiffenerHead(TextLines& lines, std::int16_t panel, std::int16_t stiffener, float spacing, float span)
{
  lines << "Panel :" << I(panel);
  lines.tab() << "Stiff :" << I(stiffener);
  lines.tab() << "Spac :" << F3(spacing);
  lines.tab() << "Span :" << S(span);
  lines.endLine();
}

} // namespace

void FIResult::WritePressureFile(ResultFiles& files, std::int16_t panel, std::int16_t strake, std::int16_t epp, const EppRecord& record,
                                 float spacing, float span, bool stressComputed)
{
  TextLines lines;
  lines << "Panel :" << I(panel);
  lines.tab() << "Strake :" << I(strake);
  lines.tab() << "E.P.P. :" << I(epp);
  lines.tab() << "Spac :" << F3(spacing);
  lines.tab() << "Span :" << S(span);
  lines.endLine();
  traceCaseLines(lines, record.CaseCount, record.Cases, false, stressComputed);
  writeTraceBlock(files, PressureTrace, lines);
}

void FIResult::WriteStiffenerFile(ResultFiles& files, std::int16_t panel, std::int16_t stiffener, const StiffResult& result, float spacing,
                                  float span, bool stressComputed)
{
  TextLines lines;
  traceStiffenerHead(lines, panel, stiffener, spacing, span);
  // The modulus a case asks rests on the hull girder stress; the shear
  // area on the pressures alone.
  traceCaseLines(lines, result.CaseCount, result.Cases, true, stressComputed);
  writeTraceBlock(files, StiffenerTrace, lines);
}

void FIResult::WriteUltimateStrengthFile(ResultFiles& files, std::int16_t panel, std::int16_t stiffener, const StiffResult& result,
                                         float spacing, float span, bool stressComputed)
{
  TextLines lines;
  traceStiffenerHead(lines, panel, stiffener, spacing, span);
  const std::size_t n = traceListed(result.UltCount, result.UltCases);
  if (n > 0) {
    tracePressureHeading(lines);
    lines.column(48) << "SigX1";
    lines.column(60) << "SigCrit";
    lines.endLine();
    for (std::size_t k = 1; k <= n; ++k) {
      const LoadCaseResult& c = result.UltCases[k];
      tracePressureColumns(lines, c.Ps, c.Pw, c);
      lines.column(48) << traceValue(c.SigmaX1, stressComputed);
      lines.column(60) << traceValue(c.Result3, stressComputed);
      lines.endLine();
    }
  }
  writeTraceBlock(files, UltimateTrace, lines);
}

void FIResult::WriteTransverseFile(ResultFiles& files, std::int16_t panel, std::int16_t stiffening, const TransResult& result)
{
  TextLines lines;
  const std::size_t spans = result.SpanCount > 0 && !result.Spans.empty()
                                ? std::min(static_cast<std::size_t>(result.SpanCount), result.Spans.size() - 1)
                                : 0;
  for (std::size_t i = 1; i <= spans; ++i) {
    const TransSpanResult& span = result.Spans[i];
    lines << "Panel :" << I(panel);
    lines.tab() << "Trans :" << I(stiffening);
    lines.tab() << "Span :" << I(static_cast<std::int16_t>(i));
    lines.tab() << "Spac :" << F3(result.Spacing);
    lines.tab() << "Span :" << F3(span.Length);
    lines.endLine();
    const std::size_t entries = span.EntryCount > 0 && !span.Entries.empty()
                                    ? std::min(static_cast<std::size_t>(span.EntryCount), span.Entries.size() - 1)
                                    : 0;
    if (entries == 0)
      continue;
    lines << "Ps";
    lines.column(12) << "Pw";
    lines.column(24) << "Type";
    lines.column(36) << "NCase";
    lines.column(48) << "WLoad";
    lines.column(60) << "ALoad";
    lines.column(68) << "WLoadMin";
    lines.endLine();
    for (std::size_t e = 1; e <= entries; ++e) {
      const TransLoadResult& entry = span.Entries[e];
      // The pressures are always those of the first point; the requirements
      // those of the governing point and shear position (none outside them).
      const int k = entry.ModulusPosition;
      const int j = entry.ShearPosition;
      const bool point = k >= 1 && k <= 3;
      lines << F3(entry.Points[1][3]);
      lines.column(12) << F3(entry.Points[1][4]);
      lines.column(24) << entry.Kind;
      lines.column(36) << CRuleKernel::LoadCaseName(entry.LoadCase, entry.Variant);
      lines.column(48) << F3(point ? entry.LoadRequired[static_cast<std::size_t>(k)] : 0.0f);
      lines.column(60) << F3(j >= 1 && j <= 2 ? entry.RequiredShear[static_cast<std::size_t>(j)] : 0.0f);
      lines.column(68) << F3(point ? entry.Minimum[static_cast<std::size_t>(k)] : 0.0f);
      lines.endLine();
    }
  }
  writeTraceBlock(files, TransverseTrace, lines);
}

} // namespace KespRule
