#pragma once
// Reader of the STIFF SCANT block: one line per longitudinal stiffener, in
// the order of the stiffeners on their panel, giving its profile, material,
// bending efficiency, span deduction and end brackets. Every stiffener of the
// section must receive its line: one left without would keep a profile of
// zero size.

#include "KE2_Profile.h"

#include <cstdint>
#include <vector>

class Filter_KE2;

class __filter_STIFF_SCANT
{
public:
  static constexpr const char* ClassName = "__filter_STIFF_SCANT";

  using Profile = KE2_Profile;

  // One stiffener line; values that the line does not hold are 0.
  struct StiffLine
  {
    std::uint32_t panel = 0;
    Profile profile;
    std::uint32_t material = 0;  // 0: the strake's
    std::int32_t bendEff = 0;    // percent; -1 (as the suite writes it) or above 100: the panel's
    double spanReduction = 0.0;  // m
    std::uint32_t bracket = 0;   // 0 none, 2 both ends, other values the first end
    double bracketLength = 0.0;
    Profile bracketProfile;
    std::uint32_t fileLine = 0; // the line's number in the file
  };

  explicit __filter_STIFF_SCANT(Filter_KE2* owner) : myOwner(owner) {}
  __filter_STIFF_SCANT(const __filter_STIFF_SCANT&) = delete;
  __filter_STIFF_SCANT& operator=(const __filter_STIFF_SCANT&) = delete;
  virtual ~__filter_STIFF_SCANT() = default;

  virtual void Load();
  virtual void Save();

  bool parseHeader();
  void parseBody();
  void parseStiffScant(const char* line);
  // The index of the first line of the panel.
  std::uint32_t firstStiffOfPanel(std::uint32_t panelId) const;
  void setScantlings();

  const std::vector<StiffLine>& stiffeners() const { return myLines; }

private:
  Filter_KE2* myOwner;
  std::vector<StiffLine> myLines;
};
