#include "ULT_Section.h"

#include "ML_Tracklog.h"
#include "SM_GeomYZ.h"
#include "TextException.h"
#include "ULT_Common.h"
#include "ULT_HardCorner.h"
#include "ULT_LongStiffener.h"
#include "ULT_TransvFramePlate.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace
{
void info(const std::string& text) { ML_Tracklog::GetInstance()->AppendInfo(text.c_str(), false); }
void warning(const std::string& text) { ML_Tracklog::GetInstance()->AppendWarning(text.c_str(), false); }
void error(const std::string& text) { ML_Tracklog::GetInstance()->AppendError(text.c_str(), false); }

// The steps of the curvature loop and the share of the yield curvature of the
// deck that one step adds.
constexpr int stepCount = 600;
constexpr double stepShareOfYield = 0.01;
// Steps of curve room an element is given at a time.
constexpr int resultsBlock = 50;
// Below this step a failed neutral-axis search ends the whole calculation;
// from it on only the direction in which it failed.
constexpr int firstStepThatMayEndADirection = 50;
// Slope of the moment (N.mm per 1/mm) beyond which a falling curve counts as
// collapsed.
constexpr double collapseSlope = 1e10;
} // namespace

ULT_Section::ULT_Section(KVB_Rules::sectioncorrosionType corrosionType, ULT_Section_Params params)
    : m_CorrosionType(corrosionType), m_Params(params),
      m_Evaluations{{{}, 0.0, std::nan(""), std::nan("")}, {{}, 0.0, std::nan(""), std::nan("")}}
{
}

ULT_Section::~ULT_Section()
{
  for (ULT_Element* element : m_Elements)
    delete element;
  m_Elements.clear();
}

void ULT_Section::_Append(ULT_Element* element)
{
  std::unique_ptr<ULT_Element> owned(element);
  m_Places.reserve(m_Elements.size() + 1);
  m_Elements.push_back(owned.get());
  owned.release();
  m_Places.emplace_back();
}

void ULT_Section::Append(std::unique_ptr<ULT_Element> element)
{
  _Append(element.release());
}

void ULT_Section::Add_ULT_LongStiffener(SM_Tech_Scantling netProfile, double R_eH_s, double E_s, double Span, double z, double t_p,
                                        double b_p, double R_eH_p, double E_p, SM_Tech_Object* object, double efficiency)
{
  _Append(new ULT_LongStiffener(netProfile, R_eH_s, E_s, Span, z, t_p, b_p, R_eH_p, E_p, object, efficiency));
}

void ULT_Section::Add_ULT_HardCorner(double z, double t_p, double b_p, double R_eH_p, double E_p, SM_Tech_Object* object, double efficiency)
{
  _Append(new ULT_HardCorner(z, t_p, b_p, R_eH_p, E_p, object, efficiency));
}

void ULT_Section::Add_ULT_TransvFramePlate(double Spacing, double Span, double z, double t_p, double b_p, double R_eH_p, double E_p,
                                           SM_Tech_Object* object, double efficiency)
{
  _Append(new ULT_TransvFramePlate(Spacing, Span, z, t_p, b_p, R_eH_p, E_p, object, efficiency));
}

// ---- sums over the elements ---------------------------------------------

double ULT_Section::Calc_Area() const
{
  double area = 0.0;
  for (const ULT_Element* e : m_Elements)
    area += e->Calc_Area_Total();
  return area;
}

double ULT_Section::Calc_Area_First_Moment() const
{
  double moment = 0.0;
  for (const ULT_Element* e : m_Elements)
    moment += e->Calc_Area_Total() * e->Get_z();
  return moment;
}

double ULT_Section::Calc_z_NA_ini() const
{
  const double area = Calc_Area();
  if (!(area > 0.0))
    throw TextException("Section Area found <= 0. in ULT_Section::Calc_Area()");
  return Calc_Area_First_Moment() / area;
}

double ULT_Section::Calc_Inertia_ini() const
{
  const double z_NA0 = Calc_z_NA_ini();
  double inertia = 0.0;
  for (const ULT_Element* e : m_Elements)
    inertia += e->Calc_Area_Total() * (e->Get_z() - z_NA0) * (e->Get_z() - z_NA0);
  return inertia;
}

const ULT_Element* ULT_Section::Find_Highest_Element() const
{
  const ULT_Element* highest = nullptr;
  double zMax = 0.0;
  for (const ULT_Element* e : m_Elements)
    if (e->Get_z() > zMax) {
      zMax = e->Get_z();
      highest = e;
    }
  return highest;
}

