#include "SM_Tech_PressureInfo.h"

bool SM_Tech_PressureInfo::operator==(const SM_Tech_PressureInfo& other) const
{
  return mypSrcPrinc == other.mypSrcPrinc && mypSrcAddit == other.mypSrcAddit && mypDeckLoad == other.mypDeckLoad;
}
