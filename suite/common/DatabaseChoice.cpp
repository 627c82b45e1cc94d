#include "DatabaseChoice.h"

#include "DLL_GrKesp.h"
#include "FIke2.h"
#include "Outils.h"
#include "Vbrt.h"

#include <cmath>

bool DatabaseChoice::IsUsableDatabase(const std::string& path)
{
  return !path.empty() && Outils::FileExist(path) && FIke2::IsDatabaseFile(path);
}

std::string DatabaseChoice::PromptForDatabase(const std::string& proposed)
{
  std::string path = proposed;
  for (;;) {
    DLL_GrKesp::ShowErrorRes(1019);
    const std::string chosen = Outils::PromptForFileName("ke2", path, "Select database", DLL_GrKesp::GetResString(103), 0);
    if (chosen.empty() || !Outils::FileExist(chosen))
      return {};
    if (IsUsableDatabase(chosen))
      return Outils::AbsolutePath(chosen);
    path = chosen;
  }
}

std::int16_t DatabaseChoice::ItemArgument(const std::string& text)
{
  double value = 0.0;
  try {
    value = Vbrt::val(text);
  } catch (const std::exception&) {
    return 0;
  }
  if (!(value >= 1.0 && value <= 32767.0))
    return 0;
  return static_cast<std::int16_t>(std::floor(value));
}
