/*
 * Lets a test print a report into memory and ask what was drawn where. A test picks chapters with
 * choose, prints to myTarget with context(), then queries the calls that myPrinter recorded. The
 * queries compare whole texts, so part of a printed line is not found.
 */
#pragma once
// A recording A4 printer (100 units a centimetre) for the report tests, the
// page settings of a printed report, and the texts of each printed page.

#include "MPrintData.h"
#include "OffscreenApplication.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "RecordingSurface.h"
#include "WinPrompts.h"
#include "YarbFixtures.h"

#include <algorithm>
#include <string>
#include <vector>

class YarbPrintTest : public YarbTest
{
protected:
  void SetUp() override
  {
    // The members are constructed before SetUp runs, so the printer and the target cannot rely on
    // what this call sets up.
    ensureApplication();
    YarbTest::SetUp();
    PrintUtilities::state() = {};
    mySettings.LeftMargin = 2.2f;
    mySettings.FootMargin = 1.0f;
    mySettings.BottomMargin = 2.0f;
    mySettings.FontSize = 10;
    mySettings.FontName = "Arial";
    mySettings.SymbolFontName = "Symbol";
    mySettings.StartPage = 1;
  }

  void choose(std::initializer_list<int> chapters, int last = 7)
  {
    // Chapter numbers index the list directly, hence the extra entry: choose({2, 5}) gives eight
    // entries with 1 at 2 and 5. Each chapter must lie within 0 to last, and a new call replaces
    // the earlier choice.
    mySettings.PrintItems.assign(static_cast<std::size_t>(last) + 1, 0);
    for (int k : chapters)
      mySettings.PrintItems[static_cast<std::size_t>(k)] = 1;
  }

  MPrintData::ReportContext context() { return {mySettings, "/ships/Vandrel_Star.ke2", QImage()}; }

  // The texts of each page, in the order drawn.
  std::vector<std::vector<std::string>> pages() const
  {
    std::vector<std::vector<std::string>> result;
    for (const Draw::RecordedCall& call : myPrinter.calls()) {
      if (call.call == Draw::Call::StartPage)
        result.emplace_back();
      else if (call.call == Draw::Call::Text && !result.empty())
        result.back().push_back(call.text);
    }
    return result;
  }
  static bool has(const std::vector<std::string>& texts, const std::string& text)
  {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  bool printed(const std::string& text) const
  {
    const std::vector<std::string> all = myPrinter.texts();
    return has(all, text);
  }
  // The y of the first text drawn exactly so.
  int yOf(const std::string& text) const
  {
    for (const Draw::RecordedCall& call : myPrinter.calls())
      if (call.call == Draw::Call::Text && call.text == text)
        return call.points.front().y;
    // The failure is recorded without ending the test, as a fatal assertion needs a void function;
    // the 0 only lets the caller go on.
    ADD_FAILURE() << "not printed: " << text;
    return 0;
  }
  int xOf(const std::string& text) const
  {
    for (const Draw::RecordedCall& call : myPrinter.calls())
      if (call.call == Draw::Call::Text && call.text == text)
        return call.points.front().x;
    ADD_FAILURE() << "not printed: " << text;
    return 0;
  }

  WinPrompts::ScriptedPrompts myBoxes;
  // Must stay declared before myTarget, which is constructed from it.
  Draw::RecordingSurface myPrinter{2100, 2970, 254};
  PrintTarget myTarget{myPrinter, "test"};
  PrintSettings mySettings;
};
