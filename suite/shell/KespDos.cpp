/*
 * Turns the fixed-size records of one old section into a section record. ConvertSection works on a
 * copy of the caller's section: Converter::prepare first checks the counts, runs, point numbers
 * and shape numbers, and the later steps index the lists on the strength of those checks. Main
 * data comes next, then the geometry, its computation and the lists, while the status line is
 * frozen. The finished copy is then moved over the caller's record. When the caller passes a
 * report, a last pass over the records collects what the section could not take. Independently of
 * this, the ship data texts are converted from OEM bytes and padded to a fixed width.
 */
#include "KespDos.h"

#include "BsdRecord.h"
#include "DLL_GrKesp.h"
#include "KespDos_Internal.h"
#include "MCompute.h"
#include "Mgeneral.h"
#include "Outils.h"
#include "SuiteText.h"
#include "Vbrt.h"

namespace {
using namespace KespDos::Detail;
using ZqKesp32::KespRecordPanels;

// The refusal of a section whose records hold a number that runs past its
// list: the section, the file when known, and the reason.
std::string refusedSection(const std::string& name, const std::string& path, const std::string& fault)
{
  return "The section '" + name + "' of the old database " + (path.empty() ? std::string() : path + " ") + "was not read: " + fault + ".";
}

// The names of the panels, in order, of which the condition holds; "panel
// n" for a panel without a name.
template <class Holds> std::string panelsWhere(const SectionRecord& section, int panelCount, Holds holds)
{
  std::string names;
  for (int p = 1; p <= panelCount; ++p) {
    if (!holds(p))
      continue;
    // Panels is indexed from 1. It can be shorter than the panel count when the geometry step
    // stopped on a failure, so the size is tested first and such a panel is named by its number.
    std::string name = std::size_t(p) < section.Panels.size() ? Outils::Trim(section.Panels[std::size_t(p)].Name) : std::string();
    if (name.empty())
      name = "panel " + std::to_string(p);
    names += (names.empty() ? "" : ", ") + name;
  }
  return names;
}

// Whether any element of panel p's run of a list satisfies the condition.
template <class Holds> bool anyInRun(const KespDos::Detail::Run& run, Holds holds)
{
  for (int e = run.first; e <= run.last(); ++e)
    if (holds(e))
      return true;
  return false;
}

// What the old records hold, or lack, that the section record does not
// take. The old database keeps of a transverse stiffening only whether its
// profile is a flat bar, its spacing and its bracket lengths: the frame's
// dimensions, its brackets' scantlings and its material are not there, and
// a rule run on the zeros the section gets instead computes nothing true.
// A special span's long span is not taken either, nor are the values the
// records keep that the section has no field for (main values 4 and 5, the
// compartment numbers of node entries, a circle's second pair of values, a
// compartment's second code), nor codes outside those the conversion knows:
// each is said where the records hold one, so nothing goes unsaid.
std::vector<std::string> notCarried(const SectionRecord& section, const ZqKesp32::MainSecRecord& main,
                                    const ZqKesp32::SectionGeometryRecord& g, const ZqKesp32::CompLoadRecord& compartments,
                                    std::int16_t compartmentCount)
{
  using KespDos::Detail::item;
  using KespDos::Detail::runOf;
  std::vector<std::string> lines;
  const int panels = g.PanelCount;
  if (main.SdXSpare[0] != 0.0f || main.SdXSpare[1] != 0.0f)
    lines.push_back("main values 4 and 5 of the old record (" + Vbrt::generalNumber(main.SdXSpare[0]) + ", " +
                    Vbrt::generalNumber(main.SdXSpare[1]) + "): the section has no field for them");
  // A transverse stiffening is reported for its mere presence, since the dimensions missing from
  // the old records cannot be detected as a value there.
  const std::string framed = panelsWhere(section, panels, [&g](int p) { return runOf(g.PanelFirstTrans, g.PanelTransCount, p).count > 0; });
  if (!framed.empty())
    lines.push_back("transverse stiffenings of " + framed +
                    ": the old database holds no profile dimensions, bracket scantlings or material for them (only the kind of "
                    "profile, the spacing and the bracket lengths)");
  const std::string longSpans = panelsWhere(section, panels, [&g](int p) {
    // Zero counts as nothing to lose, here as in the other tests of this function, so a panel is
    // named only when one of its elements holds a real value.
    return anyInRun(runOf(g.PanelFirstSpec, g.PanelSpecCount, p), [&g](int e) { return item(g.SpecSpanL, e) != 0.0f; });
  });
  if (!longSpans.empty())
    lines.push_back("special spans of " + longSpans + ": their long span is not taken over (0 instead)");
  const std::string nodeCompartments = panelsWhere(section, panels, [&g](int p) {
    return anyInRun(runOf(g.PanelFirstNode, g.PanelNodeCount, p),
                    [&g](int e) { return item(g.NodeCompA, e) != 0 || item(g.NodeCompB, e) != 0; });
  });
  if (!nodeCompartments.empty())
    lines.push_back("node entries of " + nodeCompartments +
                    ": the compartment numbers the old records keep with them are not taken over (compartments come from their own "
                    "contours)");
  const std::string circleValues = panelsWhere(section, panels, [&g](int p) {
    return anyInRun(runOf(g.PanelFirstNode, g.PanelNodeCount, p), [&g](int e) {
      // With shape 1, a node kind above 10 carries the circle's number: kind 13 names circle 3.
      // Kinds up to 10 give j below 1 and name no circle, so the range test has to come before the
      // circle lists are read.
      const int j = item(g.NodeKind, e) - 10;
      return item(g.NodeShape, e) == 1 && j >= 1 && j <= ZqKesp32::KespRecordCircles &&
             (item(g.CircleV1, j) != 0.0f || item(g.CircleV2, j) != 0.0f);
    });
  });
  if (!circleValues.empty())
    lines.push_back("circles of " + circleValues + ": their second pair of values is not taken over (the radius and the tangent point are)");
  std::string secondCodes;
  // Compartments are numbered from 1 in the message but from 0 in the record, hence c - 1 in the
  // test and c in the text.
  for (int c = 1; c <= compartmentCount && c <= ZqKesp32::KespRecordCompartments; ++c)
    if (compartments.CompCode2[std::size_t(c - 1)] != 0)
      secondCodes += (secondCodes.empty() ? "" : ", ") + std::to_string(c);
  if (!secondCodes.empty())
    lines.push_back("compartments " + secondCodes + ": their second code is not taken over");
  // Codes the conversion does not know become 0: the field is to be set.
  const auto unknownCodes = [&](const char* what, const KespDos::Detail::PanelLimits& firsts, const KespDos::Detail::PanelLimits& counts,
                                auto unknown) {
    // The panel names come from the converted section, the codes from the old records, so the text
    // shows the engineer the name under which the panel now appears.
    const std::string where = panelsWhere(section, panels, [&](int p) { return anyInRun(runOf(firsts, counts, p), unknown); });
    if (!where.empty())
      lines.push_back(std::string(what) + " of " + where + ": a code the old records hold there is none the section knows (0 instead)");
  };
  // The last codes passed below mirror the tables of positionKind (2), the directions, side and
  // flange in stiffenerGroups (2, 1 and 1) and scantlingType (4). A code added to one of those has
  // to be raised here too, or it is converted and still reported as unknown. Negative codes count
  // as unknown.
  const auto outside = [](std::int16_t code, int last) { return code < 0 || code > last; };
  unknownCodes("strakes' positioning", g.PanelFirstStrake, g.PanelStrakeCount, [&](int e) { return outside(item(g.StrakeCot, e), 2); });
  unknownCodes("stiffener groups' positioning, direction, side or flange", g.PanelFirstGroup, g.PanelGroupCount, [&](int e) {
    return outside(item(g.GroupCot, e), 2) || outside(item(g.GroupDir, e), 2) || outside(item(g.GroupSide, e), 1) ||
           outside(item(g.GroupFlange, e), 1);
  });
  unknownCodes("stiffeners' profile type", g.PanelFirstScant, g.PanelScantCount, [&](int e) { return outside(item(g.ScantType, e), 4); });
  return lines;
}

// The status line keeps the import's own text while the computations inside
// run, whatever way the conversion ends.
class FrozenStatusLine
{
public:
  FrozenStatusLine() { Mgeneral::FreezeStatusLine(); }
  ~FrozenStatusLine() { Mgeneral::ReleaseStatusLine(); }
  // A copy would release the status line a second time when it is destroyed, so copying is ruled
  // out.
  FrozenStatusLine(const FrozenStatusLine&) = delete;
  FrozenStatusLine& operator=(const FrozenStatusLine&) = delete;
};

// Fills the main data in place. Fields not assigned here keep what the caller's section held,
// because the record being filled is a copy of it. Of the six BS values only BS(1,1) and BS(2,1)
// decide whether the moments are computed; a zero in one of the other four changes nothing.
void convertMainData(SectionMainData& main, const ZqKesp32::MainSecRecord& record, const std::string& name)
{
  main.Name = name;
  main.SectX = record.SectX;
  for (int i = 1; i <= 3; ++i) {
    main.SdX[std::size_t(i)] = item(record.SdX, i);
    main.Mat[std::size_t(i)] = item(record.Mat, i);
  }
  for (int i = 1; i <= 2; ++i)
    main.Mext[std::size_t(i)] = item(record.Mext, i);
  // BS(1,1), BS(2,1), BS(3,1), BS(1,2), BS(2,2), BS(3,2).
  for (int j = 1; j <= 2; ++j)
    for (int i = 1; i <= 3; ++i)
      main.BS[std::size_t(i)][std::size_t(j)] = item(record.BS, 3 * (j - 1) + i);
  // A moment not given is one the rules compute.
  main.UseCalcMoments = main.BS[1][1] == 0.0f || main.BS[2][1] == 0.0f ? SuiteTrue : SuiteFalse;
  // The wave moments follow the same rule as the BS values: a single zero is enough to have them
  // computed, so a record with 0 and 2500 sets the flag although the second value is given. Both
  // values are stored all the same.
  main.BWav1 = item(record.BWav, 1);
  main.BWav2 = item(record.BWav, 2);
  main.UseCalcWaveMoments = main.BWav1 == 0.0f || main.BWav2 == 0.0f ? SuiteTrue : SuiteFalse;
  // These settings are not read from the old record. An import gives them the same values whatever
  // the caller's section held before.
  main.ToeAngle[1] = 30.0f;
  main.ToeAngle[2] = 45.0f;
  main.OptFull = 1;
  main.OptGrind = 2;
  main.ShearStrength[1] = 0.0f;
}
} // namespace

