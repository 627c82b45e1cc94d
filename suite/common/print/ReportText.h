#pragma once
// Texts of the user's (names, paths) print as they are: the rich-text
// markers they may hold are doubled, which the report prints as the marker.

#include <QString>
#include <string>

namespace ReportText {
inline QString Plain(const std::string& text)
{
  QString escaped;
  for (const QChar c : QString::fromStdString(text)) {
    if (c == u'_' || c == u'^' || c == u'~')
      escaped += c;
    escaped += c;
  }
  return escaped;
}

// The page header's file line: the database path exactly as it names the
// file on disk. Its letters keep their case, since on a case-sensitive file
// system another spelling names another file.
inline std::string FileLine(const std::string& path)
{
  return "File : " + Plain(path).toStdString();
}
} // namespace ReportText
