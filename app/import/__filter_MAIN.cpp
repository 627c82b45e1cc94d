#include "__filter_MAIN.h"

#include "KE2_Block.h"
#include "KE2_Limits.h"
#include "KE2_Text.h"
#include "SM.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"
#include "__filter_BSD.h"
#include "__filter_SECTION.h"

__filter_MAIN::__filter_MAIN(Filter_KE2* owner) : lineHandlers(16, nullptr), myOwner(owner)
{
  lineHandlers[1] = &__filter_MAIN::parseName;
  lineHandlers[2] = &__filter_MAIN::parseDimensions;
  lineHandlers[3] = &__filter_MAIN::parseStillWaterBM_1;
  lineHandlers[4] = &__filter_MAIN::parseStillWaterBM_2;
  lineHandlers[5] = &__filter_MAIN::parseStillWaterBM_3;
  lineHandlers[6] = &__filter_MAIN::parseVerticalWaveBM;
  lineHandlers[7] = &__filter_MAIN::parseToeAngleEtAl;
  lineHandlers[8] = &__filter_MAIN::parseState;
  lineHandlers[9] = &__filter_MAIN::parseStoolAndHopper;
  lineHandlers[10] = &__filter_MAIN::parseFlags;
  lineHandlers[15] = &__filter_MAIN::parseMomentsFatigue;
}

void __filter_MAIN::Load()
{
  KE2_Block::loadMandatory(myOwner, ClassName, [this] {
    parseHeader();
    parseBody();
    createMainSectionData();
  });
}

void __filter_MAIN::Save()
{
  KE2_Block::refuseSave();
}

void __filter_MAIN::parseHeader()
{
  KE2_Block::readHeader(*myOwner, ClassName, "------------------ MAIN ------------------", false);
}

void __filter_MAIN::parseBody()
{
  KE2_Block::parseTableBody(*myOwner, *this, ClassName, 16);
}

void __filter_MAIN::parseName(const char* line)
{
  myName = KE2_Text::fromWindows1252(line);
}

void __filter_MAIN::parseDimensions(const char* line)
{
  const char* parser = "parseDimensions";
  KE2_Block::scan(ClassName, parser, line, "%lf %lf %lf %lf %d %d %d %lf %lf", {9},
                  {&mySectX, &mySdX[0], &mySdX[1], &mySdX[2], &myMat[0], &myMat[1], &myMat[2], &myMext[0], &myMext[1]});
  // Depths and zone limits of 0 or less are replaced with a warning.
  KE2_Limits::require(mySectX, KE2_Limits::coordinate, ClassName, parser, "SectX");
  KE2_Limits::require(mySdX[0], KE2_Limits::coordinate, ClassName, parser, "SdX(1)");
  KE2_Limits::require(mySdX[1], KE2_Limits::coordinate, ClassName, parser, "SdX(2)");
  KE2_Limits::require(mySdX[2], KE2_Limits::coordinate, ClassName, parser, "SdX(3)");
  KE2_Limits::require(myMext[0], KE2_Limits::coordinate, ClassName, parser, "Mext(1)");
  KE2_Limits::require(myMext[1], KE2_Limits::coordinate, ClassName, parser, "Mext(2)");
}

void __filter_MAIN::parseStillWaterBM(const char* line, int row, double& first, double& third, const char* parser)
{
  double dropped = 0.0;
  third = 0.0;
  KE2_Block::scan(ClassName, parser, line, "%lf %lf %lf", {2, 3}, {&first, &dropped, &third});
  KE2_Limits::require(first, KE2_Limits::moment, ClassName, parser, KE2_Block::format("BS(%d,1)", row).c_str());
  KE2_Limits::require(third, KE2_Limits::moment, ClassName, parser, KE2_Block::format("BS(%d,3)", row).c_str());
}

void __filter_MAIN::parseStillWaterBM_1(const char* line)
{
  parseStillWaterBM(line, 1, myBS_1_1, myBS_1_3, "parseStillWaterBM_1");
}

