#pragma once
// The printed basic ship data: a report of up to eight chapters (front page,
// general data, notation and main data, moment and draught, bow flare,
// materials, frames, hopper wells) on the printer or the preview, chosen by
// the chapter flags of the print settings.

#include "BsdRecord.h"
#include "PrintTarget.h"
#include "SettingsRecords.h"

#include <QImage>
#include <QString>

#include <string>

namespace MPrintData {

// What a report needs besides the record: the page settings with the
// chosen chapters, the path of the open database or file for the page
// header, and the logo of the front page.
struct ReportContext
{
  PrintSettings& settings;
  std::string filePath;
  QImage logo;
};

// "Nothing to print !" and nothing printed when no chapter is chosen.
void PrintBasicShipData(PrintTarget& target, ReportContext& context, const BsdRecord& bsd);
// 0 "Front Page" ... 7 "Hopper wells"; "Cancel" ends the list.
std::string DataChapterTitle(int index);
void SetPageHeader(PrintSettings& settings, const BsdRecord& bsd, const std::string& filePath);

void PrintGeneralData(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd);
void PrintNotationAndMainData(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd);
void PrintMomentAndDraught(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd);
void PrintBowFlare(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd);
void PrintMaterials(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd);
void PrintFrames(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd);
void PrintHopperWells(PrintTarget& target, PrintSettings& settings, const BsdRecord& bsd);

// "###0.000 m" and the general number format followed by " kN.m".
QString FormatMetres(double value);
QString FormatMoment(double value);
// The bow flare sketch with the dimensions b, a0, a1, a2 marked.
QImage BowFlareSketch();

} // namespace MPrintData
