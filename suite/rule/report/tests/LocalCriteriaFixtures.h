#pragma once
// A page for the chapter of the local rule requirements and what a test
// reads back of it: the texts drawn, where they stand as character columns
// of the chapter's font, and on which line.

#include "OffscreenApplication.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "RecordingSurface.h"
#include "ReportTestSupport.h"
#include "SettingsRecords.h"
#include "SuiteProgram.h"

#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class LocalCriteriaPage : public ::testing::Test
{
protected:
  // Logical units of the page: micrometres.
  static constexpr double Units = 10000.0;

  LocalCriteriaPage()
  {
    ensureApplication();
    SuiteProgram::state() = {};
    PrintUtilities::state() = {};
    settings = ReportTestSupport::PageSettings();
  }

  // A fresh A4 page and a printer target on it in the report's font.
  PrintTarget& newTarget()
  {
    target.reset();
    page = std::make_unique<Draw::RecordingSurface>(2100, 2970, 254);
    target = std::make_unique<PrintTarget>(*page, "local");
    target->FontName = settings.FontName;
    target->FontSize = settings.FontSize;
    return *target;
  }

  std::vector<Draw::RecordedCall> texts() const { return page->callsOf(Draw::Call::Text); }
  std::vector<Draw::RecordedCall> textsOf(const std::string& text) const
  {
    std::vector<Draw::RecordedCall> out;
    for (const Draw::RecordedCall& c : texts())
      if (c.text == text)
        out.push_back(c);
    return out;
  }
  bool printed(const std::string& text) const { return !textsOf(text).empty(); }
  int pages() const { return static_cast<int>(page->callsOf(Draw::Call::StartPage).size()); }

  // The width of one tab column (a character of the fixed metric), logical units.
  double columnWidth() const { return target->TextWidth(QStringLiteral("x")) * Units; }
  // The width of a text in the chapter's font, logical units.
  double widthOf(const std::string& text) const { return target->TextWidth(QString::fromStdString(text)) * Units; }
  // The column on which a text is centred, ends, starts, or has its decimal point.
  double centreColumn(const Draw::RecordedCall& c) const { return 1.0 + (c.points[0].x + widthOf(c.text) / 2.0) / columnWidth(); }
  double endColumn(const Draw::RecordedCall& c) const { return 1.0 + (c.points[0].x + widthOf(c.text)) / columnWidth(); }
  double startColumn(const Draw::RecordedCall& c) const { return 1.0 + c.points[0].x / columnWidth(); }
  double pointColumn(const Draw::RecordedCall& c) const
  {
    const std::string before = c.text.substr(0, c.text.find('.'));
    return 1.0 + (c.points[0].x + widthOf(before)) / columnWidth();
  }
  // The "*" marks drawn on the line of `c`, as their centre columns.
  std::vector<int> marksOnLineOf(const Draw::RecordedCall& c) const
  {
    std::vector<int> out;
    for (const Draw::RecordedCall& m : textsOf("*"))
      if (std::abs(m.points[0].y - c.points[0].y) < 50)
        out.push_back(static_cast<int>(std::lround(centreColumn(m))));
    return out;
  }
  // The texts on the line of `c`.
  std::vector<std::string> lineOf(const Draw::RecordedCall& c) const
  {
    std::vector<std::string> out;
    for (const Draw::RecordedCall& t : texts())
      if (std::abs(t.points[0].y - c.points[0].y) < 50)
        out.push_back(t.text);
    return out;
  }
  double lineHeight() const { return target->TextHeight(QStringLiteral("\u00C9g")) * Units; }

  PrintSettings settings;
  std::unique_ptr<Draw::RecordingSurface> page;
  std::unique_ptr<PrintTarget> target;
};
