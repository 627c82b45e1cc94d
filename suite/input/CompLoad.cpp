/*
 * Edits the compartments of the program's section and gives the current one a new node circuit.
 * The list starts at index 1 and its length is held twice, in NComp and in the array, so both must
 * change together. A circuit entry goes through ReadCircuit first, and only an accepted one
 * reaches the undo step, the node list, the contour, the centroid and the check, in that order.
 * Each of these steps uses what the one before it left.
 */
#include "CompLoad.h"

#include "CtrlPhg.h"
#include "DLL_GrKesp.h"
#include "GrKesp_Geometry.h"
#include "KespInState.h"
#include "MCCComp.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Mkespin.h"
#include "Vbrt.h"

#include <regex>
#include <sstream>

namespace {
constexpr int CompartmentCircuitChangeText = 977;
constexpr int NewCompartmentNameText = 269;
constexpr int WrongCompartmentText = 1030;

// A whole token of digits, with a sign and decimals: "12abc", "1e2" or
// "&H10" would otherwise be read as some other node.
bool isCircuitNodeNumber(const std::string& token)
{
  // Built once, on first use. The whole token must match: "+12", "12." and ".5" pass, a lone sign
  // or point does not.
  static const std::regex number(R"([+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+))");
  return std::regex_match(token, number);
}

std::string circuitRefused(const std::string& why)
{
  std::string text = "Node circuit refused: ";
  text += why;
  return text;
}
} // namespace

CompartmentRecord* CompLoad::CurrentCompartment()
{
  SectionRecord& section = Kespin::state().Section;
  const int c = section.CurComp;
  // CurComp is checked against the count and against the array, since either could be the smaller.
  // The pointer leads into the array and is lost when that array is reallocated.
  if (c < 1 || c > section.NComp || static_cast<std::size_t>(c) >= section.Compartments.size())
    return nullptr;
  return &section.Compartments[static_cast<std::size_t>(c)];
}

void CompLoad::AddCompartment()
{
  SectionRecord& section = Kespin::state().Section;
  // The append raises NComp, so the new count is also the index of the new compartment.
  CompartmentRecord& added = SuiteList::append(section.NComp, section.Compartments);
  section.CurComp = section.NComp;
  added.Name = DLL_GrKesp::FormatRes(NewCompartmentNameText, {static_cast<int>(section.NComp)});
  added.Type = 1;     // Tank
  added.MainDest = 1; // Ballast
  added.UseCalcYZ = SuiteTrue;
  added.UseCalcRoll = SuiteTrue;
  added.VcoG[5] = section.Main.SectX;
  CtrlPhg::RefreshObjectForm();
}

void CompLoad::DeleteCompartment()
{
  SectionRecord& section = Kespin::state().Section;
  if (section.NComp < 1)
    return;
  RemoveCompartmentAt(section.Compartments, section.CurComp, section.NComp);
  // With 3 compartments, deleting the third leaves a count of 2 and makes the second current;
  // deleting the second keeps index 2, now the former third. Deleting the only one gives 0, which
  // CurrentCompartment answers with null.
  if (section.CurComp > section.NComp)
    section.CurComp = section.NComp;
  CtrlPhg::RefreshObjectForm();
}

void CompLoad::RemoveCompartmentAt(std::vector<CompartmentRecord>& compartments, int n, std::int16_t& count)
{
  if (n < 1 || n > count || static_cast<std::size_t>(n) >= compartments.size())
    return;
  // Later entries move down by one. Element 0 stays in place because n is at least 1.
  compartments.erase(compartments.begin() + n);
  SuiteList::resize(count, compartments, static_cast<std::int16_t>(count - 1));
}

std::optional<std::vector<NodeRef>> CompLoad::ReadCircuit(const SectionRecord& section, const std::string& text, std::string& refusal)
{
  refusal.clear();
  std::istringstream tokens(text);
  // Element 0 is a placeholder, so the first node read gets index 1.
  std::vector<NodeRef> circuit(1);
  std::string token;
  while (tokens >> token) {
    if (!isCircuitNodeNumber(token)) {
      refusal = circuitRefused("\"" + token + "\" is not a node number");
      return std::nullopt;
    }
    const double value = Vbrt::val(token);
    // Tested while still a double, before the conversion to 16 bits, which a large number would
    // not fit. 499.4 passes and 499.5 is refused.
    if (value >= NodeNumberLimit - 0.5) {
      refusal = circuitRefused("\"" + token + "\" is " + std::to_string(NodeNumberLimit) + " or more");
      return std::nullopt;
    }
    std::int16_t p = 0, j = 0;
    // Zero and negative values become 0 and are refused below without a search.
    const std::int16_t number = value > 0.0 ? Vbrt::toInteger(value) : std::int16_t(0);
    if (number < 1 || !GrKesp::RelNode(section.Panels, section.NPanels, number, p, j)) {
      refusal = circuitRefused("no node \"" + token + "\"");
      return std::nullopt;
    }
    circuit.push_back(MCompute::MakeNodeRef(p, j));
  }
  // Only the placeholder is there, so the text held no token. The refusal stays empty, which is
  // how the caller tells this from a refused entry.
  if (circuit.size() == 1)
    return std::nullopt;
  return circuit;
}

bool CompLoad::SetNodeCircuit(const std::string& text)
{
  Kespin::State& s = Kespin::state();
  SectionRecord& section = s.Section;
  CompartmentRecord* compartment = CurrentCompartment();
  if (!compartment)
    return false;
  std::string refusal;
  const std::optional<std::vector<NodeRef>> circuit = ReadCircuit(section, text, refusal);
  // Nothing has been changed yet, so a refused entry leaves no undo step behind.
  if (!refusal.empty()) {
    MHyperShared::TraceMessage(refusal);
    CtrlPhg::RefreshCompartmentForm();
    Kespin::setFilling(false);
    return false;
  }
  // Saved before the first change, so that undoing brings back the old circuit.
  Mkespin::SaveUndo(DLL_GrKesp::GetResString(CompartmentCircuitChangeText));
  // Looked up again, because the earlier pointer would dangle if the array had been rebuilt in the
  // meantime.
  compartment = CurrentCompartment();
  // An empty text keeps the old nodes, but the contour is still rebuilt and the entry counts as
  // taken.
  if (circuit)
    compartment->Np = *circuit;
  // A circuit of fewer than two nodes builds no contour: the old one must
  // not stay drawn.
  compartment->Contour.clear();
  MCCComp::BuildContour(section, *compartment, compartment->Contour, false);
  // Comes after the contour is rebuilt, and only for a compartment that uses computed values;
  // otherwise its stored ones are left alone.
  if (compartment->UseCalcYZ != SuiteFalse)
    MCCComp::ComputeCentroid(section, *compartment, true);
  // A wrong compartment is only reported: the new circuit stays and the result is still true.
  if (MCCComp::CheckCompartment(section, *compartment) == MCCComp::Wrong)
    MHyperShared::TraceMessage(WrongCompartmentText, {static_cast<int>(section.CurComp), compartment->Name, section.Main.Name});
  Mkespin::RefreshViews();
  return true;
}
