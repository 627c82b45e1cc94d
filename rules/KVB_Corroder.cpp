#include "KVB_Corroder.h"

#include "KVB_ManagerHelpers.h"
#include "SM.h"
#include "SM_GeomYZ.h"
#include "SM_Tech.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "SM_Tech_TransvSpanResults.h"
#include "SM_Tech_TransvStiffener.h"
#include "SM_Tech_WeldJoint.h"
#include "TextException.h"
#include "__mlException.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <tuple>

namespace
{

using KVB_ManagerHelpers::logWarning;

// Stainless steel and aluminium need no minimum addition.
bool isCorrosionResistant(const SM_Tech_Material* material)
{
  const int type = material ? material->myType : 0;
  return type == 2 || type == 3 || type == 4;
}

// Both faces together, rounded up to half a millimetre, with the reserve.
double withReserve(double faces) { return SM_Tech::roundup05(faces) + SM_Tech::my_t_reserve; }

// The material of a stiffener, or none, named with what to mend: a stiffener
// without material (an old database holds none for some frames) has no
// corrosion addition, and the others are corroded all the same.
SM_Tech_Material* materialOrNamed(const SM_Tech_Stiffener& stiffener, const char* kind, const char* option)
{
  try {
    return stiffener.material();
  } catch (const TextException&) {
    char text[320];
    std::snprintf(text, sizeof text,
                  "%s %lu has no material, so its corrosion addition cannot be formed; enter its material, or leave the %s out "
                  "of the run",
                  kind, static_cast<unsigned long>(stiffener.Id()), option);
    logWarning(text);
    return nullptr;
  }
}

// Runs one step; a failure it throws is logged as a warning and swallowed.
void guarded(const std::function<void()>& step)
{
  try {
    step();
  } catch (const TextException& e) {
    logWarning(e.what());
  }
}
} // namespace

KVB_Corroder::KVB_Corroder(SM_Tech_Section* section, const SM_BSD& bsd) : mySection(section), myBSD(&bsd)
{
  checkValidity();
}

void KVB_Corroder::checkValidity() const
{
  if (mySection == nullptr)
    throw TextException("Invalid section found in KVB_Corroder::checkValidity");
}

void KVB_Corroder::Corrode()
{
  guarded([this] { corrodeStrakes(); });
  guarded([this] { corrodeLongStiffeners(); });
  guarded([this] { corrodeTransvStiffeners(); });
}

void KVB_Corroder::corrodeStrakes()
{
  bool missing = false;
  for (SM_Tech_Panel* panel : mySection->getPanelList()) {
    for (SM_Tech_Strake* strake : panel->getStrakeList()) {
      SM_Tech_Material* material = strake->material();
      double t_C = isCorrosionResistant(material) ? 0.0 : 2.0;
      const double s1 = strake->panel()->sAtPoint(strake->WJ1()->tie().point());
      const double s2 = strake->panel()->sAtPoint(strake->WJ2()->tie().point());
      for (SM_Tech_Epp* epp : strake->eppList()) {
        const SM_Tech_Panel* eppPanel = epp->panel();
        const double e1 = eppPanel->sAtPoint(epp->tie1().point());
        const double e2 = eppPanel->sAtPoint(epp->tie2().point());
        double a = s1;
        if (s1 <= e1)
          a = e1;
        else if (e2 + SM_GeomYZ::Confusion_Epsilon < s1)
          throw TextException("An epp disjoint from its strake found in KVB_Corroder::corrodeStrakes (before)");
        double b = s2;
        if (s2 >= e2)
          b = e2;
        else if (e1 - SM_GeomYZ::Confusion_Epsilon > s2)
          throw TextException("An epp disjoint from its strake found in KVB_Corroder::corrodeStrakes (after)");

        SM_Tech_Compartment* left = nullptr;
        SM_Tech_Compartment* right = nullptr;
        try {
          std::tie(left, right) = epp->compartmentsLR();
        } catch (const TextException& e) {
          logWarning(e.what());
        }
        if (left == nullptr || right == nullptr) {
          missing = true;
          continue;
        }
        const SM_GeomYZ_Point origin = eppPanel->pointAtZero();
        const SM_GeomYZ_Point Pa = eppPanel->pointAtS(a, origin);
        const SM_GeomYZ_Point Pb = eppPanel->pointAtS(b, origin);
        const double angleA = eppPanel->angleAtS(a, false);
        const double angleB = eppPanel->angleAtS(b, false);
        try {
          const bool rightBallast = right->myMainDest == 1;
          const bool leftBallast = left->myMainDest == 1;
          const double La = left->getCorrosionOneSide(Pa, strake, angleA, material, rightBallast, *myBSD);
          const double Lb = left->getCorrosionOneSide(Pb, strake, angleB, material, rightBallast, *myBSD);
          const double Ra = right->getCorrosionOneSide(Pa, strake, angleA, material, leftBallast, *myBSD);
          const double Rb = right->getCorrosionOneSide(Pb, strake, angleB, material, leftBallast, *myBSD);
          t_C = std::max({t_C, withReserve(La + Ra), withReserve(Lb + Rb)});
        } catch (const TextException& e) {
          logWarning(e.what());
        }
      }
      strake->results()->myt_C = t_C;
    }
  }
  if (missing)
    logWarning("During corrosion some compartments have been found not defined: at least min. corrosion has been "
         "assumed for relevant strake(s)");
}

