/*
 * Turns the numbers or texts attached to object paths into colours and hands a colour scale the
 * finished path-to-colour table with a legend. There are two ways through. A generator sorts one
 * value at a time into a fixed class, whose index picks both the colour and the legend text, so
 * the colour lists and text tables must keep the same order. The value-driven and text-driven
 * assigners instead rank the distinct entries of the whole table and colour by rank. Each assigner
 * writes the scale as its last step, so an exception while classifying leaves it as it was.
 */
#include "SK2D_ColorSets.h"

#include "GuiTextException.h"
#include "NearestRounding.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Ten stops make nine intervals, which is where the 9.0 and hues[9] in rampColour come from. The
// second table holds the same stops in opposite order.
const int redBlueHues[10] = {0, 30, 50, 60, 80, 160, 180, 195, 210, 230};
const int blueRedHues[10] = {230, 210, 195, 180, 160, 80, 60, 50, 30, 0};

// Advances index before using it, so call i of count lands at i * 9 / count on the table and
// interpolates between the neighbouring stops. With count 12 the first call gives x = 0.75, k = 0
// and hue 22, not the table's first hue, and the twelfth gives x = 9 and exactly the last hue.
// Further calls stay on the last hue.
QColor rampColour(const int (&hues)[10], int count, int& index)
{
  ++index;
  int hue = hues[0];
  // A count of 0 skips the division and keeps the first hue. The limits on x below also guard the
  // table: only for 0 < x < 9 is k in 0 to 8, so that hues[k + 1] exists.
  if (count != 0) {
    const double x = index * 9.0 / count;
    const int k = static_cast<int>(x);
    if (x <= 0.0)
      hue = hues[0];
    else if (x >= 9.0)
      hue = hues[9];
    else
      hue = static_cast<int>(hues[k] + (x - k) * (hues[k + 1] - hues[k]));
  }
  return QColor::fromHsv(hue, 255, 255);
}

QColor hsv(int h, int s, int v)
{
  return QColor::fromHsv(h, s, v);
}

// Pairs colours and texts by position, so both must hold at least count entries.
SK2D_Legend legendOf(const SK2D_ColorList& colours, const char* const* texts, int count)
{
  SK2D_Legend legend;
  for (int i = 0; i < count; ++i)
    legend.append({colours[i].name(), QString::fromUtf8(texts[i])});
  return legend;
}

// Ordered by class index, not by position code: codes 1 to 23 use entries 0 to 22 and codes -2 to
// -5 use entries 23 to 26, so code -3 reads "Second".
const char* const posCodeNames[27] = {"Keel Plate",
                                      "Bottom",
                                      "Bilge",
                                      "Side Shell",
                                      "Sheer Strake",
                                      "Upper Strength Deck (Weather)",
                                      "Upper Strength Deck (No Weather)",
                                      "Trunck Deck",
                                      "Lower Deck",
                                      "Inner Bottom",
                                      "Double Bottom Girder",
                                      "Inner Side",
                                      "Side Girder",
                                      "Keelson",
                                      "Watertight Bulkhead",
                                      "Wash Bulkhead",
                                      "Cellular Key",
                                      "Hopper Well Bulkhead",
                                      "Solid Bar Keel",
                                      "Gardboard Plate",
                                      "Margin Plate",
                                      "Miscellaneous",
                                      "Vertical Corrugation",
                                      "Primary Supporting Members",
                                      "Second",
                                      "Stool",
                                      "Transverse Watertight Bulkhead"};

// Plain texts: the legend page escapes them for HTML once.
const char* const ratioTexts[8] = {"> 1.0",    "(0.975; 1.0]", "(0.95; 0.975]", "(0.9; 0.95]",
                                   "(0.85; 0.9]", "(0.8; 0.85]",  "(0.5; 0.8]",    "\u2264 0.5"};

const char* const percentTexts[12] = {"0 %",        "1% to 9%",   "10% to 19%", "20% to 29%", "30% to 39%", "40% to 49%",
                                      "50% to 59%", "60% to 69%", "70% to 79%", "80% to 89%", "90% to 99%", "100%"};

