/*
 * Turns a ship section into the input text of a progressive-collapse program. GatherModelPoints
 * reduces each panel to coded points; Builder walks them, gives each piece of plating an element
 * with two nodes of its own, mirrors a half section and scales the breadths. CollText checks the
 * materials and lays the model out in blocks, and ExportCollapseData runs the chain and replaces
 * the file. Node numbers are computed from element numbers, so elements and node pairs must be
 * appended in the same order.
 */
#include "Pelkcoll.h"

#include "CRuleKernel.h"
#include "ExportFile.h"
#include "FIResultText.h"
#include "MCompute.h"
#include "NearestRounding.h"
#include "Outils.h"
#include "TextException.h"
#include "Vbrt.h"

#include <algorithm>
#include <cmath>

namespace {
using namespace Pelkcoll;
using KespRule::FIResult::TextLines;

struct Point
{
  float Y = 0.0f, Z = 0.0f;
};

Point at(const OccurrenceRecord& occ) { return {occ.Y, occ.Z}; }
Point mid(Point a, Point b) { return {(a.Y + b.Y) / 2.0f, (a.Z + b.Z) / 2.0f}; }
float distance(Point a, Point b) { return std::hypot(b.Y - a.Y, b.Z - a.Z); }

// Twice the area of the triangle: not zero where the panel bends at j.
float bend(const OccurrenceRecord& j, const OccurrenceRecord& a, const OccurrenceRecord& b)
{
  // The result is in square metres, so the 0.001 it is tested against is not an angle and depends
  // on the lengths. With a at (0, 0), j at (1, 0) and b at (2, 0.002) it is 0.002, a bend; with b
  // at (2, 0.0005) it is 0.0005 and the line passes as straight.
  return std::fabs((j.Z - a.Z) * (b.Y - a.Y) - (b.Z - a.Z) * (j.Y - a.Y));
}

// I1 and I2 count from 1, and either one out of range gives null; the panel number is taken as
// valid. GatherModelPoints drops the stiffeners for which this is null, so Builder uses the result
// without a test.
const StiffenerRecord* stiffenerOf(const SectionRecord& section, int panel, const OccurrenceRecord& occ)
{
  const PanelRecord& p = section.Panels[static_cast<std::size_t>(panel)];
  if (occ.I1 < 1 || occ.I1 > SuiteList::upperBound(p.Groups))
    return nullptr;
  const StiffGroupRecord& group = p.Groups[static_cast<std::size_t>(occ.I1)];
  if (occ.I2 < 1 || occ.I2 > SuiteList::upperBound(group.Stiffeners))
    return nullptr;
  return &group.Stiffeners[static_cast<std::size_t>(occ.I2)];
}

class Builder
{
public:
  Builder(const SectionRecord& section, const std::vector<PanelModelPoints>& points) : mySection(section), myPoints(points) {}

  CollapseModel run()
  {
    // The order matters. The mirror copies finished elements, so it follows every panel, and the
    // breadths are scaled last so that originals and copies are both multiplied once. Nodes stay
    // in metres until CollText writes them.
    for (int i = 1; i < static_cast<int>(myPoints.size()); ++i)
      panel(i);
    mirror();
    // Breadths are built in metres and written in millimetres; the
    // plating thicknesses (AET, ASEF) are millimetres already, as T.
    for (CollElement& e : myModel.Elements)
      e.B *= 1000.0f;
    return myModel;
  }

private:
  int count() const { return static_cast<int>(myModel.Elements.size()); }
  CollElement& element(int k) { return myModel.Elements[static_cast<std::size_t>(k - 1)]; }

  void newPlateElement()
  {
    // Element k owns nodes 2k - 1 and 2k: element 3 has nodes 5 and 6. The numbers are given
    // before the nodes exist, so each call needs one addNodePair, made in the order of the
    // elements.
    const auto k = static_cast<std::int16_t>(count() + 1);
    CollElement e;
    e.NJE = k;
    e.ND1 = static_cast<std::int16_t>(2 * k - 1);
    e.ND2 = static_cast<std::int16_t>(2 * k);
    myModel.Elements.push_back(e);
  }

  void addNodePair(Point a, Point b)
  {
    for (Point p : {a, b})
      myModel.Nodes.push_back({static_cast<std::int16_t>(myModel.Nodes.size() + 1), p.Y, p.Z});
  }

