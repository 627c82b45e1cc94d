// The pre-processor export of the example's midship section: plates of the
// strake links, one slice copied along the ship, coincident nodes merged,
// the bulk-data file the pre-processor writes, and the failures logged.

#include "BulkCarrierFixture.h"
#include "Filter_FEMAP.h"
#include "LogCapture.h"
#include "PreProcessorServer.h"
#include "SM.h"
#include "SM_GeomYZ.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Section.h"
#include "SM_Tech_Strake.h"
#include "ScratchDir.h"
#include "TWS_Link.h"
#include "TWS_Node.h"
#include "TWS_Section.h"
#include "TWS_SectionBuilder.h"
#include "TextException.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <fstream>
#include <set>
#include <sstream>

namespace {
// The tests export the example's midship section and compare up to three views of the result: the
// plated links rebuilt here from the section, the model the PreProcessorServer holds in memory,
// and the bulk-data file it writes to the scratch directory. Each export needs a successful
// activate first; failures then show in the returned flag and in the log, except for a missing
// section, which throws. This constant is the length of one slice in metres, and nearly all
// expected positions and counts follow from it and the number of slices.
constexpr double slice = 0.78;

struct Segment
{
  double y1, z1, y2, z2;
};

// The plated links of the section's thin-walled idealisation, as the
// export reads them.
std::vector<Segment> platedLinks(SM_Tech_Section* section)
{
  // The builder works on the model by address, and Init_Section runs after it, before the links
  // are read. The gross thicknesses and the angle Pi / 8 have to agree with what the export uses,
  // or the counts compared below would differ.
  TWS_Section model(KVB_Rules::Section_Gross);
  TWS_SectionBuilder builder(&model, section, SM_GeomYZ::Pi / 8.0);
  model.Init_Section();
  std::vector<Segment> links;
  // Links without a strake give no plate, so they are left out here as well.
  for (TWS_Link& link : model.Get_LinkList())
    if (link.PtrStrake() != nullptr)
      links.push_back({link.Get_N1()->GetPoint().Y(), link.Get_N1()->GetPoint().Z(), link.Get_N2()->GetPoint().Y(),
                       link.Get_N2()->GetPoint().Z()});
  return links;
}

// Positions rounded to 0.1 mm, so that equal points compare equal.
std::tuple<long, long, long> key(double x, double y, double z)
{
  // For example, 0.78 becomes 7800. Rounding has edges: two values closer than 0.1 mm can still
  // get different keys when they lie on either side of one.
  return {std::lround(x * 1e4), std::lround(y * 1e4), std::lround(z * 1e4)};
}

class FilterFEMAPTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The ship model is global state. It is emptied before the fixture builds the example, so that
    // leftovers of another test do not add strakes, and again in TearDown.
    SM::clean();
    myFixture = std::make_unique<BulkCarrierFixture>();
    myFixture->prepare();
    myPath = (myDir / "section.bdf").string();
    PreProcessorServer::install(myPath);
  }
  void TearDown() override
  {
    PreProcessorServer::uninstall();
    SM::clean();
  }

  // Held by pointer because it has to be built after SM::clean in SetUp, not together with the
  // test object.
  std::unique_ptr<BulkCarrierFixture> myFixture;
  ScratchDir myDir;
  std::string myPath;
  LogCapture myLog;
};

