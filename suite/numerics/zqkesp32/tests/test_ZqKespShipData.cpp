/*
 * Tests the ship data record in three forms: a fixed-layout memory image, the database file and
 * the text file written from it. shipRecord() fills a record with recognisable values, and the
 * tests send it through one form and compare what returns. The database tests export through the
 * fixture's library and read back either through a fresh one, which shows what the file holds, or
 * through the same one, which also gives back what it kept in memory. Refusals are checked by
 * status code (1, 2 or 4) and, where the database must stay as it was, by comparing its bytes.
 */
#include "BsdRecord.h"
#include "KespTestSupport.h"
#include "ZqKespExports.h"
#include "ZqKespShipData.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

using namespace ZqKesp32;

namespace {
// A basic ship data record with a value of its own in every field.
BsdRecord shipRecord()
{
  BsdRecord r;
  r.Version = "5";
  // The blanks after "Yard" test trimming, the empty third name is replaced below, and the fourth
  // stays empty on purpose.
  const char* names[5] = {"Bulk Pioneer", "Yard   ", "", "", "Midship"};
  for (int i = 1; i <= 5; ++i)
    r.Ident[i] = names[i - 1];
  // Fills the 30-character field exactly, leaving no blank to mark its end.
  r.Ident[3] = std::string(30, 'H');
  float v = 1.0f;
  // Returns 1.25 first and then rises in steps of 0.25, which a float holds exactly, so results
  // can be compared with EXPECT_EQ. XLoc[15] takes the 175th call and gets 1 + 175 × 0.25 = 44.75;
  // one more call before it would change the ending that the text file test expects.
  auto next = [&v] { return v += 0.25f; };
  for (int i = 1; i <= 10; ++i)
    r.SdN[i] = static_cast<std::int16_t>(100 + i);
  // The leading 0 fills element 0, since the fields are counted from 1. The fractions show
  // truncation toward zero, and 32767.5 is above the largest halfword but fits once truncated.
  r.MaterialIndexes = {0, 12.9f, -3.7f, 1.0f, 2.0f, 0.0f, 32767.5f};
  for (int i = 1; i <= 30; ++i)
    r.Sd[i] = next();
  for (int w = 1; w <= 2; ++w)
    for (int p = 1; p <= 10; ++p)
      r.Well[w][p] = next();
  for (int m = 1; m <= 6; ++m)
    for (int p = 1; p <= 5; ++p)
      r.MatProps[m][p] = next();
  r.MatIndexes = {0, 1, 2, 3};
  r.ShipBehaviours = {0, 2, 1};
  r.Aux1 = {0, next(), next()};
  for (int i = 1; i <= 3; ++i)
    r.Swbm[i] = {0, next(), next()};
  r.Vwbm = {0, next(), next()};
  r.NbFrameGroups = 3;
  r.FirstFrame = -4;
  for (int i = 1; i <= 40; ++i) {
    r.FrameGroupLast[i] = static_cast<std::int16_t>(10 * i);
    r.FrameSpacing[i] = next();
  }
  r.FrameX0 = -2.4f;
  r.NbCg = 2;
  r.NbSelFrames = 4;
  // XLoc has 15 values, yet the count is 16: Modu is stored as the last value of the same list.
  r.NbXLoc = 16;
  for (int i = 1; i <= 25; ++i)
    r.SelFrames[i] = static_cast<std::int16_t>(i);
  for (int i = 1; i <= 10; ++i) {
    r.Cg1[i] = next();
    r.Cg2[i] = next();
    r.Cg3[i] = next();
  }
  for (int i = 1; i <= 15; ++i)
    r.XLoc[i] = next();
  r.Modu = 44.0f;
  r.Aux2[1] = {0, next(), next()};
  r.Aux3 = {0, next(), next()};
  r.Aux5 = {0, next(), next()};
  r.ServiceText = "Unrestricted";
  r.SailingFactor = 0.9f;
  r.BowFlare = {0, 1, 2, 3, 4};
  return r;
}

// Copies the bytes out instead of casting the pointer, so an offset need not be aligned for T. The
// caller must keep offset + sizeof(T) within the image, as nothing checks it.
template <class T> T imageAt(const KespBsdImage& image, std::size_t offset)
{
  T value;
  std::memcpy(&value, reinterpret_cast<const unsigned char*>(&image) + offset, sizeof value);
  return value;
}
} // namespace