  // The plating an element lies on: its thickness and material.
  struct Plating
  {
    float thick = 0.0f;
    std::int16_t material = 0;
  };

  // The plating that ends at an occurrence (its own stretch's).
  static Plating before(const OccurrenceRecord& occ) { return {occ.Thick, occ.Mat}; }

  // The plating of panel i at abscissa s: the strake there, or `otherwise`
  // where the panel has no strake holding s.
  Plating platingAt(int i, float s, const Plating& otherwise) const
  {
    const PanelRecord& panel = mySection.Panels[static_cast<std::size_t>(i)];
    // NStrake is capped by the real length of the list. With no strakes, or past the end of the
    // last one, the fallback is returned before any search is made.
    const int count = std::min<int>(panel.NStrake, SuiteList::upperBound(panel.Strakes));
    if (count < 1 || s > panel.Strakes[static_cast<std::size_t>(count)].Send)
      return otherwise;
    const int k = Occur::FindStrakeAt(mySection, i, s);
    return {panel.Strakes[static_cast<std::size_t>(k)].Th,
            MCompute::GetStrakeMaterial(mySection, static_cast<std::int16_t>(i), static_cast<std::int16_t>(k))};
  }

  // The plating that starts at an occurrence: where the strake changes at a
  // node, the element after the node lies on the next strake, not on the
  // one that ends there.
  Plating after(int i, const OccurrenceRecord& occ) const { return platingAt(i, occ.S + std::max(mySection.Tolerance, 1e-4f), before(occ)); }

  // Nodes a and b of element k (k, k-1, k-2 counted back from the last one
  // created: their nodes are appended in element order).
  static void setProperties(float breadth, const Plating& plating, CollElement& e, bool stiffened)
  {
    e.B = breadth;
    e.T = plating.thick;
    e.NEMAT = plating.material;
    e.NPDIST = 2;
    e.DFAB = e.ETA = e.PRESTN = e.PRSS = 0.0f;
    // The plating's thickness under the element: the strake's where one
    // covers it.
    e.AET = e.ASEF = plating.thick;
    // This is only the default: panel() changes it afterwards for some elements according to the
    // occurrence's Position, so it has to call this function first.
    e.IHC = stiffened ? 0 : 1;
  }

  // A point of a panel joined smoothly to another at its first or last
  // point: the other panel's neighbour of that node.
  const OccurrenceRecord* across(int i, const OccurrenceRecord& junction) const
  {
    // Panels with fewer than two points have no neighbour to offer. Only first and last points are
    // compared, so a node inside the other panel gives null and the caller keeps the point it had.
    for (int p = 1; p < static_cast<int>(myPoints.size()); ++p) {
      const PanelModelPoints& other = myPoints[static_cast<std::size_t>(p)];
      const int L = other.last();
      if (p == i || L < 2)
        continue;
      if (other.Points[1].Type == OccurNode && other.Points[1].AbsNu == junction.AbsNu)
        return &other.Points[2];
      if (other.Points[static_cast<std::size_t>(L)].Type == OccurNode && other.Points[static_cast<std::size_t>(L)].AbsNu == junction.AbsNu)
        return &other.Points[static_cast<std::size_t>(L - 1)];
    }
    return nullptr;
  }

