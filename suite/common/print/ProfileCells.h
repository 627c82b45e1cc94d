#pragma once
// What the input reports print of a profile scantling: which types have a
// web and a flange, and two dimensions in the tables' short form
// ("200.0×12.0").

#include "DLL_GrKesp.h"
#include "PrintUtilities.h"

#include <cstdint>
#include <string>

namespace ProfileCells {
// The profile types that have a web, and those that also have a flange.
inline bool HasWeb(std::int32_t type)
{
  return type != 0 && type != 5;
}
inline bool HasFlange(std::int32_t type)
{
  return type == 3 || type == 4;
}

// Two profile dimensions in the short form of the tables ("200.0×12.0").
inline std::string Dimensions(float first, float second)
{
  const std::string format = DLL_GrKesp::GetResString(801);
  std::string text = PrintUtilities::Value(first).formatted(format).toStdString();
  text += DLL_GrKesp::GetResString(803);
  text += PrintUtilities::Value(second).formatted(format).toStdString();
  return text;
}
} // namespace ProfileCells
