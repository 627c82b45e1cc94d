#pragma once
// The ratios of result to rule value that the criteria of a rule run leave
// for each element (1.0 is the rule limit). They sit beside the run's
// results (RuleRunResults), in the same order: per panel, strakes by strake
// number, their elementary plate panels by the strake's result items,
// longitudinal stiffeners by the panel's stiffener results, transverse
// stiffenings by number with their spans.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One ratio as the run left it: computed (its value), not computed (the
// cause the run gives: a check that ran could not work it out), or no part
// of the run (the default: a check the run was not asked for, which no
// view colours and no "All" takes in). Only a computed ratio has a value,
// so a ratio not computed can never be read as a 0 that passes.
class RatioFigure
{
public:
  RatioFigure() = default;
  RatioFigure(float value) : myState(State::Computed), myValue(value) {} // NOLINT: a ratio is its value
  static RatioFigure NotComputed(const std::string& cause)
  {
    RatioFigure figure;
    figure.setNotComputed(cause);
    return figure;
  }

  bool computed() const { return myState == State::Computed; }
  bool notComputed() const { return myState == State::NotComputed; }
  bool partOfRun() const { return myState != State::NotPartOfRun; }
  std::optional<float> value() const { return computed() ? std::optional<float>(myValue) : std::nullopt; }
  // Why the run did not compute it; empty otherwise.
  const std::string& cause() const { return myCause; }

  // Set in place: the cause's storage is kept from one refresh to the next.
  void set(float value)
  {
    myState = State::Computed;
    myValue = value;
    myCause.clear();
  }
  void setNotComputed(const std::string& cause)
  {
    myState = State::NotComputed;
    myValue = 0.0f;
    myCause.assign(cause);
  }
  // Computed when `cause` is empty, else not computed for it.
  void set(float value, const std::string& cause)
  {
    if (cause.empty())
      set(value);
    else
      setNotComputed(cause);
  }
  void setNotPartOfRun()
  {
    myState = State::NotPartOfRun;
    myValue = 0.0f;
    myCause.clear();
  }

  bool operator==(const RatioFigure&) const = default;

private:
  enum class State : std::uint8_t { NotPartOfRun, Computed, NotComputed };
  State myState = State::NotPartOfRun;
  float myValue = 0.0f;
  std::string myCause;
};

struct EppRatios
{
  RatioFigure ThicknessLoad, ThicknessMini;
  std::array<RatioFigure, 5> Buckling{}; // by buckling case 1 to 4 (element 0 unused)
  RatioFigure BucklingShear;

  bool operator==(const EppRatios&) const = default;
};

struct StrakeRatios
{
  RatioFigure Sigma, Tau, SigmaTorque, TauTorque;
  RatioFigure ThicknessLoad, ThicknessMini, BucklingNormal, BucklingShear;
  std::int16_t GoverningCase = 0;  // 0 none, 1 to 4
  std::vector<EppRatios> Panels;   // 1..n, as the strake's result items

  bool operator==(const StrakeRatios&) const = default;
};

struct LongStiffRatios
{
  std::int16_t Skip = 0; // non-zero: no ratio
  RatioFigure Sigma, SigmaTorque;
  RatioFigure NetModulus; // in a corroded-section run: renewal over actual modulus
  RatioFigure NetShearArea, ThicknessMini, Fatigue, Ultimate;
  std::array<RatioFigure, 5> Buckling{}; // by buckling case 1 to 4
  std::int16_t GoverningCase = 0;
  RatioFigure Web, Flange; // corroded-section runs: renewal over thickness

  bool operator==(const LongStiffRatios&) const = default;
};

struct TransSpanRatios
{
  RatioFigure NetModulus, NetShearArea, ThicknessMini;

  bool operator==(const TransSpanRatios&) const = default;
};

struct TransStiffRatios
{
  std::int16_t Skip = 0;
  std::vector<TransSpanRatios> Spans; // 1..n

  bool operator==(const TransStiffRatios&) const = default;
};

struct PanelRatios
{
  std::vector<StrakeRatios> Strakes;        // 1..n
  std::vector<LongStiffRatios> Stiffeners;  // 1..n, as the panel's stiffener results
  std::vector<TransStiffRatios> Transverse; // 1..n

  bool operator==(const PanelRatios&) const = default;
};

struct RatioResults
{
  std::vector<PanelRatios> Panels; // by panel number, 1..n
  bool ShearInHullGirder = false;  // the run checked shear in the hull girder
  bool Torsion = false;            // the run took torsion into account

  bool operator==(const RatioResults&) const = default;
};
