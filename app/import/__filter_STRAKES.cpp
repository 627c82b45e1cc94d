#include "__filter_STRAKES.h"

#include "KE2_Block.h"
#include "KE2_Limits.h"
#include "MaterialZones.h"
#include "SM.h"
#include "SM_Tech_Material.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_GeomYZ_Point.h"
#include "SM_GeomYZ_Segment.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_Wall.h"
#include "SM_Tech_WeldJoint.h"
#include "TextException.h"
#include "__filter_MAIN.h"

#include <algorithm>
#include <cmath>

void __filter_STRAKES::Load()
{
  KE2_Block::loadMandatory(myOwner, ClassName, [this] {
    parseHeader();
    parseBody();
    createStrakes();
  });
}

void __filter_STRAKES::Save()
{
  KE2_Block::refuseSave();
}

void __filter_STRAKES::parseHeader()
{
  KE2_Block::readHeader(*myOwner, ClassName, "------------------ STRAKES ------------------", false);
}

void __filter_STRAKES::parseBody()
{
  // The block may be the last of the file.
  KE2_Block::parseListBody(*myOwner, ClassName, true, [this](const char* line) { parseStrake(line); });
}

void __filter_STRAKES::parseStrake(const char* line)
{
  StrakeLine s;
  KE2_Block::scan(ClassName, "parseStrake", line, "%lu %lf %lf %lu %lf %lf %lu", {7},
                  {&s.panel, &s.width, &s.thickness, &s.coordType, &s.holeStart, &s.holeBreadth, &s.material});
  KE2_Block::requirePanel(s.panel, ClassName, "parseStrake");
  KE2_Limits::require(s.width, KE2_Limits::offset, ClassName, "parseStrake", "Wid");
  // A strake of no width is discarded (the suite writes the strake it gives a
  // panel without one with width and thickness 0); a kept one has plating.
  const bool discarded = s.width < SM_GeomYZ::Confusion_Epsilon;
  KE2_Limits::require(s.thickness, discarded ? KE2_Limits::thickness : KE2_Limits::plateThickness, ClassName, "parseStrake", "Th");
  KE2_Limits::require(s.holeStart, KE2_Limits::length, ClassName, "parseStrake", "HLoc");
  KE2_Limits::require(s.holeBreadth, KE2_Limits::length, ClassName, "parseStrake", "HBr");
  s.fileLine = myOwner->lineCount();
  myStrakes.push_back(s);
}

bool __filter_STRAKES::isLastOfPanel(std::size_t i) const
{
  for (std::size_t j = i + 1; j < myStrakes.size(); ++j)
    if (myStrakes[j].panel == myStrakes[i].panel)
      return false;
  return true;
}

SM_Tech_Material* __filter_STRAKES::zoneMaterial(const SM_Tech_Strake& strake, const SM_Tech_Panel& panel) const
{
  // The one zone rule of every program that reads a section: the suite's
  // programs give the same strake the same material. The heights are taken
  // as they take them: the strake's ends, and every knuckle and every top or
  // bottom of an arc between them, found in one walk along the panel's
  // walls, so that a strake over a knuckle or a crown reaches what its ends
  // do not.
  const __filter_MAIN& main = *myOwner->mainReader();
  const SM_GeomYZ_Point start = strake.WJ1()->tie().point();
  const SM_GeomYZ_Point end = strake.WJ2()->tie().point();
  double zLow = std::min(start.Z(), end.Z()), zHigh = std::max(start.Z(), end.Z());
  const auto take = [&](double z) {
    zLow = std::min(zLow, z);
    zHigh = std::max(zHigh, z);
  };
  const double sStart = panel.sAtPoint(start), sEnd = panel.sAtPoint(end);
  const double sFrom = std::min(sStart, sEnd), sTo = std::max(sStart, sEnd);
  // The walls follow the panel from its start, each run either way.
  SM_GeomYZ_Point at = panel.pointAtZero();
  double s = 0.0;
  for (const SM_Tech_Wall* wall : panel.getWallList()) {
    const SM_GeomYZ_Segment& segment = *wall->segment();
    const bool reversed = segment.P2().distance(at) < segment.P1().distance(at);
    const double length = segment.length(), a = s, b = s + length;
    at = reversed ? segment.P1() : segment.P2();
    s = b;
    if (b < sFrom)
      continue;
    if (a > sTo)
      break;
    // The fraction along the segment of the panel's abscissa t, and back.
    const auto fraction = [&](double t) {
      const double f = length > 0.0 ? (t - a) / length : 0.0;
      return reversed ? 1.0 - f : f;
    };
    take(segment.pointAtS(fraction(std::max(a, sFrom))).Z());
    take(segment.pointAtS(fraction(std::min(b, sTo))).Z());
    if (const auto* arc = dynamic_cast<const SM_GeomYZ_ArcSegment*>(&segment)) {
      const SM_GeomYZ_Point centre = arc->getCenterPoint();
      const double r = std::fabs(arc->getRadius());
      for (const double dz : {r, -r}) {
        const SM_GeomYZ_Point extreme(centre.Y(), centre.Z() + dz);
        if (!segment.contains(extreme))
          continue;
        const double f = segment.sAtPoint(extreme);
        const double t = a + (reversed ? 1.0 - f : f) * length;
        if (t >= sFrom && t <= sTo)
          take(extreme.Z());
      }
    }
  }
  const MaterialZones::Zone where = MaterialZones::zoneOf(zLow, zHigh, main.mouldedDepth(), main.Mext(1), main.Mext(2));
  const std::int32_t zone = MaterialZones::materialOf(where, main.Mat(1), main.Mat(2), main.Mat(3));
  return SM::findObj(SM_Tech_Material(), static_cast<SM_Id>(zone));
}

