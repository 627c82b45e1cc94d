// The words shown for the coded values of a section, and the constant
// tables of the fatigue data: stress concentration factors of the detail
// types, and the joint, direction, penetration, factor and toe angle of the
// weld classes.

#include "DLL_GrKesp.h"
#include "MCompute.h"
#include "SuiteProgram.h"

#include <array>

namespace {
// Looks a code up by its position in the list, so the order of the texts is the code: the first
// text answers code 0. A negative code, or one past the last text, gives an empty string.
std::string pick(int code, std::initializer_list<const char*> texts)
{
  // The size is cast to int so that the comparison stays signed; both bounds must hold before the
  // list is indexed below.
  if (code < 0 || code >= static_cast<int>(texts.size()))
    return "";
  return texts.begin()[code];
}

// Number 0 stands for "no text" in the weld table and is answered here without asking the
// catalogue. Weld classes 8 and 9 rely on this, having no stress direction.
std::string catalogue(int number)
{
  return number == 0 ? std::string() : DLL_GrKesp::FormatRes(number);
}

struct WeldClass
{
  int joint, direction, penetration; // catalogue numbers, 0 for none
  float factor, groundFactor;
  // Used directly as an index into the section's ToeAngle, so it must stay a valid index there.
  int toeAngle; // which of the section's two toe angles
};

// Weld classes 1 to 9.
constexpr std::array<WeldClass, 9> WeldClasses{{
    {3800, 3803, 3807, 2.1f, 1.85f, 1},
    {3800, 3803, 3808, 2.1f, 1.85f, 1},
    {3800, 3804, 3807, 2.4f, 2.1f, 1},
    {3800, 3804, 3808, 4.5f, 3.95f, 1},
    {3801, 3803, 3809, 1.8f, 1.6f, 2},
    {3801, 3805, 3809, 2.15f, 1.9f, 2},
    {3801, 3806, 3809, 4.5f, 3.95f, 2},
    {3802, 0, 3807, 2.1f, 1.85f, 2},
    {3802, 0, 3808, 2.35f, 2.05f, 2},
}};

// The row of the class in force, or null when there is none. Any non-zero own class hides the
// default, even one out of range: own 12 with default 3 gives null, not class 3.
const WeldClass* weldClass(int own, int byDefault)
{
  const int used = own != 0 ? own : byDefault;
  // Class n sits at index n - 1. The limit 9 repeats the size of WeldClasses, so the two must
  // change together.
  return used >= 1 && used <= 9 ? &WeldClasses[std::size_t(used - 1)] : nullptr;
}

// One row of either detail table. The 13-type table leaves klWatertight at 0, and
// DetailStressFactors doesn't read it.
struct Factors
{
  float kh, kl, klWatertight;
};

// Detail types 1 to 13 of the section rules.
constexpr std::array<Factors, 13> DetailFactors{{{1.3f, 1.65f, 0},
                                                 {1.2f, 1.4f, 0},
                                                 {1.15f, 1.4f, 0},
                                                 {1.15f, 1.35f, 0},
                                                 {1.1f, 1.35f, 0},
                                                 {1.3f, 1.55f, 0},
                                                 {1.25f, 1.5f, 0},
                                                 {1.25f, 1.5f, 0},
                                                 {1.2f, 1.45f, 0},
                                                 {1.15f, 1.15f, 0},
                                                 {1.1f, 1.1f, 0},
                                                 {1.1f, 1.1f, 0},
                                                 {1.05f, 1.05f, 0}}};

// Detail types 1 to 21 of the bulk-carrier rules.
constexpr std::array<Factors, 21> DetailFactors21{{{1.1f, 1.65f, 1.5f},   {1.1f, 1.4f, 1.3f},    {1.05f, 1.4f, 1.3f},
                                                   {1.1f, 1.35f, 1.3f},   {1.05f, 1.35f, 1.3f},  {1.1f, 1.55f, 1.45f},
                                                   {1.05f, 1.5f, 1.4f},   {1.1f, 1.5f, 1.4f},    {1.05f, 1.45f, 1.35f},
                                                   {1.05f, 1.15f, 1.1f},  {1.05f, 1.1f, 1.05f},  {1.1f, 1.1f, 1.1f},
                                                   {1.05f, 1.05f, 1.05f}, {1.05f, 1.15f, 1.1f},  {1.05f, 1.1f, 1.05f},
                                                   {1.05f, 1.6f, 1.6f},   {1.05f, 1.55f, 1.55f}, {1.05f, 1.75f, 1.75f},
                                                   {1.05f, 1.3f, 1.3f},   {1.05f, 1.95f, 1.95f}, {1.05f, 1.7f, 1.7f}}};
} // namespace

std::string MCompute::SoftToeName(int code)
{
  // The bulkhead calculation names the connection as its connection check does.
  if (SuiteProgram::state().BulkheadCalculation)
    return pick(code, {"Without Soft toe", "Soft toe"});
  return pick(code, {"No Soft toe", "Soft toe"});
}

