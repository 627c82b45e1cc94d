#include "__filter_NODES.h"

#include "KE2_Block.h"
#include "KE2_Limits.h"
#include "SM.h"
#include "SM_GeomYZ_ArcSegment.h"
#include "SM_GeomYZ_LineSegment.h"
#include "SM_GeomYZ_Point.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Wall.h"
#include "TextException.h"

#include <cmath>
#include <set>

void __filter_NODES::Load()
{
  myRecords.clear();
  myRecordsByPanel.clear();
  KE2_Block::loadMandatory(myOwner, ClassName, [this] {
    parseHeader();
    parseBody();
    createNodes();
  });
}

void __filter_NODES::Save()
{
  KE2_Block::refuseSave();
}

void __filter_NODES::parseHeader()
{
  KE2_Block::readHeader(*myOwner, ClassName, "------------------ NODES ------------------", false);
}

void __filter_NODES::parseBody()
{
  KE2_Block::parseListBody(*myOwner, ClassName, false, [this](const char* line) { parseNode(line); });
}

void __filter_NODES::parseNode(const char* line)
{
  NodeRecord r;
  double corrugation[5] = {};
  std::int32_t ncorr = 0;
  const int count = KE2_LineScan::scan(ClassName, "parseNode", line, "%lu %lf %lf %lu %lu %lu %lu %lu %lf %lf %lf %lu %lu %lf %lf %lf %lf %lf %lu",
                                       {&r.panel, &r.y, &r.z, &r.absn, &r.inter, &r.ipan, &r.inod, &r.curve, &r.yT, &r.zT, &r.radius,
                                        &r.positionCode, &r.knuckle, &corrugation[0], &corrugation[1], &corrugation[2], &corrugation[3],
                                        &corrugation[4], &ncorr});
  KE2_Block::requireAtMost(line, 19, ClassName, "parseNode");
  if (count == 19)
    throw TextException("__filter_NODES::parseNode not yet implemented for corrugated bulkheads");
  KE2_Block::requireCount(count, {13}, ClassName, "parseNode");
  KE2_Block::requirePanel(r.panel, ClassName, "parseNode");
  KE2_Limits::require(r.y, KE2_Limits::coordinate, ClassName, "parseNode", "y");
  KE2_Limits::require(r.z, KE2_Limits::coordinate, ClassName, "parseNode", "z");
  KE2_Limits::require(r.radius, KE2_Limits::radius, ClassName, "parseNode", "Sh.R");
  r.fileLine = myOwner->lineCount();
  myRecords.push_back(r);
}

const std::vector<const __filter_NODES::NodeRecord*>& __filter_NODES::recordsOf(const SM_Tech_Panel* panel)
{
  return myRecordsByPanel[panel->Id()];
}

void __filter_NODES::createNodes()
{
  SM_Tech_Section& section = KE2_Block::firstSection(ClassName, "createNodes");
  for (const NodeRecord& record : myRecords)
    myRecordsByPanel[record.panel].push_back(&record);
  // A node line of a panel that the PANELS block does not define would be
  // lost without a word.
  std::set<SM_Id> defined;
  for (const SM_Tech_Panel* panel : section.getPanelList())
    defined.insert(panel->Id());
  for (const NodeRecord& record : myRecords) {
    if (defined.count(record.panel) == 0)
      KE2_Block::fail("_e_invalidField", ClassName, "createNodes",
                      KE2_Block::format("panel %lu of the node line in line %lu is not defined", static_cast<unsigned long>(record.panel),
                                        static_cast<unsigned long>(record.fileLine))
                          .c_str());
  }

  std::vector<SM_Tech_Panel*> pending = section.getPanelList();
  std::vector<SM_Tech_Panel*> deferred;
  std::size_t lastCount = pending.size();
  KE2_Block::info("Creating nodes...");
  for (;;) {
    for (SM_Tech_Panel* panel : pending) {
      if (canCreateNodesOnPanel(panel))
        createNodesOnPanel(panel, false);
      else
        deferred.push_back(panel);
    }
    if (deferred.empty())
      return;
    if (deferred.size() >= lastCount) {
      // No panel could be built in this pass: break the circle.
      KE2_Block::warning("Circular reference among panels found in __filter_NODES::createNodes : Relaxing ties");
      createNodesOnPanel(deferred.front(), true);
      deferred.erase(deferred.begin());
    }
    pending = deferred;
    lastCount = pending.size();
    deferred.clear();
  }
}

