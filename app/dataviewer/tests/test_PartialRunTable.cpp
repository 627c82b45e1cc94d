// Each calculation alone, and the complete run without the hull-girder
// loads, against the complete run on the example's section: every figure of
// every results page and IACS line is the complete run's, or reads "not
// computed".
#include "DataViewerTest.h"
#include "HtmlMan_Manager.h"
#include "HtmlRes_RunSteps.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"

#include <QStringList>
#include <algorithm>
#include <deque>
#include <set>
#include <map>

namespace {
using O = KVB_CalcOptions;

const QString withoutHullGirderStress = QString::fromUtf8(HtmlRes_RunSteps::smy_localChecksNote);

// Links to model classes that no page resource answers are not followed.
bool servedByAPage(const std::string& target)
{
  const std::string first = target.substr(0, target.find_first_of("/?#"));
  return HtmlMan_Manager::self()->resource(first) != nullptr;
}

// A figure of a partial run stands when it is the complete run's, or reads
// "not computed" in place of every figure the run did not compute, or "---"
// for the source of a requirement not computed.
bool stands(const QString& partial, const QString& complete)
{
  if (partial == complete || partial.endsWith("\t---"))
    return true;
  if (!partial.contains("not computed"))
    return false;
  // The mark stands in italics where the figure stood: blanks around it
  // are no figure.
  QStringList parts = partial.split("not computed");
  for (QString& part : parts)
    part = QRegularExpression::escape(part.remove(' '));
  return QRegularExpression(QRegularExpression::anchoredPattern(parts.join(".+"))).match(QString(complete).remove(' ')).hasMatch();
}

struct Figures
{
  QStringList cells;
  // Says that its local checks lack the hull-girder stress, or (an IACS
  // line) what its requirement was formed without.
  bool noted = false;
};
} // namespace

