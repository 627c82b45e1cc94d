// A section opened in this program and saved with no edit keeps every
// value the file stores: each section of the example and of the container
// ship, and the example's midship section storing values its reader gives a
// default (ship state 0 0, a transverse stiffening of material 0), read
// and saved as the engineer does, the file's version and user lines aside.
#include "KespInMainTest.h"

#include "FIke2.h"
#include "StoredValues.h"

namespace {
class PlainSaveInSectionInput : public KespInMainTest
{
protected:
  // Item n opened and saved; the first difference from the file as it was,
  // empty when none.
  std::string openAndSave(int n)
  {
    const auto before = StoredValues::ofFile(database().string());
    FM_Main& window = restart(quoted(database()) + " " + std::to_string(n));
    window.ME_Save_Click();
    EXPECT_TRUE(myBoxes.messages.empty()) << boxTexts().front();
    return StoredValues::firstDifference(before, StoredValues::ofFile(database().string()));
  }
};
} // namespace

TEST_F(PlainSaveInSectionInput, EverySectionOfTheShippedAndTestDatabases)
{
  for (const int n : {1, 2}) {
    SCOPED_TRACE("example item " + std::to_string(n));
    EXPECT_EQ(openAndSave(n), "");
  }
  // The container ship stores a stale centre for a compartment that uses
  // computed values: the first save writes the computed one, in the
  // compartments' lines only; from then on a save changes nothing.
  std::filesystem::copy_file(std::string(VH_SOURCE_DIR) + "/suite/rule/engine/tests/data/container_ship.ke2", database(),
                             std::filesystem::copy_options::overwrite_existing);
  SCOPED_TRACE("container ship");
  std::vector<std::string> blocks;
  const auto before = StoredValues::ofFile(database().string(), &blocks);
  openAndSave(1);
  const auto after = StoredValues::ofFile(database().string());
  ASSERT_EQ(after.size(), before.size());
  int refreshed = 0;
  for (std::size_t k = 0; k < before.size(); ++k)
    if (after[k] != before[k]) {
      EXPECT_EQ(blocks[k], "------------------ COMPARTMENTS") << StoredValues::joined(before[k]);
      ++refreshed;
    }
  EXPECT_GE(refreshed, 1);
  EXPECT_EQ(openAndSave(1), "");
}

TEST_F(PlainSaveInSectionInput, ValuesTheReaderDefaultsAreWrittenAsStored)
{
  SectionRecord section;
  bool quiet = true;
  ASSERT_GT(FIke2::ReadSection(database().string(), 1, section, true, quiet), 0.0f);
  section.Main.StateType = 0;
  section.Main.StateIndex = 0;
  ASSERT_GE(section.Panels[2].NTrans, 1);
  section.Panels[2].Trans[1].Mater = 0;
  FIke2::SaveSection(database().string(), section, 1, false);
  EXPECT_EQ(openAndSave(1), "");
  EXPECT_EQ(Kespin::state().Section.Main.StateType, 1) << "shown as the reader gives it";
}
