#pragma once
// Share of the ship's life spent in each loading condition, by length class
// (L >= 200 m or below) and by service feature (BC-A carries heavy cargo in
// alternate holds).

#include "SM_Tech.h"

class Alpha_j
{
public:
  // serviceFeature: 0 BC-A, any other value BC-B or BC-C; L in m.
  Alpha_j(int serviceFeature, double L);
  double operator()(SM_Tech::extLoadingCond_e j) const;

private:
  int myServiceFeature;
  double myL;
};
