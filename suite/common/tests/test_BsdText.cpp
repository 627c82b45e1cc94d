// The basic ship data as text: the example's block read and written back
// byte for byte, in the database and as a standalone file; the number forms;
// the older formats; and the malformed texts that are refused, naming the
// file and the line, with the record and the files left as they were.

#include "BsdRecord.h"
#include "DatabaseError.h"
#include "FiBSD2000.h"
#include "Outils.h"
#include "SuiteDbTest.h"
#include "TextDbWriter.h"

#include <algorithm>
#include <cfenv>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The reader compares the whole line, so even one blank after it makes a database without a BSD
// block.
const std::string BSD_HEADER = "------------------ BSD ------------------";

// The lines of the example's BSD block: its header, "*" and the record text.
std::vector<std::string> exampleBlock()
{
  const std::vector<std::string> lines = linesOf(readFile(examplePath()));
  std::vector<std::string> block;
  bool inside = false;
  for (const std::string& line : lines) {
    // The header starts with dashes as well. Taking it in this branch keeps it from ending the
    // block it opens, which then runs to the next dashed line or to the end of the file.
    if (line == BSD_HEADER)
      inside = true;
    else if (inside && line.rfind("------", 0) == 0)
      break;
    // Comes after the test above, so the header is kept, while the next item's header has already
    // left the loop.
    if (inside)
      block.push_back(line);
  }
  return block;
}

// The example's record text, 71 lines.
std::vector<std::string> exampleRecordText()
{
  const std::vector<std::string> block = exampleBlock();
  return {block.begin() + 2, block.end()};
}

// The record as text, to compare records whole.
std::string recordText(BsdRecord bsd)
{
  TextDbWriter out;
  // bsd is a copy here. Saving can fill in the freeboard depth of the record it is given, and a
  // comparison must not change what it compares.
  FiBSD2000::WriteBsdRecord(out, bsd);
  // Records count as equal when they are written alike, so differences beyond the seven written
  // digits do not show.
  return out.contents();
}

// A record that no test text holds, to see that a refused text leaves it.
BsdRecord sentinel()
{
  // The values sit on different lines of the text and differ from the example's, such as 99.5
  // against a length of 217, so that a record filled halfway shows up.
  BsdRecord bsd;
  bsd.Ident[1] = "Kept ship";
  bsd.Sd[1] = 99.5f;
  bsd.SdN[9] = 2;
  bsd.NbFrameGroups = 1;
  bsd.FrameGroupLast[1] = 80;
  return bsd;
}

std::vector<std::string> splitTabs(const std::string& line)
{
  std::vector<std::string> words;
  std::size_t start = 0;
  // A tab at the end yields one more, empty word: "1\t2\t" gives "1", "2" and "". The layout test
  // counts on that to see the last tab, so the empty word must not be dropped.
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    words.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos)
      return words;
    start = tab + 1;
  }
}
} // namespace

// Adds the standalone form to the database fixture: record lines put into a file of the scratch
// folder, and the example's record read from such a file.
class BsdText : public SuiteDbTest
{
protected:
  // Returns the full path, since the error and warning texts are expected to quote it as it was
  // passed in.
  std::string bsdFile(const std::string& name, const std::vector<std::string>& lines)
  {
    const std::string path = (scratch / name).string();
    writeFile(path, crlf(lines));
    return path;
  }

  BsdRecord exampleRecord()
  {
    // Goes through the reader instead of setting fields, so the record carries whatever reading
    // completes. If loading breaks, the tests that start from this record fail with it.
    BsdRecord bsd;
    FiBSD2000::LoadBsdFile(bsdFile("example.bsd", exampleRecordText()), bsd);
    return bsd;
  }
};

