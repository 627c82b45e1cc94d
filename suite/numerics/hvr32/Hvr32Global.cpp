/*
 * Runs the whole ship-beam analysis behind hvr32glo: refuses bad records with a message, computes
 * in memory, then writes the results back into the caller's records. globalInputFault comes first
 * because GPREAD and the later steps index by counts and numbers they do not check again. All
 * steps share one BeamWork, each reading what earlier ones left there: geometry, section
 * constants, hold elements, output matrices, loads, then the solution. Inside, a step returns 0
 * for success and 1 for failure, and the first failure ends the run. The caller's records are
 * 1-based and in float; the work is in double with mostly 0-based indices.
 */
#include "Hvr32Global.h"

#include "Hvr32BeamWork.h"
#include "Hvr32Section.h"

#include <array>
#include <charconv>

namespace Hvr32 {
namespace {
std::string numberText(double value)
{
  // Shortest exact form: independent of the rounding mode in force.
  std::array<char, 32> buffer{};
  // The cast back to float keeps messages readable: a station stored as 0.1f widens to
  // 0.10000000149011612 as a double, yet prints as 0.1 here. The shortest form of any float fits
  // well within the 32 characters.
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<float>(value)).ptr;
  return std::string(buffer.data(), end);
}

std::string indexed(std::string_view list, int index)
{
  std::string text(list);
  text += '(';
  text += std::to_string(index);
  text += ')';
  return text;
}

// "field = value is outside low..high", or empty when inside.
std::string outside(const std::string& field, long value, long low, long high)
{
  // Both limits are allowed values. A range with high below low refuses everything, which is how a
  // PropsIndex fails when GirderProps is empty: the range is then 1..0.
  if (value >= low && value <= high)
    return {};
  std::string text = field;
  text += " = ";
  text += std::to_string(value);
  text += " is outside ";
  text += std::to_string(low);
  text += "..";
  text += std::to_string(high);
  return text;
}

// "list(needed) is missing: the list has n entries", or empty.
std::string missing(std::string_view list, std::size_t size, long needed)
{
  // The number needed is also the 1-based index of the last entry, so it can be named as the
  // missing one. With NHolds = 3 and three stations, four are needed and the text reads
  // "Stations(4) is missing: the list has 3 entries".
  if (needed <= static_cast<long>(size))
    return {};
  std::string text = indexed(list, static_cast<int>(needed));
  text += " is missing: the list has ";
  text += std::to_string(size);
  text += size == 1 ? " entry" : " entries";
  return text;
}

// Finds the first fault in hold k (1-based), or returns empty. It indexes Holds, HoldSection and
// the sections without testing them, so globalInputFault must have passed those lists and the
// section numbers first. Node numbers are limited by the NodeCount of the hold's own section.
std::string holdFault(const TY_BeamModel& model, std::span<const TY_ThinWallSection> sections, int k)
{
  const TY_BeamHold& hold = model.Holds[static_cast<std::size_t>(k - 1)];
  const std::string name = indexed("Holds", k);
  const int section = model.HoldSection[static_cast<std::size_t>(k - 1)];
  const TY_ThinWallSection& record = sections[static_cast<std::size_t>(section - 1)];
  const int nodes = record.NodeCount;
  std::string fault = outside(name + ".DiagNode1", hold.DiagNode1, 1, nodes);
  if (fault.empty())
    fault = outside(name + ".DiagNode2", hold.DiagNode2, 1, nodes);
  if (fault.empty())
    fault = outside(name + ".NLong", hold.NLong, 0, MaxLongGirders);
  if (fault.empty())
    fault = outside(name + ".NTrans", hold.NTrans, 0, MaxTransGirders);
  // The empty-fault condition also protects the indexing: if NTrans was refused just above, the
  // loop never starts and TransGirders is not read past its end.
  for (int j = 1; fault.empty() && j <= hold.NTrans; ++j) {
    const TY_BeamTransGirder& girder = hold.TransGirders[static_cast<std::size_t>(j - 1)];
    const std::string girderName = name + "." + indexed("TransGirders", j);
    fault = outside(girderName + ".Node1", girder.Node1, 1, nodes);
    // A half section's girder ends at the mirror of its first node.
    if (fault.empty() && record.FullSection != 0)
      fault = outside(girderName + ".Node2", girder.Node2, 1, nodes);
    if (fault.empty())
      fault = outside(girderName + ".PropsIndex", girder.PropsIndex, 1, static_cast<long>(model.GirderProps.size()));
  }
  return fault;
}
} // namespace

