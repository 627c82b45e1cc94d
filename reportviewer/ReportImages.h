#pragma once
// The pictures the report viewer serves by name. The documents ask the
// default store for every image a report refers to: the company logo
// "Zuvizevu" is registered there at start, and the collection of tool-bar
// icons (MimeSourceFactory_textedit) answers the names it holds, drawing
// each picture the first time it is asked for.
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

// The 16 tool-bar icons, 22 x 22 with alpha, by their names
// ("editcopy.xpm" ... "textunder.xpm"); the pictures are drawings in the
// program's resources.
class MimeSourceFactory_textedit
{
public:
  // The icon of that name, drawn and kept when first asked for; a null
  // image for a name outside the collection.
  QImage image(const QString& name);
  static const QStringList& names();

private:
  QHash<QString, QImage> myStore;
};

namespace ReportImages {
// The size of the logo picture.
constexpr int LogoWidth = 74;
constexpr int LogoHeight = 68;
inline const char* const LogoName = "Zuvizevu";

// The default store: images registered by name, then the factories added.
void setImage(const QString& name, const QImage& image);
void addFactory(MimeSourceFactory_textedit* factory);
void removeFactory(MimeSourceFactory_textedit* factory);
// The image of that name, a null image when nobody holds it.
QImage image(const QString& name);

// The company logo, 74 x 68 in colour.
QImage logo();
// The 22 x 22 grey window icon.
QImage windowIcon();
} // namespace ReportImages
