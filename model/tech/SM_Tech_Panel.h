#pragma once
// One continuous line of plating: an ordered chain of walls along which the
// curvilinear abscissa s (m) runs from the first node. Everything on the
// panel (strakes, plate panels, stiffeners, special spans, deck loads) is
// placed and found by s.

#include "SM_GeomYZ_Point.h"
#include "SM_Tech_DeckLoad.h"
#include "SM_Tech_Object.h"
#include "SM_Tech_SpanOverride.h"

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class SM_GeomYZ_Segment;
class SM_Tech_Epp;
class SM_Tech_LongStiffener;
class SM_Tech_LongStiffGroup;
class SM_Tech_Node;
class SM_Tech_PanelResults;
class SM_Tech_Strake;
class SM_Tech_TransvStiffener;
class SM_Tech_Wall;

class SM_Tech_Panel : public SM_Tech_Object
{
public:
  static constexpr const char* ClassName = "SM_Tech_Panel";

  using SegmentList = std::list<SM_GeomYZ_Segment*>;
  // Called instead of appending a segment to the output list.
  using AddSegmentFunction = void (*)(SegmentList& out, SM_GeomYZ_Segment* segment);

  bool isValid() const override;

  // Lists; the first three throw their empty-list text when empty.
  const std::vector<SM_Tech_Wall*>& getWallList() const;
  const std::vector<SM_Tech_Strake*>& getStrakeList() const;
  const std::vector<SM_Tech_Epp*>& getEppList() const;
  bool hasWalls() const { return !myWalls.empty(); }
  bool hasStrakes() const { return !myStrakes.empty(); }
  bool hasEpps() const { return !myEpps.empty(); }
  // The same lists, null where the accessors fail (SM_Query.h tells of `why`).
  const std::vector<SM_Tech_Wall*>* findWallList(std::string* why = nullptr) const;
  const std::vector<SM_Tech_Strake*>* findStrakeList(std::string* why = nullptr) const;
  const std::vector<SM_Tech_Epp*>* findEppList(std::string* why = nullptr) const;
  const std::vector<SM_Tech_LongStiffGroup*>& getLongStiffGroupList() const { return myLongStiffGroups; }
  const std::vector<SM_Tech_TransvStiffener*>& getTransvStiffList() const { return myTransvStiffeners; }
  const std::vector<SM_Tech_SpecialSpan>& getSpecialSpanList() const { return mySpecialSpans; }
  const std::vector<SM_Tech_DeckLoad>& getDeckLoadList() const { return myDeckLoads; }

  // Appenders; a null pointer is ignored.
  void addWall(SM_Tech_Wall* wall);
  void addStrake(SM_Tech_Strake* strake);
  void addEpp(SM_Tech_Epp* epp);
  void addLongStiffGroup(SM_Tech_LongStiffGroup* group);
  void addTransvStiffener(SM_Tech_TransvStiffener* stiffener);
  void addSpecialSpan(const SM_Tech_SpecialSpan& span) { mySpecialSpans.push_back(span); }
  void addDeckLoad(const SM_Tech_DeckLoad& load) { myDeckLoads.push_back(load); }

  void setName(const char* name) { myName = name ? name : ""; }
  const std::string& getName() const { return myName; }

  // The results of the last calculation; null (with the reason in `why`)
  // before one, where results() throws.
  SM_Tech_PanelResults* findResults(std::string* why = nullptr) const;
  SM_Tech_PanelResults* results() const;
  void clearResults() { myResults = nullptr; }
  void setResults(SM_Tech_PanelResults* results) { myResults = results; }

  // Nodes. The find forms answer null or std::nullopt where the accessors
  // fail.
  SM_Tech_Node* firstNode() const;
  SM_Tech_Node* lastNode() const;
  SM_Tech_Node* nthNode(std::uint32_t n) const;
  SM_Tech_Node* findNthNode(std::uint32_t n, std::string* why = nullptr) const;
  bool ownsNode(const SM_Tech_Node* node) const;
  std::optional<bool> findOwnsNode(const SM_Tech_Node* node, std::string* why = nullptr) const;
  // Whether the node's point lies on the panel (sAtPoint finds it).
  bool containsNode(const SM_Tech_Node* node) const;
  SM_Tech_Node* nodeAtPoint(const SM_GeomYZ_Point& point) const;

