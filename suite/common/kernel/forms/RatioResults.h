#pragma once
// The ratios of result to rule value that the criteria of a rule run leave
// for each element (1.0 is the rule limit). They sit beside the run's
// results (RuleRunResults), in the same order: per panel, strakes by strake
// number, their elementary plate panels by the strake's result items,
// longitudinal stiffeners by the panel's stiffener results, transverse
// stiffenings by number with their spans.

#include <array>
#include <cstdint>
#include <vector>

struct EppRatios
{
  float ThicknessLoad = 0.0f;
  float ThicknessMini = 0.0f;
  std::array<float, 5> Buckling{}; // by buckling case 1 to 4 (element 0 unused)
  float BucklingShear = 0.0f;
};

struct StrakeRatios
{
  float Sigma = 0.0f, Tau = 0.0f, SigmaTorque = 0.0f, TauTorque = 0.0f;
  float ThicknessLoad = 0.0f, ThicknessMini = 0.0f, BucklingNormal = 0.0f, BucklingShear = 0.0f;
  std::int16_t GoverningCase = 0;  // 0 none, 1 to 4
  std::vector<EppRatios> Panels;   // 1..n, as the strake's result items
};

struct LongStiffRatios
{
  std::int16_t Skip = 0; // non-zero: no ratio
  float Sigma = 0.0f, SigmaTorque = 0.0f;
  float NetModulus = 0.0f; // in a corroded-section run: renewal over actual modulus
  float NetShearArea = 0.0f, ThicknessMini = 0.0f, Fatigue = 0.0f, Ultimate = 0.0f;
  std::array<float, 5> Buckling{}; // by buckling case 1 to 4
  std::int16_t GoverningCase = 0;
  float Web = 0.0f, Flange = 0.0f; // corroded-section runs: renewal over thickness
};

struct TransSpanRatios
{
  float NetModulus = 0.0f, NetShearArea = 0.0f, ThicknessMini = 0.0f;
};

struct TransStiffRatios
{
  std::int16_t Skip = 0;
  std::vector<TransSpanRatios> Spans; // 1..n
};

struct PanelRatios
{
  std::vector<StrakeRatios> Strakes;        // 1..n
  std::vector<LongStiffRatios> Stiffeners;  // 1..n, as the panel's stiffener results
  std::vector<TransStiffRatios> Transverse; // 1..n
};

struct RatioResults
{
  std::vector<PanelRatios> Panels; // by panel number, 1..n
  bool ShearInHullGirder = false;  // the run checked shear in the hull girder
  bool Torsion = false;            // the run took torsion into account
};
