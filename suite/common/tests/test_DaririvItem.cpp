// The torsion model item: the example's model reads and writes back as it
// stands, the writer refuses what would read back differently, and a file
// that does not read as the item gives one error naming file and line,
// leaving the model and the file as they were.

#include "DaririvRecord.h"
#include "DatabaseError.h"
#include "SectionMap.h"
#include "SectionRecord.h"
#include "SuiteDbTest.h"
#include "TextDbReader.h"
#include "TextDbWriter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
const std::string ItemHeaderLine = "------------------ SECTION ------------------";

bool isVersionLine(const std::string& line)
{
  return line.rfind("* Software version : ", 0) == 0 || line.rfind("* User : ", 0) == 0 || line.rfind("* Login : ", 0) == 0;
}

// The lines of item n of the text (the whole text for n 0), without the lines that say who
// wrote the item and when.
std::vector<std::string> daririvItemLines(const std::string& text, int n)
{
  std::vector<std::string> kept;
  int item = 0;
  for (const std::string& line : linesOf(text)) {
    item += line == ItemHeaderLine ? 1 : 0;
    // Item n alone; n 0 keeps the whole text.
    if ((n == 0 || item == n) && !isVersionLine(line))
      kept.push_back(line);
  }
  return kept;
}

// Index (from 0) of the header line of item 3 in the example's lines.
std::size_t torsionItemStart(const std::vector<std::string>& lines)
{
  int item = 0;
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (lines[k] == ItemHeaderLine && ++item == 3)
      return k;
  ADD_FAILURE() << "the example has no item 3";
  return 0;
}

// A small model with every block: two holds, beams on both, two beam models.
DaririvModel smallModel()
{
  DaririvModel m;
  m.Name = "Small model";
  m.ID = "{00000000-1111-2222-3333-444444444444}";
  m.CtnIsUser = SuiteTrue;
  m.CtnUser = 12500.5f;
  m.CtnNRow = 11;
  m.CtnNTier = 4;
  m.HIsUser = SuiteTrue;
  m.HUser = 7.25f;
  m.XUser = -0.5f;
  for (int i = 1; i <= 2; ++i) {
    if (m.Holds.empty())
      m.Holds.resize(1);
    DaririvHold& h = m.Holds.emplace_back();
    h.Xst = 10.0f * float(i);
    h.Xend = h.Xst + 9.75f;
    h.ElongNode1 = {3, std::int16_t(i)};
    h.ElongNode2 = {4, 2};
    h.SectionName = "Section " + std::to_string(i);
    h.SectionID = "{ID-" + std::to_string(i) + "}";
    h.TransBeams = {TransBeam{}, TransBeam{std::int16_t(i), {1, 2}, {3, 4}}};
    h.LongBeams = {LongBeam{}, LongBeam{1.5f, -2.25f, 0.032f, 1}, LongBeam{0.0f, 21.6f, 1e-5f, 0}};
  }
  m.CurrentHold = 1;
  BeamModel box{0.0214f, 0.0362f, 2.3e-5f, SuiteFalse, {}, {}};
  box.Nodes = {BeamNode{}, BeamNode{0.0f, 0.0f, 0.0f}, BeamNode{3.2f, -1.2f, 0.0027f}};
  box.Plates = {BeamPlate{}, BeamPlate{1, 2, 22.0f}};
  BeamModel bare{1.0f, 2.0f, 3.0f, SuiteTrue, {}, {}};
  m.BeamModels = {BeamModel{}, box, bare};
  return m;
}

void fillResults(DaririvModel& m, int stations)
{
  m.TorResults.NX = static_cast<std::int16_t>(stations);
  for (int k = 1; k <= stations; ++k) {
    m.TorResults.Xout[std::size_t(k)] = 1.5f * float(k);
    m.TorResults.aXout[std::size_t(k)] = k == stations ? 1 : 0;
    for (std::size_t i = 1; i <= 8; ++i)
      for (std::size_t j = 1; j <= 3; ++j)
        m.TorResults.Values[i][std::size_t(k)][j] = float(i) * 1000.0f - float(k) * float(j) / 8.0f;
  }
  m.HasResults = SuiteTrue;
}

