#pragma once
// Small helpers several rule managers share: the walks over every load case
// and loading condition, in the two orders the managers fill their tables,
// and over the two sides of an element, the table sizes, the mark of a
// pressure not computed, and the warning a manager appends to the message log
// without stopping, as a text or through the logger's warning exception.

#include "ML_Tracklog.h"
#include "SM_GeomYZ.h"
#include "SM_Tech.h"
#include "__mlException.h"

#include <string>
#include <utility>

class SM_Tech_Compartment;
class SM_Tech_LongStiffener;

namespace KVB_ManagerHelpers
{
inline constexpr int nbLca = SM_Tech::nbLoadCases;
inline constexpr int nbLco = SM_Tech::nbLoadingConds;

// A pressure of a case that was not computed.
inline constexpr double NotComputed = -SM_GeomYZ::Inf;

// Calls f(lca, lco) for every case, load case outer, loading condition inner.
template <class F> void forEachLoadCaseAndCond(F f)
{
  for (int lca = 0; lca < nbLca; ++lca)
    for (int lco = 0; lco < nbLco; ++lco)
      f(SM_Tech::extLoadCase_e(lca), SM_Tech::extLoadingCond_e(lco));
}

// Calls f(lca, lco) for every case, loading condition outer, load case inner.
template <class F> void forEachCondAndLoadCase(F f)
{
  for (int lco = 0; lco < nbLco; ++lco)
    for (int lca = 0; lca < nbLca; ++lca)
      f(SM_Tech::extLoadCase_e(lca), SM_Tech::extLoadingCond_e(lco));
}

// Calls f(compartment, left): the left compartment with true, then the right
// one with false.
template <class F> void forEachSide(const std::pair<SM_Tech_Compartment*, SM_Tech_Compartment*>& lr, F f)
{
  f(lr.first, true);
  f(lr.second, false);
}

inline void appendWarning(const char* text)
{
  ML_Tracklog::GetInstance()->AppendWarning(text, false);
}

// A member's cause as the engineer reads it: the words of a refusal without
// the name of the routine that refused ("... in SM_Tech_X::y", "... in
// w_R_Net_vect calculation"), which means nothing to him.
inline std::string inEngineerWords(std::string text)
{
  const std::size_t at = text.rfind(" in ");
  if (at == std::string::npos)
    return text;
  const std::string where = text.substr(at + 4);
  const bool routine = where.find("::") != std::string::npos || where.find('_') != std::string::npos ||
                       where.find("calculation") != std::string::npos || where.find("constructor") != std::string::npos;
  if (routine)
    text.erase(at);
  return text;
}

// The compartment that holds the stiffener's profile (its compartmentIn). A
// profile that lies in none (on the boundary of two compartments, or
// outside all of them) is refused with what to mend, in the engineer's
// words: where the stiffener stands, the compartments around it, the side
// its profile stands on.
SM_Tech_Compartment* compartmentOf(const SM_Tech_LongStiffener& stiffener);

// The same warning, posted through the logger's warning exception.
inline void logWarning(const std::string& text)
{
  (ML::__mlException<ML::__mlWarning>() << text).log();
}
} // namespace KVB_ManagerHelpers
