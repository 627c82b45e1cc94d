#include "__filter_COMPARTMENTS.h"

#include "KE2_Block.h"
#include "KE2_Limits.h"
#include "KE2_Text.h"
#include "SM.h"
#include "SM_Tech_Compartment.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "TextException.h"
#include "__filter_COMPLINES.h"

namespace
{
// The values of the geometry line that the compartment receives, by their
// position from 0, and what bounds them; the others are read and dropped.
struct GeometryField
{
  int position;
  const char* name;
  const KE2_Limit& limit;
};

const GeometryField geometryFields[] = {
    {0, "length", KE2_Limits::dimension},
    {2, "breadth", KE2_Limits::dimension},
    {4, "x of the centre of gravity", KE2_Limits::coordinate},
    {5, "y of the centre of gravity", KE2_Limits::coordinate},
    {6, "z of the centre of gravity", KE2_Limits::coordinate},
    {7, "z of the bottom", KE2_Limits::coordinate},
    {8, "z of the top", KE2_Limits::coordinate},
    {9, "height", KE2_Limits::dimension},
    {10, "y of the highest point R1", KE2_Limits::coordinate},
    {11, "z of the highest point R1", KE2_Limits::coordinate},
    {12, "y of the highest point R2", KE2_Limits::coordinate},
    {13, "z of the highest point R2", KE2_Limits::coordinate},
    {14, "y of the highest point P1", KE2_Limits::coordinate},
    {15, "z of the highest point P1", KE2_Limits::coordinate},
    {16, "y of the highest point P2", KE2_Limits::coordinate},
    {17, "z of the highest point P2", KE2_Limits::coordinate},
    {18, "x of the start", KE2_Limits::coordinate},
};
} // namespace

__filter_COMPARTMENTS::__filter_COMPARTMENTS(Filter_KE2* owner) : lineHandlers(9, nullptr), myOwner(owner)
{
  lineHandlers[1] = &__filter_COMPARTMENTS::parseName;
  lineHandlers[2] = &__filter_COMPARTMENTS::parsePanelNodes;
  lineHandlers[3] = &__filter_COMPARTMENTS::parseTypeAndMainDest;
  lineHandlers[4] = &__filter_COMPARTMENTS::parseGeometry;
  lineHandlers[5] = &__filter_COMPARTMENTS::parseLoadType;
  lineHandlers[6] = &__filter_COMPARTMENTS::parseLoadFeatures;
  lineHandlers[7] = &__filter_COMPARTMENTS::skipLine;
  lineHandlers[8] = &__filter_COMPARTMENTS::parseAlternateLoad;
}

void __filter_COMPARTMENTS::Load()
{
  KE2_Block::loadOptional(
      myOwner, ClassName, "COMPARTMENTS header not found : The section won't have any compartment", [this] { return parseHeader(); },
      [this] {
        for (;;) {
          resetCompartment();
          parseBody();
          createCompartment();
          const char* next = myOwner->readLine();
          myOwner->unreadLine();
          if (next == nullptr || Filter_KE2::isBlockEnd(next))
            return;
        }
      });
}

void __filter_COMPARTMENTS::Save()
{
  KE2_Block::refuseSave();
}

bool __filter_COMPARTMENTS::parseHeader()
{
  return KE2_Block::readHeader(*myOwner, ClassName, "------------------ COMPARTMENTS ------------------", true);
}

void __filter_COMPARTMENTS::parseBody()
{
  firstDataLine = KE2_Block::skipLeadingComments(*myOwner, ClassName, "parseBody");
  const std::uint32_t lines = myOwner->compLinesReader()->linesPerCompartment();
  // Positions count physical lines of the record, blank and comment lines
  // included; a record ends after its lines, at the latest after 8.
  for (;;) {
    const char* line = myOwner->readLine();
    if (line == nullptr)
      break;
    if (Filter_KE2::isComment(line))
      continue;
    const std::uint32_t k = myOwner->lineCount() - firstDataLine + 1;
    if (k >= lineHandlers.size() || k > lines)
      break;
    KE2_Block::requireNoNul(*myOwner, ClassName, "parseBody");
    (this->*lineHandlers[k])(line);
  }
  myOwner->unreadLine();
}

void __filter_COMPARTMENTS::resetCompartment()
{
  myName.clear();
  myNodes.clear();
  myType = myMainDest = myLoadType = 0;
  myUseCalcYZ = myUseCalcHighestPoints = false;
  myLoadedInAlternate = false;
  for (double& value : myGeometry)
    value = 0.0;
  myLoadTestHeight = myAirPipeHeight = myLiquidDensity = myValveSetPressure = 0.0;
  myLoadInHold_H = myFrictionAngle_H = myBulkDensity_H = 0.0;
  myLoadInHold_A = myFrictionAngle_A = myBulkDensity_A = 0.0;
}

