#pragma once
// Members that copy by a rule of their own, so that the objects holding them
// can leave their copy operations to the compiler: every other member is then
// copied as it is, and a member added later cannot be forgotten.
//
// SM_LocalCache<T> and SM_NotCopied<T> are a T (a class type) and are used
// as one; only their copying differs. Neither can be moved: a move of the
// holder copies them, which gives what a copy gives.

#include <memory>
#include <utility>

// A cache that belongs to the object holding it, not to the value the object
// carries: a copy of the holder starts with T() and an assignment to the
// holder brings the target's back to T(). Assigning an object to itself
// changes nothing.
template <class T>
class SM_LocalCache : public T
{
public:
  SM_LocalCache() = default;
  SM_LocalCache(const SM_LocalCache&) : T() {}
  SM_LocalCache& operator=(const SM_LocalCache& other)
  {
    if (this != &other)
      static_cast<T&>(*this) = T();
    return *this;
  }
  ~SM_LocalCache() = default;
};

// A part of the object that never travels with its value: a copy of the
// holder starts with T() and an assignment leaves the target's as it was.
template <class T>
class SM_NotCopied : public T
{
public:
  SM_NotCopied() = default;
  SM_NotCopied(const SM_NotCopied&) : T() {}
  SM_NotCopied& operator=(const SM_NotCopied&) { return *this; }
  ~SM_NotCopied() = default;
};

// Sole ownership of an object (or of none) whose copy is a copy of the
// object: each holder owns its own. T is copied as a T, so it must be the
// object's own class, not a base of it.
template <class T>
class SM_ClonedPtr
{
public:
  SM_ClonedPtr() = default;
  SM_ClonedPtr(const SM_ClonedPtr& other) : myObject(cloneOf(other)) {}
  SM_ClonedPtr(SM_ClonedPtr&&) noexcept = default;
  // The copy is made first: a failing copy leaves the target as it was.
  SM_ClonedPtr& operator=(const SM_ClonedPtr& other)
  {
    if (this != &other)
      myObject = cloneOf(other);
    return *this;
  }
  SM_ClonedPtr& operator=(SM_ClonedPtr&&) noexcept = default;
  ~SM_ClonedPtr() = default;

  // A new owned object made from the arguments, in place of the one held.
  template <class... Args>
  T& emplace(Args&&... args)
  {
    myObject = std::make_unique<T>(std::forward<Args>(args)...);
    return *myObject;
  }
  void reset() { myObject.reset(); }

  T* get() const { return myObject.get(); }
  T* operator->() const { return myObject.get(); }
  T& operator*() const { return *myObject; }
  explicit operator bool() const { return myObject != nullptr; }

private:
  static std::unique_ptr<T> cloneOf(const SM_ClonedPtr& other)
  {
    return other.myObject ? std::make_unique<T>(*other.myObject) : nullptr;
  }

  std::unique_ptr<T> myObject;
};
