// One zone rule for a strake without a material of its own: for each zone
// case (its top or bottom at a zone's limit, deck and bottom strakes, zones
// of no height), this program, started on the database with its own
// drawing tolerance, and the engine's test driver, which reads the section
// with another, give the strake the zone's material, and require of it the
// net thickness they require of the same strake given that material
// outright.
#include "KespRuleMainTest.h"

#include "CManagerGeneral.h"
#include "KespRuleRunner.h"
#include "MCompute.h"
#include "ZoneCases.h"

#include <sstream>

namespace {
struct ZoneRunFigures
{
  int material = 0;
  float requiredNet = 0.0f; // mm
  std::string printed;      // the driver's line for the strake
};

class ZoneMaterialsInRuleRuns : public KespRuleMainTest
{
protected:
  // The strake in this program: started on item 1, run as the run dialog
  // runs every calculation.
  ZoneRunFigures inProgram(const ZoneCases::Case& c)
  {
    restart(quoted(database()) + " 1");
    Kespul::State& s = Kespul::state();
    EXPECT_GT(s.Section.Tolerance, 0.01f) << "the program's own drawing tolerance";
    s.Engine.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
    s.Engine.TempFolder = (myScratch / "").string();
    KespRule::RunOptions& options = s.Engine.Run.Options;
    for (std::size_t k = 1; k <= 9; ++k)
      options.RunFlags[k] = true;
    // The design still water shear force taken into account, as the driver
    // is told below: the two runs make the same calculation.
    options.UseDesignShear = true;
    {
      Kespul::RunScope scope(s);
      KespRule::CManagerGeneral::Run(s.Engine);
    }
    ZoneRunFigures f;
    f.material = MCompute::GetStrakeMaterial(s.Section, std::int16_t(c.panel), std::int16_t(c.strake));
    f.requiredNet = s.Engine.Run.PanelResults.at(std::size_t(c.panel)).Strakes.at(std::size_t(c.strake)).RequiredNet;
    resetProgram();
    return f;
  }

  // The strake in the engine's test driver, with what it prints of it; the
  // same calculations as the program's run.
  ZoneRunFigures inDriver(const ZoneCases::Case& c)
  {
    KespRuleRunner::Arguments arguments;
    std::string error;
    EXPECT_TRUE(KespRuleRunner::Parse({database().string(), "1", "--flags", "all", "--shear", "on"}, arguments, error)) << error;
    KespRule::KespulGlobales globals;
    globals.TempFolder = (myScratch / "").string();
    globals.DataFolder = std::string(VH_BULB_TABLE_DIR) + "/";
    // Read and run (0); 2 says that a calculation other than the strakes'
    // found no result (with zones of no height the deck takes the neutral
    // zone's steel, and the ultimate hogging moment is not found within the
    // curvature range).
    const int status = KespRuleRunner::Run(arguments, globals, error);
    EXPECT_TRUE(status == 0 || status == 2) << status << " " << error;
    ZoneRunFigures f;
    f.material = MCompute::GetStrakeMaterial(globals.Section, std::int16_t(c.panel), std::int16_t(c.strake));
    f.requiredNet = globals.Run.PanelResults.at(std::size_t(c.panel)).Strakes.at(std::size_t(c.strake)).RequiredNet;
    std::ostringstream printed;
    KespRuleRunner::PrintResults(printed, arguments, globals);
    // The driver indents each result line by two blanks.
    const std::string start = "  panel " + std::to_string(c.panel) + " strake " + std::to_string(c.strake) + ": t ";
    std::istringstream lines(printed.str());
    for (std::string line; std::getline(lines, line);)
      if (line.rfind(start, 0) == 0 && f.printed.empty())
        f.printed = line.substr(0, line.find(';'));
    return f;
  }

  std::string example() const { return std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2"; }
};
} // namespace

TEST_F(ZoneMaterialsInRuleRuns, EveryZoneCaseGivesTheZonesMaterialAndItsRequiredThickness)
{
  for (const ZoneCases::Case& c : ZoneCases::cases()) {
    SCOPED_TRACE(c.what);
    std::filesystem::copy_file(example(), database(), std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(ZoneCases::saveEdited(database().string(), c, c.expected));
    const ZoneRunFigures given = inProgram(c);
    ASSERT_EQ(given.material, c.expected) << "the material given outright";
    ASSERT_GT(given.requiredNet, 0.0f);
    const ZoneRunFigures givenToDriver = inDriver(c);
    ASSERT_FALSE(givenToDriver.printed.empty());
    EXPECT_FLOAT_EQ(givenToDriver.requiredNet, given.requiredNet) << "the same file, the same calculation";

    std::filesystem::copy_file(example(), database(), std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(ZoneCases::saveEdited(database().string(), c));
    const ZoneRunFigures program = inProgram(c);
    EXPECT_EQ(program.material, c.expected);
    EXPECT_FLOAT_EQ(program.requiredNet, given.requiredNet);
    const ZoneRunFigures driver = inDriver(c);
    EXPECT_EQ(driver.material, c.expected);
    EXPECT_FLOAT_EQ(driver.requiredNet, given.requiredNet);
    EXPECT_EQ(driver.printed, givenToDriver.printed) << "what the driver prints of the strake";
  }
}