  // Abscissa and points.
  double sAtPoint(const SM_GeomYZ_Point& point) const;
  std::optional<double> findSAtPoint(const SM_GeomYZ_Point& point, std::string* why = nullptr) const;
  double sAtZero() const { return 0.0; }
  double sAtEnd() const;
  SM_GeomYZ_Point pointAtS(double s, const SM_GeomYZ_Point& start) const;
  SM_GeomYZ_Point pointAtZero() const;
  double sAtNodeOrStiff(std::uint32_t panelId, std::uint32_t nodeNo, std::uint32_t group, std::uint32_t stiffener) const;
  std::optional<double> findSAtNodeOrStiff(std::uint32_t panelId, std::uint32_t nodeNo, std::uint32_t group, std::uint32_t stiffener,
                                           std::string* why = nullptr) const;
  double angleAtS(double s, bool before) const;
  double spanAtS(double s) const;
  double spanAtPoint(const SM_GeomYZ_Point& point) const;
  bool isTransverseAtS(double s) const;
  std::pair<double, double> sContinuedFrom(const SM_Tech_Panel* other, double s) const;
  bool isCollinearTo(const SM_Tech_Panel& other, double tolerance) const;
  bool containsPoint(const SM_GeomYZ_Point& point) const;
  bool goesUp(const SM_GeomYZ_Point& point) const;
  bool goesRight(const SM_GeomYZ_Point& point) const;

  // Search at a point; `before` picks the object ending at a boundary point.
  SM_Tech_Strake* strakeAtPoint(const SM_GeomYZ_Point& point, bool before) const;
  SM_Tech_Epp* eppAtPoint(const SM_GeomYZ_Point& point, bool before) const;
  SM_Tech_Epp* eppAtFirstNode() const;
  SM_Tech_Epp* eppAtLastNode() const;

  // The same look-ups for a pass that asks many points of one panel, each
  // point's abscissa found once (by its exact coordinates): a builder asks
  // the ties of the same strakes and plate panels for every piece it makes.
  // For the length of one pass, over a geometry that does not change
  // meanwhile.
  class Abscissas
  {
  public:
    explicit Abscissas(const SM_Tech_Panel& panel) : myPanel(panel) {}
    const SM_Tech_Panel& panel() const { return myPanel; }
    double sAtPoint(const SM_GeomYZ_Point& point);
    SM_Tech_Strake* strakeAtPoint(const SM_GeomYZ_Point& point, bool before);
    SM_Tech_Epp* eppAtPoint(const SM_GeomYZ_Point& point, bool before);

  private:
    const SM_Tech_Panel& myPanel;
    std::vector<std::pair<SM_GeomYZ_Point, double>> myFound; // sorted by (y, z)
  };

  SM_Tech_Wall* wallAtPoint(const SM_GeomYZ_Point& point, bool before) const;
  SM_Tech_TransvStiffener* transvAtPoint(const SM_GeomYZ_Point& point, bool before) const;
  SM_Tech_LongStiffener* stiffAtPoint(const SM_GeomYZ_Point& point) const;
  SM_Tech_LongStiffener* nthLongStiff(std::uint32_t n) const;
  SM_Tech_LongStiffener* nthLongStiffInGr(std::uint32_t group, std::uint32_t index) const;

  // Segments of the panel between two of its points; new points and
  // segments are registered where a wall is cut.
  SegmentList& segmentsBetween(const SM_GeomYZ_Point& a, const SM_GeomYZ_Point& b, SegmentList& out, AddSegmentFunction add) const;
  // A new registered panel mirrored about Y = y, or null.
  SM_Tech_Panel* mirrorByY(double y) const;

  // Ranges of s, touching within 0.0001 counting as intersecting.
  static bool areIntersecting(double a1, double a2, double b1, double b2);
  static double lengthIntersecting(double a1, double a2, double b1, double b2);

  double myDefaultTransvSpacing = 0.0;   // m
  double myDefaultBendEfficiency = 0.0;  // percent
  double myDefaultShearEfficiency = 0.0; // percent

private:
  std::vector<SM_Tech_Wall*> myWalls;
  std::vector<SM_Tech_Strake*> myStrakes;
  std::vector<SM_Tech_Epp*> myEpps;
  std::vector<SM_Tech_LongStiffGroup*> myLongStiffGroups;
  std::vector<SM_Tech_TransvStiffener*> myTransvStiffeners;
  std::vector<SM_Tech_SpecialSpan> mySpecialSpans;
  std::vector<SM_Tech_DeckLoad> myDeckLoads;
  std::string myName;
  SM_Tech_PanelResults* myResults = nullptr;
};
