/*
 * Declares one static class through which objects of 24 kinds are created, found, renumbered and
 * destroyed, with overloads choosing the kind by argument type. Each kind has a factory, built by
 * lazyFactory and then reachable in two ways: through a typed pointer for the kind's own
 * operations, and through a slot of myFactories for work across kinds. The two must agree; clean
 * deletes the factories through the slots, and each typed pointer is nulled along with its
 * factory. Look-up by class name also uses the slots, so it does not create a factory.
 */
#pragma once
// The process-wide registry of the section model. One factory per kind owns
// the kind's live objects and gives them ids; everything else in the model
// holds plain pointers to registered objects. The current section is the first
// element of SM::SectionSet().
//
// Each kind's operations are defined beside the kind's class, with
// SM_DEFINE_REGISTERED_KIND (SM_Registry.h).

#include "SM_Factory.h"
#include "SM_Id.h"

#include <set>
#include <string>

// The kinds are only named here, which is enough for the pointers and references below. Code that
// creates an object or looks inside one needs the header of its class as well.
class SM_GeomYZ_Point;
class SM_GeomYZ_LineSegment;
class SM_GeomYZ_ArcSegment;
class SM_Tech_LongStiffener;
class SM_Tech_LongStiffGroup;
class SM_Tech_TransvStiffener;
class SM_Tech_TransvSpan;
class SM_Tech_Epp;
class SM_Tech_Strake;
class SM_Tech_Material;
class SM_Tech_WeldJoint;
class SM_Tech_Node;
class SM_Tech_Wall;
class SM_Tech_Panel;
class SM_Tech_Compartment;
class SM_Tech_Section;
class SM_Tech_CompartmentResults;
class SM_Tech_EppResults;
class SM_Tech_LongStiffResults;
class SM_Tech_TransvStiffResults;
class SM_Tech_TransvSpanResults;
class SM_Tech_PanelResults;
class SM_Tech_SectionResults;
class SM_Tech_StrakeResults;

class SM
{
public:
  SM& operator=(const SM&) = default;

  // Id managers of the two object families; stateless, one instance each.
  class GeomYZ_IdManager : public SM_Factory<SM_GeomYZ_Object>::IdManager<SM_GeomYZ_Object>
  {
  public:
    // The object must not be null, since Id() is called on it directly. The body stands in the
    // class, so SM_GeomYZ_Object has to be a complete type at this point.
    SM_Id operator[](const SM_GeomYZ_Object* object) const override { return object->Id(); }
  };
  class Tech_IdManager : public SM_Factory<SM_Tech_Object>::IdManager<SM_Tech_Object>
  {
  public:
    // Throws a TextException for a null object instead of returning an id.
    SM_Id operator[](const SM_Tech_Object* object) const override;
  };
  // Both managers have static storage, so a factory can keep a plain pointer to one without owning
  // it.
  static const GeomYZ_IdManager myGeomYZ_IdManager;
  static const Tech_IdManager myTech_IdManager;

