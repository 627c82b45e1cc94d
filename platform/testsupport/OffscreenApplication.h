#pragma once
// For the tests of windows and drawings: the one application object, on the
// offscreen platform unless told otherwise (a plain QApplication, or the
// program's own application class); texts printed as texts in test
// failures; and counting the pixels of a colour in an image.

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <ostream>

template <class Application = QApplication> void ensureOffscreenApplication(const char* programName = "tests")
{
  if (QApplication::instance())
    return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[64] = {};
  qstrncpy(name, programName, sizeof name);
  static char* argv[] = {name, nullptr};
  // Never destroyed: among the static objects at exit Qt's clean-up would run
  // after parts of Qt it needs (the fonts) are gone.
  new Application(argc, argv);
}

inline void ensureApplication()
{
  ensureOffscreenApplication<QApplication>();
}

inline void PrintTo(const QString& text, std::ostream* os)
{
  *os << '"' << text.toStdString() << '"';
}

// How many pixels of the rectangle have exactly the colour.
inline int countColour(const QImage& image, const QRect& area, const QColor& colour)
{
  int count = 0;
  const QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (image.pixelColor(x, y).rgb() == colour.rgb())
        ++count;
  return count;
}
