// A read and a save with no edit change nothing an engineer stored: every
// section, bulkhead arrangement and torsion model of every shipped and test
// database, and its basic ship data, read and saved back through the saves
// the programs make, give the file as it was, its version and user lines
// aside. A field that a reader gives a value of its own in memory (a ship
// state 0 read as 1, a zone material 0 read as the first, a sailing factor
// 0 read as 0.85, a transverse stiffening's material 0 read as the
// section's) is written back as it was read.

#include "BhaRecord.h"
#include "DaririvRecord.h"
#include "FiBSD2000.h"
#include "StoredValues.h"
#include "SuiteDbTest.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {
using PlainSaveKeepsTheFile = SuiteDbTest;

// The databases the programs ship with and their tests read.
std::vector<std::filesystem::path> databases()
{
  std::vector<std::filesystem::path> found;
  const std::filesystem::path root(VH_SOURCE_DIR);
  for (const char* folder : {"examples", "suite/rule/engine/tests/data"})
    for (const auto& entry : std::filesystem::directory_iterator(root / folder))
      if (entry.path().extension() == ".ke2")
        found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

// Every item of the database and its ship data, each read and saved back
// alone into a copy: the count of saves, each save's differences reported.
int savePlainly(const std::filesystem::path& source, const std::filesystem::path& scratch)
{
  DatabaseItemList items;
  const int count = FIke2::ListItems(source.string(), items);
  if (!items.Refusal.empty() || count < 1)
    return 0;
  const std::vector<std::vector<std::string>> original = StoredValues::of(readFile(source));
  std::filesystem::create_directories(scratch);
  const std::string copy = (scratch / "plain.ke2").string();
  int saved = 0;
  for (int n = 0; n <= count; ++n) {
    SCOPED_TRACE(n == 0 ? std::string("the basic ship data") : "item " + std::to_string(n));
    std::filesystem::copy_file(source, copy, std::filesystem::copy_options::overwrite_existing);
    try {
      if (n == 0) {
        BsdRecord bsd;
        FiBSD2000::ReadBsdFromDatabase(copy, bsd);
        if (bsd.Version.empty() && bsd.Ident[1].empty())
          continue;
        FiBSD2000::WriteBsdToDatabase(copy, bsd);
      } else if (items.Cut[std::size_t(n)] != 0) {
        continue;
      } else if (items.Kinds[std::size_t(n)] == ItemSection) {
        SectionRecord section;
        bool quiet = true;
        if (FIke2::ReadSection(copy, n, section, true, quiet) < FIke2::SectionDataVersion)
          continue; // an older item is brought up to date on saving
        FIke2::SaveSection(copy, section, n, false);
      } else if (items.Kinds[std::size_t(n)] == ItemBha) {
        BhaRecord bha;
        if (FIke2::ReadBha(copy, n, bha) < FIke2::BhaDataVersion)
          continue;
        FIke2::SaveBha(copy, bha, n, false);
      } else {
        DaririvModel model;
        if (FIke2::ReadDaririv(copy, n, model) != 0.0f)
          continue;
        FIke2::SaveDaririv(copy, model, n, false, FIke2::HasTorResults(copy, n));
      }
    } catch (const std::exception&) {
      continue; // an item made to be refused
    }
    const std::vector<std::vector<std::string>> written = StoredValues::of(readFile(copy));
    EXPECT_TRUE(written == original) << StoredValues::firstDifference(original, written);
    ++saved;
  }
  return saved;
}
} // namespace

TEST_F(PlainSaveKeepsTheFile, EveryItemAndTheShipDataOfEveryDatabaseSavedUnedited)
{
  int saved = 0;
  for (const std::filesystem::path& source : databases()) {
    SCOPED_TRACE(source.filename().string());
    saved += savePlainly(source, scratch.path());
  }
  EXPECT_GE(saved, 7) << "the items and ship data of the example and the container ship at least";
}

// Values that the readers give a default in memory, stored in the example:
// ship states 0 in a section and in the bulkhead arrangement, a transverse
// stiffening of material 0, zone materials 0 and a sailing factor 0 in the
// ship data. A plain save writes each back as stored.
TEST_F(PlainSaveKeepsTheFile, ValuesTheReadersDefaultAreWrittenAsStored)
{
  const std::string path = exampleCopy("defaults.ke2");
  {
    SectionRecord section;
    bool quiet = true;
    ASSERT_GT(FIke2::ReadSection(path, 1, section, true, quiet), 0.0f);
    section.Main.StateType = 0;
    section.Main.StateIndex = 0;
    ASSERT_GE(section.Panels[2].NTrans, 1);
    section.Panels[2].Trans[1].Mater = 0;
    FIke2::SaveSection(path, section, 1, false);
  }
  {
    BhaRecord bha;
    ASSERT_GT(FIke2::ReadBha(path, 4, bha), 0.0f);
    bha.StateType = 0;
    bha.StateIndex = 0;
    FIke2::SaveBha(path, bha, 4, false);
  }
  {
    BsdRecord bsd;
    FiBSD2000::ReadBsdFromDatabase(path, bsd);
    bsd.MatIndexes = {0, 0, 0, 0};
    bsd.SailingFactor = 0.0f;
    FiBSD2000::WriteBsdToDatabase(path, bsd);
  }
  // The defaults as the readers give them, stored as zeros.
  SectionRecord section;
  bool quiet = true;
  FIke2::ReadSection(path, 1, section, true, quiet);
  EXPECT_EQ(section.Main.StateType, 1);
  EXPECT_EQ(section.Main.StateIndex, 1);
  EXPECT_EQ(section.Panels[2].Trans[1].Mater, section.Main.Mat[1]);
  BhaRecord bha;
  FIke2::ReadBha(path, 4, bha);
  EXPECT_EQ(bha.StateType, 1);
  EXPECT_EQ(bha.StateIndex, 1);
  BsdRecord bsd;
  FiBSD2000::ReadBsdFromDatabase(path, bsd);
  EXPECT_EQ(bsd.MatIndexes[1], 1);
  EXPECT_FLOAT_EQ(bsd.SailingFactor, 0.85f);

  EXPECT_EQ(savePlainly(path, scratch.path() / "saved"), 5);

  // A value the user gives is written as given, the default's own value
  // too once another was given.
  section.Main.StateType = 2;
  section.Main.StateIndex = 3;
  FIke2::SaveSection(path, section, 1, false);
  SectionRecord read;
  FIke2::ReadSection(path, 1, read, true, quiet);
  EXPECT_EQ(read.Main.StateType, 2);
  EXPECT_EQ(read.Main.StateIndex, 3);
  bsd.SailingFactor = 0.9f;
  FiBSD2000::WriteBsdToDatabase(path, bsd);
  BsdRecord again;
  FiBSD2000::ReadBsdFromDatabase(path, again);
  EXPECT_FLOAT_EQ(again.SailingFactor, 0.9f);
}
