#include "f_material.h"

#include "FO_Common.h"

f_material::f_material(double R_eH) : myR_eH(R_eH)
{
  require(!(R_eH <= 0.0), "R_eH is found <= 0.0 in f_material calculation");
}

double f_material::operator()() const { return 1200.0 / (myR_eH + 965.0); }
