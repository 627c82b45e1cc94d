#pragma once
// Reader of the file's header block: checks that the file begins as a text
// database does and passes over the header comments.

class Filter_KE2;

class __filter_KESPWIN
{
public:
  static constexpr const char* ClassName = "__filter_KESPWIN";

  explicit __filter_KESPWIN(Filter_KE2* owner) : myOwner(owner) {}
  __filter_KESPWIN(const __filter_KESPWIN&) = delete;
  __filter_KESPWIN& operator=(const __filter_KESPWIN&) = delete;
  virtual ~__filter_KESPWIN() = default;

  virtual void Load();
  virtual void Save();

  // Fails on a file that begins with a Unicode byte-order mark, with a text
  // that says so, instead of a header failure that names another line.
  void refuseByteOrderMark();
  void parseHeader();
  void parseBody();

private:
  Filter_KE2* myOwner;
};
