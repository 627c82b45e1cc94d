#pragma once
// Object factory of one registered kind: owns the live objects of the kind,
// hands out ids and finds objects by id. Reached only through the registry SM.

#include "SM_GeomYZ_Object.h"
#include "SM_Id.h"
#include "SM_Tech_Object.h"
#include "TextException.h"

#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>

// The registry tears factories down kind by kind without knowing their types.
class SM_FactoryBase
{
public:
  virtual ~SM_FactoryBase() = default;
  // The technical object of this kind with the id, or null (also for the
  // geometry kinds, which are not technical objects).
  virtual SM_Tech_Object* findTechObject(SM_Id id) = 0;
};

template <class T>
class SM_Factory : public SM_FactoryBase
{
public:
  // Reads and gives ids for one object family (geometry or technical).
  template <class U>
  struct IdManager
  {
    virtual ~IdManager() = default;
    // A non-zero id is never overwritten by another non-zero id; 0 clears it.
    virtual void assign(U* object, SM_Id id) const { object->setId(id); }
    virtual SM_Id operator[](const U* object) const = 0;
  };

  using Root = typename T::RegistryRoot;
  using RootIdManager = typename SM_Factory<Root>::template IdManager<Root>;

  // `home` is the registry's pointer to this factory, nulled when it goes.
  SM_Factory(const RootIdManager* idManager, SM_Factory** home) : myIdManager(idManager), myHome(home) {}
  SM_Factory(const SM_Factory&) = delete;
  SM_Factory& operator=(const SM_Factory&) = delete;

  ~SM_Factory() override
  {
    clear();
    if (myHome && *myHome == this)
      *myHome = nullptr;
  }

  T* createObj(const T& prototype, SM_Id id)
  {
    if (id != 0 && lookUp(id) != nullptr)
      throw TextException("Duplicated ID found in SM_Factory::createObj");
    T* object = new T(prototype);
    myObjects.insert(object);
    if (id == 0) {
      ++myCount;
      myIdManager->assign(object, myCount);
    } else {
      myIdManager->assign(object, id);
      if (id > myCount)
        myCount = id;
    }
    myIndex[(*myIdManager)[object]] = object;
    return object;
  }

  T* findObjById(SM_Id id)
  {
    if (T* object = lookUp(id))
      return object;
    throw TextException(notFoundText(id));
  }

  // The text findObjById fails with.
  static std::string notFoundText(SM_Id id)
  {
    return "Object not found in SM_Factory::findObjById (" + runtimeClassName() + ", id = " + std::to_string(id) + ")";
  }

  void destroyObj(T* object)
  {
    if (object == nullptr)
      return;
    auto it = myObjects.find(object);
    if (it == myObjects.end())
      return;
    myObjects.erase(it);
    auto indexed = myIndex.find((*myIdManager)[object]);
    if (indexed != myIndex.end() && indexed->second == object)
      myIndex.erase(indexed);
    myIdManager->assign(object, 0);
    delete object;
  }

  void clear()
  {
    while (!myObjects.empty())
      destroyObj(*myObjects.begin());
  }

  // Gives numbers to objects without an id and keeps every other id; count
  // ends at the highest live id, so no two objects share one.
  void renumber()
  {
    SM_Id highest = 0;
    for (T* object : myObjects)
      if ((*myIdManager)[object] > highest)
        highest = (*myIdManager)[object];
    myCount = 0;
    for (T* object : myObjects) {
      if ((*myIdManager)[object] != 0)
        continue;
      do
        ++myCount;
      while (lookUp(myCount) != nullptr);
      myIdManager->assign(object, myCount);
      myIndex[myCount] = object;
    }
    if (highest > myCount)
      myCount = highest;
  }

  const std::set<T*>& objects() const { return myObjects; }
  SM_Id count() const { return myCount; }

  SM_Tech_Object* findTechObject(SM_Id id) override
  {
    if constexpr (std::is_base_of_v<SM_Tech_Object, T>)
      return lookUp(id);
    else
      return nullptr;
  }

  // "class " followed by the class name, as messages and generic look-ups
  // spell the kind.
  static std::string runtimeClassName()
  {
    // Appended rather than added: GCC 12 misreads `std::string(literal) + text`
    // as writing past the temporary (a false -Warray-bounds).
    std::string name("class ");
    return name.append(T::ClassName);
  }

private:
  // The first object in set order whose id is `id`, or null. The index is
  // only a shortcut: an entry is trusted once its object still has that id.
  T* lookUp(SM_Id id) const
  {
    auto indexed = myIndex.find(id);
    if (indexed != myIndex.end() && myObjects.count(indexed->second) && (*myIdManager)[indexed->second] == id)
      return indexed->second;
    for (T* object : myObjects)
      if ((*myIdManager)[object] == id)
        return object;
    return nullptr;
  }

  const RootIdManager* myIdManager;
  SM_Id myCount = 0;
  std::set<T*> myObjects; // owned; ordered by address
  std::unordered_map<SM_Id, T*> myIndex;
  SM_Factory** myHome;
};
