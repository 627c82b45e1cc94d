#pragma once
// ZqBeam, the maker's continuous-beam library: a transverse stiffener of
// several spans, supported at every span end and continuous over the inner
// supports, under a line load varying linearly along each span.
//
// Units: lengths in m, inertias in m4, line loads in kN/m; moments come back
// in kN.m, shear forces in kN. Moments are positive when they stretch the
// side the load acts on (a positive load sags a span between its supports,
// the inner supports and clamped ends take negative moments); shear forces
// are the slope of the moment along the span.
//
// Ends: an end with a bracket is clamped (no rotation at the support) and
// its span has a rigid zone of half the bracket length next to it; an end
// without a bracket is free to rotate. Only the ratio of the inertias
// matters, the material cancels out.

#include <array>
#include <cstdint>
#include <vector>

// One span of the beam, support to support.
struct TransBeamSpan
{
  float Inertia = 0.0f;        // net section with attached plating, m4
  float Length = 0.0f;         // support to support, m
  float BracketStart = 0.0f;   // bracket length at the span start, m (span 1 only)
  float BracketEnd = 0.0f;     // bracket length at the span end, m (last span only)
  std::array<float, 2> LoadStart{}; // line load at the start: compartment, sea (kN/m)
  std::array<float, 2> LoadEnd{};   // line load at the end, same components (kN/m)
  // Set to 1 by the caller when that component's end load is 0; the solver
  // takes the loads as given and reads nothing from them.
  std::array<float, 2> ZeroEndLoad{};

  // Written by ZqBeam on success.
  float MomentStart = 0.0f;    // at the start support, kN.m
  float MomentEnd = 0.0f;      // at the end support, kN.m
  float MomentMax = 0.0f;      // largest by magnitude on the flexible part, ends included, kN.m
  float MaxPosition = 0.0f;    // where it lies, as a fraction of the span length from the start
  float ShearStart = 0.0f;     // at the start support, kN
  float ShearEnd = 0.0f;       // at the end support, kN
};

struct TY_TransverseBeam
{
  std::int16_t SpanCount = 0;
  std::vector<TransBeamSpan> Spans; // 0..SpanCount, element 0 unused
  bool BracketAtStart = false;      // the first support is clamped
  bool BracketAtEnd = false;        // the last support is clamped
};

// Solves the beam for the loads of its spans and writes the six results of
// every span 1..SpanCount; the model fields are left as they are. Returns 0,
// writing nothing, when the model cannot be solved: no span, a span list
// shorter than the count, a length or an inertia not above 0, a rigid zone
// that leaves no flexible length, a value that is not finite.
std::int16_t ZqBeam(TY_TransverseBeam& beam);

// The library's version; the programs that call it require at least 0.4.
float GetBeamVersion();
