#include "__filter_BSD.h"

#include "KE2_Block.h"
#include "KE2_Limits.h"
#include "KE2_Text.h"
#include "SM.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Ship.h"

namespace
{
// The ship data values the model receives, by their number Sd1 to Sd30, and
// what bounds them; the others are read and dropped.
struct SdField
{
  const char* name;
  const KE2_Limit* limit;
};

const SdField sdFields[31] = {
    {},
    {"L", &KE2_Limits::dimension},
    {"B", &KE2_Limits::dimension},
    {"D strength", &KE2_Limits::dimension},
    {"D freeboard", &KE2_Limits::dimension},
    {"D top cont. member", &KE2_Limits::dimension},
    {"T scantling", &KE2_Limits::dimension},
    {"T normal ballast", &KE2_Limits::dimension},
    {"T heavy ballast", &KE2_Limits::dimension},
    {"CB", &KE2_Limits::blockCoefficient},
    {"speed", &KE2_Limits::speed},
    {"GM full load", &KE2_Limits::coordinate},
    {"roll radius full load", &KE2_Limits::dimension},
    {"GM normal ballast", &KE2_Limits::coordinate},
    {"roll radius normal ballast", &KE2_Limits::dimension},
    {"GM heavy ballast", &KE2_Limits::coordinate},
    {"roll radius heavy ballast", &KE2_Limits::dimension},
    {"T heavy ballast", &KE2_Limits::dimension},
    {},
    {"hold region aft end", &KE2_Limits::coordinate},
    {"hold region fore end", &KE2_Limits::coordinate},
};
} // namespace

__filter_BSD::__filter_BSD(Filter_KE2* owner) : lineHandlers(72, nullptr), myOwner(owner)
{
  lineHandlers[2] = &__filter_BSD::parseShipName;
  lineHandlers[3] = &__filter_BSD::parseShipBuilder;
  lineHandlers[4] = &__filter_BSD::parseHullNumber;
  lineHandlers[5] = &__filter_BSD::parseDescription;
  lineHandlers[7] = &__filter_BSD::parseSdN_1to5;
  lineHandlers[8] = &__filter_BSD::parseSdN_6to10;
  lineHandlers[9] = &__filter_BSD::parseMaterialIndexes;
  lineHandlers[10] = &__filter_BSD::parseSd_1to5;
  lineHandlers[11] = &__filter_BSD::parseSd_6to10;
  lineHandlers[12] = &__filter_BSD::parseSd_11to15;
  lineHandlers[13] = &__filter_BSD::parseSd_16to20;
  lineHandlers[14] = &__filter_BSD::parseSd_21to25;
  lineHandlers[15] = &__filter_BSD::parseSd_26to30;
  lineHandlers[26] = &__filter_BSD::parseMatYieldStress;
  lineHandlers[27] = &__filter_BSD::parseMatYoungModulus;
  lineHandlers[28] = &__filter_BSD::parseMatButtWeld;
  lineHandlers[31] = &__filter_BSD::parseMatIndexes;
  lineHandlers[32] = &__filter_BSD::parseShipBehaviours;
  lineHandlers[34] = &__filter_BSD::parseBendMomentNavig;
  lineHandlers[36] = &__filter_BSD::parseVWaveBendMoment;
  lineHandlers[71] = &__filter_BSD::parseReserved;
}

void __filter_BSD::Load()
{
  KE2_Block::loadMandatory(myOwner, ClassName, [this] {
    parseHeader();
    parseBody();
    createBSD();
    createMaterials();
  });
}

void __filter_BSD::Save()
{
  KE2_Block::refuseSave();
}

void __filter_BSD::parseHeader()
{
  KE2_Block::readHeader(*myOwner, ClassName, "------------------ BSD ------------------", false);
}

void __filter_BSD::parseBody()
{
  KE2_Block::parseTableBody(*myOwner, *this, ClassName, 72);
}

void __filter_BSD::parseShipName(const char* line)
{
  myShipName = KE2_Text::fromWindows1252(line);
}

void __filter_BSD::parseShipBuilder(const char* line)
{
  myShipBuilder = KE2_Text::fromWindows1252(line);
}

void __filter_BSD::parseHullNumber(const char* line)
{
  myHullNumber = KE2_Text::fromWindows1252(line);
}

void __filter_BSD::parseDescription(const char* line)
{
  myDescription = KE2_Text::fromWindows1252(line);
}