void __filter_COMPARTMENTS::parseName(const char* line)
{
  myName = KE2_Text::fromWindows1252(line);
}

void __filter_COMPARTMENTS::parsePanelNodes(const char* line)
{
  const char* p = KE2_LineScan::skipSpace(line);
  while (*p != '\0') {
    std::uint32_t panel = 0;
    std::uint32_t node = 0;
    if (!KE2_LineScan::isDigit(*p))
      KE2_Block::fail("_e_invalidLineFormat", ClassName, "parsePanelNodes", "digit expected");
    p = KE2_LineScan::readDigits(p, panel);
    if (p == nullptr)
      KE2_Block::fail("_e_invalidLineFormat", ClassName, "parsePanelNodes", "panel id");
    p = KE2_LineScan::skipSpace(p);
    if (*p == '\0')
      KE2_Block::fail("_e_invalidLineFormat", ClassName, "parsePanelNodes", "odd number of values");
    if (!KE2_LineScan::isDigit(*p))
      KE2_Block::fail("_e_invalidLineFormat", ClassName, "parsePanelNodes", "digit expected");
    p = KE2_LineScan::readDigits(p, node);
    if (p == nullptr)
      KE2_Block::fail("_e_invalidLineFormat", ClassName, "parsePanelNodes", "node number");
    if (panel > 0 && node > 0)
      myNodes.emplace_back(panel, node);
    else
      KE2_Block::warning("Illegal Node Definition for Compartment found in KE2 file: Node skipped");
    p = KE2_LineScan::skipSpace(p);
  }
}

void __filter_COMPARTMENTS::parseTypeAndMainDest(const char* line)
{
  std::int32_t useCalcYZ = 0, useCalcRoll = 0;
  KE2_Block::scan(ClassName, "parseTypeAndMainDest", line, "%d %d %lu %lu", {4}, {&myType, &myMainDest, &useCalcYZ, &useCalcRoll});
  myUseCalcYZ = useCalcYZ != 0;
  myUseCalcHighestPoints = useCalcRoll != 0;
}

void __filter_COMPARTMENTS::parseGeometry(const char* line)
{
  double* g = myGeometry;
  KE2_Block::scan(ClassName, "parseGeometry", line, "%lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf", {20},
                  {&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], &g[8], &g[9], &g[10], &g[11], &g[12], &g[13], &g[14], &g[15],
                   &g[16], &g[17], &g[18], &g[19]});
  for (const GeometryField& field : geometryFields)
    KE2_Limits::require(g[field.position], field.limit, ClassName, "parseGeometry", field.name);
}

void __filter_COMPARTMENTS::parseLoadType(const char* line)
{
  KE2_Block::scan(ClassName, "parseLoadType", line, "%d", {1}, {&myLoadType});
}

void __filter_COMPARTMENTS::parseLoadFeatures(const char* line)
{
  double v[20] = {};
  const int count = KE2_Block::scan(
      ClassName, "parseLoadFeatures", line, "%lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf", {10, 20},
      {&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11], &v[12], &v[13], &v[14], &v[15], &v[16], &v[17],
       &v[18], &v[19]});
  if (count == 20) {
    // The second half: load test height, air pipe height, liquid density,
    // valve set pressure, then homogeneous cargo (load, friction angle, bulk
    // density) and alternate cargo (load, bulk density, friction angle).
    myLoadTestHeight = v[10];
    myAirPipeHeight = v[11];
    myLiquidDensity = v[12];
    myValveSetPressure = v[13];
    myLoadInHold_H = v[14];
    myFrictionAngle_H = v[15];
    myBulkDensity_H = v[16];
    myLoadInHold_A = v[17];
    myBulkDensity_A = v[18];
    myFrictionAngle_A = v[19];
  } else {
    // The older line of 10: one cargo, used for both.
    myLoadTestHeight = v[0];
    myAirPipeHeight = v[1];
    myLiquidDensity = v[2];
    myValveSetPressure = v[3];
    myLoadInHold_H = myLoadInHold_A = v[4];
    myBulkDensity_H = myBulkDensity_A = v[5];
    myFrictionAngle_H = myFrictionAngle_A = v[6];
  }
  const char* parser = "parseLoadFeatures";
  KE2_Limits::require(myLoadTestHeight, KE2_Limits::coordinate, ClassName, parser, "load test height");
  KE2_Limits::require(myAirPipeHeight, KE2_Limits::coordinate, ClassName, parser, "air pipe height");
  KE2_Limits::require(myLiquidDensity, KE2_Limits::density, ClassName, parser, "liquid density");
  KE2_Limits::require(myValveSetPressure, KE2_Limits::pressure, ClassName, parser, "valve set pressure");
  KE2_Limits::require(myLoadInHold_H, KE2_Limits::cargoMass, ClassName, parser, "load in hold");
  KE2_Limits::require(myFrictionAngle_H, KE2_Limits::frictionAngle, ClassName, parser, "friction angle");
  KE2_Limits::require(myBulkDensity_H, KE2_Limits::density, ClassName, parser, "bulk density");
  KE2_Limits::require(myLoadInHold_A, KE2_Limits::cargoMass, ClassName, parser, "load in hold, alternate");
  KE2_Limits::require(myFrictionAngle_A, KE2_Limits::frictionAngle, ClassName, parser, "friction angle, alternate");
  KE2_Limits::require(myBulkDensity_A, KE2_Limits::density, ClassName, parser, "bulk density, alternate");
}

