#pragma once
// Reader of the COMPARTMENTS block: the compartments one after the other,
// each a record of the number of lines that COMPLINES gives (at most 8): name,
// boundary nodes, type codes, dimensions and highest points, load type, load
// features, a line not read, and the loaded-in-alternate line. Each record
// becomes one compartment of the section.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class Filter_KE2;

class __filter_COMPARTMENTS
{
public:
  static constexpr const char* ClassName = "__filter_COMPARTMENTS";
  using LineHandler = void (__filter_COMPARTMENTS::*)(const char* line);

  explicit __filter_COMPARTMENTS(Filter_KE2* owner);
  __filter_COMPARTMENTS(const __filter_COMPARTMENTS&) = delete;
  __filter_COMPARTMENTS& operator=(const __filter_COMPARTMENTS&) = delete;
  virtual ~__filter_COMPARTMENTS() = default;

  virtual void Load();
  virtual void Save();

  bool parseHeader();
  // Reads one record.
  void parseBody();
  void resetCompartment();
  void createCompartment();

  void parseName(const char* line);
  void parsePanelNodes(const char* line);
  void parseTypeAndMainDest(const char* line);
  void parseGeometry(const char* line);
  void parseLoadType(const char* line);
  void parseLoadFeatures(const char* line);
  void skipLine(const char* line);
  void parseAlternateLoad(const char* line);

  std::vector<LineHandler> lineHandlers;
  std::uint32_t firstDataLine = 0;

private:
  Filter_KE2* myOwner;
  // The record being read.
  std::string myName;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> myNodes; // (panel id, node number from 1)
  std::int32_t myType = 0, myMainDest = 0, myLoadType = 0;
  bool myUseCalcYZ = false, myUseCalcHighestPoints = false;
  double myGeometry[20] = {};
  double myLoadTestHeight = 0.0, myAirPipeHeight = 0.0, myLiquidDensity = 0.0, myValveSetPressure = 0.0;
  double myLoadInHold_H = 0.0, myFrictionAngle_H = 0.0, myBulkDensity_H = 0.0;
  double myLoadInHold_A = 0.0, myFrictionAngle_A = 0.0, myBulkDensity_A = 0.0;
  bool myLoadedInAlternate = false;
};