// Gives the part of a shared list that belongs to one panel. A negative count becomes 0, so a
// panel with count -3 reads as having no elements and is not refused for it.
KespDos::Detail::Run KespDos::Detail::runOf(const PanelLimits& firsts, const PanelLimits& counts, int panel)
{
  return {item(firsts, panel), std::max(0, int(item(counts, panel)))};
}

// The geometry record stays as read. Point kinds, circle kinds and compartment slots are copied
// because the conversion rewrites them as it goes. A slot starts as a point number, becomes a
// negated node number in panelNodes, and ends as a section-wide node number in compartmentNodes.
KespDos::Detail::Converter::Converter(SectionRecord& section, const Geometry& geometry, const ZqKesp32::CompLoadRecord& compartments,
                                      std::int16_t compartmentCount)
    : mySection(section), myGeometry(geometry), myCompartments(compartments), myCompartmentCount(compartmentCount)
{
  myPointKind = geometry.PointKind;
  myCircleKind = geometry.CircleKind;
  for (std::size_t k = 0; k < mySlots.size(); ++k)
    for (std::size_t c = 0; c < mySlots[k].size(); ++c)
      mySlots[k][c] = compartments.CompNode[k][c];
}

std::string KespDos::Detail::Converter::runFault(const char* what, const PanelLimits& firsts, const PanelLimits& counts, int size) const
{
  for (int p = 1; p <= myGeometry.PanelCount; ++p) {
    const Run run = runOf(firsts, counts, p);
    // An empty run is accepted whatever its first number, since it names no element. For a list of
    // 60, a run of 5 from 58 would end at 62 and is refused.
    if (run.count > 0 && (run.first < 1 || run.last() > size))
      return "the " + std::string(what) + " of panel " + std::to_string(p) + " (" + std::to_string(run.count) + " from " +
             std::to_string(run.first) + ") run past the " + std::to_string(size) + " of their list";
  }
  return {};
}