const char* const detailTexts[22] = {"DT_NONE", "DT_1",  "DT_2",  "DT_3",  "DT_4",  "DT_5",  "DT_6",  "DT_7",  "DT_8",  "DT_9",  "DT_10",
                                     "DT_11",   "DT_12", "DT_13", "DT_14", "DT_15", "DT_16", "DT_17", "DT_18", "DT_19", "DT_20", "DT_21"};
} // namespace

QColor _SK2D_ColorSetGenerator_FO::colorAt(unsigned index) const
{
  // A negative number cast to unsigned by a caller becomes very large, so this one test refuses it
  // too.
  if (index >= static_cast<unsigned>(myColors.size()))
    throw GuiTextException("Out of bound exception in _SK2D_ColorSetGenerator_FO color list");
  return myColors[static_cast<int>(index)];
}

bool Pres_Static_ColorAssigner::operator()() const
{
  QMap<std::string, QColor> colours;
  for (auto it = myValues->constBegin(); it != myValues->constEnd(); ++it) {
    const auto found = myValues->constFind(it.key());
    if (found == myValues->constEnd())
      throw GuiTextException("Unexpected internal error in Pres_Static_ColorAssigner");
    const QColor colour = myGenerator->colorOf(found.value());
    if (!colours.contains(it.key()))
      colours.insert(it.key(), colour);
  }
  // The position-code generator lists only classes that colorOf has recorded, so legend() must not
  // move above the loop. An empty table still reaches this call, unlike in the other two
  // assigners, which return false.
  myScale->setColors(colours, myGenerator->legend());
  return true;
}

QColor Pres_RedBlueHueRamp::operator()()
{
  return rampColour(redBlueHues, myCount, myIndex);
}

QColor Pres_BlueRedHueRamp::operator()()
{
  return rampColour(blueRedHues, myCount, myIndex);
}

SK2D_ColorList Pres_DefaultColorList()
{
  // The shade is the outer loop, so entry i has hue i % 9 and shade i / 9: entry 10 is hue 200
  // with saturation 95 and value 255.
  const int hues[9] = {230, 200, 165, 60, 45, 30, 0, 295, 320};
  const int shades[3][2] = {{255, 150}, {95, 255}, {255, 255}};
  SK2D_ColorList colours;
  for (const auto& shade : shades)
    for (int hue : hues)
      colours.append(hsv(hue, shade[0], shade[1]));
  return colours;
}

SK2D_ColorList Pres_MaterialColorList()
{
  return {QColor(Qt::red),     QColor(Qt::green),      QColor(Qt::blue),     QColor(Qt::cyan),
          QColor(Qt::magenta), QColor(Qt::darkYellow), QColor(Qt::lightGray)};
}

SK2D_ColorList Pres_RatioColorList()
{
  return {QColor(Qt::red),   QColor(164, 80, 80),   QColor(128, 128, 0), QColor(Qt::yellow),
          QColor(Qt::green), QColor(Qt::darkGreen), QColor(Qt::cyan),    QColor(Qt::blue)};
}

SK2D_ColorList Pres_FatigueDetailColorList()
{
  // The position in this table is the detail type itself. Types 0 to 6 are dark and 7 to 13 pale,
  // both over the same seven hues; 14 to 21 are fully bright and add hue 0, which only type 19
  // has.
  const int hsvs[22][3] = {{230, 255, 150}, {200, 255, 150}, {60, 255, 150},  {45, 255, 150},  {30, 255, 150}, {295, 255, 150},
                           {320, 255, 150}, {230, 95, 255},  {200, 95, 255},  {60, 95, 255},   {45, 95, 255},  {30, 95, 255},
                           {295, 95, 255},  {320, 95, 255},  {230, 255, 255}, {200, 255, 255}, {60, 255, 255}, {45, 255, 255},
                           {30, 255, 255},  {0, 255, 255},   {295, 255, 255}, {320, 255, 255}};
  SK2D_ColorList colours;
  for (const auto& c : hsvs)
    colours.append(hsv(c[0], c[1], c[2]));
  return colours;
}

// --- position codes -----------------------------------------------------------------

_Pres_PosCode_ColorSetGenerator::_Pres_PosCode_ColorSetGenerator()
{
  myColors = Pres_DefaultColorList();
}

const char* _Pres_PosCode_ColorSetGenerator::className(int index)
{
  return index >= 0 && index < 27 ? posCodeNames[index] : nullptr;
}

