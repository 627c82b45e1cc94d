#pragma once
// The stiffener, zone and fatigue chapters of the input report printed on a
// recording A4 printer (100 units a centimetre), with the printed lines
// read back page by page: the texts of a line in their order across it.

#include "DLL_GrKesp.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "RecordingSurface.h"
#include "StiffFormFixture.h"
#include "report/MPrintData.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace KespInCore {
class ReportStiffTest : public StiffFormTest
{
protected:
  ReportStiffTest()
  {
    PrintUtilities::state() = {};
    // Material 2 a steel, whose name with " (special)" fits its column.
    Kespin::state().Bsd.MaterialIndexes[2] = 1.0f;
    mySettings.LeftMargin = 2.2f;
    mySettings.FootMargin = 1.0f;
    mySettings.BottomMargin = 2.0f;
    mySettings.FontSize = 10;
    mySettings.FontName = "Arial";
    mySettings.SymbolFontName = "Symbol";
    mySettings.StartPage = 1;
    PrintUtilities::InitPage(myTarget, mySettings);
  }

  MPrintData::ReportContext context(const SectionRecord& section, bool kvb = false, bool military = false)
  {
    return {mySettings, section, Kespin::state().Bsd, kvb, military};
  }

  // One printed line: its page (0 the first), its height and its texts
  // from left to right.
  struct Line
  {
    int page = 0;
    int y = 0;
    std::vector<std::pair<int, std::string>> cells;

    std::vector<std::string> texts() const
    {
      std::vector<std::string> result;
      for (const auto& cell : cells)
        result.push_back(cell.second);
      return result;
    }
    // The texts run together, as subscripts and symbols join their word.
    std::string joined() const
    {
      std::string result;
      for (const auto& cell : cells)
        result += cell.second;
      return result;
    }
    bool has(const std::string& text) const
    {
      return std::any_of(cells.begin(), cells.end(), [&](const auto& cell) { return cell.second == text; });
    }
  };

  // Texts whose tops lie within 0.2 cm of each other (a raised or lowered
  // character moves a little, a line of 10 points is 0.42 cm high) make one
  // line; the recording counts 10000 units a centimetre.
  static constexpr int LineTolerance = 2000;
  std::vector<Line> lines() const
  {
    std::vector<Line> result;
    int page = -1;
    std::vector<const Draw::RecordedCall*> onPage;
    auto flush = [&]() {
      std::stable_sort(onPage.begin(), onPage.end(), [](const auto* a, const auto* b) { return a->points.front().y < b->points.front().y; });
      std::vector<Line> pageLines;
      for (const Draw::RecordedCall* call : onPage) {
        const int y = call->points.front().y;
        if (pageLines.empty() || y - pageLines.back().y > LineTolerance)
          pageLines.push_back({page, y, {}});
        pageLines.back().cells.emplace_back(call->points.front().x, call->text);
      }
      for (Line& line : pageLines) {
        std::stable_sort(line.cells.begin(), line.cells.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        result.push_back(line);
      }
      onPage.clear();
    };
    for (const Draw::RecordedCall& call : myRead->calls()) {
      if (call.call == Draw::Call::StartPage) {
        flush();
        ++page;
      } else if (call.call == Draw::Call::Text && !call.text.empty()) {
        onPage.push_back(&call);
      }
    }
    flush();
    return result;
  }

  // The first line holding the text as one of its cells.
  Line lineWith(const std::string& text, std::size_t occurrence = 0) const
  {
    for (const Line& line : lines())
      if (line.has(text) && occurrence-- == 0)
        return line;
    ADD_FAILURE() << "no line holds " << text;
    return {};
  }

  // The lines whose joined text contains the piece.
  std::vector<Line> linesContaining(const std::string& piece) const
  {
    std::vector<Line> result;
    for (const Line& line : lines())
      if (line.joined().find(piece) != std::string::npos)
        result.push_back(line);
    return result;
  }

  int pagesStarted() const
  {
    return static_cast<int>(std::count_if(myRead->calls().begin(), myRead->calls().end(),
                                          [](const Draw::RecordedCall& call) { return call.call == Draw::Call::StartPage; }));
  }

  int picturesDrawn() const
  {
    return static_cast<int>(std::count_if(myRead->calls().begin(), myRead->calls().end(),
                                          [](const Draw::RecordedCall& call) { return call.call == Draw::Call::Picture; }));
  }

  Draw::RecordingSurface myPrinter{2100, 2970, 254};
  PrintTarget myTarget{myPrinter, "input data"};
  PrintSettings mySettings;
  // The printer whose lines are read back.
  const Draw::RecordingSurface* myRead = &myPrinter;
};
} // namespace KespInCore
