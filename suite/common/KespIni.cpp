/*
 * Carries the program configuration and the display sizes between their records and the settings
 * file, and derives a few cartouche values from the print settings. The configuration has one
 * fixed section, while the caller names the section for sizes, so the same keys can serve several
 * sets. Readers give each entry a default, and the folders fall back on one another in the order
 * they are read. Writers gather entries in a Writes object and commit at the end;
 * WriteConfigChanges also needs the record as it was first read, to tell what has changed.
 */
#include "KespIni.h"

#include "DLL_GrKesp.h"
#include "DLL_ZqUtil32.h"
#include "IniCommon.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "SettingsValues.h"
#include "SuiteProgram.h"
#include "Vbrt.h"

#include <cctype>

namespace {
// Catalogue numbers of the sections and keys.
enum : int {
  Config = 300,
  PrinterSizes = 302,
  KespPathKey = 400,
  WorkPathKey = 401,
  KespDosDbPathKey = 402,
  CurrentDbKey = 403,
  DefaultRadiusKey = 404,
  BakFileKey = 405,
  ClickToleranceKey = 406,
  PanelFontKey = 408,
  NodeFontKey = 409,
  AxisFontKey = 410,
  StiffFontKey = 411,
  StrakeRatioKey = 413,
  CurStiffRatioKey = 414,
  OtherStiffRatioKey = 415,
  TracingReductionKey = 416,
  MarginKey = 418,
  ZoomFactorKey = 430,
  WritingConfigurationText = 619,
  ApplicationErrorText = 1027
};

using IniCommon::DefaultFontText;
using IniCommon::FontNameKey;
using IniCommon::LastLoginKey;
using IniCommon::name;

// Compares byte by byte. The casts to unsigned char are needed because tolower is undefined for
// negative values, which a signed char gives for bytes above 127.
bool sameNameIgnoringCase(const std::string& a, const std::string& b)
{
  // Equal lengths are a precondition of the loop, which indexes both strings by the length of the
  // first.
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Numbers are written in the general number form.
std::string general(double value)
{
  return Vbrt::generalNumber(value);
}
std::string general(float value)
{
  return Vbrt::generalNumber(value);
}
// Serves the 16-bit fields only. A plain int argument would be ambiguous among the three
// overloads, so a field of that type needs a cast or an overload of its own.
std::string general(std::int16_t value)
{
  return Vbrt::generalNumber(static_cast<std::int32_t>(value));
}
} // namespace

// Fills the record field by field and does not touch SwitchV. A standard exception is shown to the
// user and not passed on; the fields set before it keep their new values and the later ones their
// old.
void KespIni::ReadKespIniConfig(const std::string& file, ConfigSettings& config)
{
  try {
    const std::string section = name(Config);
    const std::string programFolder = SuiteProgram::ProgramFolder();
    // "Kesp_Path" is read as ever, but the folder of the programs is always
    // the one of their data tables: no settings entry can send them to
    // tables elsewhere.
    SettingsValues::text(section, name(KespPathKey), programFolder, file);
    config.KespPath = Outils::AddBackslash(programFolder);
    config.WorkPath = Outils::AddBackslash(SettingsValues::text(section, name(WorkPathKey), programFolder, file));
    // This check must come before the database folder is read, because WorkPath is its default.
    // With a work folder entry that is no folder and no database folder entry, both end up as the
    // program folder.
    if (!Outils::IsFolder(config.WorkPath))
      config.WorkPath = config.KespPath;
    config.KespDosDbPath = SettingsValues::text(section, name(KespDosDbPathKey), config.WorkPath, file);
    if (!Outils::IsFolder(config.KespDosDbPath))
      config.KespDosDbPath = config.WorkPath;
    config.CurrentDb = SettingsValues::text(section, name(CurrentDbKey), "", file);
    // An empty CurrentDb thus stands both for a missing entry and for a database that is no longer
    // there.
    if (!Outils::FileExist(config.CurrentDb))
      config.CurrentDb.clear();
    config.DefaultRadius = static_cast<float>(SettingsValues::number(section, name(DefaultRadiusKey), "1.5", file));
    config.BakFile = SettingsValues::integer(section, name(BakFileKey), -1, file);
    config.ClickTolerance = static_cast<float>(SettingsValues::number(section, name(ClickToleranceKey), "3.0", file));
    config.ZoomFactor = static_cast<float>(SettingsValues::number(section, name(ZoomFactorKey), "1.5", file));
  } catch (const std::exception& error) {
    DLL_GrKesp::ShowErrorRes(ApplicationErrorText, {error.what(), "ReadKespIniConfig"});
  }
}

// Writes the entries whether or not they have changed. KespPath is left out, since reading takes
// it from the program folder anyway.
void KespIni::WriteConfig(const std::string& file, const ConfigSettings& config)
{
  DLL_GrKesp::ShowStatusRes(WritingConfigurationText);
  const std::string section = name(Config);
  SettingsValues::Writes writes(file);
  writes.write(section, name(WorkPathKey), config.WorkPath);
  writes.write(section, name(KespDosDbPathKey), config.KespDosDbPath);
  writes.write(section, name(LastLoginKey), DLL_ZqUtil32::GetLoginName());
  // With a SwitchV other than 0 the current database is not handed to the writer;
  // WriteConfigChanges keeps the same rule.
  if (config.SwitchV == 0)
    writes.write(section, name(CurrentDbKey), config.CurrentDb);
  writes.write(section, name(DefaultRadiusKey), general(config.DefaultRadius));
  writes.write(section, name(BakFileKey), general(config.BakFile));
  writes.write(section, name(ClickToleranceKey), general(config.ClickTolerance));
  writes.write(section, name(ZoomFactorKey), general(config.ZoomFactor));
  writes.commit();
  MHyperShared::SetStatusText("");
}

// Writes only the fields of `config` that differ from `read`. If `read` came from
// ReadKespIniConfig, a folder that fell back to its default there is the same in both records, so
// the fallback does not replace the entry in the file. Changing only DefaultRadius from 1.5 to 2
// writes that entry and the last login.
void KespIni::WriteConfigChanges(const std::string& file, const ConfigSettings& read, const ConfigSettings& config)
{
  const std::string section = name(Config);
  SettingsValues::Writes writes(file);
  bool any = false;
  const auto change = [&](bool changed, int key, const std::string& value) {
    if (!changed)
      return;
    writes.write(section, name(key), value);
    any = true;
  };
  change(config.WorkPath != read.WorkPath, WorkPathKey, config.WorkPath);
  change(config.KespDosDbPath != read.KespDosDbPath, KespDosDbPathKey, config.KespDosDbPath);
  change(config.SwitchV == 0 && config.CurrentDb != read.CurrentDb, CurrentDbKey, config.CurrentDb);
  // The floats are compared exactly, which suits a `config` that began as a copy of `read`: an
  // untouched field is equal to the last bit.
  change(config.DefaultRadius != read.DefaultRadius, DefaultRadiusKey, general(config.DefaultRadius));
  change(config.BakFile != read.BakFile, BakFileKey, general(config.BakFile));
  change(config.ClickTolerance != read.ClickTolerance, ClickToleranceKey, general(config.ClickTolerance));
  change(config.ZoomFactor != read.ZoomFactor, ZoomFactorKey, general(config.ZoomFactor));
  // Nothing has been gathered at this point, so neither a commit nor a status text is needed.
  if (!any)
    return;
  DLL_GrKesp::ShowStatusRes(WritingConfigurationText);
  // Written directly and not through `change`, so that a different login alone never causes a
  // save.
  writes.write(section, name(LastLoginKey), DLL_ZqUtil32::GetLoginName());
  writes.commit();
  MHyperShared::SetStatusText("");
}

void KespIni::ReadSizes(const std::string& file, const std::string& section, DisplaySizes& sizes)
{
  sizes.Panel_FontSize = SettingsValues::integer(section, name(PanelFontKey), 9, file);
  sizes.Node_FontSize = SettingsValues::integer(section, name(NodeFontKey), 9, file);
  sizes.Axis_FontSize = SettingsValues::integer(section, name(AxisFontKey), 9, file);
  sizes.Stiff_FontSize = SettingsValues::integer(section, name(StiffFontKey), 9, file);
  sizes.FontName = SettingsValues::text(section, name(FontNameKey), name(DefaultFontText), file);
  sizes.Strake_Ratio = SettingsValues::number(section, name(StrakeRatioKey), "0", file);
  sizes.CurStiff_Ratio = SettingsValues::number(section, name(CurStiffRatioKey), "0", file);
  sizes.OtherStiff_Ratio = SettingsValues::number(section, name(OtherStiffRatioKey), "0", file);
  // Must be read before LabelOffset, which is derived from it outside the printer section: the
  // default margin 0.1 gives 0.1 * 0.1 / 0.15, about 0.067, against the fixed 0.4 for the printer.
  sizes.Margin = static_cast<float>(SettingsValues::number(section, name(MarginKey), "0.1", file));
  sizes.Tracing_Reduction = SettingsValues::integer(section, name(TracingReductionKey), 40, file);
  // The shear-flow diagram's length factor: fixed on paper, from the margin
  // on the screen (single precision).
  sizes.LabelOffset = sameNameIgnoringCase(section, name(PrinterSizes)) ? 0.4f : sizes.Margin * 0.1f / 0.15f;
}

// LabelOffset is not written, because ReadSizes works it out again from the section name and the
// margin.
void KespIni::WriteSizes(const std::string& file, const std::string& section, const DisplaySizes& sizes)
{
  SettingsValues::Writes writes(file);
  writes.write(section, name(PanelFontKey), general(sizes.Panel_FontSize));
  writes.write(section, name(NodeFontKey), general(sizes.Node_FontSize));
  writes.write(section, name(AxisFontKey), general(sizes.Axis_FontSize));
  writes.write(section, name(StiffFontKey), general(sizes.Stiff_FontSize));
  writes.write(section, name(FontNameKey), Outils::CutAtNull(sizes.FontName));
  writes.write(section, name(StrakeRatioKey), general(sizes.Strake_Ratio));
  writes.write(section, name(CurStiffRatioKey), general(sizes.CurStiff_Ratio));
  writes.write(section, name(OtherStiffRatioKey), general(sizes.OtherStiff_Ratio));
  writes.write(section, name(MarginKey), general(sizes.Margin));
  writes.write(section, name(TracingReductionKey), general(sizes.Tracing_Reduction));
  writes.commit();
}

// Sets three fields of the cartouche and leaves the others alone. The print settings are read
// whole into a local record, and the rest of them is dropped.
void KespIni::ReadPrintSettings(const std::string& file, CartoucheRecord& cartouche)
{
  PrintSettings settings;
  IniCommon::ReadPrintData(file, settings);
  // The margin is scaled by ten in single precision before it is widened: the default 1 gives 10.
  cartouche.FrameOffset = Vbrt::toLong(static_cast<double>(settings.FootMargin * 10.0f));
  cartouche.FontName = settings.FontName;
  // Five units of height for each unit of font size, so the default size 10 gives 50.
  cartouche.FontHeight = settings.FontSize * 5;
}