// Reads the lists through the panels' runs without a bounds check of its own, so runFault must
// have accepted the same runs before. Point 0 passes: it stands for an entry without a point.
std::string KespDos::Detail::Converter::pointFault(const char* what, const PanelLimits& firsts, const PanelLimits& counts,
                                                   std::initializer_list<std::span<const std::int16_t>> points) const
{
  for (int p = 1; p <= myGeometry.PanelCount; ++p) {
    const Run run = runOf(firsts, counts, p);
    for (const std::span<const std::int16_t> list : points)
      for (int k = run.first; k <= run.last(); ++k) {
        // Runs count from 1, the spans from 0.
        const int point = list[std::size_t(k - 1)];
        if (point < 0 || point > ZqKesp32::KespRecordPoints)
          return "the " + std::string(what) + " of panel " + std::to_string(p) + " name point " + std::to_string(point) + ", beyond the " +
                 std::to_string(ZqKesp32::KespRecordPoints) + " points";
      }
  }
  return {};
}

// Checks the circle and corrugation numbers that panelNodes will later use as indexes. It needs
// checked runs and points, and the shared points already marked, because shapeEntry decides by the
// point's kind.
std::string KespDos::Detail::Converter::shapeFault()
{
  const Geometry& g = myGeometry;
  for (int p = 1; p <= g.PanelCount; ++p) {
    const Run nodes = runOf(g.PanelFirstNode, g.PanelNodeCount, p);
    for (int n = nodes.first; n <= nodes.last(); ++n) {
      // Asked without marking, so the check leaves the circle kinds alone and a number past the
      // circles is reported here before it is used as an index.
      const int entry = shapeEntry(n, nodes, false);
      const int kind = item(g.NodeKind, entry);
      const int shape = item(g.NodeShape, entry);
      // When shapeEntry returns a later entry, that entry's kind is used as a circle number
      // whatever its own shape says, so it is checked as a circle too.
      const bool circle = entry != n || shape == 1;
      if (circle && kind - 10 > ZqKesp32::KespRecordCircles)
        return "node entry " + std::to_string(entry) + " names circle " + std::to_string(kind - 10) + ", beyond the " +
               std::to_string(ZqKesp32::KespRecordCircles) + " circles";
      if (shape == 2 && kind - 20 > ZqKesp32::KespRecordCorrugations)
        return "node entry " + std::to_string(entry) + " names corrugation " + std::to_string(kind - 20) + ", beyond the " +
               std::to_string(ZqKesp32::KespRecordCorrugations) + " corrugations";
      // The preceding test has already bounded the number from above, and kind > 20 bounds it from
      // below, so CorrN can be read here.
      if (shape == 2 && kind > 20 && item(g.CorrN, kind - 20) < 0)
        return "corrugation " + std::to_string(kind - 20) + " has a negative number of segments";
    }
  }
  return {};
}