  // Per kind: register a copy of the prototype under a new (0) or a given id;
  // find by id; unregister and delete; renumber; the live objects in address
  // order. The first argument of createObj, findObj and renumber selects the kind.
  static SM_GeomYZ_Point* createObj(const SM_GeomYZ_Point& prototype, SM_Id id = 0);
  // The unnamed reference serves overload resolution only, so any object of the kind will do. A
  // caller for whom a missing id is an ordinary case should use lookUpObj, which covers the 13
  // technical kinds in the table of genericFindObject.
  static SM_GeomYZ_Point* findObj(const SM_GeomYZ_Point&, SM_Id id);
  // Here the pointer's static type selects the kind, so a pointer to a base class does not fit.
  // Other pointers to the object dangle after the call; whoever holds them must drop them first.
  static void destroyObj(SM_GeomYZ_Point* object);
  // An id noted before the call may belong to another object afterwards, or to none. Hold pointers
  // across a renumbering, or read the ids again.
  static void renumber(const SM_GeomYZ_Point&);
  // Address order is neither the order of creation nor that of the ids, and it can differ from run
  // to run. Output that has to be repeatable needs its own sort. The result is a reference, not a
  // copy.
  static const std::set<SM_GeomYZ_Point*>& PointSet();
  static SM_GeomYZ_LineSegment* createObj(const SM_GeomYZ_LineSegment& prototype, SM_Id id = 0);
  static SM_GeomYZ_LineSegment* findObj(const SM_GeomYZ_LineSegment&, SM_Id id);
  static void destroyObj(SM_GeomYZ_LineSegment* object);
  static void renumber(const SM_GeomYZ_LineSegment&);
  static const std::set<SM_GeomYZ_LineSegment*>& LineSegmentSet();
  static SM_GeomYZ_ArcSegment* createObj(const SM_GeomYZ_ArcSegment& prototype, SM_Id id = 0);
  static SM_GeomYZ_ArcSegment* findObj(const SM_GeomYZ_ArcSegment&, SM_Id id);
  static void destroyObj(SM_GeomYZ_ArcSegment* object);
  static void renumber(const SM_GeomYZ_ArcSegment&);
  static const std::set<SM_GeomYZ_ArcSegment*>& ArcSegmentSet();
  // The 13 kinds from here to SM_Tech_Section are the ones that genericFindObject and lookUpObj
  // can reach. A further technical kind needs a row in the table of genericFindObject before it
  // can be found by name.
  static SM_Tech_LongStiffener* createObj(const SM_Tech_LongStiffener& prototype, SM_Id id = 0);
  static SM_Tech_LongStiffener* findObj(const SM_Tech_LongStiffener&, SM_Id id);
  static void destroyObj(SM_Tech_LongStiffener* object);
  static void renumber(const SM_Tech_LongStiffener&);
  static const std::set<SM_Tech_LongStiffener*>& LongStiffenerSet();
  static SM_Tech_LongStiffGroup* createObj(const SM_Tech_LongStiffGroup& prototype, SM_Id id = 0);
  static SM_Tech_LongStiffGroup* findObj(const SM_Tech_LongStiffGroup&, SM_Id id);
  static void destroyObj(SM_Tech_LongStiffGroup* object);
  static void renumber(const SM_Tech_LongStiffGroup&);
  static const std::set<SM_Tech_LongStiffGroup*>& LongStiffGroupSet();
  static SM_Tech_TransvStiffener* createObj(const SM_Tech_TransvStiffener& prototype, SM_Id id = 0);
  static SM_Tech_TransvStiffener* findObj(const SM_Tech_TransvStiffener&, SM_Id id);
  static void destroyObj(SM_Tech_TransvStiffener* object);
  static void renumber(const SM_Tech_TransvStiffener&);
  static const std::set<SM_Tech_TransvStiffener*>& TransvStiffenerSet();
  static SM_Tech_TransvSpan* createObj(const SM_Tech_TransvSpan& prototype, SM_Id id = 0);
  static SM_Tech_TransvSpan* findObj(const SM_Tech_TransvSpan&, SM_Id id);
  static void destroyObj(SM_Tech_TransvSpan* object);
  static void renumber(const SM_Tech_TransvSpan&);
  static const std::set<SM_Tech_TransvSpan*>& TransvSpanSet();
  static SM_Tech_Epp* createObj(const SM_Tech_Epp& prototype, SM_Id id = 0);
  static SM_Tech_Epp* findObj(const SM_Tech_Epp&, SM_Id id);
  static void destroyObj(SM_Tech_Epp* object);
  static void renumber(const SM_Tech_Epp&);
  static const std::set<SM_Tech_Epp*>& EppSet();
  static SM_Tech_Strake* createObj(const SM_Tech_Strake& prototype, SM_Id id = 0);
  static SM_Tech_Strake* findObj(const SM_Tech_Strake&, SM_Id id);
  static void destroyObj(SM_Tech_Strake* object);
  static void renumber(const SM_Tech_Strake&);
  static const std::set<SM_Tech_Strake*>& StrakeSet();
  static SM_Tech_Material* createObj(const SM_Tech_Material& prototype, SM_Id id = 0);
  static SM_Tech_Material* findObj(const SM_Tech_Material&, SM_Id id);
  static void destroyObj(SM_Tech_Material* object);
  static void renumber(const SM_Tech_Material&);
  static const std::set<SM_Tech_Material*>& MaterialSet();
  static SM_Tech_WeldJoint* createObj(const SM_Tech_WeldJoint& prototype, SM_Id id = 0);
  static SM_Tech_WeldJoint* findObj(const SM_Tech_WeldJoint&, SM_Id id);
  static void destroyObj(SM_Tech_WeldJoint* object);
  static void renumber(const SM_Tech_WeldJoint&);
  static const std::set<SM_Tech_WeldJoint*>& WeldJointSet();
  static SM_Tech_Node* createObj(const SM_Tech_Node& prototype, SM_Id id = 0);
  static SM_Tech_Node* findObj(const SM_Tech_Node&, SM_Id id);
  static void destroyObj(SM_Tech_Node* object);
  static void renumber(const SM_Tech_Node&);
  static const std::set<SM_Tech_Node*>& NodeSet();
  static SM_Tech_Wall* createObj(const SM_Tech_Wall& prototype, SM_Id id = 0);
  static SM_Tech_Wall* findObj(const SM_Tech_Wall&, SM_Id id);
  static void destroyObj(SM_Tech_Wall* object);
  static void renumber(const SM_Tech_Wall&);
  static const std::set<SM_Tech_Wall*>& WallSet();
  static SM_Tech_Panel* createObj(const SM_Tech_Panel& prototype, SM_Id id = 0);
  static SM_Tech_Panel* findObj(const SM_Tech_Panel&, SM_Id id);
  static void destroyObj(SM_Tech_Panel* object);
  static void renumber(const SM_Tech_Panel&);
  static const std::set<SM_Tech_Panel*>& PanelSet();
  static SM_Tech_Compartment* createObj(const SM_Tech_Compartment& prototype, SM_Id id = 0);
  static SM_Tech_Compartment* findObj(const SM_Tech_Compartment&, SM_Id id);
  static void destroyObj(SM_Tech_Compartment* object);
  static void renumber(const SM_Tech_Compartment&);
  static const std::set<SM_Tech_Compartment*>& CompartmentSet();
  static SM_Tech_Section* createObj(const SM_Tech_Section& prototype, SM_Id id = 0);
  static SM_Tech_Section* findObj(const SM_Tech_Section&, SM_Id id);
  static void destroyObj(SM_Tech_Section* object);
  static void renumber(const SM_Tech_Section&);
  // The current section is the one at the lowest address, not the oldest: of two sections at
  // 0x2000 and 0x1000, it is the one at 0x1000, even if that was created last. Creating another
  // section can therefore change which one is current. With no section registered the set has no
  // first element, so test for that before dereferencing begin().
  static const std::set<SM_Tech_Section*>& SectionSet();
  // The eight result kinds from here on have factories and ids like the others, but they are
  // absent from the table of genericFindObject. Use findObj for them: lookUpObj would answer null
  // even for a live result.
  static SM_Tech_CompartmentResults* createObj(const SM_Tech_CompartmentResults& prototype, SM_Id id = 0);
  static SM_Tech_CompartmentResults* findObj(const SM_Tech_CompartmentResults&, SM_Id id);
  static void destroyObj(SM_Tech_CompartmentResults* object);
  static void renumber(const SM_Tech_CompartmentResults&);
  static const std::set<SM_Tech_CompartmentResults*>& CompartmentResultsSet();
  static SM_Tech_EppResults* createObj(const SM_Tech_EppResults& prototype, SM_Id id = 0);
  static SM_Tech_EppResults* findObj(const SM_Tech_EppResults&, SM_Id id);
  static void destroyObj(SM_Tech_EppResults* object);
  static void renumber(const SM_Tech_EppResults&);
  static const std::set<SM_Tech_EppResults*>& EppResultsSet();
  static SM_Tech_LongStiffResults* createObj(const SM_Tech_LongStiffResults& prototype, SM_Id id = 0);
  static SM_Tech_LongStiffResults* findObj(const SM_Tech_LongStiffResults&, SM_Id id);
  static void destroyObj(SM_Tech_LongStiffResults* object);
  static void renumber(const SM_Tech_LongStiffResults&);
  static const std::set<SM_Tech_LongStiffResults*>& LongStiffResultsSet();
  static SM_Tech_TransvStiffResults* createObj(const SM_Tech_TransvStiffResults& prototype, SM_Id id = 0);
  static SM_Tech_TransvStiffResults* findObj(const SM_Tech_TransvStiffResults&, SM_Id id);
  static void destroyObj(SM_Tech_TransvStiffResults* object);
  static void renumber(const SM_Tech_TransvStiffResults&);
  static const std::set<SM_Tech_TransvStiffResults*>& TransvStiffResultsSet();
  static SM_Tech_TransvSpanResults* createObj(const SM_Tech_TransvSpanResults& prototype, SM_Id id = 0);
  static SM_Tech_TransvSpanResults* findObj(const SM_Tech_TransvSpanResults&, SM_Id id);
  static void destroyObj(SM_Tech_TransvSpanResults* object);
  static void renumber(const SM_Tech_TransvSpanResults&);
  static const std::set<SM_Tech_TransvSpanResults*>& TransvSpanResultsSet();
  static SM_Tech_PanelResults* createObj(const SM_Tech_PanelResults& prototype, SM_Id id = 0);
  static SM_Tech_PanelResults* findObj(const SM_Tech_PanelResults&, SM_Id id);
  static void destroyObj(SM_Tech_PanelResults* object);
  static void renumber(const SM_Tech_PanelResults&);
  static const std::set<SM_Tech_PanelResults*>& PanelResultsSet();
  static SM_Tech_SectionResults* createObj(const SM_Tech_SectionResults& prototype, SM_Id id = 0);
  static SM_Tech_SectionResults* findObj(const SM_Tech_SectionResults&, SM_Id id);
  static void destroyObj(SM_Tech_SectionResults* object);
  static void renumber(const SM_Tech_SectionResults&);
  static const std::set<SM_Tech_SectionResults*>& SectionResultsSet();
  static SM_Tech_StrakeResults* createObj(const SM_Tech_StrakeResults& prototype, SM_Id id = 0);
  static SM_Tech_StrakeResults* findObj(const SM_Tech_StrakeResults&, SM_Id id);
  static void destroyObj(SM_Tech_StrakeResults* object);
  static void renumber(const SM_Tech_StrakeResults&);
  static const std::set<SM_Tech_StrakeResults*>& StrakeResultsSet();

