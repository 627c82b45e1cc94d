// The registry: ids handed out and accepted, look-ups, destruction, clean.

#include "SM.h"
#include "SM_Tech_Material.h"

#include <gtest/gtest.h>

namespace
{
// Exercises the global registry that creates, finds and destroys objects by kind and id. createObj
// registers a copy of a prototype; look-ups then go by a prototype's type or by class name. The
// registry is shared by the whole process, so the fixture cleans it before and after each test,
// which also restarts the ids that the expected numbers rely on.
class RegistryTest : public ::testing::Test
{
protected:
  void SetUp() override { SM::clean(); }
  void TearDown() override { SM::clean(); }
  // Id 0 asks for an automatic id; another value is used as given, or refused if taken.
  static SM_Tech_Material* material(SM_Id id = 0) { return SM::createObj(SM_Tech_Material(), id); }
};

TEST_F(RegistryTest, AutomaticIdsStayAboveEverySeenId)
{
  EXPECT_EQ(material()->Id(), 1u);
  EXPECT_EQ(material()->Id(), 2u);
  EXPECT_EQ(material(10)->Id(), 10u);
  // Automatic ids follow the highest id seen, not the count: 10 leads to 11, and the explicit 5
  // below doesn't pull the next one back from 12.
  EXPECT_EQ(material()->Id(), 11u);
  EXPECT_EQ(material(5)->Id(), 5u);
  EXPECT_EQ(material()->Id(), 12u);
}

TEST_F(RegistryTest, CreationCopiesThePrototypeWithoutItsId)
{
  SM_Tech_Material prototype;
  prototype.myR_eH = 355.0;
  SM_Tech_Material* registered = SM::createObj(prototype, 0);
  EXPECT_NE(registered, &prototype);
  EXPECT_EQ(prototype.Id(), 0u);
  EXPECT_DOUBLE_EQ(registered->myR_eH, 355.0);

  // The source already has id 1, yet the copy gets 2: the prototype's own id is not carried over.
  SM_Tech_Material* again = SM::createObj(*registered, 0);
  EXPECT_EQ(again->Id(), 2u);
}

TEST_F(RegistryTest, DuplicatedIdIsRefusedAndLeavesOneObject)
{
  material(7);
  try {
    material(7);
    FAIL() << "no exception";
  } catch (const TextException& e) {
    EXPECT_STREQ(e.what(), "Duplicated ID found in SM_Factory::createObj");
  }
  EXPECT_EQ(SM::MaterialSet().size(), 1u);
}

TEST_F(RegistryTest, DestroyingTheHighestIdDoesNotLowerTheNextId)
{
  material();
  SM_Tech_Material* top = material();
  SM::destroyObj(top);
  EXPECT_EQ(material()->Id(), 3u);
  // A destroyed id may be given again explicitly.
  EXPECT_EQ(material(2)->Id(), 2u);
}

TEST_F(RegistryTest, FindByIdAndNotFoundText)
{
  material();
  SM_Tech_Material* second = material();
  // The default-built object only selects the kind to search.
  EXPECT_EQ(SM::findObj(SM_Tech_Material(), 2), second);
  for (SM_Id id : {0u, 99u}) {
    try {
      SM::findObj(SM_Tech_Material(), id);
      FAIL() << "no exception for id " << id;
    } catch (const TextException& e) {
      EXPECT_EQ(std::string(e.what()),
                "Object not found in SM_Factory::findObjById (class SM_Tech_Material, id = " + std::to_string(id) + ")");
    }
  }
}

TEST_F(RegistryTest, FindStillAnswersAfterAnIdIsClearedAndGivenAgain)
{
  SM_Tech_Material* m = material(4);
  // The id changes on the object itself, without createObj, so a look-up relying on ids noted at
  // creation would miss 9 and still answer to 4.
  m->setId(0);
  m->setId(9);
  EXPECT_EQ(SM::findObj(SM_Tech_Material(), 9), m);
  EXPECT_THROW(SM::findObj(SM_Tech_Material(), 4), TextException);
}

TEST_F(RegistryTest, DestroyIgnoresNullAndForeignObjects)
{
  material();
  SM::destroyObj(static_cast<SM_Tech_Material*>(nullptr));
  SM_Tech_Material outsider;
  // This is the id of the registered material too, so destroyObj must go by address; deleting a
  // local object would be undefined behaviour.
  outsider.setId(1);
  SM::destroyObj(&outsider); // not registered: untouched
  EXPECT_EQ(outsider.Id(), 1u);
  EXPECT_EQ(SM::MaterialSet().size(), 1u);
}

TEST_F(RegistryTest, GenericFindNeedsTheRuntimeClassName)
{
  material();
  SM_Tech_Material* m = material(3);
  // The name must match in full, with the "class " prefix: the bare name and a longer one that
  // starts the same both give null.
  EXPECT_EQ(SM::genericFindObject("class SM_Tech_Material", 3), m);
  EXPECT_EQ(SM::genericFindObject("class SM_Tech_Material", 8), nullptr);
  EXPECT_EQ(SM::genericFindObject("SM_Tech_Material", 3), nullptr);
  EXPECT_EQ(SM::genericFindObject("class SM_GeomYZ_Point", 1), nullptr);
  EXPECT_EQ(SM::genericFindObject("class SM_Tech_MaterialResults", 3), nullptr);
  EXPECT_EQ(SM::genericFindObject(nullptr, 3), nullptr);
  // A kind never touched answers null as well.
  EXPECT_EQ(SM::genericFindObject("class SM_Tech_Panel", 3), nullptr);
}

TEST_F(RegistryTest, CleanEmptiesAndRestartsIds)
{
  material();
  material();
  SM::clean();
  // This must be checked before MaterialSet() is called, which creates the factory again.
  EXPECT_EQ(SM::myMaterialFactory, nullptr);
  EXPECT_TRUE(SM::MaterialSet().empty());
  EXPECT_NE(SM::myMaterialFactory, nullptr); // the set accessor created it again
  EXPECT_EQ(material()->Id(), 1u);
}

TEST_F(RegistryTest, SetIsInAddressOrder)
{
  for (int i = 0; i < 20; ++i)
    material();
  const SM_Tech_Material* previous = nullptr;
  // Iteration follows addresses, not ids, so its order can differ from the order of creation.
  for (const SM_Tech_Material* m : SM::MaterialSet()) {
    if (previous) {
      EXPECT_LT(previous, m);
    }
    previous = m;
  }
}

TEST_F(RegistryTest, RenumberGivesFreeNumbersAndKeepsIds)
{
  SM_Tech_Material* a = material(5);
  SM_Tech_Material* b = material();
  SM_Tech_Material* c = material();
  // The ids so far are 5, 6 and 7. Clearing b leaves it for renumber to fill with a number other
  // than 5 and 7.
  b->setId(0);
  SM::renumber(SM_Tech_Material());
  EXPECT_EQ(a->Id(), 5u);
  EXPECT_NE(b->Id(), 0u);
  EXPECT_NE(b->Id(), a->Id());
  EXPECT_NE(b->Id(), c->Id());
  EXPECT_GT(material()->Id(), 7u); // never below the highest live id
}

TEST_F(RegistryTest, TechIdManagerRefusesNull)
{
  try {
    SM::myTech_IdManager[nullptr];
    FAIL() << "no exception";
  } catch (const TextException& e) {
    EXPECT_STREQ(e.what(), "NULL object found in Tech_IdManager::operator[]");
  }
}
} // namespace
