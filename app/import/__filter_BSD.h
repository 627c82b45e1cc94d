#pragma once
// Reader of the basic ship data block: the ship's texts, main dimensions,
// draughts, loading data, hull-girder moments, notations and its table of up
// to six materials. Fills the ship's basic ship data and registers the
// materials with ids 1 to n. Later readers read its raw values.

#include <cstdint>
#include <string>
#include <vector>

class Filter_KE2;
struct KE2_Limit;

class __filter_BSD
{
public:
  static constexpr const char* ClassName = "__filter_BSD";
  using LineHandler = void (__filter_BSD::*)(const char* line);
  static constexpr int maxMaterials = 6;

  explicit __filter_BSD(Filter_KE2* owner);
  __filter_BSD(const __filter_BSD&) = delete;
  __filter_BSD& operator=(const __filter_BSD&) = delete;
  virtual ~__filter_BSD() = default;

  virtual void Load();
  virtual void Save();

  void parseHeader();
  void parseBody();
  void createBSD();
  void createMaterials();

  // Line parsers, by their line in the block.
  void parseShipName(const char* line);
  void parseShipBuilder(const char* line);
  void parseHullNumber(const char* line);
  void parseDescription(const char* line);
  void parseSdN_1to5(const char* line);
  void parseSdN_6to10(const char* line);
  void parseMaterialIndexes(const char* line);
  void parseSd_1to5(const char* line);
  void parseSd_6to10(const char* line);
  void parseSd_11to15(const char* line);
  void parseSd_16to20(const char* line);
  void parseSd_21to25(const char* line);
  void parseSd_26to30(const char* line);
  void parseMatYieldStress(const char* line);
  void parseMatYoungModulus(const char* line);
  void parseMatButtWeld(const char* line);
  void parseMatIndexes(const char* line);
  void parseShipBehaviours(const char* line);
  void parseBendMomentNavig(const char* line);
  void parseVWaveBendMoment(const char* line);
  void parseReserved(const char* line);

  // Ship data value Sd1 to Sd30 as read.
  double Sd(int k) const { return mySd[k]; }
  // The bulb standard as read, whatever its value.
  std::int32_t bulbStandard() const { return myBulbStd; }
  // The number of materials the ship data hold (ids 1 to it).
  std::int32_t materialCount() const { return myNbMaterials; }

  std::vector<LineHandler> lineHandlers;
  std::uint32_t firstDataLine = 0;

private:
  void parseSdLine(const char* line, int first, const char* parser);
  // Reads a line of six material values, each within `limit` when there is one.
  void parseMaterialValues(const char* line, double (&values)[maxMaterials], const char* parser, const KE2_Limit* limit, const char* field);

  Filter_KE2* myOwner;
  std::string myShipName, myShipBuilder, myImoNumber, myShipFlag, myHullNumber, myDescription, myRI;
  double mySd[31] = {};
  std::int32_t myServiceNotation = 0;
  std::int32_t myNavigationNotation = 0;
  double myGrabMass = 0.0;
  std::int32_t myBulbStd = 0;
  std::int32_t myMainMaterialType = 0;
  std::int32_t myNbMaterials = 0;
  std::int32_t myAdditionalServiceFeature = 0;
  std::int32_t myMatType[maxMaterials] = {};
  double myYieldStress[maxMaterials] = {};
  double myYoungModulus[maxMaterials] = {};
  double myButtWeld[maxMaterials] = {};
  std::int32_t myMatIndexes[3] = {};
  std::int32_t myShipBehaviour = 0;
  double myM_SW_H = 0.0;
  double myM_SW_S = 0.0;
  double myMinM_SW_H = 0.0;
  double myM_WV_H = 0.0;
  double myM_WV_S = 0.0;
  double myReserved[4] = {};
};
