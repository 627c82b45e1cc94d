// The two HTML reports: the compact report, one document into which every
// selected page goes in its place (the section's pages in theirs, objects
// as rows of their kind's table), and the web pages, one file per selected
// page beside an index page.
#include "ActMan_Uri.h"
#include "HtmlMan_Composer.h"
#include "HtmlMan_Manager.h"
#include "HtmlRes_RunSteps.h"
#include "SM.h"
#include "SelMan_Manager.h"
#include "TextException.h"
#include "WSP_HtmlEncoding.h"
#include "WSP_ReportController.h"
#include "WSP_ReportLinks.h"
#include "WSP_ReportTemplates.h"
#include "__mlException.h"

#include <QDir>
#include <cstring>
#include <vector>

namespace {
using Error = ML::__mlException<ML::__mlError>;

// The placeholder a section page goes to, by the page's third path segment;
// null for a segment that has no place.
const char* sectionResultPlace(const std::string& segment)
{
  static const std::pair<const char*, const char*> places[] = {{"__Section_Net_Results_REF__", "__TAG_Section_NetGross_Results__"},
                                                               {"__Section_Geom_Results_REF__", "__TAG_Section_Geom_Results__"},
                                                               {"__Section_HGLoads_Results_REF__", "__TAG_Section_HGLoads_Results__"},
                                                               {"__Section_Moduli_Results_REF__", "__TAG_Section_Moduli_Results__"},
                                                               {"__Section_ShipMot_Results_REF__", "__TAG_Section_ShipMot_Results__"}};
  for (const auto& [reference, placeholder] : places)
    if (segment == reference)
      return placeholder;
  return nullptr;
}

// A list or special page, or a section path of an unexpected length.
void placeByName(HtmlMan_Composer& composer, const std::string& path, const QString& page)
{
  if (path == "__COVERPAGE_REF__")
    composer.setValue("__TAG_CoverPage__", page);
  else if (path == "__BSD_REF__")
    composer.setValue("__TAG_BSD__", page);
  else
    // In front of the name wherever it stands; the name stays for later pages.
    composer.setValue(path.c_str(), page + QString::fromStdString(path));
}

// What a page adds to the one document of the compact report: the inside of
// its body when the page is a document of its own.
QString bodyOf(QString page)
{
  return HtmlMan_Composer(page, false).extractBody();
}
} // namespace

void WSP_ReportController::addTableRow(HtmlMan_Composer& composer, const char* className, const QString& rows)
{
  for (const WSP_ReportTemplates::TableKind& kind : WSP_ReportTemplates::tableKinds()) {
    if (std::strcmp(kind.className, className) != 0)
      continue;
    // Every table of the report holds local checks: computed without
    // hull-girder stress, the table says so above it.
    if (composer.page().contains(QString::fromLatin1(kind.tablePlaceholder)))
      composer.setValue(kind.tablePlaceholder, HtmlRes_RunSteps::localChecksNote() + WSP_ReportTemplates::tableTemplate(className));
    composer.setValue(kind.rowPlaceholder, rows + QString::fromLatin1(kind.rowPlaceholder));
    return;
  }
}

void WSP_ReportController::placePage(HtmlMan_Composer& composer, const std::string& uri, const QString& page)
{
  std::string path, kind;
  try {
    path = ActMan_Uri::path(uri);
  } catch (const Error&) {
    return;
  }
  try {
    kind = ActMan_Uri::techType(path, 0);
  } catch (const Error&) {
    placeByName(composer, path, page);
    return;
  }
  if (kind == "SM_Tech_Section") {
    const std::vector<std::string> segments = ActMan_Uri::pathVector(path);
    if (segments.size() == 2) {
      composer.setValue("__TAG_Section__", page);
      return;
    }
    if (segments.size() == 3) {
      if (const char* placeholder = sectionResultPlace(segments[2]))
        composer.setValue(placeholder, page);
      return;
    }
    placeByName(composer, path, page);
    return;
  }
  addTableRow(composer, kind.c_str(), page);
}