std::string daririvText(DaririvModel& m, int n, bool withResults)
{
  TextDbWriter out;
  FIke2::WriteDaririv(out, m, n, withResults);
  return out.contents();
}

// A database of the test head and the item's text.
std::string withHead(const std::string& item)
{
  return database({}) + item;
}
} // namespace

class DaririvItem : public SuiteDbTest
{
protected:
  // Writes the model into a database of its own and reads it back.
  DaririvModel roundTrip(DaririvModel& m, bool withResults)
  {
    const std::string path = (scratch / "model.ke2").string();
    writeFile(path, withHead(daririvText(m, 1, withResults)));
    DaririvModel read;
    EXPECT_EQ(FIke2::ReadDaririv(path, 1, read), 0.0f);
    return read;
  }
};

TEST_F(DaririvItem, TheExampleModelReadsWithItsHoldsBeamsModelsAndResults)
{
  DaririvModel m;
  ASSERT_EQ(FIke2::ReadDaririv(examplePath(), 3, m), 0.0f);
  EXPECT_EQ(m.Name, "Torsion model, holds No.4 and No.5");
  EXPECT_EQ(m.CwIsUser, SuiteTrue);
  EXPECT_EQ(m.CwUser, 0.915f);
  ASSERT_EQ(m.Holds.size(), 3u);
  EXPECT_EQ(m.CurrentHold, 1);
  const DaririvHold& aft = m.Holds[1];
  EXPECT_EQ(aft.Xst, 66.92f);
  EXPECT_EQ(aft.Xend, 94.64f);
  EXPECT_EQ(aft.ElongNode1, (NodeRef{2, 2}));
  EXPECT_EQ(aft.SectionName, "Frame 129, hold No.5");
  ASSERT_EQ(aft.TransBeams.size(), 2u);
  EXPECT_EQ(aft.TransBeams[1], (TransBeam{2, {1, 6}, {2, 2}}));
  const DaririvHold& fore = m.Holds[2];
  ASSERT_EQ(fore.TransBeams.size(), 4u);
  ASSERT_EQ(fore.LongBeams.size(), 3u);
  EXPECT_EQ(fore.LongBeams[2], (LongBeam{-7.73f, 21.6f, 0.032f, 1}));
  ASSERT_EQ(m.BeamModels.size(), 3u);
  EXPECT_EQ(m.BeamModels[1].Nodes.size(), 5u);
  EXPECT_EQ(m.BeamModels[1].Plates[4], (BeamPlate{4, 1, 12.0f}));
  EXPECT_EQ(m.BeamModels[2].Tors, 2.3e-5f);
  EXPECT_EQ(m.BeamModels[2].NotSym, SuiteTrue);
  EXPECT_EQ(m.BeamModels[2].Nodes[3], (BeamNode{0.15f, -1.6f, 0.0027f}));
  EXPECT_EQ(m.HasResults, SuiteTrue);
  EXPECT_EQ(m.TorResults.NX, 50);
  EXPECT_EQ(m.TorResults.Xout[1], 67.1972f);
  EXPECT_EQ(m.TorResults.aXout[25], 1);
  EXPECT_EQ(m.TorResults.aXout[50], 0);
  EXPECT_EQ(std::count(m.TorResults.aXout.begin() + 1, m.TorResults.aXout.end(), 1), 1);
  // Each hold finds its section among the database's by its ID.
  ASSERT_EQ(m.DatabaseSections.size(), 3u);
  const std::int16_t aftSection = SectionMap::FindSection(m.DatabaseSections, aft.SectionID);
  ASSERT_GT(aftSection, 0);
  EXPECT_EQ(m.DatabaseSections[std::size_t(aftSection)].Item, 2);
  EXPECT_EQ(m.DatabaseSections[std::size_t(aftSection)].Name, aft.SectionName);
  const std::int16_t foreSection = SectionMap::FindSection(m.DatabaseSections, fore.SectionID);
  EXPECT_EQ(m.DatabaseSections[std::size_t(foreSection)].Item, 1);
  EXPECT_EQ(SectionMap::FindSection(m.DatabaseSections, "{no such ID}"), 0);
  EXPECT_TRUE(warnings().empty());
}

