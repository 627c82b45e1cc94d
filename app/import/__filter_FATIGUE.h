#pragma once
// Reader of the FATIGUE block: the fatigue detail of longitudinals, one line
// per stiffener found by panel, group and number in the group. Weld and
// grinding options of 0 take the section's values from the MAIN block.

#include <cstdint>
#include <vector>

class Filter_KE2;

class __filter_FATIGUE
{
public:
  static constexpr const char* ClassName = "__filter_FATIGUE";

  struct FatigueLine
  {
    std::uint32_t panel = 0, group = 0, stiffener = 0; // group and stiffener from 1
    double b = 0.0;
    std::uint32_t detailType = 0;
    std::int32_t jointWeldType = 0; // 0: the section's
    std::int32_t grinding = 0;      // 0: the section's
    double km = 0.0;
    bool watertight = false;
    double xf = 0.0;
  };

  explicit __filter_FATIGUE(Filter_KE2* owner) : myOwner(owner) {}
  __filter_FATIGUE(const __filter_FATIGUE&) = delete;
  __filter_FATIGUE& operator=(const __filter_FATIGUE&) = delete;
  virtual ~__filter_FATIGUE() = default;

  virtual void Load();
  virtual void Save();

  bool parseHeader();
  void parseBody();
  void parseFatigue(const char* line);
  void createFatigueData();

  const std::vector<FatigueLine>& lines() const { return myLines; }

private:
  Filter_KE2* myOwner;
  std::vector<FatigueLine> myLines;
};
