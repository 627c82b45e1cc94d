#include "FO_f_coat.h"

#include "FO_Common.h"

FO_f_coat::FO_f_coat(int loadType) : myLoadType(loadType)
{
  require(loadType >= 0 && loadType <= 5, "Invalid Compartment LoadType in FO_f_coat");
}

double FO_f_coat::operator()() const { return myLoadType == 0 || myLoadType == 4 ? 1.03 : 1.05; }