void __filter_BSD::parseSdN_1to5(const char* line)
{
  std::int32_t dropped[3];
  KE2_Block::scan(ClassName, "parseSdN_1to5", line, "%d %d %d %d %d", {5},
                  {&myServiceNotation, &myNavigationNotation, &dropped[0], &dropped[1], &dropped[2]});
}

void __filter_BSD::parseSdN_6to10(const char* line)
{
  KE2_Block::scan(ClassName, "parseSdN_6to10", line, "%lf %d %d %d %d", {5},
                  {&myGrabMass, &myBulbStd, &myMainMaterialType, &myNbMaterials, &myAdditionalServiceFeature});
  KE2_Limits::require(myGrabMass, KE2_Limits::grabMass, ClassName, "parseSdN_6to10", "grab mass");
}

void __filter_BSD::parseMaterialIndexes(const char* line)
{
  std::int32_t* t = myMatType;
  KE2_Block::scan(ClassName, "parseMaterialIndexes", line, "%d %d %d %d %d %d", {6}, {&t[0], &t[1], &t[2], &t[3], &t[4], &t[5]});
}

void __filter_BSD::parseSdLine(const char* line, int first, const char* parser)
{
  double* v = mySd + first;
  KE2_Block::scan(ClassName, parser, line, "%lf %lf %lf %lf %lf", {5}, {&v[0], &v[1], &v[2], &v[3], &v[4]});
  for (int k = first; k < first + 5; ++k)
    if (sdFields[k].limit != nullptr)
      KE2_Limits::require(mySd[k], *sdFields[k].limit, ClassName, parser, sdFields[k].name);
}

void __filter_BSD::parseSd_1to5(const char* line)
{
  parseSdLine(line, 1, "parseSd_1to5");
}

void __filter_BSD::parseSd_6to10(const char* line)
{
  parseSdLine(line, 6, "parseSd_6to10");
}

void __filter_BSD::parseSd_11to15(const char* line)
{
  parseSdLine(line, 11, "parseSd_11to15");
}

void __filter_BSD::parseSd_16to20(const char* line)
{
  parseSdLine(line, 16, "parseSd_16to20");
}

void __filter_BSD::parseSd_21to25(const char* line)
{
  parseSdLine(line, 21, "parseSd_21to25");
}

void __filter_BSD::parseSd_26to30(const char* line)
{
  parseSdLine(line, 26, "parseSd_26to30");
}

void __filter_BSD::parseMaterialValues(const char* line, double (&v)[maxMaterials], const char* parser, const KE2_Limit* limit,
                                       const char* field)
{
  KE2_Block::scan(ClassName, parser, line, "%lf %lf %lf %lf %lf %lf", {6}, {&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]});
  for (int k = 0; limit != nullptr && k < maxMaterials; ++k)
    KE2_Limits::require(v[k], *limit, ClassName, parser, KE2_Block::format("%s of material %d", field, k + 1).c_str());
}

void __filter_BSD::parseMatYieldStress(const char* line)
{
  parseMaterialValues(line, myYieldStress, "parseMatYieldStress", &KE2_Limits::yieldStress, "yield stress");
}

void __filter_BSD::parseMatYoungModulus(const char* line)
{
  parseMaterialValues(line, myYoungModulus, "parseMatYoungModulus", &KE2_Limits::youngModulus, "Young's modulus");
}

void __filter_BSD::parseMatButtWeld(const char* line)
{
  // Stored with the material, not computed with.
  parseMaterialValues(line, myButtWeld, "parseMatButtWeld", nullptr, nullptr);
}

void __filter_BSD::parseMatIndexes(const char* line)
{
  KE2_Block::scan(ClassName, "parseMatIndexes", line, "%d %d %d", {3}, {&myMatIndexes[0], &myMatIndexes[1], &myMatIndexes[2]});
}

void __filter_BSD::parseShipBehaviours(const char* line)
{
  std::int32_t dropped = 0;
  KE2_Block::scan(ClassName, "parseShipBehaviours", line, "%d %d", {2}, {&myShipBehaviour, &dropped});
}

