#pragma once
// Continuous beam over several spans in N and mm, such as a frame running
// over several plate panels: supported at every span end, continuous in
// rotation over the inner supports, free to rotate or clamped at its two
// ends. The unknowns are the support rotations; the stiffness matrix is
// factorised once and solved for every load case, loading condition and
// pressure condition, after which each span holds its extreme moments and
// shears and answers its required modulus and shear area.
//
// Use: append the spans in order (each made with this beam as owner), set the
// flags and coefficients, fill the loads, then CalcRequired.

#include "CB_Span.h"
#include "Matrix.h"
#include "Vector.h"

#include <ostream>
#include <vector>

class CB_Beam
{
public:
  CB_Beam() = default;
  // Copies the flags, the coefficients and the spans, whose owner becomes
  // the copy; the matrices are not copied (CalcRequired builds them again).
  CB_Beam(const CB_Beam& other);
  CB_Beam& operator=(const CB_Beam& other);
  virtual ~CB_Beam() = default;

  // Assemble, solve and post-process: every span gets its end movements,
  // extreme moments and shears for all 3 x 12 x 4 cases.
  void CalcRequired();

  // Writes the beam's text to the file, replacing it.
  void Dump(const char* fileName) const;

  bool clampedAtStart = false;
  bool clampedAtEnd = false;
  double C_bend = 0.0;  // coefficient of R_Y in the required section modulus
  double R_Y = 0.0;     // yield stress of the required values, N/mm2
  double C_flood = 0.0; // further coefficient of the Flooding condition
  std::vector<CB_Span> spans;

private:
  void _Assemble_K();
  void _Solve();
  void _PostProcess();

  VecMat::Matrix<double> K;
  VecMat::Matrix<double> LU;
  VecMat::Vector<long> indx;
  VecMat::Vector<double> b;
};

// For each span: a line feed, "Span = ", its index, three blanks, its text and
// a line end.
std::ostream& operator<<(std::ostream& out, const CB_Beam& beam);