void __filter_STRAKES::createStrakes()
{
  KE2_Block::info("Creating strakes...");
  SM_Tech_WeldJoint* previous = nullptr;
  for (std::size_t i = 0; i < myStrakes.size(); ++i) {
    const StrakeLine& line = myStrakes[i];
    if (line.width < SM_GeomYZ::Confusion_Epsilon) {
      KE2_Block::warning(KE2_Block::format("Strake %d on panel %d has Offset equal to 0.: it will be discarded", static_cast<int>(i),
                                           static_cast<int>(line.panel)));
      continue;
    }
    SM_Tech_Panel* panel = SM::findObj(SM_Tech_Panel(), line.panel);
    SM_Tech_Strake* strake = SM::createObj(SM_Tech_Strake());

    SM_Tech_WeldJoint* first = previous;
    if (panel->hasStrakes()) {
      // The strake goes on from the one made last, which must be this
      // panel's: the lines of a panel come together.
      if (panel->getStrakeList().back()->WJ2() != previous)
        KE2_Block::fail("_e_invalidField", ClassName, "createStrakes",
                        KE2_Block::format("strake lines of panel %lu are not consecutive", static_cast<unsigned long>(line.panel)).c_str());
    } else {
      first = SM::createObj(SM_Tech_WeldJoint());
      first->tie().setNode(panel->firstNode());
    }
    SM_Tech_WeldJoint* second = SM::createObj(SM_Tech_WeldJoint());
    if (isLastOfPanel(i)) {
      second->tie().setNode(panel->lastNode());
    } else if (!KE2_Block::tieFromReference(second->tie(), panel, line.coordType, line.width, first)) {
      throw TextException("Invalid coordinate type found in __filter_STRAKES::createStrakes");
    }
    strake->setWJ1(first);
    strake->setWJ2(second);

    strake->myt_Gross = line.thickness;
    strake->myBendEfficiency = static_cast<std::uint32_t>(std::trunc(panel->myDefaultBendEfficiency));
    strake->myShearEfficiency = static_cast<std::uint32_t>(std::trunc(panel->myDefaultShearEfficiency));
    strake->myHoleStart_s = line.holeStart;
    strake->myHoleBreadth = line.holeBreadth;
    if (line.material != 0) {
      const KE2_Block::LineObject of{"strake", KE2_Block::format("the strake on panel %lu", static_cast<unsigned long>(line.panel)),
                                     line.fileLine};
      strake->setMaterial(KE2_Block::lineMaterial(*myOwner, line.material, of, ClassName, "createStrakes"));
    } else {
      strake->setMaterial(zoneMaterial(*strake, *panel));
    }
    panel->addStrake(strake);

    const double holeEnd = line.holeStart + line.holeBreadth;
    if (holeEnd > 0.0 && holeEnd > strake->width() + SM_GeomYZ::Confusion_Epsilon)
      KE2_Block::error(KE2_Block::format("Hole on strake %lu exceeds strake boundaries: Calculation will probably raise errors",
                                         static_cast<unsigned long>(strake->Id())));
    previous = second;
  }
}
