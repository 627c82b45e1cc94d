#pragma once
// What the last rule run computed, as the pages show it: a figure of a step
// that did not run reads "not computed" instead of the 0 its record starts
// with, and local results computed without hull-girder stress say so.
#include "SM_Tech_RunSteps.h"

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

class HtmlMan_Composer;
class SM_Tech_Epp;
class SM_Tech_Strake;

namespace HtmlRes_RunSteps {

using Step = SM_Tech_RunSteps::Step;

// The steps of the current section's results; every step counts as computed
// when there is no section or no results (the pages then say so themselves).
SM_Tech_RunSteps current();
bool computed(Step step);

// Unless `isComputed`, marks the placeholders "not computed", so that the
// values set after it find nothing to replace; answers `isComputed`. Longer
// placeholders are marked first: one that begins another ("myI_CG_y",
// "myI_CG_yz") is never marked inside it.
bool markUnless(HtmlMan_Composer& composer, bool isComputed, const std::vector<const char*>& placeholders);

// Which requirements of a strake's plating the run computed: the minimum
// and grab thicknesses, the local yielding thickness (with the hull-girder
// stress where it rests on it), and the plate's requirement, the largest of
// them. An actual thickness is checked (red below) only against a
// requirement computed.
struct PlatingRequirements
{
  bool minimum = true;
  bool localYielding = true;
  bool thickness = true;
};
PlatingRequirements platingRequirements(const SM_Tech_Strake& strake);

// The figures of the plating pages (strakes and plate panels) and of the
// stiffener pages (longitudinals, transverse stiffeners and spans) whose
// steps did not run, marked on any of their pages (a placeholder a page does
// not hold is passed over): hull-girder stresses, minimum and grab
// thicknesses, local yielding (with what it rests on: a requirement that
// takes the hull-girder stress is not computed without the loads), buckling
// and fatigue.
// `epp`: the plate panel a page shows, whose own buckling check it reads
// (the strake's, from all its plate panels, when none).
void markPlatingNotComputed(HtmlMan_Composer& composer, const SM_Tech_Strake& strake, const SM_Tech_Epp* epp = nullptr);
// `localYielding`: the step of the stiffener's kind (longitudinals or
// transverse stiffeners); `bendEfficiency`: the member's, which decides
// whether its modulus rests on the hull-girder stress; `bucklingCause`: why
// the member's own buckling check was not made, `fatigueCause` its fatigue
// check, each empty when it was (SM_Tech_MemberChecks).
void markStiffenerNotComputed(HtmlMan_Composer& composer, Step localYielding, std::uint32_t bendEfficiency = 0,
                              const std::string& bucklingCause = {}, const std::string& fatigueCause = {});

// What a row of a member's load-case tables (a load case or loading
// condition) holds that the run computed: the hull-girder stresses of the
// local checks, the pressures, the local yielding requirement that may rest
// on the hull-girder stress (a plate's thickness, a stiffener's modulus),
// the shear area, buckling and fatigue.
struct LoadRowSteps
{
  bool hullGirderStress = true;
  bool pressures = true;
  bool requirement = true;
  bool shearArea = true;
  bool buckling = true;
  bool fatigue = true;
};
LoadRowSteps loadRowSteps(Step localYielding, std::uint32_t bendEfficiency, const std::string& bucklingCause = {},
                          const std::string& fatigueCause = {});

// One row of a member's load-case tables (a load case or loading condition):
// the hull-girder stresses, the pressures, the local yielding requirements
// (the modulus or thickness "W"/"t" cells, the shear areas), the buckling
// and the fatigue cells of the steps that did not run. `localYielding` and
// `bendEfficiency` as above.
void markLoadRowNotComputed(HtmlMan_Composer& row, Step localYielding, std::uint32_t bendEfficiency = 0,
                            const std::string& bucklingCause = {}, const std::string& fatigueCause = {});

// The note above local results computed without hull-girder stress (the
// hull-girder loads were not computed in the run); empty when they include
// it or when no local check ran.
// With the member's `bucklingCause` and `fatigueCause` (SM_Tech_MemberChecks)
// it also says why the member's buckling or fatigue figures read "not
// computed".
QString localChecksNote(const std::string& bucklingCause = {}, const std::string& fatigueCause = {});
// Its words, which give the cause of each requirement marked for want of
// the hull-girder stress.
extern const char* const smy_localChecksNote;
// The words before a member's own cause of its buckling not computed.
extern const char* const smy_bucklingNotComputed;
extern const char* const smy_fatigueNotComputed;
// The same words as plain text, for the IACS tables; and the notes of a
// plating requirement formed without the local yielding or without the
// minimum and grab thicknesses.
extern const char* const smy_restsOnHullGirderStress;
extern const char* const smy_withoutPlatingYielding;
extern const char* const smy_withoutMinimumThickness;

} // namespace HtmlRes_RunSteps
