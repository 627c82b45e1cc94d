/*
 * Converts report bytes to text and documents to HTML bytes, and leaves replacing the file to
 * SafeFile.
 */
#include "ReportFile.h"

#include "SafeFile.h"

#include <QFile>
#include <QTextCodec>
#include <QTextDocument>

namespace {
QTextCodec* windows1252()
{
  return QTextCodec::codecForName("Windows-1252");
}
} // namespace

QString ReportFile::decode(const QByteArray& bytes)
{
  QTextCodec* codec = QTextCodec::codecForUtfText(bytes, nullptr);
  if (!codec)
    codec = QTextCodec::codecForHtml(bytes, windows1252());
  return codec->toUnicode(bytes);
}

QByteArray ReportFile::encodeHtml(const QTextDocument& document)
{
  QTextCodec* codec = windows1252();
  QString html = document.toHtml("windows-1252");
  // The HTML names its own encoding, so changing the codec means making the HTML anew; otherwise
  // the declared charset would not match the bytes.
  if (!codec->canEncode(html)) {
    codec = QTextCodec::codecForName("UTF-8");
    html = document.toHtml("utf-8");
  }
  return codec->fromUnicode(html);
}

bool ReportFile::write(const QString& path, const QByteArray& bytes)
{
  return SafeFile::replaceContents(QFile::encodeName(path).toStdString(), bytes.toStdString());
}
