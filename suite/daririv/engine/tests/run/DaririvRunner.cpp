/*
 * Runs one torsion calculation from start to end on a single program state. Execute passes that
 * state through LoadModel, TorRunHvr::RunDaririv and PrintResults in this order, since each step
 * reads what the one before left in it; saving comes last and is optional. A failure travels as
 * text in `error` beside a false or non-zero return.
 */
#include "DaririvRunner.h"

#include "FIke2.h"
#include "FiBSD2000.h"
#include "MCompute.h"
#include "MHyperShared.h"
#include "NearestRounding.h"
#include "Outils.h"
#include "SectionMap.h"
#include "SuiteProgram.h"
#include "TorRunHvr.h"

#include <charconv>
#include <cstdio>
#include <exception>

namespace {
// The whole text must be the number: for "12a" from_chars reads 12 but stops at the "a", so p is
// not `end` and the text is refused. Empty text and values beyond int come back with an error
// code.
bool runnerInteger(const std::string& text, int& value)
{
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc{} && p == end;
}

// All six values go to snprintf as doubles, and those the format does not use are ignored. A
// format may therefore hold floating conversions only, which is why station numbers print with
// %7.0f. Text beyond 199 characters is cut.
std::string runnerLine(const char* format, double a, double b = 0, double c = 0, double d = 0, double e = 0, double f = 0)
{
  char line[200];
  std::snprintf(line, sizeof line, format, a, b, c, d, e, f);
  return line;
}
} // namespace

bool DaririvRunner::Parse(const std::vector<std::string>& args, Arguments& parsed, std::string& error)
{
  // Clears BulbFolder too, so a caller has to set that after parsing.
  parsed = Arguments{};
  std::vector<std::string> positional;
  for (const std::string& a : args) {
    if (a == "/mil" || a == "/MIL")
      parsed.Military = true;
    else if (a == "--save")
      parsed.Save = true;
    else if (a.rfind("--", 0) == 0) {
      error = "unknown option " + a;
      return false;
    } else
      positional.push_back(a);
  }
  // An item such as "-3" has one dash, so it passes the option test above as a positional and is
  // refused here by the lower bound.
  if (positional.size() != 2 || !runnerInteger(positional[1], parsed.Item) || parsed.Item < 1) {
    error = "a database and a torsion model item number are needed";
    return false;
  }
  parsed.Database = positional[0];
  return true;
}

