/*
 * Turns the panels of a section into nodes, straight plates, arcs and stiffeners and writes them
 * as one text with a keyword above each block. BuildModel computes the occurrences along the
 * panels once, then gathers the plates and after them the stiffeners from the same lists. Plates,
 * arcs and stiffeners refer to nodes by their number in the shared node list, so nodes are
 * appended and not reordered, and MaestraText prints them in that order. ExportMaestra has the
 * whole text in memory before the file on disk is touched.
 */
#include "PelkMaestra.h"

#include "ExportFile.h"
#include "FIResultText.h"
#include "FiBSD2000.h"
#include "NearestRounding.h"
#include "Occur.h"
#include "Outils.h"
#include "Vbrt.h"
#include "ZqUtil32.h"

#include <cmath>

namespace {
using namespace PelkMaestra;
using KespRule::FIResult::TextLines;

// Nodes are numbered from 1. Null for a number outside the panel, which includes the node before
// the first one; callers then use 0 as the type code or as the y coordinate.
const NodeRecord* panelNode(const PanelRecord& panel, int k)
{
  if (k < 1 || k > SuiteList::upperBound(panel.Nodes))
    return nullptr;
  return &panel.Nodes[static_cast<std::size_t>(k)];
}

// Takes metres, stores millimetres and returns the number of the new node, counted from 1. It does
// not look for a node already at that point.
std::int16_t addNode(MaestraModel& model, float yMetres, float zMetres)
{
  model.Nodes.push_back({yMetres * 1000.0f, zMetres * 1000.0f});
  return static_cast<std::int16_t>(model.Nodes.size());
}

std::string typeName(const PanelRecord& panel, const OccurrenceRecord& occ, const PanelTypeNamer& panelTypeName)
{
  const NodeRecord* node = panelNode(panel, occ.HdlNd);
  return panelTypeName(node ? node->PCod : 0);
}

// Whether the occurrence lies on model node `node` (mm) within the section's
// tolerance (m).
bool atNode(const MaestraModel& model, std::int16_t node, const OccurrenceRecord& occ, float tolerance)
{
  const MaestraNode& n = model.Nodes[static_cast<std::size_t>(node - 1)];
  // The node goes back to metres to be compared with the occurrence; a tolerance of zero or less
  // is replaced by 1 mm.
  return ZqUtil32::IsSamePoint(n.Y / 1000.0f, n.Z / 1000.0f, occ.Y, occ.Z, tolerance > 0.0f ? tolerance : 0.001f);
}

struct Curve
{
  float Y = 0.0f, Z = 0.0f;
};

// The point that defines the arc; an arc given by its radius alone holds
// none (the origin), so its mid-point is taken, the shorter way between its
// end angles about its centre.
Curve curvePoint(const NodeShape& shape)
{
  if (!Outils::IsZero(shape.yT) || !Outils::IsZero(shape.zT))
    return {shape.yT, shape.zT};
  const double pi = std::acos(-1.0);
  // The remainder brings the sweep within half a turn either way. From 350 to 10 degrees the plain
  // difference is -340, the remainder 20, and the middle falls at 360 instead of 180.
  const double sweep = std::remainder(static_cast<double>(shape.a2) - shape.a1, 2.0 * pi);
  const double middle = shape.a1 + sweep / 2.0;
  const double r = std::fabs(shape.R);
  return {static_cast<float>(shape.cY + r * std::cos(middle)), static_cast<float>(shape.cZ + r * std::sin(middle))};
}

// Follows the occurrences of each panel in order, with `previous` holding the number of the last
// node written. An occurrence normally adds a node and closes a plate or an arc from `previous` to
// it, using its own thickness and strake number, then becomes `previous` itself.
void gatherPlates(const SectionRecord& section, const std::vector<OccurrenceList>& lists, const PanelTypeNamer& panelTypeName,
                  MaestraModel& model)
{
  for (int p = 1; p <= SuiteList::upperBound(section.Panels) && p < static_cast<int>(lists.size()); ++p) {
    const PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
    const OccurrenceList& list = lists[static_cast<std::size_t>(p)];
    const int n = SuiteList::upperBound(list);
    bool firstOfOther = false;
    std::int16_t previous = 0;
    for (int j = 1; j <= n; ++j) {
      const OccurrenceRecord& occ = list[static_cast<std::size_t>(j)];
      if (occ.Type == OccurStiffener)
        continue;
      // A node occurrence whose I1 is another panel counts only as the first or last of the list,
      // where this panel meets that one; in between it is passed over.
      const bool otherPanel = occ.Type == OccurNode && occ.I1 != p;
      if (otherPanel && j != 1 && j != n)
        continue;
      if (j == 1)
        firstOfOther = otherPanel;
      // An occurrence lying on the node just written (a strake junction at
      // a node) adds nothing: taken as a point of its own it wrote a plate
      // of no length, or an arc a second time with its two ends on one node.
      if (j != 1 && previous > 0 && occ.Type != OccurOpeningEnd && atNode(model, previous, occ, section.Tolerance))
        continue;
      const std::string name = "Str. " + std::to_string(occ.Strake) + " " + typeName(panel, occ, panelTypeName);
      const NodeRecord* node = panelNode(panel, occ.HdlNd);
      // Such an opening end adds a node and restarts from it without a plate, which leaves the
      // gap. If `previous` is 4, the end becomes node 5, nothing joins 4 to 5, and the next piece
      // starts at 5.
      const bool openingEnd = occ.Type == OccurOpeningEnd && occ.AbsNu == 1;
      if (j == 1 || openingEnd || (j == 2 && !firstOfOther)) {
        const std::int16_t added = addNode(model, occ.Y, occ.Z);
        if (j != 1 && !openingEnd) {
          const NodeRecord* before = panelNode(panel, occ.HdlNd - 1);
          // The mirror test looks at the panel nodes on both sides of the piece, not at the
          // occurrence, so a strake junction does not change the answer.
          const double a = node ? node->y : 0.0, b = before ? before->y : 0.0;
          model.Plates.push_back({previous, added, occ.Thick, IsMirrored(section, a, b), name});
        }
        previous = added;
        continue;
      }
      if (node && (node->Shape.Cur == NodeShape::Arc || node->Shape.Cur == NodeShape::TangentCircle)) {
        const Curve point = curvePoint(node->Shape);
        // The point on the arc is numbered before its end: from node 3 the arc gets point 4 and
        // end 5, and the next piece starts at 5.
        const std::int16_t curve = addNode(model, point.Y, point.Z);
        const std::int16_t added = addNode(model, occ.Y, occ.Z);
        // `previous` counts from 1, hence the step back. The value is in millimetres beside occ.Y
        // in metres, which is acceptable because IsMirrored only asks whether each is zero.
        const float firstY = model.Nodes[static_cast<std::size_t>(previous > 0 ? previous - 1 : 0)].Y;
        model.Curves.push_back({previous, added, curve, node->Shape.R > 0.0f, occ.Thick, IsMirrored(section, firstY, occ.Y), name});
        previous = added;
        continue;
      }
      const std::int16_t added = addNode(model, occ.Y, occ.Z);
      const NodeRecord* before = panelNode(panel, occ.HdlNd - 1);
      const double a = node ? node->y : 0.0, b = before ? before->y : 0.0;
      model.Plates.push_back({previous, added, occ.Thick, IsMirrored(section, a, b), name});
      previous = added;
    }
  }
}

// Gives each stiffener a node of its own, even where a plate already has one. It runs after
// gatherPlates, so the plate nodes keep the lower numbers.
void gatherStiffeners(const SectionRecord& section, const std::vector<OccurrenceList>& lists, const PanelTypeNamer& panelTypeName,
                      MaestraModel& model)
{
  for (int p = 1; p <= SuiteList::upperBound(section.Panels) && p < static_cast<int>(lists.size()); ++p) {
    const PanelRecord& panel = section.Panels[static_cast<std::size_t>(p)];
    const OccurrenceList& list = lists[static_cast<std::size_t>(p)];
    for (int j = 1; j <= SuiteList::upperBound(list); ++j) {
      const OccurrenceRecord& occ = list[static_cast<std::size_t>(j)];
      // I1 is the group and I2 the stiffener in it, both counted from 1; an occurrence pointing
      // outside either list is left out.
      if (occ.Type != OccurStiffener || occ.I1 < 1 || occ.I1 > SuiteList::upperBound(panel.Groups))
        continue;
      const StiffGroupRecord& group = panel.Groups[static_cast<std::size_t>(occ.I1)];
      if (occ.I2 < 1 || occ.I2 > SuiteList::upperBound(group.Stiffeners))
        continue;
      const StiffenerRecord& stiffener = group.Stiffeners[static_cast<std::size_t>(occ.I2)];
      const ScantlingRecord& s = stiffener.Scant;
      // These two types get neither a node nor a record.
      if (s.Type == 0 || s.Type == 5)
        continue;
      MaestraStiffener e;
      e.Node = addNode(model, occ.Y, occ.Z);
      e.Profile = static_cast<std::int16_t>(s.Type);
      e.WebHeight = s.hweb;
      e.WebThick = s.tweb;
      // For type 3, hflan includes the web thickness: 90 with a web of 10 gives 80. Type 4 takes
      // hflan whole, and the remaining types keep the default flange of the record.
      if (s.Type == 3) {
        e.Flange = s.hflan - s.tweb; // the flange beyond the web
        e.FlangeThick = s.tflan;
      } else if (s.Type == 4) {
        e.Flange = s.hflan;
        e.FlangeThick = s.tflan;
      }
      const float direction = group.Side == 2 ? -1.0f : 1.0f;
      // Side 2 reverses the sign: a group with Flange 1 gives -1 on side 1 and +1 on side 2. Only
      // profiles 2 and 3 have it written, and MaestraText turns anything not above zero into "-1".
      e.Orientation = -(static_cast<float>(group.Flange) * direction);
      // Direction from the foot of the stiffener to its top, turned from radians into degrees.
      e.WebAngle = static_cast<float>(ZqUtil32::AngleInCircle(stiffener.Calc.Y, stiffener.Calc.Z, stiffener.Calc.YTop, stiffener.Calc.ZTop) *
                                      180.0 / 3.141593);
      e.Mirror = IsMirrored(section, occ.Y, 0.0);
      e.Name = "Sti. " + std::to_string(occ.AbsNu) + " " + typeName(panel, occ, panelTypeName);
      model.Stiffeners.push_back(e);
    }
  }
}

// An identification text up to its first double blank; a text that fills
// its field has none, and is written without its trailing blanks.
std::string identification(const std::string& text)
{
  // Single blanks inside the text are kept: "ALPHA ONE  X" gives "ALPHA ONE".
  const std::size_t cut = text.find("  ");
  std::string kept = cut == std::string::npos ? text : text.substr(0, cut);
  while (!kept.empty() && kept.back() == ' ')
    kept.pop_back();
  return kept;
}

std::string number(std::int32_t value) { return Vbrt::printForm(value); }
std::string general(float value) { return Vbrt::generalNumber(value); }
// Coordinates are written in whole millimetres; the second part of the format is the one for
// negative values.
std::string mm(float value) { return Vbrt::format(value, "#0; -#0"); }
std::string mirror(bool on) { return on ? "+2" : "0"; }
} // namespace

