#pragma once
// Reading a report file into text and writing a document back. A file is
// read in the encoding it declares (a byte-order mark or an HTML charset),
// else in Windows-1252, the code page of the system's files. A document is
// written as HTML that declares its encoding (Windows-1252 when every
// character fits, else UTF-8), through a temporary file in the same folder
// and a rename, so that a failed write leaves the old file as it was.
#include <QByteArray>
#include <QString>

class QTextDocument;

namespace ReportFile {
QString decode(const QByteArray& bytes);
// The document's rich-text form, encoded.
QByteArray encodeHtml(const QTextDocument& document);
// False when the file could not be written; the old file is then untouched.
bool write(const QString& path, const QByteArray& bytes);
} // namespace ReportFile
