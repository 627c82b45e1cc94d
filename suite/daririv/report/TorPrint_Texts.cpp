// The report's small texts and choices: the chapter names of the print
// dialog and whether one is chosen, the load inducing a stress component and
// the printed name of an element.

#include "TorPrint.h"

#include "Occur.h"
#include "Vbrt.h"

#include <array>

namespace TorPrint {

std::string ChapterTitle(int chapter)
{
  static const std::array<const char*, ChapterCount> titles{
      "Front Page", "Input Daririv Data", "Loads",           "Plot: Loads",         "Sections Geometric properties",
      "Bimoment",   "Plot: Bimoment",     "Hatchway Results", "Transverse Beams: Shear Force", "Stresses"};
  if (chapter < 0 || chapter >= ChapterCount)
    return {};
  return titles[static_cast<std::size_t>(chapter)];
}

bool ChapterChosen(const PrintSettings& settings, int chapter)
{
  return chapter >= 0 && chapter < static_cast<int>(settings.PrintItems.size()) &&
         settings.PrintItems[static_cast<std::size_t>(chapter)] != 0;
}

QString LoadComponentText(int component, const Daririv::TorsionBlock& block, int loadCase)
{
  if (loadCase < 1 || loadCase > ::TorResults::Cases)
    return {};
  const auto at = [&](int kind) { return block[static_cast<std::size_t>(kind)][static_cast<std::size_t>(loadCase)]; };
  const auto general = [](float value) { return QString::fromStdString(Vbrt::generalNumber(value)); };
  // The result kinds the stresses of the component are proportional to:
  // the horizontal shear force, the pure and the warping torque, the bimoment.
  switch (component) {
  case 10:
    return general(at(2)) + QStringLiteral(" kN");
  case 11:
    return general(at(4) + at(5)) + QStringLiteral(" kN·m");
  case 12:
    return general(at(8)) + QStringLiteral(" kN·m²");
  default:
    return {};
  }
}

QString ElementName(const OccurrenceRecord& occurrence)
{
  const QString number = QString::number(occurrence.AbsNu);
  switch (occurrence.Type) {
  case OccurNode:
    return QStringLiteral("Node ") + number;
  case OccurStrakeJunction:
    return QStringLiteral("Strake ") + number;
  case OccurStiffener:
    return QStringLiteral("Stiff. ") + number;
  case OccurKnuckle:
    return QStringLiteral("Corr. ") + number;
  case OccurOpeningEnd:
    return occurrence.AbsNu != 0 ? QStringLiteral("End hole") : QStringLiteral("Start hole");
  default:
    return {};
  }
}

} // namespace TorPrint
