#pragma once
// The hull girder checks at the section after the loads are known: rule
// section moduli and inertia against the actual ones, the bending stress,
// net (or corroded) moduli against a reference, and the ultimate moments
// against the design moments.

#include "BsdRecord.h"
#include "Ergon2000.h"
#include "RuleRunRecord.h"
#include "SectionRecord.h"

#include <array>
#include <string>

namespace KespRule::CManagerGlo {
// ModulusDeck .. TopPointZ of a properties record, in that order.
std::array<float, 9> ModulusGroup(const HullGirderResults& properties);

void ComputeRequirements(const BsdRecord& bsd, const SectionRecord& section, GlobalResults& global, const RunOptions& options);
// The requirements, HullGirderDone, and in a corroded run the moduli
// requirements at 90 %. Without the gross geometric properties nothing is
// checked: a TextException of NotComputedText, HullGirderDone unset.
void HullGirderCheck(const BsdRecord& bsd, const SectionRecord& section, GlobalResults& global, RunOptions& options);
// Why the hull girder check of the section cannot be made: the section
// named, and what its gross properties lack.
std::string NotComputedText(const SectionRecord& section, const HullGirderResults& gross);
void ModulusRatios(GlobalResults& global, const std::array<float, 9>& reference);
void UltimateStrengthCheck(const Ergon2000::TY_UltResult& result, GlobalResults& global, const SectionRecord& section,
                           const Ergon2000::TY_UltOptions& options);
} // namespace KespRule::CManagerGlo
