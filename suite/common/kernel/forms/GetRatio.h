#pragma once
// GetRatio: the colour of an element by the ratio of its result to the rule
// value, in eight bands, as the ratio window of the section rule program
// chooses the family of criteria and the criterion.

#include "DrawingRecords.h"
#include "RatioResults.h"
#include "ResultClasses.h"
#include "RuleResultRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct BsdRecord;

// What the ratio window FM_Ratio shows and the colouring reads.
struct RatioWindow
{
  static constexpr int Bands = 8;
  int Family = -1;                        // CB_Ratio's index: 0 hull girder, 1 strakes, 2 stiffeners, 3 transverse
  std::string FamilyText;                 // CB_Ratio's text
  std::vector<bool> Options;              // OP_Ratio's values from index 0
  bool FirstOptionEnabled = true;         // OP_Ratio(0) enabled
  bool DetailedVisible = false;           // OP_Epp(1) visible
  bool DetailedChosen = false;            // OP_Epp(1) chosen
  std::array<std::string, Bands + 1> BandCaptions; // LB_Ratio 0 to 8
  std::array<std::uint32_t, Bands> BandColours;    // SH_Ratio 0 to 7, 0x00BBGGRR

  RatioWindow();
};

// The detailed-view flag of the ratio colouring, which the colouring keeps
// with the view options it colours.
struct RatioView
{
  bool Detailed = false;
};

namespace GetRatio {
// Element kinds the colouring asks about.
enum ElementKind : int { Strake = 3, Stiffener = 5, TransverseSpan = 7, Epp = 14, ExtraStiffener = 15 };

// The band limits 0.5 ... 1.0 and the band of a ratio (0 to 7; a ratio of
// 0.5 or less, negative ones too, is band 0).
inline constexpr std::array<float, 7> Limits{0.5f, 0.8f, 0.85f, 0.9f, 0.95f, 0.975f, 1.0f};
int Band(float ratio);

// The criterion code of the window: 100 × family + the chosen option, plus
// 1000 for the detailed view of the elementary plate panels; -1 when no
// family is chosen or the first option is disabled. The detailed flag is
// cleared when the window hides the detailed option.
int CriterionCode(const RatioWindow& window, RatioView& view);

// The colour and the legend words of a ratio the run did not compute, as
// the drawing paints it; the mark a tip puts before its cause.
inline constexpr std::uint32_t NotComputedColour = GrKesp::Drawing::NotComputedRatioColour;
inline constexpr const char* NotComputedText = GrKesp::Drawing::NotComputedRatioText;
inline constexpr const char* NotComputedMark = "N.C.";

// The ratio the code reads for the element: computed, not computed with
// its cause, or no part of the run when the element gets no ratio colour.
RatioFigure RatioOf(int code, const BsdRecord& ship, const SectionRecord& section, const RuleRunResults& results, const RatioResults& ratios,
              const RatioView& view, int elementKind, int panel, int a, int b);

// The band colour of the element's ratio, the neutral colour when the run
// did not compute it, or -1 when it gets none (the caller then uses its
// ordinary colour). The legend is loaded when empty, and says "not
// computed" once a ratio is.
std::int32_t RatioColour(const BsdRecord& ship, const SectionRecord& section, const RuleRunResults& results, const RatioResults& ratios,
                         ViewOptions& view, RatioView& ratioView, const RatioWindow& window, int elementKind, int panel, int a, int b);

// "N.C.: " and the cause of a ratio not computed; empty for any other.
std::string NotComputedTip(const RatioFigure& figure);

// The legend's "not computed" entry, added once after the bands; or taken
// out again.
void AddNotComputedLegend(ViewOptions& view);
void RemoveNotComputedLegend(ViewOptions& view);

// The index of the first chosen option of the window; 0 when none is.
std::int16_t SelectedRatioOption(const RatioWindow& window);

// The eight legend entries from the window's band colours and captions
// ("0 - 0.5" ... "1 - ∞"); entries the legend already has beyond the bands
// are kept.
void LoadColourLegend(ViewOptions& view, const RatioWindow& window);
} // namespace GetRatio