void WSP_ReportController::clearPlaceholders(HtmlMan_Composer& composer)
{
  for (const char* placeholder : WSP_ReportTemplates::compactPlaceholders())
    composer.setValue(placeholder, QString(""));
  for (const WSP_ReportTemplates::TableKind& kind : WSP_ReportTemplates::tableKinds())
    composer.setValue(kind.rowPlaceholder, QString(""));
}

void WSP_ReportController::writeCompactReport(const QString& outputFolder)
{
  const std::set<std::string>& selection = SelMan_Manager::self()->selection;
  if (selection.empty() || !compact || iacs)
    return;
  folder = outputFolder;
  html = WSP_ReportTemplates::compactReport();
  HtmlMan_Composer composer(html, false);
  for (const std::string& uri : selection) {
    const QString page = HtmlMan_Manager::self()->queryPage(withFragment(uri, ActMan_Uri::fragment_compactReport));
    if (!page.isEmpty())
      placePage(composer, uri, bodyOf(page));
  }
  clearPlaceholders(composer);
  if (SM::SectionSet().empty())
    throw TextException("Invalid section found in HtmlPres_CompactReport::toString");
  // One file: a link to an object's page has nowhere to go but its own
  // anchors.
  html = WSP_ReportLinks::resolveLinks(html, {});

  const QString base = reportBase(folder);
  const QString file = base + freeSuffix(base, {".html"}) + ".html";
  // The viewer shows the logo by its name: the report's folder gets no
  // picture file.
  writeFile(file, WSP_HtmlEncoding::windows1252(html));
  reportWritten({file}, file, file, false);
}

QString WSP_ReportController::indexPage(const std::set<std::string>& selection)
{
  if (selection.empty())
    return QString();
  QString page = WSP_ReportTemplates::indexPage();
  HtmlMan_Composer composer(page, false);
  for (const std::string& uri : selection) {
    const std::string link = WSP_ReportLinks::pageFileName(uri).toStdString();
    composer.setAnchor("__index_item__", link, QString::fromStdString(link));
    composer.setValue("__next_item__", QString("__index_item__<BR>__next_item__"));
  }
  composer.setValue("__index_item__<BR>__next_item__", QString(""));
  return page;
}

void WSP_ReportController::writeWebSitePages(const QString& outputFolder)
{
  const std::set<std::string>& selection = SelMan_Manager::self()->selection;
  if (selection.empty() || compact || iacs)
    return;
  folder = outputFolder;
  // The pages go inside the folder, whether or not its name ends with a
  // separator.
  const QDir directory(outputDirectory(folder));
  // Every page is asked for first: a link can only go to a page that is
  // written.
  struct Written
  {
    QString file;
    QString page;
  };
  std::vector<Written> pages;
  QMap<QString, QString> files;
  for (const std::string& uri : selection) {
    QString page = HtmlMan_Manager::self()->queryPage(withFragment(uri, ActMan_Uri::fragment_webSiteReport));
    if (page.isEmpty())
      continue;
    pages.push_back({WSP_ReportLinks::pageFileName(uri), std::move(page)});
    files.insert(QString::fromStdString(ActMan_Uri::path(uri)), pages.back().file);
  }
  QStringList texts;
  for (Written& written : pages) {
    written.page = WSP_ReportLinks::resolveLinks(written.page, files);
    writeFile(directory.filePath(written.file), WSP_HtmlEncoding::windows1252(WSP_ReportLinks::withPictureFiles(written.page)));
    texts << written.page;
  }
  texts << WSP_ReportLinks::resolveLinks(indexPage(selection), files);
  writeFile(directory.filePath("index.html"), WSP_HtmlEncoding::windows1252(WSP_ReportLinks::withPictureFiles(texts.back())));
  writePictures(directory, texts);
}

void WSP_ReportController::writePictures(const QDir& directory, const QStringList& pages)
{
  QStringList names;
  for (const QString& page : pages)
    for (const QString& name : WSP_ReportLinks::storedPictures(page))
      if (!names.contains(name))
        names << name;
  for (const QString& name : names)
    writeFile(directory.filePath(WSP_ReportLinks::pictureFileName(name)), WSP_ReportLinks::pictureFile(name));
}
