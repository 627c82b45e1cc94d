// The torsion model as the input of the global analysis: what refuses a
// run, the conversion of the hold sections and the beam model's holds.

#include "BsdRecord.h"
#include "DaririvState.h"
#include "MHyperShared.h"
#include "Occur.h"
#include "NearestRounding.h"
#include "TorRunHvr.h"
#include "Vbrt.h"

#include <cmath>
#include <exception>
#include <map>
#include <sstream>

namespace {
std::string torRunHoldLabel(std::size_t i)
{
  return "Hold " + std::to_string(i);
}

// Holds on the same database item share one converted section; a hold
// whose section is not from the database has its own.
int torRunSectionKey(const DaririvHold& hold, std::size_t i)
{
  // Database items give positive keys and other holds the negative of their own number, so the two
  // cannot collide: hold 3 with SectionNo 0 gets -3.
  return hold.SectionNo > 0 ? hold.SectionNo : -static_cast<int>(i);
}
} // namespace

// Gathers every reason instead of stopping at the first, one line each, so that the user sees them
// together. RunDaririv goes on to the conversion only when the text is empty.
std::string TorRunHvr::RunRefusal(const DaririvModel& model, const BsdRecord& bsd)
{
  std::ostringstream why;
  // The lists count from 1 and element 0 is a placeholder: a size of 4 means three holds, and both
  // an empty list and a size of 1 mean none.
  const std::size_t holds = model.Holds.empty() ? 0 : model.Holds.size() - 1;
  const std::size_t beamModels = model.BeamModels.empty() ? 0 : model.BeamModels.size() - 1;
  if (holds == 0)
    why << "The model has no hold\n";
  if (holds > static_cast<std::size_t>(MaxRunHolds))
    why << "The model has " << holds << " holds, at most " << MaxRunHolds << " can be calculated\n";
  // Written as a negated comparison so that a length that is not a number is refused as well as
  // zero or a negative one.
  if (!(bsd.Sd[1] > 0.0f))
    why << "The basic ship data have no length\n";
  std::map<int, bool> sections;
  for (std::size_t i = 1; i <= holds; ++i) {
    const DaririvHold& hold = model.Holds[i];
    const std::string label = torRunHoldLabel(i);
    // The map serves as a set: its size after the loop is the number of distinct sections.
    sections[torRunSectionKey(hold, i)] = true;
    if (!hold.SectionLoaded && !hold.SectionID.empty() && !hold.SectionName.empty())
      why << "Section " << hold.SectionName << " not found !\n";
    if (hold.Section.NPanels < 1)
      why << "No section data for " << label << '\n';
    // Catches reversed limits as well as a hold shorter than a millimetre.
    if (hold.Xend - hold.Xst < 0.001f)
      why << "Bad x limit for " << label << '\n';
    // The analysis measures the hatch diagonal of every hold from this node;
    // the line says where it is chosen.
    if (hold.ElongNode1.Ipan == 0 || hold.ElongNode1.Inod == 0)
      why << "No point for the elongation of the hatchway diagonal in " << label
          << ": choose it in the Transverse beam window, under \"Point to calculate the elongation of the hatchway diagonal\"\n";
    const std::size_t trans = hold.TransBeams.empty() ? 0 : hold.TransBeams.size() - 1;
    const std::size_t longs = hold.LongBeams.empty() ? 0 : hold.LongBeams.size() - 1;
    if (trans > static_cast<std::size_t>(MaxBeamsOfAKind))
      why << label << " has " << trans << " transverse beams, at most " << MaxBeamsOfAKind << '\n';
    if (longs > static_cast<std::size_t>(MaxBeamsOfAKind))
      why << label << " has " << longs << " longitudinal beams, at most " << MaxBeamsOfAKind << '\n';
    for (std::size_t k = 1; k <= trans; ++k) {
      const TransBeam& beam = hold.TransBeams[k];
      const std::string beamLabel = "Beam " + std::to_string(k);
      if (beam.StartNode.Ipan == 0 || beam.StartNode.Inod == 0)
        why << "No start node for " << beamLabel << " in " << label << '\n';
      // The lower bound is tested first, so a negative number never reaches the unsigned cast.
      // ConvertModel copies the number into the girder unchecked and relies on this test.
      if (beam.Model < 1 || static_cast<std::size_t>(beam.Model) > beamModels)
        why << "No beam model " << beam.Model << " for " << beamLabel << " in " << label << '\n';
    }
  }
  if (sections.size() > static_cast<std::size_t>(MaxRunSections))
    why << "The holds have " << sections.size() << " different sections, at most " << MaxRunSections << " can be calculated\n";
  // The abscissa matters only when the container torque is the user's; both ends, 0 and the
  // length, are accepted.
  if (model.CtnIsUser && (model.XUser < 0.0f || model.XUser > bsd.Sd[1]))
    why << "The abscissa " << model.XUser << " m of the container torque is outside 0 to " << bsd.Sd[1] << " m\n";
  std::string text = why.str();
  // Each reason ends with a newline, and the last one is dropped. The test is needed because
  // pop_back on an empty string is undefined.
  if (!text.empty())
    text.pop_back();
  return text;
}