TEST_F(DaririvItem, TheExampleModelWritesBackAsItWasRead)
{
  const std::string original = readFile(examplePath());
  DaririvModel m;
  ASSERT_EQ(FIke2::ReadDaririv(examplePath(), 3, m), 0.0f);
  const std::string text = daririvText(m, 3, true);
  // Every line ends with CR LF, and only the lines that say who wrote the
  // item, with which program and when, differ.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(text.begin(), text.end(), '\r'));
  const std::vector<std::string> expected = daririvItemLines(original, 3);
  const std::vector<std::string> lines = daririvItemLines(text, 1);
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t k = 0; k < lines.size(); ++k)
    EXPECT_EQ(lines[k], expected[k]) << "line " << k + 1 << " of the item without its version lines";
  // Byte for byte: the item up to the next one, CR LF ended too.
  const std::size_t item = original.find("\r\n" + ItemHeaderLine + "\r\n*\r\n 3 \r\n");
  ASSERT_NE(item, std::string::npos);
  const std::size_t next = original.find("\r\n" + ItemHeaderLine, item + 2);
  const std::string itemText = original.substr(item + 2, next == std::string::npos ? std::string::npos : next + 2 - (item + 2));
  EXPECT_EQ(crlf(daririvItemLines(itemText, 1)), crlf(lines));
  EXPECT_EQ(crlf(linesOf(itemText)), itemText);
}

TEST_F(DaririvItem, SavingKeepsTheOtherItemsAndAppendsANewOne)
{
  const std::string path = exampleCopy();
  const std::string original = readFile(path);
  DaririvModel m;
  ASSERT_EQ(FIke2::ReadDaririv(path, 3, m), 0.0f);
  ASSERT_EQ(FIke2::SaveDaririv(path, m, 3, true, true), path);
  EXPECT_EQ(daririvItemLines(readFile(path), 0), daririvItemLines(original, 0));
  EXPECT_EQ(readFile(scratch / "vessel.bak"), original);

  // One past the last item appends it; without results it reads back without.
  m.Name = "Second model";
  m.ReadAs = {}; // a new item
  ASSERT_EQ(FIke2::SaveDaririv(path, m, 5, false, false), path);
  EXPECT_EQ(FIke2::CountItems(path), 5);
  DaririvModel again;
  ASSERT_EQ(FIke2::ReadDaririv(path, 5, again), 0.0f);
  EXPECT_EQ(again.Name, "Second model");
  EXPECT_EQ(again.Holds, m.Holds);
  EXPECT_EQ(again.BeamModels, m.BeamModels);
  EXPECT_EQ(again.HasResults, SuiteFalse);
  EXPECT_EQ(again.TorResults, TorResults{});
  // Item 3 is untouched by the save of item 5.
  DaririvModel third;
  ASSERT_EQ(FIke2::ReadDaririv(path, 3, third), 0.0f);
  EXPECT_EQ(third.TorResults, m.TorResults);
  EXPECT_TRUE(warnings().empty());
}

TEST_F(DaririvItem, WhatIsWrittenReadsBack)
{
  DaririvModel m = smallModel();
  fillResults(m, 7);
  const DaririvModel read = roundTrip(m, true);
  EXPECT_EQ(read.Name, m.Name);
  EXPECT_EQ(read.ID, m.ID);
  EXPECT_EQ(read.CtnUser, m.CtnUser);
  EXPECT_EQ(read.CtnNRow, 11);
  EXPECT_EQ(read.CtnNTier, 4);
  EXPECT_EQ(read.HIsUser, SuiteTrue);
  EXPECT_EQ(read.XUser, -0.5f);
  EXPECT_EQ(read.Holds, m.Holds);
  EXPECT_EQ(read.BeamModels, m.BeamModels);
  EXPECT_EQ(read.TorResults, m.TorResults);
  EXPECT_EQ(read.HasResults, SuiteTrue);
}