TEST(ZqKespShipData, TheImageLaysTheFieldsOutInTheirOrder)
{
  const BsdRecord r = shipRecord();
  const KespBsdImage image = kespBsdImage(r);
  EXPECT_EQ(std::string(image.Version.data(), 8), "5       ");
  // The image counts names from 0 and the record from 1, so this is the record's Ident[1].
  EXPECT_EQ(std::string(image.Ident[0].data(), 30), "Bulk Pioneer" + std::string(18, ' '));
  // 8 bytes of version and 5 × 30 of names put SdN[1] at 158. Its ten halfwords end at 178, and
  // the floats start at 180, on a 4-byte boundary.
  EXPECT_EQ(imageAt<std::int16_t>(image, 158), 101);
  EXPECT_EQ(imageAt<float>(image, 180), 12.9f);
  EXPECT_EQ(imageAt<float>(image, 184), -3.7f);
  EXPECT_EQ(imageAt<float>(image, 204), r.Sd[1]);
  // A row of Well is 10 floats: row 1 ends with its tenth at 324 + 36 = 360, and row 2 starts at
  // 364.
  EXPECT_EQ(imageAt<float>(image, 324 + 4 * 9), r.Well[1][10]);
  EXPECT_EQ(imageAt<float>(image, 364), r.Well[2][1]);
  EXPECT_EQ(imageAt<float>(image, 404 + 20), r.MatProps[2][1]);
  EXPECT_EQ(imageAt<float>(image, 548), r.Swbm[1][2]);
  EXPECT_EQ(imageAt<std::int16_t>(image, 578), -4);
  EXPECT_EQ(imageAt<float>(image, 880), r.Cg1[1]);
  // Cg1, Cg2 and Cg3 take 120 bytes from 880 and XLoc another 60, which leads to 1060.
  EXPECT_EQ(imageAt<float>(image, 1060), 44.0f);
  EXPECT_EQ(imageAt<float>(image, 1164), 0.9f);

  BsdRecord back;
  kespBsdRecord(image, back);
  EXPECT_EQ(back.Version, "5       ");
  EXPECT_EQ(back.Ident[2], "Yard" + std::string(26, ' '));
  EXPECT_EQ(back.ServiceText, "Unrestricted" + std::string(38, ' '));
  EXPECT_EQ(back.MatProps, r.MatProps);
  EXPECT_EQ(back.Cg3, r.Cg3);
  EXPECT_EQ(back.BowFlare, r.BowFlare);
  EXPECT_EQ(back.FrameX0, r.FrameX0);
}

TEST_F(KespLibraryFixture, ShipDataComeBackWithTheConvertedValuesTruncated)
{
  const BsdRecord r = shipRecord();
  ASSERT_EQ(exportkespbsd(library, path, r), 0);

  KespLibrary fresh;
  BsdRecord back;
  back.Modu = 7.0f; // left as it is: the 16th stored value is not returned
  back.ServiceText = "kept";
  // Element 0 is preset to show that the import writes from element 1 on.
  back.Sd[0] = 99.0f;
  ASSERT_EQ(importkespnavi(fresh, path, back), 0);
  // The import returns "New", not the "5" that was exported.
  EXPECT_EQ(back.Version, "New     ");
  EXPECT_EQ(back.Ident[1], "Bulk Pioneer" + std::string(18, ' '));
  EXPECT_EQ(back.Ident[2], "Yard" + std::string(26, ' ')); // trailing blanks dropped, then padded
  EXPECT_EQ(back.Ident[3], std::string(30, 'H'));
  EXPECT_EQ(back.Ident[4], std::string(30, ' '));
  EXPECT_EQ(back.MaterialIndexes, (BsdRecord::From1<float, 6>{0, 12.0f, -3.0f, 1.0f, 2.0f, 0.0f, 32767.0f}));
  EXPECT_EQ(back.SdN, r.SdN);
  // Expects the exported values with the preset 99 still in element 0.
  EXPECT_EQ(back.Sd, (BsdRecord::From1<float, 30>{[&] {
              auto sd = r.Sd;
              sd[0] = 99.0f;
              return sd;
            }()}));
  EXPECT_EQ(back.Well[1], r.Well[1]);
  EXPECT_EQ(back.Well[2], (BsdRecord::From1<float, 10>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})); // not stored
  EXPECT_EQ(back.MatProps, r.MatProps);
  EXPECT_EQ(back.MatIndexes, r.MatIndexes);
  EXPECT_EQ(back.ShipBehaviours, r.ShipBehaviours);
  EXPECT_EQ(back.Aux1, r.Aux1);
  EXPECT_EQ(back.Swbm, r.Swbm);
  EXPECT_EQ(back.Vwbm, r.Vwbm);
  EXPECT_EQ(back.FrameX0, r.FrameX0);
  EXPECT_EQ(back.FirstFrame, -4);
  EXPECT_EQ(back.NbFrameGroups, 3);
  EXPECT_EQ(back.FrameGroupLast[3], 30);
  EXPECT_EQ(back.FrameGroupLast[4], 0); // beyond the count: not stored
  EXPECT_EQ(back.FrameSpacing[3], r.FrameSpacing[3]);
  EXPECT_EQ(back.FrameSpacing[4], 0.0f);
  EXPECT_EQ(back.NbCg, 0); // not stored
  EXPECT_EQ(back.NbSelFrames, 4);
  EXPECT_EQ(back.SelFrames[4], 4);
  EXPECT_EQ(back.SelFrames[5], 0);
  EXPECT_EQ(back.NbXLoc, 16);
  EXPECT_EQ(back.XLoc, r.XLoc);
  EXPECT_EQ(back.Modu, 7.0f);
  EXPECT_EQ(back.Aux3, (BsdRecord::From1<float, 2>{0, 0, 0}));
  EXPECT_EQ(back.ServiceText, "kept");

  // The library that wrote them gives back what it held of the rest.
  BsdRecord same;
  ASSERT_EQ(importkespnavi(library, path, same), 0);
  EXPECT_EQ(same.Well[2], r.Well[2]);
  EXPECT_EQ(same.NbCg, 2);
  EXPECT_EQ(same.Aux3, r.Aux3);
}

