#include "SM_Tech_SectionResults.h"

#include "SM_Registry.h"

SM_DEFINE_TECH_KIND(SM_Tech_SectionResults, SectionResults)

SM_Tech_SectionResults::~SM_Tech_SectionResults() = default;
