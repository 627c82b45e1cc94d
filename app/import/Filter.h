#pragma once
// Base of the filters that bring a section into the model from a file or take
// it out to another program: the source file name and the ship that receives
// or gives the data.

#include <string>

class SM_Tech_Ship;

class Filter
{
public:
  // The file name is kept as its bytes; the ship is not owned.
  Filter(const std::string& fileName, SM_Tech_Ship* ship);
  Filter(const Filter&) = delete;
  Filter& operator=(const Filter&) = delete;
  virtual ~Filter() = default;

  // Guards that the concrete filters run first: they fail on an empty file
  // name, then on a null ship.
  virtual void Load();
  virtual void Save();

  // The ship; fails with "Invalid ship in Filter::ship" when it is null.
  SM_Tech_Ship* ship() const;
  const std::string& sourceFileName() const { return mySourceFileName; }

private:
  std::string mySourceFileName;
  SM_Tech_Ship* myShip;
};
