#pragma once
// What the last rule run computed, as the pages show it: a figure of a step
// that did not run reads "not computed" instead of the 0 its record starts
// with, and local results computed without hull-girder stress say so.
#include "SM_Tech_RunSteps.h"

#include <QString>
#include <vector>

class HtmlMan_Composer;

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

// The figures of the plating pages (strakes and plate panels) and of the
// stiffener pages (longitudinals, transverse stiffeners and spans) whose
// steps did not run, marked on any of their pages (a placeholder a page does
// not hold is passed over): hull-girder stresses, minimum and grab
// thicknesses, local yielding, buckling and fatigue.
void markPlatingNotComputed(HtmlMan_Composer& composer);
// `localYielding`: the step of the stiffener's kind (longitudinals or
// transverse stiffeners).
void markStiffenerNotComputed(HtmlMan_Composer& composer, Step localYielding);

// The note above local results computed without hull-girder stress (the
// hull-girder loads were not computed in the run); empty when they include
// it or when no local check ran.
QString localChecksNote();
// The same words as plain text, for the IACS tables; and the notes of a
// plating requirement formed without the local yielding or without the
// minimum and grab thicknesses.
extern const char* const smy_withoutHullGirderStress;
extern const char* const smy_withoutPlatingYielding;
extern const char* const smy_withoutMinimumThickness;

} // namespace HtmlRes_RunSteps
