#pragma once
// Reader of a section item's MAIN block: creates the section with the item
// number as id, adds it to the ship and fills its properties and calculation
// parameters. Later readers read its raw values: the zone materials and
// limits (strakes) and the fatigue weld defaults.

#include <cstdint>
#include <string>
#include <vector>

class Filter_KE2;

class __filter_MAIN
{
public:
  static constexpr const char* ClassName = "__filter_MAIN";
  using LineHandler = void (__filter_MAIN::*)(const char* line);

  explicit __filter_MAIN(Filter_KE2* owner);
  __filter_MAIN(const __filter_MAIN&) = delete;
  __filter_MAIN& operator=(const __filter_MAIN&) = delete;
  virtual ~__filter_MAIN() = default;

  virtual void Load();
  virtual void Save();

  void parseHeader();
  void parseBody();
  void createMainSectionData();

  void parseName(const char* line);
  void parseDimensions(const char* line);
  void parseStillWaterBM_1(const char* line);
  void parseStillWaterBM_2(const char* line);
  void parseStillWaterBM_3(const char* line);
  void parseVerticalWaveBM(const char* line);
  void parseToeAngleEtAl(const char* line);
  void parseState(const char* line);
  void parseStoolAndHopper(const char* line);
  void parseFlags(const char* line);
  void parseMomentsFatigue(const char* line);

  // Zone material number k = 1 (neutral), 2 (deck), 3 (bottom), as read.
  std::int32_t Mat(int k) const { return myMat[k - 1]; }
  // Zone extent k = 1 (deck zone depth below the moulded depth), 2 (top of
  // the bottom zone), as read.
  double Mext(int k) const { return myMext[k - 1]; }
  // The moulded depth the section received: the block's own, or the basic
  // ship data's strength depth when the block gives none. The deck zone
  // begins Mext(1) below it.
  double mouldedDepth() const { return myMouldedDepth; }
  std::int32_t OptFull() const { return myOptFull; }
  std::int32_t OptGrind() const { return myOptGrind; }

  std::vector<LineHandler> lineHandlers;
  std::uint32_t firstDataLine = 0;

private:
  // Line `row` of the still-water moments: BS(row,1), BS(row,2) dropped, BS(row,3).
  void parseStillWaterBM(const char* line, int row, double& first, double& third, const char* parser);

  Filter_KE2* myOwner;
  std::string myName;
  double mySectX = 0.0;
  double mySdX[3] = {};
  std::int32_t myMat[3] = {};
  double myMext[2] = {};
  double myBS_1_1 = 0.0, myBS_1_3 = 0.0;
  double myBS_2_1 = 0.0, myBS_2_3 = 0.0;
  double myBS_3_1 = 0.0, myBS_3_3 = 0.0;
  double myBWav1 = 0.0, myBWav2 = 0.0;
  double myToeAngle[2] = {};
  std::int32_t myOptFull = 0;
  std::int32_t myOptGrind = 0;
  std::int32_t myStateType = 0;
  double myStoolVolume = 0.0, myHopperBreadth = 0.0, myHopper_h_BL = 0.0;
  std::int32_t mySymmetry = 0;
  std::int32_t myUseCalcMoments = 0;
  std::int32_t myUseCalcWaveMoments = 0;
  std::int32_t myShearStrength[2] = {};
  double myFatigueMoments[4] = {};
  std::int32_t myHogSag[4] = {};
  std::int32_t myFatigueFlag = -1;
  double myMouldedDepth = 0.0;
};
