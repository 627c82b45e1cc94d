// The queries that answer instead of throwing: each answers null or nothing
// exactly where its accessor fails, never throws there, and tells the
// accessor's text when asked why.

#include "FailureText.h"
#include "PlatingSketch.h"
#include "SM_Tech_Compartment.h"

#include <functional>
#include <optional>
#include <string>

namespace
{
// One question to a query and the answer expected of it. The expected text decides both outcomes:
// empty means that something must be found, anything else is the exact reason that must be given.
struct Case
{
  // Label shown when a check fails; it plays no part in the comparison.
  const char* what;
  // Must accept a null pointer as well, since each case is also asked without wanting the reason.
  std::function<bool(std::string* why)> asks; // whether the query found something
  std::string text;                           // why it did not; "" when it did
};

// Asks each case twice, first with a string for the reason and then with null, and wants the same
// answer both times without an exception. Cases run in list order and any side effect of a case
// happens twice, so one that adds objects to a panel leaves two of them behind for the cases after
// it.
void expectAnswers(const std::vector<Case>& cases)
{
  for (const Case& c : cases) {
    std::string why;
    // Starts as false, so a query that throws counts as having found nothing.
    bool found = false;
    EXPECT_NO_THROW(found = c.asks(&why)) << c.what;
    EXPECT_EQ(found, c.text.empty()) << c.what;
    // Holds for successes too: a query that finds something must leave the string untouched.
    EXPECT_EQ(why, c.text) << c.what;
    EXPECT_NO_THROW(EXPECT_EQ(c.asks(nullptr), found) << c.what) << c.what;
  }
}

// Tells whether there is an answer, not what it is. An optional that holds false counts as found,
// so asking whether a panel owns a foreign node is a success with the answer no.
template <class T>
bool found(const std::optional<T>& answer)
{
  return answer.has_value();
}
// The counterpart for queries that answer with a pointer, where null means that nothing was found.
template <class T>
bool found(const T* answer)
{
  return answer != nullptr;
}

// A straight panel from (0, 0) to (6, 0) through a node at (3, 0), with one
// strake, two plate panels, a group of two longitudinals and a frame.
class QueryTest : public PlatingSketch
{
protected:
  // The node at 3 m splits the panel into two walls, [0, 3] and [3, 6]. The plate panels meet
  // there as well, while the strake and the frame run across it.
  void SetUp() override
  {
    PlatingSketch::SetUp();
    start = node(0, 0);
    middle = node(3, 0);
    flat = panelThrough({start, middle, node(6, 0)});
    plating = strake(flat, {0, 0}, {6, 0});
    plates = epps(flat, {0, 3, 6}, 2.0);
    group = longitudinals(flat, {1, 4});
    frameOn = frame(flat, 0.5, 5.5, 0.8);
  }