TEST_F(FilterFEMAPTest, TwentyFiveSlicesOfTheSectionGiveTwentyFourCopiesAlongTheShip)
{
  Filter_FEMAP femap("", nullptr);
  ASSERT_TRUE(femap.activate(""));
  ASSERT_TRUE(femap.exportModel(25, slice));
  // The streamed text is evaluated only when the check fails, so front() is not reached on an
  // empty list.
  EXPECT_TRUE(myLog.errors().empty()) << myLog.errors().front();
  const auto model = PreProcessorServer::lastModel();
  ASSERT_TRUE(model);

  const std::vector<Segment> links = platedLinks(myFixture->section());
  // Without this lower bound, an empty link list would let the comparisons below pass with nothing
  // exported.
  ASSERT_GT(links.size(), 20u);
  const double x0 = myFixture->section()->getProperties().myLongLocation;
  EXPECT_EQ(model->elements.size(), 25 * links.size());

  // Every slice holds one plate per plated link, from x0 + k 0.78 to
  // x0 + (k + 1) 0.78, k = 0 ... 24.
  std::set<std::tuple<long, long, long>> sectionPoints;
  // Neighbouring links share end points; the set counts each point of the section once, whatever
  // the number of plates meeting there.
  for (const Segment& s : links) {
    sectionPoints.insert(key(0, s.y1, s.z1));
    sectionPoints.insert(key(0, s.y2, s.z2));
  }
  std::map<long, int> platesPerSlice;
  for (const auto& [id, element] : model->elements) {
    // The corners run round the plate: a to b along the ship at one end of the link, then c and
    // back to d at the other end. So b and c lie one slice ahead of a and d.
    const PreProcessorModel::Node& a = model->nodes.at(element.nodes[0]);
    const PreProcessorModel::Node& b = model->nodes.at(element.nodes[1]);
    const PreProcessorModel::Node& c = model->nodes.at(element.nodes[2]);
    const PreProcessorModel::Node& d = model->nodes.at(element.nodes[3]);
    EXPECT_NEAR(b.x - a.x, slice, 1e-9);
    EXPECT_NEAR(c.x - d.x, slice, 1e-9);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(d.z, c.z);
    // The start of a plate gives its slice number: x0 + 1.56 gives k = 2. A copy with a wrong
    // offset would give a fraction.
    const double k = (a.x - x0) / slice;
    EXPECT_NEAR(k, std::round(k), 1e-9);
    ++platesPerSlice[std::lround(k)];
    EXPECT_EQ(element.type, 17);
    EXPECT_EQ(element.topology, 4);
  }
  ASSERT_EQ(platesPerSlice.size(), 25u);
  EXPECT_EQ(platesPerSlice.begin()->first, 0);
  EXPECT_EQ(platesPerSlice.rbegin()->first, 24); // the last copy is offset by 18.72
  for (const auto& [k, count] : platesPerSlice)
    EXPECT_EQ(count, static_cast<int>(links.size())) << k;

  // Coincident nodes are merged: one node per section point and station.
  EXPECT_EQ(model->nodes.size(), 26 * sectionPoints.size());
  // The count alone could be right by chance; comparing rounded positions shows that no two
  // remaining nodes share a place.
  std::set<std::tuple<long, long, long>> distinct;
  for (const auto& [id, node] : model->nodes)
    distinct.insert(key(node.x, node.y, node.z));
  EXPECT_EQ(distinct.size(), model->nodes.size());
}

TEST_F(FilterFEMAPTest, EachMaterialIsWrittenOnceAndEachPlatedLinkHasItsProperty)
{
  Filter_FEMAP femap("", nullptr);
  femap.activate("");
  ASSERT_TRUE(femap.exportModel(1, slice));
  const auto model = PreProcessorServer::lastModel();
  const std::vector<Segment> links = platedLinks(myFixture->section());
  // Properties are not shared: two links of equal thickness still get one each, unlike materials.
  EXPECT_EQ(model->properties.size(), links.size());
  // Materials are told apart by address, as in the export's own map, so two objects with equal
  // values count as two.
  std::set<const SM_Tech_Material*> materials;
  for (SM_Tech_Strake* strake : SM::StrakeSet())
    materials.insert(strake->material());
  EXPECT_GE(model->materials.size(), materials.size());
  for (const auto& [id, material] : model->materials) {
    // The bound only shows that a plausible modulus arrived; its unit is checked on the file
    // further down.
    EXPECT_GT(material.youngsModulus, 1e5);
    EXPECT_DOUBLE_EQ(material.density, 7850.0);
    EXPECT_DOUBLE_EQ(material.poisson, 0.29);
  }
  for (const auto& [id, property] : model->properties) {
    // A property refers to its material by number, which must exist in the model.
    EXPECT_EQ(model->materials.count(property.material), 1u);
    EXPECT_GT(property.values[0], 5.0); // mm, as stored
    EXPECT_EQ(property.values[0], property.values[3]);
  }
  // One slice: no copy.
  EXPECT_EQ(model->elements.size(), links.size());
}

