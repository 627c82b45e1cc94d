#pragma once
// The figures of the data viewer's pages as a person reads them, for tests
// that hold the pages of one run against those of another: every figure is
// the reference run's, or reads "not computed" in place of each figure the
// run did not compute.
#include "HtmlMan_Manager.h"
#include "HtmlRes_RunSteps.h"
#include "SM.h"
#include "SM_Tech_Epp.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace PageFigures {

// The page of a path (with optional "?query" and "#fragment").
inline QString page(const std::string& target)
{
  return HtmlMan_Manager::self()->queryPage("select://noAuth/" + target);
}

inline QString unescape(QString text)
{
  return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&nbsp;", " ").replace("&amp;", "&");
}

// A page's text without its markup, runs of white space as one blank.
inline QString shown(const QString& html)
{
  static const QRegularExpression tag("<[^>]*>");
  return unescape(QString(html).replace(tag, " ")).simplified();
}

// The targets of a page's links, as the browser hands them back.
inline std::vector<std::string> links(const QString& html)
{
  static const QRegularExpression href("<A HREF=\"([^\"]*)\"", QRegularExpression::CaseInsensitiveOption);
  std::vector<std::string> targets;
  for (auto it = href.globalMatch(html); it.hasNext();)
    targets.push_back(unescape(it.next().captured(1)).toStdString());
  return targets;
}

struct Figures
{
  QStringList cells;
  // Says that its local checks lack the hull-girder stress.
  bool noted = false;
};

// A figure stands when it is the reference's, or reads "not computed" in
// place of every figure the run did not compute, or "---" for the source of
// a requirement not computed.
inline bool stands(const QString& given, const QString& reference)
{
  if (given == reference || given.endsWith("\t---"))
    return true;
  if (!given.contains("not computed"))
    return false;
  // A mark may carry its cause in brackets.
  static const QRegularExpression cause("not computed \\([^)]*\\)");
  const QString figure = QString(given).replace(cause, "not computed");
  // The mark stands in italics where the figure stood: blanks around it
  // are no figure.
  QStringList parts = figure.split("not computed");
  for (QString& part : parts)
    part = QRegularExpression::escape(part.remove(' '));
  return QRegularExpression(QRegularExpression::anchoredPattern(parts.join(".+"))).match(QString(reference).remove(' ')).hasMatch();
}

