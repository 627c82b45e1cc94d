#pragma once
// The switches of one rule run: which hull-girder steps are computed (gross and
// net), which local checks are made, and which pairs of loading condition and
// load case take part in the intact and in the flooding checks.
//
// A plain value type with public members. The rules application keeps the
// options as one text (toString) and reads them back (fromString).

#include <string>
#include <vector>

class KVB_CalcOptions
{
public:
  // [loading condition 0..3][load case 0..11]; always 4 rows of 12 cells.
  using Selection = std::vector<std::vector<bool>>;
  static constexpr unsigned LoadingConditions = 4;
  static constexpr unsigned LoadCases = 12;

  // Every switch on, every pair selected.
  KVB_CalcOptions();
  KVB_CalcOptions(const KVB_CalcOptions&) = default;
  KVB_CalcOptions& operator=(const KVB_CalcOptions&) = default;
  virtual ~KVB_CalcOptions();

  // One line of "name=value;" items, values "1" or "0"; each selection matrix
  // as its name, "=" and its 48 cells, loading condition by loading condition,
  // each followed by ";". Always 665 characters.
  std::string toString() const;

  // Reads a text of that form by position: keys are skipped, not compared. A
  // value that is not 0 or 1 stops the reading there: the single switches
  // from that one on keep their default (on), the matrix cells from that one
  // on take the last matrix value read (on when none was read), and a warning
  // naming the field goes to the message logger. Never throws.
  static KVB_CalcOptions fromString(const std::string& text);

  bool mybCalcGeomPropGross = true;
  bool mybCalcHullGirderLoads = true;
  bool mybCalcGeomCheckGross = true;
  bool mybCalcYieldCheckGross = true;
  bool mybCalcShearCheckGross = true;
  bool mybCalcUltimateStrengthCheckGross = true; // carried in the text only
  bool mybCalcGeomPropNet = true;
  bool mybCalcGeomCheckNet = true;
  bool mybCalcYieldCheckNet = true;
  bool mybCalcShearCheckNet = true;
  bool mybCalcUltimateStrengthCheckNet = true;
  Selection myb_Use_LCA_LCO_I_vct_vct; // intact checks
  Selection myb_Use_LCA_LCO_F_vct_vct; // flooding checks
  bool myb_Use_TankTestingPressure = true;
  bool myb_CalcPlating = true;
  bool myb_CalcLongStiffeners = true;
  bool myb_CalcTransStiffeners = true;
  bool myb_CalcFatigue = true; // made only with myb_CalcLongStiffeners
  bool myb_CalcMinThickness = true;
};
