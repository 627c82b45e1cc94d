#include "ULT_Element.h"

#include "ML_Tracklog.h"
#include "NearestRounding.h"
#include "SM_Tech_LongStiffResults.h"
#include "SM_Tech_LongStiffener.h"
#include "TextException.h"
#include "ULT_Common.h"
#include "ULT_HardCorner.h"
#include "ULT_StepLog.h"

#include <string>

ULT_Element::ULT_Element(double z, double t_p, double b_p, double R_eH_p, double E_p, SM_Tech_Object* object, double efficiency)
    : m_z(z), m_t_p(t_p), m_b_p(b_p), m_R_eH_p(R_eH_p), m_E_p(E_p), m_Object(object), m_Efficiency(efficiency),
      m_Area(efficiency * (b_p * t_p)), m_E(E_p), m_R_eH(R_eH_p)
{
  if (t_p < 0.0)
    throw TextException("t_p    < 0. in ULT_Element::ULT_Element");
  if (b_p < 0.0)
    throw TextException("b_p    < 0. in ULT_Element::ULT_Element");
  if (!(R_eH_p > 0.0))
    throw TextException("R_eH_p <= 0. in ULT_Element::ULT_Element");
  if (!(E_p > 0.0))
    throw TextException("E_p    <= 0. in ULT_Element::ULT_Element");
  if (efficiency < 0.0)
    throw TextException("Bending Efficiency < 0. in ULT_Element::ULT_Element");
  // A percentage divided by 100 may land a hair above 1.
  if (efficiency > 1.0000000001)
    throw TextException("Bending Efficiency > 1. in ULT_Element::ULT_Element");
  m_Longitudinal = dynamic_cast<SM_Tech_LongStiffener*>(object);
}

ULT_Element::~ULT_Element() = default;

void ULT_Element::refuseStrainScale() const
{
  if (!(m_R_eH > 0.0))
    throw TextException("Invalid value of R_eH in ULT_Element::Calc_epsilon");
  throw TextException("Invalid value of E in ULT_Element::Calc_epsilon");
}

void ULT_Element::Check_Curve() const
{
  // Relative strains spread over what a run asks of an element, from near
  // the neutral axis to the deck or the bottom well past the collapse.
  static constexpr double strains[] = {-1e-4, -1e-3, -0.01, -0.05, -0.1, -0.25, -0.5, -0.75, -1.0, -1.5, -2.0, -3.0, -5.0, -10.0,
                                       0.0,   1e-3,  0.5,   1.0,   3.0};
  for (double epsilon : strains)
    Calc_sigma_Critical(epsilon);
}

std::unique_ptr<ULT_Element> ULT_Element::Substitute(std::string& assumed) const
{
  assumed = "a hard corner (elastic-perfectly plastic, no buckling)";
  return ULT_HardCorner::Carrying(*this);
}

double ULT_Element::Calc_sigma_ElastoPlastic(double epsilon) const { return Calc_phi(epsilon) * m_R_eH; }

double ULT_Element::Calc_Axial_Force(double z_NA, double chi) const { return Calc_Stress(z_NA, chi) * m_Area; }

void ULT_Element::Store_Results(double z_NA, double chi) { Store_Results(z_NA, chi, Calc_Stress(z_NA, chi)); }

void ULT_Element::Store_Results(double z_NA, double chi, double sigma)
{
  const double strain = (m_z - z_NA) * chi;
  const double epsilon = Calc_epsilon(strain);
  const double key = 1000.0 * chi;
  if (recordedAlready(key) || !m_Runs.insert(Step{key, SM_Tech_UltResults::result_t{strain, epsilon, sigma}})) {
    Log_Repetition(key);
    return;
  }
  m_MapCurrent = false;
}

void ULT_Element::Log_Repetition(double key)
{
  const std::string text = "Insertion Failed at Chi = " + ULT_Common::streamText(key);
  ML_Tracklog::GetInstance()->AppendError(text.c_str(), false);
}

bool ULT_Element::recordedAlready(double key) const
{
  if (!m_HandedOver)
    return false;
  const auto& curve = m_Longitudinal->results()->UltResults();
  return curve.find(key) != curve.end();
}

void ULT_Element::Reserve_Results(std::size_t steps)
{
  m_Runs.reserve(steps);
}

void ULT_Element::Follow_Steps(const ULT_StepLog* steps)
{
  m_Steps = steps;
  m_MapCurrent = false;
  m_MapOfSteps = noSteps;
}

void ULT_Element::buildMapFromSteps() const
{
  // The same expressions as the loop's evaluation and Store_Results, under
  // the same rounding: the same numbers.
  const RoundingScope rounding(m_Steps->rounding());
  m_Map.clear();
  m_Steps->forEachInKeyOrder([this](const ULT_StepLog::Step& step) {
    const double strain = (m_z - step.z_NA) * step.chi;
    const double epsilon = Calc_epsilon(strain);
    m_Map.emplace_hint(m_Map.end(), step.key, SM_Tech_UltResults::result_t{strain, epsilon, Calc_sigma_Critical(epsilon)});
  });
  m_MapOfSteps = m_Steps->size();
}

const ULT_Element::ResultMap& ULT_Element::Get_Results() const
{
  if (!Keeps_Own_Curve()) {
    if (m_MapOfSteps != m_Steps->size())
      buildMapFromSteps();
    return m_Map;
  }
  if (!m_MapCurrent) {
    m_Map.clear();
    if (m_HandedOver)
      for (const auto& step : m_Longitudinal->results()->UltResults())
        m_Map.emplace_hint(m_Map.end(), step);
    m_Runs.forEachInKeyOrder([this](const Step& step) { m_Map.insert(step); });
    m_MapCurrent = true;
  }
  return m_Map;
}

void ULT_Element::Store_Results_In_Data_Model()
{
  if (m_Longitudinal == nullptr)
    return;
  auto& curve = m_Longitudinal->results()->UltResults();
  if (m_HandedOver)
    m_Runs.forEachInKeyOrder([&curve](const Step& step) { curve[step.first] = step.second; });
  else {
    curve.assignInOrder(m_Runs.size());
    m_Runs.forEachInKeyOrder([&curve](const Step& step) { curve.appendInOrder(step); });
  }
  // The curve is held once, in the longitudinal's results.
  m_Runs.release();
  m_HandedOver = true;
  m_MapCurrent = false;
}