// Returns the text of the first fault found, or an empty string when the input may be used. The
// order of the checks matters: each count is confirmed before a loop runs up to it, and the
// fault.empty() guards stop later checks from indexing with a refused count. A new check belongs
// after those on the values it reads.
std::string globalInputFault(const TY_BeamModel& model, std::span<const TY_ThinWallSection> sections,
                             const HvrGlobalInput& input)
{
  std::string fault = outside("NHolds", model.NHolds, 1, MaxHolds);
  if (fault.empty())
    fault = outside("NSect", model.NSect, 1, MaxBeamSections);
  if (fault.empty())
    fault = missing("Sections", sections.size(), model.NSect);
  if (fault.empty())
    fault = missing("Stations", model.Stations.size(), model.NHolds + 1);
  // Stations must increase strictly, since GPREAD takes each hold's length as the difference of
  // its two stations. For stations 0, 20, 20 the loop stops at s = 3 with "Stations(3) = 20 is not
  // beyond Stations(2) = 20".
  for (int s = 2; fault.empty() && s <= model.NHolds + 1; ++s) {
    const float before = model.Stations[static_cast<std::size_t>(s - 2)], x = model.Stations[static_cast<std::size_t>(s - 1)];
    // Written as a negated comparison so that a NaN at either station is refused too.
    if (!(x > before))
      fault = indexed("Stations", s) + " = " + numberText(x) + " is not beyond " + indexed("Stations", s - 1) + " = " +
              numberText(before);
  }
  if (fault.empty())
    fault = missing("Holds", model.Holds.size(), model.NHolds);
  if (fault.empty())
    fault = missing("HoldSection", model.HoldSection.size(), model.NHolds);
  for (int k = 1; fault.empty() && k <= model.NHolds; ++k)
    fault = outside(indexed("HoldSection", k), model.HoldSection[static_cast<std::size_t>(k - 1)], 1, model.NSect);
  // Zero is allowed here and means that no local stresses are computed; analyseBeam tests for it
  // before subtracting 1.
  if (fault.empty())
    fault = outside("LocalSection", model.LocalSection, 0, model.NSect);
  if (fault.empty())
    fault = outside("NPoint", model.NPoint, 0, MaxLoadPoints);
  if (fault.empty())
    fault = outside("NSegment", model.NSegment, 0, MaxSegments);
  for (int j = 1; fault.empty() && j <= model.NSegment; ++j) {
    const auto& x = model.SegmentX[static_cast<std::size_t>(j - 1)];
    // A segment of zero length is refused as well, and so is one with a NaN end.
    if (!(x[1] > x[0]))
      fault = indexed("SegmentX", j) + " = " + numberText(x[0]) + " to " + numberText(x[1]) + " does not run forward";
  }
  if (fault.empty())
    fault = outside("NLoadCase", model.NLoadCase, 1, MaxLoadCases);
  if (fault.empty())
    fault = outside("NOut", input.NOut, 0, MaxOutputAbscissae);
  for (int p = 2; fault.empty() && p <= input.NOut; ++p) {
    const float before = input.XOut[static_cast<std::size_t>(p - 2)], x = input.XOut[static_cast<std::size_t>(p - 1)];
    // Equal neighbours pass, unlike stations: GPLOCA skips its interpolation between two equal
    // abscissae, so a repeated one causes no division by zero.
    if (x < before)
      fault = indexed("XOut", p) + " = " + numberText(x) + " is before " + indexed("XOut", p - 1) + " = " + numberText(before);
  }
  // Just the first NSect records are examined; the span may hold more, and GPREAD ignores those
  // too.
  for (int k = 1; fault.empty() && k <= model.NSect; ++k) {
    const std::string sectionFault = sectionRecordFault(sections[static_cast<std::size_t>(k - 1)]);
    if (!sectionFault.empty())
      fault = indexed("Sections", k) + "." + sectionFault;
  }
  for (int k = 1; fault.empty() && k <= model.NHolds; ++k)
    fault = holdFault(model, sections, k);
  return fault;
}