// Returns the reason for a refusal, or an empty text when the records can be converted. The order
// matters: the panel count bounds the per-panel lists, the runs bound the element lists, the point
// numbers bound the point lists, and the shapes are looked at last.
std::string KespDos::Detail::Converter::prepare()
{
  const Geometry& g = myGeometry;
  if (g.PanelCount < 0 || g.PanelCount > KespRecordPanels)
    return "it has " + std::to_string(g.PanelCount) + " panels, where at most " + std::to_string(KespRecordPanels) + " can be read";
  if (myCompartmentCount < 0 || myCompartmentCount > ZqKesp32::KespRecordCompartments)
    return "it has " + std::to_string(myCompartmentCount) + " compartments, where at most " +
           std::to_string(ZqKesp32::KespRecordCompartments) + " can be read";
  using ZqKesp32::KespRecordNodes;
  using ZqKesp32::KespRecordZones;
  for (std::string fault : {runFault("node entries", g.PanelFirstNode, g.PanelNodeCount, KespRecordNodes),
                            runFault("strakes", g.PanelFirstStrake, g.PanelStrakeCount, KespRecordNodes),
                            runFault("stiffener groups", g.PanelFirstGroup, g.PanelGroupCount, KespRecordNodes),
                            runFault("scantling groups", g.PanelFirstScant, g.PanelScantCount, KespRecordNodes),
                            runFault("transverse stiffenings", g.PanelFirstTrans, g.PanelTransCount, KespRecordZones),
                            runFault("special spans", g.PanelFirstSpec, g.PanelSpecCount, KespRecordZones),
                            runFault("strake material zones", g.PanelFirstStrakeMat, g.PanelStrakeMatCount, KespRecordZones),
                            runFault("stiffener material zones", g.PanelFirstStiffMat, g.PanelStiffMatCount, KespRecordZones),
                            runFault("efficiency zones", g.PanelFirstEff, g.PanelEffCount, ZqKesp32::KespRecordEfficiencies),
                            runFault("deck loads", g.PanelFirstDeck, g.PanelDeckCount, ZqKesp32::KespRecordDeckLoads)})
    if (!fault.empty())
      return fault;
  // The whole list of checks is evaluated before the loop looks at the first result. That is why
  // these stand apart from the run checks: in one common list they would read through runs not yet
  // accepted.
  for (std::string fault : {pointFault("node entries", g.PanelFirstNode, g.PanelNodeCount, {g.PlNo}),
                            pointFault("transverse stiffenings", g.PanelFirstTrans, g.PanelTransCount, {g.TransNode1, g.TransNode2}),
                            pointFault("special spans", g.PanelFirstSpec, g.PanelSpecCount, {g.SpecNode1, g.SpecNode2}),
                            pointFault("deck loads", g.PanelFirstDeck, g.PanelDeckCount, {g.DeckNode1, g.DeckNode2}),
                            pointFault("efficiency zones", g.PanelFirstEff, g.PanelEffCount, {g.EffNode1, g.EffNode2})})
    if (!fault.empty())
      return fault;
  // Must follow the point checks, since it indexes by point number, and precede shapeFault, which
  // would otherwise take a point shared by two panels for a point of one panel.
  markSharedPoints();
  return shapeFault();
}

