// KVB-ReportViewer: shows report files in tabs as rich or plain text.
//   KVB-ReportViewer [file ...]
// opens each file given in a tab of its own; without a file it opens one
// empty document.
#include "ReportViewerMain.h"

int main(int argc, char** argv)
{
  return ReportViewerMain::run(argc, argv);
}
