#pragma once
// Helpers shared by the tests of the rule library.

#include "ML_Tracklog.h"
#include "Matrix.h"
#include "SM_Tech.h"
#include "TextException.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// The steel of the fixtures: Young's modulus and yield stress, N/mm2.
namespace TestSteel
{
inline constexpr double E = 206000.0;
inline constexpr double R = 235.0;
} // namespace TestSteel

// Weight of a cubic metre of sea water, kN/m3.
inline const double rhoG = SM_Tech::my_rho_H2O * SM_Tech::my_g;

// The published wave coefficient for 90 <= L <= 300.
inline double iacsC(double L) { return 10.75 - std::pow((300.0 - L) / 100.0, 1.5); }

// A call that must be refused, with the text it must throw.
struct Rejection
{
  std::function<void()> run;
  const char* text;
};

// Runs f and returns the text it throws, or "" when it throws nothing.
template <class F> std::string thrownText(F f)
{
  try {
    f();
  } catch (const TextException& e) {
    return e.what();
  }
  return "";
}

// What f gives, for comparing two computations exactly: the number it
// returns in hexadecimal (every bit of it, -0 apart from 0), or the text it
// throws.
template <class F> std::string outcomeText(F f)
{
  try {
    char text[40];
    std::snprintf(text, sizeof text, "%a", f());
    return text;
  } catch (const TextException& e) {
    return std::string("throws ") + e.what();
  }
}

// The texts the logger received with that severity, oldest first.
inline std::vector<std::string> logged(ML_MsgType type)
{
  std::vector<std::string> texts;
  for (const ML_Message& m : ML_Tracklog::GetInstance()->History())
    if (m.type == type)
      texts.push_back(m.text);
  return texts;
}

// A matrix from its rows.
inline VecMat::Matrix<double> matrixOf(std::initializer_list<std::initializer_list<double>> rows)
{
  VecMat::Matrix<double> m(std::uint32_t(rows.size()), std::uint32_t(rows.begin()->size()));
  std::uint32_t i = 0;
  for (const auto& r : rows) {
    std::uint32_t j = 0;
    for (double v : r)
      m(i, j++) = v;
    ++i;
  }
  return m;
}
