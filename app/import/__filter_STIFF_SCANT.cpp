#include "__filter_STIFF_SCANT.h"

#include "KE2_Block.h"
#include "KE2_Limits.h"
#include "SM.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "__filter_BSD.h"

#include <cmath>
#include <set>

void __filter_STIFF_SCANT::Load()
{
  KE2_Block::loadOptional(
      myOwner, ClassName, "STIFF SCANT header not found : The section won't have any longitudinal stiffener", [this] { return parseHeader(); },
      [this] {
        parseBody();
        setScantlings();
      });
}

void __filter_STIFF_SCANT::Save()
{
  KE2_Block::refuseSave();
}

bool __filter_STIFF_SCANT::parseHeader()
{
  return KE2_Block::readHeader(*myOwner, ClassName, "------------------ STIFF SCANT ------------------", true);
}

void __filter_STIFF_SCANT::parseBody()
{
  KE2_Block::parseListBody(*myOwner, ClassName, true, [this](const char* line) { parseStiffScant(line); });
}

void __filter_STIFF_SCANT::parseStiffScant(const char* line)
{
  StiffLine s;
  std::int32_t group = 0, connection = 0;
  Profile& p = s.profile;
  Profile& b = s.bracketProfile;
  KE2_Block::scan(ClassName, "parseStiffScant", line, "%lu %lu %lf %lf %lf %lf %lu %lu %lu %lf %lu %lf %lu %lf %lf %lf %lf %lu", {10, 12, 17, 18},
                  {&s.panel, &p.type, &p.hWeb, &p.tWeb, &p.hFlange, &p.tFlange, &s.material, &group, &s.bendEff, &s.spanReduction, &s.bracket,
                   &s.bracketLength, &b.type, &b.hWeb, &b.tWeb, &b.hFlange, &b.tFlange, &connection});
  KE2_Block::requirePanel(s.panel, ClassName, "parseStiffScant");
  p.requireWithinLimits(ClassName, "parseStiffScant", "");
  KE2_Limits::require(s.spanReduction, KE2_Limits::span, ClassName, "parseStiffScant", "SpanR");
  KE2_Limits::require(s.bracketLength, KE2_Limits::span, ClassName, "parseStiffScant", "BrLen");
  b.requireWithinLimits(ClassName, "parseStiffScant", "bracket ");
  // -1 is the suite's mark for the panel's efficiency; another negative
  // value is no efficiency.
  if (s.bendEff < -1)
    KE2_Block::fail("_e_invalidField", ClassName, "parseStiffScant", "bending efficiency");
  s.fileLine = myOwner->lineCount();
  myLines.push_back(s);
}

std::uint32_t __filter_STIFF_SCANT::firstStiffOfPanel(std::uint32_t panelId) const
{
  std::uint32_t i = 0;
  while (i < myLines.size() && myLines[i].panel != panelId)
    ++i;
  return i;
}

void __filter_STIFF_SCANT::setScantlings()
{
  const std::int32_t bulbStandard = myOwner->bsdReader()->bulbStandard();
  std::set<const SM_Tech_LongStiffener*> completed;
  for (std::uint32_t i = 0; i < myLines.size(); ++i) {
    const StiffLine& line = myLines[i];
    SM_Tech_Panel* panel = SM::findObj(SM_Tech_Panel(), line.panel);
    const std::uint32_t nth = i - firstStiffOfPanel(line.panel);
    SM_Tech_LongStiffener* stiffener = panel->nthLongStiff(nth);
    stiffener->mySpanRed = line.spanReduction;
    if (line.material > 0) {
      const KE2_Block::LineObject of{"longitudinal",
                                     KE2_Block::format("longitudinal %lu on panel %lu", static_cast<unsigned long>(nth + 1),
                                                       static_cast<unsigned long>(line.panel)),
                                     line.fileLine};
      stiffener->setMaterial(KE2_Block::lineMaterial(*myOwner, line.material, of, ClassName, "setScantlings"));
    } else {
      // The strake under the stiffener; at the panel's start, the one that
      // starts there.
      const SM_GeomYZ_Point& at = stiffener->tie().point();
      const bool before = !(panel->sAtPoint(at) < SM_GeomYZ::Confusion_Epsilon);
      stiffener->setMaterial(panel->strakeAtPoint(at, before)->material());
    }
    if (line.bracket != 0) {
      // A longitudinal's bracket profile carries no bulb standard (a frame's does).
      stiffener->myBracket1.myScantling = line.bracketProfile.grossScantling(SM_Tech::bulb_None);
      stiffener->myBracket1.myLength = line.bracketLength;
      if (line.bracket == 2)
        stiffener->myBracket2 = stiffener->myBracket1;
    }
    stiffener->myBendEfficiency = line.bendEff >= 0 && line.bendEff <= 100 ? static_cast<std::uint32_t>(line.bendEff)
                                                                           : static_cast<std::uint32_t>(std::trunc(panel->myDefaultBendEfficiency));
    stiffener->myShearEfficiency = static_cast<std::uint32_t>(std::trunc(panel->myDefaultShearEfficiency));
    stiffener->myScantling = line.profile.grossScantling(bulbStandard);
    completed.insert(stiffener);
  }

  // Lines of a panel that do not come together, or too few lines for a
  // panel, would leave stiffeners with no profile at all.
  for (const SM_Tech_Panel* panel : KE2_Block::firstSection(ClassName, "setScantlings").getPanelList())
    for (std::uint32_t n = 0; const SM_Tech_LongStiffGroup* group : panel->getLongStiffGroupList())
      for (const SM_Tech_LongStiffener* stiffener : group->getLongStiffList()) {
        if (completed.count(stiffener) == 0)
          KE2_Block::fail("_e_invalidField", ClassName, "setScantlings",
                          KE2_Block::format("no scantling line for stiffener %lu of panel %lu", static_cast<unsigned long>(n + 1),
                                            static_cast<unsigned long>(panel->Id()))
                              .c_str());
        ++n;
      }
}
