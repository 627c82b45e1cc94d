#pragma once
// The pictures of the rules application, held in the program: icons of the
// menus and toolbars, the logo, the splash picture and the About picture as
// drawings in the Qt resource system (images/*.svg), drawn at the size each
// place asks for; the five message icons, and the selection cursor made from
// its two-colour pictures.
#include <QBitmap>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace WSP_Images {
// The picture of that name (the file name in images/ without ".svg") drawn at
// the size given, transparent where the drawing leaves it; at the drawing's
// own size when the size is empty. A name without a picture gives a null
// image.
QImage image(const QString& name, QSize size = QSize());
QPixmap pixmap(const QString& name, QSize size = QSize());

// The 16 x 15 icon of a message severity (1 hint ... 5 fatal error; other
// values the fatal-error icon): a shape in the severity's colour with a black
// outline and a grey-blue drop shadow on a transparent background.
QPixmap messageIcon(int type);

// A 32 x 32 one-bit bitmap from a two-colour XPM picture: the header must read
// 32 32 2 (width, height, colours; further numbers are ignored), else the
// result is a null bitmap; the 32 rows follow the header and the two colour
// lines, "#" a set pixel, any other character a clear one.
QBitmap bitmapFromXpm(const char* const* xpm);

// The cursor shown while Ctrl is held in the main window: an arrow with a
// small plus sign, hot spot (2, 3).
QCursor selectionCursor();

// Images that HTML pages show by name (<img src="Zuvizevu">); the data
// viewer's browsers look them up here.
void setPageImage(const QString& name, const QImage& image);
QImage pageImage(const QString& name);
} // namespace WSP_Images
