/*
 * Prints the two end values of a linear load as text.
 */
#include "CB_Load.h"

std::ostream& operator<<(std::ostream& out, const CB_DistributedLoad& load)
{
  return out << "P_A = " << load.P_A << std::endl << "P_B = " << load.P_B << std::endl;
}