void __filter_MAIN::parseStillWaterBM_2(const char* line)
{
  parseStillWaterBM(line, 2, myBS_2_1, myBS_2_3, "parseStillWaterBM_2");
}

void __filter_MAIN::parseStillWaterBM_3(const char* line)
{
  parseStillWaterBM(line, 3, myBS_3_1, myBS_3_3, "parseStillWaterBM_3");
}

void __filter_MAIN::parseVerticalWaveBM(const char* line)
{
  KE2_Block::scan(ClassName, "parseVerticalWaveBM", line, "%lf %lf", {2}, {&myBWav1, &myBWav2});
  KE2_Limits::require(myBWav1, KE2_Limits::moment, ClassName, "parseVerticalWaveBM", "BWav1");
  KE2_Limits::require(myBWav2, KE2_Limits::moment, ClassName, "parseVerticalWaveBM", "BWav2");
}

void __filter_MAIN::parseToeAngleEtAl(const char* line)
{
  KE2_Block::scan(ClassName, "parseToeAngleEtAl", line, "%lf %lf %d %d", {4}, {&myToeAngle[0], &myToeAngle[1], &myOptFull, &myOptGrind});
  KE2_Limits::require(myToeAngle[0], KE2_Limits::weldToeAngle, ClassName, "parseToeAngleEtAl", "ToeAngle(1)");
  KE2_Limits::require(myToeAngle[1], KE2_Limits::weldToeAngle, ClassName, "parseToeAngleEtAl", "ToeAngle(2)");
}

void __filter_MAIN::parseState(const char* line)
{
  std::int32_t stateIndex = 0;
  KE2_Block::scan(ClassName, "parseState", line, "%d %d", {2}, {&myStateType, &stateIndex});
}

void __filter_MAIN::parseStoolAndHopper(const char* line)
{
  KE2_Block::scan(ClassName, "parseStoolAndHopper", line, "%lf %lf %lf", {3}, {&myStoolVolume, &myHopperBreadth, &myHopper_h_BL});
  KE2_Limits::require(myStoolVolume, KE2_Limits::volume, ClassName, "parseStoolAndHopper", "stool volume");
  KE2_Limits::require(myHopperBreadth, KE2_Limits::dimension, ClassName, "parseStoolAndHopper", "hopper breadth");
  KE2_Limits::require(myHopper_h_BL, KE2_Limits::dimension, ClassName, "parseStoolAndHopper", "hopper height");
}

void __filter_MAIN::parseFlags(const char* line)
{
  myShearStrength[1] = 0;
  KE2_Block::scan(ClassName, "parseFlags", line, "%d %d %d %d %d", {4, 5},
                  {&mySymmetry, &myUseCalcMoments, &myUseCalcWaveMoments, &myShearStrength[0], &myShearStrength[1]});
}

void __filter_MAIN::parseMomentsFatigue(const char* line)
{
  double moments[4] = {};
  std::int32_t codes[4] = {};
  std::int32_t useRule = 0;
  const int count = KE2_Block::scan(ClassName, "parseMomentsFatigue", line, "%lf %lf %lf %lf %d %d %d %d %d", {8, 9},
                                    {&moments[0], &moments[1], &moments[2], &moments[3], &codes[0], &codes[1], &codes[2], &codes[3], &useRule});
  for (int k = 0; k < 4; ++k)
    KE2_Limits::require(moments[k], KE2_Limits::moment, ClassName, "parseMomentsFatigue", KE2_Block::format("fatigue moment %d", k + 1).c_str());
  // The file lists full load homogeneous, normal ballast, heavy ballast, full
  // load alternate; the model indexes by loading condition.
  const int order[4] = {0, 2, 3, 1};
  for (int k = 0; k < 4; ++k) {
    myFatigueMoments[order[k]] = moments[k];
    myHogSag[order[k]] = codes[k] == 1 ? 2 : 1;
  }
  myFatigueFlag = count == 8 || useRule == -1 ? 1 : 0;
}

