#pragma once
// Reader of the DECK LOAD block: distributed loads on panels between two
// nodes. Only lines of type 1 make a deck load; a line whose ends are not on
// its panel is skipped with a warning.

#include <cstdint>
#include <optional>
#include <vector>

class Filter_KE2;
class SM_Tech_Panel;

class __filter_DECK_LOADS
{
public:
  static constexpr const char* ClassName = "__filter_DECK_LOADS";

  struct LoadLine
  {
    std::uint32_t panel = 0;
    std::uint32_t inod1 = 0, ipan1 = 0, inod2 = 0, ipan2 = 0; // a panel 0 leaves its end unspecified
    std::int32_t type = 0;
    double load = 0.0;
  };

  explicit __filter_DECK_LOADS(Filter_KE2* owner) : myOwner(owner) {}
  __filter_DECK_LOADS(const __filter_DECK_LOADS&) = delete;
  __filter_DECK_LOADS& operator=(const __filter_DECK_LOADS&) = delete;
  virtual ~__filter_DECK_LOADS() = default;

  virtual void Load();
  virtual void Save();

  bool parseHeader();
  void parseBody();
  void parseDeckLoads(const char* line);
  void createDeckLoads();
  // The abscissa on `panel` of node `node` (from 1) of the panel `panelId`.
  // Where a node of the load line lies along the loaded panel, if it can be placed.
  std::optional<double> findSAtNode(const SM_Tech_Panel* panel, std::uint32_t panelId, std::uint32_t node) const;

  const std::vector<LoadLine>& loads() const { return myLoads; }

private:
  Filter_KE2* myOwner;
  std::vector<LoadLine> myLoads;
};