// Small-field bulk data: the card name in the first 8 columns, then fields
// of 8 columns each.
std::vector<std::string> fields(const std::string& line)
{
  std::vector<std::string> out;
  // The last field may be shorter than 8 columns. A blank field in the middle stays as an empty
  // text, so the fields after it keep their index.
  for (std::size_t at = 0; at < line.size(); at += 8) {
    std::string f = line.substr(at, 8);
    while (!f.empty() && f.back() == ' ')
      f.pop_back();
    out.push_back(f);
  }
  return out;
}

double bulkReal(std::string text)
{
  // Bulk data may write an exponent without its letter: 2.06+11 becomes 2.06e+11 and 1.5-7 becomes
  // 1.5e-7. The search starts at the second character so that the sign of -.5 is not taken for an
  // exponent; the text must therefore have no leading blanks.
  const std::size_t sign = text.find_first_of("+-", 1);
  if (sign != std::string::npos)
    text.insert(sign, "e");
  return std::stod(text);
}

TEST_F(FilterFEMAPTest, TheBulkDataFileHoldsTheNodesAndElementsOfTheModel)
{
  Filter_FEMAP femap("", nullptr);
  femap.activate("");
  ASSERT_TRUE(femap.exportModel(25, slice));
  const auto model = PreProcessorServer::lastModel();
  std::ifstream file(myPath);
  ASSERT_TRUE(file.good());
  std::map<std::string, int> cards;
  // Both start beyond any position in the model, so the first node replaces them.
  double xMin = 1e9, xMax = -1e9;
  std::set<long> gridIds;
  std::string line;
  bool begun = false, ended = false;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '$')
      continue;
    if (line == "BEGIN BULK") {
      begun = true;
      continue;
    }
    if (line == "ENDDATA") {
      ended = true;
      continue;
    }
    // A card in small fields has at most ten fields of 8 columns, hence 80.
    ASSERT_LE(line.size(), 80u) << line;
    const std::vector<std::string> f = fields(line);
    ++cards[f[0]];
    if (f[0] == "GRID") {
      // The name, the id, a coordinate system field and the three coordinates make six fields,
      // with x at index 3.
      ASSERT_EQ(f.size(), 6u) << line;
      gridIds.insert(std::stol(f[1]));
      xMin = std::min(xMin, bulkReal(f[3]));
      xMax = std::max(xMax, bulkReal(f[3]));
    } else if (f[0] == "CQUAD4") {
      ASSERT_EQ(f.size(), 7u) << line;
      // The ids are looked up among the nodes read so far, so the check also requires the GRID
      // cards to stand before the elements that use them.
      for (int n = 3; n < 7; ++n)
        EXPECT_EQ(gridIds.count(std::stol(f[static_cast<std::size_t>(n)])), 1u) << line;
    }
  }
  EXPECT_TRUE(begun);
  EXPECT_TRUE(ended);
  EXPECT_EQ(cards["GRID"], static_cast<int>(model->nodes.size()));
  EXPECT_EQ(cards["CQUAD4"], static_cast<int>(model->elements.size()));
  EXPECT_EQ(cards["PSHELL"], static_cast<int>(model->properties.size()));
  EXPECT_EQ(cards["MAT1"], static_cast<int>(model->materials.size()));
  const double x0 = myFixture->section()->getProperties().myLongLocation;
  // Coordinates have only eight columns in the file, so they are compared to 0.1 mm, not exactly.
  // The end lies 25 * 0.78 = 19.5 m after the start.
  EXPECT_NEAR(xMin, x0, 1e-4);
  EXPECT_NEAR(xMax, x0 + 25 * slice, 1e-4);
  EXPECT_EQ(myDir.entries(), 1u); // no temporary file left behind
}

// The file read back as a pre-processor reads it: comment cards, and the
// cards by name and first field (the id), each as its fields.
struct BulkDataCards
{
  std::vector<std::string> comments;
  std::map<std::string, std::map<long, std::vector<std::string>>> cards;

