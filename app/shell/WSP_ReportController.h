#pragma once
// Writes one report of the loaded section into a folder: the compact HTML
// report (one file), the web pages (one file per selected page and an
// index), or the IACS text tables of strakes and longitudinal stiffeners.
// The pages are those of the selection manager's selection; their texts come
// from the page manager's resources, asked with the fragment of the mode, so
// every kind of page that has a resource appears in the report.
//
// Every file goes to a temporary file in its folder and is renamed over the
// target. Failures that end the report are thrown as TextException ("Cannot
// open file:" and the name, or an invalid section); the caller reports them.
// One controller serves one report.
#include <QString>
#include <QStringList>
#include <set>
#include <string>

class HtmlMan_Composer;
class QDir;

class WSP_ReportController
{
public:
  WSP_ReportController() = default;
  virtual ~WSP_ReportController() = default;
  WSP_ReportController(const WSP_ReportController&) = delete;
  WSP_ReportController& operator=(const WSP_ReportController&) = delete;

  bool compact = false;        // HTML as one compact file
  bool preview = false;        // open what was written in the report viewer
  bool iacs = false;           // IACS tables instead of HTML
  bool iacsStiffeners = false; // IACS: the stiffener table
  bool iacsStrakes = false;    // IACS: the strake table
  QString html;                // the compact report being composed
  QString strakeText;          // the IACS strake table
  QString stiffenerText;       // the IACS stiffener table
  QString folder;              // the output folder as given

  // Each does nothing unless the flags choose its mode.
  void writeCompactReport(const QString& outputFolder);
  void writeWebSitePages(const QString& outputFolder);
  void writeIacsFiles(const QString& outputFolder);

  void buildIacsStrakeText();
  void buildIacsStiffenerText();

  // The URI with the fragment of that index in place of its own; an index of
  // 10 or more is the logger error "Invalid fragment".
  static std::string withFragment(const std::string& uri, int fragmentIndex);
  // Puts the page of the selected URI in its place of the compact report.
  static void placePage(HtmlMan_Composer& composer, const std::string& uri, const QString& page);
  // Adds rows to the table of that kind, making the table at the first rows.
  static void addTableRow(HtmlMan_Composer& composer, const char* className, const QString& rows);
  // Empties every placeholder left, so that tables without rows vanish.
  static void clearPlaceholders(HtmlMan_Composer& composer);
  // The index of the web pages; a null text for an empty selection.
  static QString indexPage(const std::set<std::string>& selection);
  // Order of the IACS lines: by numeric id between two URIs of that kind,
  // else by text.
  static bool compareByTechId(const std::string& kind, const std::string& a, const std::string& b);
  // Whether the selection holds a URI whose path has that kind.
  static bool selectionHolds(const std::string& kind);

  // The folder the files go to: the folder when it is a directory, else the
  // current directory. A plain file is no folder: TextException.
  static QString outputDirectory(const QString& outputFolder);
  // Output directory, separator, the ship name with the characters a file
  // name cannot hold made "_", ".", the section name.
  static QString reportBase(const QString& outputFolder);
  // base + suffix + extension for the first suffix "", "(2)", "(3)", ... for
  // which none of the extensions names an existing file.
  static QString freeSuffix(const QString& base, const QStringList& extensions);

private:
  void buildIacsText(const char* kind, QString& text);
  // After writing: the viewer on the files, or where they are (storedIn);
  // a viewer that does not start gives the hint path.
  void reportWritten(const QStringList& files, const QString& storedIn, const QString& hintPath, bool iacsTables);

  static void writeFile(const QString& name, const QByteArray& bytes);
  // The pictures the pages show, written into the directory as their files
  // (WSP_ReportLinks::pictureFileName).
  static void writePictures(const QDir& directory, const QStringList& pages);
};