QColor _Pres_PosCode_ColorSetGenerator::colorOf(double value)
{
  // The fraction is dropped, so 1.9 counts as code 1. Codes outside the two ranges below, such as
  // 0, -1 or 24, keep index -1, come out black and never enter the legend.
  const int code = static_cast<int>(value);
  int index = -1;
  if (code >= 1 && code <= 23)
    index = code - 1;
  else if (code <= -2 && code >= -5)
    index = 21 - code; // -2 gives 23, -5 gives 26
  if (index < 0)
    return QColor(0, 0, 0);
  // The set grows with each value coloured and is not emptied here, so the legend covers every
  // class met since construction. Being sorted, it lists them by class index whatever the order of
  // the values.
  myUsed.insert(index);
  return colorAt(static_cast<unsigned>(index));
}

SK2D_Legend _Pres_PosCode_ColorSetGenerator::legend() const
{
  SK2D_Legend legend;
  for (int index : myUsed)
    legend.append({colorAt(static_cast<unsigned>(index)).name(), QString::fromLatin1(posCodeNames[index])});
  return legend;
}

// --- ratio bands --------------------------------------------------------------------

_Pres_ZP2DRatio_ColorSetGenerator::_Pres_ZP2DRatio_ColorSetGenerator()
{
  myColors = Pres_RatioColorList();
}

// The tests run from the highest limit down, so each one only has to check its lower limit, and
// the upper limit belongs to the band: 0.975 fails the second test, passes the third and gives
// band 2, whose text is "(0.95; 0.975]".
int _Pres_ZP2DRatio_ColorSetGenerator::bandOf(double r)
{
  if (r < 0.0)
    throw GuiTextException("Invalid ratio value");
  if (r > 1.0)
    return 0;
  if (r > 0.975)
    return 1;
  if (r > 0.95)
    return 2;
  if (r > 0.9)
    return 3;
  if (r > 0.85)
    return 4;
  if (r > 0.8)
    return 5;
  if (r > 0.5)
    return 6;
  return 7; // also a ratio that is not a number
}

QColor _Pres_ZP2DRatio_ColorSetGenerator::colorOf(double ratio)
{
  return colorAt(static_cast<unsigned>(bandOf(ratio)));
}

SK2D_Legend _Pres_ZP2DRatio_ColorSetGenerator::legend() const
{
  return legendOf(myColors, ratioTexts, 8);
}

// --- percentage fields --------------------------------------------------------------

_Pres_PercentValueFields_ColorSetGenerator::_Pres_PercentValueFields_ColorSetGenerator()
{
  // myFieldCount already has its in-class value of 12 here. The colours run from hue 22 for field
  // 0 to hue 230 for field 11.
  Pres_RedBlueHueRamp ramp{myFieldCount, 0};
  for (int i = 0; i < myFieldCount; ++i)
    myColors.append(ramp());
}

// Exact zero has its own field and must be tested before truncation, which would merge it with
// values below 1. Otherwise the tens digit decides: 9.9 truncates to 9 and gives field 1, 10 gives
// field 2, 99.9 gives field 10, and only 100 gives field 11.
int _Pres_PercentValueFields_ColorSetGenerator::fieldOf(double v)
{
  if (v < 0.0 || v > 100.0)
    throw GuiTextException("Invalid percent value");
  if (v == 0.0)
    return 0;
  const int t = static_cast<int>(v);
  if (t == 0)
    return -1;
  return t == 100 ? 11 : t / 10 + 1;
}

QColor _Pres_PercentValueFields_ColorSetGenerator::colorOf(double percent)
{
  // The -1 has to be caught before the cast, since as an unsigned index it would make colorAt
  // throw.
  const int field = fieldOf(percent);
  return field < 0 ? QColor(0, 0, 0) : colorAt(static_cast<unsigned>(field));
}

SK2D_Legend _Pres_PercentValueFields_ColorSetGenerator::legend() const
{
  return legendOf(myColors, percentTexts, myFieldCount);
}

// --- fatigue detail types -----------------------------------------------------------

_Pres_FatigueDBG_ColorSetGenerator::_Pres_FatigueDBG_ColorSetGenerator()
{
  myColors = Pres_FatigueDetailColorList();
}