  void panel(int i)
  {
    const PanelModelPoints& list = myPoints[static_cast<std::size_t>(i)];
    const int L = list.last();
    auto occ = [&list](int j) -> const OccurrenceRecord& { return list.Points[static_cast<std::size_t>(j)]; };
    auto code = [&list](int j) { return list.Codes[static_cast<std::size_t>(j)]; };
    // Indexes beyond either end are clamped to the end point, so the missing half stretch has no
    // length: a stiffener on the last point, with its neighbour 0.8 m away, gets 0.4 m on one side
    // and nothing on the other.
    auto P = [&](int j) { return at(occ(std::clamp(j, 1, L))); };
    for (int j = 1; j <= L; ++j) {
      const OccurrenceRecord& o = occ(j);
      const std::int16_t c = code(j);
      const bool interior = j > 1 && j < L;
      if (o.Type == OccurStiffener) {
        const StiffenerRecord* stiffener = stiffenerOf(mySection, i, o);
        const StiffGroupRecord& group = mySection.Panels[static_cast<std::size_t>(i)].Groups[static_cast<std::size_t>(o.I1)];
        newPlateElement();
        const int k = count();
        // The reference stays valid through this branch because only nodes and profiles are
        // appended from here on, not elements.
        CollElement& e = element(k);
        e.NS = 1;
        // The direction of the element carries the stiffener's side: for any side but 1 it runs
        // from the second node to the first. The nodes are still appended as a, then b.
        if (group.Side != 1)
          std::swap(e.ND1, e.ND2);
        Point previous = P(j - 1), next = P(j + 1);
        // A smooth junction gets no element of its own, so the stiffener beside it measures its
        // breadth to the next point of the joined panel, as if the two panels were one.
        if (j == 2 && code(1) == SmoothJunction) {
          if (const OccurrenceRecord* other = across(i, occ(1)))
            previous = at(*other);
        } else if (j >= L - 1 && code(L) == SmoothJunction) {
          if (const OccurrenceRecord* other = across(i, occ(L)))
            next = at(*other);
        }
        // The breadth is half the way to each neighbour, but the element is laid centred on the
        // stiffener. With neighbours 1 m before and 2 m after on a straight line, m1 is at -0.5
        // and m2 at 1.0, so the nodes fall at -0.75 and 0.75 and the breadth is 1.5 m.
        const Point p0 = at(o), m1 = mid(p0, previous), m2 = mid(p0, next);
        const Point a{p0.Y + (m1.Y - m2.Y) / 2.0f, p0.Z + (m1.Z - m2.Z) / 2.0f};
        const Point b{p0.Y + (m2.Y - m1.Y) / 2.0f, p0.Z + (m2.Z - m1.Z) / 2.0f};
        addNodePair(a, b);
        setProperties(distance(m1, m2), before(o), e, true);
        if (o.Position == 3)
          e.IHC = 1;
        profile(e, *stiffener, i, o);
        continue;
      }
      if (c == Knuckle || (c == HardCorner && interior)) {
        // Two elements meet at the point, each reaching halfway to its neighbour. Both are created
        // before their nodes, so the pairs must follow as k - 1, then k; the point is stored twice
        // because elements share no nodes.
        newPlateElement();
        newPlateElement();
        const int k = count();
        const Point before = mid(P(j - 1), P(j)), after = mid(P(j), P(j + 1));
        addNodePair(before, P(j));
        addNodePair(P(j), after);
        setProperties(distance(before, P(j)), Builder::before(o), element(k - 1), false);
        setProperties(distance(P(j), after), Builder::after(i, o), element(k), false);
      } else if (c == HardCorner && j == 1 && L == 2) {
        // A plate between two hard corners: a sixth at each end.
        for (int n = 0; n < 3; ++n)
          newPlateElement();
        const int k = count();
        const Point p = P(1), q = P(2);
        // On a panel 6 m long the three elements are 1, 4 and 1 m.
        const Point s1{p.Y + (q.Y - p.Y) / 6.0f, p.Z + (q.Z - p.Z) / 6.0f};
        const Point s5{p.Y + 5.0f * (q.Y - p.Y) / 6.0f, p.Z + 5.0f * (q.Z - p.Z) / 6.0f};
        addNodePair(p, s1);
        addNodePair(s1, s5);
        addNodePair(s5, q);
        // Each sixth on the plating at its end, the middle on the plating at
        // the middle of the panel.
        setProperties(distance(p, s1), after(i, occ(1)), element(k - 2), false);
        setProperties(distance(s1, s5), platingAt(i, (occ(1).S + occ(2).S) / 2.0f, before(occ(2))), element(k - 1), false);
        setProperties(distance(s5, q), before(occ(2)), element(k), false);
        element(k - 1).IHC = occ(2).Position == 3 ? 1 : 0;
      } else if (c == FreeEnd || (c == HardCorner && (j == 1 || j == L) && L > 2)) {
        // Covers half the stretch next to the end point. On a panel with a single free point both
        // nodes are clamped to the same place, so the element has no breadth and CollText numbers
        // it -1.
        newPlateElement();
        const int k = count();
        const Point a = j == 1 ? P(j) : mid(P(j - 1), P(j));
        const Point b = j == 1 ? mid(P(j), P(j + 1)) : P(j);
        addNodePair(a, b);
        // From the end point to the middle of the next stretch, the plating
        // that starts there; from the middle of the last stretch to the
        // end, the plating that ends there.
        setProperties(distance(a, b), j == 1 ? after(i, o) : before(o), element(k), false);
        if (c == FreeEnd)
          element(k).IHC = o.Position == 3 ? 1 : 0;
      }
    }
  }