void __filter_COMPARTMENTS::skipLine(const char*)
{
}

void __filter_COMPARTMENTS::parseAlternateLoad(const char* line)
{
  std::int32_t v[6] = {};
  const int count = KE2_LineScan::scan(ClassName, "parseAlternateLoad", line, "%lu %lu %lu %lu %lu %lu", {&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]});
  // A line that is not all numbers is no flag line (a misplaced line of the
  // record, or the next block's header): it must not load the hold in
  // alternate. A line without its sixth value does not set the flag.
  if (count < 6 && count < KE2_LineScan::countWords(line))
    KE2_Block::fail("_e_invalidLineFormat", ClassName, "parseAlternateLoad");
  KE2_Block::requireAtMost(line, 6, ClassName, "parseAlternateLoad");
  myLoadedInAlternate = count == 6 && v[5] == 1;
}

void __filter_COMPARTMENTS::createCompartment()
{
  SM_Tech_Section& section = KE2_Block::firstSection(ClassName, "createCompartment");
  SM_Tech_Compartment* compartment = SM::createObj(SM_Tech_Compartment());
  KE2_Block::info("Creating compartment \"" + myName + "\"\n");
  compartment->setName(myName.c_str());
  compartment->myType = myType;
  compartment->myMainDest = myMainDest;
  compartment->myLoadType = myLoadType;
  compartment->myUseCalcYZ = myUseCalcYZ;
  compartment->myUseCalcHighestPoints = myUseCalcHighestPoints;
  const double* g = myGeometry;
  compartment->myLength = g[0];
  compartment->myBreadth = g[2];
  compartment->myXg = g[4];
  compartment->myYg = g[5];
  compartment->myZg = g[6];
  compartment->myZBottomBL = g[7];
  compartment->myZTopBL = g[8];
  compartment->myHeight = g[9];
  compartment->myHighestPntR1 = SM_GeomYZ_Point(g[10], g[11]);
  compartment->myHighestPntR2 = SM_GeomYZ_Point(g[12], g[13]);
  compartment->myHighestPntP1 = SM_GeomYZ_Point(g[14], g[15]);
  compartment->myHighestPntP2 = SM_GeomYZ_Point(g[16], g[17]);
  compartment->myXStart = g[18];
  compartment->myLoadTestHeight = myLoadTestHeight;
  compartment->myAirPipeHeight = myAirPipeHeight;
  compartment->myLiquidDensity = myLiquidDensity;
  compartment->myValveSetPressure = myValveSetPressure;
  compartment->myLoadInHold_H = myLoadInHold_H;
  compartment->myFrictionAngle_H = myFrictionAngle_H;
  compartment->myBulkDensity_H = myBulkDensity_H;
  compartment->myIsLoadedInAlternate = myLoadedInAlternate;
  compartment->myLoadInHold_A = myLoadedInAlternate ? myLoadInHold_A : 0.0;
  compartment->myFrictionAngle_A = myLoadedInAlternate ? myFrictionAngle_A : 0.0;
  compartment->myBulkDensity_A = myLoadedInAlternate ? myBulkDensity_A : 0.0;
  for (const auto& [panel, node] : myNodes)
    compartment->addNode(SM::findObj(SM_Tech_Panel(), panel)->nthNode(node - 1));
  if (compartment->getNodeList().empty())
    throw TextException("Empty node list found in __filter_COMPARTMENTS::createCompartment");
  section.addCompartment(compartment);
}