  // Destroys every registered object of every kind and deletes the factories;
  // ids start again at 1 afterwards.
  static void clean();

  // The technical object of one of the 13 technical kinds named by its
  // run-time class name ("class SM_Tech_Panel") and id, or null.
  static SM_Tech_Object* genericFindObject(const char* className, SM_Id id);

  // findObj that answers null where findObj fails, writing its text to
  // `why` when given; for the technical kinds that genericFindObject knows.
  template <class T>
  static T* lookUpObj(const T&, SM_Id id, std::string* why = nullptr)
  {
    // The temporary name string lives until the call has returned, which is long enough because
    // only the found object is kept. The cast down to T rests on the name: it led to the factory
    // of kind T, so what that factory finds is a T.
    if (SM_Tech_Object* found = genericFindObject(SM_Factory<T>::runtimeClassName().c_str(), id))
      return static_cast<T*>(found);
    // The text is written on failure only, so after a hit the caller's string still has its
    // earlier content. It is the same text whether the id is unknown or the kind has no factory
    // yet.
    if (why)
      *why = SM_Factory<T>::notFoundText(id);
    return nullptr;
  }

  // Factory pointers, null until the kind is first used.
  static SM_Factory<SM_GeomYZ_Point>* myPointFactory;
  // Reading one of these pointers does not create the factory, so test it for null before use. Do
  // not delete a factory through it: the destructor resets this pointer but not the slot in
  // myFactories, which would then point to freed memory. Leave the deletion to clean, which
  // empties the slot first.
  static SM_Factory<SM_GeomYZ_LineSegment>* myLineSegmentFactory;
  static SM_Factory<SM_GeomYZ_ArcSegment>* myArcSegmentFactory;
  static SM_Factory<SM_Tech_LongStiffener>* myLongStiffenerFactory;
  static SM_Factory<SM_Tech_LongStiffGroup>* myLongStiffGroupFactory;
  static SM_Factory<SM_Tech_TransvStiffener>* myTransvStiffenerFactory;
  static SM_Factory<SM_Tech_TransvSpan>* myTransvSpanFactory;
  static SM_Factory<SM_Tech_Epp>* myEppFactory;
  static SM_Factory<SM_Tech_Strake>* myStrakeFactory;
  static SM_Factory<SM_Tech_Material>* myMaterialFactory;
  static SM_Factory<SM_Tech_WeldJoint>* myWeldJointFactory;
  static SM_Factory<SM_Tech_Node>* myNodeFactory;
  static SM_Factory<SM_Tech_Wall>* myWallFactory;
  static SM_Factory<SM_Tech_Panel>* myPanelFactory;
  static SM_Factory<SM_Tech_Compartment>* myCompartmentFactory;
  static SM_Factory<SM_Tech_Section>* mySectionFactory;
  static SM_Factory<SM_Tech_CompartmentResults>* myCompartmentResultsFactory;
  static SM_Factory<SM_Tech_EppResults>* myEppResultsFactory;
  static SM_Factory<SM_Tech_LongStiffResults>* myLongStiffResultsFactory;
  static SM_Factory<SM_Tech_TransvStiffResults>* myTransvStiffResultsFactory;
  static SM_Factory<SM_Tech_TransvSpanResults>* myTransvSpanResultsFactory;
  static SM_Factory<SM_Tech_PanelResults>* myPanelResultsFactory;
  static SM_Factory<SM_Tech_SectionResults>* mySectionResultsFactory;
  static SM_Factory<SM_Tech_StrakeResults>* myStrakeResultsFactory;