  void profile(CollElement& e, const StiffenerRecord& stiffener, int panel, const OccurrenceRecord& occ)
  {
    const ScantlingRecord& s = stiffener.Scant;
    const std::int16_t code = ProfileGeometryCode(s.Type);
    auto near = [](float a, float b) { return std::fabs(a - b) < 0.003f; };
    std::int16_t found = 0;
    // An entry is reused when the geometry code is equal and each of the four dimensions differs
    // by less than 0.003, so webs of 12.000 and 12.002 share one. The loop runs on after a match,
    // and the last one wins.
    for (const CollStiffener& t : myModel.Stiffeners)
      if (t.NSTFGM == code && near(t.DSTF, s.hweb) && near(t.TWEB, s.tweb) && near(t.WFLG, s.hflan) && near(t.TFLG, s.tflan))
        found = t.Number;
    if (found == 0) {
      found = static_cast<std::int16_t>(myModel.Stiffeners.size() + 1);
      myModel.Stiffeners.push_back({found, s.hweb, s.tweb, s.hflan, s.tflan,
                                    MCompute::GetStiffMaterial(mySection, static_cast<std::int16_t>(panel), occ.I1, occ.I2), code});
    }
    e.NSTIF = found;
  }

  // A half section: a copy of every element off the centre line, its two
  // nodes mirrored and taken in the opposite order.
  void mirror()
  {
    if (mySection.Main.SymFlag != 0)
      return;
    // Fixed before the loop, since the copies are appended to the same list and must not be
    // mirrored again.
    const int built = count();
    for (int k = 1; k <= built; ++k) {
      const CollNode first = myModel.Nodes[static_cast<std::size_t>(2 * k - 2)];
      const CollNode second = myModel.Nodes[static_cast<std::size_t>(2 * k - 1)];
      // The test is on the element's middle: one that lies along the centre line, or straddles it
      // evenly, would fall on itself and is not copied.
      if (Outils::IsZero((first.Y + second.Y) / 2.0))
        continue;
      CollElement copy = element(k);
      // The copy takes the next number and the next two nodes, 2e - 1 and 2e, which match because
      // the node list holds exactly two nodes per element here.
      const auto e = static_cast<std::int16_t>(count() + 1);
      copy.NJE = e;
      copy.ND1 = static_cast<std::int16_t>(2 * e);
      copy.ND2 = static_cast<std::int16_t>(2 * e - 1);
      myModel.Elements.push_back(copy);
      addNodePair({0.0f - first.Y, first.Z}, {0.0f - second.Y, second.Z}); // no -0 on the centre line
    }
  }

  const SectionRecord& mySection;
  const std::vector<PanelModelPoints>& myPoints;
  CollapseModel myModel;
};

std::string f(float value, const char* pattern) { return Vbrt::format(value, pattern); }
using KespRule::FIResult::I;
using KespRule::FIResult::S;

// A material outside 1 to 6 reads as zero, so requireYield refuses it just like one without a
// yield stress; an element left at material 0 is such a case.
float yieldOf(const BsdRecord& bsd, int m) { return m >= 1 && m <= 6 ? bsd.MatProps[static_cast<std::size_t>(m)][1] : 0.0f; }

void requireYield(const BsdRecord& bsd, int material, const std::string& what)
{
  if (Outils::IsZero(yieldOf(bsd, material)))
    throw TextException(what + " uses material " + std::to_string(material) +
                        ", which has no yield stress in the basic ship data: the collapse file is not written.");
}
} // namespace

std::int16_t Pelkcoll::ProfileGeometryCode(std::int32_t profileType)
{
  switch (profileType) {
  case 3: return 1;
  case 2: return 2;
  case 4: return 3;
  default: return 0;
  }
}

