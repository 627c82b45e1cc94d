/*
 * Finds pictures by name and draws the viewer's own ones from SVG resources. A request goes to the
 * registered images first and then to the factories in the order they were added, until one gives
 * an image that isn't null. The icon factory draws a picture at its first request and answers from
 * its store afterwards.
 */
#include "ReportImages.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QVector>

// The resources of a static library are linked in only when asked for by
// name, outside any namespace.
static void initReportViewerResources()
{
  Q_INIT_RESOURCE(reportviewer);
}

namespace {
void initResources()
{
  // The initialiser of a static local runs once, so later calls cost nothing.
  static const bool done = [] {
    initReportViewerResources();
    return true;
  }();
  (void)done;
}

// A drawing of the resources at the size given, transparent where it leaves
// the picture empty.
QImage draw(const QString& file, int width, int height)
{
  // The ":/" path below can't be found before the resources are registered.
  initResources();
  QSvgRenderer renderer(":/reportviewer/" + file);
  if (!renderer.isValid())
    return {};
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

// Created at the first call, so images can be registered from anywhere without regard to the order
// in which statics are set up.
QHash<QString, QImage>& registered()
{
  static QHash<QString, QImage> images;
  return images;
}

QVector<MimeSourceFactory_textedit*>& factories()
{
  static QVector<MimeSourceFactory_textedit*> list;
  return list;
}
} // namespace

const QStringList& MimeSourceFactory_textedit::names()
{
  static const QStringList list{"editcopy.xpm",    "editcut.xpm",   "editpaste.xpm", "editredo.xpm", "editundo.xpm",   "filenew.xpm",
                                "fileopen.xpm",    "fileprint.xpm", "filesave.xpm",  "textbold.xpm", "textcenter.xpm", "textitalic.xpm",
                                "textjustify.xpm", "textleft.xpm",  "textright.xpm", "textunder.xpm"};
  return list;
}

QImage MimeSourceFactory_textedit::image(const QString& name)
{
  const auto kept = myStore.constFind(name);
  if (kept != myStore.constEnd())
    return *kept;
  if (!names().contains(name))
    return {};
  QString file = name;
  // The reports ask for the old ".xpm" names, while the drawings are stored as ".svg".
  file.replace(".xpm", ".svg");
  const QImage drawn = draw(file, 22, 22);
  myStore.insert(name, drawn);
  return drawn;
}

void ReportImages::setImage(const QString& name, const QImage& image)
{
  registered().insert(name, image);
}

// The list holds bare pointers and doesn't own them: a factory has to be removed before it is
// destroyed, or the next lookup would call into it. Null and a factory already listed are ignored.
void ReportImages::addFactory(MimeSourceFactory_textedit* factory)
{
  if (factory && !factories().contains(factory))
    factories().append(factory);
}

void ReportImages::removeFactory(MimeSourceFactory_textedit* factory)
{
  factories().removeAll(factory);
}

QImage ReportImages::image(const QString& name)
{
  const auto found = registered().constFind(name);
  if (found != registered().constEnd())
    return *found;
  for (MimeSourceFactory_textedit* factory : factories()) {
    const QImage image = factory->image(name);
    if (!image.isNull())
      return image;
  }
  return {};
}

QImage ReportImages::logo()
{
  // The logo is opaque, as the photograph it stands for.
  return draw("logo.svg", LogoWidth, LogoHeight).convertToFormat(QImage::Format_RGB32);
}

QImage ReportImages::windowIcon()
{
  return draw("window_icon.svg", 22, 22);
}