void __filter_BSD::parseBendMomentNavig(const char* line)
{
  KE2_Block::scan(ClassName, "parseBendMomentNavig", line, "%lf %lf %lf", {3}, {&myM_SW_H, &myM_SW_S, &myMinM_SW_H});
  KE2_Limits::require(myM_SW_H, KE2_Limits::moment, ClassName, "parseBendMomentNavig", "still-water moment hogging");
  KE2_Limits::require(myM_SW_S, KE2_Limits::moment, ClassName, "parseBendMomentNavig", "still-water moment sagging");
  KE2_Limits::require(myMinM_SW_H, KE2_Limits::moment, ClassName, "parseBendMomentNavig", "minimum still-water moment hogging");
}

void __filter_BSD::parseVWaveBendMoment(const char* line)
{
  KE2_Block::scan(ClassName, "parseVWaveBendMoment", line, "%lf %lf", {2}, {&myM_WV_H, &myM_WV_S});
  KE2_Limits::require(myM_WV_H, KE2_Limits::moment, ClassName, "parseVWaveBendMoment", "wave moment hogging");
  KE2_Limits::require(myM_WV_S, KE2_Limits::moment, ClassName, "parseVWaveBendMoment", "wave moment sagging");
}

void __filter_BSD::parseReserved(const char*)
{
  for (double& value : myReserved)
    value = 0.0;
}

void __filter_BSD::createBSD()
{
  SM_BSD& bsd = myOwner->ship()->getBSD();
  bsd.setShipName(myShipName.c_str());
  bsd.setShipBuilder(myShipBuilder.c_str());
  bsd.setImoNumber(myImoNumber.c_str());
  bsd.setShipFlag(myShipFlag.c_str());
  bsd.setHullNumber(myHullNumber.c_str());
  bsd.setDescription(myDescription.c_str());
  bsd.setRI(myRI.c_str());
  bsd.myL = mySd[1];
  bsd.myB = mySd[2];
  bsd.myD_strength = mySd[3];
  bsd.myD_freeboard = mySd[4];
  bsd.myD_topContMember = mySd[5];
  bsd.myT_S = mySd[6];
  bsd.myT_B_NB = mySd[7];
  bsd.myT_B_HB = mySd[17] != 0.0 ? mySd[17] : mySd[8];
  bsd.myCB = mySd[9];
  bsd.myV = mySd[10];
  bsd.myGM_FL = mySd[11];
  bsd.myk_r_FL = mySd[12];
  bsd.myGM_NB = mySd[13];
  bsd.myk_r_NB = mySd[14];
  bsd.myGM_HB = mySd[15];
  bsd.myk_r_HB = mySd[16];
  bsd.myHoldRegLocAft = mySd[19];
  bsd.myHoldRegLocFore = mySd[20];
  bsd.myM_SW_H = myM_SW_H;
  bsd.myM_SW_S = myM_SW_S;
  bsd.myShipBehaviour = myShipBehaviour;
  bsd.myMinM_SW_H = myMinM_SW_H;
  bsd.myM_WV_H = myM_WV_H;
  bsd.myM_WV_S = myM_WV_S;
  bsd.myExtra1 = myReserved[0];
  bsd.myExtra2 = myReserved[1];
  bsd.myExtra3 = myReserved[2];
  bsd.myExtra4 = myReserved[3];
  bsd.myServiceNotation = myServiceNotation;
  bsd.myAdditionalServiceFeature = myAdditionalServiceFeature;
  bsd.myNavigationNotation = myNavigationNotation;
  bsd.myGrabMass = myGrabMass;
  if (myBulbStd >= SM_Tech::bulb_DIN && myBulbStd <= SM_Tech::bulb_Other) {
    bsd.myBulbStd = static_cast<SM_Tech::bulbStandard_e>(myBulbStd);
  } else {
    bsd.myBulbStd = SM_Tech::bulb_None;
    KE2_Block::warning("Undefined bulb standard found in BSD");
  }
  bsd.myMainMaterialType = myMainMaterialType;
}

void __filter_BSD::createMaterials()
{
  // The block holds six material columns: a count outside them would read
  // values the file does not have.
  if (myNbMaterials < 0 || myNbMaterials > maxMaterials)
    KE2_Block::fail("_e_invalidField", ClassName, "createMaterials", "number of materials");
  for (int k = 1; k <= myNbMaterials; ++k) {
    SM_Tech_Material* material = SM::createObj(SM_Tech_Material(), static_cast<SM_Id>(k));
    material->myType = myMatType[k - 1];
    material->myE = material->myType == 1 ? 206000.0 : myYoungModulus[k - 1];
    material->myR_eH = myYieldStress[k - 1];
    material->myButtWeld = myButtWeld[k - 1];
  }
}
