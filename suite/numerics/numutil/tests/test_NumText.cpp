/*
 * Compares whole buffers after each text operation, so padding, cutting and NUL placement are
 * checked to the character. The buffers are std::string objects handed over as spans, which the
 * functions write in place without changing their length. Message boxes are recorded by a
 * ScriptedPrompts object and status texts by a sink the test installs. The sink, the listing and
 * the rounding mode outlast a test, so each test that sets one resets it before it ends.
 */
#include "NumText.h"

#include "WinPrompts.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using namespace NumUtil;

namespace {
// A blank-padded buffer of the given length holding text.
std::string padded(std::string text, std::size_t length)
{
  // resize also cuts, so a text longer than length loses its end.
  text.resize(length, ' ');
  return text;
}

// The span points into the string's own storage, so the string must not be resized while the span
// is in use.
Text span(std::string& buffer) { return {buffer.data(), buffer.size()}; }
// Often given a temporary string, which lives until the end of the full expression and so through
// the call that uses the span.
ConstText cspan(const std::string& buffer) { return {buffer.data(), buffer.size()}; }
} // namespace

TEST(NumTextStrings, CStringIntoBlankPaddedBuffer)
{
  std::string t = "xxxxxx";
  const char abc[] = "ABC";
  // sizeof abc is 4 with the NUL, so here the NUL ends the copy, not the length.
  STRINGC2F(abc, sizeof abc, span(t));
  EXPECT_EQ(t, "ABC   ");

  // No NUL in the source: as many characters as the shorter buffer holds.
  const char tenChars[10] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
  STRINGC2F(tenChars, sizeof tenChars, span(t));
  EXPECT_EQ(t, "012345");

  // The source buffer's length bounds the copy even without a NUL.
  STRINGC2F(tenChars, 2, span(t));
  EXPECT_EQ(t, "01    ");
}

TEST(NumTextStrings, NulAfterTheSignificantCharacters)
{
  struct Case
  {
    std::string text;
    std::size_t nulAt; // 0-based
  };
  // The blank text gets its NUL at index 1 because position 2 is the lowest allowed. The full
  // "ABCDE" loses its E to the NUL at index 4.
  for (const Case& c : std::vector<Case>{{padded("", 20), 1}, {"ABCDE", 4}, {padded("AB", 6), 2}, {padded("A", 4), 1}}) {
    std::string t = c.text;
    STRINC(span(t));
    EXPECT_EQ(t.find('\0'), c.nulAt) << c.text;
    EXPECT_EQ(t.substr(0, c.nulAt), c.text.substr(0, c.nulAt));
  }
}

TEST(NumTextStrings, SignificantLength)
{
  // The explicit length 6 keeps the NUL inside the string; built from the literal alone it would
  // stop at "AB".
  EXPECT_EQ(LENSTR(cspan(std::string("AB\0   ", 6))), 2);
  // Leading and inner blanks count, so only the last two are left out.
  EXPECT_EQ(LENSTR(cspan(std::string(" A B  "))), 4);
  EXPECT_EQ(LENSTR(cspan(std::string(" \0 \0", 4))), 0);
  EXPECT_EQ(LENSTR(cspan(std::string())), 0);
}

TEST(NumTextStrings, RoundTripThroughBufferAndBack)
{
  std::string t(12, '?');
  const char name[] = "GNTENS";
  STRINGC2F(name, sizeof name, span(t));
  // STRINGC2F leaves blanks and no NUL after the name, so STRINC must run before the buffer is
  // read as a C string.
  STRINC(span(t));
  EXPECT_STREQ(t.c_str(), "GNTENS");
}

TEST(NumTextMessages, ErrorBoxCaptionIconAndCutText)
{
  // Created before the calls so that it can record them.
  WinPrompts::ScriptedPrompts prompts;
  MESSAGEWIN(std::string_view("HVR32.DLL - no convergence   "));
  MESSAGEWIN(std::string(200, 'x'));
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].text, "HVR32.DLL - no convergence");
  EXPECT_EQ(prompts.messages[0].title, "Message");
  EXPECT_EQ(prompts.messages[0].icon, WinPrompts::Icon::Information);
  EXPECT_EQ(prompts.messages[0].buttons, WinPrompts::Buttons::OK);
  // The 150-character buffer is full: its NUL sits on the last character.
  EXPECT_EQ(prompts.messages[1].text, std::string(149, 'x'));
}

