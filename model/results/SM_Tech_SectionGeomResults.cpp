#include "SM_Tech_SectionGeomResults.h"

#include "SafeFile.h"

#include <locale>
#include <sstream>

SM_Tech_SectionGeomResults::SM_Tech_SectionGeomResults(const SM_Tech_SectionGeomResults& other) : SM_Tech_Object(other)
{
  copyNumbers(other);
}

SM_Tech_SectionGeomResults& SM_Tech_SectionGeomResults::operator=(const SM_Tech_SectionGeomResults& other)
{
  if (this != &other) {
    SM_Tech_Object::operator=(other);
    copyNumbers(other);
  }
  return *this;
}

void SM_Tech_SectionGeomResults::copyNumbers(const SM_Tech_SectionGeomResults& other)
{
  myArea = other.myArea;
  myEffectiveArea = other.myEffectiveArea;
  myCG = other.myCG;
  myI_CG_y = other.myI_CG_y;
  myI_CG_z = other.myI_CG_z;
  myI_CG_yz = other.myI_CG_yz;
  myI_CG_1 = other.myI_CG_1;
  myI_CG_2 = other.myI_CG_2;
  myAngle_y_1 = other.myAngle_y_1;
  myshear_center_eta = other.myshear_center_eta;
  myshear_center_csi = other.myshear_center_csi;
  myshear_center = other.myshear_center;
  myK = other.myK;
  myA_shear_eta = other.myA_shear_eta;
  myA_shear_csi = other.myA_shear_csi;
  myI_omega_s = other.myI_omega_s;
}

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
