#pragma once
// The colour map of each check and result view of the "Sketcher 2D" tab: a
// fixed table from view id to the functor that paints the view. A functor
// selects its view on the sketch, builds the colour scale from the section,
// paints the view's items by their paths, replaces the colour-map legend
// (SK2D_ColorMapLegend) and announces the view on the action bus with a
// FollowUp "select:" action of path "COLOR_MAP" and query "viewId&eq;<id>".

#include <string>

class SK2D_Sketch;
class SM_Tech_Section;

// The query item of a key and an integer value: key, "&eq;", the value.
std::string toNestedQueryArg(const char* key, int value);

// A fixed-capacity table of (key, value) pairs; find scans every position.
template <int N, class Key, class Value> class _Pres_AssociativeTable
{
public:
  _Pres_AssociativeTable()
  {
    for (int i = 0; i < N; ++i) {
      keys[i] = Key();
      values[i] = Value();
    }
  }
  _Pres_AssociativeTable(const _Pres_AssociativeTable&) = default;
  _Pres_AssociativeTable& operator=(const _Pres_AssociativeTable&) = default;
  virtual ~_Pres_AssociativeTable() = default;

  void insert(const Key& key, const Value& value)
  {
    if (count < N) {
      keys[count] = key;
      values[count] = value;
      ++count;
    } else {
      count = N - 1; // a further insert replaces the last entry
    }
  }
  Value find(const Key& key) const
  {
    for (int i = 0; i < N; ++i)
      if (keys[i] == key)
        return values[i];
    return Value();
  }
  int size() const { return count; }

private:
  Key keys[N];
  Value values[N];
  int count = 0;
};

class SK2D_ColorScaleManager
{
public:
  class ColorScaleManagerITF
  {
  public:
    ColorScaleManagerITF() = default;
    ColorScaleManagerITF(const ColorScaleManagerITF&) = delete;
    ColorScaleManagerITF& operator=(const ColorScaleManagerITF&) = delete;
    virtual ~ColorScaleManagerITF() = default;
    // Paints the view's colour map; nothing with a null sketch. Passes on
    // the exceptions of the scale's computation (TextException of the
    // section model, QString, ML::__mlException<ML::__mlError>).
    virtual void paint(int viewId, SM_Tech_Section* section, SK2D_Sketch* sketch) const = 0;
  };

  // The functors, one constant instance each (defined beside the table).
  class PaintSequenceFO;
  class PosCodeFO;
  class StrakeGrossThickFO;
  class LongStiffScantlFO;
  class BracketLengthFO;
  class BracketScantlFO;
  class LongStiffFatigue_DBG_FO;
  class TransvStiffScantlFO;
  class TransvBracketLengthFO;
  class TransvBracketScantlFO;
  class CompartmentBoundariesFO;
  class MaterialFO;
  class BendingEfficiencyFO;
  class SpanFO;
  class SpanReducedFO;
  class StrakeRatioFO;
  class LongStiffRatioFO;
  class LongStiffFatigueFO;
  class TransvStiffRatioFO;
  class CorrosionThickFO;
  class HGStrengthRatioFO;
  class OmegaN_FO;

  SK2D_ColorScaleManager();
  SK2D_ColorScaleManager(const SK2D_ColorScaleManager&) = delete;
  SK2D_ColorScaleManager& operator=(const SK2D_ColorScaleManager&) = delete;
  virtual ~SK2D_ColorScaleManager() = default;

  // The functor of a view; null for the views without a colour map (0 to 7,
  // 45, 46) and outside 0 to 46.
  static const ColorScaleManagerITF* lookup(int viewId);

private:
  static const SK2D_ColorScaleManager& instance();

  _Pres_AssociativeTable<47, int, const ColorScaleManagerITF*> myTable;
};
