#pragma once
// Reader of the STIFF LOC block: one group of longitudinal stiffeners per
// line, attached to its panel, each stiffener placed by a tie (from the
// group's start node, then from the stiffener before it) and given its side,
// flange turn and web angle. Later blocks address the stiffeners by group and
// number within the group, both from 1, in the order made here.

#include <cstdint>
#include <vector>

class Filter_KE2;
class SM_Tech_LongStiffener;
class SM_Tech_Node;
class SM_Tech_Object;

class __filter_STIFF_LOC
{
public:
  static constexpr const char* ClassName = "__filter_STIFF_LOC";

  // One group line.
  struct GroupLine
  {
    std::uint32_t panel = 0;
    std::uint32_t ipan = 0;      // panel of the start node
    std::uint32_t inod = 0;      // start node on Ipan from 1; 0: none
    std::uint32_t nstiff = 0;
    double start = 0.0;          // m, first stiffener from its reference
    std::uint32_t coordType = 0; // 1 Y, 2 Z, 3 on the start node, 4 along the panel
    double spacing = 0.0;        // m, each further stiffener from the one before
    std::uint32_t direction = 0; // web: 0 normal to the plating, 1 vertical, 2 horizontal
    std::int32_t side = 0;       // 1 sets the side flag
    std::int32_t flange = 0;     // 1 sets the flange flag
  };

  explicit __filter_STIFF_LOC(Filter_KE2* owner) : myOwner(owner) {}
  __filter_STIFF_LOC(const __filter_STIFF_LOC&) = delete;
  __filter_STIFF_LOC& operator=(const __filter_STIFF_LOC&) = delete;
  virtual ~__filter_STIFF_LOC() = default;

  virtual void Load();
  virtual void Save();

  bool parseHeader();
  void parseBody();
  void parseStiffLoc(const char* line);
  void createLongStiffeners();
  SM_Tech_Node* findStartNode(std::uint32_t i);
  void setStiffenerTie(SM_Tech_LongStiffener* stiffener, std::uint32_t i, std::uint32_t j, SM_Tech_Object* reference);

  const std::vector<GroupLine>& groups() const { return myGroups; }

private:
  double webAngle(const GroupLine& line, const SM_Tech_LongStiffener& stiffener) const;

  Filter_KE2* myOwner;
  std::vector<GroupLine> myGroups;
};