  explicit BulkDataCards(const std::string& path)
  {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
      if (line.rfind("$", 0) == 0)
        comments.push_back(line);
      else if (!line.empty() && line != "BEGIN BULK" && line != "ENDDATA") {
        const std::vector<std::string> f = fields(line);
        // A later card with the same name and id replaces the earlier one, so repeated ids do not
        // show here. A card without a numeric first field makes the constructor throw.
        cards[f.at(0)][std::stol(f.at(1))] = f;
      }
    }
  }
  double real(const char* name, long id, std::size_t field) const
  {
    // A missing card, id or field throws from at(), which fails the test instead of giving a zero.
    return bulkReal(cards.at(name).at(id).at(field));
  }
  std::array<double, 3> grid(long id) const { return {real("GRID", id, 3), real("GRID", id, 4), real("GRID", id, 5)}; }
};

TEST_F(FilterFEMAPTest, TheBulkDataFileIsInOneUnitSystemThatItsTopStates)
{
  Filter_FEMAP femap("", nullptr);
  femap.activate("");
  ASSERT_TRUE(femap.exportModel(25, slice));
  const BulkDataCards bulk(myPath);
  // Asserted first because the next line indexes four comments. They are joined so that a unit may
  // stand in any of them.
  ASSERT_GE(bulk.comments.size(), 4u);
  const std::string header = bulk.comments[0] + bulk.comments[1] + bulk.comments[2] + bulk.comments[3];
  for (const char* unit : {"SI", "Length m", "force N", "Pa (N/m2)", "kg/m3", "thicknesses in metres"})
    EXPECT_NE(header.find(unit), std::string::npos) << unit;

  // The first plate is that of the first plated link: its thickness and its
  // breadth in the section, and its length along the ship, all in metres.
  TWS_Section model(KVB_Rules::Section_Gross);
  TWS_SectionBuilder builder(&model, myFixture->section(), SM_GeomYZ::Pi / 8.0);
  model.Init_Section();
  // Points into the model's link list, so it is valid only while the model above lives and its
  // list is unchanged.
  TWS_Link* first = nullptr;
  for (TWS_Link& link : model.Get_LinkList())
    if (link.PtrStrake() != nullptr && first == nullptr)
      first = &link;
  ASSERT_NE(first, nullptr);
  const double thicknessMm = first->PtrStrake()->myt_Gross;
  // The breadth is measured in the section plane between the ends of the link, for instance 3 m
  // across and 4 m up give 5 m.
  const double breadth = std::hypot(first->Get_N2()->GetPoint().Y() - first->Get_N1()->GetPoint().Y(),
                                    first->Get_N2()->GetPoint().Z() - first->Get_N1()->GetPoint().Z());
  ASSERT_GT(thicknessMm, 5.0);

  // This relies on elements being numbered from 1 in the order of the plated links.
  const std::vector<std::string>& plate = bulk.cards.at("CQUAD4").at(1);
  const long property = std::stol(plate.at(2));
  // The program keeps thicknesses in millimetres, so a plate of 17 mm has to appear as .017.
  EXPECT_NEAR(bulk.real("PSHELL", property, 3), thicknessMm / 1000.0, 5e-7);
  const auto a = bulk.grid(std::stol(plate.at(3)));
  const auto b = bulk.grid(std::stol(plate.at(4)));
  // The fourth corner lies across from the first at the same x, so the two give the breadth, while
  // a and b give the length.
  const auto d = bulk.grid(std::stol(plate.at(6)));
  EXPECT_NEAR(b[0] - a[0], slice, 1e-4);
  // The tolerance is wider than for the length because the rounding of y and z at both ends enters
  // the distance.
  EXPECT_NEAR(std::hypot(d[1] - a[1], d[2] - a[2]), breadth, 2e-4);

  // Every plate is thin beside its own breadth: a thickness in millimetres
  // read as metres gave plates 17 m thick.
  for (const auto& [id, shell] : bulk.cards.at("PSHELL"))
    EXPECT_LT(bulkReal(shell.at(3)), 0.1) << id;

  // Steel in pascals and kilograms per cubic metre: the modulus of the
  // section's material, and a sound speed sqrt(E / rho) near 5100 m/s that
  // only matching units give.
  const long material = std::stol(bulk.cards.at("PSHELL").at(property).at(2));
  // On this card index 2 is the modulus, 4 Poisson's ratio and 5 the density.
  const double modulus = bulk.real("MAT1", material, 2);
  const double density = bulk.real("MAT1", material, 5);
  // The material holds N/mm2, so the factor to pascals is 1e6, and the tolerance of 1e6 is a
  // single N/mm2.
  EXPECT_NEAR(modulus, first->PtrStrake()->material()->myE * 1e6, 1e6);
  EXPECT_DOUBLE_EQ(density, 7850.0);
  // With 2.06e11 Pa and 7850 kg/m3 the root is about 5123. A modulus left in N/mm2 would give
  // about 5.
  EXPECT_NEAR(std::sqrt(modulus / density), 5100.0, 150.0);
  EXPECT_DOUBLE_EQ(bulk.real("MAT1", material, 4), 0.29);
}