class PartialRunTable : public DataViewerTest
{
protected:
  // The figures of a page, cell by cell of its tables as a person reads
  // them, each after the label of its row and a tab; the note of local
  // checks without hull-girder stress taken out and remembered.
  static Figures pageFigures(QString html)
  {
    static const QRegularExpression row("<TR[ >]", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression cell("<T[DH][ >]", QRegularExpression::CaseInsensitiveOption);
    Figures figures;
    figures.noted = html.contains(withoutHullGirderStress);
    html.remove(withoutHullGirderStress);
    for (const QString& line : html.split(row)) {
      const QStringList pieces = line.split(cell);
      const QString label = pieces.size() > 1 ? shown("<" + pieces[1]) : QString();
      for (const QString& piece : pieces)
        figures.cells << label + "\t" + shown("<" + piece);
    }
    return figures;
  }

  // An IACS line, field by field; its Notes column says what the
  // requirement was formed without.
  static Figures iacsFigures(const QString& line)
  {
    Figures figures;
    const QStringList fields = line.mid(2).split('\t');
    for (int i = 0; i < std::min<int>(fields.size(), 13); ++i)
      figures.cells << QString("field %1\t").arg(i) + fields[i];
    for (int i = 13; i < fields.size(); ++i)
      figures.noted = figures.noted || fields[i].startsWith("excludes ");
    return figures;
  }

  // Every page the data viewer reaches from its cover and lists (each
  // object's pages, its load-case pages, its report rows), and every IACS
  // line of the section, by its address: those of the complete run, which
  // the partial runs are read at.
  static std::vector<std::string> addresses()
  {
    // Of each kind of page (the same address but for its numbers), the
    // first few reached: reading every load-case page of every object after
    // every run would take minutes. The Results pages and IACS lines of
    // every strake, longitudinal and span are read below.
    std::map<QString, int> ofKind;
    const auto sampled = [&](const std::string& target) {
      static const QRegularExpression digits("\\d+");
      return ++ofKind[QString::fromStdString(target).replace(digits, "N")] <= 3;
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
      if (!servedByAPage(target))
        continue;
      if (sampled(target))
        all.push_back(target);
      for (const std::string& link : links(page(target)))
        if (seen.insert(link).second)
          toVisit.push_back(link);
    }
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

  static std::map<std::string, Figures> figures(const std::vector<std::string>& addresses)
  {
    std::map<std::string, Figures> all;
    for (const std::string& address : addresses)
      all[address] = address.find("#IacsReport") != std::string::npos ? iacsFigures(page(address)) : pageFigures(page(address));
    return all;
  }
};

TEST_F(PartialRunTable, EveryFigureIsTheCompleteRunsOrNotComputed)
{
  load(1, true);
  const std::vector<std::string> pages = addresses();
  const std::map<std::string, Figures> complete = figures(pages);
  const struct
  {
    const char* run;
    KVB_CalcOptions options;
  } runs[] = {
      {"gross geometric properties", onlySteps({&O::mybCalcGeomPropGross})},
      {"hull-girder loads", onlySteps({&O::mybCalcHullGirderLoads})},
      {"gross modulus and inertia", onlySteps({&O::mybCalcGeomCheckGross})},
      {"gross tensile stress", onlySteps({&O::mybCalcYieldCheckGross})},
      {"gross shear stress", onlySteps({&O::mybCalcShearCheckGross})},
      {"net geometric properties", onlySteps({&O::mybCalcGeomPropNet})},
      {"rules modulus and inertia", onlySteps({&O::mybCalcGeomCheckNet})},
      {"rules tensile stress", onlySteps({&O::mybCalcYieldCheckNet})},
      {"rules shear stress", onlySteps({&O::mybCalcShearCheckNet})},
      {"ultimate strength", onlySteps({&O::mybCalcUltimateStrengthCheckNet})},
      {"net geometry and ultimate strength", onlySteps({&O::mybCalcGeomPropNet, &O::mybCalcUltimateStrengthCheckNet})},
      {"plating", onlySteps({&O::myb_CalcPlating})},
      {"longitudinals", onlySteps({&O::myb_CalcLongStiffeners})},
      {"longitudinals and fatigue", onlySteps({&O::myb_CalcLongStiffeners, &O::myb_CalcFatigue})},
      {"transverse stiffeners", onlySteps({&O::myb_CalcTransStiffeners})},
      {"minimum thickness", onlySteps({&O::myb_CalcMinThickness})},
      {"everything but the hull-girder loads", [] {
         KVB_CalcOptions options;
         options.mybCalcHullGirderLoads = false;
         return options;
       }()},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.run);
    runCalculation(ship, run.options);
    int differing = 0;
    for (const auto& [address, partial] : figures(pages)) {
      const QStringList& reference = complete.at(address).cells;
      const QStringList& cells = partial.cells;
      const bool iacs = address.find("#IacsReport") != std::string::npos;
      if (cells.size() != reference.size()) {
        // A table of figures none of which was computed gives way to one
        // mark: every figure it keeps is the complete run's.
        const bool givesWay = std::any_of(cells.begin(), cells.end(), [](const QString& c) { return c.contains("not computed"); }) &&
                              std::all_of(cells.begin(), cells.end(), [&](const QString& c) {
                                return c.contains("not computed") ||
                                       std::any_of(reference.begin(), reference.end(),
                                                   [&](const QString& r) { return r.section('\t', 1) == c.section('\t', 1); });
                              });
        if (!givesWay && ++differing <= 12)
          ADD_FAILURE() << address << "\n  complete: " << reference.join('|').toStdString() << "\n  partial:  " << cells.join('|').toStdString();
        continue;
      }
      for (int i = 0; i < cells.size(); ++i) {
        if (stands(cells[i], reference[i]))
          continue;
        // An IACS line's requirements and their sources, formed without
        // what its Notes column names.
        if (partial.noted && iacs && (i == 5 || i == 7 || i == 10 || i == 12))
          continue;
        if (++differing <= 12)
          ADD_FAILURE() << address << ": \"" << cells[i].toStdString() << "\" where the complete run has \"" << reference[i].toStdString()
                        << "\"";
      }
    }
    EXPECT_EQ(differing, 0);
  }
}