void KVB_Corroder::corrodeLongStiffeners()
{
  bool missing = false;
  for (SM_Tech_Panel* panel : mySection->getPanelList()) {
    for (SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList()) {
      for (SM_Tech_LongStiffener* stiffener : group->getLongStiffList()) {
        SM_Tech_Material* material = materialOrNamed(*stiffener, "Longitudinal Stiffener", "longitudinals");
        if (material == nullptr)
          continue;
        double c = 0.0;
        SM_Tech_Compartment* comp = nullptr;
        try {
          comp = stiffener->compartmentIn();
        } catch (const TextException&) {
          missing = true;
        }
        if (comp != nullptr) {
          try {
            const double c1 =
                comp->getCorrosionOneSide(stiffener->tie().point(), stiffener, material, *myBSD);
            c = c1 > 0.0 ? c1 : 0.0;
          } catch (const TextException& e) {
            logWarning(e.what());
          }
        }
        stiffener->results()->myt_C = withReserve(2.0 * c);
      }
    }
  }
  if (missing)
    logWarning("During corrosion some compartments have been found not defined: at least min. corrosion has been "
         "assumed for relevant stiffener(s)");
}

void KVB_Corroder::corrodeTransvStiffeners()
{
  bool missing = false;
  for (SM_Tech_Panel* panel : mySection->getPanelList()) {
    for (SM_Tech_TransvStiffener* stiffener : panel->getTransvStiffList()) {
      SM_Tech_Material* material = materialOrNamed(*stiffener, "Transverse Stiffener", "transverse stiffeners");
      if (material == nullptr)
        continue;
      const bool flangedVariant = stiffener->myScantling.type() == SM_Tech::scant_TVariant;
      const double minimum = flangedVariant && !isCorrosionResistant(material) ? 1.0 : 0.0;
      for (SM_Tech_TransvSpan* span : stiffener->spanList()) {
        SM_Tech_Compartment* comp = nullptr;
        try {
          comp = span->compartmentIn();
        } catch (const TextException&) {
          missing = true;
        }
        const SM_Tech_Panel* eppPanel = span->epp()->panel();
        const SM_GeomYZ_Point start = span->startPoint();
        const SM_GeomYZ_Point end = span->endPoint();
        const double angleStart = eppPanel->angleAtS(eppPanel->sAtPoint(start), false);
        const double angleEnd = eppPanel->angleAtS(eppPanel->sAtPoint(end), false);
        double c = minimum;
        if (comp != nullptr) {
          try {
            const double cStart = comp->getCorrosionOneSide(start, span, angleStart, material, *myBSD);
            const double cEnd = comp->getCorrosionOneSide(end, span, angleEnd, material, *myBSD);
            c = std::max({minimum, cStart, cEnd});
          } catch (const TextException& e) {
            logWarning(e.what());
            c = minimum;
          }
        }
        span->results()->myt_C = withReserve(2.0 * c);
      }
    }
  }
  if (missing)
    logWarning("During corrosion some compartments have been found not defined: at least min. corrosion has been "
         "assumed for relevant stiffener's span(s)");
}

void KVB_Corroder::Check_Symmetry_of_Corrosion()
{
  const auto firstSection = []() -> SM_Tech_Section* {
    if (SM::SectionSet().empty())
      throw TextException("Invalid section found in __checkEppPressureSymmetry::__findMirrored");
    return *SM::SectionSet().begin();
  };
  const SM_Tech_Section* section = firstSection();
  for (const SM_Tech_Panel* panel : section->getPanelList()) {
    for (SM_Tech_Strake* strake : panel->getStrakeList()) {
      const SM_GeomYZ_Point m1 = strake->WJ1()->tie().point().mirrorByY(0.0);
      const SM_GeomYZ_Point m2 = strake->WJ2()->tie().point().mirrorByY(0.0);
      SM_Tech_Strake* mirrored = nullptr;
      for (const SM_Tech_Panel* other : firstSection()->getPanelList()) {
        for (SM_Tech_Strake* candidate : other->getStrakeList()) {
          if (candidate->WJ1()->tie().point().isCoincident(m1) && candidate->WJ2()->tie().point().isCoincident(m2)) {
            mirrored = candidate;
            break;
          }
        }
        if (mirrored)
          break;
      }
      if (mirrored == nullptr) {
        (ML::__mlException<ML::__mlError>() << "No (mirrored) strake found for strake " << (unsigned long)strake->Id())
            .log();
      } else if (std::fabs(strake->results()->myt_C - mirrored->results()->myt_C) > SM_GeomYZ::Confusion_Epsilon) {
        (ML::__mlException<ML::__mlError>() << "Corrosion found not symmetric for strakes "
                                            << (unsigned long)strake->Id() << " and "
                                            << (unsigned long)mirrored->Id())
            .log();
      }
    }
  }
}