void __filter_MAIN::createMainSectionData()
{
  SM_Tech_Section* section = SM::createObj(SM_Tech_Section(), myOwner->sectionReader()->itemNumber());
  myOwner->ship()->addSection(section);

  SM_Tech_SectionProperties& properties = section->getProperties();
  properties.setName(myName.c_str());
  properties.myLongLocation = mySectX;
  properties.myD_mould = mySdX[0];
  properties.myD_topContMember = mySdX[1];
  properties.myBreadth = mySdX[2];
  if (!(mySdX[0] > 0.0)) {
    KE2_Block::warning("D moulded found <= 0: Assuming data from BSD");
    properties.myD_mould = myOwner->bsdReader()->Sd(3);
  }
  // The height zones hang from the moulded depth: without one they would
  // silently put the whole section in the deck zone.
  if (!(properties.myD_mould > 0.0))
    KE2_Block::fail("_e_invalidField", ClassName, "createMainSectionData", "moulded depth");
  myMouldedDepth = properties.myD_mould;
  if (!(mySdX[1] > 0.0)) {
    KE2_Block::warning("D Top Cont. Member found <= 0: Assuming data from BSD");
    properties.myD_topContMember = myOwner->bsdReader()->Sd(5);
  }
  properties.myMatNeutral = SM::findObj(SM_Tech_Material(), static_cast<SM_Id>(myMat[0]));
  properties.myMatDeck = SM::findObj(SM_Tech_Material(), static_cast<SM_Id>(myMat[1]));
  properties.myMatBottom = SM::findObj(SM_Tech_Material(), static_cast<SM_Id>(myMat[2]));
  properties.myBottomZtop = myMext[1];
  if (properties.myBottomZtop < 0.0) {
    KE2_Block::warning("Top of bottom zone found < 0: Assuming zero.");
    properties.myBottomZtop = 0.0;
  }
  properties.myNeutralZtop = myMouldedDepth - myMext[0];
  if (properties.myNeutralZtop < 0.0) {
    KE2_Block::warning("Top of neutral zone found < 0: Assuming zero.");
    properties.myNeutralZtop = 0.0;
  }
  properties.myToeAngleButtWeld = myToeAngle[0];
  properties.myToeAngleFilletWeld = myToeAngle[1];
  properties.myOptGrindType = static_cast<SM_Tech::optGrindType_e>(myOptGrind);
  properties.myJointWeldType = static_cast<SM_Tech::jointWeldType_e>(myOptFull);
  if (myOptFull == 0) {
    KE2_Block::warning("Joint Weld Type has not been set: Assuming fillet.");
    properties.myJointWeldType = SM_Tech::T_PARA;
  }
  properties.myState = myStateType;
  properties.myStoolVolume = myStoolVolume;
  properties.myHopperBreadth = myHopperBreadth;
  properties.myHopper_h_BL = myHopper_h_BL;
  properties.myFlag = mySymmetry;

  // The model names the block's values by their use in the hull-girder load
  // calculation.
  SM_Tech_SectionCalcParams& params = section->getCalcParams();
  params.myBsdStillWaterBM = myUseCalcMoments != 0;
  params.myRuleWaveBM = myUseCalcWaveMoments != 0;
  params.myRuleFatigueBM = myFatigueFlag != 0;
  params.myM_SW_H = myBS_1_1;
  params.myM_SW_S = myBS_2_1;
  params.myM_SW_3 = myBS_3_1;
  params.myM_SW_H_F = myBS_1_3;
  params.myM_SW_S_F = myBS_2_3;
  params.myM_WV_H = myBWav1;
  params.myM_WV_S = myBWav2;
  params.myQ_SW = static_cast<double>(myShearStrength[0]);
  params.myOption = static_cast<double>(myShearStrength[1]);
  for (int k = 0; k < 4; ++k) {
    params.my_usr_M_S_Fatigue[k] = myFatigueMoments[k];
    params.my_usr_HogSag_Fatigue[k] = myHogSag[k];
  }
}