  // Kinds in the order in which SM::clean tears them down.
  enum Kind_e
  {
    // The values index myFactories, so they must start at 0 and have no gaps. Moving an entry
    // moves the moment at which clean destroys its kind.
    kind_Point,
    kind_LineSegment,
    kind_ArcSegment,
    kind_LongStiffener,
    kind_LongStiffGroup,
    kind_TransvStiffener,
    kind_TransvSpan,
    kind_Epp,
    // This order differs from that of the declarations above, where the weld joint follows the
    // material. Only the order here decides the tear-down.
    kind_WeldJoint,
    kind_Strake,
    kind_Material,
    kind_Node,
    kind_Wall,
    kind_Panel,
    kind_Compartment,
    // The last of the technical kinds, at index 15, after the panels at 13 and the compartments at
    // 14. A destructor of either can still reach a live section during clean.
    kind_Section,
    // Results take the indexes 16 to 23. When clean destroys them the technical objects are gone,
    // so a result's destructor must not follow a pointer to one.
    kind_CompartmentResults,
    kind_EppResults,
    kind_LongStiffResults,
    kind_TransvStiffResults,
    kind_TransvSpanResults,
    kind_PanelResults,
    kind_SectionResults,
    kind_StrakeResults,
    // Not a kind but the number of kinds, 24, which sizes myFactories. It has to stay last; a new
    // kind goes before it, at the place where it should be torn down.
    kind_Count
  };

private:
  // With constructor and destructor deleted, no SM object can exist. The class is used only
  // through its static members and nested types.
  SM() = delete;
  ~SM() = delete;

