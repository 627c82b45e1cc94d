#pragma once
// The procedures on the toolbars of the docked object forms: the indexed
// toolbar (ZqToolbar) and the toolbar of two-state actions (QToolBar whose
// checkable actions are its buttons).

class QToolBar;
class ZqToolbar;

namespace ToolBarTools {
// Every button enabled (or disabled), then the pending events run.
void EnableButtons(ZqToolbar& toolbar, bool value = true);
// True when no button is pressed.
bool NoButtonPressed(const ZqToolbar& toolbar);
// Every pressed button released; the handlers it triggers find the busy
// flag set and do nothing. The busy flag is then as it was.
void ReleaseButtons(QToolBar& toolbar);
void ReleaseButtons(ZqToolbar& toolbar);
} // namespace ToolBarTools
