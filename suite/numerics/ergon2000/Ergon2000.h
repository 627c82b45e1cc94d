#pragma once
// Ergon 2000: the hull girder ultimate bending strength of one transverse
// section by the incremental-iterative method. The section is cut into plate
// and stiffener elements, each following a load-shortening curve; the
// curvature grows in 100 steps in hogging and in sagging, and at each step
// the neutral axis balances the axial forces and the bending moments are
// summed.
//
// The records are those the section rule program fills: the same fields,
// units and limits, held by value; plate k and stiffener k at index k - 1,
// section value n at index n - 1. Booleans are -1 for true and 0 for false;
// only their bit 0 is read. Units: mm, mm2, mm4, N/mm2, N.mm; the moments of
// the result are in kN.m.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Ergon2000 {
constexpr int MaxPlates = 700;
constexpr int MaxStiffeners = 700;
constexpr int MaterialCount = 6;
// The curvature range of a run: 100 steps up to 1.5 times the yield
// curvature. A run whose moment has not passed its maximum there goes on in
// the same steps up to StepLimit (3 times the yield curvature) and stops as
// soon as it has passed it.
constexpr int StepCount = 100;
constexpr int StepLimit = 200;

// One plate element: a strip of plating between two end points, possibly
// with a curved part between two limit points.
struct TY_UltPlate
{
  std::int16_t MaterialCode = 1; // 1 to 6
  float Area = 0.0f;
  std::int16_t Stiffener1 = 0; // 1-based index into Stiffeners, 0 = none
  std::int16_t Stiffener2 = 0;
  float Span = 0.0f;
  float Y1 = 0.0f;
  float Z1 = 0.0f;
  float S1 = 0.0f; // curvilinear abscissa along the panel
  float Y2 = 0.0f;
  float Z2 = 0.0f;
  float S2 = 0.0f;
  float ThicknessGross = 0.0f;
  float ThicknessNet = 0.0f;
  float Breadth = 0.0f;
  std::int16_t Curved = 0; // Boolean: the plate has a curved part
  float Radius = 0.0f;
  float CentreY = 0.0f;
  float CentreZ = 0.0f;
  float LimitY1 = 0.0f;
  float LimitZ1 = 0.0f;
  float LimitS1 = 0.0f;
  float LimitY2 = 0.0f;
  float LimitZ2 = 0.0f;
  float LimitS2 = 0.0f;
  float CarriedStiffenerArea = 0.0f; // taken with the plate in the stiffened-panel modes
  std::int16_t Transverse = 0;       // Boolean: transversely stiffened plating
  // 0 off the centre line (mirrored for a half section); 2 or 3 a
  // centre-line plate whose missing stiffener link is completed with a
  // mirror image; any other value a centre-line plate.
  std::int32_t MirrorCode = 0;
};

// One longitudinal stiffener without its plating.
struct TY_UltStiffener
{
  std::int16_t MaterialCode = 1; // 1 to 6
  float CentroidY = 0.0f;
  float CentroidZ = 0.0f;
  float Area = 0.0f;
  std::int16_t Plate1 = 0; // 1-based index into Plates, 0 = none
  std::int16_t Plate2 = 0;
  float Span = 0.0f;
  float FootY = 0.0f; // where the stiffener meets the plating
  float FootZ = 0.0f;
  float FootS = 0.0f;
  std::int16_t ProfileType = 0; // 1 flat bar, 2 bulb, 3 angle, 4 tee
  float WebHeight = 0.0f;
  float WebThicknessGross = 0.0f;
  float WebThicknessNet = 0.0f;
  float FlangeBreadth = 0.0f;
  float FlangeThicknessGross = 0.0f;
  float FlangeThicknessNet = 0.0f;
  float InertiaY = 0.0f; // about the profile's own axis parallel to the plating, mm4
  float InertiaZ = 0.0f;
  // 0 off the centre line (mirrored for a half section); 1 a centre-line
  // stiffener whose missing plate link is completed with a mirror image; any
  // other value a centre-line stiffener.
  std::int32_t MirrorCode = 0;
};

// The section: its elements and 30 section values (1 and 2 the moments of
// inertia about the horizontal and the vertical axis, 3 and 5 the hogging
// bending moments, 10 the depth, 18 to 23 the yield stresses and 24 to 29
// the Young's moduli of materials 1 to 6). The counts say how many entries
// of the lists are read; the lists may be longer, never shorter.
struct TY_UltSection
{
  std::int16_t MirrorHalf = -1; // Boolean: the elements describe one half
  std::int16_t PlateCount = 0;
  std::vector<TY_UltPlate> Plates;
  std::int16_t StiffenerCount = 0;
  std::vector<TY_UltStiffener> Stiffeners;
  std::array<float, 30> SectionValues{};
};