TEST_F(DaririvItem, BlocksAreWrittenOnlyForWhatTheModelHolds)
{
  DaririvModel m = smallModel();
  for (std::size_t i = 1; i < m.Holds.size(); ++i) {
    m.Holds[i].TransBeams.clear();
    m.Holds[i].LongBeams.clear();
  }
  m.BeamModels.clear();
  const std::string text = daririvText(m, 1, false);
  EXPECT_NE(text.find("------------------ HOLDS ------------------"), std::string::npos);
  for (const char* block : {"TRANS BEAM", "LONG BEAM", "BEAM MODELS", "TOR RESULTS"})
    EXPECT_EQ(text.find(block), std::string::npos) << block;
  // One comment line between the two holds, none after the second.
  const std::vector<std::string> lines = linesOf(text);
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 7, lines.end()),
            (std::vector<std::string>{" 10 \t 19.75 \t 3 \t 1 \t 4 \t 2 ", "Section 1", "{ID-1}", "*", " 20 \t 29.75 \t 3 \t 2 \t 4 \t 2 ",
                                      "Section 2", "{ID-2}"}));
  const DaririvModel read = roundTrip(m, false);
  ASSERT_EQ(read.Holds.size(), 3u);
  EXPECT_TRUE(read.Holds[2].TransBeams.empty());
  EXPECT_TRUE(read.BeamModels.empty());

  DaririvModel empty;
  empty.ID = "{X}";
  const std::string bare = daririvText(empty, 2, false);
  EXPECT_EQ(bare.find("HOLDS"), std::string::npos);
  EXPECT_EQ(roundTrip(empty, false).Holds.size(), 0u);
}

TEST_F(DaririvItem, BeamModelLinesStandInPrintZones)
{
  DaririvModel m = smallModel();
  const std::vector<std::string> lines = linesOf(daririvText(m, 1, false));
  const auto head = std::find(lines.begin(), lines.end(), " .0214 \t .0362 \t 2.3E-05 \t 0 ");
  ASSERT_NE(head, lines.end());
  EXPECT_EQ(*(head + 1), " 0 ,  0 ,  0  \t 3.2 , -1.2 ,  .0027       ");
  EXPECT_EQ(*(head + 2), " 1 ,  2 ,  22               ");
  // A model without nodes or plates has an empty line for each.
  EXPECT_EQ(*(head + 3), "*");
  EXPECT_EQ(*(head + 5), "");
  EXPECT_EQ(*(head + 6), "");
}

TEST_F(DaririvItem, ANewIdIsGivenOnceAndKept)
{
  DaririvModel m = smallModel();
  m.ID.clear();
  const std::string first = daririvText(m, 1, false);
  ASSERT_FALSE(m.ID.empty());
  EXPECT_NE(first.find("\r\n" + m.ID + "\r\n"), std::string::npos);
  const std::string id = m.ID;
  daririvText(m, 1, false);
  EXPECT_EQ(m.ID, id);
}

TEST_F(DaririvItem, NoStationsWriteEmptyLinesThatReadBackAsResults)
{
  DaririvModel m = smallModel();
  m.BeamModels.resize(2); // no model with empty lines of nodes and plates
  fillResults(m, 0);
  const std::vector<std::string> lines = linesOf(daririvText(m, 1, true));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), ""), 2 + 24);
  const DaririvModel read = roundTrip(m, true);
  EXPECT_EQ(read.HasResults, SuiteTrue);
  EXPECT_EQ(read.TorResults.NX, 0);
}

TEST_F(DaririvItem, AHundredAndThirtyThreeNodesAndPlatesReadBack)
{
  DaririvModel m = smallModel();
  BeamModel& b = m.BeamModels[1];
  b.Nodes.resize(1);
  b.Plates.resize(1);
  for (int k = 1; k <= 133; ++k) {
    b.Nodes.push_back({float(k) / 4.0f, -float(k), float(k) / 1000.0f});
    b.Plates.push_back({std::int16_t(k), std::int16_t(k + 1), 10.0f + float(k) / 2.0f});
  }
  EXPECT_EQ(roundTrip(m, false).BeamModels, m.BeamModels);
}

