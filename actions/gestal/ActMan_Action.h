#pragma once
// One command or notification on the action bus: a URI (see ActMan_Uri), a
// type that says how the bus treats it, and a status that only the action
// manager advances. Actions are passed by const reference to the manager and
// its slots, copied into histories, and written to and read from scripts as
// one XML element each.

#include <string>

class QObject;
class QDomDocument;
class QDomElement;
class ActMan_Manager;

class ActMan_Action
{
public:
  // Transaction: signalled, then waits to be completed or refused.
  // Statement: signalled and committed at once.
  // FollowUp: like a Statement, but never enters the manager's history
  // (consequences of other actions, pages replayed by a history).
  // Undefined: treated like a Statement.
  enum actionType { Undefined = 0, Transaction = 1, Statement = 2, FollowUp = 3 };
  enum status_e { New = 1, Signalled = 2, RolledBack = 3, Committed = 4 };

  static constexpr int smy_typeCount = 4;
  static constexpr const char* smy_types[smy_typeCount] = {"Undefined", "Transaction", "Statement", "FollowUp"};

  static constexpr const char* smy_xmlActionTag = "action";
  static constexpr const char* smy_xmlTypeTag = "type";
  static constexpr const char* smy_xmlSchemeTag = "scheme";
  static constexpr const char* smy_xmlAuthorityTag = "authority";
  static constexpr const char* smy_xmlPathTag = "path";
  static constexpr const char* smy_xmlQueryTag = "query";
  static constexpr const char* smy_xmlFragmentTag = "fragment";

  // Every constructor leaves the status New. The URI must have a valid scheme
  // and an authority; the logger error of ActMan_Uri passes on otherwise.
  ActMan_Action(const std::string& uri, actionType type);
  ActMan_Action(int schemeId, const QObject& sender, const std::string& path, const std::string& query, const std::string& fragment,
                actionType type);
  ActMan_Action(const QDomDocument& document, const QDomElement& element);
  // Copies status, type and URI.
  ActMan_Action(const ActMan_Action& other);
  // Copies the status, then sets type and URI as the setters do.
  ActMan_Action& operator=(const ActMan_Action& other);
  ~ActMan_Action() = default;

  const std::string& uri() const { return myUri; }
  std::string uri() { return myUri; }

  // The URI's parts, parsed once; a part the URI lacks is an empty string.
  std::string scheme() const;
  std::string authority() const;
  std::string path() const;
  std::string query() const;
  std::string fragment() const;
  int schemeId() const;

  // The type word: "Undefined", "Transaction", "Statement" or "FollowUp".
  std::string type() const;
  int typeId() const;
  // The index of an exact type word; else "Invalid type '<word>' specified".
  static int typeId(const std::string& word);

  // Read only: the manager alone changes it.
  int status() const { return myStatus; }

  // Setters. A type of 4 or more (or below 0) is stored as Undefined; a word
  // that is no type word stores Undefined and its failure passes on. The URI
  // is validated (scheme and authority) before it is stored; on failure the
  // action is left with an empty URI.
  void __setType(int type);
  void __setType(const std::string& word);
  void __setUri(const std::string& uri);

  // The "action" element with its six children, in the document.
  QDomElement toDomElement(QDomDocument& document) const;
  void fromDomElement(const QDomDocument& document, const QDomElement& element);

private:
  friend class ActMan_Manager;

  void clearCaches() const;

  // The manager writes the status of the actions it is handed by const
  // reference, so that the caller sees how far its action went.
  mutable int myStatus = New;
  int myType = Undefined;
  std::string myUri;
  mutable std::string myScheme, myAuthority, myPath, myQuery, myFragment, myTypeText;
};

// Append "/" and a path segment to the URI; an empty segment (or a null C
// string) appends nothing. Append every segment before any part is read, and
// only to a URI that has no query or fragment yet.
ActMan_Action& operator<<(ActMan_Action& action, const std::string& segment);
ActMan_Action& operator<<(ActMan_Action& action, const char* segment);
