#pragma once
// Base of every rule manager: the basic ship data it reads and the section it
// works on, neither owned.

class SM_BSD;
class SM_Tech_Section;

class KVB_Manager
{
protected:
  // Throws when either pointer is null, before a derived manager does anything.
  KVB_Manager(SM_BSD* bsd, SM_Tech_Section* section);
  virtual ~KVB_Manager() = default;

  // A draught of exactly 0 is allowed but suspicious: one warning each for
  // the scantling, heavy ballast and normal ballast draughts, in that order.
  static void warnZeroDraughts(double T_S, double T_B_HB, double T_B_NB);
  // The same, with the ballast warnings naming the given manager.
  static void warnZeroDraughts(double T_S, double T_B_HB, double T_B_NB, const char* ballastWhere);

public:
  SM_BSD* bsd = nullptr;
  SM_Tech_Section* section = nullptr;
};