TEST(NumTextMessages, StatusTextGoesToTheSinkWithItsWindow)
{
  std::vector<std::pair<WindowHandle, std::string>> shown;
  // The text is copied into a std::string at once, as the pointer leads into a buffer local to
  // MESSAGESTATUS. The lambda refers to shown, so it must be removed before shown goes out of
  // scope.
  setStatusSink([&](WindowHandle window, const char* text) { shown.emplace_back(window, text); });
  MESSAGESTATUS(WindowHandle(77), std::string_view("Section 3 of 12   "));
  MESSAGESTATUS(WindowHandle(78), std::string(160, 's'));
  // From here on texts are dropped, so the third call adds no entry.
  setStatusSink({});
  MESSAGESTATUS(WindowHandle(79), std::string_view("dropped"));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].first, 77);
  EXPECT_EQ(shown[0].second, "Section 3 of 12");
  EXPECT_EQ(shown[1].first, 78);
  EXPECT_EQ(shown[1].second, std::string(149, 's'));
}

TEST(NumTextFiles, TemporaryFolderWithSeparatorAndNul)
{
  std::string t(260, '?');
  TEMPPATH(span(t));
  // c_str() is read up to the NUL that TEMPPATH wrote, which gives the folder without its padding.
  std::string folder = t.c_str();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
  // The search starts one past the NUL, so it proves that the rest of the buffer is blank.
  EXPECT_EQ(t.find_first_not_of(' ', folder.size() + 1), std::string::npos);

  // Too short for the folder and its NUL: all blanks.
  std::string tiny(folder.size(), '?');
  TEMPPATH(span(tiny));
  EXPECT_EQ(tiny, std::string(folder.size(), ' '));
}

TEST(NumTextFiles, PathOfFolderNameAndExtension)
{
  std::string folder = padded("/tmp", 20);
  std::string path(40, '?');
  CONCAF(span(folder), cspan(padded("GNTENS", 8)), cspan(padded("CMN", 3)), span(path));
  EXPECT_EQ(path, padded("/tmp/GNTENS.CMN", 40));
  EXPECT_EQ(folder, padded("/tmp/", 20)); // the separator stays in the folder argument

  // A folder with its separator gets none more; name.extension is cut to 12.
  CONCAF(span(folder), cspan(std::string("ABCDEFGHIJ")), cspan(std::string("XYZ")), span(path));
  // ABCDEFGHIJ.XYZ has 14 characters; the limit of 12 counts the point and leaves one letter of
  // the extension.
  EXPECT_EQ(path, padded("/tmp/ABCDEFGHIJ.X", 40));
  EXPECT_EQ(folder, padded("/tmp/", 20));

  // A folder given with the other system's separator keeps it.
  std::string dosFolder = padded("C:\\TEMP\\", 10);
  CONCAF(span(dosFolder), cspan(std::string("GNTENS")), cspan(std::string("CMN")), span(path));
  EXPECT_EQ(dosFolder, padded("C:\\TEMP\\", 10));
  EXPECT_EQ(path, padded("C:\\TEMP\\GNTENS.CMN", 40));

  // A full folder buffer has no room for a separator.
  std::string full = "/tmp";
  // The significant length equals the buffer size, so the file name follows the folder directly.
  CONCAF(span(full), cspan(std::string("A")), cspan(std::string("B")), span(path));
  EXPECT_EQ(full, "/tmp");
  EXPECT_EQ(path, padded("/tmpA.B", 40));
}

