// Scaffolding until the node and strake forms land.
#include "CtrlPhg.h"
#include "FM_Node.h"
#include "FM_Strake.h"

FM_Node::FM_Node(QWidget* parent) : QWidget(parent) {}
FM_Strake::FM_Strake(QWidget* parent) : QWidget(parent) {}

namespace CtrlPhg {
void RefreshNodeForm() {}
void GetNodeControls() {}
void RefreshStrakeForm(bool) {}
void GetStrakeControls() {}
void StrakeOnNode(const NodeRef&) {}
} // namespace CtrlPhg
