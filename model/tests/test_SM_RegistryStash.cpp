// A registry set aside and put back: the objects keep their addresses and
// ids, the live registry in between is empty and numbers from 1, and every
// way of reaching an object (by kind, by class name, the sets) follows the
// swap.

#include "CleanRegistry.h"
#include "SM_GeomYZ_Point.h"
#include "SM_RegistryStash.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_Section.h"

class RegistryStash : public CleanRegistry
{
};

TEST_F(RegistryStash, TheProjectWaitsAsideWhileAnotherIsReadAndComesBackUntouched)
{
  SM_Tech_Section* section = SM::createObj(SM_Tech_Section(), 1);
  SM_Tech_Panel* panel = SM::createObj(SM_Tech_Panel(), 7);
  SM_GeomYZ_Point* point = SM::createObj(SM_GeomYZ_Point(1.0, 2.0));
  SM::createObj(SM_Tech_Material(), 0);

  SM_RegistryStash project;
  project.swap();
  EXPECT_FALSE(project.empty());
  // The live registry is empty, numbers from 1, and ids of the project are free.
  EXPECT_TRUE(SM::SectionSet().empty());
  EXPECT_TRUE(SM::PanelSet().empty());
  EXPECT_EQ(SM::genericFindObject("class SM_Tech_Panel", 7), nullptr);
  SM_Tech_Panel* other = SM::createObj(SM_Tech_Panel(), 7);
  EXPECT_EQ(SM::createObj(SM_Tech_Material(), 0)->Id(), 1u);
  EXPECT_EQ(SM::createObj(SM_GeomYZ_Point(0.0, 0.0))->Id(), 1u);
  EXPECT_EQ(SM::genericFindObject("class SM_Tech_Panel", 7), other);

  // The read section is dropped; the project comes back as it was.
  SM::clean();
  project.swap();
  EXPECT_TRUE(project.empty());
  EXPECT_EQ(SM::SectionSet(), std::set<SM_Tech_Section*>{section});
  EXPECT_EQ(SM::PanelSet(), std::set<SM_Tech_Panel*>{panel});
  EXPECT_EQ(SM::findObj(SM_Tech_Panel(), 7), panel);
  EXPECT_EQ(SM::genericFindObject("class SM_Tech_Panel", 7), panel);
  EXPECT_EQ(SM::findObj(SM_GeomYZ_Point(), point->Id()), point);
  EXPECT_EQ(SM::createObj(SM_Tech_Material(), 0)->Id(), 2u); // the project's count goes on
}

TEST_F(RegistryStash, AReadSectionTakesThePlaceOfTheProjectWhenTheProjectCloses)
{
  SM::createObj(SM_Tech_Panel(), 3);
  SM_RegistryStash project;
  project.swap();
  SM_Tech_Panel* read = SM::createObj(SM_Tech_Panel(), 5);

  SM_RegistryStash loaded;
  loaded.swap();  // the read section aside
  project.swap(); // the project back, and closed
  SM::clean();
  loaded.swap(); // the read section is the registry now
  EXPECT_EQ(SM::PanelSet(), std::set<SM_Tech_Panel*>{read});
  EXPECT_EQ(SM::genericFindObject("class SM_Tech_Panel", 5), read);
  EXPECT_EQ(SM::genericFindObject("class SM_Tech_Panel", 3), nullptr);
}

TEST_F(RegistryStash, AStashThatGoesDestroysWhatItHoldsAndLeavesTheLiveRegistry)
{
  SM::createObj(SM_Tech_Panel(), 3);
  SM_Tech_Panel* live = nullptr;
  {
    SM_RegistryStash aside;
    aside.swap();
    live = SM::createObj(SM_Tech_Panel(), 3);
  }
  EXPECT_EQ(SM::PanelSet(), std::set<SM_Tech_Panel*>{live});
  EXPECT_EQ(SM::genericFindObject("class SM_Tech_Panel", 3), live);
}