TEST_F(FilterFEMAPTest, WithoutTheApplicationNothingIsSentAndTheFailureIsReported)
{
  Filter_FEMAP femap("", nullptr);
  // A missing application is reported once and by the return value, not once for each object that
  // would have been sent.
  EXPECT_FALSE(femap.exportModel(25, slice));
  EXPECT_EQ(myLog.errors(), std::vector<std::string>{"FEMAP is not running"});
  EXPECT_EQ(myDir.entries(), 0u);
}

TEST_F(FilterFEMAPTest, ARemoteComputerCannotBeReached)
{
  Filter_FEMAP femap("", nullptr);
  EXPECT_FALSE(femap.activate("ws12"));
  EXPECT_FALSE(femap.exportModel(25, slice));
  const auto errors = myLog.errors();
  // Each of the two failed steps logs one message. The size is asserted first because the entries
  // are indexed next.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("The RPC server is unavailable."), std::string::npos) << errors[0];
  EXPECT_EQ(errors[1], "FEMAP is not running");
}

TEST_F(FilterFEMAPTest, ASecondActivationIsRefusedAndTheFirstStays)
{
  Filter_FEMAP femap("", nullptr);
  EXPECT_TRUE(femap.activate(""));
  EXPECT_FALSE(femap.activate(""));
  EXPECT_EQ(myLog.errors(), std::vector<std::string>{"FEMAP already activated"});
  // The refused call returns false but keeps the running application, so an export still goes
  // through.
  EXPECT_TRUE(femap.exportModel(2, slice));
}

TEST_F(FilterFEMAPTest, AModelThatCannotBeWrittenFailsTheExport)
{
  // The folder does not exist, so only the writing at the server fails; the export logs that
  // single error and returns false.
  PreProcessorServer::install((myDir / "missing" / "section.bdf").string());
  Filter_FEMAP femap("", nullptr);
  femap.activate("");
  EXPECT_FALSE(femap.exportModel(25, slice));
  const auto errors = myLog.errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("An exception has been raised by Invoke: Cannot write the model to ", 0), 0u) << errors[0];
}

TEST_F(FilterFEMAPTest, AModelWithoutSectionIsRefused)
{
  // Empties what SetUp has just built, so the application runs but there is no section to export.
  SM::clean();
  Filter_FEMAP femap("", nullptr);
  femap.activate("");
  try {
    femap.exportModel(25, slice);
    // Reached only when no exception comes; without it the test would pass silently.
    FAIL() << "no failure";
  } catch (const TextException& e) {
    EXPECT_STREQ(e.what(), "Invalid Section found");
  }
}

TEST(BulkDataReal, NumbersFitEightColumnsWithTheirDigits)
{
  // Whole numbers keep their point, and the zero before it is dropped to save a column. When
  // digits do not fit they are rounded: -12.3456789 becomes -12.3457, which fills all eight
  // columns. 123456789 would need ten with its point, so it is written as 1.2346+8.
  struct Case
  {
    double value;
    const char* text;
  } cases[] = {{0.0, "0."},        {0.78, ".78"},        {-0.5, "-.5"},         {18.72, "18.72"},
               {206000.0, "206000."}, {7850.0, "7850."}, {-12.3456789, "-12.3457"}, {2.06e11, "2.06+11"},
               {1.5e-7, "1.5-7"},   {123456789.0, "1.2346+8"}};
  for (const Case& c : cases) {
    EXPECT_EQ(bulkDataReal(c.value), c.text) << c.value;
    EXPECT_LE(bulkDataReal(c.value).size(), 8u);
  }
}
} // namespace
