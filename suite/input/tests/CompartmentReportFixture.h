#pragma once
// The compartment chapters printed on a recording A4 printer (100 pixels a
// centimetre) or to a PDF file read back with pdftotext: page settings, a
// small section of compartments, the example's item 1, and the texts drawn,
// page by page.

#include "BsdRecord.h"
#include "FIke2.h"
#include "FiBSD2000.h"
#include "OffscreenApplication.h"
#include "PainterSurface.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "RecordingSurface.h"
#include "ReportPages.h"
#include "ScratchDir.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"
#include "report/MPrintData.h"

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace CompartmentReport {

inline FillingLevelRecord level(float h, float length, float breadth)
{
  return {h, length, breadth};
}

// A compartment with its free-surface list: nullopt never created, an
// empty list created without an entry.
inline CompartmentRecord compartment(const std::string& name, std::int32_t mainDest, std::int32_t loadType,
                                     std::optional<std::vector<FillingLevelRecord>> levels)
{
  CompartmentRecord c;
  c.Name = name;
  c.Type = 2;
  c.MainDest = mainDest;
  c.VloaT = loadType;
  for (std::size_t k = 1; k <= 19; ++k)
    c.VcoG[k] = static_cast<float>(k) + 0.25f; // entry k prints as "k.250"
  for (std::size_t k = 1; k <= 7; ++k)
    c.Vload[k] = 100.0f + static_cast<float>(k); // "10k.000"
  if (levels) {
    c.Levels.emplace_back();
    c.Levels.insert(c.Levels.end(), levels->begin(), levels->end());
  }
  return c;
}

inline void setCompartments(SectionRecord& section, std::vector<CompartmentRecord> list)
{
  section.Compartments.assign(1, CompartmentRecord());
  section.Compartments.insert(section.Compartments.end(), list.begin(), list.end());
  section.NComp = static_cast<std::int16_t>(list.size());
}

class ReportTest : public ::testing::Test
{
protected:
  ReportTest()
  {
    ensureApplication();
    SuiteProgram::state() = {};
    SuiteProgram::state().Title = "KespIn2000";
    PrintUtilities::state() = {};
    mySettings.LeftMargin = 2.2f;
    mySettings.FootMargin = 1.0f;
    mySettings.BottomMargin = 2.0f;
    mySettings.FontSize = 10;
    mySettings.FontName = "Arial";
    mySettings.StartPage = 1;
    PrintUtilities::InitPage(myTarget, mySettings);
  }
  ~ReportTest() override { SuiteProgram::state() = {}; }

  MPrintData::ReportContext context() { return {mySettings, mySection, myBsd}; }

  // Item 1 of the example with its basic ship data.
  void loadExample()
  {
    FiBSD2000::ReadBsdFromDatabase(VH_EXAMPLES_DIR "/bulk_carrier.ke2", myBsd);
    bool quiet = true;
    ASSERT_GT(FIke2::ReadSection(VH_EXAMPLES_DIR "/bulk_carrier.ke2", 1, mySection, true, quiet), 0.0f);
  }

  // A printer of its own with a page started, for a case of a table.
  struct Sheet
  {
    explicit Sheet(PrintSettings& settings) { PrintUtilities::InitPage(target, settings); }
    Draw::RecordingSurface printer{2100, 2970, 254};
    PrintTarget target{printer, "case"};
  };

  // The example's basic ship data alone.
  void loadExampleShipOnly() { FiBSD2000::ReadBsdFromDatabase(VH_EXAMPLES_DIR "/bulk_carrier.ke2", myBsd); }

  // The texts of each page, in the order drawn.
  std::vector<std::vector<std::string>> pages() const { return ReportPages::Recorded(myPrinter); }
  static std::vector<std::vector<std::string>> pages(const Draw::RecordingSurface& printer) { return ReportPages::Recorded(printer); }
  std::vector<std::string> texts() const { return myPrinter.texts(); }
  static bool has(const std::vector<std::string>& texts, const std::string& text) { return ReportPages::Has(texts, text); }
  static long count(const std::vector<std::string>& texts, const std::string& text) { return ReportPages::Count(texts, text); }
  // Every text call with exactly that text.
  std::vector<Draw::RecordedCall> calls(const std::string& text) const
  {
    std::vector<Draw::RecordedCall> found;
    for (const Draw::RecordedCall& call : myPrinter.calls())
      if (call.call == Draw::Call::Text && call.text == text)
        found.push_back(call);
    return found;
  }
  // The texts drawn on the same line as the first text drawn so, in order.
  std::vector<std::string> lineOf(const std::string& text) const
  {
    const std::vector<Draw::RecordedCall> first = calls(text);
    std::vector<std::string> line;
    if (first.empty()) {
      ADD_FAILURE() << "not printed: " << text;
      return line;
    }
    for (const Draw::RecordedCall& call : myPrinter.calls())
      if (call.call == Draw::Call::Text && call.points.front().y == first.front().points.front().y)
        line.push_back(call.text);
    return line;
  }
  // The text of each page of a PDF file that holds any.
  static std::vector<QString> pdfPages(const std::string& pdf)
  {
    std::vector<QString> found;
    for (const QString& page : ReportPages::Pdf(pdf))
      if (!page.trimmed().isEmpty())
        found.push_back(page);
    return found;
  }
  double lineHeight() const { return myTarget.TextHeight(QStringLiteral("\u00C9g")); }

  WinPrompts::ScriptedPrompts myBoxes;
  Draw::RecordingSurface myPrinter{2100, 2970, 254};
  PrintTarget myTarget{myPrinter, "test"};
  PrintSettings mySettings;
  SectionRecord mySection;
  BsdRecord myBsd;
  ScratchDir myScratch;
};

} // namespace CompartmentReport
