#pragma once
// The per-case local-yielding records of plate panels (per strake),
// longitudinals and transverse spans, chosen by pressure condition: 0 Intact,
// 1 Flooding, 2 UniformC. The caller
// has checked the condition; a span's own accessors refuse any other.

#include "SM_Tech.h"
#include "SM_Tech_EppResults.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_TransvSpanResults.h"

namespace KVB_LocalYieldingRecords
{
using Lca = SM_Tech::extLoadCase_e;
using Lco = SM_Tech::extLoadingCond_e;
using Cond = SM_Tech::pressureCond_e;

// The first, second or third of three alternatives by condition.
template <class T> T& byCond(Cond c, T& intact, T& flooding, T& uniformC)
{
  return c == SM_Tech::Intact ? intact : c == SM_Tech::Flooding ? flooding : uniformC;
}

inline double& t(SM_Tech_EppResults* r, const SM_Tech_Strake* s, Lca a, Lco o, Cond c)
{
  return byCond(c, r->t_R_Net_Intact_yielding_vect(s, a, o), r->t_R_Net_Flooding_yielding_vect(s, a, o), r->t_R_Net_UniformC_yielding_vect(s, a, o));
}
inline SM_Tech_OneSidePressures& pressure(SM_Tech_EppResults* r, const SM_Tech_Strake* s, Lca a, Lco o, Cond c)
{
  return byCond(c, r->OneSidePressuresIntact_yielding_vect(s, a, o), r->OneSidePressuresFlooding_yielding_vect(s, a, o),
                r->OneSidePressuresUniformC_yielding_vect(s, a, o));
}

inline double& w(SM_Tech_LongStiffResults* r, Lca a, Lco o, Cond c)
{
  return byCond(c, r->w_R_Net_Intact_yielding_vect(a, o), r->w_R_Net_Flooding_yielding_vect(a, o), r->w_R_Net_UniformC_yielding_vect(a, o));
}
inline double& A_Sh(SM_Tech_LongStiffResults* r, Lca a, Lco o, Cond c)
{
  return byCond(c, r->A_Sh_R_Net_Intact_yielding_vect(a, o), r->A_Sh_R_Net_Flooding_yielding_vect(a, o), r->A_Sh_R_Net_UniformC_yielding_vect(a, o));
}
inline SM_Tech_OneSidePressures& pressure(SM_Tech_LongStiffResults* r, Lca a, Lco o, Cond c)
{
  return byCond(c, r->OneSidePressuresIntact_yielding_vect(a, o), r->OneSidePressuresFlooding_yielding_vect(a, o),
                r->OneSidePressuresUniformC_yielding_vect(a, o));
}

inline double& w(SM_Tech_TransvSpanResults* r, Lca a, Lco o, Cond c) { return r->w_R_Net_yielding_vect(a, o, c); }
inline double& A_Sh(SM_Tech_TransvSpanResults* r, Lca a, Lco o, Cond c) { return r->A_Sh_R_Net_yielding_vect(a, o, c); }
inline SM_Tech_OneSidePressures& pressure(SM_Tech_TransvSpanResults* r, Lca a, Lco o, Cond c) { return r->OneSideP_Formal_yielding_vect(a, o, c); }
} // namespace KVB_LocalYieldingRecords
