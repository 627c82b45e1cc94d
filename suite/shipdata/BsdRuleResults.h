#pragma once
// The rule values of the basic ship data as the basic ship data program
// computes them: rule section moduli, rule parameters, ship motions and the
// accelerations at the gravity centres.

#include "RuleResultRecord.h"

#include <vector>

struct BsdRuleResults
{
  // Based on the design still-water moment, hogging; the same, sagging; the
  // minimum section modulus (m3).
  OneBased<float, 3> ModuliDeck{};
  OneBased<float, 3> ModuliBottom{};
  ::RuleParameters RuleParameters{};
  std::vector<CompartmentAccelerations> PointAccelerations; // 1..NbCg
  ::ShipMotions ShipMotions{};
};
