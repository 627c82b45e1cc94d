#include "SM_Tech_SectionGeomResults.h"

#include "SafeFile.h"

#include <locale>
#include <sstream>

double SM_Tech_SectionGeomResults::omega_N(const SM_GeomYZ_Point& point) { return myOmega_N_map[point]; }

void SM_Tech_SectionGeomResults::set_omega_N(const SM_GeomYZ_Point& point, double value) { myOmega_N_map[point] = value; }

void SM_Tech_SectionGeomResults::dump_omega_N(const char* fileName) const
{
  if (fileName == nullptr)
    return;
  std::ostringstream text;
  text.imbue(std::locale::classic());
  // Lines end in CR LF, as in every text file the suite writes.
  for (const auto& [point, value] : myOmega_N_map)
    text << '(' << point.Y() << ';' << point.Z() << ") : " << value << "\r\n";
  SafeFile::replaceContents(fileName, text.str());
}