  // The nodes are kept because queries compare by object: the tests look for these very nodes, not
  // for others at the same place.
  SM_Tech_Node* start = nullptr;
  SM_Tech_Node* middle = nullptr;
  SM_Tech_Panel* flat = nullptr;
  SM_Tech_Strake* plating = nullptr;
  std::vector<SM_Tech_Epp*> plates;
  SM_Tech_LongStiffGroup* group = nullptr;
  SM_Tech_TransvStiffener* frameOn = nullptr;
};

// Each failing case has its cause in a different place: an empty list, a number out of range, a
// defective wall or an unknown id. The reason must be the one the throwing accessor would give.
TEST_F(QueryTest, PanelListsNodesAndAbscissas)
{
  // Never registered, so its id is 0, which is why the expected texts speak of Panel 0.
  const SM_Tech_Panel empty;
  SM_Tech_Wall* first = flat->getWallList().front();
  // A panel whose second wall has no segment and whose third has no nodes.
  SM_Tech_Node* far = node(9, 0);
  // Has both nodes but no segment, so it can be asked for its nodes but not for a position along
  // it.
  SM_Tech_Wall* noSegment = SM::createObj(SM_Tech_Wall(node(6, 0), node(7, 0), SM_Tech::pos_Undefined, nullptr));
  SM_Tech_Wall* noNodes = SM::createObj(SM_Tech_Wall());
  // The sound wall comes first, so a search must get past it before it fails. Looking for the node
  // at (9, 0) passes the first two walls, whose nodes are different ones, and fails on the third,
  // which has none. Looking for a position already fails on the second, which has no segment.
  SM_Tech_Panel* broken = panel({wall(node(6, 1), node(7, 1)), noSegment, noNodes});
  // One metre above the flat panel and on no wall of the broken one.
  const SM_GeomYZ_Point off(3, 1);
  // The failure comes from the registry underneath and must pass through the panel's query
  // unchanged.
  const std::string registry = "Object not found in SM_Factory::findObjById (class SM_Tech_Panel, id = 999)";
  expectAnswers({
      {"wall list", [&](std::string* why) { return found(flat->findWallList(why)); }, ""},
      {"no walls", [&](std::string* why) { return found(empty.findWallList(why)); }, "Empty list found in SM_Tech_Panel::getWallList (Panel 0)"},
      {"no strakes", [&](std::string* why) { return found(empty.findStrakeList(why)); },
       "Empty list found in SM_Tech_Panel::getStrakeList (Panel 0)"},
      {"no plate panels", [&](std::string* why) { return found(empty.findEppList(why)); },
       "Empty list found in SM_Tech_Panel::getEppList (Panel 0)"},
      {"node 2", [&](std::string* why) { return found(flat->findNthNode(2, why)); }, ""},
      {"node 3", [&](std::string* why) { return found(flat->findNthNode(3, why)); },
       "Invalid node number found in SM_Tech_Panel::nthNode (out of bounds)"},
      {"node of no walls", [&](std::string* why) { return found(empty.findNthNode(0, why)); },
       "Empty list found in SM_Tech_Panel::getWallList (Panel 0)"},
      {"owns its node", [&](std::string* why) { return found(flat->findOwnsNode(middle, why)); }, ""},
      {"owns no foreign node", [&](std::string* why) { return found(flat->findOwnsNode(far, why)); }, ""},
      {"a wall without nodes", [&](std::string* why) { return found(broken->findOwnsNode(far, why)); }, "Invalid N1 in wall"},
      {"s of a node", [&](std::string* why) { return found(flat->findSAtPoint(middle->tie().point(), why)); }, ""},
      {"s off the panel", [&](std::string* why) { return found(flat->findSAtPoint(off, why)); },
       "Indeterminate s in SM_Tech_Panel::sAtPoint (point (3.000000 ; 1.000000) is not contained in panel " + std::to_string(flat->Id()) + ")"},
      {"s past a wall without segment", [&](std::string* why) { return found(broken->findSAtPoint(off, why)); }, "Invalid segment in wall"},
      {"s on a panel without walls", [&](std::string* why) { return found(empty.findSAtPoint(off, why)); },
       "Empty list found in SM_Tech_Panel::getWallList (Panel 0)"},
      {"s at a node of a panel", [&](std::string* why) { return found(flat->findSAtNodeOrStiff(flat->Id(), 2, 0, 0, why)); }, ""},
      {"s at a node of no panel", [&](std::string* why) { return found(flat->findSAtNodeOrStiff(999, 2, 0, 0, why)); }, registry},
      {"s at a longitudinal", [&](std::string* why) { return found(flat->findSAtNodeOrStiff(0, 0, 1, 2, why)); }, ""},
      {"s at no longitudinal", [&](std::string* why) { return found(flat->findSAtNodeOrStiff(0, 0, 1, 3, why)); },
       "Invalid start point found in SM_Tech_Panel::sAtNodeOrStiff"},
  });
  // Nodes are counted from 0: this panel has numbers 0 to 2, so 2 is the last node and 3 is out of
  // bounds.
  EXPECT_EQ(flat->findNthNode(1), middle);
  // The optional has to be dereferenced to see the answer; testing the optional itself would be
  // true for the foreign node as well.
  EXPECT_EQ(*flat->findOwnsNode(middle), true);
  EXPECT_EQ(*flat->findOwnsNode(far), false);
  EXPECT_DOUBLE_EQ(*flat->findSAtPoint(middle->tie().point()), 3.0);
  // The last argument counts longitudinals from 1: 2 is the one at 4 m, and 3 fails because the
  // group has only two.
  EXPECT_DOUBLE_EQ(*flat->findSAtNodeOrStiff(0, 0, 1, 2), 4.0);
  EXPECT_DOUBLE_EQ(*flat->findSAtNodeOrStiff(0, 0, 0, 0), -1.0); // nothing to look for
  EXPECT_TRUE(flat->hasWalls() && flat->hasStrakes() && flat->hasEpps());
  EXPECT_FALSE(empty.hasWalls() || empty.hasStrakes() || empty.hasEpps());
  // The plain yes or no question cannot report a reason, so the defective wall that makes
  // findOwnsNode give no answer turns into a simple no here.
  EXPECT_FALSE(broken->containsNode(far));
  EXPECT_EQ(first->findN1(), start);
}

// Goes through three states of the section: the panel is found, the object is on no panel, and
// another panel stands in front of the holder. At the end the section itself is gone.
TEST_F(QueryTest, EveryKindFindsItsPanelOrTellsWhyNot)
{
  SM_Tech_LongStiffener* longitudinal = group->getLongStiffList().front();
  SM_Tech_TransvSpan* span = frameOn->spanList().front();
  SM_Tech_Wall* w = flat->getWallList().front();
  // A span finds its panel through its plate panel, so without one it fails with a text of its
  // own, before any search of the section.
  const SM_Tech_TransvSpan orphanSpan;
  // This name hides the found() helpers for the rest of the test. The lambdas compare pointers
  // directly, and comparing with flat also checks that the right panel is found.
  const std::vector<Case> found = {
      {"node", [&](std::string* why) { return start->findPanel(why) == flat; }, ""},
      {"wall", [&](std::string* why) { return w->findPanel(why) == flat; }, ""},
      {"strake", [&](std::string* why) { return plating->findPanel(why) == flat; }, ""},
      {"plate panel", [&](std::string* why) { return plates[1]->findPanel(why) == flat; }, ""},
      {"longitudinal", [&](std::string* why) { return longitudinal->findPanel(why) == flat; }, ""},
      {"group", [&](std::string* why) { return group->findPanel(why) == flat; }, ""},
      {"frame", [&](std::string* why) { return frameOn->findPanel(why) == flat; }, ""},
      {"span", [&](std::string* why) { return span->findPanel(why) == flat; }, ""},
      {"span without plate panel", [&](std::string* why) { return orphanSpan.findPanel(why) != nullptr; },
       "An invalid EPP has been found in SM_Tech_TransvSpan::panel"},
  };
  expectAnswers(found);

  // Objects on no panel of the section.
  expectAnswers({
      {"node", [](std::string* why) { return SM::createObj(SM_Tech_Node(*pt(9, 9)))->findPanel(why) != nullptr; },
       "An node not belonging to any panel has been found in SM_Tech_Node::panel"},
      {"wall", [](std::string* why) { return SM::createObj(SM_Tech_Wall())->findPanel(why) != nullptr; },
       "An object not belonging to any panel has been found in SM_Tech_Wall::panel"},
      {"strake", [](std::string* why) { return SM::createObj(SM_Tech_Strake())->findPanel(why) != nullptr; },
       "An object not belonging to any panel has been found in SM_Tech_Strake::panel"},
      {"plate panel", [](std::string* why) { return SM::createObj(SM_Tech_Epp())->findPanel(why) != nullptr; },
       "An object not belonging to any panel has been found in SM_Tech_Epp::panel"},
      {"longitudinal", [](std::string* why) { return SM::createObj(SM_Tech_LongStiffener())->findPanel(why) != nullptr; },
       "An object not belonging to any panel has been found in SM_Tech_LongStiffener::panel"},
      {"group", [](std::string* why) { return SM::createObj(SM_Tech_LongStiffGroup())->findPanel(why) != nullptr; },
       "An object not belonging to any panel has been found in SM_Tech_LongStiffGroup::panel"},
      {"frame", [](std::string* why) { return SM::createObj(SM_Tech_TransvStiffener())->findPanel(why) != nullptr; },
       "An object not belonging to any panel has been found in SM_Tech_TransvStiffener::panel"},
  });

  // A panel listed before the holder that cannot tell stops the search with
  // its own text; one that can tell is passed over.
  SM_Tech_Panel* bare = SM::createObj(SM_Tech_Panel());
  // The order matters: the search asks the panels in the order they were added, so the bare one is
  // met before the one that holds the objects.
  SM_Tech_Section* reordered = SM::createObj(SM_Tech_Section());
  reordered->addPanel(bare);
  reordered->addPanel(flat);
  // The queries look the section up among the registered objects, so the first one has to go
  // before the reordered one can take its place.
  SM::destroyObj(section);
  // Keeps the fixture's pointer on the live section, which is the one destroyed further down.
  section = reordered;
  const std::string bareId = std::to_string(bare->Id());
  // Nodes and walls are searched for in the wall list, strakes in the strake list and plate panels
  // in the plate panel list. The text therefore depends on what is being looked for, although it
  // is the same bare panel that cannot answer.
  const std::string noWalls = "Empty list found in SM_Tech_Panel::getWallList (Panel " + bareId + ")";
  const std::string noStrakes = "Empty list found in SM_Tech_Panel::getStrakeList (Panel " + bareId + ")";
  const std::string noPlates = "Empty list found in SM_Tech_Panel::getEppList (Panel " + bareId + ")";
  expectAnswers({
      {"node", [](std::string* why) { return SM::createObj(SM_Tech_Node(*pt(0, 0)))->findPanel(why) != nullptr; }, noWalls},
      {"wall", [&](std::string* why) { return wall(node(0, 5), node(1, 5))->findPanel(why) != nullptr; }, noWalls},
      {"strake", [&](std::string* why) { return SM::createObj(SM_Tech_Strake())->findPanel(why) != nullptr; }, noStrakes},
      {"plate panel", [&](std::string* why) { return SM::createObj(SM_Tech_Epp())->findPanel(why) != nullptr; }, noPlates},
      {"longitudinal", [&](std::string* why) {
         // A panel without stiffener groups is no failure, so the search passes the bare panel and
         // reaches flat. The new stiffener must join the group before the query, or it would be on
         // no panel.
         SM_Tech_LongStiffener* added = SM::createObj(SM_Tech_LongStiffener());
         group->addLongStiffener(added);
         return added->findPanel(why) == flat;
       },
       ""},
  });

  // With no section registered the search cannot even start, and the text says so instead of
  // claiming that the object is on no panel.
  SM::destroyObj(section);
  // The object is destroyed, so the fixture must not keep its address.
  section = nullptr;
  expectAnswers({
      {"node", [](std::string* why) { return SM::createObj(SM_Tech_Node(*pt(0, 0)))->findPanel(why) != nullptr; },
       "Invalid section found in SM_Tech_Node::panel"},
      {"strake", [](std::string* why) { return SM::createObj(SM_Tech_Strake())->findPanel(why) != nullptr; },
       "Invalid section found in SM_Tech_Strake::panel"},
  });
  // Validity answers false for a wall without nodes, even with no section to look in.
  EXPECT_FALSE(SM::createObj(SM_Tech_Wall())->isValid());
}

// A covered range is the part that two ranges share, measured along the panel. Walls are asked
// with a range, strakes with a wall.
TEST_F(QueryTest, CoveredRangesOfWallsAndStrakes)
{
  SM_Tech_Wall* left = flat->getWallList().front();
  SM_Tech_Wall* right = flat->getWallList().back();
  // A strake whose second weld joint lies off the panel.
  SM_Tech_Strake* off = strake(flat, {1, 0}, {1, 1});
  expectAnswers({
      {"wall over the range", [&](std::string* why) { return found(left->findCoveredS(2, 5, why)); }, ""},
      {"wall apart", [&](std::string* why) { return found(left->findCoveredS(4, 5, why)); },
       "Non-overlapping wall found in SM_Tech_Wall::coveredS"},
      {"wall on no panel", [](std::string* why) { return found(SM::createObj(SM_Tech_Wall())->findCoveredS(0, 1, why)); },
       "An object not belonging to any panel has been found in SM_Tech_Wall::panel"},
      {"strake on a wall", [&](std::string* why) { return found(plating->findCoveredS(right, why)); }, ""},
      {"strake on no wall", [&](std::string* why) { return found(plating->findCoveredS(nullptr, why)); },
       "An invalid wall has been found in SM_Tech_Strake::coveredSegment"},
      {"strake off its panel", [&](std::string* why) { return found(off->findCoveredS(left, why)); },
       "Indeterminate s in SM_Tech_Panel::sAtPoint (point (1.000000 ; 1.000000) is not contained in panel " + std::to_string(flat->Id()) + ")"},
      {"strake without joints", [&](std::string* why) {
         // The strake is added to the panel first, as otherwise the query would already fail for
         // want of a panel and never reach the missing joint. Two such strakes stay on the panel
         // afterwards, which is why this case comes last.
         SM_Tech_Strake* loose = SM::createObj(SM_Tech_Strake());
         flat->addStrake(loose);
         return found(loose->findCoveredS(left, why));
       },
       "Invalid WJ1 in strake"},
  });
  // The wall covers [0, 3] and the question is [2, 5], so the shared part runs from the larger
  // start, 2, to the smaller end, 3.
  EXPECT_EQ(*left->findCoveredS(2, 5), std::make_pair(2.0, 3.0));
  // The strake covers [0, 6] and the wall [3, 6], which leaves the whole wall.
  EXPECT_EQ(*plating->findCoveredS(right), std::make_pair(3.0, 6.0));
  // The lists that only ask keep every wall a range reaches.
  EXPECT_EQ(plating->wallList().size(), 2u);
  // The plate panel covers [0, 3] and touches the right wall only at its end point, yet that wall
  // is listed too.
  EXPECT_EQ(plates[0]->wallList(), std::vector<SM_Tech_Wall*>({left, right}));
  EXPECT_EQ(frameOn->wallList().size(), 2u);
}

// On a segment s is a fraction from 0 to 1, unlike the s of a panel, which is a length in metres.
TEST_F(QueryTest, SegmentsPlaceAPointOrTellWhyNot)
{
  SM_GeomYZ_LineSegment* straight = line(0, 0, 2, 0);
  // The point (0.5, 0.5) used below is the middle of the chord between the arc's ends. It lies
  // between them but not on the curve, so it must be refused.
  SM_GeomYZ_ArcSegment* bend = arc(0, 0, 1, 1, 1, false);
  expectAnswers({
      {"on the line", [&](std::string* why) { return found(straight->findSAtPoint(SM_GeomYZ_Point(0.5, 0), why)); }, ""},
      {"off the line", [&](std::string* why) { return found(straight->findSAtPoint(SM_GeomYZ_Point(3, 0), why)); },
       "Indeterminate s in SM_GeomYZ_LineSegment::sAtPoint (point not contained)"},
      {"on the arc", [&](std::string* why) { return found(bend->findSAtPoint(bend->pointAtS(0.25), why)); }, ""},
      {"off the arc", [&](std::string* why) { return found(bend->findSAtPoint(SM_GeomYZ_Point(0.5, 0.5), why)); },
       "Indeterminate s in SM_GeomYZ_ArcSegment::sAtPoint (point not contained)"},
  });
  // 0.5 m along a line of 2 m gives 0.25.
  EXPECT_DOUBLE_EQ(*straight->findSAtPoint(SM_GeomYZ_Point(0.5, 0)), 0.25);
  // Going from s to a point and back must return the same s, up to rounding.
  EXPECT_NEAR(*bend->findSAtPoint(bend->pointAtS(0.25)), 0.25, 1e-12);
}

// The object passed in only selects the class to search; the id selects the object. An unknown id
// gives null here, where findObj throws.
TEST_F(QueryTest, RegisteredObjectsByIdWithoutThrowing)
{
  EXPECT_EQ(SM::lookUpObj(SM_Tech_Panel(), flat->Id()), flat);
  std::string why;
  EXPECT_EQ(SM::lookUpObj(SM_Tech_Strake(), 999, &why), nullptr);
  EXPECT_EQ(why, "Object not found in SM_Factory::findObjById (class SM_Tech_Strake, id = 999)");
  // The throwing version must give the very text that the query wrote.
  EXPECT_TEXT(SM::findObj(SM_Tech_Strake(), 999), why);
  // The reason can be left out altogether.
  EXPECT_EQ(SM::lookUpObj(SM_Tech_Node(), 999), nullptr);
}
} // namespace

