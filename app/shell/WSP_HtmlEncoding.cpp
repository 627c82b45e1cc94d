/*
 * Encodes a page as Windows-1252 bytes, first replacing what the code page lacks with decimal
 * character references.
 */
#include "WSP_HtmlEncoding.h"

#include <QTextCodec>

QByteArray WSP_HtmlEncoding::windows1252(const QString& page)
{
  QTextCodec* codec = QTextCodec::codecForName("Windows-1252");
  QString text;
  text.reserve(page.size());
  for (int i = 0; i < page.size(); ++i) {
    const QChar c = page[i];
    // A surrogate pair is one character: D83D DE00 gives the single reference number 128512, and
    // both units are consumed.
    if (c.isHighSurrogate() && i + 1 < page.size() && page[i + 1].isLowSurrogate()) {
      text += QString("&#%1;").arg(QChar::surrogateToUcs4(c, page[i + 1]));
      ++i;
    } else if (codec->canEncode(c))
      text += c;
    else
      text += QString("&#%1;").arg(c.unicode());
  }
  return codec->fromUnicode(text);
}
