#pragma once
// The pieces colour maps are made of: colour-set generators (a value to the
// colour of its class, and the legend of the classes), hue ramps, fixed
// colour lists, and the assigners that colour a table of object paths into
// a colour scale.

#include "SK2D_ColorScale.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <set>
#include <string>

using SK2D_ColorList = QList<QColor>;

// Turns a value into the colour of its class and states the legend of its
// classes.
class _SK2D_ColorSetGenerator_FO
{
public:
  _SK2D_ColorSetGenerator_FO() = default;
  _SK2D_ColorSetGenerator_FO(const _SK2D_ColorSetGenerator_FO&) = default;
  _SK2D_ColorSetGenerator_FO& operator=(const _SK2D_ColorSetGenerator_FO&) = default;
  virtual ~_SK2D_ColorSetGenerator_FO() = default;

  virtual QColor colorOf(double value) = 0;
  virtual SK2D_Legend legend() const = 0;
  // Throws the QString "Out of bound exception in _SK2D_ColorSetGenerator_FO
  // color list" past the end of the list.
  QColor colorAt(unsigned index) const;

protected:
  SK2D_ColorList myColors;
};

// Colours a table of (path, value) through a generator into a scale; the
// legend is the generator's, asked after every value was coloured.
struct Pres_Static_ColorAssigner
{
  const QMap<std::string, double>* myValues = nullptr;
  SK2D_ColorScale* myScale = nullptr;
  _SK2D_ColorSetGenerator_FO* myGenerator = nullptr;
  bool operator()() const;
};

// Hue ramps of myCount colours, one per call, ending on the last hue of the
// ramp's table.
struct Pres_RedBlueHueRamp
{
  int myCount = 0;
  int myIndex = 0;
  QColor operator()();
};
struct Pres_BlueRedHueRamp
{
  int myCount = 0;
  int myIndex = 0;
  QColor operator()();
};

SK2D_ColorList Pres_DefaultColorList();       // 27 colours
SK2D_ColorList Pres_MaterialColorList();      // 7 colours
SK2D_ColorList Pres_RatioColorList();         // the 8 ratio bands
SK2D_ColorList Pres_FatigueDetailColorList(); // the 22 fatigue detail types

// Walls by their position code; the legend names only the codes handed out.
class _Pres_PosCode_ColorSetGenerator : public _SK2D_ColorSetGenerator_FO
{
public:
  _Pres_PosCode_ColorSetGenerator();
  QColor colorOf(double value) override;
  SK2D_Legend legend() const override;
  // The legend text of a class index 0 to 26.
  static const char* className(int index);

private:
  std::set<int> myUsed;
};

// Eight bands of a demand-over-capacity ratio, red above 1.0 down to blue at
// 0.5 and below.
class _Pres_ZP2DRatio_ColorSetGenerator : public _SK2D_ColorSetGenerator_FO
{
public:
  _Pres_ZP2DRatio_ColorSetGenerator();
  // Throws the QString "Invalid ratio value" for a negative ratio.
  QColor colorOf(double ratio) override;
  SK2D_Legend legend() const override;
  static int bandOf(double ratio);
};

// Twelve fields of a whole percentage: 0, 1 to 9, tens, 100.
class _Pres_PercentValueFields_ColorSetGenerator : public _SK2D_ColorSetGenerator_FO
{
public:
  _Pres_PercentValueFields_ColorSetGenerator();
  // Throws the QString "Invalid percent value" outside 0 to 100.
  QColor colorOf(double percent) override;
  SK2D_Legend legend() const override;
  // The field of a value in 0 to 100; -1 for 0 < v < 1 (black).
  static int fieldOf(double percent);

private:
  int myFieldCount = 12;
};

// One colour per fatigue detail type 0 to 21.
class _Pres_FatigueDBG_ColorSetGenerator : public _SK2D_ColorSetGenerator_FO
{
public:
  _Pres_FatigueDBG_ColorSetGenerator();
  QColor colorOf(double detailType) override;
  SK2D_Legend legend() const override;
};

// Every distinct value its own colour, in ascending order of value, from a
// hue ramp (1 red to blue, 2 blue to red) unless colours are given.
struct Pres_NumericalValueDriven_ColorAssigner
{
  const QMap<std::string, double>* myValues = nullptr;
  SK2D_ColorScale* myScale = nullptr;
  SK2D_ColorList myColors;
  int myRamp = 1;
  bool operator()() const;
};

// Every distinct text its own colour from the list, in ascending text order.
struct Pres_TextDriven_ColorAssigner
{
  const QMap<std::string, QString>* myTexts = nullptr;
  SK2D_ColorScale* myScale = nullptr;
  SK2D_ColorList myColors;
  bool operator()() const;
};
