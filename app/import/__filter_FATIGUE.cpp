#include "__filter_FATIGUE.h"

#include "KE2_Block.h"
#include "KE2_Limits.h"
#include "SM.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Panel.h"
#include "__filter_MAIN.h"

void __filter_FATIGUE::Load()
{
  KE2_Block::loadOptional(myOwner, ClassName, nullptr, [this] { return parseHeader(); },
                          [this] {
                            parseBody();
                            createFatigueData();
                          });
}

void __filter_FATIGUE::Save()
{
  KE2_Block::refuseSave();
}

bool __filter_FATIGUE::parseHeader()
{
  return KE2_Block::readHeader(*myOwner, ClassName, "------------------ FATIGUE ------------------", true);
}

void __filter_FATIGUE::parseBody()
{
  KE2_Block::parseListBody(*myOwner, ClassName, true, [this](const char* line) { parseFatigue(line); });
}

void __filter_FATIGUE::parseFatigue(const char* line)
{
  FatigueLine f;
  double v[11] = {};
  const int count = KE2_Block::scan(ClassName, "parseFatigue", line,
                                    "%lu %lu %lu %lf %lu %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf", {4, 8, 10, 12, 16, 19},
                                    {&f.panel, &f.group, &f.stiffener, &f.b, &f.detailType, &f.jointWeldType, &f.grinding, &f.km, &v[0], &v[1],
                                     &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10]});
  if (count == 4)
    return;
  KE2_Limits::require(f.b, KE2_Limits::profileSize, ClassName, "parseFatigue", "b");
  KE2_Limits::require(f.km, KE2_Limits::stressFactor, ClassName, "parseFatigue", "Km");
  // Values 10 and 11 are the watertight flag and xf in the current layout;
  // the older layout of 16 values holds deflections there.
  const bool current = count == 10 || count == 12 || count == 19;
  f.watertight = current && v[1] == 1.0;
  f.xf = current && count != 10 ? v[2] : 0.0;
  KE2_Limits::require(f.xf, KE2_Limits::span, ClassName, "parseFatigue", "xf");
  myLines.push_back(f);
}

void __filter_FATIGUE::createFatigueData()
{
  const __filter_MAIN& main = *myOwner->mainReader();
  for (const FatigueLine& line : myLines) {
    const SM_Tech_Panel* panel = SM::findObj(SM_Tech_Panel(), line.panel);
    SM_Tech_LongStiffener* stiffener = panel->nthLongStiffInGr(line.group, line.stiffener);
    if (stiffener == nullptr) {
      KE2_Block::error(KE2_Block::format("Illegal stiffener definition on panel %lu for fatigue data: skipped", static_cast<unsigned long>(line.panel)));
      continue;
    }
    SM_Tech_FatigueData& data = stiffener->fatigueData();
    data.myOwner = stiffener;
    data.my_b = line.b;
    data.myDetailType = static_cast<SM_Tech::detailType_e>(line.detailType);
    data.myKm = line.km;
    data.myJointWeldType = static_cast<SM_Tech::jointWeldType_e>(line.jointWeldType != 0 ? line.jointWeldType : main.OptFull());
    data.myOptGrindType = static_cast<SM_Tech::optGrindType_e>(line.grinding != 0 ? line.grinding : main.OptGrind());
    data.myIsWatertight = line.watertight;
    data.myXf = line.xf;
  }
}
