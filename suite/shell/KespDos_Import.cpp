// One section read from the old database through its library, then
// converted. Every status the library returns is looked at: a section is
// converted only when its three records were all read.

#include "DLL_GrKesp.h"
#include "KespDos.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "ShellFileCheck.h"
#include "ZqKespExports.h"
#include "ZqKespFile.h"

#include <cstdint>
#include <fstream>

// Reads the main, geometry and compartment records of one section through a single library session
// and passes them to ConvertSection. A path check comes first, and the first non-zero status ends
// the reading. OldDatabaseRefusal then words the failure: it joins the path and status, the reason
// OldDatabaseReason finds by reading the file's header itself, and the codes the library held
// back. The caller's report receives that text, or an error box shows it when there is no report.
bool KespDos::ImportSection(SectionRecord& section, const std::string& path, std::int16_t slot, ImportReport* report)
{
  if (report)
    *report = {};
  if (report) {
    if (const std::string refusal = ShellFileCheck::Refusal(path); !refusal.empty()) {
      report->refusal = refusal;
      return false;
    }
  } else if (!ShellFileCheck::Readable(path)) {
    return false;
  }
  // All three reads share this session, and holding starts before the first of them, so
  // takeMessages() below can collect what any of them left.
  ZqKesp32::KespLibrary library;
  library.holdMessages();
  ZqKesp32::MainSecRecord main{};
  ZqKesp32::SectionGeometryRecord geometry{};
  ZqKesp32::CompLoadRecord compartments{};
  std::int16_t compartmentCount = 0;
  // A failed read keeps its status: if the geometry read gives 4, the compartment read is skipped
  // and 4 reaches the refusal text.
  std::int16_t error = ZqKesp32::importkespmainsec(library, path, slot, main);
  if (error == 0)
    error = ZqKesp32::importsectiongeometry(library, path, slot, geometry);
  if (error == 0)
    error = ZqKesp32::importkespcompload(library, path, slot, compartmentCount, compartments);
  if (error != 0) {
    const std::string refusal = OldDatabaseRefusal(path, error, library.takeMessages());
    if (report)
      report->refusal = refusal;
    else
      DLL_GrKesp::ShowErrorRes(refusal);
    return false;
  }
  const bool converted = ConvertSection(section, main, geometry, compartments, compartmentCount, report, path);
  // Reached after a failed conversion as well as a good one, so the status line is cleared in both
  // cases.
  MHyperShared::SetStatusText("");
  return converted;
}

// The tests run from the general to the particular: path, length, header, then status. The texts
// for 2 and 4 are therefore given only for a file whose header has passed.
std::string KespDos::OldDatabaseReason(const std::string& path, std::int16_t error)
{
  if (const std::string refusal = ShellFileCheck::Refusal(path); !refusal.empty())
    return refusal;
  // The header of an old section database: its record length and the
  // capacity of its table directory, halfwords 4 and 5 of record 1.
  std::ifstream in(path, std::ios::binary);
  char header[ZqKesp32::KespRecordLength] = {};
  in.read(header, sizeof header);
  // Halfwords count from 1 with the low byte first: number 4 lies in bytes 6 and 7, and bytes 34
  // 12 (hex) give 1234 (hex). The unsigned casts keep a byte of 80 (hex) or more from spreading
  // its sign over the other half.
  const auto halfword = [&header](int n) {
    const auto low = static_cast<unsigned char>(header[2 * (n - 1)]), high = static_cast<unsigned char>(header[2 * (n - 1) + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
  };
  // Stands before the header test, since a short file leaves the rest of the buffer at zero and
  // would be refused with the wrong reason.
  if (in.gcount() < static_cast<std::streamsize>(sizeof header))
    return "The file is no old section database: it is shorter than one record of " + std::to_string(ZqKesp32::KespRecordLength) +
           " bytes.";
  if (halfword(4) != ZqKesp32::KespRecordLength || halfword(5) != ZqKesp32::KespDirectoryCapacity)
    return "The file is no old section database: it does not begin with the header of one.";
  switch (error) {
  case 2:
    return "The old database holds no basic ship data.";
  case 4:
    return "The basic ship data could not be written out as a text file.";
  default:
    return "The old database is damaged: a table of it cannot be read.";
  }
}

std::string KespDos::OldDatabaseRefusal(const std::string& path, std::int16_t error, const std::vector<std::string>& codes)
{
  // The text up to the first "\r" must make sense alone: FillItemListBox shows just that part in
  // the list and the whole as a tip.
  std::string text = DLL_GrKesp::FormatRes(1072, {path, static_cast<int>(error)});
  text += "\r";
  text += OldDatabaseReason(path, error);
  if (!codes.empty()) {
    text += " (";
    for (std::size_t i = 0; i < codes.size(); ++i) {
      if (i > 0)
        text += ", ";
      text += Outils::Trim(codes[i]); // a path field is padded with blanks
    }
    text += ")";
  }
  return text;
}
