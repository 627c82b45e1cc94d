#include "FO_K_gh.h"

#include "FO_Common.h"

FO_K_gh::FO_K_gh(int detailType)
{
  require(detailType >= 0 && detailType <= 21, "Invalid Detail Type for Fatigue in FO_K_gh");
  switch (detailType) {
  case 0:
    myK_gh = 0.0;
    break;
  case 1:
  case 2:
  case 4:
  case 6:
  case 8:
  case 12:
    myK_gh = 1.1;
    break;
  default:
    myK_gh = 1.05;
    break;
  }
}