namespace {
// The failure texts of the steps, as the message box shows them.
std::string stepText(std::string_view text)
{
  std::string padded(text);
  // Shorter texts are filled with blanks to 52 characters, but resize would also cut a longer one,
  // so a new message has to fit.
  padded.resize(52, ' ');
  return padded;
}

// Copies the records into a fresh BeamWork. Nothing is checked here: the counts and indices must
// have passed globalInputFault. Section and property numbers are shifted to 0-based on the way,
// while node numbers stay 1-based, as cornerDisplacement expects when it subtracts 1.
BeamWork GPREAD(const TY_BeamModel& model, std::span<const TY_ThinWallSection> sections, const HvrGlobalInput& input)
{
  BeamWork work;
  const int stations = model.NHolds + 1;
  work.x.assign(model.Stations.begin(), model.Stations.begin() + stations);
  // Restraints come from the two end stations alone; the codes between them stay 0, meaning free.
  // With 3 holds there are 4 stations and 28 codes: the aft codes fill 0 to 6 and the fore codes
  // 21 to 27. restrainedDofs may still hold the warping of a station in between.
  work.restraintCodes.assign(static_cast<std::size_t>(7 * stations), 0);
  for (std::size_t d = 0; d < 7; ++d) {
    work.restraintCodes[d] = model.AftCodes[d];
    work.restraintCodes[static_cast<std::size_t>(7 * (stations - 1)) + d] = model.ForeCodes[d];
  }
  work.sections.resize(static_cast<std::size_t>(model.NSect));
  for (std::size_t k = 0; k < work.sections.size(); ++k)
    work.sections[k].geometry = geometryOfRecord(sections[k]);
  work.holds.resize(static_cast<std::size_t>(model.NHolds));
  for (std::size_t k = 0; k < work.holds.size(); ++k) {
    const TY_BeamHold& record = model.Holds[k];
    HoldWork& hold = work.holds[k];
    hold.section = model.HoldSection[k] - 1;
    hold.x0 = work.x[k];
    hold.length = work.x[k + 1] - work.x[k];
    hold.diagNode1 = record.DiagNode1;
    hold.diagNode2 = record.DiagNode2;
    hold.longGirders.assign(record.LongGirders.begin(), record.LongGirders.begin() + record.NLong);
    for (int j = 0; j < record.NTrans; ++j) {
      const TY_BeamTransGirder& g = record.TransGirders[static_cast<std::size_t>(j)];
      const TY_GirderProps& props = model.GirderProps[static_cast<std::size_t>(g.PropsIndex - 1)];
      TransverseGirder girder;
      girder.node1 = g.Node1;
      // Where FullSection is 0, holdFault has not checked Node2, so this number must not serve as
      // an index before that case is ruled out.
      girder.node2 = g.Node2;
      girder.inertia = props.Inertia;
      girder.shearArea = props.ShearArea;
      girder.torsionConstant = props.TorsionConstant;
      girder.coefficient = g.Coefficient;
      // Girders keep the record's order, which GPWRIT relies on to return the forces to the right
      // entry.
      hold.transGirders.push_back(girder);
    }
  }
  work.xOut.assign(input.XOut.begin(), input.XOut.begin() + input.NOut);
  return work;
}

// Completes each section in place from the geometry GPREAD stored. It must run before GPTRON,
// which reads the section constants. It stops at the first section that GPUNSZ fails and, unlike
// GPTRON, adds no message itself.
int GPSECT(BeamWork& work)
{
  for (SectionAnalysis& section : work.sections)
    if (GPUNSZ(section) != 0)
      return 1;
  return 0;
}

std::array<double, SectionPropertyCount> sectionProperties(const SectionConstants& s)
{
  // The order here fixes the rows of SectionProperties in the output, so inserting a value would
  // shift every row after it. Removing one without changing SectionPropertyCount would still
  // compile and leave a zero in the last row.
  return {s.A, s.yc, s.zc, s.yT, s.zT, s.yS, s.zS, s.Iyy, s.Izz, s.Iyz, s.IwCorrected, s.J, s.Iw, s.IwRefined, s.kappa};
}

// Spreads the results over three records, narrowed to float: section forces go into the input
// record, corner displacements and girder forces into the model, and the rest into the output.
// Entries beyond the actual counts are not touched, so they keep whatever the caller had there.
void GPWRIT(const BeamWork& work, TY_BeamModel& model, HvrGlobalOutput& output, HvrGlobalInput& input)
{
  for (std::size_t c = 0; c < work.loadCases.size(); ++c) {
    const LoadCaseResults& results = work.loadCases[c];
    for (std::size_t p = 0; p < work.outputs.size(); ++p) {
      for (std::size_t r = 0; r < 8; ++r)
        input.Forces[c][p][r] = static_cast<float>(results.forces[p][r]);
      for (std::size_t r = 0; r < 7; ++r)
        output.Displacements[c][p][r] = static_cast<float>(results.beamDisplacements[p][r]);
    }
    for (std::size_t k = 0; k < work.holds.size(); ++k) {
      TY_BeamHold& hold = model.Holds[k];
      // Eight values per hold: 0 to 2 are corner A's displacements, 3 to 5 corner B's, 6 the
      // absolute change in the diagonal's length and 7 its undeformed length.
      const auto& d = results.diagonals[k];
      for (std::size_t i = 0; i < 3; ++i) {
        hold.AftCorner[c][0][i] = static_cast<float>(d[i]);
        hold.ForeCorner[c][0][i] = static_cast<float>(d[3 + i]);
      }
      output.DiagonalElongation[c][k] = static_cast<float>(d[6]);
      // The undeformed length does not depend on the load case, so each case writes the same value
      // again.
      output.DiagonalLength[k] = static_cast<float>(d[7]);
      // Of the six end forces GPGLOB computes per girder, the first three are returned.
      for (std::size_t j = 0; j < results.girderForces[k].size(); ++j) {
        TY_BeamTransGirder& girder = hold.TransGirders[j];
        girder.Force1[c] = static_cast<float>(results.girderForces[k][j][0]);
        girder.Force2[c] = static_cast<float>(results.girderForces[k][j][1]);
        girder.Force3[c] = static_cast<float>(results.girderForces[k][j][2]);
      }
    }
  }
  for (std::size_t k = 0; k < work.sections.size(); ++k) {
    const auto properties = sectionProperties(work.sections[k].constants);
    for (std::size_t q = 0; q < properties.size(); ++q)
      output.SectionProperties[q][k] = static_cast<float>(properties[q]);
  }
}
} // namespace