std::string TorRunHvr::RunRefusal(const Daririv::ProgramState& state)
{
  return RunRefusal(state.Model, state.Bsd);
}

std::string TorRunHvr::RunDescription(const DaririvModel& model)
{
  const NearestRounding nearest;
  const std::size_t holds = model.Holds.empty() ? 0 : model.Holds.size() - 1;
  std::ostringstream text;
  text << "Global torsion analysis of the model";
  if (!model.Name.empty())
    text << " \"" << model.Name << '"';
  if (holds == 0) {
    text << ", which has no hold.";
    return text.str();
  }
  // Counted with the same key as in RunRefusal, so the dialog agrees with the check: SectionNo 5,
  // 5 and 0 give the keys 5, 5 and -3, hence two sections.
  std::map<int, bool> sections;
  for (std::size_t i = 1; i <= holds; ++i)
    sections[torRunSectionKey(model.Holds[i], i)] = true;
  // The extent is read from the first and last holds alone, so it relies on the holds being listed
  // from aft to fore.
  text << ": " << holds << (holds == 1 ? " hold" : " holds") << " from " << Vbrt::format(model.Holds[1].Xst, "0.000") << " m to "
       << Vbrt::format(model.Holds[holds].Xend, "0.000") << " m on " << sections.size()
       << (sections.size() == 1 ? " section" : " sections")
       << ", under the load cases Wave 60 deg., Wave 120 deg. and Non uniform distribution of cargo (containers).";
  return text.str();
}

std::int16_t TorRunHvr::NodeToSectionPoint(const SectionRecord& section, const NodeRef& node, const Hvr32::TY_ThinWallSection& record)
{
  // The panel number is held against both the stated count and the real list size, since the two
  // may differ and the number is used as an index below.
  if (node.Ipan < 1 || node.Inod < 1 || node.Ipan > section.NPanels || static_cast<std::size_t>(node.Ipan) >= section.Panels.size())
    return 0;
  const PanelRecord& panel = section.Panels[static_cast<std::size_t>(node.Ipan)];
  if (static_cast<std::size_t>(node.Inod) >= panel.Nodes.size())
    return 0;
  const NodeRecord& n = panel.Nodes[static_cast<std::size_t>(node.Inod)];
  // The number of points searched is the smaller of the stated count and the list size, a negative
  // count being taken as 0.
  const std::size_t count = std::min(static_cast<std::size_t>(std::max<std::int16_t>(record.NodeCount, 0)), record.Nodes.size());
  // Points are matched by position, with y and z each compared separately. The number returned
  // counts from 1, so a match at index 0 gives 1 and 0 stays free to mean no point.
  for (std::size_t k = 0; k < count; ++k)
    if (std::fabs(record.Nodes[k].Y - n.y) <= 0.001f && std::fabs(record.Nodes[k].Z - n.z) <= 0.001f)
      return static_cast<std::int16_t>(k + 1);
  return 0;
}

bool TorRunHvr::ConvertSections(const DaririvModel& model, Hvr32::TY_BeamModel& beam, std::vector<Hvr32::TY_ThinWallSection>& sections,
                                const BulbTable& bulbs, const BsdRecord& bsd, std::string& fault)
{
  sections.clear();
  std::map<int, std::int16_t> converted; // section key -> its number in `sections`
  const std::size_t holds = model.Holds.empty() ? 0 : model.Holds.size() - 1;
  // Indexed by hold from 0, but the values are section numbers from 1. Holds with the keys 5, 7
  // and 5 end up with 1, 2 and 1.
  beam.HoldSection.assign(holds, 0);
  for (std::size_t i = 1; i <= holds; ++i) {
    const DaririvHold& hold = model.Holds[i];
    const int key = torRunSectionKey(hold, i);
    auto found = converted.find(key);
    if (found == converted.end()) {
      const std::string name = hold.Section.Main.Name.empty() ? hold.SectionName : hold.Section.Main.Name;
      MHyperShared::SetStatusText("Converting section " + name);
      Hvr32::TY_ThinWallSection record;
      record.FullSection = hold.Section.Main.SymFlag != 0 ? 1 : 0;
      ShearElementMap map;
      bool built = false;
      // Computing the occurrences and building the input may throw; the exception is turned into a
      // fault that names the hold. On either failure `sections` and HoldSection are left partly
      // filled and must not be used.
      try {
        const std::vector<OccurrenceList> lists = Occur::ComputeAllOccurrences(hold.Section, Occur::Openings::StrakeHoles);
        built = CIniDataforHvr::BuildShearInput(false, bsd, hold.Section, lists, bulbs, record, map);
      } catch (const std::exception& e) {
        fault = "The section of " + torRunHoldLabel(i) + " cannot be converted: " + e.what();
        return false;
      }
      // A section the conversion could not take would be analysed as it
      // left it: the run stops instead.
      if (!built) {
        fault = "The section of " + torRunHoldLabel(i) + " cannot be converted";
        return false;
      }
      // The section is stored before it is numbered: the list size after the push is its number, 1
      // for the first. Swapping the two steps would shift each number by one.
      sections.push_back(std::move(record));
      found = converted.emplace(key, static_cast<std::int16_t>(sections.size())).first;
    }
    beam.HoldSection[i - 1] = found->second;
  }
  beam.NSect = static_cast<std::int16_t>(sections.size());
  return true;
}

