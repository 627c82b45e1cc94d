// The report's small texts: the chapter names of the print dialog, the load
// that induces each stress component in a load case, and the printed name of
// each kind of element.

#include "Occur.h"
#include "TorPrint.h"

#include <gtest/gtest.h>

namespace {

OccurrenceRecord textsOccurrence(std::int32_t kind, std::int16_t number)
{
  OccurrenceRecord occurrence;
  occurrence.Type = kind;
  occurrence.AbsNu = number;
  return occurrence;
}

} // namespace

TEST(TorPrintTexts, ChapterNamesInTheirFixedOrder)
{
  EXPECT_EQ(TorPrint::ChapterTitle(TorPrint::ChapterFrontPage), "Front Page");
  EXPECT_EQ(TorPrint::ChapterTitle(TorPrint::ChapterSectionProperties), "Sections Geometric properties");
  EXPECT_EQ(TorPrint::ChapterTitle(TorPrint::ChapterBeamShear), "Transverse Beams: Shear Force");
  EXPECT_EQ(TorPrint::ChapterTitle(TorPrint::ChapterStresses), "Stresses");
  EXPECT_TRUE(TorPrint::ChapterTitle(-1).empty());
  EXPECT_TRUE(TorPrint::ChapterTitle(TorPrint::ChapterCount).empty());
}

TEST(TorPrintTexts, InducingLoadOfEachComponentInTheCaseAsked)
{
  Daririv::TorsionBlock block{};
  block[2][2] = 350.0f;  // horizontal shear force
  block[4][2] = 100.0f;  // pure torque
  block[5][2] = 20.5f;   // warping torque
  block[8][2] = -2.5e6f; // warping moment
  block[4][1] = 999.0f;  // another case
  block[4][3] = 0.1f;    // a float sum keeps the float's digits
  block[5][3] = 0.2f;
  block[2][1] = 1234567.0f; // seven digits stand as they are

  struct Case
  {
    int component;
    int loadCase;
    const char* text;
  };
  const Case cases[] = {
      {10, 2, "350 kN"},   {11, 2, "120.5 kN·m"}, {12, 2, "-2500000 kN·m²"},
      {11, 1, "999 kN·m"}, {11, 3, "0.3 kN·m"},   {10, 1, "1234567 kN"},
      {9, 2, ""},          {13, 2, ""},           {11, 0, ""},
      {11, 4, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TorPrint::LoadComponentText(c.component, block, c.loadCase), QString::fromUtf8(c.text))
        << "component " << c.component << " case " << c.loadCase;
}

TEST(TorPrintTexts, NameOfEachKindOfElement)
{
  struct Case
  {
    std::int32_t kind;
    std::int16_t number;
    const char* name;
  };
  const Case cases[] = {
      {OccurNode, 3, "Node 3"},
      {OccurStrakeJunction, 2, "Strake 2"},
      {OccurStiffener, 5, "Stiff. 5"},
      {OccurKnuckle, 1, "Corr. 1"},
      {OccurStiffener, -12, "Stiff. -12"},
      {OccurOpeningEnd, 0, "Start hole"},
      {OccurOpeningEnd, 1, "End hole"},
      {OccurMidPoint, 4, ""},
      {0, 4, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TorPrint::ElementName(textsOccurrence(c.kind, c.number)), QString::fromUtf8(c.name)) << c.kind << " " << c.number;
}
