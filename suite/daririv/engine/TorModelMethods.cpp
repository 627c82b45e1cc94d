/*
 * Sets up an empty torsion model and brings the section of each hold into memory, computed and
 * checked. ComputeSections walks the holds in ascending order through ComputeHold, then sets the
 * rule values and the ship geometry. Its SectionsComputed flag makes further calls return at once,
 * so code that changes the model has to clear it, as TorEdit's RecordChange does. Problems with a
 * hold go to the message list and do not stop the walk.
 */
#include "TorModelMethods.h"

#include "CRuleKernel.h"
#include "DaririvRecord.h"
#include "DaririvState.h"
#include "DatabaseError.h"
#include "DrawingRecords.h"
#include "FIke2.h"
#include "GrKesp_Geometry.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "Mgeneral.h"
#include "SectionMap.h"
#include "ShipGeometry.h"
#include "TorMethod.h"
#include "ZqUtil32.h"

#include <algorithm>
#include <utility>

namespace {
// The database section of a map index: the entry's own item number, since
// the list holds the section items only and other items may come first.
std::int16_t mappedSectionItem(const DaririvModel& model, std::int16_t index)
{
  // An index outside the list gives 0, which ComputeHold takes as "not found".
  if (index < 1 || index > SuiteList::upperBound(model.DatabaseSections))
    return 0;
  return model.DatabaseSections[static_cast<std::size_t>(index)].Item;
}

// The section of the item read and computed into a record of its own: a read
// that fails leaves the hold's section as it was and says why.
bool readHoldSection(const std::string& path, std::int16_t item, const BsdRecord& bsd, SectionRecord& into)
{
  SectionRecord read;
  try {
    bool quiet = true;
    // The read counts as failed only when the result is not positive and no panels arrived; a
    // record with panels is still used.
    if (FIke2::ReadSection(path, item, read, true, quiet) <= 0.0f && read.NPanels < 1)
      return false;
  } catch (const DatabaseError& failure) {
    MHyperShared::TraceMessage(std::string(failure.what()));
    return false;
  }
  MCompute::ComputeSection(read, bsd);
  GrKesp::QuickCompute(read, ViewOptions{});
  into = std::move(read);
  return true;
}
} // namespace

void TorMethod::NewModel(Daririv::ProgramState& state)
{
  // The reset comes first, so that the name and the ID go into the emptied model. The undo copy is
  // not touched here; TorEdit::ForgetUndo clears that.
  ResetModel(state.Model, state.DatabasePath);
  state.Model.Name = NewModelName;
  state.Model.ID = ZqUtil32::GenerateID();
  state.SectionsComputed = false;
  state.RunOutputValid = false;
  // A model without results has none waiting to be saved, nor any in the
  // database to lose.
  state.ResultsUnsaved = false;
  state.SavedWithResults = false;
  state.ResultsHeld.reset();
}

void TorMethod::ComputeSections(Daririv::ProgramState& state)
{
  if (state.SectionsComputed)
    return;
  DaririvModel& model = state.Model;
  const std::int32_t holds = SuiteList::upperBound(model.Holds);
  for (std::int32_t i = 1; i <= holds; ++i) {
    // The ascending order matters: a hold can borrow a section only from a hold before it, which
    // must have been loaded by then.
    ComputeHold(state, i);
    if (i > 1)
      model.Holds[static_cast<std::size_t>(i)].Xst = model.Holds[static_cast<std::size_t>(i - 1)].Xend;
  }
  // Both rule values depend on the ship's data in Bsd alone, but they are renewed only when this
  // function runs past its flag.
  model.CwRule = static_cast<float>(CRuleKernel::WaterplaneCoefficient(state.Bsd.Sd[9]));
  model.HRule = static_cast<float>(CRuleKernel::DaririvWaveHeight(state.Bsd.Sd[1]));
  ShipDraw::ComputeShipGeometry(model, state.Bsd, false);
  // Set last, so that an exception on the way leaves the flag clear and the next call starts over.
  state.SectionsComputed = true;
}