// The figures of a page, cell by cell of its tables, each after the label
// of its row and a tab; the note of local checks without hull-girder stress
// taken out and remembered.
inline Figures pageFigures(QString html)
{
  static const QRegularExpression row("<TR[ >]", QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression cell("<T[DH][ >]", QRegularExpression::CaseInsensitiveOption);
  const QString note = QString::fromUtf8(HtmlRes_RunSteps::smy_localChecksNote);
  Figures figures;
  figures.noted = html.contains(note);
  html.remove(note);
  for (const QString& line : html.split(row)) {
    const QStringList pieces = line.split(cell);
    const QString label = pieces.size() > 1 ? shown("<" + pieces[1]) : QString();
    for (const QString& piece : pieces)
      figures.cells << label + "\t" + shown("<" + piece);
  }
  return figures;
}

// An IACS line, field by field, without its Notes column (which gives the
// causes of what it does not show).
inline Figures iacsFigures(const QString& line)
{
  Figures figures;
  const QStringList fields = line.mid(2).split('\t');
  for (int i = 0; i < std::min<int>(fields.size(), 13); ++i)
    figures.cells << QString("field %1\t").arg(i) + fields[i];
  return figures;
}

// Every page the data viewer reaches from its cover and lists (each
// object's pages, its load-case pages, its report rows; of each kind of page,
// the same address but for its numbers, the first `perKind` reached), and
// the Results page and IACS line of every strake and longitudinal and the
// Results page of every span.
inline std::vector<std::string> addresses(int perKind)
{
  std::map<QString, int> ofKind;
  const auto sampled = [&](const std::string& target) {
    static const QRegularExpression digits("\\d+");
    return ++ofKind[QString::fromStdString(target).replace(digits, "N")] <= perKind;
  };
  // Links to model classes that no page resource answers are not followed.
  const auto served = [](const std::string& target) {
    return HtmlMan_Manager::self()->resource(target.substr(0, target.find_first_of("/?#"))) != nullptr;
  };
  std::deque<std::string> toVisit;
  for (const char* start : {"__COVERPAGE_REF__", "__PANELS_REF__", "__COMP_REF__", "__STRAKES_REF__", "__LONG_REF__", "__TRANSV_REF__",
                            "__EPPS_REF__", "__NODES_REF__"})
    toVisit.emplace_back(start);
  std::set<std::string> seen(toVisit.begin(), toVisit.end());
  std::vector<std::string> all;
  while (!toVisit.empty()) {
    const std::string target = toVisit.front();
    toVisit.pop_front();
    if (!served(target))
      continue;
    if (sampled(target))
      all.push_back(target);
    for (const std::string& link : links(page(target)))
      if (seen.insert(link).second)
        toVisit.push_back(link);
  }
  // The summaries and report rows of the first few of each kind, which no
  // page links to.
  std::vector<std::string> objects;
  const auto firstOf = [&](const auto& set) {
    int n = 0;
    for (const auto* object : set)
      if (n++ < perKind)
        objects.push_back(ActMan_Uri::toPath(*object));
  };
  firstOf(SM::StrakeSet());
  firstOf(SM::LongStiffenerSet());
  firstOf(SM::TransvStiffenerSet());
  firstOf(SM::TransvSpanSet());
  firstOf(SM::EppSet());
  for (const std::string& object : objects)
    for (const char* fragment : {"#Summary", "#CompactReport"})
      all.push_back(object + fragment);
  for (const SM_Tech_Strake* strake : SM::StrakeSet())
    for (const char* fragment : {"#Results", "#IacsReport"})
      all.push_back(ActMan_Uri::toPath(*strake) + fragment);
  for (const SM_Tech_LongStiffener* stiffener : SM::LongStiffenerSet())
    for (const char* fragment : {"#Results", "#IacsReport"})
      all.push_back(ActMan_Uri::toPath(*stiffener) + fragment);
  for (const SM_Tech_TransvSpan* span : SM::TransvSpanSet())
    all.push_back(ActMan_Uri::toPath(*span) + "#Results");
  return all;
}

inline std::map<std::string, Figures> figures(const std::vector<std::string>& addresses)
{
  std::map<std::string, Figures> all;
  for (const std::string& address : addresses)
    all[address] = address.find("#IacsReport") != std::string::npos ? iacsFigures(page(address)) : pageFigures(page(address));
  return all;
}

// Each figure of `run` that is neither the reference's nor marked "not
// computed" in its place, described: the IACS lines show what the pages
// show, a requirement not computed reads so there too.
inline std::vector<std::string> unmarkedDifferences(const std::map<std::string, Figures>& reference,
                                                    const std::map<std::string, Figures>& run)
{
  std::vector<std::string> found;
  for (const auto& [address, partial] : run) {
    const auto other = reference.find(address);
    if (other == reference.end())
      continue;
    const QStringList& expected = other->second.cells;
    const QStringList& cells = partial.cells;
    if (cells.size() != expected.size()) {
      // A table of figures none of which was computed gives way to one
      // mark: every figure it keeps is the reference's.
      const bool givesWay = std::any_of(cells.begin(), cells.end(), [](const QString& c) { return c.contains("not computed"); }) &&
                            std::all_of(cells.begin(), cells.end(), [&](const QString& c) {
                              return c.contains("not computed") || std::any_of(expected.begin(), expected.end(), [&](const QString& r) {
                                       return r.section('\t', 1) == c.section('\t', 1);
                                     });
                            });
      if (!givesWay)
        found.push_back(address + "\n  reference: " + expected.join('|').toStdString() + "\n  run:       " + cells.join('|').toStdString());
      continue;
    }
    for (int i = 0; i < cells.size(); ++i) {
      if (stands(cells[i], expected[i]))
        continue;
      found.push_back(address + ": \"" + cells[i].toStdString() + "\" where the reference has \"" + expected[i].toStdString() + "\"");
    }
  }
  return found;
}

} // namespace PageFigures
