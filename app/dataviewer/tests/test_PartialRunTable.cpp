// Each calculation alone, and the complete run without the hull-girder
// loads, against the complete run on the example's section: every figure of
// every results page and IACS line is the complete run's, or reads "not
// computed".
#include "DataViewerTest.h"
#include "SM_Tech_LongStiffener.h"
#include "SM_Tech_Strake.h"
#include "SM_Tech_TransvStiffener.h"

#include <QStringList>
#include <algorithm>
#include <map>

namespace {
using O = KVB_CalcOptions;

const QString withoutHullGirderStress =
    QStringLiteral("Local checks computed without hull-girder stress: the hull-girder loads were not computed in this run.");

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

// The local requirements of a run without the hull-girder loads are
// computed without hull-girder stress, as the note above them says: their
// rows (and the governing cases they name, and the plate's requirement
// "Thickness" they may govern) may differ.
bool localRequirementRow(const QString& figure)
{
  static const QStringList labels = {"Local Yielding t",          "Modulus",
                                     "Shear",                     "Press. for modulus check",
                                     "Press. for shear check",    "Sig. Nor. for Modulus Check",
                                     "P S local yielding checks", "P W local yielding checks",
                                     "&sigma; X local yielding checks", "Thickness"};
  return labels.contains(figure.section('\t', 0, 0));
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

  // Every results page and IACS line of the section, by its address.
  std::map<std::string, Figures> figures()
  {
    std::map<std::string, Figures> all;
    const std::string section = ActMan_Uri::toPath(this->section());
    for (const char* table : {"/__Section_Geom_Results_REF__", "/__Section_Gross_Results_REF__", "/__Section_Net_Results_REF__",
                              "/__Section_Moduli_Results_REF__", "/__Section_HGLoads_Results_REF__", "/__Section_ShipMot_Results_REF__"})
      all[section + table] = pageFigures(page(section + table + "#Results"));
    const auto objectPages = [&](const std::string& path, bool iacs) {
      all[path + "#Results"] = pageFigures(page(path + "#Results"));
      if (iacs)
        all[path + "#IacsReport"] = iacsFigures(page(path + "#IacsReport"));
    };
    for (const SM_Tech_Strake* strake : SM::StrakeSet())
      objectPages(ActMan_Uri::toPath(*strake), true);
    for (const SM_Tech_LongStiffener* stiffener : SM::LongStiffenerSet())
      objectPages(ActMan_Uri::toPath(*stiffener), true);
    for (const SM_Tech_TransvSpan* span : SM::TransvSpanSet())
      objectPages(ActMan_Uri::toPath(*span), false);
    return all;
  }
};

TEST_F(PartialRunTable, EveryFigureIsTheCompleteRunsOrNotComputed)
{
  load(1, true);
  const std::map<std::string, Figures> complete = figures();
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
    for (const auto& [address, partial] : figures()) {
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
        // What local checks computed without hull-girder stress found,
        // under its note: the local requirements; and an IACS line's
        // requirements and their sources, formed without what its Notes
        // column names.
        if (partial.noted && (iacs ? i == 5 || i == 7 || i == 10 || i == 12 : localRequirementRow(cells[i])))
          continue;
        if (++differing <= 12)
          ADD_FAILURE() << address << ": \"" << cells[i].toStdString() << "\" where the complete run has \"" << reference[i].toStdString()
                        << "\"";
      }
    }
    EXPECT_EQ(differing, 0);
  }
}
