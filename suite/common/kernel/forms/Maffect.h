#pragma once
// Maffect: the display colour and line width of every drawable element of
// a section for a view mode, and for the check views the legend that
// explains the colours. The drawing library then only draws what the
// records say.

#include "BsdRecord.h"
#include "DrawingRecords.h"
#include "GetRatio.h"
#include "RatioResults.h"
#include "RuleResultRecord.h"
#include "SectionRecord.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

// What the colouring reads besides the section and the view options: the
// ship (materials, rule length) and, after a rule run, its results (whose
// elementary panel and occurrence colours it writes), the ratios and the
// ratio window. A missing one leaves the elements that need it alone.
// A program with a colouring of its own for the panels of its default views
// gives it as PanelColours (section, panel, current-panel flag, mode,
// options); it then replaces Maffect::SetPanelColors.
struct ColourInputs
{
  using PanelColouring = std::function<void(SectionRecord&, int, bool, std::int32_t, const ViewOptions&)>;

  const BsdRecord* Bsd = nullptr;
  RuleRunResults* Results = nullptr;
  const RatioResults* Ratios = nullptr;
  const RatioWindow* Window = nullptr;
  RatioView* Ratio = nullptr;
  PanelColouring PanelColours = {};
};

namespace Maffect {
// View modes with a colouring of their own.
enum Mode : std::int32_t {
  Materials = 7, Bending = 8, CheckSpan = 10, CheckThickness = 12, CheckStiffScant = 14, CheckPosCode = 15, Ratio = 22,
  CheckTransSpac = 23, CheckBrackScant = 27, CheckBrackLen = 28, CheckEffSpan = 29, CheckTrans = 30, CheckStiffSpanRed = 31,
  TypeConnection = 35, StiffConn = 36
};

// A value of a check view: a number or a text.
using Value = std::variant<double, std::string>;
using ValueList = std::vector<Value>;

// The colours, widths and legend of the section for the mode. A section
// without panels is left as it is, legend included.
void AffectColors(SectionRecord& section, ViewOptions& options, std::int32_t mode, const ColourInputs& inputs = {});
// The default colours of one panel (1-based).
void SetPanelColors(SectionRecord& section, int panel, bool isCurrent, std::int32_t mode, const ViewOptions& options,
                    const ColourInputs& inputs = {});

// Item n of the list, or RGB(255, 128, 128) outside it.
std::uint32_t ItemColour(int n, const std::vector<std::uint32_t>& items);
// The colour of a bending efficiency band.
std::uint32_t BendingColour(int code, const std::vector<std::uint32_t>& items);
bool IsInList(const ValueList& list, const Value& value, float tol);
void AddDistinct(ValueList& list, const Value& value, float tol);
// The item colour of the value's place in the list: a first entry of 0 (a
// seed) takes item 0, the others items 1, 2 ... cycling through 1 to 15;
// black for a value the list does not hold.
std::uint32_t ColourOfValue(const Value& value, const ValueList& list, const std::vector<std::uint32_t>& items, float tol);
// Numbers before texts, numbers ascending, texts by character code.
void SortValues(ValueList& list);

// The check views.
void ColourByMaterial(SectionRecord& section, ViewOptions& options, const BsdRecord& bsd);
void ColourByBending(SectionRecord& section, ViewOptions& options);
void ColourBySpan(SectionRecord& section, ViewOptions& options, bool effective);
void ColourByThickness(SectionRecord& section, ViewOptions& options);
void ColourByStiffScantling(SectionRecord& section, ViewOptions& options, const BsdRecord& bsd, bool brackets);
void ColourByPositionCode(SectionRecord& section, ViewOptions& options);
void ColourByTransverse(SectionRecord& section, ViewOptions& options, const BsdRecord& bsd, bool scantling);
void ColourByStiffLength(SectionRecord& section, ViewOptions& options, bool brackets);
void ColourByStiffSoftToe(SectionRecord& section, ViewOptions& options);
void ColourByTransSoftToe(SectionRecord& section, ViewOptions& options);
void ColourByRatio(const BsdRecord& bsd, SectionRecord& section, RuleRunResults& results, const RatioResults& ratios, ViewOptions& options,
                   const RatioWindow& window, RatioView& ratioView);
} // namespace Maffect

namespace Minul {
// The catalogue name of a panel type (position) code 0 to 23, else "Unknown".
std::string PanelTypeName(std::int32_t code);
} // namespace Minul
