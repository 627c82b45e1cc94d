/*
 * Wires a host to records held in the same object, so a form driven through host reads and changes
 * data that a test can inspect directly. Calls leave counts, labels, flags and selected pairs
 * behind, while hits, syncChanges and holdShip can be set beforehand to steer the answers. The
 * callbacks capture this and the state holds addresses of members, so the object has to stay at
 * its address as long as host is used.
 */
#pragma once
// A bulkhead program standing in for the real ones: the drawing tests'
// arrangement (two bulkheads 10 m wide and 15 m high), complete basic ship
// data 20 m by 15 m, view options with 200 units per metre, and callbacks
// that count what the shared forms ask of the program.

#include "BhaFixtures.h"
#include "BhaHost.h"
#include "OffscreenApplication.h"
#include "SuiteProgram.h"
#include "WinPrompts.h"

#include <map>
#include <set>

struct BhaTestHost
{
  BhaTestHost()
  {
    ensureApplication();
    // The state is shared by the whole process, so what an earlier test left is cleared before the
    // title is set.
    SuiteProgram::state() = {};
    SuiteProgram::state().Title = "Bulkheads";
    bha = BhaFixtures::arrangement();
    view = BhaFixtures::bulkheadView(0);
    bsd.Sd[1] = 200.0f;
    bsd.Sd[2] = 20.0f;
    bsd.Sd[3] = 15.0f;
    bsd.Sd[4] = 15.0f;
    bsd.Sd[5] = 15.0f;
    bsd.Sd[6] = 10.0f;
    bsd.Sd[9] = 0.8f;
    host.state.bha = &bha;
    host.state.view = &view;
    host.state.printView = &printView;
    host.state.bsd = &bsd;
    host.state.config = &config;
    BhaControls& c = host.controls;
    c.RefreshAll = [this] { ++calls["RefreshAll"]; };
    c.RefreshDrawing = [this] {
      ++calls["RefreshDrawing"];
      SuiteProgram::state().Busy = 0;
    };
    c.SaveUndo = [this](const std::string& label) { undoLabels.push_back(label); };
    c.SyncStiffenerKind = [this] { return syncChanges; };
    c.ShowCurrentForm = [this] { ++calls["ShowCurrentForm"]; };
    c.RefreshCurrentForm = [this] { ++calls["RefreshCurrentForm"]; };
    c.RefreshMenuToolBar = [this] { ++calls["RefreshMenuToolBar"]; };
    c.ShowCoordinates = [this](const std::string& text) { coordinates = text; };
    c.ShowConnectionFrame = [this](bool shown) { connectionFrame = shown; };
    c.ShowSpanBracket = [this](bool shown) { spanBracket = shown; };
    c.CurrentCompartment = [this] { return currentCompartment; };
    c.MakeFirstCompartmentCurrent = [this] { currentCompartment = 1; };
    // Writes recognisable values instead of computing: VcoG[6] becomes 106 and VcoG[9] becomes
    // 109.
    c.ComputeCentroid = [](const BulkheadRecord&, CompartmentRecord& comp) {
      for (int k = 6; k <= 9; ++k)
        comp.VcoG[k] = 100.0f + float(k);
    };
    c.IsHoldShipType = [this](const BsdRecord&) { return holdShip; };
    // Looks the point up in hits with a tolerance of 0.01 on both axes, since the coordinates are
    // floats; a point that matches nothing gives a default BhaHit.
    host.method.HitTest = [this](const BhaRecord&, float x, float y, float, int) {
      for (const auto& [at, hit] : hits)
        if (std::abs(at.first - x) < 0.01f && std::abs(at.second - y) < 0.01f)
          return hit;
      return BhaHit{};
    };
    // Flag 1 selects, -1 inverts and other values deselect. Clearing spares other bulkheads and
    // the index itself, so that -1 still sees its former state: with (1,3) and (2,5) selected,
    // selecting index 4 of bulkhead 1 with clearOthers leaves (1,4) and (2,5).
    host.method.ToggleSelection = [this](int b, int index, bool clearOthers, int flag) {
      if (clearOthers)
        std::erase_if(selected, [&](const auto& s) { return s.first == b && s.second != index; });
      const std::pair<int, int> key{b, index};
      const bool on = flag == 1 || (flag == -1 && !selected.count(key));
      if (on)
        selected.insert(key);
      else
        selected.erase(key);
    };
    // The set is ordered by bulkhead and then index, so the list comes out ascending and without
    // duplicates.
    host.method.SelectedStiffeners = [this](int b) {
      std::vector<int> list;
      for (const auto& [bulkhead, index] : selected)
        if (bulkhead == b)
          list.push_back(index);
      return list;
    };
  }

  BhaRecord bha;
  ViewOptions view;
  ViewOptions printView;
  BsdRecord bsd;
  ConfigSettings config;
  BhaHost host;
  std::map<std::string, int> calls;
  std::vector<std::string> undoLabels;
  std::string coordinates;
  bool syncChanges = false;
  bool holdShip = false;
  bool connectionFrame = false;
  bool spanBracket = false;
  int currentCompartment = 1;
  std::map<std::pair<float, float>, BhaHit> hits;
  std::set<std::pair<int, int>> selected;
  WinPrompts::ScriptedPrompts prompts;
};