int GPTRON(BeamWork& work)
{
  for (HoldWork& hold : work.holds) {
    const SectionAnalysis& section = work.sections[static_cast<std::size_t>(hold.section)];
    const SectionConstants& s = section.constants;
    // GSTRRC has to come first: it settles the hold's shape and its stiffness rc, and GSTRTT and
    // the girder routines below are given that shape. GPGLOB later combines rc and t into the
    // nodal stiffness, so both must be complete when this loop ends.
    if (GSTRRC(s, hold.length, hold.shape, hold.rc) != 0) {
      GPMESS(stepText("GPTRON: ERROR IN GSTRRC: FLEETING BEAM IN DARIRIV"));
      return 1;
    }
    if (GSTRTT(hold.shape, s, hold.length, hold.t) != 0) {
      GPMESS(stepText("GPTRON: ERROR IN GSTRTT: INVERSION"));
      return 1;
    }
    if (!hold.longGirders.empty())
      GSTRLG(hold.shape, section.geometry.halfSection, s, hold.length, hold.longGirders, hold.rc);
    // Every transverse girder stands at the hold's fore station.
    if (!hold.transGirders.empty() && GSTRIT(hold.shape, section, hold.length, hold.transGirders, hold.rc) != 0) {
      GPMESS(stepText("GPTRON: ERROR IN GSTRIT: LENGTH GIRDER EQUAL ZERO"));
      return 1;
    }
  }
  return 0;
}