const ULT_Section::Evaluation& ULT_Section::evaluationAt(double z_NA, double chi) const
{
  if (m_InCurvatureLoop)
    for (const Evaluation& e : m_Evaluations)
      if (z_NA == e.axis && chi == e.curvature)
        return e;
  m_LatestEvaluation = 1 - m_LatestEvaluation;
  Evaluation& e = m_Evaluations[m_LatestEvaluation];
  // A failure part-way leaves no state that matches.
  e.axis = e.curvature = std::nan("");
  const std::size_t n = m_Elements.size();
  e.stresses.resize(n);
  // Local pointers: the elements' virtual calls could otherwise make the
  // compiler read the vectors again at every element.
  const ULT_Element* const* elements = m_Elements.data();
  double* stresses = e.stresses.data();
  double force = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double sigma = elements[i]->Calc_Stress(z_NA, chi);
    stresses[i] = sigma;
    force += sigma * elements[i]->Calc_Area_Total();
  }
  e.force = force;
  e.axis = z_NA;
  e.curvature = chi;
  return e;
}

double ULT_Section::Calc_Axial_Force(double z_NA, double chi) const { return evaluationAt(z_NA, chi).force; }

double ULT_Section::Calc_Bending_Moment(double z_NA, double chi) const
{
  const std::vector<double>& sigma = evaluationAt(z_NA, chi).stresses;
  double moment = 0.0;
  for (std::size_t i = 0; i < m_Elements.size(); ++i)
    moment += (m_Elements[i]->Get_z() - z_NA) * (sigma[i] * m_Elements[i]->Calc_Area_Total());
  return moment;
}

void ULT_Section::Store_Elements_Results(double z_NA, double chi)
{
  const std::vector<double>& sigma = evaluationAt(z_NA, chi).stresses;
  const bool fresh = m_Steps.record(chi, z_NA);
  for (std::size_t i = 0; i < m_Elements.size(); ++i) {
    if (!fresh)
      ULT_Element::Log_Repetition(ULT_StepLog::key(chi));
    else if (m_Elements[i]->Keeps_Own_Curve())
      m_Elements[i]->Store_Results(z_NA, chi, sigma[i]);
  }
}

void ULT_Section::Store_Results_In_Data_Model()
{
  for (ULT_Element* e : m_Elements)
    e->Store_Results_In_Data_Model();
}

void ULT_Section::Reset_Results()
{
  m_Results.myCurvatureMap.clear();
  m_Results.myCurv_UH = 0.0;
  m_Results.myM_UH = -SM_GeomYZ::Inf;
  m_Results.myCurv_US = 0.0;
  m_Results.myM_US = SM_GeomYZ::Inf;
}

// ---- the curvature loop ---------------------------------------------------

namespace
{
// One direction of bending (hogging or sagging) as the loop steps it.
struct Direction
{
  double sign;          // +1 hogging, -1 sagging
  const char* stopText; // how its failure is reported
  double z_NA;          // neutral axis of the latest step, mm
  double M_prev = 0.0;  // moment of the previous step, N.mm
  double M_peak;        // the peak moment so far, N.mm
  double chi_peak = 0.0; // its curvature, 1/m
  bool active = true;

  // The peak is the largest moment in hogging, the most negative in sagging.
  bool beyondPeak(double M) const { return sign > 0 ? M_peak < M : M_peak > M; }
};
} // namespace