// Results exist only after a calculation. Before one, each object's query
// answers null with the text its accessor throws; once results are set, the
// query answers them and the accessor returns the same.
TEST(ResultQueries, NullBeforeACalculationAndTheResultsAfter)
{
  // Plain local objects are enough, since a result pointer is a matter between the object and its
  // record. The functions below capture them by reference, so they have to outlive the table.
  SM_Tech_Section section;
  SM_Tech_Panel panel;
  SM_Tech_Strake strake;
  SM_Tech_Epp epp;
  SM_Tech_LongStiffener longitudinal;
  SM_Tech_TransvStiffener frame;
  SM_Tech_TransvSpan span;
  SM_Tech_Compartment compartment;
  // Brings the eight classes, each with its own record type, to one shape so that a single loop
  // can check them all. Results are handled as untyped addresses, as only their identity matters.
  struct Kind
  {
    // Completes the expected text, so it must match what the accessor says rather than the class:
    // the entry for the span reads TransvSpanResults.
    const char* name;
    std::function<const void*(std::string*)> find;
    std::function<const void*()> get;
    // Takes a number and turns it into a pointer of the record type that the object expects.
    std::function<void(std::uintptr_t)> set;
  };
  // Only the addresses are compared, so stand-ins of distinct addresses do.
  const auto fake = [](auto*& target, std::uintptr_t address) { target = reinterpret_cast<std::remove_reference_t<decltype(target)>>(address); };
  // The addresses belong to no real record. This works only while setting, asking and destroying
  // leave the record itself untouched; code that read or freed it would hit memory that holds no
  // such object.
  const std::vector<Kind> kinds = {
      {"Section", [&](std::string* why) { return section.findResults(why); }, [&] { return section.results(); },
       [&](std::uintptr_t a) { SM_Tech_SectionResults* r; fake(r, a); section.setResults(r); }},
      {"Panel", [&](std::string* why) { return panel.findResults(why); }, [&] { return panel.results(); },
       [&](std::uintptr_t a) { SM_Tech_PanelResults* r; fake(r, a); panel.setResults(r); }},
      {"Strake", [&](std::string* why) { return strake.findResults(why); }, [&] { return strake.results(); },
       [&](std::uintptr_t a) { SM_Tech_StrakeResults* r; fake(r, a); strake.setResults(r); }},
      {"Epp", [&](std::string* why) { return epp.findResults(why); }, [&] { return epp.results(); },
       [&](std::uintptr_t a) { SM_Tech_EppResults* r; fake(r, a); epp.setResults(r); }},
      {"LongStiffener", [&](std::string* why) { return longitudinal.findResults(why); }, [&] { return longitudinal.results(); },
       [&](std::uintptr_t a) { SM_Tech_LongStiffResults* r; fake(r, a); longitudinal.setResults(r); }},
      {"TransvStiffener", [&](std::string* why) { return frame.findResults(why); }, [&] { return frame.results(); },
       [&](std::uintptr_t a) { SM_Tech_TransvStiffResults* r; fake(r, a); frame.setResults(r); }},
      {"TransvSpanResults", [&](std::string* why) { return span.findResults(why); }, [&] { return span.results(); },
       [&](std::uintptr_t a) { SM_Tech_TransvSpanResults* r; fake(r, a); span.setResults(r); }},
      {"Compartment", [&](std::string* why) { return compartment.findResults(why); }, [&] { return compartment.results(); },
       [&](std::uintptr_t a) { SM_Tech_CompartmentResults* r; fake(r, a); compartment.setResults(r); }},
  };
  // Raised before each use, so the first object gets 0x2000 and the eighth 0x9000. None is null,
  // and no two are the same, so an answer from the wrong object would be noticed.
  std::uintptr_t address = 0x1000;
  for (const Kind& kind : kinds) {
    const std::string text = std::string("No results found in SM_Tech_") + kind.name + "::results";
    std::string why;
    EXPECT_EQ(kind.find(&why), nullptr) << kind.name;
    EXPECT_EQ(why, text);
    // Asking without a string must work before results exist too.
    EXPECT_EQ(kind.find(nullptr), nullptr) << kind.name;
    // The accessor must throw at this stage, with the same text that the query has just given.
    EXPECT_EQ(failureText([&] { kind.get(); }), text);

    address += 0x1000;
    kind.set(address);
    // Cleared so that the check below can show that a successful query writes nothing.
    why.clear();
    EXPECT_EQ(kind.find(&why), reinterpret_cast<const void*>(address)) << kind.name;
    EXPECT_EQ(why, "") << kind.name;
    EXPECT_EQ(kind.get(), reinterpret_cast<const void*>(address)) << kind.name;
  }
}