namespace {
struct WriterRefusal
{
  const char* what;
  void (*spoil)(DaririvModel&);
  const char* message;
};

const WriterRefusal writerRefusals[] = {
    {"a name read as a comment", [](DaririvModel& m) { m.Name = "*Model"; }, "begins with \"*\""},
    {"an ID read as a comment", [](DaririvModel& m) { m.ID = "*{ID}"; }, "begins with \"*\""},
    {"a section name read as a comment", [](DaririvModel& m) { m.Holds[2].SectionName = "*Section"; }, "section name of hold 2"},
    {"a section ID read as a block end", [](DaririvModel& m) { m.Holds[1].SectionID = "------ ID"; }, "block marker"},
    {"a name with a line break", [](DaririvModel& m) { m.Name = "Two\r\nlines"; }, "line break"},
    {"134 nodes", [](DaririvModel& m) { m.BeamModels[2].Nodes.resize(135); }, "Beam model 2 has 134 nodes"},
    {"134 plates", [](DaririvModel& m) { m.BeamModels[1].Plates.resize(135); }, "134 plates"},
    {"51 stations", [](DaririvModel& m) { m.TorResults.NX = 51; }, "51 output stations"},
    {"a value no number form writes, in a model still without its ID",
     [](DaririvModel& m) {
       m.ID.clear();
       m.TorResults.Values[3][2][1] = std::numeric_limits<float>::quiet_NaN();
     },
     "cannot be written"},
};
} // namespace

