#include "BhaPageHeader.h"

#include "BhaProgram.h"
#include "BsdRecord.h"
#include "DLL_GrKesp.h"
#include "Outils.h"
#include "ReportText.h"
#include "SettingsRecords.h"

#include <QString>

namespace {
// "x = ¤ m"
constexpr int HeaderAbscissaText = 116;

const std::string& trimIdent(BsdRecord& bsd, std::size_t k)
{
  std::string& text = bsd.Ident[k];
  text = Outils::Trim(text);
  return text;
}

// A header line as the header printing reads it: the user's texts (names,
// paths) printed as they are, cut at the closing zero character.
std::string headerLine(const std::string& text)
{
  std::string line = ReportText::Plain(text).toStdString();
  line += '\0';
  return line;
}
} // namespace

void BhaPageHeader::Fill(PrintSettings& settings, BsdRecord& bsd)
{
  const std::string shipName = trimIdent(bsd, 1);
  const std::string description = trimIdent(bsd, 4);
  const std::string sectionNumber = trimIdent(bsd, 5);
  const BhaProgram::State& state = BhaProgram::state();
  // The program line is the suite's own text: its markers stay markers.
  // Every other line says what it shows, each text once, as the section
  // reports' header does: the arrangement and its abscissa beside the ship.
  settings.HeaderLeft1 = BhaProgram::title() + DLL_GrKesp::GetResString(114) + Outils::FormatVersion() + '\0';
  settings.HeaderLeft2 = headerLine("Bulkhead Arrangement : " + Outils::Trim(state.Bha.Name));
  settings.HeaderLeft3 = ReportText::FileLine(state.Config.CurrentDb) + '\0';
  settings.HeaderRight1 = headerLine("Ship : " + shipName + " (" + sectionNumber + ")");
  settings.HeaderRight2 = headerLine(DLL_GrKesp::FormatRes(HeaderAbscissaText, {state.Bha.X}));
  settings.HeaderRight3 = headerLine("Description : " + description);
}
