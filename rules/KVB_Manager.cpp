#include "KVB_Manager.h"

#include "TextException.h"

KVB_Manager::KVB_Manager(SM_BSD* bsd_, SM_Tech_Section* section_) : bsd(bsd_), section(section_)
{
  if (bsd == nullptr || section == nullptr)
    throw TextException("Pointer to tech section not initialized in KVB_Manager");
}