TEST_F(BsdText, TheExampleBlockReadsAsTheShipItDescribes)
{
  BsdRecord bsd;
  FiBSD2000::ReadBsdFromDatabase(examplePath(), bsd);
  // Texts are held at full width: the format filled with blanks to eight characters, the names to
  // thirty. Comparing with a bare "5" would fail.
  EXPECT_EQ(bsd.Version, "5       ");
  EXPECT_EQ(bsd.Ident[1], "Vandrel Trader                ");
  EXPECT_EQ(bsd.Ident[5], "Fr. 129                       ");
  EXPECT_EQ(bsd.SdN[1], 7);
  EXPECT_EQ(bsd.SdN[9], 3);
  EXPECT_FLOAT_EQ(bsd.Sd[1], 217.0f);
  EXPECT_FLOAT_EQ(bsd.Sd[9], 0.86f);
  EXPECT_FLOAT_EQ(bsd.Sd[16], 13.5492f);
  EXPECT_FLOAT_EQ(bsd.Sd[24], 206000.0f);
  // The first index is the material and the second the property, both from 1. Property 1 is the
  // yield stress that GetMaterialName prints.
  EXPECT_FLOAT_EQ(bsd.MatProps[2][1], 355.0f);
  EXPECT_FLOAT_EQ(bsd.MatProps[3][2], 206000.0f);
  EXPECT_EQ(bsd.MatIndexes[2], 2);
  EXPECT_FLOAT_EQ(bsd.Swbm[1][1], 1350000.0f);
  EXPECT_FLOAT_EQ(bsd.Swbm[2][1], 1180000.0f);
  EXPECT_FLOAT_EQ(bsd.Vwbm[2], 2600000.0f);
  EXPECT_EQ(bsd.NbFrameGroups, 3);
  // Frame numbers may be negative: the three groups here run from -8 to 265.
  EXPECT_EQ(bsd.FirstFrame, -8);
  EXPECT_EQ(bsd.FrameGroupLast[3], 265);
  EXPECT_FLOAT_EQ(bsd.FrameX0, -0.28f);
  EXPECT_FLOAT_EQ(bsd.FrameSpacing[2], 0.84f);
  EXPECT_EQ(bsd.NbCg, 2);
  EXPECT_EQ(bsd.SelFrames[3], 146);
  // Triples: row 2 of the centres of gravity is the second triple.
  EXPECT_FLOAT_EQ(bsd.Cg1[2], 108.5f);
  EXPECT_FLOAT_EQ(bsd.Cg2[2], 13.33f);
  EXPECT_FLOAT_EQ(bsd.Cg3[2], 18.32f);
  EXPECT_FLOAT_EQ(bsd.XLoc[1], 108.5f);
  // The service text is fifty characters wide: 12 for the words and 38 blanks.
  EXPECT_EQ(bsd.ServiceText, "Bulk carrier" + std::string(38, ' '));
  EXPECT_FLOAT_EQ(bsd.SailingFactor, 0.85f);
  EXPECT_TRUE(FiBSD2000::IsBsdComplete(bsd));
}

TEST_F(BsdText, TheExampleBlockIsWrittenBackByteForByte)
{
  // The test writes into this file, so it works on a copy; the original bytes are read before the
  // first write.
  const std::string path = exampleCopy();
  const std::string original = readFile(path);
  BsdRecord bsd;
  FiBSD2000::ReadBsdFromDatabase(path, bsd);

  TextDbWriter block;
  // WriteBsdRecord gives only the record's lines, which both kinds of file share. The header and
  // "*" belong to the database and are added here to match the block.
  block.line(BSD_HEADER);
  block.line("*");
  FiBSD2000::WriteBsdRecord(block, bsd);
  EXPECT_EQ(block.contents(), crlf(exampleBlock()));

  FiBSD2000::WriteBsdToDatabase(path, bsd);
  // Compares the whole database, so the items around the block must come through unchanged too.
  EXPECT_EQ(readFile(path), original);

  const std::string standalone = (scratch / "ship.bsd").string();
  FiBSD2000::SaveBsdFile(standalone, bsd);
  // The standalone file holds the record's lines alone, without header or "*".
  EXPECT_EQ(readFile(standalone), crlf(exampleRecordText()));

  BsdRecord loaded;
  FiBSD2000::LoadBsdFile(standalone, loaded);
  EXPECT_EQ(recordText(loaded), recordText(bsd));
  EXPECT_TRUE(warnings().empty());
}

