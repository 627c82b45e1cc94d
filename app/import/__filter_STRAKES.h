#pragma once
// Reader of the STRAKES block: the strakes of each panel in order along it,
// chained by weld joints from the panel's first node to its last node. A
// strake without a material of its own takes the material of its height zone.

#include <cstdint>
#include <vector>

class Filter_KE2;
class SM_Tech_Material;
class SM_Tech_Panel;
class SM_Tech_Strake;

class __filter_STRAKES
{
public:
  static constexpr const char* ClassName = "__filter_STRAKES";

  // One strake line.
  struct StrakeLine
  {
    std::uint32_t panel = 0;
    double width = 0.0;          // Wid, measured as coordType says
    double thickness = 0.0;      // Th, mm
    std::uint32_t coordType = 0; // Cot: 1 along Y, 2 along Z, 4 along the panel
    double holeStart = 0.0;      // HLoc
    double holeBreadth = 0.0;    // HBr
    std::uint32_t material = 0;  // 0: the zone material
    std::uint32_t fileLine = 0;  // the line's number in the file
  };

  explicit __filter_STRAKES(Filter_KE2* owner) : myOwner(owner) {}
  __filter_STRAKES(const __filter_STRAKES&) = delete;
  __filter_STRAKES& operator=(const __filter_STRAKES&) = delete;
  virtual ~__filter_STRAKES() = default;

  virtual void Load();
  virtual void Save();

  void parseHeader();
  void parseBody();
  void parseStrake(const char* line);
  void createStrakes();
  // Whether no later line of the block names the panel of line i.
  bool isLastOfPanel(std::size_t i) const;

  const std::vector<StrakeLine>& strakes() const { return myStrakes; }

private:
  SM_Tech_Material* zoneMaterial(const SM_Tech_Strake& strake, const SM_Tech_Panel& panel) const;

  Filter_KE2* myOwner;
  std::vector<StrakeLine> myStrakes;
};
