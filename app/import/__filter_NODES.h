#pragma once
// Reader of the NODES block: the nodes that outline each panel, each a free
// point, the crossing of its panel with another one at a given Y or Z, or a
// node shared with another panel, and between consecutive nodes the straight
// or arc walls of the panel. Panels are built in passes, each after the
// panels its nodes refer to; a circle of references is broken by building
// one panel with free points.

#include <cstdint>
#include <map>
#include <vector>

class Filter_KE2;
class SM_Tech_Node;
class SM_Tech_Panel;
class SM_Tech_Wall;

class __filter_NODES
{
public:
  static constexpr const char* ClassName = "__filter_NODES";

  // One node line.
  struct NodeRecord
  {
    std::uint32_t panel = 0;
    double y = 0.0, z = 0.0;
    std::int32_t absn = 0;      // read, not used
    std::uint32_t inter = 0;    // 0 free, 1 at Y on Ipan, 2 at Z on Ipan, 3 node Inod of Ipan
    std::uint32_t ipan = 0;
    std::uint32_t inod = 0;
    std::uint32_t curve = 0;    // shape of the wall ending here: 1 straight, 3 or 4 arc
    double yT = 0.0, zT = 0.0;  // read, not used
    double radius = 0.0;        // signed: centre on the left when positive
    std::int32_t positionCode = 0;
    std::int32_t knuckle = 0;
    std::uint32_t fileLine = 0; // where the line stands in the file
  };

  explicit __filter_NODES(Filter_KE2* owner) : myOwner(owner) {}
  __filter_NODES(const __filter_NODES&) = delete;
  __filter_NODES& operator=(const __filter_NODES&) = delete;
  virtual ~__filter_NODES() = default;

  virtual void Load();
  virtual void Save();

  void parseHeader();
  void parseBody();
  void parseNode(const char* line);
  void createNodes();
  bool canCreateNodesOnPanel(SM_Tech_Panel* panel);
  void createNodesOnPanel(SM_Tech_Panel* panel, bool relax);
  SM_Tech_Node* createNode(const NodeRecord& record, bool relax);
  SM_Tech_Wall* createWall(const NodeRecord& record, SM_Tech_Node* node, SM_Tech_Node* previous);

  const std::vector<NodeRecord>& records() const { return myRecords; }

private:
  const std::vector<const NodeRecord*>& recordsOf(const SM_Tech_Panel* panel);

  Filter_KE2* myOwner;
  std::vector<NodeRecord> myRecords;
  std::map<std::uint32_t, std::vector<const NodeRecord*>> myRecordsByPanel;
};