TEST_F(BsdText, AZeroFreeboardDepthIsWrittenAsTheStrengthDeckDepth)
{
  BsdRecord bsd = exampleRecord();
  // Unlike the example's 20, so that a copied depth can be told from one left over.
  bsd.Sd[3] = 18.5f;
  bsd.Sd[4] = 0.0f;
  const std::string path = exampleCopy();
  FiBSD2000::WriteBsdToDatabase(path, bsd);
  // The writer fills in the caller's record as well, not just the text.
  EXPECT_FLOAT_EQ(bsd.Sd[4], 18.5f);
  const std::vector<std::string> database = linesOf(readFile(path));
  const std::size_t header = std::find(database.begin(), database.end(), BSD_HEADER) - database.begin();
  EXPECT_EQ(database[header + 2 + 9], "217\t32.26\t18.5\t18.5\t20\t");

  // The first save left 18.5 here, so the value is set again. A depth as small as 0.0009 counts as
  // zero, too.
  bsd.Sd[4] = 0.0009f;
  const std::string standalone = (scratch / "ship.bsd").string();
  FiBSD2000::SaveBsdFile(standalone, bsd);
  EXPECT_FLOAT_EQ(bsd.Sd[4], 18.5f);
  EXPECT_EQ(linesOf(readFile(standalone))[9], "217\t32.26\t18.5\t18.5\t20\t");
}

TEST_F(BsdText, NumbersAreWrittenWithSevenDigitsAndAPeriod)
{
  // Seven significant digits without trailing zeros: 1234567 stays plain, while 12345678 needs
  // eight and becomes 1.234568E+07. On the small side 0.0001 is still plain and 0.00001 takes the
  // exponent, with two digits.
  const struct
  {
    float value;
    const char* text;
  } cases[] = {{235.0f, "235"},
               {206000.0f, "206000"},
               {0.85f, "0.85"},
               {12.5f, "12.5"},
               {1e-5f, "1E-05"},
               {0.0001f, "0.0001"},
               {12345678.0f, "1.234568E+07"},
               {2480000.0f, "2480000"},
               {-0.28f, "-0.28"},
               {0.1f, "0.1"},
               {1234567.0f, "1234567"},
               {0.0f, "0"}};
  // The rule run computes rounding upwards; the written numbers do not follow.
  const int mode = std::fegetround();
  // The float nearest 0.1 is slightly above it, about 0.1000000015, so a conversion that followed
  // this mode would write 0.1000001.
  std::fesetround(FE_UPWARD);
  for (const auto& c : cases) {
    BsdRecord bsd;
    bsd.Sd[2] = c.value;
    TextDbWriter out;
    FiBSD2000::WriteBsdRecord(out, bsd);
    EXPECT_EQ(splitTabs(linesOf(out.contents())[9])[1], c.text) << c.text;
  }
  // The mode belongs to the thread and would otherwise stay for the tests that follow.
  std::fesetround(mode);
}

TEST_F(BsdText, TheLayoutOfTheLinesIsFixed)
{
  BsdRecord bsd;
  bsd.Ident[1] = "A name longer than thirty characters, cut";
  bsd.ServiceText = "Bulk carrier, ESP";
  const std::vector<std::string> lines = linesOf(recordText(bsd));
  // Stops the test on a wrong count, as the checks below index the lines directly.
  ASSERT_EQ(lines.size(), 71u);
  // A new record is written in format 5 without a version being set here.
  EXPECT_EQ(lines[0], "5");
  EXPECT_EQ(lines[1], "A name longer than thirty char");
  EXPECT_EQ(lines[2], std::string(30, ' '));
  EXPECT_EQ(lines[68], "Bulk carrier, ESP" + std::string(33, ' '));
  // Values per line, and whether the line ends with a tab.
  const struct
  {
    std::size_t line;
    std::size_t values;
    bool tab;
  } layout[] = {{7, 5, true},  {8, 5, true},   {9, 6, true},   {10, 5, true},  {15, 5, true},  {16, 2, true},
                {26, 6, true}, {31, 3, true},  {32, 2, true},  {34, 3, true},  {36, 2, true},  {37, 2, false},
                {38, 5, true}, {46, 1, false}, {47, 5, true},  {55, 3, false}, {56, 5, true},  {61, 15, true},
                {63, 5, true}, {66, 1, false}, {67, 4, false}, {68, 2, false}, {70, 1, false}, {71, 4, false}};
  for (const auto& l : layout) {
    const std::vector<std::string> words = splitTabs(lines[l.line - 1]);
    EXPECT_EQ(words.size(), l.values + (l.tab ? 1 : 0)) << "line " << l.line;
    EXPECT_EQ(words.back().empty(), l.tab) << "line " << l.line;
  }
}