TEST(NumTextEditing, ExtractAddConcatenateFill)
{
  std::string target = "keep";
  // 5..4 is an empty range, which leaves the target as it was instead of blanking it.
  EXTSTR(cspan(std::string("ABCDEFGH")), 5, 4, span(target));
  EXPECT_EQ(target, "keep");
  EXTSTR(cspan(std::string("ABCDEFGH")), 3, 4, span(target));
  EXPECT_EQ(target, "CD  ");
  // The range names six characters, and the target takes the first four.
  EXTSTR(cspan(std::string("ABCDEFGH")), 2, 7, span(target));
  EXPECT_EQ(target, "BCDE");

  std::string line = "..........";
  // The trailing blanks of the source are not significant, so the dots after XY stay.
  ADDSTR(span(line), 3, cspan(std::string("XY  ")));
  EXPECT_EQ(line, "..XY......");
  ADDSTR(span(line), 1, cspan(std::string("   ")));
  EXPECT_EQ(line, "..XY......");

  std::string c(10, '?');
  // The blank before C is kept, since only trailing blanks are dropped.
  CONCAT(cspan(std::string("AB  ")), cspan(std::string(" C ")), span(c));
  EXPECT_EQ(c, "AB C      ");
  std::string small(3, '?');
  CONCAT(cspan(std::string("AB")), cspan(std::string("CD")), span(small));
  EXPECT_EQ(small, "ABC");

  FILLCH(span(line), 6, 8, '-');
  EXPECT_EQ(line, "..XY.---..");
  FILLCH(span(line), 8, 6, '#');
  EXPECT_EQ(line, "..XY.---..");
}

TEST(NumTextEditing, FirstNonBlank)
{
  std::string t = "   AB  C";
  EXPECT_EQ(RECHAR(cspan(t), 1, 8), 4);
  // Starts on a blank at 6, passes 7 and finds C at 8. The next call stops at 7 and also returns
  // 8, so a caller must compare the result with i2.
  EXPECT_EQ(RECHAR(cspan(t), 6, 8), 8);
  EXPECT_EQ(RECHAR(cspan(t), 6, 7), 8); // none: i2 + 1
}

TEST(NumTextEditing, ShiftAndJustify)
{
  struct Shift
  {
    std::string text;
    int n;
    std::string result;
  };
  // A shift of 6, the full length, or of more leaves only blanks, in either direction.
  for (const Shift& c : std::vector<Shift>{{"ABCDEF", 2, "  ABCD"},
                                           {"ABCDEF", -2, "CDEF  "},
                                           {"ABCDEF", 0, "ABCDEF"},
                                           {"ABCDEF", 6, "      "},
                                           {"ABCDEF", -9, "      "}}) {
    std::string t = c.text;
    SHISTR(span(t), c.n);
    EXPECT_EQ(t, c.result) << c.n;
  }

  struct Justify
  {
    std::string text;
    int mode;
    std::string result;
  };
  // AB centred in 8 starts at 4, reached by a shift of +3 from the left edge and -3 from the
  // right. Leading blanks do not count toward the width, but the one inside "AB C" does.
  for (const Justify& c : std::vector<Justify>{{"   AB C  ", 0, "AB C     "},
                                               {"   AB C  ", 2, "     AB C"},
                                               {"AB      ", 1, "   AB   "},
                                               {"      AB", 1, "   AB   "},
                                               {"        ", 1, "        "}}) {
    std::string t = c.text;
    JUSSTR(span(t), c.mode);
    EXPECT_EQ(t, c.result) << '"' << c.text << "\" " << c.mode;
  }
}

TEST(NumTextLines, IntegersLeftAndRightAligned)
{
  std::string line(12, ' ');
  // The field of five ends at column 10, so it fills 6..10 and the last two columns stay blank.
  WRSTRI(span(line), -10, "I5", 42);
  EXPECT_EQ(line, "        42  ");
  EXPECT_EQ(line.substr(5, 5), "   42");

  line.assign(12, ' ');
  WRSTRI(span(line), 2, "I3", -7);
  // 123 needs three characters where I2 has two, so the field turns into asterisks.
  WRSTRI(span(line), 6, "I2", 123); // too wide for its field
  EXPECT_EQ(line, "  -7 **     ");

  line.assign(12, ' ');
  // A real descriptor and one without a width both give "?", the first at column 3 and the second
  // at column 8.
  WRSTRI(span(line), 3, "F5.2", 1);
  WRSTRI(span(line), -8, "I", 1);
  EXPECT_EQ(line, "  ?    ?    ");

  line.assign(14, ' ');
  // Both digits of the width must be read; a width of 1 would leave a single asterisk.
  WRSTRI(span(line), 1, "I12", 123456);
  EXPECT_EQ(line, "      123456  ");
}

