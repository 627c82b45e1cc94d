#pragma once
// A rule run of the example bulk carrier's section items as the rule
// program makes it: the basic ship data and section read from the example
// database, the section's geometry and compartments computed, the program's
// state at its start; the status texts and message lines of the run kept.

#include "FIke2.h"
#include "FiBSD2000.h"
#include "KernelFixtures.h"
#include "KespulGlobales.h"
#include "MCCComp.h"
#include "MCompute.h"
#include "MHyperShared.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

// The example database with the material zones of item 1 given no height,
// written into `folder`: every strake and longitudinal of the zone rule
// takes the neutral zone's steel (AH32), the deck's AH36 too.
inline std::string exampleWithoutZoneHeights(const std::filesystem::path& folder)
{
  std::ifstream in(std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string main = " 108.5 \t 20 \t 20 \t 32.26 \t 1 \t 2 \t 1 \t 6 \t 6 ";
  const std::size_t at = text.find(main);
  if (at == std::string::npos)
    throw std::runtime_error("the example's item 1 has no zone heights 6 and 6");
  text.replace(at, main.size(), " 108.5 \t 20 \t 20 \t 32.26 \t 1 \t 2 \t 1 \t 0 \t 0 ");
  const std::string path = (folder / "zone_heights_0.ke2").string();
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

class RuleRunTest : public KernelTest
{
protected:
  static std::string exampleDatabase() { return std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2"; }

  void SetUp() override
  {
    KernelTest::SetUp();
    MHyperShared::ResetMainWindow();
    MHyperShared::SetChangeHandler([this] {
      const std::string& status = MHyperShared::mainWindow().Status;
      if (!status.empty() && (statuses.empty() || statuses.back() != status))
        statuses.push_back(status);
    });
  }
  void TearDown() override
  {
    MHyperShared::SetChangeHandler(nullptr);
    MHyperShared::ResetMainWindow();
    KernelTest::TearDown();
  }

  // The program's state after its start, with section `item` of the example.
  void load(int item) { load(exampleDatabase(), item); }

  // A container ship's open midship section typed from nothing: double
  // bottom, double side with a stringer, inner side, deck, hatch side and
  // a continuous hatch coaming; its panels without stiffeners are the
  // girders, the inner side, the stringer, the coaming and the hatch side.
  static std::string containerShipDatabase() { return std::string(VH_RULE_TEST_DATA_DIR) + "/container_ship.ke2"; }

  // The same with section `item` of `database`.
  void load(const std::string& database, int item)
  {
    KespRule::InitialiseGlobales(globals, false, false);
    globals.DatabasePath = database;
    globals.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
    FiBSD2000::ReadBsdFromDatabase(globals.DatabasePath, globals.Bsd);
    bool quiet = true;
    FIke2::ReadSection(globals.DatabasePath, item, globals.Section, true, quiet);
    MCompute::ComputeSection(globals.Section, globals.Bsd);
    MCCComp::ComputeCompartments(globals.Section, true);
    globals.Host.enableResultMenus = [this](const KespRule::ResultMenuStates& states) { menus.push_back(states); };
    statuses.clear(); // the reading's own
  }

  // The loaded section made a survey copy of itself (every strake 1 mm
  // thinner, state 3, geometry and compartments computed again); returns
  // the section as it was, the survey's as-built reference.
  SectionRecord makeSurveyCopy()
  {
    const SectionRecord asBuilt = globals.Section;
    for (std::size_t p = 1; p < globals.Section.Panels.size(); ++p)
      for (std::size_t s = 1; s < globals.Section.Panels[p].Strakes.size(); ++s)
        globals.Section.Panels[p].Strakes[s].Th -= 1.0f;
    globals.Section.Main.StateType = 3;
    MCompute::ComputeSection(globals.Section, globals.Bsd);
    MCCComp::ComputeCompartments(globals.Section, true);
    return asBuilt;
  }

  void choose(std::initializer_list<int> flags)
  {
    globals.Run.Options.RunFlags = {};
    for (int f : flags)
      globals.Run.Options.RunFlags[static_cast<std::size_t>(f)] = true;
  }

  const std::vector<std::string>& messages() const { return MHyperShared::mainWindow().Messages; }

  KespRule::KespulGlobales globals;
  std::vector<std::string> statuses;
  std::vector<KespRule::ResultMenuStates> menus;
};