void ULT_Section::Calc_Ultimate_Strength()
{
  info("Starting calculation for Ultimate Strength check...");
  Substitute_Elements_Without_Curve();
  if (!m_Substitutions.empty())
    warning(Substitutions_Text());

  const double z_NA0 = Calc_z_NA_ini();
  const double I0 = Calc_Inertia_ini();
  const ULT_Element* highest = Find_Highest_Element();
  if (highest == nullptr)
    throw TextException("Alarm: Highest element not found. Ultimate strength calculation Aborted.");

  // Curvature increment: a hundredth of the yield curvature of the deck, or
  // of the highest element where the deck data are missing.
  double dz = m_Params.D_mould - z_NA0;
  double R = m_Params.R_eH_Deck;
  double E = m_Params.E_Deck;
  if (!(R > 0.0))
    R = highest->Calc_R_eH();
  if (!(E > 0.0))
    E = highest->Calc_E();
  if (!(dz > 0.0)) {
    dz = highest->Get_z() - z_NA0;
    if (!(dz > 0.0))
      throw TextException("Delta_z found <= 0. in Chi_1 parameter");
  }
  const double dChi = R * stepShareOfYield / E / dz;

  // Limit curvature: three times the smaller first-yield curvature of deck
  // and bottom. A curvature that cannot be formed (no modulus, no inertia)
  // counts as not positive.
  auto firstYield = [I0](double Z, double R_eH, double E_mat) { return E_mat * I0 > 0.0 ? 3.0 * Z * R_eH / (E_mat * I0) : 0.0; };
  const double chi_D = firstYield(m_Params.Z_AD, m_Params.R_eH_Deck, m_Params.E_Deck);
  const double chi_B = firstYield(m_Params.Z_AB, m_Params.R_eH_Bottom, m_Params.E_Bottom);
  double chi_F;
  if (chi_D > 0.0 && chi_B > 0.0)
    chi_F = chi_B < chi_D ? chi_B : chi_D;
  else if (chi_D > 0.0)
    chi_F = chi_D;
  else if (chi_B > 0.0)
    chi_F = chi_B;
  else {
    warning("Calculation of Chi_F is impossible. Chi_F is set to maximum value");
    chi_F = stepCount * dChi;
  }

  Direction hogging{+1.0, "Ultimate Strength calculation stopped at iteration ", z_NA0, 0.0, -SM_GeomYZ::Inf};
  Direction sagging{-1.0, "Ultimate Strength calculation stopped on iteration ", z_NA0, 0.0, SM_GeomYZ::Inf};
  m_Results.myCurvatureMap[0.0] = SM_Tech_SectionUltResults::result_t{0.0, z_NA0 / 1000.0, 0.0};
  // Only an element whose curve has a reader of its values keeps them; the
  // others' curves are the section's steps.
  for (ULT_Element* e : m_Elements)
    e->Follow_Steps(&m_Steps);

  // The elements stay as they are until the loop ends, however it ends.
  struct LoopScope
  {
    ULT_Section& section;
    explicit LoopScope(ULT_Section& s) : section(s) { section.m_InCurvatureLoop = true; }
    ~LoopScope()
    {
      section.m_InCurvatureLoop = false;
      for (Evaluation& e : section.m_Evaluations)
        e.axis = e.curvature = std::nan("");
    }
  } loopScope(*this);
  info("Starting loop on curvatures...");
  for (int i = 1; i < stepCount; ++i) {
    if (i % 60 == 0)
      info(std::to_string(i * 100 / stepCount) + "% of iterations completed");
    // Room for the curves grows by a block of steps at a time, as far as the
    // loop gets: a direction mostly stops well before the last step, and
    // room for every step would be much of the run's memory.
    if ((i - 1) % resultsBlock == 0) {
      const int block = std::min(resultsBlock, stepCount - i);
      m_Steps.reserve(block);
      for (ULT_Element* e : m_Elements)
        if (e->Keeps_Own_Curve())
          e->Reserve_Results(block);
    }
    for (Direction* d : {&hogging, &sagging}) {
      if (!d->active)
        continue;
      const double chi = d->sign * i * dChi;
      try {
        long iterations = 0;
        d->z_NA = Calc_z_NA_Alternative(d->z_NA, chi, iterations);
      } catch (const TextException& failure) {
        error(failure.what());
        error(d->stopText + std::to_string(i));
        if (i < firstStepThatMayEndADirection)
          throw;
        d->active = false;
      }
      const double M = Calc_Bending_Moment(d->z_NA, chi);
      if (d->beyondPeak(M)) {
        d->M_peak = M;
        d->chi_peak = 1000.0 * chi;
      }
      // Past the limit curvature, a curve that falls steeply behind its peak
      // has collapsed.
      const double dM = M - d->M_prev;
      const bool pastLimit = d->sign * chi > chi_F;
      const bool behindPeak = d->sign > 0 ? (d->M_peak > M && dM < 0.0) : (d->M_peak < M && dM > 0.0);
      if (pastLimit && behindPeak && std::fabs(dM / dChi) > collapseSlope)
        d->active = false;
      d->M_prev = M;
      Store_Elements_Results(d->z_NA, chi);
      m_Results.myCurvatureMap.emplace(1000.0 * chi, SM_Tech_SectionUltResults::result_t{0.0, d->z_NA / 1000.0, M * 1e-6});
    }
  }
  info("Calculation of Ultimate Strength completed");

  m_Results.myCurv_UH = hogging.chi_peak;
  m_Results.myM_UH = hogging.M_peak * 1e-6;
  m_Results.myCurv_US = sagging.chi_peak;
  m_Results.myM_US = sagging.M_peak * 1e-6;
}
