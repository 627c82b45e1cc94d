#include "SM_Tech_TransvStiffResults.h"

#include "SM_Registry.h"

SM_DEFINE_TECH_KIND(SM_Tech_TransvStiffResults, TransvStiffResults)
