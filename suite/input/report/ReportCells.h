#pragma once
// What the stiffener, zone and fatigue chapters of the input report share:
// the end of a printed line, numbers in their printed forms and the ends of
// a zone (the profile texts are the suite's, ProfileCells.h).

#include "DLL_GrKesp.h"
#include "GrKesp_Geometry.h"
#include "MCompute.h"
#include "PrintTarget.h"
#include "PrintUtilities.h"
#include "ProfileCells.h"
#include "SectionRecord.h"
#include "SettingsRecords.h"

#include <QString>
#include <cstddef>
#include <string>

namespace ReportCells {
// Ends the printed line: the print position goes to x = 0 one line lower.
inline void EndLine(PrintTarget& target)
{
  target.Print(QString(), true);
}

// The height of one printed line in the current font.
inline double LineHeight(const PrintTarget& target)
{
  return target.TextHeight(QStringLiteral("\u00C9g"));
}

// A number in its plain form (12.5, 100, 0.35).
inline std::string Plain(double value)
{
  return PrintUtilities::Value(value).text().toStdString();
}
inline std::string Plain(float value)
{
  return PrintUtilities::Value(value).text().toStdString();
}
inline std::string Plain(int value)
{
  return PrintUtilities::Value(value).text().toStdString();
}

// An integer as a list item prints it: a blank before a non-negative value
// and one after it.
inline std::string ListItem(int value)
{
  std::string text = value >= 0 ? " " : "";
  text += std::to_string(value);
  text += " ";
  return text;
}

// The profile texts shared with the other input reports.
using ProfileCells::Dimensions;
using ProfileCells::HasFlange;
using ProfileCells::HasWeb;

// "node n" for a node end of a zone on panel i, "stiff n" for a stiffener
// end (panel index 0) with the stiffener's number on that panel.
inline std::string ZoneEnd(const SectionRecord& section, std::int16_t i, std::int16_t ipan, std::int16_t inod, std::int16_t igrp,
                           std::int16_t istf, bool stiffenerEnds = true)
{
  if (stiffenerEnds && ipan == 0) {
    const PanelRecord& panel = section.Panels[static_cast<std::size_t>(i)];
    return DLL_GrKesp::FormatRes(3639, {static_cast<int>(GrKesp::AbsStiff(panel, igrp, istf))});
  }
  return DLL_GrKesp::FormatRes(3634, {static_cast<int>(MCompute::AbsNode(MCompute::MakeNodeRef(ipan, inod), section))});
}

// A chapter begins a page of its own, but never leaves one empty or holding
// its header alone: on a page where nothing is printed yet it starts there.
inline void StartChapterPage(PrintTarget& target, PrintSettings& settings)
{
  if (!PrintUtilities::AtPageTop(target))
    PrintUtilities::CheckPageBreak(target, settings, 100);
}

// The font size of the settings (0 is taken as 10).
inline double SettingsFontSize(const PrintSettings& settings)
{
  return settings.FontSize == 0 ? 10.0 : static_cast<double>(settings.FontSize);
}
} // namespace ReportCells
