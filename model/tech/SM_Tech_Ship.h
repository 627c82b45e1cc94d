#pragma once
// Root of a project: the basic ship data and the list of the ship's sections.
// The ship is not registered; the application creates and deletes it. Its
// sections are registered objects, so the ship must not outlive SM::clean.

#include "SM_BSD.h"
#include "SM_Tech_Object.h"

#include <vector>

class SM_Tech_Section;

class SM_Tech_Ship : public SM_Tech_Object
{
public:
  static constexpr const char* ClassName = "SM_Tech_Ship";

  // A null section is ignored; a section added twice is listed twice.
  void addSection(SM_Tech_Section* section)
  {
    if (section != nullptr)
      mySections.push_back(section);
  }
  const std::vector<SM_Tech_Section*>& getSectionList() const { return mySections; }
  SM_BSD& getBSD() { return myBSD; }
  const SM_BSD& getBSD() const { return myBSD; }

private:
  std::vector<SM_Tech_Section*> mySections; // not owned
  SM_BSD myBSD;
};
