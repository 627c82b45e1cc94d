// The elements of one panel's zones: a stiffener with its plating for each
// stiffener zone, a hard corner for each hard-corner zone, a transversely
// framed plate (or a hard corner, when its frames are no closer than its
// plate panel is broad) for each piece of gap plating. Breadths and heights
// go from m to mm here.
//
// A zone whose element cannot be built (no strake, no material, data its
// formula refuses) stops nothing: it is built with the curve that applies to
// it, or left out when nothing can be built, and the section notes it for
// the run's one warning, with the zone's place.

#include "SM_GeomYZ.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_StrakeResults.h"
#include "TextException.h"
#include "ULT_Common.h"
#include "ULT_HardCorner.h"
#include "ULT_PanelBuilder.h"
#include "ULT_Section.h"
#include "ULT_UnstiffenedPlate.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace {

double breadthOf(const ULT_zone& zone)
{
  return std::fabs(zone.s2 - zone.s1) * 1000.0;
}

// The strake under the zone's point, or the text when there is none.
SM_Tech_Strake* strakeOf(SM_Tech_Panel::Abscissas& abscissas, const ULT_zone& zone, bool before, const char* text)
{
  SM_Tech_Strake* strake = abscissas.strakeAtPoint(zone.point, before);
  if (strake == nullptr)
    throw TextException(text);
  return strake;
}

// Strake and net hull-girder plate thickness of a hard corner or a piece of
// framed plating; the strake is the one ending at the zone's point unless
// the zone starts there.
struct Plating
{
  SM_Tech_Strake* strake;
  SM_Tech_Material* material;
  double t_p;
};

Plating platingOf(SM_Tech_Panel::Abscissas& abscissas, const ULT_zone& zone, const char* strakeText, const char* materialText)
{
  const SM_Tech_Panel& panel = abscissas.panel();
  const bool before = !zone.point.isCoincident(panel.pointAtS(zone.s1, panel.pointAtZero()));
  SM_Tech_Strake* strake = strakeOf(abscissas, zone, before, strakeText);
  const double t_p = breadthOf(zone) > SM_GeomYZ::Confusion_Epsilon ? strake->results()->t_Net_HG(strake->myt_Gross) : 0.0;
  SM_Tech_Material* material = strake->material();
  if (material == nullptr)
    throw TextException(materialText);
  return {strake, material, t_p};
}

double middleZ(const SM_Tech_Panel& panel, const ULT_zone& zone)
{
  return panel.pointAtS((zone.s1 + zone.s2) / 2.0, panel.pointAtZero()).Z() * 1000.0;
}

double efficiency(std::uint32_t percent)
{
  return double(percent) / 100.0;
}

// Appends what `build` builds for the zone; when it fails, what `standIn`
// builds instead (it returns what it assumed, "" for nothing built), and
// notes the substitution. The elements get the zone's place either way.
template <class Build, class StandIn>
void appendOrStandIn(ULT_Section& section, const ULT_Section::Place& place, Build build, StandIn standIn)
{
  const std::size_t first = section.Get_Elements().size();
  try {
    build();
  } catch (const TextException& failure) {
    std::string assumed;
    try {
      assumed = standIn();
    } catch (const TextException&) {
      assumed.clear();
    }
    section.Note_Substitute(first, failure.what(), assumed);
  }
  section.Set_Place(first, place);
}

ULT_Section::Place placeOf(const SM_Tech_Panel& panel, const ULT_zone& zone, std::string what)
{
  return {long(panel.Id()), std::min(zone.s1, zone.s2), std::max(zone.s1, zone.s2), std::move(what)};
}
} // namespace

double ULT_PanelBuilder::__spanOf(SM_Tech_Panel::Abscissas& abscissas, const ULT_zone& zone)
{
  const SM_Tech_Epp* epp = abscissas.eppAtPoint(zone.point, abscissas.sAtPoint(zone.point) > SM_GeomYZ::Confusion_Epsilon);
  if (epp == nullptr)
    throw TextException("Invalid epp found in ULT_PanelBuilder::__spanOf");
  return epp->yzLen();
}

