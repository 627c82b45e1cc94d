/*
 * The drawing switches and the grid spacing move between one section of the settings file and the
 * view dialog. The file holds the grid as a single number, where 0 means off; reading splits it
 * into a tick and a spacing, and writing joins the two again.
 */
#include "DLL_GrKesp.h"
#include "KespIni.h"
#include "SettingsValues.h"
#include "SuiteProgram.h"
#include "Vbrt.h"

namespace {
// Catalogue numbers of the section, keys and number pattern.
enum : int { DisplayAlways = 306, FirstSwitchKey = 500, GridKey = 520, NumberPatternText = 801 };
} // namespace

void KespIni::ReadViewOptions(const std::string& file, ViewDialogControls& dialog, std::int16_t& busy)
{
  busy = -1;
  const std::string section = DLL_GrKesp::GetResString(DisplayAlways);
  // Switch i takes catalogue text 500 + i as its key, so more than 20 switches would run into
  // GridKey at 520.
  for (std::size_t i = 0; i < dialog.OP_View.size(); ++i)
    dialog.OP_View[i] = SettingsValues::integer(section, DLL_GrKesp::GetResString(FirstSwitchKey + static_cast<int>(i)), 0, file);
  const auto grid = static_cast<float>(SettingsValues::number(section, DLL_GrKesp::GetResString(GridKey), "0", file));
  dialog.OP_Grid = grid != 0.0f ? 1 : 0;
  dialog.FTX_Grid = grid;
  SuiteProgram::state().GridSpacing = grid;
  busy = 0;
}

void KespIni::WriteViewOptions(const std::string& file, const ViewDialogControls& dialog)
{
  const std::string section = DLL_GrKesp::GetResString(DisplayAlways);
  SettingsValues::Writes writes(file);
  for (std::size_t i = 0; i < dialog.OP_View.size(); ++i)
    writes.write(section, DLL_GrKesp::GetResString(FirstSwitchKey + static_cast<int>(i)),
                          Vbrt::format(static_cast<std::int32_t>(dialog.OP_View[i]), "0"));
  // The grid spacing when the grid box is ticked, else 0 ("0.0").
  const float grid = dialog.FTX_Grid * static_cast<float>(dialog.OP_Grid);
  // A spacing of 2.5 with the box unticked is stored as 0, so the next read shows 0 and not 2.5.
  writes.write(section, DLL_GrKesp::GetResString(GridKey), Vbrt::format(grid, DLL_GrKesp::GetResString(NumberPatternText)));
  writes.commit();
}