TEST_F(BsdText, AServiceTextHoldingACommaReadsBackWhole)
{
  BsdRecord bsd = exampleRecord();
  // Values on a line are divided by tabs, so the commas must stay part of the text. Its 22
  // characters come back with 28 blanks, fifty in all.
  bsd.ServiceText = "Bulk carrier, ESP, CSR";
  const std::string path = (scratch / "ship.bsd").string();
  FiBSD2000::SaveBsdFile(path, bsd);
  BsdRecord read;
  FiBSD2000::LoadBsdFile(path, read);
  EXPECT_EQ(read.ServiceText, "Bulk carrier, ESP, CSR" + std::string(28, ' '));
}

TEST_F(BsdText, OlderFormatsAreConvertedAndKeepWhatTheyLack)
{
  // Format 2: no motion data, the old navigation numbering, no bow flare.
  std::vector<std::string> text = exampleRecordText();
  text[0] = "2";
  // The second value is the navigation code. In formats 1 and 2 an old 2 means today's 4.
  text[6] = "7\t2\t0\t0\t1\t";
  text.pop_back();
  BsdRecord bsd;
  // Set before loading: the value must survive, since the reader leaves alone what the format does
  // not hold.
  bsd.BowFlare[1] = 4.5f;
  FiBSD2000::LoadBsdFile(bsdFile("old.bsd", text), bsd);
  // The record keeps the format it was read from, even though its codes have been converted.
  EXPECT_EQ(bsd.Version, "2       ");
  EXPECT_EQ(bsd.SdN[2], 4);
  EXPECT_FLOAT_EQ(bsd.Sd[11], 2.5f); // format 2 has them
  EXPECT_FLOAT_EQ(bsd.BowFlare[1], 4.5f);

  // The old numbering turns 2 into 4 and both 3 and 6 into 5, and leaves 1 as it is; format 3
  // already has the new one. Format 3 is read from the same seventy lines, so it needs no bow
  // flare either.
  const struct
  {
    const char* format;
    int navigation;
    int read;
    float gm;
  } cases[] = {{"1", 2, 4, 0.0f}, {"2", 3, 5, 2.5f}, {"2", 6, 5, 2.5f}, {"2", 1, 1, 2.5f}, {"3", 2, 2, 2.5f}};
  for (const auto& c : cases) {
    text[0] = c.format;
    text[6] = "7\t" + std::to_string(c.navigation) + "\t0\t0\t1\t";
    // A new record each time, so that a zero for format 1 means untouched and not left from an
    // earlier pass.
    BsdRecord old;
    FiBSD2000::LoadBsdFile(bsdFile("old.bsd", text), old);
    EXPECT_EQ(old.SdN[2], c.read) << c.format << " " << c.navigation;
    EXPECT_FLOAT_EQ(old.Sd[11], c.gm) << c.format;
    // Sd[16] comes and goes with Sd[11]: format 1 gives neither, though the lines still hold
    // values for later formats.
    EXPECT_FLOAT_EQ(old.Sd[16], c.gm == 0.0f ? 0.0f : 13.5492f) << c.format;
  }
}

TEST_F(BsdText, ReadingCompletesTheSailingFactorAndTheZoneMaterials)
{
  // A factor of zero, or one as near to it as 0.0005, is replaced by 0.85; 0.7 is a real value and
  // stays.
  const struct
  {
    const char* sailing;
    float factor;
  } sailings[] = {{"0", 0.85f}, {"0.0005", 0.85f}, {"0.7", 0.7f}};
  for (const auto& s : sailings) {
    std::vector<std::string> text = exampleRecordText();
    text[69] = s.sailing;
    BsdRecord bsd;
    FiBSD2000::LoadBsdFile(bsdFile("s.bsd", text), bsd);
    EXPECT_FLOAT_EQ(bsd.SailingFactor, s.factor) << s.sailing;
  }
  // The fourth code is the number of materials. With three of them, a zone without a material gets
  // material 1; with none it stays 0. Zone 2, which names material 2, is kept in both cases.
  const struct
  {
    const char* codes;
    std::int16_t zones[3];
  } materials[] = {{"20\t4\t1\t3\t0\t", {1, 2, 1}}, {"20\t4\t1\t0\t0\t", {0, 2, 0}}};
  for (const auto& m : materials) {
    std::vector<std::string> text = exampleRecordText();
    text[7] = m.codes;
    text[30] = "0\t2\t0\t";
    BsdRecord bsd;
    FiBSD2000::LoadBsdFile(bsdFile("m.bsd", text), bsd);
    for (std::size_t z = 1; z <= 3; ++z)
      EXPECT_EQ(bsd.MatIndexes[z], m.zones[z - 1]) << m.codes;
  }
}