TEST(NumTextLines, RealsByDescriptor)
{
  struct Case
  {
    const char* descriptor;
    float value;
    std::string field;
  };
  // -3.25 is exact in binary, so one decimal is a tie and goes to the even digit, -3.2. 0.5 fits
  // F4.3 only without its leading zero. 2.5 under G10.3 is a six-column fixed field and four
  // blanks, while 12345 has more integer digits than G11.3 has significant ones and takes the
  // exponent form.
  for (const Case& c : std::vector<Case>{{"F8.3", 21.6f, "  21.600"},
                                         {"F6.1", -3.25f, "  -3.2"},
                                         {"F4.3", 0.5f, ".500"},
                                         {"F4.1", 1234.5f, "****"},
                                         {"E12.4", 1234.6f, "  0.1235E+04"},
                                         {"E10.3", -0.00125f, "-0.125E-02"},
                                         {"D10.2", 5.0f, "  0.50D+01"},
                                         {"G10.3", 2.5f, "  2.50    "},
                                         {"G11.3", 12345.0f, "  0.123E+05"}}) {
    // As long as the expected field and filled with '#', so any place the field fails to cover
    // shows.
    std::string line(c.field.size(), '#');
    WRSTRR(span(line), 1, c.descriptor, c.value);
    EXPECT_EQ(line, c.field) << c.descriptor << ' ' << c.value;
  }

  std::string line(10, ' ');
  WRSTRR(span(line), -10, "F6.2", 3.14159f);
  EXPECT_EQ(line, "      3.14");
  WRSTRR(span(line), 2, "I5", 1.0f);
  EXPECT_EQ(line, " ?    3.14");
}

TEST(NumTextLines, RealsRoundToNearestUnderUpwardRounding)
{
  // 21.6f is about 21.6000004, so digits rounded upward would read 21.601.
  std::fesetround(FE_UPWARD);
  std::string line(8, ' ');
  WRSTRR(span(line), 1, "F8.3", 21.6f);
  // Reset before the comparison, so a failed check cannot leave later tests rounding upward.
  std::fesetround(FE_TONEAREST);
  EXPECT_EQ(line, "  21.600");
}

TEST(NumTextLines, TextsInTheirFields)
{
  std::string line(12, '.');
  WRSTRC(span(line), 1, "A3", cspan(std::string("ABCDE")));
  // Fills columns 7..12, and its four leading blanks replace the dots there.
  WRSTRC(span(line), -12, "A6", cspan(std::string("XY")));
  EXPECT_EQ(line, "ABC...    XY");
}

TEST(NumTextLines, OneValueByLetter)
{
  std::string line(20, ' ');
  std::string text = "NAME";
  // Each call passes all three values, and the descriptor's letter picks the one written. The
  // fields take columns 1..4, 5..10 and 11..16.
  PRINTF(span(line), 1, "I4", 17, 9.5f, cspan(text));
  PRINTF(span(line), 5, "F6.2", 17, 9.5f, cspan(text));
  PRINTF(span(line), 11, "A6", 17, 9.5f, cspan(text));
  EXPECT_EQ(line, "  17  9.50  NAME    ");
}

TEST(NumTextLines, ListingLineWrittenThenBlanked)
{
  std::ostringstream out;
  setListing(&out);
  std::string line = "  17  9.50";
  PRLIG(span(line));
  EXPECT_EQ(line, std::string(10, ' '));
  // The line was blanked by the first call, so the second record is ten blanks.
  PRLIG(span(line));
  // Only the pointer is kept, so the stream is detached before out is destroyed.
  setListing(nullptr);
  line = "gone";
  // With no listing nothing is added to out, yet the line is still blanked.
  PRLIG(span(line));
  EXPECT_EQ(line, "    ");
  EXPECT_EQ(out.str(), "  17  9.50\n          \n");
}
