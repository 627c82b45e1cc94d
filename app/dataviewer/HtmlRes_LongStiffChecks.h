#pragma once
// The values of a longitudinal stiffener's checks as its results overview
// shows them; the summary and the report rows show the same placeholders the
// same way and set their own differences before.
class HtmlMan_Composer;
class SM_Tech_LongStiffener;
class SM_Tech_LongStiffResults;

namespace HtmlRes_LongStiffChecks {

// Where the buckling ratios come from: the governing buckling records (the
// overview) or the stored governing ratios (the summary).
enum class Ratios { FromRecords, Stored };

void fill(HtmlMan_Composer& composer, const SM_Tech_LongStiffener& stiffener, SM_Tech_LongStiffResults& results, Ratios ratios);

} // namespace HtmlRes_LongStiffChecks
