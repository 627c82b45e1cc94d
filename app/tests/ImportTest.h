#pragma once
// Fixture of the import tests: an empty registry and a fresh logger for each
// test, a ship to import into, and the fixtures' paths. Imports run under the
// application's floating-point traps.

#include "AsyncExceptionEnabler.h"
#include "Filter_KE2.h"
#include "ML_Tracklog.h"
#include "SM.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Ship.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

class ImportTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SM::clean();
    ML_Tracklog::ReleaseInstance();
  }
  void TearDown() override
  {
    SM::clean();
    ML_Tracklog::ReleaseInstance();
  }

  static std::string data(const std::string& name) { return std::string(VH_TEST_DATA_DIR) + "/" + name; }
  static std::string example() { return std::string(VH_EXAMPLES_DIR) + "/bulk_carrier.ke2"; }

  // Imports item `id` of the file into the ship.
  void import(const std::string& path, std::uint32_t id)
  {
    AsyncExceptionEnabler traps;
    Filter_KE2 filter(path, &ship);
    filter.Load(id);
  }

  // The text of the import's failure, or "" when it succeeds.
  std::string failure(const std::string& path, std::uint32_t id)
  {
    try {
      import(path, id);
    } catch (const TextException& e) {
      return e.what();
    }
    return "";
  }

  // The logged texts of one severity, oldest first.
  static std::vector<std::string> logged(ML_MsgType type)
  {
    std::vector<std::string> texts;
    for (const ML_Message& message : ML_Tracklog::GetInstance()->History())
      if (message.type == type)
        texts.push_back(message.text);
    return texts;
  }

  SM_Tech_Section& section() { return **SM::SectionSet().begin(); }

  SM_Tech_Ship ship;
};

// The registered panel of that id, or null.
inline SM_Tech_Panel* panel(SM_Id id)
{
  return SM::findObj(SM_Tech_Panel(), id);
}

// How many objects the registry holds, of every kind an import makes.
inline std::size_t registered()
{
  return SM::PointSet().size() + SM::LineSegmentSet().size() + SM::ArcSegmentSet().size() + SM::LongStiffenerSet().size() +
         SM::LongStiffGroupSet().size() + SM::TransvStiffenerSet().size() + SM::TransvSpanSet().size() + SM::EppSet().size() +
         SM::WeldJointSet().size() + SM::StrakeSet().size() + SM::MaterialSet().size() + SM::NodeSet().size() + SM::WallSet().size() +
         SM::PanelSet().size() + SM::CompartmentSet().size() + SM::SectionSet().size();
}
