#pragma once
// The page that tells the engineer what the data upgrade changed in a
// section opened from an older version: drawn on the page window's picture,
// which is then shown. The section input program installs it at its start;
// a program that does not (the shell) shows nothing.

#include "FIke2_Extent.h"
#include "SettingsRecords.h"

#include <vector>

class FM_PrintScreen;
class QWidget;
namespace Draw {
class DrawSurface;
}

namespace FIke2 {
// The report's lines drawn from the top of the surface, in the print
// settings' font (10 points when none is set), a column being one average
// character of that font.
void DrawConversionReport(Draw::DrawSurface& dc, const PrintSettings& settings, const std::vector<ReportLine>& lines);
// Installs the page as the data upgrade's report: each report clears the
// picture of one page window (owned by `parent`, made at the first report),
// draws the lines, shows the window and serves the events once.
void InstallConversionReportPage(const PrintSettings& settings, QWidget* parent = nullptr);
// The page window of the reports shown so far; null before the first.
FM_PrintScreen* ConversionReportWindow();
} // namespace FIke2