  // Returns the kind's factory and builds it on first use. The caller must pass the typed pointer
  // and the enumerator of the same kind, as nothing here compares the two. With the wrong
  // enumerator the factory would land in another kind's slot, where look-up by name would search
  // it for the wrong class and clean would delete it at the wrong time.
  template <class T>
  static SM_Factory<T>* lazyFactory(SM_Factory<T>*& home, const typename SM_Factory<T>::RootIdManager* idManager, Kind_e kind)
  {
    // Null at the first use and again after clean, so a registry that was cleaned can be used
    // again without any set-up.
    if (home == nullptr) {
      // The factory receives the address of the typed pointer so that its destructor can null it.
      // That is why home must be the static member itself and not a local copy.
      home = new SM_Factory<T>(idManager, &home);
      // Without this entry clean would not delete the factory, and genericFindObject would not see
      // its objects.
      myFactories[kind] = home;
    }
    return home;
  }

  // Declared here for each kind and defined with the kind's other operations, so a kind without
  // its definitions shows up when linking, not when compiling. They are private: code outside the
  // class goes through the overloads above.
  static SM_Factory<SM_GeomYZ_Point>* getPointFactory();
  static SM_Factory<SM_GeomYZ_LineSegment>* getLineSegmentFactory();
  static SM_Factory<SM_GeomYZ_ArcSegment>* getArcSegmentFactory();
  static SM_Factory<SM_Tech_LongStiffener>* getLongStiffenerFactory();
  static SM_Factory<SM_Tech_LongStiffGroup>* getLongStiffGroupFactory();
  static SM_Factory<SM_Tech_TransvStiffener>* getTransvStiffenerFactory();
  static SM_Factory<SM_Tech_TransvSpan>* getTransvSpanFactory();
  static SM_Factory<SM_Tech_Epp>* getEppFactory();
  static SM_Factory<SM_Tech_Strake>* getStrakeFactory();
  static SM_Factory<SM_Tech_Material>* getMaterialFactory();
  static SM_Factory<SM_Tech_WeldJoint>* getWeldJointFactory();
  static SM_Factory<SM_Tech_Node>* getNodeFactory();
  static SM_Factory<SM_Tech_Wall>* getWallFactory();
  static SM_Factory<SM_Tech_Panel>* getPanelFactory();
  static SM_Factory<SM_Tech_Compartment>* getCompartmentFactory();
  static SM_Factory<SM_Tech_Section>* getSectionFactory();
  static SM_Factory<SM_Tech_CompartmentResults>* getCompartmentResultsFactory();
  static SM_Factory<SM_Tech_EppResults>* getEppResultsFactory();
  static SM_Factory<SM_Tech_LongStiffResults>* getLongStiffResultsFactory();
  static SM_Factory<SM_Tech_TransvStiffResults>* getTransvStiffResultsFactory();
  static SM_Factory<SM_Tech_TransvSpanResults>* getTransvSpanResultsFactory();
  static SM_Factory<SM_Tech_PanelResults>* getPanelResultsFactory();
  static SM_Factory<SM_Tech_SectionResults>* getSectionResultsFactory();
  static SM_Factory<SM_Tech_StrakeResults>* getStrakeResultsFactory();

  // The live factories by kind, for the tear-down and the generic look-up.
  static SM_FactoryBase* myFactories[kind_Count];
};
