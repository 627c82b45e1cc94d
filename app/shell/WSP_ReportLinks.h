#pragma once
// What makes a written report stand on its own outside the program: its
// links and its pictures. A page of the program links objects by their
// program address (SM_Tech_Strake/2?...#Results), which only the program can
// follow; in a written report such a link goes to the file written for that
// object, or is left as plain text where none is. The pictures the pages
// show by name (the logo "Zuvizevu") are served by the program's picture
// store and by the report viewer's own: the report the viewer shows keeps
// the name and needs no file; the web pages, read by a browser, get each
// picture as a PNG file beside them ("Zuvizevu.png") and refer to that file.
#include <QMap>
#include <QString>
#include <QStringList>
#include <string>

namespace WSP_ReportLinks {
// The file a page of the web pages is written to: its path with "/" made
// "." and ".html" added (SM_Tech_Strake.12.html), never a hidden name.
QString pageFileName(const std::string& uri);

// The page with every link rewritten: a link to an anchor the page holds or
// to a web address stays; a link whose address is a key of `files` (the
// paths of the pages written, without query and fragment) or one of its
// values goes to that file; any other link becomes its text.
QString resolveLinks(const QString& page, const QMap<QString, QString>& files);

// The picture names the page shows (<IMG SRC="name">) that the program's
// picture store holds, each once.
QStringList storedPictures(const QString& page);
// The PNG bytes of a stored picture; empty for a name the store lacks.
QByteArray pictureFile(const QString& name);
// The file a stored picture is written to beside web pages: its name with
// ".png" added.
QString pictureFileName(const QString& name);
// The page with every stored picture it shows referring to its file.
QString withPictureFiles(const QString& page);
} // namespace WSP_ReportLinks
