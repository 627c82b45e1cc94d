#pragma once
// Mgeneral: the check a suite program makes of its libraries' versions right
// after reading its command line, and the display names shared by windows,
// captions and printed plots (object kinds, drawing switches, colour table
// entries, a compartment's node circuit).

#include <functional>
#include <string>
#include <vector>

struct CompartmentRecord;
struct ConfigSettings;
struct SectionRecord;
struct ViewOptions;

namespace Mgeneral {
// One library the program binds: the name its message gives, the version
// function (which throws when the library or the function cannot be
// reached) and the version the program was built for, to be met exactly
// or at least.
struct VersionCheck
{
  std::string Label;
  std::function<float()> Version;
  float Expected = 0.0f;
  bool AtLeast = false;
};

// The libraries of the section input program, in the order they are tested.
std::vector<VersionCheck> SectionProgramChecks();
// The libraries of the section rule program, in the order they are tested.
std::vector<VersionCheck> RuleProgramChecks();
// The libraries of the bulkhead programs, in the order they are tested.
std::vector<VersionCheck> BulkheadProgramChecks();
// The libraries of the torsion program, in the order they are tested.
std::vector<VersionCheck> TorsionProgramChecks();

// True when every library is of its version. Otherwise text 1052 names the
// first that is not (or could not be asked) and the program ends; should
// the end come back to the caller, false tells it to go no further. With
// "/d" the program first moves into its installation folder ("Kesp_Path"
// of the settings file, `config.KespPath` by default).
bool CheckExtensionVersions(const ConfigSettings& config, const std::vector<VersionCheck>& checks = SectionProgramChecks());

// The name of an object kind (the display and edit mode of a section
// program); "Unknown" for a kind without one.
std::string ObjectKindName(int kind);
// The names of the drawing elements the record switches on, joined by " - ".
std::string ViewOptionsText(const ViewOptions& view);
// The name of entry `index` (0 to 27) of the colour table; "Unknown" outside.
std::string ColorItemName(int index);
// The absolute node numbers of the compartment's circuit up to its first
// empty entry, each with its sign place, separated by a blank.
std::string NodeListText(const SectionRecord& section, const CompartmentRecord& compartment);

// The status line keeps its text while frozen: a long step shows its own
// status text and the steps inside it do not replace it.
void FreezeStatusLine();
void ReleaseStatusLine();
} // namespace Mgeneral
