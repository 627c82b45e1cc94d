#pragma once
// What the chapter's flow (PrintLocalCriteria.cpp) and the element blocks
// (PrintLocalCriteria_Blocks.cpp) share: the chapter's context, the cells
// and the frames.

#include "PrintLocalCriteria.h"

#include <QString>
#include <cstddef>
#include <string>
#include <vector>

struct BsdRecord;
struct PrintSettings;
namespace KespRule {
struct EppRecord;
struct LoadCaseResult;
struct RuleRunResults;
struct StiffResult;
struct StrakeResult;
} // namespace KespRule

namespace PrintLocalCriteria {
// Why values of the chapter were not computed by the run, empty where they
// were: each is printed "N.C." where the value would stand, as the result
// windows show it, and the chapter says why under its first headings.
struct Missing
{
  std::string plating;       // the check of plating and longitudinal stiffeners: every local requirement and the buckling
  std::string stress;        // the hull girder stresses: the thickness for the loads, the stiffeners' modulus, SigU, buckling, fatigue
  std::string normal;        // the normal stress criterion (the yielding check)
  std::string shear;         // the shear stress criterion
  std::string compression;   // the combined compression criterion (torsion)
  std::string shearBuckling; // the shear buckling of the plating
};
Missing MissingOf(const KespRule::RuleRunResults& results);
// Why the local results of one strake or longitudinal were not computed
// although the chapter's were: no position code, a stiffener left
// unchecked; empty when they were.
std::string ElementNotComputed(const KespRule::StrakeResult& result);
std::string ElementNotComputed(const KespRule::StiffResult& result);
// Why a strake has no thickness for the loads (the first cause that holds:
// the chapter's, the strake's own, the hull girder stress, no pressure on
// its plate panels); empty when it has one.
std::string LoadThicknessNotComputed(const Missing& missing, const KespRule::RuleRunResults& results, const KespRule::StrakeResult& result);

// One call of a chapter: the target and the records it reads, its layout
// and columns, its right edge (the x of c14) and the title's element id.
struct Chapter
{
  PrintTarget& target;
  PrintSettings& settings;
  const SectionRecord& section;
  const BsdRecord& bsd;
  const KespRule::RuleRunResults& results;
  Layout layout;
  Columns c;
  double right;
  int elementId;
  Missing missing;

  bool longitudinals() const { return layout == Layout::AsBuiltLongitudinals || layout == Layout::CorrodedLongitudinals; }
  // The column midway between c[a] and c[b].
  int mid(int a, int b) const { return Midway(c[static_cast<std::size_t>(a)], c[static_cast<std::size_t>(b)]); }
  int col(int i) const { return c[static_cast<std::size_t>(i)]; }
};

// Element i (from 1) of a list whose element 0 is unused, or null.
template <class T> const T* Item(const std::vector<T>& list, int i)
{
  return i >= 1 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

QString RuleText(int id);
// A value through its pattern with its decimal point on the column.
void NumberCell(PrintTarget& target, int column, float value, const char* pattern);
// "*" centred on the column when the ratio exceeds 1.
void RatioMark(PrintTarget& target, int column, float ratio);
// A value with its pattern, or "N.C." ending at the column when the run did
// not compute it (`why` not empty).
void ValueCell(PrintTarget& target, int column, float value, const char* pattern, const std::string& why);
// The load-type text trimmed, "-" and the load case's name.
QString CaseLabel(const KespRule::LoadCaseResult& loadCase);
// The name of a governing buckling case kind ("a" to "d").
QString BucklingCaseName(int kind);

// The frame of the layout around the lines that follow; the print
// position is left on its first text line.
void DrawBlockFrame(const Chapter& chapter);
void DrawStrakeFrameCorroded(const Chapter& chapter);
void DrawLongitudinalFrameCorroded(const Chapter& chapter);
void DrawLayoutFrame(const Chapter& chapter);

// One element's block, its number already printed on the current line.
void PrintStrake(const Chapter& chapter, int panel, int strake);
void PrintLongitudinal(const Chapter& chapter, int panel, int stiffener);
void PrintStrakeCorroded(const Chapter& chapter, int panel, int strake);
void PrintLongitudinalCorroded(const Chapter& chapter, int panel, int stiffener);
// The element's number at c1: the strake's absolute number, or "C " for a
// corrugation and the absolute number of the stiffener's occurrence.
QString StrakeNumber(const Chapter& chapter, int panel, int strake);
QString LongitudinalNumber(const Chapter& chapter, int panel, int stiffener);
} // namespace PrintLocalCriteria
