#include "Filter.h"

#include "TextException.h"

Filter::Filter(const std::string& fileName, SM_Tech_Ship* ship) : mySourceFileName(fileName), myShip(ship)
{
}

void Filter::Load()
{
  if (mySourceFileName.empty())
    throw TextException("Invalid source file name found in Filter::Load");
  if (myShip == nullptr)
    throw TextException("Invalid ship model found in Filter::Load");
}

void Filter::Save()
{
  if (mySourceFileName.empty())
    throw TextException("Invalid source file name found in Filter::Save");
  if (myShip == nullptr)
    throw TextException("Invalid ship model found in Filter::Save");
}

SM_Tech_Ship* Filter::ship() const
{
  if (myShip == nullptr)
    throw TextException("Invalid ship in Filter::ship");
  return myShip;
}
