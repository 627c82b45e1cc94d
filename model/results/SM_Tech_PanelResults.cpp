#include "SM_Tech_PanelResults.h"

#include "SM_Registry.h"

SM_DEFINE_TECH_KIND(SM_Tech_PanelResults, PanelResults)