std::vector<Pelkcoll::PanelModelPoints> Pelkcoll::GatherModelPoints(const SectionRecord& section)
{
  const std::vector<OccurrenceList> lists = Occur::ComputeAllOccurrences(section);
  // All the lists are filtered before any node is classified, because nodes are matched between
  // panels. Element 0 stays as filler, so positions run from 1.
  std::vector<OccurrenceList> kept(lists.size());
  for (std::size_t p = 1; p < lists.size(); ++p) {
    kept[p].resize(1);
    for (std::size_t j = 1; j < lists[p].size(); ++j)
      if (lists[p][j].Type == OccurNode || lists[p][j].Type == OccurStiffener)
        kept[p].push_back(lists[p][j]);
  }
  std::vector<PanelModelPoints> points(lists.size());
  for (std::size_t i = 1; i < kept.size(); ++i) {
    const OccurrenceList& list = kept[i];
    const int L = static_cast<int>(list.size()) - 1;
    for (int j = 1; j <= L; ++j) {
      const OccurrenceRecord& o = list[static_cast<std::size_t>(j)];
      auto add = [&](std::int16_t code) {
        points[i].Points.push_back(o);
        points[i].Codes.push_back(code);
      };
      if (o.Type == OccurStiffener) {
        const StiffenerRecord* stiffener = stiffenerOf(section, static_cast<int>(i), o);
        // A stiffener without a scantling is dropped and its plating falls to the neighbouring
        // points. The code given here does not make a corner of the others, as panel() looks at
        // the type first.
        if (stiffener && stiffener->Scant.Type != 0)
          add(HardCorner);
        continue;
      }
      int multiplicity = 1;
      std::size_t P = 0;
      int Q = 0;
      // Counts how often the node occurs over all the panels, this one included. P and Q keep the
      // last match and are used only when it is the sole one.
      for (std::size_t p = 1; p < kept.size(); ++p)
        for (std::size_t q = 1; q < kept[p].size(); ++q)
          if ((p != i || static_cast<int>(q) != j) && kept[p][q].Type == OccurNode && kept[p][q].AbsNu == o.AbsNu) {
            ++multiplicity;
            P = p;
            Q = static_cast<int>(q);
          }
      if (multiplicity == 1) {
        // An interior node on a straight line gets no point, so the points on either side become
        // neighbours and their elements reach across it.
        if (j == 1 || j == L)
          add(FreeEnd);
        else if (bend(o, list[static_cast<std::size_t>(j + 1)], list[static_cast<std::size_t>(j - 1)]) > 0.001f)
          add(Knuckle);
      } else if (multiplicity == 2) {
        // Each panel offers the point before the shared node, or the second one where the node
        // comes first. Both come from the filtered lists, which still hold points that were given
        // no code.
        const int n = j == 1 ? 2 : j - 1;
        const int m = Q == 1 ? 2 : Q - 1;
        const OccurrenceList& other = kept[P];
        // Without a neighbour on either side there is no line to continue.
        if (n > L || m >= static_cast<int>(other.size()))
          add(HardCorner);
        else
          add(bend(o, list[static_cast<std::size_t>(n)], other[static_cast<std::size_t>(m)]) > 0.001f ? HardCorner : SmoothJunction);
      } else {
        add(HardCorner);
      }
    }
  }
  return points;
}

Pelkcoll::CollapseModel Pelkcoll::BuildCollapseModel(const SectionRecord& section, const std::vector<PanelModelPoints>& panelPoints)
{
  return Builder(section, panelPoints).run();
}

