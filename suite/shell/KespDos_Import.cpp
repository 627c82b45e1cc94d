// One section read from the old database through its library, then
// converted. Every status the library returns is looked at: a section is
// converted only when its three records were all read.

#include "DLL_GrKesp.h"
#include "KespDos.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "ShellFileCheck.h"
#include "ZqKespExports.h"

bool KespDos::ImportSection(SectionRecord& section, const std::string& path, std::int16_t slot)
{
  if (!ShellFileCheck::Readable(path))
    return false;
  ZqKesp32::KespLibrary library;
  library.holdMessages();
  ZqKesp32::MainSecRecord main{};
  ZqKesp32::SectionGeometryRecord geometry{};
  ZqKesp32::CompLoadRecord compartments{};
  std::int16_t compartmentCount = 0;
  std::int16_t error = ZqKesp32::importkespmainsec(library, path, slot, main);
  if (error == 0)
    error = ZqKesp32::importsectiongeometry(library, path, slot, geometry);
  if (error == 0)
    error = ZqKesp32::importkespcompload(library, path, slot, compartmentCount, compartments);
  if (error != 0) {
    DLL_GrKesp::ShowErrorRes(OldDatabaseRefusal(path, error, library.takeMessages()));
    return false;
  }
  const bool converted = ConvertSection(section, main, geometry, compartments, compartmentCount);
  MHyperShared::SetStatusText("");
  return converted;
}

std::string KespDos::OldDatabaseRefusal(const std::string& path, std::int16_t error, const std::vector<std::string>& codes)
{
  std::string text = DLL_GrKesp::FormatRes(1072, {path, static_cast<int>(error)});
  if (!codes.empty()) {
    text += "\r";
    for (std::size_t i = 0; i < codes.size(); ++i) {
      if (i > 0)
        text += ", ";
      text += codes[i];
    }
  }
  return text;
}
