#include "FO_d_0.h"

double FO_d_0::operator()() const { return myL >= 120.0 ? 2.4 : 0.02 * myL; }
