/*
 * Ties the shared preferences dialog to the program's live state: the host holds pointers into
 * that state, not copies, so the dialog works on the settings in use.
 */
#include "BhaPreferences.h"

#include "BhaProgram.h"
#include "BhaProgramControls.h"

PreferencesHost BhaPreferences::Host()
{
  BhaProgram::State& state = BhaProgram::state();
  PreferencesHost host;
  host.config = &state.Config;
  host.screenView = &state.View;
  host.settingsFile = BhaProgram::SettingsFile;
  host.refreshViews = [] { BhaProgramControls::RefreshDrawing(); };
  return host;
}

bool BhaPreferences::ShowPreferences(QWidget* parent)
{
  FM_Pref dialog(Host(), parent);
  BhaProgram::showModal(dialog);
  return dialog.result() == QDialog::Accepted;
}
