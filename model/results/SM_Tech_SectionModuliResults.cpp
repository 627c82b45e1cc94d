#include "SM_Tech_SectionModuliResults.h"

#include "ResultsShared.h"

using ResultsShared::ratio;

double SM_Tech_SectionModuliResults::ratio_RGross_Z_AB() const
{
  return ratio(myZ_R_AB, myZ_AB_Gross, "myZ_AB_Gross found == 0 in ratio_RGross_Z_AB");
}

double SM_Tech_SectionModuliResults::ratio_RGross_Z_AD() const
{
  return ratio(myZ_R_AD, myZ_AD_Gross, "myZ_AD_Gross found == 0 in ratio_RGross_Z_AD");
}

double SM_Tech_SectionModuliResults::ratio_RGross_Z_AT() const
{
  return ratio(myZ_R_AT, myZ_AT_Gross, "myZ_AT_Gross found == 0 in ratio_RGross_Z_AT");
}

double SM_Tech_SectionModuliResults::ratio_Z_AB() const { return ratio(myZ_R_AB, myZ_AB_Net, "myZ_AB_Net found == 0 in ratio_Z_AB"); }

double SM_Tech_SectionModuliResults::ratio_Z_AD() const { return ratio(myZ_R_AD, myZ_AD_Net, "myZ_AD_Net found == 0 in ratio_Z_AD"); }

double SM_Tech_SectionModuliResults::ratio_Z_AT() const { return ratio(myZ_R_AT, myZ_AT_Net, "myZ_AT_Net found == 0 in ratio_Z_AT"); }

double SM_Tech_SectionModuliResults::ratio_NetGross_Z_AB() const
{
  return ratio(myZ_AB_Net, myZ_AB_Gross, "Z_AB_Gross found == 0 in ratio_NetGross_Z_AB");
}

double SM_Tech_SectionModuliResults::ratio_NetGross_Z_AD() const
{
  return ratio(myZ_AD_Net, myZ_AD_Gross, "Z_AD_Gross found == 0 in ratio_NetGross_Z_AD");
}

double SM_Tech_SectionModuliResults::ratio_NetGross_Z_AT() const
{
  return ratio(myZ_AT_Net, myZ_AT_Gross, "Z_AT_Gross found == 0 in ratio_NetGross_Z_AT");
}

double SM_Tech_SectionModuliResults::ratio_I_y(double actual) const { return ratio(myI_R_y, actual, "y_actual found == 0 in ratio_I_y"); }
