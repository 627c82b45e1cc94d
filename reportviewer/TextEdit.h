#pragma once
// The report viewer's main window: one tab per document, each a rich-text
// editor; the file, edit and format actions on menus and tool bars work on
// the current tab's document.
#include <QMainWindow>
#include <QMap>
#include <QStringList>
#include <memory>
#include <string>

class MimeSourceFactory_textedit;
class QAction;
class QActionGroup;
class QComboBox;
class QTabWidget;
class QTextEdit;

class TextEdit : public QMainWindow
{
  Q_OBJECT
public:
  // Opens each file of the list in a tab of its own; with an empty list,
  // one empty document.
  explicit TextEdit(const QStringList& files = {}, QWidget* parent = nullptr);
  ~TextEdit() override;

  // The tab widget's current page when it is a document, else nullptr.
  QTextEdit* currentDocument() const;
  // The file a document is saved to; empty for a document never loaded or
  // saved.
  QString documentFile(QTextEdit* document) const;
  QTabWidget* tabs() const { return myTabs; }
  // The absolute path of the current document's file; empty without one.
  std::string currentFile() const;

  // Opens the file in a new tab: nothing for a missing file, an empty tab
  // for one that cannot be read.
  void openFile(const QString& path);

public slots:
  void fileNew();
  void fileOpen();
  void fileSave();
  void fileSaveAs();
  void filePrint();
  void fileClose();
  void fileExit();

  void editUndo();
  void editRedo();
  void editCut();
  void editCopy();
  void editPaste();

  void textBold();
  void textUnderline();
  void textItalic();
  void textFamily(const QString& family);
  void textSize(const QString& size);
  void textColor();
  void textAlign(QAction* action);

  void fontChanged(const QFont& font);
  void colorChanged(const QColor& colour);
  void alignmentChanged(int flags);
  void editorChanged(QWidget* page);

private:
  void createFileActions();
  void createEditActions();
  void createFormatActions();
  void connectDocument(QTextEdit* editor);
  QAction* makeAction(QMenu* menu, QToolBar* bar, const QString& text, const char* name, const char* icon, const char* key);

  QAction* myBold = nullptr;
  QAction* myUnderline = nullptr;
  QAction* myItalic = nullptr;
  QAction* myColor = nullptr;
  QAction* myLeft = nullptr;
  QAction* myCenter = nullptr;
  QAction* myRight = nullptr;
  QAction* myJustify = nullptr;
  QComboBox* myFamilies = nullptr;
  QComboBox* mySizes = nullptr;
  QTabWidget* myTabs = nullptr;
  QMap<QTextEdit*, QString> documentFiles;
  std::unique_ptr<MimeSourceFactory_textedit> myIcons;
};
