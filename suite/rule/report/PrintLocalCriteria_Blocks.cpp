// The framed block of one strake or longitudinal in the chapter of the
// local rule requirements. Every index read from the run's records (a
// result, a governing plate panel or load case, an occurrence, a buckling
// case kind) is checked: one outside its list leaves the cells it would
// fill empty.

#include "CRuleKernel.h"
#include "FiBSD2000.h"
#include "LocalResultCause.h"
#include "MCompute.h"
#include "LocalResultCause.h"
#include "PrintLocalCriteriaParts.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "RuleRunRecord.h"

namespace PrintLocalCriteria {
namespace {
using PrintUtilities::PrintCellCentered;
using PrintUtilities::PrintCellLeft;
using PrintUtilities::PrintCellRight;

constexpr const char* Stress = "#0.00";  // stresses, pressures, thicknesses, moduli, areas, ratios, C_MAR
constexpr const char* Length = "#0.000"; // span and spacing
constexpr const char* Profile = "#0.0";  // H_1, E_1, H_2, E_2

const KespRule::StrakeResult& blockStrakeResult(const Chapter& chapter, int panel, int strake)
{
  static const KespRule::StrakeResult none;
  const KespRule::PanelResultSet* set = Item(chapter.results.PanelResults, panel);
  const KespRule::StrakeResult* result = set != nullptr ? Item(set->Strakes, strake) : nullptr;
  return result != nullptr ? *result : none;
}

const KespRule::StiffResult& blockStiffResult(const Chapter& chapter, int panel, int stiffener)
{
  static const KespRule::StiffResult none;
  const KespRule::PanelResultSet* set = Item(chapter.results.PanelResults, panel);
  const KespRule::StiffResult* result = set != nullptr ? Item(set->Stiffeners, stiffener) : nullptr;
  return result != nullptr ? *result : none;
}

const OccurrenceRecord* blockOccurrence(const Chapter& chapter, int panel, const KespRule::StiffResult& result)
{
  const OccurrenceList* list = Item(chapter.results.Occurrences, panel);
  return list != nullptr ? Item(*list, result.Occur) : nullptr;
}

// The scantlings of a longitudinal: for a corrugation the panel's
// corrugation stiffener of the occurrence's number, else the group's
// stiffener the occurrence names.
struct BlockScantling
{
  const StiffenerRecord* record = nullptr;
  std::int16_t group = 0, index = 0;
};

BlockScantling blockScantling(const Chapter& chapter, int panel, const KespRule::StiffResult& result)
{
  BlockScantling s;
  const OccurrenceRecord* occurrence = blockOccurrence(chapter, panel, result);
  if (occurrence == nullptr)
    return s;
  if (result.Kind == 2) {
    const KespRule::PanelNetScantlings* net = Item(chapter.results.Net, panel);
    const KespRule::CorrugationStiffener* corrugation = net != nullptr ? Item(net->Corrugations, occurrence->AbsNu) : nullptr;
    s.record = corrugation != nullptr ? &corrugation->Record : nullptr;
    return s;
  }
  const PanelRecord* record = Item(chapter.section.Panels, panel);
  const StiffGroupRecord* group = record != nullptr ? Item(record->Groups, occurrence->I1) : nullptr;
  s.record = group != nullptr ? Item(group->Stiffeners, occurrence->I2) : nullptr;
  if (s.record != nullptr) {
    s.group = occurrence->I1;
    s.index = occurrence->I2;
  }
  return s;
}

// Up by the text height over 0.85 and down half a line: the frame's top
// rule falls a third of a line above the number's line.
void blockStart(const Chapter& chapter)
{
  PrintTarget& target = chapter.target;
  target.CurrentY -= target.TextHeight(QStringLiteral("\u00C9g")) / 0.85;
  PrintUtilities::SkipLine(target);
  DrawLayoutFrame(chapter);
}

// After line 1: two thirds of a line down, then the next line.
void afterFirstLine(PrintTarget& target)
{
  PrintUtilities::SkipLine(target, 1.5);
  PrintUtilities::NewLine(target);
}

// After the block: half a line down and a new line.
void blockEnd(PrintTarget& target)
{
  PrintUtilities::SkipLine(target);
  PrintUtilities::NewLine(target);
}

void materialCell(const Chapter& chapter, int column, int material)
{
  PrintCellLeft(chapter.target, column, QString::fromStdString(FiBSD2000::GetMaterialName(material, chapter.bsd)));
}

// Line 1 of both strake layouts.
void strakeFirstLine(const Chapter& chapter, int panel, int strake, const KespRule::EppRecord* epp)
{
  PrintTarget& target = chapter.target;
  const PanelRecord& record = chapter.section.Panels[static_cast<std::size_t>(panel)];
  NumberCell(target, chapter.col(2), record.Strakes[static_cast<std::size_t>(strake)].Th, Stress);
  materialCell(chapter, chapter.col(4),
               MCompute::GetStrakeMaterial(chapter.section, static_cast<std::int16_t>(panel), static_cast<std::int16_t>(strake)));
  if (epp != nullptr) {
    NumberCell(target, chapter.mid(10, 11), epp->Spac, Length);
    NumberCell(target, chapter.mid(11, 12), epp->Span, Length);
  }
  PrintCellCentered(target, chapter.col(13), PrintUtilities::Value(record.Bending));
}

// The load-case columns of a plate panel's governing case on line 2.
void strakeLoadCase(const Chapter& chapter, const KespRule::EppRecord* epp)
{
  const KespRule::LoadCaseResult* loadCase = epp != nullptr && epp->GoverningCase != 0 ? Item(epp->Cases, epp->GoverningCase) : nullptr;
  if (loadCase == nullptr)
    return;
  PrintTarget& target = chapter.target;
  NumberCell(target, chapter.col(6), loadCase->SigmaX1, Stress);
  NumberCell(target, chapter.col(7), loadCase->Ps, Stress);
  NumberCell(target, chapter.col(8), loadCase->Pw, Stress);
  PrintCellCentered(target, chapter.col(10), CaseLabel(*loadCase));
  NumberCell(target, chapter.col(12), loadCase->Tau1, Stress);
}

// A hull girder criterion of a longitudinal in columns 12 (the stress, "*"
// after it above 1) and 13 (the allowable), or "N.C." when not computed.
void hullGirderCriterion(const Chapter& chapter, const KespRule::CriterionValues& criterion, const std::string& why)
{
  PrintTarget& target = chapter.target;
  ValueCell(target, chapter.col(12), criterion.Stress, Stress, why);
  if (!why.empty())
    return;
  RatioMark(target, chapter.mid(12, 13), criterion.Ratio);
  NumberCell(target, chapter.col(13), criterion.Allowable, Stress);
}

// Line 1 of both longitudinal layouts. `geometry` says why the stiffener's
// own moduli, spacing and span were not worked out, empty when they were.
void longitudinalFirstLine(const Chapter& chapter, int panel, const KespRule::StiffResult& result, const BlockScantling& s,
                           const std::string& geometry = {})
{
  PrintTarget& target = chapter.target;
  ValueCell(target, chapter.col(2), result.Modulus1, Stress, geometry);
  if (s.record != nullptr) {
    const int material = result.Kind == 2 ? s.record->Mater
                                          : MCompute::GetStiffMaterial(chapter.section, static_cast<std::int16_t>(panel), s.group, s.index);
    materialCell(chapter, chapter.col(4), material);
    NumberCell(target, chapter.col(6), s.record->Scant.hweb, Profile);
    NumberCell(target, chapter.col(7), s.record->Scant.tweb, Profile);
    NumberCell(target, chapter.col(8), s.record->Scant.hflan, Profile);
    NumberCell(target, chapter.col(9), s.record->Scant.tflan, Profile);
  }
  if (geometry.empty()) {
    NumberCell(target, chapter.mid(10, 11), result.Spacing, Length);
    NumberCell(target, chapter.mid(11, 12), result.Span, Length);
  }
  if (s.record != nullptr) {
    // -1: the panel's own bending efficiency.
    const PanelRecord& record = chapter.section.Panels[static_cast<std::size_t>(panel)];
    PrintCellCentered(target, chapter.col(13),
                      s.record->Beff == -1 ? PrintUtilities::Value(record.Bending) : PrintUtilities::Value(int(s.record->Beff)));
  }
}
} // namespace

QString StrakeNumber(const Chapter& chapter, int panel, int strake)
{
  const PanelRecord* record = Item(chapter.section.Panels, panel);
  const StrakeRecord* s = record != nullptr ? Item(record->Strakes, strake) : nullptr;
  return s != nullptr ? QString::number(s->AbsNo) : QString();
}

QString LongitudinalNumber(const Chapter& chapter, int panel, int stiffener)
{
  const KespRule::StiffResult& result = blockStiffResult(chapter, panel, stiffener);
  QString text = result.Kind == 2 ? QStringLiteral("C ") : QString();
  if (const OccurrenceRecord* occurrence = blockOccurrence(chapter, panel, result))
    text += QString::number(occurrence->AbsNu);
  return text;
}

void PrintStrake(const Chapter& chapter, int panel, int strake)
{
  PrintTarget& target = chapter.target;
  const KespRule::StrakeResult& r = blockStrakeResult(chapter, panel, strake);
  const KespRule::EppRecord* epp = Item(r.Epps, r.GoverningEpp);
  blockStart(chapter);

  strakeFirstLine(chapter, panel, strake, epp);
  afterFirstLine(target);

  const Missing& missing = chapter.missing;
  // The strake's own cause (no position code) stands before the chapter's
  // hull girder stress; the chapter's choice before both.
  const std::string own = missing.plating.empty() ? ElementNotComputed(r) : missing.plating;
  const std::string load = LoadThicknessNotComputed(missing, chapter.results, r);
  const std::string compression =
      !own.empty() ? own : !missing.stress.empty() ? missing.stress : KespRule::LocalResultCause::PlatingCompression(chapter.results, r);
  const std::string shearBuckling = !own.empty() ? own : !missing.shearBuckling.empty() ? missing.shearBuckling
                                                                                       : KespRule::LocalResultCause::PlatingShear(chapter.results, r);
  const KespRule::PanelNetScantlings* net = Item(chapter.results.Net, panel);
  if (const float* thickness = net != nullptr ? Item(net->Strakes, strake) : nullptr)
    NumberCell(target, chapter.col(2), *thickness, Stress);
  else if (!own.empty())
    ValueCell(target, chapter.col(2), 0.0f, Stress, own);
  // The thickness for the loads and its load case rest on the hull girder
  // stresses: without them, "N.C." and no case.
  if (load.empty())
    RatioMark(target, chapter.mid(3, 4), r.LoadRatio);
  ValueCell(target, chapter.col(5), r.LoadRounded, Stress, load);
  if (load.empty())
    strakeLoadCase(chapter, epp);
  PrintUtilities::NewLine(target);

  // The minimum thickness of the plate panel governing for the loads; of
  // the strake (the largest of its panels', as its window shows it) where
  // no panel governs or the governing one has none.
  const KespRule::CriterionValues& normal = r.HullGirderCriteria[1];
  // As the window: the grab allowance's neutral axis, or no minimum in the
  // rule for the plating's position.
  const float minimum = epp != nullptr && epp->MinimumRounded != 0.0f ? epp->MinimumRounded : r.MinimumRounded;
  namespace Cause = KespRule::LocalResultCause;
  const std::string minimumCause =
      !own.empty() ? own : minimum == 0.0f ? Cause::PlatingRuleMinimum(chapter.results, r) : Cause::PlatingMinimum(chapter.results, r);
  if (minimumCause.empty())
    RatioMark(target, chapter.mid(3, 4), r.MinimumRatio);
  ValueCell(target, chapter.col(5), minimum, Stress, minimumCause);
  ValueCell(target, chapter.col(6), normal.Stress, Stress, missing.normal);
  if (missing.normal.empty()) {
    RatioMark(target, chapter.mid(6, 7), normal.Ratio);
    NumberCell(target, chapter.col(7), normal.Allowable, Stress);
  }
  if (compression.empty()) {
    PrintCellCentered(target, chapter.col(10),
                      BucklingMinimumFlag(r, r.CompAppliedStress) != 0 ? QStringLiteral("MIN") : BucklingCaseName(r.CompCase));
    NumberCell(target, chapter.col(12), r.CompAppliedStress, Stress);
    // Over 1 both before and after the buckling tolerance.
    if (RatioExceeds(r.CompRatio) && RatioExceeds(r.CompRatioAccepted))
      PrintCellCentered(target, chapter.mid(12, 13), "*");
  }
  ValueCell(target, chapter.col(13), r.CompCriticalStress, Stress, compression);
  PrintUtilities::NewLine(target);

  const KespRule::CriterionValues& shear = r.HullGirderCriteria[3];
  if (missing.plating.empty())
    NumberCell(target, chapter.col(1), r.CorrosionAddition, Stress);
  ValueCell(target, chapter.col(6), shear.Stress, Stress, missing.shear);
  if (missing.shear.empty()) {
    RatioMark(target, chapter.mid(6, 7), shear.Ratio);
    NumberCell(target, chapter.col(7), shear.Allowable, Stress);
  }
  if (shearBuckling.empty()) {
    PrintCellRight(target, chapter.col(10), BucklingCaseName(r.CompCase));
    RatioMark(target, chapter.mid(12, 13), r.ShearRatio);
  }
  ValueCell(target, chapter.col(12), r.ShearStress, Stress, shearBuckling);
  ValueCell(target, chapter.col(13), r.ShearCritical, Stress, shearBuckling);
  PrintUtilities::NewLine(target);
  blockEnd(target);
}

void PrintStrakeCorroded(const Chapter& chapter, int panel, int strake)
{
  PrintTarget& target = chapter.target;
  const KespRule::StrakeResult& r = blockStrakeResult(chapter, panel, strake);
  const KespRule::EppRecord* epp = Item(r.Epps, r.GoverningEpp);
  blockStart(chapter);

  strakeFirstLine(chapter, panel, strake, epp);
  afterFirstLine(target);

  // The renewal thicknesses for the loads and for buckling rest on the hull
  // girder stress, and so does the governing one; the minimum does not.
  const std::string own = chapter.missing.plating.empty() ? ElementNotComputed(r) : chapter.missing.plating;
  const std::string stress = own.empty() ? chapter.missing.stress : own;
  // The largest renewal, and that for compression, rest on a thickness for
  // compression too.
  const std::string compression = stress.empty() ? KespRule::LocalResultCause::StrakeCompressionRenewal(chapter.results, r) : stress;
  const std::string largest = stress.empty() ? KespRule::LocalResultCause::StrakeRenewal(chapter.results, r) : stress;
  ValueCell(target, chapter.col(2), r.RenewalNet, Stress, largest);
  if (stress.empty()) {
    RatioMark(target, chapter.mid(3, 4), r.LoadRatio);
    NumberCell(target, chapter.col(5), r.RenewalYielding, Stress);
    strakeLoadCase(chapter, epp);
  } else {
    ValueCell(target, chapter.col(5), r.RenewalYielding, Stress, stress);
  }
  PrintUtilities::NewLine(target);

  // No renewal of a minimum the rule does not give.
  const std::string minimum =
      own.empty() && KespRule::LocalResultCause::StrakeMinimumRenewal(chapter.results, r) == KespRule::NoRuleMinimumText
          ? std::string(KespRule::NoRuleMinimumText)
          : own;
  if (minimum.empty())
    RatioMark(target, chapter.mid(3, 4), r.MinimumRatio);
  ValueCell(target, chapter.col(5), r.RenewalMinimum, Stress, minimum);
  ValueCell(target, chapter.col(6), r.RenewalCompression, Stress, compression);
  const std::string shearRenewal = stress.empty() ? KespRule::LocalResultCause::StrakeShearRenewal(chapter.results, r) : stress;
  ValueCell(target, chapter.col(7), r.RenewalShear, Stress, shearRenewal);
  PrintUtilities::NewLine(target);

  // In a reassessment the buckling ratios are those of the renewal
  // thicknesses for compression and shear buckling.
  const KespRule::CriterionValues& normal = r.HullGirderCriteria[1];
  const KespRule::CriterionValues& shear = r.HullGirderCriteria[3];
  const Missing& missing = chapter.missing;
  ValueCell(target, chapter.col(5), normal.Stress, Stress, missing.normal);
  if (missing.normal.empty())
    NumberCell(target, chapter.col(6), normal.Allowable, Stress);
  if (compression.empty())
    RatioMark(target, chapter.mid(6, 7), r.CompRatio);
  ValueCell(target, chapter.col(7), shear.Stress, Stress, missing.shear);
  if (missing.shear.empty())
    NumberCell(target, chapter.col(8), shear.Allowable, Stress);
  if (shearRenewal.empty())
    RatioMark(target, chapter.mid(8, 9), r.ShearRatio);
  PrintUtilities::NewLine(target);
  blockEnd(target);
}

void PrintLongitudinal(const Chapter& chapter, int panel, int stiffener)
{
  PrintTarget& target = chapter.target;
  const KespRule::StiffResult& r = blockStiffResult(chapter, panel, stiffener);
  const BlockScantling s = blockScantling(chapter, panel, r);
  blockStart(chapter);

  const Missing& missing = chapter.missing;
  // The stiffener's own moduli, shear area, spacing, span and corrosion
  // addition are worked out by the plating check or by the fatigue; after
  // a yielding check alone its block holds the hull girder criteria.
  const std::string geometry = chapter.results.Options.RunFlags[7] ? std::string() : missing.plating;
  longitudinalFirstLine(chapter, panel, r, s, geometry);
  afterFirstLine(target);

  const std::string own = missing.plating.empty() ? ElementNotComputed(r) : missing.plating;
  // The required modulus, the ultimate strength, the buckling and the
  // fatigue rest on the hull girder stress; the shear area on the
  // pressures alone.
  const std::string stress = own.empty() ? missing.stress : own;
  // The figures of the chapter computed, one of them may still lack a load
  // case to work it out (no pressure on the stiffener): the window's cause.
  namespace Cause = KespRule::LocalResultCause;
  const KespRule::RuleRunResults& run = chapter.results;
  const std::string modulus = stress.empty() ? Cause::StiffenerModulus(run, r) : stress;
  const std::string shearArea = own.empty() ? Cause::StiffenerShearArea(run, r) : own;
  const std::string ultimate = stress.empty() ? Cause::StiffenerUltimate(run, r) : stress;
  ValueCell(target, chapter.col(2), r.Modulus, Stress, geometry);
  if (modulus.empty())
    RatioMark(target, chapter.mid(3, 4), r.ModulusRatio);
  ValueCell(target, chapter.col(5), r.RequiredModulus, Stress, modulus);
  if (const KespRule::LoadCaseResult* loadCase = r.ModulusCase != 0 && modulus.empty() ? Item(r.Cases, r.ModulusCase) : nullptr) {
    NumberCell(target, chapter.col(6), loadCase->SigmaX1, Stress);
    NumberCell(target, chapter.col(7), loadCase->Ps, Stress);
    NumberCell(target, chapter.col(8), loadCase->Pw, Stress);
    PrintCellCentered(target, chapter.col(10), CaseLabel(*loadCase));
  }
  // The hull girder criteria of an ordinary stiffener, as its window shows
  // them: the normal stress, and the compression with the torsion results.
  const bool criteria = r.Kind == 1;
  if (criteria)
    hullGirderCriterion(chapter, r.HullGirderCriteria[1], missing.normal);
  PrintUtilities::NewLine(target);

  ValueCell(target, chapter.col(2), r.ShearArea, Stress, geometry);
  if (shearArea.empty())
    RatioMark(target, chapter.mid(3, 4), r.ShearAreaRatio);
  ValueCell(target, chapter.col(5), r.RequiredShearArea, Stress, shearArea);
  if (const KespRule::LoadCaseResult* loadCase = r.ShearAreaCase != 0 && shearArea.empty() ? Item(r.Cases, r.ShearAreaCase) : nullptr) {
    NumberCell(target, chapter.col(7), loadCase->Ps, Stress);
    NumberCell(target, chapter.col(8), loadCase->Pw, Stress);
    PrintCellCentered(target, chapter.col(10), CaseLabel(*loadCase));
  }
  if (criteria)
    hullGirderCriterion(chapter, r.HullGirderCriteria[2], missing.compression);
  PrintUtilities::NewLine(target);

  // The ultimate strength rests on the hull girder stress: without it,
  // "N.C." in place of the line's values.
  if (!ultimate.empty()) {
    ValueCell(target, chapter.col(5), 0.0f, Stress, ultimate);
  } else if (const KespRule::LoadCaseResult* loadCase = Item(r.UltCases, r.UltCase)) {
    RatioMark(target, chapter.mid(3, 4), r.UltRatio);
    NumberCell(target, chapter.col(5), r.UltCapacity, Stress);
    NumberCell(target, chapter.col(6), loadCase->SigmaX1, Stress);
    NumberCell(target, chapter.col(7), loadCase->Ps, Stress);
    NumberCell(target, chapter.col(8), loadCase->Pw, Stress);
    std::string label = loadCase->Label;
    label.erase(label.find_last_not_of(' ') + 1);
    QString text = QString::fromStdString(label);
    text += QStringLiteral("-");
    text += QString::fromStdString(CRuleKernel::LoadCaseName(loadCase->Kind, loadCase->Variant));
    text += QStringLiteral(" ");
    PrintCellCentered(target, chapter.col(10), text);
  }
  PrintUtilities::NewLine(target);

  if (geometry.empty())
    NumberCell(target, chapter.col(1), r.CM, Stress);
  if (chapter.results.Options.RunFlags[7]) {
    // The fatigue's stress ranges are hull girder stresses too; a detail
    // whose check stopped short has no governing entry and reads N.C.
    const std::string fatigue = KespRule::LocalResultCause::StiffenerFatigue(chapter.results, r);
    if (!KespRule::LocalResultCause::HasFatigueFigures(chapter.results, r)) {
      // No detail the rule checks: no fatigue line.
    } else if (!fatigue.empty()) {
      ValueCell(target, chapter.col(5), 0.0f, Stress, fatigue);
    } else {
      NumberCell(target, chapter.col(2), r.Modulus, Stress);
      NumberCell(target, chapter.col(5), r.FatigueModulus, Stress);
    }
  }
  const int k = r.BuckCase;
  const std::string buckling = stress.empty() ? Cause::StiffenerBuckling(run, r) : stress;
  if (!buckling.empty()) {
    ValueCell(target, chapter.col(13), 0.0f, Stress, buckling);
  } else if (k >= 1 && k <= 4) {
    const std::size_t i = static_cast<std::size_t>(k);
    PrintCellRight(target, chapter.col(10), r.BuckMark ? QStringLiteral("MIN") : BucklingCaseName(k));
    NumberCell(target, chapter.col(12), r.BuckApplied[i], Stress);
    RatioMark(target, chapter.mid(12, 13), r.BuckRatio[i]);
    NumberCell(target, chapter.col(13), r.BuckCritical[i], Stress);
  }
  blockEnd(target); // the fifth line is not ended
}

void PrintLongitudinalCorroded(const Chapter& chapter, int panel, int stiffener)
{
  PrintTarget& target = chapter.target;
  const KespRule::StiffResult& r = blockStiffResult(chapter, panel, stiffener);
  const BlockScantling s = blockScantling(chapter, panel, r);
  blockStart(chapter);

  // The stiffener's own modulus, spacing and span, its renewal modulus and
  // its web and flange renewals are worked out by the check of the
  // longitudinals; the renewal modulus rests on the hull girder stress too.
  // After a yielding check alone its block holds the hull girder criteria.
  const Missing& missing = chapter.missing;
  const std::string own = missing.plating.empty() ? ElementNotComputed(r) : missing.plating;
  const std::string stress = own.empty() ? missing.stress : own;
  longitudinalFirstLine(chapter, panel, r, s, own);
  afterFirstLine(target);

  const int markColumn = chapter.col(14) - 2;
  if (stress.empty())
    RatioMark(target, chapter.mid(3, 4), r.ModulusRatio);
  ValueCell(target, chapter.col(5), r.RenewalModulus, Stress, stress);
  if (const KespRule::LoadCaseResult* loadCase = r.ModulusCase != 0 && stress.empty() ? Item(r.Cases, r.ModulusCase) : nullptr) {
    NumberCell(target, chapter.col(6), loadCase->SigmaX1, Stress);
    NumberCell(target, chapter.col(7), loadCase->Ps, Stress);
    NumberCell(target, chapter.col(8), loadCase->Pw, Stress);
    PrintCellCentered(target, chapter.col(10), CaseLabel(*loadCase));
  }
  const KespRule::CriterionValues& normal = r.HullGirderCriteria[1];
  ValueCell(target, chapter.col(12), normal.Stress, Stress, missing.normal);
  if (missing.normal.empty()) {
    NumberCell(target, chapter.col(13), normal.Allowable, Stress);
    RatioMark(target, markColumn, normal.Ratio);
  }
  PrintUtilities::NewLine(target);

  const KespRule::CriterionValues& compression = r.HullGirderCriteria[2];
  ValueCell(target, chapter.col(7), r.WebRenewal.Thickness, Stress, own);
  if (own.empty())
    RatioMark(target, chapter.col(8) - 3, r.WebRenewal.Ratio);
  ValueCell(target, chapter.col(9), r.FlangeRenewal.Thickness, Stress, own);
  if (own.empty())
    RatioMark(target, chapter.col(10) - 3, r.FlangeRenewal.Ratio);
  ValueCell(target, chapter.col(12), compression.Stress, Stress, chapter.missing.compression);
  if (chapter.missing.compression.empty()) {
    NumberCell(target, chapter.col(13), compression.Allowable, Stress);
    RatioMark(target, markColumn, compression.Ratio);
  }
  PrintUtilities::NewLine(target);
  blockEnd(target);
}

} // namespace PrintLocalCriteria