bool TorRunHvr::ConvertModel(const DaririvModel& model, Hvr32::TY_BeamModel& beam, std::vector<Hvr32::TY_ThinWallSection>& sections,
                             Hvr32::HvrGlobalInput& input, const BulbTable& bulbs, const BsdRecord& bsd, std::string& fault)
{
  // Starts from a fresh beam model, because the stations and girder properties below are appended
  // and would otherwise pile up on those of an earlier call. `input` is not reset: only NOut and
  // the abscissae in use are written.
  beam = Hvr32::TY_BeamModel{};
  const std::size_t holds = model.Holds.empty() ? 0 : model.Holds.size() - 1;

  const OutputStations stations = PlaceOutputStations(model);
  input.NOut = stations.NX;
  for (std::size_t k = 1; k <= static_cast<std::size_t>(stations.NX); ++k)
    input.XOut[k - 1] = stations.Xout[k];

  beam.NHolds = static_cast<std::int16_t>(holds);
  beam.Holds.assign(holds, Hvr32::TY_BeamHold{});
  // Must come before the loop over the holds, which looks up its node numbers in the converted
  // sections.
  if (!ConvertSections(model, beam, sections, bulbs, bsd, fault))
    return false;

  // N holds give N + 1 stations, each hold's start and then the end of the last: holds 0-20, 20-45
  // and 45-60 give 0, 20, 45, 60. The Xend of the other holds is not used, so a gap between two
  // holds would be counted with the aft one.
  for (std::size_t i = 1; i <= holds; ++i)
    beam.Stations.push_back(model.Holds[i].Xst);
  if (holds > 0)
    beam.Stations.push_back(model.Holds[holds].Xend);

  // Element 0 is skipped, so beam model m lands at index m - 1 while PropsIndex below keeps the
  // number m. The order must not change.
  for (std::size_t m = 1; m < model.BeamModels.size(); ++m)
    beam.GirderProps.push_back({model.BeamModels[m].Inr, model.BeamModels[m].Shear, model.BeamModels[m].Tors});

  // The aft end clamped; at the fore end only the warping is held.
  beam.AftCodes.fill(1);
  beam.ForeCodes.fill(0);
  beam.ForeCodes.back() = 1;

  for (std::size_t i = 1; i <= holds; ++i) {
    const DaririvHold& hold = model.Holds[i];
    const Hvr32::TY_ThinWallSection& record = sections[static_cast<std::size_t>(beam.HoldSection[i - 1] - 1)];
    Hvr32::TY_BeamHold& r = beam.Holds[i - 1];
    r.Reserved1 = {hold.SectionNo, 1};
    r.DiagNode1 = NodeToSectionPoint(hold.Section, hold.ElongNode1, record);
    r.DiagNode2 = NodeToSectionPoint(hold.Section, hold.ElongNode2, record);
    // RunRefusal asks for the first diagonal node only; when the second is not chosen or not
    // matched, the first stands in for it.
    if (r.DiagNode2 == 0)
      r.DiagNode2 = r.DiagNode1;
    r.NLong = static_cast<std::int16_t>(hold.LongBeams.empty() ? 0 : hold.LongBeams.size() - 1);
    // Limited by the array size as well, because NLong holds the full count. RunRefusal has
    // already refused more than MaxBeamsOfAKind.
    for (std::size_t k = 1; k <= static_cast<std::size_t>(r.NLong) && k <= r.LongGirders.size(); ++k) {
      const LongBeam& b = hold.LongBeams[k];
      // Eff is turned into a fraction: 80 becomes 0.8.
      r.LongGirders[k - 1] = {b.Y, b.Z, b.Area, static_cast<float>(b.Eff) / 100.0f};
    }
    r.NTrans = static_cast<std::int16_t>(hold.TransBeams.empty() ? 0 : hold.TransBeams.size() - 1);
    for (std::size_t k = 1; k <= static_cast<std::size_t>(r.NTrans) && k <= r.TransGirders.size(); ++k) {
      const TransBeam& b = hold.TransBeams[k];
      Hvr32::TY_BeamTransGirder& g = r.TransGirders[k - 1];
      g.Node1 = NodeToSectionPoint(hold.Section, b.StartNode, record);
      g.Node2 = NodeToSectionPoint(hold.Section, b.EndNode, record);
      // As with the diagonal, a beam without a matched end node takes its start node for both
      // ends; RunRefusal insists on the start node alone.
      if (g.Node2 == 0)
        g.Node2 = g.Node1;
      g.PropsIndex = b.Model;
      g.Coefficient = 0.7f;
    }
  }

  // Comes last because the loads are laid on segments between the first and last stations, which
  // must be filled by then. Without holds there is no station to load.
  if (holds > 0)
    ComputeLoads(bsd, model, beam);
  MHyperShared::SetStatusText("");
  return true;
}