TEST_F(KespLibraryFixture, ANewDatabaseHasNoShipData)
{
  // Filled beforehand, so that a Version still equal to "5" shows the import left it alone when
  // returning 2.
  BsdRecord record = shipRecord();
  EXPECT_EQ(importkespnavi(library, path, record), 2);
  EXPECT_EQ(record.Version, "5");
  EXPECT_EQ(importkespbsd(library, path, dir.path().string()), 2);
  EXPECT_FALSE(std::filesystem::exists(dir / "VODU.BSD"));
}

TEST_F(KespLibraryFixture, AMissingDatabaseIsError1WithoutAMessage)
{
  const std::string missing = (dir / "none.kes").string();
  BsdRecord record = shipRecord();
  EXPECT_EQ(exportkespbsd(library, missing, record), 1);
  EXPECT_EQ(importkespnavi(library, missing, record), 1);
  EXPECT_EQ(importkespbsd(library, missing, dir.path().string()), 1);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(record.Ident[1], "Bulk Pioneer");
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(KespLibraryFixture, ShipDataThatCannotBeStoredAreRefusedAndTheFileIsUntouched)
{
  struct Case
  {
    const char* what;
    void (*spoil)(BsdRecord&);
  };
  // Each case breaks one field of a valid record, so a single check is responsible for the
  // refusal. 41 groups, 17 values and 40000 lie beyond 40, 16 and 32767.
  const Case cases[] = {
      {"41 frame groups", [](BsdRecord& r) { r.NbFrameGroups = 41; }},
      {"negative frame groups", [](BsdRecord& r) { r.NbFrameGroups = -1; }},
      {"86 integers", [](BsdRecord& r) { r.NbSelFrames = 86; }},
      {"17 values", [](BsdRecord& r) { r.NbXLoc = 17; }},
      {"a converted value beyond a halfword", [](BsdRecord& r) { r.MaterialIndexes[2] = 40000.0f; }},
      {"a converted value that is no number", [](BsdRecord& r) { r.MaterialIndexes[6] = std::nanf(""); }},
  };
  const std::string before = bytes();
  for (const Case& c : cases) {
    BsdRecord r = shipRecord();
    c.spoil(r);
    EXPECT_EQ(exportkespbsd(library, path, r), 1) << c.what;
    EXPECT_EQ(bytes(), before) << c.what;
  }
}

TEST_F(KespLibraryFixture, TheShipDataTextFileStartsWithTheVersionAndTheNames)
{
  ASSERT_EQ(exportkespbsd(library, path, shipRecord()), 0);
  ASSERT_EQ(importkespbsd(library, path, dir.path().string()), 0);
  const std::string text = ScratchDir::read(dir / "VODU.BSD");
  ASSERT_FALSE(text.empty());
  // Three lines of 5, 14 and 6 characters and then 7 of the 30 H make 32.
  EXPECT_EQ(text.substr(0, 32), "New\r\nBulk Pioneer\r\nYard\r\nHHHHHHH");
  // The empty fourth name still takes a line, and the integers follow right-aligned in 7 columns.
  EXPECT_NE(text.find(std::string(30, 'H') + "\r\n\r\nMidship\r\n    101    102"), std::string::npos);
  EXPECT_NE(text.find("\r\n     12     -3      1      2      0  32767\r\n"), std::string::npos);
  // The value list ends with its 16th value, stored though never read back.
  EXPECT_EQ(text.substr(text.size() - 20), "44.750      44.000\r\n");
  EXPECT_EQ(text.find('\n', text.size() - 1), text.size() - 1); // every line ends in CR LF
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
    EXPECT_EQ(text[at - 1], '\r');
  // Measures each line without its CR LF.
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    EXPECT_LE(end - start, 126u);
}

TEST_F(KespLibraryFixture, TheShipDataTextFileNeedsAFolderThatCanTakeIt)
{
  ASSERT_EQ(exportkespbsd(library, path, shipRecord()), 0);
  EXPECT_EQ(importkespbsd(library, path, (dir / "no such folder").string()), 4);
  EXPECT_EQ(importkespbsd(library, path, std::string(129, 'f')), 4);       // cut, it would name another folder
  EXPECT_EQ(importkespbsd(library, path, "/" + std::string(127, 'f')), 4); // no room for the separator
}