// The model is taken by value because NJE is changed below for the file only. Every material is
// checked before the first line is laid out.
std::string Pelkcoll::CollText(const std::string& path, CollapseModel model, const BsdRecord& bsd)
{
  NearestRounding nearest;
  int materials = 0; // the highest material with a yield stress
  // Material lines are counted up to the highest one, gaps included: with yield stresses for 1 and
  // 3 only, three lines come out, the second with a zero yield.
  for (int m = 1; m <= 6; ++m)
    if (!Outils::IsZero(yieldOf(bsd, m)))
      materials = m;
  for (const CollElement& e : model.Elements)
    requireYield(bsd, e.NEMAT, "Element " + std::to_string(e.NJE));
  for (const CollStiffener& s : model.Stiffeners)
    requireYield(bsd, s.NSMAT, "Stiffener profile " + std::to_string(s.Number));

  TextLines out;
  const std::string name = Outils::GetFileName(path);
  out << "file " << name << " ==> general block", out.endLine();
  for (const char* line : {"1\tKDBULT", "0.0\tAXFRC", "0\tKDCOLM", "0\tITVSYM", "1\tKULN", "1\tFLTR", "0\tNEFILES", "angle of heeling",
                           "180.0\tTETAF", "curvature control data", "4\t\t\tNLR", "1\t0.10E-8\t\tNINC(I),CINC(I)",
                           "50\t0.01E-5\t\tNINC(I),CINC(I)", "100\t0.001E-5\tNINC(I),CINC(I)", "100\t0.01E-5\t\tNINC(I),CINC(I)"})
    out << line, out.endLine();
  out << "file " << path << " ==> geometrical block", out.endLine();
  out << "12.0\tbreadth", out.endLine();
  if (!model.Nodes.empty()) {
    out << "nodes", out.endLine();
    out << I(static_cast<std::int16_t>(model.Nodes.size())) << "\tNND", out.endLine();
    for (std::size_t n = 0; n < model.Nodes.size(); ++n) {
      const CollNode& node = model.Nodes[n];
      // Nodes are still in metres and become millimetres here, with Z in the first place and Y in
      // the second.
      out << "\t" << f(node.Z * 1000.0f, " #.000; -#.000 ");
      out.column(12) << f(node.Y * 1000.0f, " #.000; -#.000 ");
      out.column(24) << I(node.Number);
      if (n == 0)
        out.column(36) << "YND,ZND";
      out.endLine();
    }
  }
  if (!model.Elements.empty()) {
    out << "gross panels", out.endLine();
    out << I(static_cast<std::int16_t>(model.Elements.size())) << "\tNEL", out.endLine();
    const char* titles[] = {"NJE", "ND1", "ND2", "T", "B", "NEMAT", "NS", "NSTIF", "AET", "ASEF", "DFAB", "ETA", "NPDIST", "PRESTN", "PRSS", "IHC"};
    for (int c = 0; c < 16; ++c)
      (c ? out.column(10 * c) : out) << titles[c];
    out.endLine();
    for (CollElement& e : model.Elements) {
      // The element and its nodes stay in the file, so the counts and the numbers of the others do
      // not shift.
      if (Outils::IsZero(e.B))
        e.NJE = -1; // no breadth: the collapse program passes it over
      out << I(e.NJE);
      out.column(10) << I(e.ND1);
      out.column(20) << I(e.ND2);
      out.column(30) << S(e.T);
      out.column(40) << f(e.B, " #.0");
      out.column(50) << I(e.NEMAT);
      out.column(60) << I(e.NS);
      out.column(70) << I(e.NSTIF);
      out.column(80) << f(e.AET, " #.0");
      out.column(90) << f(e.ASEF, " #.0");
      out.column(100) << f(e.DFAB, " #.00");
      out.column(110) << f(e.ETA, " #0.0");
      out.column(120) << I(e.NPDIST);
      out.column(130) << f(e.PRESTN, " #.0");
      out.column(140) << f(e.PRSS, " #.000");
      out.column(150) << I(e.IHC);
      out.endLine();
    }
  }
  if (!model.Stiffeners.empty()) {
    out << "stiffeners", out.endLine();
    out << I(static_cast<std::int16_t>(model.Stiffeners.size())) << "\tNSTF", out.endLine();
    out << "DSTF";
    out.column(10) << "TWEB";
    out.column(20) << "WFLG";
    out.column(30) << "TFLG";
    out.column(40) << "NSMAT";
    out.column(50) << "NSTFGM";
    out.endLine();
    for (const CollStiffener& s : model.Stiffeners) {
      out << f(s.DSTF, " #.0");
      out.column(10) << f(s.TWEB, " #.0");
      out.column(20) << f(s.WFLG, " #.0");
      out.column(30) << f(s.TFLG, " #.0");
      out.column(40) << I(s.NSMAT);
      out.column(50) << I(s.NSTFGM);
      out.endLine();
    }
  }
  out << "file " << name << " ==> materials block", out.endLine();
  out << I(static_cast<std::int16_t>(materials)) << "\tNUMAT", out.endLine();
  // Line m is material m of the ship data, as the elements number them.
  for (int m = 1; m <= materials; ++m) {
    out << f(static_cast<float>(CRuleKernel::YoungModulus(m, bsd)), "0.");
    out.column(10) << f(yieldOf(bsd, m), " #.0");
    out.column(20) << "0.3";
    out.column(30) << "1.0";
    out.column(40) << "1.0";
    out.column(50) << "E,SY,GNU,PRMT,ERUPT";
    out.endLine();
  }
  return out.bytes();
}

void Pelkcoll::ExportCollapseData(const std::string& path, const SectionRecord& section, const BsdRecord& bsd)
{
  ExportFile::RequirePanels(section);
  // The whole text is composed before Replace is entered, so an exception over a missing yield
  // stress leaves the earlier file as it was.
  ExportFile::Replace(path, CollText(path, BuildCollapseModel(section, GatherModelPoints(section)), bsd));
}