int analyseBeam(const TY_BeamModel& model, std::span<const TY_ThinWallSection> sections, const HvrGlobalInput& input,
                NumUtil::WindowHandle window, BeamWork& work)
{
  const std::string fault = globalInputFault(model, sections, input);
  if (!fault.empty()) {
    std::string text = "HVR32.DLL - hvr32glo: ";
    text += fault;
    NumUtil::MESSAGEWIN(text);
    return 1;
  }
  // Replaces the whole of work, so loadCases starts empty and the loads pushed below land at the
  // index of their load case. When the input is refused, work is left as it was.
  work = GPREAD(model, sections, input);

  NumUtil::MESSAGESTATUS(window, "Calculating geometric characteristics of the sections ...");
  if (GPSECT(work) != 0)
    return 1;
  NumUtil::MESSAGESTATUS(window, "Calculating holds ...");
  if (GPTRON(work) != 0)
    return 1;
  NumUtil::MESSAGESTATUS(window, "Calculating global characteristics ...");
  // Needs the holds' T from GPTRON, since the output matrices give the state directly from nodal
  // displacements.
  GPCARG(work);
  NumUtil::MESSAGESTATUS(window, "Calculating equivalent nodal loads ...");
  for (int c = 0; c < model.NLoadCase; ++c)
    work.loadCases.push_back(GPLOAD(work, model, c));
  NumUtil::MESSAGESTATUS(window, "Global analysis of the ship beam ...");
  // GPGLOB reports its failures by code and shows nothing, so they are turned into message boxes
  // here.
  switch (GPGLOB(work)) {
  case GlobalFactorisation:
    GPMESS(stepText("GPGLOB: ERROR IN GSCHOL (TRIANGULARIZATION)"));
    return 1;
  case GlobalSubstitution:
    GPMESS(stepText("GPGLOB: ERROR IN GSBKSO (DIVISION BY ZERO)"));
    return 1;
  default:
    break;
  }
  NumUtil::MESSAGESTATUS(window, "Calculating local results ...");
  // The local stresses of the named section are computed, though the
  // torsion program's records have no place for them.
  if (model.LocalSection != 0)
    for (int c = 0; c < model.NLoadCase; ++c)
      GPLOCA(work, work.sections[static_cast<std::size_t>(model.LocalSection - 1)], model.LocalX, c);
  return 0;
}

// The return value runs opposite to the inner steps: -1 for success and 0 for failure. GPWRIT, the
// one step that changes the caller's records, runs last, so after a failure model, input and
// output are as they were passed in.
int hvr32glo(TY_BeamModel& model, std::span<const TY_ThinWallSection> sections, HvrGlobalOutput& output,
             HvrGlobalInput& input, std::string_view folder, NumUtil::WindowHandle window)
{
  NumUtil::MESSAGESTATUS(window, "Initialisations ...");
  // The analysis keeps everything in memory: the folder is only the
  // caller's text.
  std::array<char, 100> folderText{};
  NumUtil::STRINGC2F(folder.data(), folder.size(), folderText);
  BeamWork work;
  if (analyseBeam(model, sections, input, window, work) != 0)
    return 0;
  NumUtil::MESSAGESTATUS(window, "Global stresses results ...");
  GPWRIT(work, model, output, input);
  return -1;
}
} // namespace Hvr32
