// The run of the global analysis on the program's model, and its results.

#include "TorRunHvr.h"

#include "BsdRecord.h"
#include "DaririvState.h"
#include "FIBulbData.h"
#include "Hvr32Global.h"
#include "MHyperShared.h"

#include <exception>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace {
// Splits the text at its newlines, so a refusal with several reasons becomes one message entry per
// reason. An empty text adds no entry.
void torRunReport(const std::string& text)
{
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    MHyperShared::AddMessageLine(line);
}

// Shared ending of a refused and of a failed run. Only the held results and the flags are reset:
// the numbers in TorResults and HvrGlobalOutput stay in the model, so readers must go by
// HasResults.
void torRunFailed(Daririv::ProgramState& state)
{
  state.ResultsHeld.reset();
  state.Model.HasResults = SuiteFalse;
  state.Model.StressesComputed = SuiteFalse;
  state.ResultsUnsaved = false;
  state.RunOutputValid = false;
  MHyperShared::SetStatusText("");
}

std::string torRunScratchFolder()
{
  // The overload with an error code reports failure without throwing, so a missing temporary
  // folder leads to the fallback below.
  std::error_code error;
  std::string folder = std::filesystem::temp_directory_path(error).string();
  if (error || folder.empty())
    return "/tmp/";
  // The result ends with a slash in each case: "/var/tmp" becomes "/var/tmp/".
  return folder.back() == '/' ? folder : folder + "/";
}

// The analysis's output in the model's own blocks: per load case and
// station the displacements, per hold the hatch diagonal, per section its
// constants.
void torRunKeepOutput(const Hvr32::HvrGlobalOutput& out, ::HvrGlobalOutput& kept)
{
  // The kept arrays count from 1 and the output's from 0. Stations puts the load cases one after
  // another, 50 places each: the first station of the second case (c = 1, k = 0) goes to 51.
  kept = ::HvrGlobalOutput{};
  for (std::size_t c = 0; c < static_cast<std::size_t>(Hvr32::MaxLoadCases); ++c)
    for (std::size_t k = 0; k < static_cast<std::size_t>(Hvr32::MaxOutputAbscissae); ++k)
      kept.Stations[c * 50 + k + 1] = out.Displacements[c][k];
  for (std::size_t h = 0; h < 20; ++h) {
    kept.Elongation1[h + 1] = out.DiagonalElongation[0][h];
    kept.Elongation2[h + 1] = out.DiagonalElongation[1][h];
    kept.Elongation3[h + 1] = out.DiagonalElongation[2][h];
    kept.HatchLength[h + 1] = out.DiagonalLength[h];
    const auto& q = out.SectionProperties;
    kept.Area[h + 1] = q[0][h];
    kept.YG[h + 1] = q[1][h];
    kept.NeutralAxis[h + 1] = q[2][h];
    kept.TorsionY[h + 1] = q[3][h];
    kept.TorsionZ[h + 1] = q[4][h];
    kept.ShearY[h + 1] = q[5][h];
    kept.ShearZ[h + 1] = q[6][h];
    kept.InertiaGz[h + 1] = q[7][h]; // ∫y² dA
    kept.InertiaGy[h + 1] = q[8][h]; // ∫z² dA
    kept.ProductOfInertia[h + 1] = q[9][h];
    kept.Warping[h + 1] = q[10][h];
    kept.SaintVenant[h + 1] = q[11][h];
  }
}
} // namespace

bool TorRunHvr::RunDaririv(Daririv::ProgramState& state, NumUtil::WindowHandle statusWindow, const std::string& bulbFolder,
                           std::string* refusal)
{
  // A refusal is said in the message list and handed back whole, so that the
  // caller can show it in a box too.
  const auto refuse = [&state, refusal](const std::string& why) {
    torRunReport(why);
    torRunFailed(state);
    if (refusal)
      *refusal = why;
    return false;
  };
  // Cleared at the start, so a text left by an earlier call cannot pass for a refusal of this one.
  if (refusal)
    refusal->clear();
  const std::string reason = RunRefusal(state);
  if (!reason.empty())
    return refuse(reason);
  CRuleKernel::SetYoungModulus(state.Bsd);

  Hvr32::TY_BeamModel beam;
  std::vector<Hvr32::TY_ThinWallSection> sections;
  Hvr32::HvrGlobalInput input;
  std::string fault;
  // Reading the bulb table and converting the model may both throw; a standard exception becomes a
  // refusal with its own text.
  try {
    BulbTable bulbs;
    if (bulbFolder.empty())
      FIBulbData::LoadBulbData(bulbs, state.Bsd);
    else
      FIBulbData::LoadBulbData(bulbs, state.Bsd, bulbFolder);
    if (!ConvertModel(state.Model, beam, sections, input, bulbs, state.Bsd, fault))
      return refuse(fault);
  } catch (const std::exception& e) {
    return refuse(e.what());
  }
  // What the analysis would refuse is said here in the message list, naming
  // its field.
  fault = Hvr32::globalInputFault(beam, sections, input);
  if (!fault.empty())
    return refuse(fault);

  MHyperShared::SetStatusText("Running calculation");
  Hvr32::HvrGlobalOutput output;
  const int r = Hvr32::hvr32glo(beam, sections, output, input, torRunScratchFolder(), statusWindow);
  // Zero means the analysis failed. `refusal` stays empty here, which tells this case from a
  // refusal.
  if (r == 0) {
    torRunFailed(state);
    return false;
  }

  const OutputStations stations = PlaceOutputStations(state.Model);
  TorResults& results = state.Model.TorResults;
  results = TorResults{};
  results.NX = stations.NX;
  results.Xout = stations.Xout;
  results.aXout = stations.aXout;
  // The index order is reversed and shifted by one: Values[2][10][3] takes Forces[2][9][1]. The
  // forces come back in `input`, not in `output`.
  for (std::size_t kind = 1; kind <= static_cast<std::size_t>(TorResults::Kinds); ++kind)
    for (std::size_t k = 1; k <= static_cast<std::size_t>(stations.NX); ++k)
      for (std::size_t c = 1; c <= static_cast<std::size_t>(TorResults::Cases); ++c)
        results.Values[kind][k][c] = input.Forces[c - 1][k - 1][kind - 1];
  torRunKeepOutput(output, state.Model.HvrGlobalOutput);
  // `beam` is given away here and must not be read afterwards.
  state.BeamModel = std::move(beam);
  state.ResultsHeld.reset();
  state.Model.HasResults = SuiteTrue;
  // Stresses computed from an earlier run do not belong to the new forces.
  state.Model.StressesComputed = SuiteFalse;
  state.ResultsUnsaved = true;
  state.RunOutputValid = true;
  MHyperShared::SetStatusText("");
  return true;
}