bool DaririvRunner::LoadModel(const std::string& database, int item, Daririv::ProgramState& state, std::string& error)
{
  try {
    if (!Outils::FileExist(database)) {
      error = "cannot open " + database;
      return false;
    }
    FiBSD2000::ReadBsdFromDatabase(database, state.Bsd);
    // The model is built locally and moved into the state at the end, so a failure on the way
    // leaves state.Model as it was. The ship data is already replaced by then.
    DaririvModel model;
    if (FIke2::ReadDaririv(database, item, model) != 0.0f || model.Holds.empty()) {
      error = "item " + std::to_string(item) + " of " + database + " is no torsion model";
      return false;
    }
    state.DatabasePath = database;
    state.ItemNumber = item;
    SectionMap::Build(database, model.DatabaseSections);
    for (std::size_t i = 1; i < model.Holds.size(); ++i) {
      DaririvHold& hold = model.Holds[i];
      const std::int16_t index = SectionMap::FindSection(model.DatabaseSections, hold.SectionID);
      // A hold whose ID has no section in the database is no error: it keeps what the item gave
      // it.
      if (index < 1)
        continue;
      hold.SectionNo = model.DatabaseSections[static_cast<std::size_t>(index)].Item;
      hold.SectionName = model.DatabaseSections[static_cast<std::size_t>(index)].Name;
      // Finds an earlier loaded hold on the same section. With section numbers 4, 7, 4 the third
      // hold stops at 1 and copies; the second runs up to itself and reads the database.
      std::size_t earlier = 1;
      while (earlier < i && !(model.Holds[earlier].SectionLoaded && model.Holds[earlier].SectionNo == hold.SectionNo))
        ++earlier;
      if (earlier < i)
        hold.Section = model.Holds[earlier].Section;
      else {
        bool quiet = true;
        FIke2::ReadSection(database, hold.SectionNo, hold.Section, true, quiet);
        // Needs the ship data read above. Later holds copy the section after this step, so they
        // get the computed values as well.
        MCompute::ComputeSection(hold.Section, state.Bsd);
      }
      hold.SectionLoaded = SuiteTrue;
    }
    state.Model = std::move(model);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  return true;
}

void DaririvRunner::PrintResults(const Daririv::ProgramState& state, std::ostream& out)
{
  NearestRounding nearest;
  static const char* const caseNames[] = {"Wave 60 deg.", "Wave 120 deg.", "Non uniform distribution of cargo (containers)"};
  const TorResults& r = state.Model.TorResults;
  for (std::size_t c = 1; c <= static_cast<std::size_t>(TorResults::Cases); ++c) {
    out << "Load case " << c << ": " << caseNames[c - 1] << '\n';
    out << "  station       x (m) end   horiz shear (kN)    torque (kN.m)  bimoment (kN.m2)     twist (rad)\n";
    for (std::size_t k = 1; k <= static_cast<std::size_t>(r.NX); ++k) {
      const auto& v = r.Values;
      // The twists lie in one flat list with 50 places per load case, counted from 1: station 3 of
      // case 2 is at 53.
      const float twist = state.Model.HvrGlobalOutput.Stations[(c - 1) * 50 + k][3];
      out << runnerLine("  %7.0f %11.4f %3.0f", double(k), r.Xout[k], r.aXout[k])
          << runnerLine(" %18.6g %16.6g %17.6g", v[2][k][c], double(v[4][k][c]) + double(v[5][k][c]), v[8][k][c])
          << runnerLine(" %15.6g\n", twist);
    }
  }
  const Hvr32::TY_BeamModel& beam = state.BeamModel;
  const ::HvrGlobalOutput& g = state.Model.HvrGlobalOutput;
  out << "Section constants (m)\n";
  for (std::size_t s = 1; s <= static_cast<std::size_t>(beam.NSect); ++s) {
    std::string holds;
    // HoldSection counts holds from 0 but holds section numbers from 1, hence the h + 1 in the
    // printed list.
    for (std::size_t h = 0; h < beam.HoldSection.size(); ++h)
      if (beam.HoldSection[h] == static_cast<std::int16_t>(s))
        holds += (holds.empty() ? "" : ", ") + std::to_string(h + 1);
    out << "section " << s << " (holds " << holds << ")\n";
    out << runnerLine("  area %.6g, centre of gravity y %.6g, neutral axis %.6g\n", g.Area[s], g.YG[s], g.NeutralAxis[s]);
    out << runnerLine("  torsion centre y %.6g z %.6g, shear centre y %.6g z %.6g\n", g.TorsionY[s], g.TorsionZ[s], g.ShearY[s],
                      g.ShearZ[s]);
    out << runnerLine("  inertia Gz %.6g, Gy %.6g, product %.6g\n", g.InertiaGz[s], g.InertiaGy[s], g.ProductOfInertia[s]);
    out << runnerLine("  warping %.6g, Saint Venant %.6g\n", g.Warping[s], g.SaintVenant[s]);
  }
}

int DaririvRunner::Execute(const Arguments& arguments, Daririv::ProgramState& state, std::ostream& out, std::string& error)
{
  SuiteProgram::state().MilitaryMode = arguments.Military;
  if (!LoadModel(arguments.Database, arguments.Item, state, error))
    return 1;
  // Comes before the run so that the messages gathered below are those of this calculation.
  MHyperShared::ResetMainWindow();
  if (!TorRunHvr::RunDaririv(state, 0, arguments.BulbFolder)) {
    error.clear();
    for (const std::string& line : MHyperShared::mainWindow().Messages)
      error += line + "\n";
    // Ends with a newline like the joined messages, so that the pop_back below takes off a newline
    // in either case and never meets an empty string.
    if (error.empty())
      error = "the calculation failed\n";
    error.pop_back();
    return 2;
  }
  // Printed before saving, so the results are out even when the save fails.
  PrintResults(state, out);
  if (arguments.Save) {
    try {
      // An empty return counts as a failed save, just as an exception does; the unsaved mark is
      // cleared only past both.
      if (FIke2::SaveDaririv(arguments.Database, state.Model, arguments.Item, false, true).empty()) {
        error = "the model was not saved";
        return 1;
      }
    } catch (const std::exception& e) {
      error = e.what();
      return 1;
    }
    state.ResultsUnsaved = false;
  }
  return 0;
}
