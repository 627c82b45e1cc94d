#include "__filter_STIFF_LOC.h"

#include "KE2_Block.h"
#include "KE2_Limits.h"
#include "SM.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "TextException.h"

void __filter_STIFF_LOC::Load()
{
  KE2_Block::loadOptional(
      myOwner, ClassName, "STIFF LOC header not found : The section won't have any longitudinal stiffener", [this] { return parseHeader(); },
      [this] {
        parseBody();
        createLongStiffeners();
      });
}

void __filter_STIFF_LOC::Save()
{
  KE2_Block::refuseSave();
}

bool __filter_STIFF_LOC::parseHeader()
{
  return KE2_Block::readHeader(*myOwner, ClassName, "------------------ STIFF LOC ------------------", true);
}

void __filter_STIFF_LOC::parseBody()
{
  KE2_Block::parseListBody(*myOwner, ClassName, true, [this](const char* line) { parseStiffLoc(line); });
}

void __filter_STIFF_LOC::parseStiffLoc(const char* line)
{
  GroupLine g;
  KE2_Block::scan(ClassName, "parseStiffLoc", line, "%lu %lu %lu %lu %lf %lu %lf %lu %lu %lu", {10},
                  {&g.panel, &g.ipan, &g.inod, &g.nstiff, &g.start, &g.coordType, &g.spacing, &g.direction, &g.side, &g.flange});
  KE2_Block::requirePanel(g.panel, ClassName, "parseStiffLoc");
  KE2_Limits::require(g.nstiff, KE2_Limits::stiffenerCount, ClassName, "parseStiffLoc", "Nstiff");
  KE2_Limits::require(g.start, KE2_Limits::offset, ClassName, "parseStiffLoc", "Start");
  KE2_Limits::require(g.spacing, KE2_Limits::offset, ClassName, "parseStiffLoc", "Spac");
  myGroups.push_back(g);
}

SM_Tech_Node* __filter_STIFF_LOC::findStartNode(std::uint32_t i)
{
  SM_Tech_Panel* panel = SM::findObj(SM_Tech_Panel(), myGroups[i].ipan);
  if (myGroups[i].inod == 0)
    throw TextException("Invalid intersected node in __filter_STIFF_LOC::findStartNode");
  return panel->nthNode(myGroups[i].inod - 1);
}

void __filter_STIFF_LOC::createLongStiffeners()
{
  KE2_Block::info("Creating longitudinals...");
  SM_Tech_LongStiffener* previous = nullptr;
  for (std::uint32_t i = 0; i < myGroups.size(); ++i) {
    const GroupLine& line = myGroups[i];
    SM_Tech_Panel* panel = SM::findObj(SM_Tech_Panel(), line.panel);
    SM_Tech_LongStiffGroup* group = SM::createObj(SM_Tech_LongStiffGroup());
    panel->addLongStiffGroup(group);
    SM_Tech_Node* start = nullptr;
    if (line.inod != 0) {
      start = findStartNode(i);
      previous = nullptr;
    }
    for (std::uint32_t j = 0; j < line.nstiff; ++j) {
      SM_Tech_LongStiffener* stiffener = SM::createObj(SM_Tech_LongStiffener());
      SM_Tech_Object* reference = start != nullptr ? static_cast<SM_Tech_Object*>(start) : previous;
      if (reference == nullptr)
        throw TextException("Invalid start object found in __filter_STIFF_LOC::createLongStiffeners");
      setStiffenerTie(stiffener, i, j, reference);
      stiffener->myIsOnLeftSide = line.side == 1;
      stiffener->myFlangeDirection = line.flange == 1;
      stiffener->myAngleFromZ = webAngle(line, *stiffener);
      previous = stiffener;
      start = nullptr;
      group->addLongStiffener(stiffener);
    }
  }
}

double __filter_STIFF_LOC::webAngle(const GroupLine& line, const SM_Tech_LongStiffener& stiffener) const
{
  const double pi = SM_GeomYZ::Pi;
  const SM_Tech_Panel* panel = SM::findObj(SM_Tech_Panel(), line.panel);
  const double s = panel->sAtPoint(stiffener.tie().point());
  double angle = 0.0;
  if (line.direction == 0) {
    angle = panel->angleAtS(s, true);
  } else if (line.direction == 1) {
    angle = panel->angleAtS(s, false) < pi ? pi / 2.0 : 3.0 * pi / 2.0;
  } else if (line.direction == 2) {
    const double a = panel->angleAtS(s, false);
    angle = a < pi / 2.0 || a > 3.0 * pi / 2.0 ? 0.0 : pi;
  } else {
    throw TextException("Invalid stiffener direction found in __filter_STIFF_LOC::createLongStiffeners");
  }
  if (!stiffener.myIsOnLeftSide)
    angle += pi;
  if (angle > 2.0 * pi)
    angle -= 2.0 * pi;
  return angle;
}

void __filter_STIFF_LOC::setStiffenerTie(SM_Tech_LongStiffener* stiffener, std::uint32_t i, std::uint32_t j, SM_Tech_Object* reference)
{
  const GroupLine& line = myGroups[i];
  const double d = j == 0 ? line.start : line.spacing;
  SM_Tech_Panel* panel = SM::findObj(SM_Tech_Panel(), line.panel);
  if (line.coordType == 3)
    stiffener->tie().setNode(findStartNode(i));
  else if (!KE2_Block::tieFromReference(stiffener->tie(), panel, line.coordType, d, reference))
    KE2_Block::fail("_e_invalidField", ClassName, "setStiffenerTie", "location type");
}