// With SymFlag 0, a member off the centre line has a twin on the other side. One at y = 0 would be
// its own twin and is not mirrored.
bool PelkMaestra::IsMirrored(const SectionRecord& section, double a)
{
  return section.Main.SymFlag == 0 && !Outils::IsZero(a);
}

// One end off the centre line is enough: y of 0 and 3.5 is mirrored, 0 and 0 is not, as with a
// plate lying along the centre line.
bool PelkMaestra::IsMirrored(const SectionRecord& section, double a, double b)
{
  return section.Main.SymFlag == 0 && (!Outils::IsZero(a) || !Outils::IsZero(b));
}

PelkMaestra::MaestraModel PelkMaestra::BuildModel(const SectionRecord& section, const PanelTypeNamer& panelTypeName)
{
  const std::vector<OccurrenceList> lists = Occur::ComputeAllOccurrences(section);
  MaestraModel model;
  // Plates come first: the order of these two calls fixes the node numbers in the file.
  gatherPlates(section, lists, panelTypeName, model);
  gatherStiffeners(section, lists, panelTypeName, model);
  return model;
}

std::string PelkMaestra::MaestraText(const BsdRecord& bsd, const SectionRecord& section, const std::string& databasePath,
                                     const MaestraModel& model)
{
  NearestRounding nearest;
  TextLines out;
  const std::string fileName = Outils::GetFileName(databasePath);
  out << "TITO";
  out.endLine();
  const char* heads[] = {"/Ship name: ", "/Builder: ", "/Hull number: ", "/Description: ", "/Section number: "};
  // Ident is read from slot 1 while the headings start at 0. The comma keeps the line end in the
  // same statement, and so inside the loop without braces; the loops below rely on this too.
  for (int i = 1; i <= 5; ++i)
    out << heads[i - 1] << identification(bsd.Ident[static_cast<std::size_t>(i)]) << "/", out.endLine();
  out << "/Number of inner deck: " << std::to_string(bsd.SdN[5]) << "/", out.endLine();
  out << "/Standard for bulb plate: " << ExportFile::Left(FiBSD2000::GetBulbStandardText(bsd.SdN[7]), 35) << "/", out.endLine();
  out << "/Sailing factor: " << general(bsd.SailingFactor) << "/", out.endLine();
  out << "/Section name: " << ExportFile::Left(section.Main.Name, 16) << "/", out.endLine();
  out << "/From file: " << ExportFile::Left(fileName, 49) << "/", out.endLine();
  out << "$ Nodes", out.endLine();
  out << "NODI", out.endLine();
  // The printed number i + 1 has to equal the one addNode returned, since the blocks below refer
  // to nodes by it. No node may be left out or sorted here.
  for (std::size_t i = 0; i < model.Nodes.size(); ++i)
    out << number(static_cast<std::int32_t>(i + 1)) << "\t" << mm(model.Nodes[i].Y) << "\t" << mm(model.Nodes[i].Z), out.endLine();
  out << "$ Straight plates", out.endLine();
  out << "LAMI", out.endLine();
  for (const StraightPlate& e : model.Plates)
    out << "\t" << std::to_string(e.First) << "\t" << std::to_string(e.Second) << "\t0\t" << general(e.Thick) << "\t" << mirror(e.Mirror)
        << "\t/" << e.Name << "/",
        out.endLine();
  out << "$ Curvilinear plates", out.endLine();
  out << "CURV", out.endLine();
  for (const CurvedPlate& e : model.Curves)
    out << "\t" << std::to_string(e.First) << "\t" << std::to_string(e.End) << "\t" << std::to_string(e.CurveNode) << "\t"
        << (e.Direction ? "+1" : "-1") << "\t" << general(e.Thick) << "\t" << mirror(e.Mirror) << "\t/" << e.Name << "/",
        out.endLine();
  out << "$ Stiffeners", out.endLine();
  out << "RINF", out.endLine();
  for (const MaestraStiffener& e : model.Stiffeners) {
    const std::string hw = general(e.WebHeight), tw = general(e.WebThick), bf = general(e.Flange), tf = general(e.FlangeThick);
    const std::string o = e.Orientation > 0.0f ? "+1" : "-1";
    std::vector<std::string> fields;
    // Each profile fills seven fields, blank where it has no value, so the angle and node that
    // follow stay in the same columns. Any other profile skips the whole line, though its node
    // remains in the list above.
    switch (e.Profile) {
    case 4: fields = {"T", hw, tw, bf, tf, "", ""}; break;
    case 1: fields = {"T", hw, tw, "0", "0", "", ""}; break;
    case 3: fields = {"L", hw, tw, bf, tf, "0", o}; break;
    case 2: fields = {"B", hw, tw, "", "", "", o}; break;
    default: continue;
    }
    for (const std::string& f : fields)
      out << "\t" << f;
    out << "\t" << Vbrt::format(e.WebAngle, "#0") << "\t1\t" << std::to_string(e.Node) << "\t" << mirror(e.Mirror) << "\t/" << e.Name << "/";
    out.endLine();
  }
  out << "PTAG", out.endLine();
  out << "PCAL", out.endLine();
  out << number(0) << "\t" << number(0), out.endLine();
  // Half of Sd[2] and the whole of Sd[3], from metres to millimetres: an Sd[2] of 32 is written as
  // 16000.
  out << general(static_cast<float>(bsd.Sd[2] * 1000.0f / 2.0f)) << "\t" << general(static_cast<float>(bsd.Sd[3] * 1000.0f)) << "\t$ B/2 D",
      out.endLine();
  out << "DISE", out.endLine();
  out << "/" << Outils::RemoveExtension(fileName) << "/ 0 0 0 1 0", out.endLine();
  out << "DANN", out.endLine();
  out << "FINE", out.endLine();
  return out.bytes();
}

void PelkMaestra::ExportMaestra(const std::string& path, const SectionRecord& section, const BsdRecord& bsd, const std::string& databasePath,
                                const PanelTypeNamer& panelTypeName)
{
  ExportFile::RequirePanels(section);
  // The model and the text are built before Replace is entered, so an exception while building
  // them leaves an existing file as it was.
  ExportFile::Replace(path, MaestraText(bsd, section, databasePath, BuildModel(section, panelTypeName)));
}
