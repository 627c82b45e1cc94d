#pragma once
// Shared by the sketch tests: the widget's access to the visual parameters,
// a fixture that starts each test with an empty registry, a fresh logger and
// the null parameters, a floating-point rounding mode for a scope, and
// rendering a scene offscreen.

#include "GuiTextException.h"
#include "ML_Tracklog.h"
#include "OffscreenApplication.h"
#include "SK2D_AbstractViewBldr.h"
#include "SK2D_ModelRect.h"
#include "SK2D_Sketch.h"
#include "SM.h"

#include <QApplication>
#include <QColor>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <cfenv>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// What the sketch widget does with the parameters, for the tests.
class SK2D_SketchTestAccess
{
public:
  static void set(const SK2D_Sketch::VisualParams& params) { SK2D_Sketch::setVisualParams(params); }
  static SK2D_Sketch::VisualParams evalScale(int width, int height, const SK2D_ModelRect& r, bool fit)
  {
    return SK2D_Sketch::evalScale(width, height, r, fit);
  }
  static SK2D_Sketch::VisualParams changeScale(double factor, SK2D_ModelRect& r, SK2D_Sketch::VisualParams& vp, int& width, int& height)
  {
    return SK2D_Sketch::changeScale(factor, r, vp, width, height);
  }
  static QRect getForbidStripe(const SK2D_ModelRect& r, const SK2D_Sketch::VisualParams& vp) { return SK2D_Sketch::getForbidStripe(r, vp); }
};

using Access = SK2D_SketchTestAccess;

// The colour a highlighted object is drawn in.
inline const QColor Orange(255, 128, 0);

// A view builder that builds nothing, for a view the test fills itself.
class NoItems : public SK2D_AbstractViewBldr
{
public:
  QList<QGraphicsItem*> buildItems() override { return {}; }
};

// Parameters with a given scale and origin on a canvas of the given size.
inline SK2D_Sketch::VisualParams params(double scale, int originX, int originZ, int width = 800, int height = 600)
{
  return SK2D_Sketch::VisualParams(scale, originX, originZ, height, width, height, false);
}

// A polygon of the points (a brace list of two points would also make a
// rectangle).
inline QPolygon polygon(std::initializer_list<QPoint> points)
{
  return QPolygon(QVector<QPoint>(points));
}

// The QString an action throws, empty when it throws none.
inline QString thrownText(const std::function<void()>& action)
{
  try {
    action();
  } catch (const GuiTextException& text) {
    return text.qtext();
  }
  return QString();
}

class SketchTest : public ::testing::Test
{
protected:
  // Before the scenes a derived fixture holds.
  SketchTest() { ensureApplication(); }

  void SetUp() override
  {
    SM::clean();
    ML_Tracklog::ReleaseInstance();
    SK2D_SketchTestAccess::set(SK2D_Sketch::VisualParams());
  }
  void TearDown() override
  {
    SK2D_SketchTestAccess::set(SK2D_Sketch::VisualParams());
    ML_Tracklog::ReleaseInstance();
    SM::clean();
  }

  // The texts posted with the given severity, oldest first.
  static std::vector<std::string> posted(ML_MsgType type)
  {
    std::vector<std::string> texts;
    for (const ML_Message& m : ML_Tracklog::GetInstance()->History())
      if (m.type == type)
        texts.push_back(m.text);
    return texts;
  }
};

// Runs a scope under one floating-point rounding mode.
class RoundingMode
{
public:
  explicit RoundingMode(int mode) : mySaved(std::fegetround()) { std::fesetround(mode); }
  ~RoundingMode() { std::fesetround(mySaved); }
  RoundingMode(const RoundingMode&) = delete;
  RoundingMode& operator=(const RoundingMode&) = delete;

private:
  int mySaved;
};

struct NamedRounding
{
  int mode;
  const char* name;
};
// Every mode a caller may run the sketch under; the rules application's is
// upwards.
inline const std::vector<NamedRounding>& allRoundingModes()
{
  static const std::vector<NamedRounding> modes = {
      {FE_TONEAREST, "to nearest"}, {FE_UPWARD, "upwards"}, {FE_DOWNWARD, "downwards"}, {FE_TOWARDZERO, "toward zero"}};
  return modes;
}

// The scene's rectangle from (0, 0) rendered 1:1 on a white image.
inline QImage render(QGraphicsScene& scene)
{
  const QRectF area = scene.sceneRect();
  QImage image(area.size().toSize(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  scene.render(&painter, QRectF(QPointF(0, 0), area.size()), area);
  return image;
}
