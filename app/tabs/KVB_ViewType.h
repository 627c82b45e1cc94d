#pragma once
// The views of the "Sketcher 2D" page, by id: the object views, the pressure
// view, the check views and the result views.
enum KVB_ViewType_t {
  KVB_View_Nodes = 0,
  KVB_View_Panels = 1,
  KVB_View_Strakes = 2,
  KVB_View_Compartments = 3,
  KVB_View_LongStiffeners = 4,
  KVB_View_TransvStiffeners = 5,
  KVB_View_Epps = 6,
  KVB_View_Pressures = 7,
  KVB_View_CompartmentBoundaries = 17,
  KVB_View_UltStrengthZones = 45,
  KVB_View_UltStrengthLongStiff = 46,
  KVB_View_Count = 47
};

// The name of a view id; null outside 0 to 46.
const char* KVB_ViewName(int viewId);

// The view a Check or Results menu entry shows (by the entry's object name);
// -1 for another entry.
int KVB_ViewOfMenuEntry(const char* entryName);