void TorMethod::ComputeHold(Daririv::ProgramState& state, std::int32_t i)
{
  DaririvModel& model = state.Model;
  if (i < 1 || i > SuiteList::upperBound(model.Holds))
    return;
  DaririvHold& hold = model.Holds[static_cast<std::size_t>(i)];
  const std::string label = HoldLabel(i);

  // A hold already loaded skips the reading but still goes through the checks below. One that
  // failed to load stays unmarked and is tried again on the next run.
  if (hold.SectionLoaded == SuiteFalse) {
    // The index is a place in the model's list, the item a number in the database; entry 2 may
    // well be item 5.
    const std::int16_t index = SectionMap::FindSection(model.DatabaseSections, hold.SectionID);
    const std::int16_t item = mappedSectionItem(model, index);
    if (item > 0) {
      hold.SectionName = model.DatabaseSections[static_cast<std::size_t>(index)].Name;
      // The search stops at i - 1, so that the hold cannot find itself. With holds 1 and 3 on item
      // 5, hold 1 reads the section and hold 3 copies it.
      const std::int32_t j = FindHoldWithSection(model, item, i - 1);
      bool loaded = false;
      if (j >= 1 && model.Holds[static_cast<std::size_t>(j)].SectionLoaded != SuiteFalse) {
        // The same section once in memory serves every hold on it.
        hold.Section = model.Holds[static_cast<std::size_t>(j)].Section;
        loaded = true;
      } else {
        loaded = readHoldSection(state.DatabasePath, item, state.Bsd, hold.Section);
      }
      if (loaded) {
        // The item number is stored only once the section is in memory, and later holds search by
        // it.
        hold.SectionNo = item;
        hold.SectionLoaded = SuiteTrue;
      }
    } else if (!hold.SectionID.empty() && !hold.SectionName.empty()) {
      MHyperShared::TraceMessage(std::string("Section \u00A4 not found !"), {hold.SectionName});
    }
  }

  if (hold.Section.NPanels < 1)
    MHyperShared::TraceMessage(std::string("No section data for \u00A4"), {label});
  // This also catches limits in reverse order: from 40 to 38 the difference is -2.
  if (hold.Xend - hold.Xst < 0.001f)
    MHyperShared::TraceMessage(std::string("Bad x limit for \u00A4"), {label});
  const std::int32_t beams = SuiteList::upperBound(hold.TransBeams);
  for (std::int32_t k = 1; k <= beams; ++k) {
    const NodeRef& start = hold.TransBeams[static_cast<std::size_t>(k)].StartNode;
    // A 0 in either index counts as no start node.
    if (start.Ipan == 0 || start.Inod == 0)
      MHyperShared::TraceMessage(std::string("No start node for \u00A4 in \u00A4"), {BeamLabel(k), label});
  }
}

std::int32_t TorMethod::FindHoldWithSection(const DaririvModel& model, std::int16_t sectionNo, std::int32_t lastHold)
{
  // A lastHold beyond the list is cut to its end: 9 with four holds searches 1 to 4.
  const std::int32_t last = std::min<std::int32_t>(lastHold, SuiteList::upperBound(model.Holds));
  for (std::int32_t j = 1; j <= last; ++j)
    if (model.Holds[static_cast<std::size_t>(j)].SectionNo == sectionNo)
      return j;
  return 0;
}

std::string TorMethod::HoldLabel(std::int32_t hold)
{
  return "Hold " + std::to_string(hold);
}

std::string TorMethod::BeamLabel(std::int32_t beam)
{
  return "Beam " + std::to_string(beam);
}

std::vector<Mgeneral::VersionCheck> TorMethod::VersionChecks()
{
  return Mgeneral::TorsionProgramChecks();
}

bool TorMethod::CheckVersions(const ConfigSettings& config)
{
  return Mgeneral::CheckExtensionVersions(config, VersionChecks());
}
