#pragma once
// Reader of the PANELS block: one panel per line, registered with the line's
// panel number as id and added to the section in line order, with its name,
// default span and default efficiencies.

#include <cstdint>
#include <string>
#include <vector>

class Filter_KE2;

class __filter_PANELS
{
public:
  static constexpr const char* ClassName = "__filter_PANELS";

  // The values kept of one panel line.
  struct PanelLine
  {
    std::string name;                   // the 40-character name field
    std::uint32_t number = 0;           // the panel's id
    std::uint32_t bendEfficiency = 0;   // percent, truncated
    std::uint32_t shearEfficiency = 100;
    double transvSpacing = 0.0;         // SpanS, m
    double spanL = 0.0;                 // kept, not used
  };

  explicit __filter_PANELS(Filter_KE2* owner) : myOwner(owner) {}
  __filter_PANELS(const __filter_PANELS&) = delete;
  __filter_PANELS& operator=(const __filter_PANELS&) = delete;
  virtual ~__filter_PANELS() = default;

  virtual void Load();
  virtual void Save();

  void parseHeader();
  void parseBody();
  void parsePanel(const char* line);
  void createPanels();

  const std::vector<PanelLine>& panels() const { return myPanels; }

private:
  Filter_KE2* myOwner;
  std::vector<PanelLine> myPanels;
};
