#include "SM_Tech_FatigueData.h"

SM_Tech_FatigueData::SM_Tech_FatigueData(const SM_Tech_LongStiffener* owner, double b, SM_Tech::detailType_e detailType,
                                         SM_Tech::jointWeldType_e jointWeldType, SM_Tech::optGrindType_e optGrindType, double km,
                                         bool isWatertight, double xf)
    : myOwner(owner), my_b(b), myDetailType(detailType), myJointWeldType(jointWeldType), myOptGrindType(optGrindType), myKm(km),
      myIsWatertight(isWatertight), myXf(xf)
{
}