QColor _Pres_FatigueDBG_ColorSetGenerator::colorOf(double detailType)
{
  // The range is checked while the number is still a double, because converting an out-of-range
  // double to an integer is undefined. Written as a negated test, it also sends a value that is
  // not a number to black.
  const double truncated = std::trunc(detailType);
  if (!(truncated >= 0.0 && truncated <= 21.0))
    return QColor(0, 0, 0);
  return colorAt(static_cast<unsigned>(truncated));
}

SK2D_Legend _Pres_FatigueDBG_ColorSetGenerator::legend() const
{
  return legendOf(myColors, detailTexts, 22);
}

// --- assigners by value and by text -------------------------------------------------

bool Pres_NumericalValueDriven_ColorAssigner::operator()() const
{
  // The set drops duplicates and sorts, so a value's position in it is its rank. For values 5, 2,
  // 5 the ranks are 0 for 2 and 1 for 5, and the red-to-blue ramp of two colours gives them hues
  // 120 and 230.
  std::set<double> distinctSet;
  for (double value : *myValues)
    distinctSet.insert(value);
  if (distinctSet.empty())
    return false;
  const std::vector<double> distinct(distinctSet.begin(), distinctSet.end());
  SK2D_ColorList colours = myColors;
  if (colours.isEmpty()) {
    const int n = static_cast<int>(distinct.size());
    if (myRamp == 1) {
      Pres_RedBlueHueRamp ramp{n, 0};
      for (int i = 0; i < n; ++i)
        colours.append(ramp());
    } else if (myRamp == 2) {
      Pres_BlueRedHueRamp ramp{n, 0};
      for (int i = 0; i < n; ++i)
        colours.append(ramp());
    } else {
      throw GuiTextException("Unable to generate dynamic color set in Pres_NumericalValueDriven_ColorAssigner::operator()");
    }
  }
  // Not zero at this point, since either colours were given or the ramp made one per distinct
  // value. A given list shorter than the distinct values is reused from its start through the
  // modulo.
  const std::size_t c = static_cast<std::size_t>(colours.size());
  NearestRounding nearest; // the legend's numbers are written for people
  SK2D_Legend legend;
  // Must use the same rank and modulo as the map below, or legend and objects would disagree.
  // Values that agree to six significant digits keep separate rows showing the same number.
  for (std::size_t r = 0; r < distinct.size(); ++r)
    legend.append({colours[static_cast<int>(r % c)].name(), QString::number(distinct[r], 'g', 6)});
  QMap<std::string, QColor> map;
  for (auto it = myValues->constBegin(); it != myValues->constEnd(); ++it) {
    // Every value is in distinct, so lower_bound finds the value itself and its distance from the
    // start is the rank.
    const auto rank = static_cast<std::size_t>(std::lower_bound(distinct.begin(), distinct.end(), it.value()) - distinct.begin());
    if (!map.contains(it.key()))
      map.insert(it.key(), colours[static_cast<int>(rank % c)]);
  }
  myScale->setColors(map, legend);
  return true;
}

bool Pres_TextDriven_ColorAssigner::operator()() const
{
  // Checked first because the list's size is the divisor of the modulo below. Both early returns
  // leave the scale untouched.
  if (myColors.isEmpty())
    return false;
  const int c = myColors.size();
  std::set<QString> distinctSet;
  for (const QString& text : *myTexts)
    distinctSet.insert(text);
  if (distinctSet.empty())
    return false;
  // QString orders by character code, so capitals rank before small letters: "Z" gets an earlier
  // colour than "a".
  const std::vector<QString> distinct(distinctSet.begin(), distinctSet.end());
  SK2D_Legend legend;
  for (std::size_t r = 0; r < distinct.size(); ++r)
    legend.append({myColors[static_cast<int>(r) % c].name(), distinct[r]});
  QMap<std::string, QColor> map;
  for (auto it = myTexts->constBegin(); it != myTexts->constEnd(); ++it) {
    const auto found = myTexts->constFind(it.key());
    if (found == myTexts->constEnd())
      throw GuiTextException("Unexpected internal error in Pres_TextDriven_ColorAssigner");
    const auto rank = static_cast<int>(std::lower_bound(distinct.begin(), distinct.end(), found.value()) - distinct.begin());
    if (!map.contains(it.key()))
      map.insert(it.key(), myColors[rank % c]);
  }
  myScale->setColors(map, legend);
  return true;
}
