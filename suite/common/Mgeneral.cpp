/*
 * Checks at start-up that the modules a program relies on report the expected versions, and
 * supplies wording and status-line control for its windows. Each program kind has its own list of
 * checks, which CheckExtensionVersions runs in order until one fails. The naming functions build
 * on ObjectKindName and the catalogue, so one kind reads the same in the view options and the
 * colour items. Freezing and releasing the status line set the switch that MHyperShared keeps.
 */
#include "Mgeneral.h"

#include "BsdKesp.h"
#include "DLL_GrKesp.h"
#include "DrawingRecords.h"
#include "Ergon2000.h"
#include "GrKesp.h"
#include "Hvr32Local.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Outils.h"
#include "SectionRecord.h"
#include "SettingsRecords.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"
#include "ZqUtil32.h"

#include <exception>
#include <utility>

namespace {
std::string resText(int number)
{
  return DLL_GrKesp::GetResString(number);
}

// The debug build runs from wherever it was started; its data tables lie in
// the installation folder.
void moveToInstallationFolder(const ConfigSettings& config)
{
  const std::string folder = Outils::GetIniString("Config", "Kesp_Path", config.KespPath, "VandrelHull.ini");
  WinPrompts::message(
      {"Debug : change dir to exe dir : " + folder, SuiteProgram::state().Title, WinPrompts::Buttons::OK, WinPrompts::Icon::None});
  Outils::ChangeToDirectory(folder);
}

bool versionHolds(const Mgeneral::VersionCheck& check, float found)
{
  // Without AtLeast the comparison is exact, so the module has to return the very float of the
  // literal in the list. For an expected 3.73 with AtLeast, 3.8 passes and 3.7 does not.
  return check.AtLeast ? found >= check.Expected : found == check.Expected;
}
} // namespace

std::vector<Mgeneral::VersionCheck> Mgeneral::SectionProgramChecks()
{
  return {{"GrKesp Data", GrKesp::GetGrKespDataVersion, 2.002f, false},
          {"ZqUtil32", ZqUtil32::GetZqUtilVersion, 3.73f, true},
          {"BsdKesp", BsdKesp::GetBsdKespVersion, 5.0f, true}};
}

std::vector<Mgeneral::VersionCheck> Mgeneral::RuleProgramChecks()
{
  return {{"GrKesp Data", GrKesp::GetGrKespDataVersion, 2.002f, false},
          {"Result in GrKesp", GrKesp::GetGrKespResultVersion, 0.159f, false},
          {"Hvr32", Hvr32::gethvr32version, 0.012f, false},
          {"Ergon 2000", Ergon2000::getergon2000version, 0.003f, false},
          {"ZqUtil32", ZqUtil32::GetZqUtilVersion, 3.73f, true},
          {"BsdKesp", BsdKesp::GetBsdKespVersion, 5.0f, true}};
}

std::vector<Mgeneral::VersionCheck> Mgeneral::BulkheadProgramChecks()
{
  return {{"GrKesp Data", GrKesp::GetGrKespDataVersion, 2.002f, false},
          {"GrKesp Bulkhead Data", GrKesp::GetGrKespBhaVersion, 0.443f, false},
          {"ZqUtil32", ZqUtil32::GetZqUtilVersion, 3.73f, true},
          {"BsdKesp", BsdKesp::GetBsdKespVersion, 5.0f, true}};
}

std::vector<Mgeneral::VersionCheck> Mgeneral::TorsionProgramChecks()
{
  return {{"GrKesp Data", GrKesp::GetGrKespDataVersion, 2.002f, false},
          {"Result in GrKesp", GrKesp::GetGrKespResultVersion, 0.159f, false},
          {"Hvr32", Hvr32::gethvr32version, 0.012f, false},
          {"ZqUtil32", ZqUtil32::GetZqUtilVersion, 3.73f, true},
          {"BsdKesp", BsdKesp::GetBsdKespVersion, 5.0f, true}};
}

bool Mgeneral::CheckExtensionVersions(const ConfigSettings& config, const std::vector<VersionCheck>& checks)
{
  // Has to come before the first Version call, as the directory change is meant to let the modules
  // find their data tables.
  if (SuiteProgram::state().DebugMode)
    moveToInstallationFolder(config);
  for (const VersionCheck& check : checks) {
    float found = 0.0f;
    std::string failure;
    try {
      // A version function that throws counts as a failed check: found stays 0 and the exception's
      // text goes into the message. A plain mismatch reports the version found, with an empty
      // failure text.
      found = check.Version();
      if (versionHolds(check, found))
        continue;
    } catch (const std::exception& error) {
      failure = error.what();
    }
    DLL_GrKesp::ShowErrorRes(1052, {check.Label, Outils::FormatVersion(found), Outils::FormatVersion(check.Expected), failure + "\r"});
    // Only the first failure is reported, so the order of the list decides which one the user
    // sees. The false result tells the caller not to go on; an empty list gives true.
    SuiteProgram::EndProgram();
    return false;
  }
  return true;
}