// The run options. Solution: 1 elastic ideally plastic, 2 standard (each
// element its own failure mode), 3 to 6 one failure mode for every element
// (plate, beam-column, flexural-torsional, local). MomentOption, what stays
// fixed while the curvature grows: 1 the vertical or 2 the horizontal
// bending moment (Ratio in N.mm), 3 the horizontal/vertical or 4 the
// vertical/horizontal moment ratio, 5 the horizontal/vertical or 6 the
// vertical/horizontal curvature ratio.
struct TY_UltOptions
{
  std::int32_t Solution = 2;
  std::int32_t MomentOption = 5;
  float Ratio = 0.0f;
  std::int16_t NetScantling = 0; // Boolean: net thicknesses
};

using StepValues = std::array<float, StepLimit + 1>; // steps 0 to StepLimit

// The moment-curvature curves of both runs and how far each came. Statuses
// are 1 when their condition was met, else 2: "before" when the run passed
// its maximum (maximumPassed), "after" when it also came to the end of its
// range (step 100, or the step of the extended range at which it passed its
// maximum) without a failed step. Fields a run does not reach keep what the
// caller put there.
struct TY_UltResult
{
  float CurvatureMax = 0.0f; // 1/mm, at step 100
  StepValues HogVertical{};
  StepValues HogHorizontal{};
  StepValues HogMoment{};
  StepValues SagVertical{};
  StepValues SagHorizontal{};
  StepValues SagMoment{}; // negative
  float HogMaximum = 0.0f;
  float SagMaximum = 0.0f;
  float HogNeutralAxis = 0.0f;
  float SagNeutralAxis = 0.0f;
  std::int16_t status_yield_moment_evaluation = 0;
  std::int16_t status_neutral_axis_initialization = 0;
  std::int16_t status_hogging_before_ultimate_bending_moment = 0;
  std::int16_t status_sagging_before_ultimate_bending_moment = 0;
  std::int16_t status_hogging_after_ultimate_bending_moment = 0;
  std::int16_t status_sagging_after_ultimate_bending_moment = 0;
  std::int32_t HogLastStep = 0; // 1 to StepLimit: beyond 100 the range was extended
  std::int32_t SagLastStep = 0;
  // Why a run stopped at the step after its last one, short of the end of
  // its range ("the force balance has no sign change ..."); empty when it
  // came to its end.
  std::string HogStopCause;
  std::string SagStopCause;
};

// How a run's curve stands at its last step. The largest |moment| of steps
// 1 to lastStep and its step; the maximum is passed when the moment has
// fallen clearly from it: the last two steps both more than MaximumMargin
// below it, or the moment lower at each of the last ConfirmingFalls steps
// after it. A single dip that the next step recovers from passes nothing,
// and the step after the last is never taken for a fall.
inline constexpr double MaximumMargin = 0.01;
inline constexpr int ConfirmingFalls = 3;
struct RunMaximum
{
  int step = 0; // 0: no step
  float moment = 0.0f;
  bool passed = false;
};
RunMaximum maximumOf(const StepValues& moments, int lastStep);

// The curvature (1/mm) that the fixed moment of options 1 and 2 adds to
// every step: Ratio (N.mm) over the Young's modulus of element 1 (the first
// plate's material, the first stiffener's when there is no plate) times the
// moment of inertia (mm4) about the axis it bends; 0 for the other options
// and for a section without elements or with a material code out of range.
// Step i of a run has the curvature i/100 of CurvatureMax plus this one
// (for every step of the range, extended or not).
double fixedMomentCurvature(const TY_UltSection& section, const TY_UltOptions& options);

// The version of this interface, 0.003.
float getergon2000version();

// What of the input lies outside the records' limits (the field named), as
// `ergon2000` refuses it; nothing for an input it computes.
std::optional<std::string> InputFault(const TY_UltSection& section, const TY_UltOptions& options);

// Computes the ultimate strength of the section with the options, writes the
// result and the trace file "33" in the user's own temporary folder. Input outside the
// records' limits is refused before any work: a message names the field,
// the six statuses become 2 and nothing else of the result changes.
void ergon2000(const TY_UltSection& section, TY_UltResult& result, const TY_UltOptions& options);
} // namespace Ergon2000
