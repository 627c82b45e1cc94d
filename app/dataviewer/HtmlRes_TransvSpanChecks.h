#pragma once
// The values of a span's checks as its check table shows them; the span's
// summary and report row and the transverse stiffener's pages show the same
// placeholders the same way. Each needs the span's stiffener and results.
class HtmlMan_Composer;
class SM_Tech_TransvSpan;
class SM_Tech_TransvStiffener;

namespace HtmlRes_TransvSpanChecks {

// Spacing, span, gross and net thicknesses, attached plating, proportions.
void fillScantlings(HtmlMan_Composer& composer, const SM_Tech_TransvSpan& span);
// "myt_web_A_Net_min" (the span's net web, red below the stiffener's rounded
// requirement), "my_rounded_t_web_R_Net_min", "myt_web_R_Net_min".
void fillMinWeb(HtmlMan_Composer& composer, const SM_Tech_TransvSpan& span);
// "my_w_A_Net_Local" red below "my_w_R_Net_Local", and the governing
// pressure with its source and links (or unavailable).
void fillModulus(HtmlMan_Composer& composer, const SM_Tech_TransvSpan& span);
// The same for the shear area ("_Ash_").
void fillShear(HtmlMan_Composer& composer, const SM_Tech_TransvSpan& span);
// The three yielding checks of the span: minimum web, modulus and shear.
void fillYieldChecks(HtmlMan_Composer& composer, const SM_Tech_TransvSpan& span);
// The twelve values of the governing lateral buckling, or unavailable.
void fillBuckling(HtmlMan_Composer& composer, const SM_Tech_TransvSpan& span);
// Whether the span's governing buckling case is stored.
bool hasBucklingCase(const SM_Tech_TransvSpan& span);

// The profile and material cells of the report rows: "myType",
// "myStandard", the gross web and flange, "myMaterial",
// "myMinimumYieldStress".
void fillReportProfile(HtmlMan_Composer& composer, const SM_Tech_TransvStiffener& stiffener);

} // namespace HtmlRes_TransvSpanChecks
