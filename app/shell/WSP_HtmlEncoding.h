#pragma once
// The bytes of an HTML page the program writes to a file: Windows-1252, the
// code page the pages' headers declare; a character that code page lacks is
// written as a character reference, which the page shows alike.
#include <QByteArray>
#include <QString>

namespace WSP_HtmlEncoding {
QByteArray windows1252(const QString& page);
} // namespace WSP_HtmlEncoding
