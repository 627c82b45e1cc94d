#pragma once
// Stress concentration factor K_gh of the hull-girder stress at a
// longitudinal's fatigue detail, by detail type (0: no detail).

class FO_K_gh
{
public:
  // Refuses a detail type outside 0 to 21.
  explicit FO_K_gh(int detailType);
  double operator()() const { return myK_gh; }

private:
  double myK_gh;
};