TEST_F(BsdText, MalformedTextsAreRefusedNamingTheFileAndTheLine)
{
  const struct
  {
    const char* name;
    std::size_t line; // of the record text, from 1
    std::string text; // "" for the text cut before that line
  } cases[] = {
      {"short line", 10, "217\t32.26\t20\t20\t"},
      {"long line", 32, "0\t0\t0\t"},
      {"word that is no number", 26, "315\t355x\t235\t0\t0\t0\t"},
      {"decimal comma", 12, "14.2\t7.2\t0\t0.86\t14,5\t"},
      {"format that is no number", 1, "five"},
      {"whole number too large", 7, "7\t1\t0\t0\t40000\t"},
      // Numbers too long for any double: refused, not thrown past the reader.
      {"number of 1,200 digits", 12, "14.2\t" + std::string(1200, '9') + "\t0\t0.86\t14.5\t"},
      {"format number of 1,200 digits", 1, std::string(1200, '7')},
      {"materials above 6", 8, "20\t4\t1\t7\t0\t"},
      {"zone material above 6", 31, "1\t7\t1\t"},
      {"frame groups above 40", 37, "41\t-8"},
      {"frame groups below 0", 37, "-1\t-8"},
      {"calculation frames above 25", 55, "2\t26\t1"},
      {"empty line", 46, ""},
      {"missing line", 50, {}},
      {"missing bow flare", 71, {}},
      {"missing ship name", 2, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> text = exampleRecordText();
    const bool cut = c.text.empty() && std::string(c.name).rfind("missing", 0) == 0;
    if (cut)
      text.resize(c.line - 1);
    else
      text[c.line - 1] = c.text;

    // As a standalone file.
    const std::string standalone = bsdFile("bad.bsd", text);
    const std::string before = readFile(standalone);
    BsdRecord bsd = sentinel();
    // Catches DatabaseError alone. Another exception, such as std::out_of_range from a number
    // conversion, leaves the test body and fails it.
    try {
      FiBSD2000::LoadBsdFile(standalone, bsd);
      ADD_FAILURE() << "read without error";
    } catch (const DatabaseError& error) {
      const std::size_t fileLine = cut ? c.line - 1 : c.line;
      EXPECT_NE(error.text().find("File \"" + standalone + "\", line " + std::to_string(fileLine) + ":"), std::string::npos)
          << error.text();
      // The message must open with catalogue text 1001; the file and line come after it.
      EXPECT_EQ(error.text().rfind(FiBSD2000::GetBsdText(1001), 0), 0u);
    }
    EXPECT_EQ(recordText(bsd), recordText(sentinel()));
    EXPECT_EQ(readFile(standalone), before);

    // As the block of a database, followed by an item.
    std::vector<std::string> lines = databaseHead();
    // Without its last two lines the head ends where the record text belongs, so line n of that
    // text is line size - 2 + n of the file.
    lines.resize(lines.size() - 2);
    lines.insert(lines.end(), text.begin(), text.end());
    lines.push_back("------------------ SECTION ------------------");
    lines.push_back("*");
    const std::string database = (scratch / "bad.ke2").string();
    writeFile(database, crlf(lines));
    const std::string kept = readFile(database);
    bsd = sentinel();
    try {
      FiBSD2000::ReadBsdFromDatabase(database, bsd);
      ADD_FAILURE() << "read without error";
    } catch (const DatabaseError& error) {
      // Here the SECTION header follows a shortened text and takes the place of the missing line,
      // so it is the line named. That is why both cases use c.line, unlike the standalone file
      // above.
      const std::size_t fileLine = databaseHead().size() - 2 + (cut ? c.line : c.line);
      EXPECT_NE(error.text().find("File \"" + database + "\", line " + std::to_string(fileLine) + ":"), std::string::npos) << error.text();
    }
    EXPECT_EQ(recordText(bsd), recordText(sentinel()));
    EXPECT_EQ(readFile(database), kept);
    // The exception is the whole report; no warning may come on top of it.
    EXPECT_TRUE(warnings().empty());
  }
}

TEST_F(BsdText, ADatabaseThatEndsInsideTheBlockHeadIsRefused)
{
  const std::string path = (scratch / "cut.ke2").string();
  // Only "*" lines follow the header, so the file ends before any record text.
  writeFile(path, crlf({"------------------ KESPWIN ------------------", BSD_HEADER, "*", "*"}));
  BsdRecord bsd = sentinel();
  EXPECT_THROW(FiBSD2000::ReadBsdFromDatabase(path, bsd), DatabaseError);
  EXPECT_EQ(recordText(bsd), recordText(sentinel()));
}

TEST_F(BsdText, TheBlockHeaderMustMatchExactly)
{
  std::vector<std::string> lines = exampleBlock();
  lines[0] += " ";
  lines.insert(lines.begin(), "------------------ KESPWIN ------------------");
  const std::string path = (scratch / "blank.ke2").string();
  writeFile(path, crlf(lines));
  const std::string before = readFile(path);
  BsdRecord bsd = sentinel();
  // Reading without a block is a warning and no exception, and the record stays as it was. Writing
  // to the same file, below, does throw.
  FiBSD2000::ReadBsdFromDatabase(path, bsd);
  EXPECT_EQ(recordText(bsd), recordText(sentinel()));
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_EQ(warnings()[0], path + " : not a valid Vandrel Hull file");

  // Nowhere to put the record: the database is left as it was.
  EXPECT_THROW(FiBSD2000::WriteBsdToDatabase(path, bsd), DatabaseError);
  EXPECT_EQ(readFile(path), before);
}

TEST_F(BsdText, ABlankShipNameInTheDatabaseBecomesTheDefaultName)
{
  BsdRecord bsd = exampleRecord();
  bsd.Ident[1] = "";
  const std::string path = (scratch / "new.ke2").string();
  FIke2::CreateDatabase(path, bsd);
  BsdRecord read;
  FiBSD2000::ReadBsdFromDatabase(path, read);
  // The default name comes back filled with blanks to its full width, hence the trimming.
  EXPECT_EQ(Outils::Trim(read.Ident[1]), FiBSD2000::GetBsdText(101));
  // The name is the one expected difference. Putting the blank one back lets the rest be compared
  // whole.
  read.Ident[1] = bsd.Ident[1];
  EXPECT_EQ(recordText(read), recordText(bsd));

  // The standalone file keeps the name blank.
  const std::string standalone = (scratch / "new.bsd").string();
  FiBSD2000::SaveBsdFile(standalone, bsd);
  FiBSD2000::LoadBsdFile(standalone, read);
  EXPECT_EQ(read.Ident[1], std::string(30, ' '));
}

TEST_F(BsdText, RewritingKeepsTheOtherLinesAndTheFilesLineEnds)
{
  const std::string path = (scratch / "lf.ke2").string();
  // The tab and the blank at the end are there to be lost by a writer that trims or splits the
  // lines it only has to pass on.
  std::vector<std::string> lines = {"------------------ KESPWIN ------------------", "* kept\tas it is "};
  const std::vector<std::string> block = exampleBlock();
  lines.insert(lines.end(), block.begin(), block.end());
  lines.insert(lines.end(), {"------------------ SECTION ------------------", "*", " 1 ", "SECTION", "------------------ MAIN ------------------", "Frame 1"});
  std::string lf;
  for (const std::string& line : lines)
    lf += line + "\n";
  writeFile(path, lf);
  BsdRecord bsd;
  FiBSD2000::ReadBsdFromDatabase(path, bsd);
  bsd.Sd[1] = 218.5f;
  FiBSD2000::WriteBsdToDatabase(path, bsd);
  // Two lines stand before the block, then its header and "*", then nine record lines: index 13,
  // the line with the length.
  lines[2 + 2 + 9] = "218.5\t32.26\t20\t20\t20\t";
  // An LF file stays LF: a mixed file is what no editor shows as it is.
  std::string expected;
  for (const std::string& line : lines)
    expected += line + "\n";
  EXPECT_EQ(readFile(path), expected);
}

TEST_F(BsdText, ReadOnlyFilesAreRefusedAndLeftAsTheyWere)
{
  BsdRecord bsd = exampleRecord();
  const std::string database = exampleCopy();
  const std::string standalone = bsdFile("locked.bsd", {"locked"});
  for (const std::string& path : {database, standalone})
    ::chmod(path.c_str(), 0444);
  const std::string before = readFile(database);
  // A read-only file is answered with a warning, so neither save may throw. The warnings are
  // expected in the order of these two calls.
  FiBSD2000::WriteBsdToDatabase(database, bsd);
  FiBSD2000::SaveBsdFile(standalone, bsd);
  EXPECT_EQ(readFile(database), before);
  EXPECT_EQ(readFile(standalone), "locked\r\n");
  EXPECT_EQ(warnings(), (std::vector<std::string>{database + " is read only!", standalone + " is read only!"}));
}

TEST_F(BsdText, ASaveKeepsEveryNameOfTheFile)
{
  // A second name of the same file (a hard link) is not split from it: both
  // names hold the new contents.
  BsdRecord bsd = exampleRecord();
  const std::string path = bsdFile("ship.bsd", {"old"});
  const std::string link = (scratch / "link.bsd").string();
  // Stops here if the link could not be made, as the last check would then say nothing about the
  // save.
  ASSERT_EQ(::link(path.c_str(), link.c_str()), 0);
  FiBSD2000::SaveBsdFile(path, bsd);
  EXPECT_EQ(readFile(path), crlf(exampleRecordText()));
  // A save that put a new file under the first name would leave "old" under this one.
  EXPECT_EQ(readFile(link), crlf(exampleRecordText()));
}

TEST_F(BsdText, AFailedSaveIsAnErrorAndLeavesThePreviousFile)
{
  BsdRecord bsd = exampleRecord();
  const std::string path = bsdFile("ship.bsd", {"previous"});
  // A child that may write 100 bytes at most: the disk is full for it.
  const pid_t child = ::fork();
  // The limit holds for a whole process and could not be raised again by an ordinary user, so only
  // a child takes it on. It leaves by _exit, which skips the exit handlers and buffers inherited
  // from the test program.
  if (child == 0) {
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit size{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &size);
    // The exit code carries the outcome to the parent: 0 for a save that went through, 3 for a
    // DatabaseError opening with text 1000, 5 for one with another text, 4 for any other
    // exception.
    try {
      FiBSD2000::SaveBsdFile(path, bsd);
      ::_exit(0);
    } catch (const DatabaseError& error) {
      ::_exit(error.text().rfind(FiBSD2000::GetBsdText(1000), 0) == 0 ? 3 : 5);
    } catch (...) {
      ::_exit(4);
    }
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal has no exit code to look at.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_EQ(readFile(path), "previous\r\n");

  // A text that the file cannot hold is refused before anything is written.
  bsd.Ident[2] = "Верфь";
  EXPECT_THROW(FiBSD2000::SaveBsdFile(path, bsd), DatabaseError);
  EXPECT_EQ(readFile(path), "previous\r\n");
  EXPECT_THROW(FiBSD2000::SaveBsdFile((scratch / "no folder" / "ship.bsd").string(), bsd), DatabaseError);
}

TEST_F(BsdText, MissingFilesAreLeftAlone)
{
  BsdRecord bsd = sentinel();
  const std::string missing = (scratch / "missing.ke2").string();
  FiBSD2000::ReadBsdFromDatabase(missing, bsd);
  FiBSD2000::LoadBsdFile((scratch / "missing.bsd").string(), bsd);
  // An empty path stands for no database and is passed over without a word, whereas a path whose
  // file is gone is an error further down.
  FiBSD2000::WriteBsdToDatabase("", bsd);
  EXPECT_EQ(recordText(bsd), recordText(sentinel()));
  EXPECT_TRUE(warnings().empty());
  // A database gone since it was opened (moved or deleted) is no save done:
  // the writer says so, and makes no file in its place.
  try {
    FiBSD2000::WriteBsdToDatabase(missing, bsd);
    ADD_FAILURE() << "a save into a missing database reported as done";
  } catch (const DatabaseError& failure) {
    EXPECT_NE(std::string(failure.what()).find("\"" + missing + "\" no longer exists"), std::string::npos) << failure.what();
  }
  EXPECT_FALSE(std::filesystem::exists(missing));
}