std::string MCompute::DeckLoadTypeText(int type)
{
  // In this mode codes 2 to 6 take fixed English words, the others resource texts. Code 0 gives
  // text 125 here but 124 in the normal mode, and code 7 has a text of its own only here.
  if (SuiteProgram::state().MilitaryMode) {
    static const char* const military[] = {"Operational Rooms", "Cabins, baggage rooms, etc.", "Storage for mineral water, etc.",
                                           "Galley and other storages", "Ammunition storages"};
    switch (type) {
    case 0:
      return DLL_GrKesp::GetResString(125);
    case 1:
      return DLL_GrKesp::GetResString(118);
    case 7:
      return DLL_GrKesp::GetResString(122);
    default:
      // Type 2 takes military[0] and type 6 military[4]; the range test keeps negative and larger
      // codes out of the array.
      return type >= 2 && type <= 6 ? military[type - 2] : DLL_GrKesp::GetResString(125);
    }
  }
  if (type >= 1 && type <= 6)
    return DLL_GrKesp::GetResString(118 + (type - 1)); // 118 to 123
  // Type 0 gives text 124; negative types and those above 6 give 125.
  return DLL_GrKesp::GetResString(type == 0 ? 124 : 125);
}

std::string MCompute::TyreDirectionText(int code)
{
  return pick(code, {"Tyre parallel to the plate", "Tyre perpendicular to the plate", "Both tyre direction"});
}

std::string MCompute::AxleCaseText(int code)
{
  return pick(code, {"Single axle case", "Double axle case"});
}

std::string MCompute::WheelConfigText(int code)
{
  return pick(code, {"Single wheel", "Double wheel", "Triple wheel"});
}

void MCompute::DetailStressFactors(int type, float& kh, float& kl)
{
  // Both results are cleared first, so an unknown type returns 0 for each rather than the caller's
  // earlier values.
  kh = kl = 0.0f;
  if (type >= 1 && type <= 13) {
    kh = DetailFactors[std::size_t(type - 1)].kh;
    kl = DetailFactors[std::size_t(type - 1)].kl;
  }
}

void MCompute::DetailStressFactors21(int type, float& kh, float& kl, bool watertight)
{
  kh = kl = 0.0f;
  if (type >= 1 && type <= 21) {
    const Factors& f = DetailFactors21[std::size_t(type - 1)];
    kh = f.kh;
    // Only kl depends on tightness: type 1 gives kh 1.1 with kl 1.65, or 1.5 when watertight. For
    // types 16 to 21 the two kl values are equal.
    kl = watertight ? f.klWatertight : f.kl;
  }
}

std::string MCompute::JointTypeText(int own, int byDefault)
{
  const WeldClass* weld = weldClass(own, byDefault);
  return weld ? catalogue(weld->joint) : std::string();
}

std::string MCompute::StressDirectionText(int own, int byDefault)
{
  const WeldClass* weld = weldClass(own, byDefault);
  return weld ? catalogue(weld->direction) : std::string();
}

std::string MCompute::PenetrationText(int own, int byDefault)
{
  const WeldClass* weld = weldClass(own, byDefault);
  return weld ? catalogue(weld->penetration) : std::string();
}

std::string MCompute::GrindText(int own, int byDefault)
{
  // An own code of 0 defers to the default; any other own code decides alone, so an own 3 gives an
  // empty text whatever the default is.
  switch (own != 0 ? own : byDefault) {
  case 1:
    return DLL_GrKesp::FormatRes(3810);
  case 2:
    return DLL_GrKesp::FormatRes(3811);
  default:
    return "";
  }
}

// Class and grinding are resolved separately, so an own class may be combined with the default
// grinding and the reverse. Without a valid class the factor is 0, which a caller must not divide
// by.
float MCompute::WeldClassFactor(int ownClass, int ownGrind, int defaultClass, int defaultGrind)
{
  const WeldClass* weld = weldClass(ownClass, defaultClass);
  if (!weld)
    return 0.0f;
  // The default grinding counts only when the own code is 0. For class 3, own 0 with default 1
  // gives 2.1, while own 2 with default 1 gives 2.4.
  const bool ground = ownGrind == 1 || (ownGrind == 0 && defaultGrind == 1);
  return ground ? weld->groundFactor : weld->factor;
}

float MCompute::WeldToeAngle(int ownClass, const SectionRecord& section)
{
  // The section's OptFull serves as the default class. Class 4 then reads ToeAngle[1] and class 5
  // ToeAngle[2]; with no valid class the angle is 0.
  const WeldClass* weld = weldClass(ownClass, section.Main.OptFull);
  return weld ? section.Main.ToeAngle[std::size_t(weld->toeAngle)] : 0.0f;
}

std::string MCompute::DirectionText(int dir)
{
  // Codes 0 to 2 give texts 274 to 276; the side texts follow directly at 277.
  return dir >= 0 && dir <= 2 ? DLL_GrKesp::GetResString(274 + dir) : std::string();
}

std::string MCompute::SideText(int side)
{
  // Sides count from 1, so side 1 gives text 277 and side 2 text 278; 0 gives an empty string.
  return side == 1 || side == 2 ? DLL_GrKesp::GetResString(276 + side) : std::string();
}

std::string MCompute::FlangeText(int flange)
{
  // The code is signed: 1 gives text 279, -1 text 280, and anything else, 0 included, an empty
  // string.
  if (flange == 1)
    return DLL_GrKesp::GetResString(279);
  return flange == -1 ? DLL_GrKesp::GetResString(280) : std::string();
}

std::string MCompute::AxisText(int cot)
{
  // Codes 3 and 4 share text 273, so the code can't be recovered from the word shown.
  switch (cot) {
  case 1:
    return DLL_GrKesp::GetResString(271);
  case 2:
    return DLL_GrKesp::GetResString(272);
  case 3:
  case 4:
    return DLL_GrKesp::GetResString(273);
  default:
    return "";
  }
}
