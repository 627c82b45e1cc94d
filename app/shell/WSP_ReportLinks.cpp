/*
 * Rewrites the HTML of a program page with regular expressions so that it works as a file outside
 * the program. resolveLinks collects the page's anchors first, then copies the page piece by
 * piece, asks targetOf for the new address of each link and drops the link when the answer is
 * null. For pictures, storedPictures lists the names, pictureFile makes the bytes and
 * withPictureFiles changes the tags; the name in the tag and the name of the file written must
 * both come from pictureFileName. Only the compiled patterns outlive a call.
 */
#include "WSP_ReportLinks.h"

#include "ActMan_Uri.h"
#include "WSP_Images.h"
#include "__mlException.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

namespace {
const auto caseless = QRegularExpression::CaseInsensitiveOption;

// A link: its tag's attributes, the address among them and what it shows.
const QRegularExpression& linkPattern()
{
  // The lazy (.*?) ends a link at the first closing tag, and the dot option lets its content span
  // lines. The \b keeps tags such as <ABBR> from matching.
  static const QRegularExpression pattern("<A\\b([^>]*)>(.*?)</A\\s*>", caseless | QRegularExpression::DotMatchesEverythingOption);
  return pattern;
}
const QRegularExpression& hrefPattern()
{
  // Takes the blanks before HREF as well, so removing the match leaves no gap among the
  // attributes. The value may be in double quotes, single quotes or bare, one capture group for
  // each.
  static const QRegularExpression pattern("\\s*\\bHREF\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))", caseless);
  return pattern;
}

// The anchors a link may aim at inside the page: <A NAME=...> and any ID.
QSet<QString> anchorsOf(const QString& page)
{
  static const QRegularExpression pattern("<[^>]*\\b(?:NAME|ID)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))", caseless);
  QSet<QString> names;
  for (auto it = pattern.globalMatch(page); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    // Only one of the three groups takes part in a match and the others are empty, so joining them
    // gives the value whichever quoting was used.
    names.insert(m.captured(1) + m.captured(2) + m.captured(3));
  }
  return names;
}

// The address as the link's attribute holds it, its entities read back.
QString unescaped(QString text)
{
  text.replace("&quot;", "\"").replace("&#39;", "'").replace("&lt;", "<").replace("&gt;", ">");
  // The ampersand comes last: "&amp;lt;" must become "&lt;", and replacing it first would turn
  // that on into "<".
  return text.replace("&amp;", "&");
}

bool isWebAddress(const QString& href)
{
  static const QRegularExpression pattern("^(https?|ftp|mailto):", caseless);
  return pattern.match(href).hasMatch();
}

// The program address a link names, without its query and fragment.
QString pathOf(const QString& href)
{
  // Without a query or fragment indexOf gives -1, and left(-1) is the whole string.
  QString path = href.left(href.indexOf(QRegularExpression("[?#]")));
  if (path.contains("://")) {
    try {
      path = QString::fromStdString(ActMan_Uri::path(path.toStdString()));
    } catch (const ML::__mlException<ML::__mlError>&) {
      return QString();
    }
  }
  while (path.startsWith('/'))
    path.remove(0, 1);
  return path;
}

// Where the link goes in the written report; null where it goes nowhere.
QString targetOf(const QString& href, const QSet<QString>& anchors, const QMap<QString, QString>& files)
{
  // Tested before pathOf, which would cut "#Results" down to an empty path.
  if (href.startsWith('#'))
    return anchors.contains(href.mid(1)) ? href : QString();
  if (isWebAddress(href))
    return href;
  const QString path = pathOf(href);
  if (files.contains(path))
    return files.value(path);
  // The link may already name a written file, as in a page resolved before; it then keeps that
  // target.
  for (const QString& file : files)
    if (file == path)
      return file;
  return QString();
}
} // namespace

QString WSP_ReportLinks::pageFileName(const std::string& uri)
{
  QString name = QString::fromStdString(ActMan_Uri::toFileName(uri));
  while (name.startsWith('.'))
    name.remove(0, 1);
  return name;
}

QString WSP_ReportLinks::resolveLinks(const QString& page, const QMap<QString, QString>& files)
{
  const QSet<QString> anchors = anchorsOf(page);
  QString result;
  result.reserve(page.size());
  int done = 0;
  for (auto it = linkPattern().globalMatch(page); it.hasNext();) {
    const QRegularExpressionMatch link = it.next();
    QString attributes = link.captured(1);
    const QRegularExpressionMatch href = hrefPattern().match(attributes);
    // `done` stays where it was, so the anchor's text is copied unchanged with the next piece or
    // by the final mid.
    if (!href.hasMatch())
      continue; // an anchor, not a link
    result += page.mid(done, link.capturedStart() - done);
    done = link.capturedEnd();
    const QString address = unescaped(href.captured(1) + href.captured(2) + href.captured(3));
    const QString target = targetOf(address, anchors, files);
    if (!target.isNull()) {
      // The match included the blanks before HREF, so the replacement brings its own. The target
      // is escaped again because the address was unescaped for the lookup.
      attributes.replace(href.capturedStart(), href.capturedLength(), " HREF=\"" + target.toHtmlEscaped() + "\"");
      result += "<A" + attributes + ">" + link.captured(2) + "</A>";
    } else {
      attributes.remove(href.capturedStart(), href.capturedLength());
      // What the link showed stays; an anchor it also was stays an anchor.
      result += attributes.trimmed().isEmpty() ? link.captured(2) : "<A" + attributes + ">" + link.captured(2) + "</A>";
    }
  }
  result += page.mid(done);
  return result;
}

QStringList WSP_ReportLinks::storedPictures(const QString& page)
{
  static const QRegularExpression pattern("<IMG\\b[^>]*\\bSRC\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))", caseless);
  QStringList names;
  for (auto it = pattern.globalMatch(page); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString name = m.captured(1) + m.captured(2) + m.captured(3);
    if (!names.contains(name) && !WSP_Images::pageImage(name).isNull())
      names << name;
  }
  return names;
}

QString WSP_ReportLinks::pictureFileName(const QString& name)
{
  return name + ".png";
}

QString WSP_ReportLinks::withPictureFiles(const QString& page)
{
  static const QRegularExpression pattern("(<IMG\\b[^>]*\\bSRC\\s*=\\s*)(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))", caseless);
  QString result;
  int done = 0;
  for (auto it = pattern.globalMatch(page); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString name = m.captured(2) + m.captured(3) + m.captured(4);
    // A picture the store lacks keeps its tag: `done` does not move, and the tag is copied with
    // the text that follows.
    if (WSP_Images::pageImage(name).isNull())
      continue;
    result += page.mid(done, m.capturedStart() - done) + m.captured(1) + "\"" + pictureFileName(name).toHtmlEscaped() + "\"";
    done = m.capturedEnd();
  }
  return result + page.mid(done);
}

QByteArray WSP_ReportLinks::pictureFile(const QString& name)
{
  const QImage image = WSP_Images::pageImage(name);
  if (image.isNull())
    return QByteArray();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}
