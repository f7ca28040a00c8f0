#pragma once
// GWorldWindows: what the world's objects (world/) ask of the interface's
// windows (the avatar's death and level-up, an NPC's dialog, the stage entry
// of an NPC or a portal), one operation per request, with described records
// for parameters; it never names a window's class. The interface layer
// implements it (ui/widgets/GUIWorldWindows) and binds it at start-up
// (RegisterWidgetHooks). Its own bodies are the neutral default: they do
// nothing and its questions answer "no window".

#include <boost/describe/class.hpp>

#include <cstdint>

#include "core/GBoundInterface.h"
#include "masterdata/types/Type_DifficultyBattle.h"

class DBC_Npc;
class DBC_Npc_Portal;

// The stage entry window's subject and how it opens: an NPC's stage or a
// portal's (the NPC when both are set; neither opens an empty entry that
// warns), whether auto play enters on its own and after how many seconds
// once the server answers, the difficulty shown first, and whether that
// difficulty is fixed by the caller (the monster book, the adventure map).
// Every subsystem that opens the stage entry hands it this record (a window
// interface of a subsystem above the world declares it and takes it by
// reference).
struct StageEntryArgs {
  const DBC_Npc* npc = nullptr;
  const DBC_Npc_Portal* portal = nullptr;
  bool autoEntry = false;
  float autoEntryWait = 0.0f;
  Type_DifficultyBattle difficulty = Type_DifficultyBattle::Normal;
  bool fixedLevel = false;
};
BOOST_DESCRIBE_STRUCT(StageEntryArgs, (), (npc, portal, autoEntry, autoEntryWait, difficulty, fixedLevel))

class GWorldWindows : public GBoundInterface<GWorldWindows> {
 public:
  virtual ~GWorldWindows() = default;
  // The avatar died where it may revive: the death window (revive or give up).
  virtual void ShowDeath() {}
  // The avatar's level-up in the open field: the level-up result.
  virtual void ShowLevelUp() {}
  // The level-up result closes (a tutorial that starts takes the screen).
  virtual void CloseLevelUp() {}
  // An environment NPC tells one line of its event script.
  virtual void ShowNpcDialog(int32_t /*script*/) {}
  // The stage entry window, behind the fade through black.
  virtual void FadeStageEntry(const StageEntryArgs&) {}
};