bool KespDos::ConvertSection(SectionRecord& section, const ZqKesp32::MainSecRecord& main, const ZqKesp32::SectionGeometryRecord& geometry,
                             const ZqKesp32::CompLoadRecord& compartments, std::int16_t compartmentCount, ImportReport* report,
                             const std::string& path)
{
  const std::string name = oemText(main.Name);
  // The section is built aside and taken whole, so that a refused or failed
  // conversion leaves the caller's record as it was.
  SectionRecord converted = section;
  Converter converter(converted, geometry, compartments, compartmentCount);
  if (const std::string fault = converter.prepare(); !fault.empty()) {
    const std::string refusal = refusedSection(name, path, fault);
    if (report)
      report->refusal = refusal;
    else
      DLL_GrKesp::ShowErrorRes(refusal);
    return false;
  }
  // Set before the freeze below, so that the import's text is the one that stays on display.
  DLL_GrKesp::ShowStatusRes(610, {name});
  {
    const FrozenStatusLine frozen;
    // Needed before the geometry is converted: setIntersection compares coordinates with this
    // tolerance.
    converted.Tolerance = 0.001f;
    convertMainData(converted.Main, main, name);
    converter.geometry();
    MCompute::ComputeSectionGeometry(converted);
    converter.lists();
  }
  // Taken after the conversion, for the panel names, and before the move below empties the
  // converted section.
  if (report)
    report->notCarried = notCarried(converted, main, geometry, compartments, compartmentCount);
  section = std::move(converted);
  return true;
}

// Run this once on texts fresh from the old database: afterwards they are no longer OEM bytes, and
// a second run would convert them wrongly.
void KespDos::BsdTextsFromOem(BsdRecord& bsd)
{
  constexpr std::size_t Width = 30;
  for (std::size_t k = 1; k <= 5; ++k) {
    // The width is counted in code points, not bytes, because a letter such as É takes two bytes
    // in UTF-8. The resize pads a short text with blanks and cuts a long one.
    std::u32string text = SuiteText::toCodePoints(Outils::OemToAnsi(bsd.Ident[k]));
    text.resize(Width, U' ');
    bsd.Ident[k] = SuiteText::toUtf8(text);
  }
}