bool __filter_NODES::canCreateNodesOnPanel(SM_Tech_Panel* panel)
{
  for (const NodeRecord* record : recordsOf(panel)) {
    if (record->inter == 0)
      continue;
    if (record->inter > 3)
      KE2_Block::fail("_e_invalidField", ClassName, "canCreateNodesOnPanel", "intersection type");
    const SM_Tech_Panel* other = SM::findObj(SM_Tech_Panel(), record->ipan);
    if (!other->hasWalls())
      return false;
  }
  return true;
}

void __filter_NODES::createNodesOnPanel(SM_Tech_Panel* panel, bool relax)
{
  SM_Tech_Node* previous = nullptr;
  for (const NodeRecord* record : recordsOf(panel)) {
    SM_Tech_Node* node = createNode(*record, relax);
    if (previous != nullptr)
      panel->addWall(createWall(*record, node, previous));
    previous = node;
  }
}

SM_Tech_Node* __filter_NODES::createNode(const NodeRecord& record, bool relax)
{
  SM_Tech_Node* node = SM::createObj(SM_Tech_Node());
  if (relax || record.inter == 0) {
    node->tie().setPoint(SM::createObj(SM_GeomYZ_Point(record.y, record.z)));
  } else if (record.inter == 1 || record.inter == 2) {
    SM_Tech_Panel* other = SM::findObj(SM_Tech_Panel(), record.ipan);
    SM_Tech_Node* reference = record.inod != 0 ? other->nthNode(record.inod - 1) : nullptr;
    if (record.inter == 1)
      node->tie().setPanelTie(other, SM_Tech_Tie::coordY, record.y, reference);
    else
      node->tie().setPanelTie(other, SM_Tech_Tie::coordZ, record.z, reference);
  } else if (record.inter == 3) {
    const std::vector<SM_Tech_Wall*>& walls = SM::findObj(SM_Tech_Panel(), record.ipan)->getWallList();
    if (record.inod <= 1) {
      node->tie().setNode(walls.front()->n1());
    } else {
      if (walls.size() < record.inod - 1)
        throw TextException("Invalid intersected node in __filter_NODES::createNode");
      node->tie().setNode(walls[record.inod - 2]->n2());
    }
  } else {
    KE2_Block::fail("_e_invalidField", ClassName, "createNode", "intersection type");
  }
  node->setKnuckle(record.knuckle != 0);

  const SM_GeomYZ_Point& tied = node->tie().point();
  const SM_GeomYZ_Point written(record.y, record.z);
  if (!tied.isCoincident(written)) {
    if (tied.distance(written) < 0.001)
      KE2_Block::warning(KE2_Block::format("Position approximation found in KE2 file operated on node at (%lf, %lf) : must refine to (%lf, %lf)",
                                           record.y, record.z, tied.Y(), tied.Z()));
    else
      throw TextException(KE2_Block::format("Inconsistent Node Position found on node at (%lf, %lf) : should be at (%lf, %lf)", tied.Y(),
                                            tied.Z(), record.y, record.z));
  }
  return node;
}

SM_Tech_Wall* __filter_NODES::createWall(const NodeRecord& record, SM_Tech_Node* node, SM_Tech_Node* previous)
{
  if (record.curve != 1 && record.curve != 3 && record.curve != 4)
    KE2_Block::fail("_e_invalidField", ClassName, "createWall", "curve shape");
  SM_GeomYZ_Point* first = SM::createObj(SM_GeomYZ_Point(previous->tie().point().Y(), previous->tie().point().Z()));
  SM_GeomYZ_Point* second = SM::createObj(SM_GeomYZ_Point(node->tie().point().Y(), node->tie().point().Z()));
  SM_GeomYZ_Segment* segment = nullptr;
  if (record.curve == 1)
    segment = SM::createObj(SM_GeomYZ_LineSegment(first, second));
  else
    segment = SM::createObj(SM_GeomYZ_ArcSegment(first, second, std::fabs(record.radius), record.radius > 0.0));
  return SM::createObj(SM_Tech_Wall(previous, node, static_cast<SM_Tech::positionCode_e>(record.positionCode), segment));
}