TEST_F(DaririvItem, TheWriterRefusesWhatWouldReadBackDifferently)
{
  const std::string path = exampleCopy();
  const std::string before = readFile(path);
  for (const WriterRefusal& refusal : writerRefusals) {
    SCOPED_TRACE(refusal.what);
    DaririvModel m = smallModel();
    fillResults(m, 3);
    refusal.spoil(m);
    const DaririvModel unchanged = m;
    TextDbWriter out;
    out.line("kept line");
    try {
      FIke2::WriteDaririv(out, m, 1, true);
      ADD_FAILURE() << "written";
    } catch (const DatabaseError& e) {
      EXPECT_NE(std::string(e.what()).find(refusal.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(out.contents(), "kept line\r\n");
    EXPECT_EQ(m.ID, unchanged.ID);
    EXPECT_EQ(m.Name, unchanged.Name);
    EXPECT_EQ(m.Holds, unchanged.Holds);
    EXPECT_EQ(m.BeamModels, unchanged.BeamModels);
    EXPECT_THROW(FIke2::SaveDaririv(path, m, 3, true, true), DatabaseError);
    EXPECT_EQ(readFile(path), before);
    EXPECT_FALSE(std::filesystem::exists(scratch / "vessel.bak"));
  }
  for (const auto& entry : std::filesystem::directory_iterator(scratch.path()))
    EXPECT_TRUE(entry.path().filename() == "vessel.ke2" || entry.path().extension() == ".ini") << entry.path() << " is left";
}

namespace {
struct DaririvSpoil
{
  const char* what;
  std::size_t offset;   // line to replace, counted from the item's header (0)
  const char* replacement; // nullptr removes the line
  std::size_t failingOffset; // line the error names, from the same header
  const char* message;
};

std::string manyTriples(int count)
{
  std::string line;
  for (int k = 0; k < count; ++k)
    line += " 1 ,  2 ,  3  \t";
  return line;
}

std::string manyValues(int count)
{
  std::string line;
  for (int k = 1; k <= count; ++k)
    line += " " + std::to_string(k) + " \t";
  return line;
}

const std::string nodes134 = manyTriples(134);
const std::string stations51 = manyValues(51);
const std::string stations49 = manyValues(49);

// Item 3 of the example, daririvSpoilt one line at a time. Offsets: 18 name, 19 ID,
// 20 load data, 21 wave data, 27 first hold, 28 its section name, 37 first
// transverse beam, 44 first longitudinal beam, 52 first beam model, 53 its
// nodes, 54 its plates, 68 results counts, 69 stations, 72 first results.
const DaririvSpoil daririvSpoils[] = {
    {"a word that is no number", 27, " 66.92 \t 94.64 \t 2 \t 2x \t 0 \t 0 ", 27, "a number was expected, not \"2x\""},
    {"a short hold line", 27, " 66.92 \t 94.64 \t 2 \t 2 \t 0 ", 27, "a hold line must hold 6 numbers, not 5"},
    {"a node number beyond 16 bits", 27, " 66.92 \t 94.64 \t 2 \t 40000 \t 0 \t 0 ", 27, "value 4 does not fit"},
    {"a section name read as a comment", 28, "*Frame 129, hold No.5", 28, "the section name of hold 1 is expected"},
    {"an ID read as a comment", 19, "*{C3A71E54-9B20-4F6D-8E15-6D2B0A47F3C8}", 19, "the model's ID is expected"},
    {"a name read as a comment", 18, "*Torsion model", 21, "the load data line must hold 6 numbers, not 3"},
    {"a missing wave line", 21, nullptr, 22, "the block ends where the wave data is expected"},
    {"a transverse beam naming no hold", 39, " 3 \t 2 \t 2 \t 4 \t 4 \t 2 ", 39, "names hold 3"},
    {"a longitudinal beam naming hold 0", 46, " 0 \t-7.73 \t 21.6 \t .032 \t 1 ", 46, "names hold 0"},
    {"a number beyond a single", 52, " 1E39 \t .0362 \t .0437 \t 0 ", 52, "beyond the range"},
    {"134 nodes on a line", 53, nodes134.c_str(), 53, "holds more than 133 nodes"},
    {"a plate without its thickness", 54, " 1 ,  2 ", 54, "three numbers for each of its plates, not 2"},
    {"a counts line of one number", 68, " 8 ", 68, "must hold 2 numbers, not 1"},
    {"51 stations", 69, stations51.c_str(), 69, "more than 50 output stations"},
    {"a result line short of the stations", 72, stations49.c_str(), 72,
     "the line of result 1 of load case 1 must hold a value for each of the 50 output stations"},
    {"an item cut short in its results", 85, "------------------ SECTION ------------------", 85,
     "\" where its item number belongs; the file is damaged"},
};

std::string daririvSpoilt(const std::vector<std::string>& lines, std::size_t line, const char* replacement)
{
  std::vector<std::string> copy = lines;
  if (replacement)
    copy[line] = replacement;
  else
    copy.erase(copy.begin() + static_cast<long>(line));
  return crlf(copy);
}
} // namespace

TEST_F(DaririvItem, AFileThatDoesNotReadGivesOneErrorNamingFileAndLine)
{
  const std::vector<std::string> lines = linesOf(readFile(examplePath()));
  const std::size_t start = torsionItemStart(lines);
  ASSERT_EQ(lines[start + 18], "Torsion model, holds No.4 and No.5");
  ASSERT_EQ(lines[start + 68], " 8 \t 3 ");
  const std::string path = (scratch / "daririvSpoilt.ke2").string();
  for (const DaririvSpoil& spoil : daririvSpoils) {
    SCOPED_TRACE(spoil.what);
    writeFile(path, daririvSpoilt(lines, start + spoil.offset, spoil.replacement));
    const std::string before = readFile(path);
    DaririvModel m = smallModel();
    const DaririvModel unread = m;
    try {
      FIke2::ReadDaririv(path, 3, m);
      ADD_FAILURE() << "read";
    } catch (const DatabaseError& e) {
      const std::string text = e.what();
      EXPECT_EQ(text.rfind("File \"" + path + "\", line " + std::to_string(start + spoil.failingOffset + 1) + ": ", 0), 0u) << text;
      EXPECT_NE(text.find(spoil.message), std::string::npos) << text;
    }
    EXPECT_TRUE(m == unread) << "the model is as it was";
    EXPECT_EQ(readFile(path), before);
  }
}

TEST_F(DaririvItem, ResultsOfAnotherLayoutAreLeftOutAndTheRestIsRead)
{
  std::vector<std::string> lines = linesOf(readFile(examplePath()));
  const std::size_t start = torsionItemStart(lines);
  lines[start + 68] = " 8 \t 2 ";
  const std::string path = (scratch / "other.ke2").string();
  writeFile(path, crlf(lines));
  DaririvModel m;
  ASSERT_EQ(FIke2::ReadDaririv(path, 3, m), 0.0f);
  EXPECT_EQ(m.HasResults, SuiteFalse);
  EXPECT_EQ(m.TorResults, TorResults{});
  EXPECT_EQ(m.Holds.size(), 3u);
  EXPECT_EQ(m.BeamModels.size(), 3u);
}

TEST_F(DaririvItem, TheResultsBlockReadsAlone)
{
  TextDbReader in;
  ASSERT_TRUE(in.open(examplePath()));
  while (const std::string* line = in.readLine())
    if (*line == "------------------ TOR RESULTS ------------------")
      break;
  TorResults results;
  ASSERT_TRUE(FIke2::ReadTorResults(in, results));
  EXPECT_EQ(results.NX, 50);
  float smallest = 0.0f;
  for (std::size_t k = 1; k <= 50; ++k)
    smallest = std::min(smallest, results.Values[8][k][1]);
  EXPECT_EQ(smallest, -1.063381e7f) << "the bimoment written in exponent form";
  // The reader stands on the last line of the block.
  const std::vector<std::string> lines = linesOf(readFile(examplePath()));
  ASSERT_NE(in.current(), nullptr);
  EXPECT_EQ(*in.current(), lines[torsionItemStart(lines) + 102]);
}

TEST_F(DaririvItem, NoDatabaseAndNoSuchItemAreReported)
{
  const std::string other = (scratch / "other.txt").string();
  writeFile(other, "no database\r\n");
  DaririvModel m = smallModel();
  const DaririvModel unread = m;
  EXPECT_EQ(FIke2::ReadDaririv(other, 3, m), 0.0f);
  EXPECT_TRUE(m == unread);
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_NE(warnings()[0].find("is not a KespWin database"), std::string::npos) << warnings()[0];

  // A missing item, or one of another kind, leaves an empty model that knows
  // the database's sections.
  for (int n : {7, 1}) {
    m = smallModel();
    EXPECT_EQ(FIke2::ReadDaririv(examplePath(), n, m), -1.0f);
    EXPECT_TRUE(m.Holds.empty());
    EXPECT_TRUE(m.Name.empty());
    EXPECT_EQ(m.DatabaseSections.size(), 3u);
    EXPECT_EQ(warnings().back(), "Can not find Daririv " + std::to_string(n) + " in file '" + examplePath() + "'");
  }
}

TEST_F(DaririvItem, TheSectionMapListsSectionItemsWithTheirItemNumbers)
{
  // The example's two sections with an arrangement between them and a
  // section that does not read after them.
  const std::vector<std::string> lines = linesOf(readFile(examplePath()));
  const std::size_t second = std::size_t(std::find(lines.begin() + 82, lines.end(), ItemHeaderLine) - lines.begin());
  const std::size_t third = torsionItemStart(lines);
  std::vector<std::string> file(lines.begin(), lines.begin() + long(second));
  const std::vector<std::string> arrangement = {ItemHeaderLine, "*", " 2 ", "BHA", "*", MAIN, "* Name", "Bulkheads"};
  file.insert(file.end(), arrangement.begin(), arrangement.end());
  std::vector<std::string> moved(lines.begin() + long(second), lines.begin() + long(third));
  ASSERT_EQ(moved[2], " 2 ");
  moved[2] = " 3 ";
  file.insert(file.end(), moved.begin(), moved.end());
  const std::vector<std::string> broken = {ItemHeaderLine, "*", " 4 ", "SECTION", "*", "------------------ VERSION ------------------",
                                           " 2.002 ", "*", MAIN, "* Name", "Broken", " 12abc "};
  file.insert(file.end(), broken.begin(), broken.end());
  const std::string path = (scratch / "mixed.ke2").string();
  writeFile(path, crlf(file));

  std::vector<DatabaseSection> sections;
  SectionMap::Build(path, sections);
  EXPECT_EQ(sections, (std::vector<DatabaseSection>{{},
                                                     {"Midship section fr. 129, hold No.5", "{4B9E0F62-71D3-4C8A-B5E2-0F6A3D18C7A9}", 1},
                                                     {"Frame 129, hold No.5", "{8D1C5B27-3F4A-4E0B-9C61-2A7E5D903F14}", 3},
                                                     {"Broken", "", 4}}));
  EXPECT_EQ(SectionMap::FindSection(sections, "{8D1C5B27-3F4A-4E0B-9C61-2A7E5D903F14}"), 2);
  EXPECT_EQ(SectionMap::FindSection({}, ""), 0);
  // The arrangement ends its MAIN block before an ID: one warning names it
  // by its place in the file. The broken section's data version has an ID
  // line: it is not old, and its reader refuses it, so it gives no ID.
  EXPECT_EQ(warnings(),
            (std::vector<std::string>{"Section 2 version too old. You should check and resave using the Vandrel Hull Input module"}));
}

TEST_F(DaririvItem, AHoldKeepsASectionWrittenBeforeIdsExisted)
{
  // The example's first section as a version before IDs wrote it (an old
  // fatigue line, no ID line nor what follows it in MAIN), and the torsion
  // model's second hold naming it by its name, as the section list gave it.
  std::vector<std::string> lines = linesOf(readFile(examplePath()));
  ASSERT_EQ(lines[87], " 2.002 ");
  ASSERT_EQ(lines[111], " 30 \t 45 \t 5 \t 2 ");
  ASSERT_EQ(lines[115], "{4B9E0F62-71D3-4C8A-B5E2-0F6A3D18C7A9}");
  ASSERT_EQ(lines[773], "{4B9E0F62-71D3-4C8A-B5E2-0F6A3D18C7A9}");
  const std::string name = "Midship section fr. 129, hold No.5";
  lines[773] = name;
  lines[111] = " 1.5 \t 2 \t 3 \t 4 \t 5 \t 6 \t 1 ";
  lines[87] = " 1.99 ";
  lines.erase(lines.begin() + 115, lines.begin() + 120);
  const std::string path = (scratch / "old.ke2").string();
  writeFile(path, crlf(lines));

  // The section reads with its name as ID, the same at every read.
  for (int read = 0; read < 2; ++read) {
    SectionRecord section;
    bool quiet = true;
    ASSERT_FLOAT_EQ(FIke2::ReadSection(path, 1, section, true, quiet), 1.99f);
    EXPECT_EQ(section.Main.ID, name);
  }
  const auto holdSection = [&](const DaririvModel& m) {
    const std::int16_t index = SectionMap::FindSection(m.DatabaseSections, m.Holds[2].SectionID);
    return index > 0 ? m.DatabaseSections[std::size_t(index)].Item : std::int16_t(0);
  };
  DaririvModel m;
  ASSERT_EQ(FIke2::ReadDaririv(path, 3, m), 0.0f);
  EXPECT_EQ(holdSection(m), 1);
  EXPECT_EQ(warnings(),
            (std::vector<std::string>{"Section 1 version too old. You should check and resave using the Vandrel Hull Input module"}));

  // Saved and opened again, the hold still finds its section; so it does
  // once the section itself was saved by the current version.
  ASSERT_EQ(FIke2::SaveDaririv(path, m, 3, false, true), path);
  DaririvModel again;
  ASSERT_EQ(FIke2::ReadDaririv(path, 3, again), 0.0f);
  EXPECT_EQ(again.Holds[2].SectionID, name);
  EXPECT_EQ(holdSection(again), 1);
  SectionRecord section;
  bool quiet = true;
  FIke2::ReadSection(path, 1, section, true, quiet);
  ASSERT_EQ(FIke2::SaveSection(path, section, 1, false), path);
  DaririvModel resaved;
  ASSERT_EQ(FIke2::ReadDaririv(path, 3, resaved), 0.0f);
  EXPECT_EQ(holdSection(resaved), 1);
  EXPECT_EQ(warnings().size(), 2u) << "the resaved section is no longer old";
}