// The names of the kinds lie in three runs of the catalogue, each kind at a
// fixed offset from the start of its run.
std::string Mgeneral::ObjectKindName(int kind)
{
  // Kind 4 reads text 214, kind 25 text 246 and kind 36 text 368. Kinds 26 and 35 have numbers
  // outside the runs, and kinds without a name, such as 32 to 34 or a negative one, get text 125.
  enum : int { FirstRun = 210, SecondRun = 221, ThirdRun = 332 };
  if (kind >= 0 && kind <= 22)
    return resText(FirstRun + kind);
  if ((kind >= 23 && kind <= 25) || kind == 27)
    return resText(SecondRun + kind);
  if (kind == 26)
    return resText(328);
  if ((kind >= 28 && kind <= 31) || kind == 36)
    return resText(ThirdRun + kind);
  if (kind == 35)
    return resText(2056);
  return resText(125);
}

std::string Mgeneral::ViewOptionsText(const ViewOptions& v)
{
  // The order here is the order of the names in the text. Every name is fetched, whether its
  // switch is on or not.
  const std::pair<std::int16_t, std::string> elements[] = {
      {v.Axis, resText(504)},
      {v.PanelNumbers, ObjectKindName(1)},
      {v.NodeNumbers, ObjectKindName(2)},
      {v.Stiffeners, ObjectKindName(4)},
      {v.Welding, resText(233)},
      {v.Strakes, ObjectKindName(3)},
      {v.PanelOutlines, ObjectKindName(0)},
      {v.Compartments, ObjectKindName(5)},
      {v.Transverse, ObjectKindName(6)},
      {v.SpecialSpans, ObjectKindName(9)},
      {v.DeckLoads, ObjectKindName(11)},
      {v.WorkZones1, ObjectKindName(21)},
      {v.Extensions, resText(234)},
      {v.ShowNeutralAxis, resText(235)},
      {v.ShowShearFlow, ObjectKindName(26)},
  };
  const std::string separator = resText(113);
  std::string names;
  for (const auto& [on, name] : elements)
    if (on != 0)
      names += separator + name;
  // Each name was added with a separator in front, so the first separator is cut off. The minimum
  // covers the case of no switch on, where a start beyond the end of the empty text would make
  // substr throw.
  return names.substr(std::min(names.size(), separator.size()));
}

std::string Mgeneral::ColorItemName(int index)
{
  // The bounds must match the table below, whose position is the index: 12 is the other strakes
  // and 15 the bad current stiffeners. A name added or moved shifts the meaning of the indexes
  // after it, and a longer table needs a new limit here too.
  if (index < 0 || index > 27)
    return resText(125);
  const std::string current = resText(238) + " ", other = resText(239) + " ", bad = resText(240) + " ", plate = resText(241);
  const std::string nodes = ObjectKindName(2), panels = ObjectKindName(1), strakes = ObjectKindName(3), stiffeners = ObjectKindName(4);
  const std::string names[28] = {resText(504),
                                 resText(236),
                                 strakes + " " + resText(237),
                                 current + nodes,
                                 other + nodes,
                                 bad + nodes,
                                 current + panels,
                                 current + plate,
                                 other + panels,
                                 bad + plate,
                                 panels + " " + resText(242),
                                 current + strakes,
                                 other + strakes,
                                 current + stiffeners,
                                 other + stiffeners,
                                 bad + current + stiffeners,
                                 bad + other + stiffeners,
                                 current + ObjectKindName(5),
                                 other + ObjectKindName(5),
                                 current + ObjectKindName(6),
                                 other + ObjectKindName(6),
                                 current + ObjectKindName(9),
                                 other + ObjectKindName(9),
                                 current + ObjectKindName(11),
                                 other + ObjectKindName(11),
                                 current + "Stiff. Type",
                                 other + "Stiff. Type",
                                 current + "Stiff with bracket"};
  return names[index];
}

std::string Mgeneral::NodeListText(const SectionRecord& section, const CompartmentRecord& compartment)
{
  std::string list;
  for (std::size_t i = 1; i < compartment.Np.size(); ++i) {
    const NodeRef& entry = compartment.Np[i];
    // The list ends at the first entry with node 0, even if the array goes on. Index 0 is not
    // read, and an empty array gives an empty text.
    if (entry.Inod == 0)
      break;
    const int number = MCompute::AbsNode(entry, section);
    if (i > 1)
      list += ' ';
    // The sign takes the place of a blank, so the numbers 3, -5 and 7 build " 3 -5  7": two blanks
    // before a positive number, one before a minus. The trim then removes the blank at the start.
    list += (number < 0 ? "-" : " ") + std::to_string(number < 0 ? -number : number);
  }
  return Outils::Trim(list);
}

// The switch does not count calls, so one release undoes several freezes. Texts set in between are
// dropped, not kept for later, though the line's colour can still change.
void Mgeneral::FreezeStatusLine()
{
  MHyperShared::SetStatusSwitch(false);
}

void Mgeneral::ReleaseStatusLine()
{
  MHyperShared::SetStatusSwitch(true);
}