void ULT_PanelBuilder::__generateLs(const SM_Tech_Panel& panel, ULT_Section& section) const
{
  SM_Tech_Panel::Abscissas abscissas(panel);
  for (const ULT_zone& zone : m_LsZones) {
    auto* stiffener = dynamic_cast<SM_Tech_LongStiffener*>(zone.object);
    const std::string what = stiffener != nullptr ? "stiffener " + std::to_string(stiffener->Id()) + " with its plating" : "stiffener";
    // What the stand-in needs: the stiffener's profile and plating together.
    struct Parts
    {
      double z, A_s, A_p, R_s, E_s, R_p, E_p, efficiency;
    };
    std::optional<Parts> parts;
    appendOrStandIn(
        section, placeOf(panel, zone, what),
        [&] {
          if (stiffener == nullptr)
            throw TextException("Invalid long. stiffener found in ULT_PanelBuilder::__generateLs");
          // A stiffener at the very start of the panel takes the strake starting there.
          const bool before = !(abscissas.sAtPoint(zone.point) < SM_GeomYZ::Confusion_Epsilon);
          SM_Tech_Strake* strake = strakeOf(abscissas, zone, before, "Invalid strake found in ULT_PanelBuilder::__generateLs");
          const double b = breadthOf(zone);
          const double t_p = b > SM_GeomYZ::Confusion_Epsilon ? stiffener->plateThicknessHG() : 0.0;
          SM_Tech_Material* stiffMaterial = stiffener->material();
          SM_Tech_Material* plateMaterial = strake->material();
          if (stiffMaterial == nullptr || plateMaterial == nullptr)
            throw TextException("Invalid material found in ULT_PanelBuilder::__generateLs");

          const SM_Tech_Scantling net = stiffener->results()->scantling_Net_HG(stiffener->myScantling, strake->results()->myt_C);
          // Height of the centroid of profile and plating together, mm.
          const double z_P = zone.point.Z() * 1000.0;
          const double z_s = z_P + net.getCG().rotateBy(-stiffener->myAngleFromZ).Z();
          const double A_s = net.getArea();
          const double A = A_s + b * t_p;
          ULT_Common::requirePositive(A, "Stiffener area with its plating found <= 0. in ULT_PanelBuilder::__generateLs");
          const double z = (A_s * z_s + b * t_p * z_P) / A;
          parts = Parts{z,
                        A_s,
                        b * t_p,
                        stiffMaterial->myR_eH,
                        stiffMaterial->myE,
                        plateMaterial->myR_eH,
                        plateMaterial->myE,
                        efficiency(stiffener->myBendEfficiency)};

          section.Add_ULT_LongStiffener(net, stiffMaterial->myR_eH, stiffMaterial->myE, stiffener->unreducedSpan() * 1000.0, z, t_p, b,
                                        plateMaterial->myR_eH, plateMaterial->myE, stiffener, efficiency(stiffener->myBendEfficiency));
        },
        [&]() -> std::string {
          // Without its materials, or with a bending efficiency out of
          // range, nothing stands in: it is left out.
          if (!parts || !(parts->efficiency >= 0.0 && parts->efficiency <= 1.0000000001))
            return "";
          // Profile and plating as one hard corner: their area, their
          // area-weighted yield stress and modulus.
          const Parts& p = *parts;
          const double A = p.A_s + p.A_p;
          section.Append(ULT_HardCorner::Carrying(p.z, p.efficiency * A, (p.A_s * p.R_s + p.A_p * p.R_p) / A,
                                                  (p.A_s * p.E_s + p.A_p * p.E_p) / A, stiffener));
          return "a hard corner with its plating (elastic-perfectly plastic, no buckling)";
        });
  }
}

void ULT_PanelBuilder::__generateHc(const SM_Tech_Panel& panel, ULT_Section& section) const
{
  SM_Tech_Panel::Abscissas abscissas(panel);
  for (const ULT_zone& zone : m_HcZones)
    appendOrStandIn(
        section, placeOf(panel, zone, "hard corner"),
        [&] {
          const Plating p = platingOf(abscissas, zone, "Invalid strake found in ULT_PanelBuilder::__generateHc",
                                      "Invalid material found in ULT_PanelBuilder::__generateHc");
          section.Add_ULT_HardCorner(middleZ(panel, zone), p.t_p, breadthOf(zone), p.material->myR_eH, p.material->myE, nullptr,
                                     efficiency(p.strake->myBendEfficiency));
        },
        [] { return std::string(); });
}

void ULT_PanelBuilder::__generateTsp(const SM_Tech_Panel& panel, ULT_Section& section) const
{
  SM_Tech_Panel::Abscissas abscissas(panel);
  for (const ULT_zone& zone : m_TspZones) {
    std::optional<Plating> plating;
    double plateBreadth = 0.0;
    appendOrStandIn(
        section, placeOf(panel, zone, "framed plating"),
        [&] {
          plating = platingOf(abscissas, zone, "Invalid strake found in ULT_PanelBuilder::__generateTsp",
                              "Invalid material found in ULT_PanelBuilder::__generateTsp");
          const Plating& p = *plating;
          const double frameSpacing = panel.spanAtPoint(zone.point) * 1000.0;
          plateBreadth = __spanOf(abscissas, zone) * 1000.0;
          const double z = middleZ(panel, zone);
          const double b = breadthOf(zone);
          const double eff = efficiency(p.strake->myBendEfficiency);
          // Frames no closer than the plate panel is broad leave it as stiff as a
          // hard corner.
          if (plateBreadth > 0.0 && frameSpacing / plateBreadth < 1.0)
            section.Add_ULT_TransvFramePlate(frameSpacing, plateBreadth, z, p.t_p, b, p.material->myR_eH, p.material->myE, nullptr, eff);
          else
            section.Add_ULT_HardCorner(z, p.t_p, b, p.material->myR_eH, p.material->myE, nullptr, eff);
        },
        [&]() -> std::string {
          if (!plating)
            return "";
          // Plating without frames to speak of (no frame spacing) is a plate
          // between its longitudinal supports.
          const Plating& p = *plating;
          const double z = middleZ(panel, zone);
          const double b = breadthOf(zone);
          const double eff = efficiency(p.strake->myBendEfficiency);
          if (plateBreadth > 0.0 && p.t_p > 0.0) {
            section.Append(std::make_unique<ULT_UnstiffenedPlate>(plateBreadth, z, p.t_p, b, p.material->myR_eH, p.material->myE, nullptr, eff));
            return "a plate element without stiffener, " + ULT_Common::fixedText(plateBreadth, 0) + " mm broad between its longitudinal supports";
          }
          section.Add_ULT_HardCorner(z, p.t_p, b, p.material->myR_eH, p.material->myE, nullptr, eff);
          return "a hard corner (elastic-perfectly plastic, no buckling)";
        });
  }
}
