#pragma once
// Geometric stress factor K_gl of a longitudinal's fatigue detail: a table by
// detail type, lower for a watertight detail where the table says so.

class FO_K_gl
{
public:
  // Detail types run from 0 (no fatigue detail) to 21; anything else is
  // refused.
  FO_K_gl(bool watertight, int detailType);
  double operator()() const;

private:
  bool myWatertight;
  int myDetailType;
};
