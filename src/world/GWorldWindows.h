#pragma once
// GWorldWindows: what the world's objects (world/) ask of the interface's
// windows (the avatar's death and level-up, an NPC's dialog, the stage entry
// of an NPC or a portal, the NPCs' marks on the world map, the 3D previews of
// a player's model), one operation per request, with described records
// for parameters; it never names a window's class. The interface layer
// implements it (ui/bind/GUIWorldWindows) and binds it at start-up
// (RegisterWidgetHooks). Its own bodies are the neutral default: they do
// nothing and its questions answer "no window".

#include <boost/describe/class.hpp>

#include <cstdint>

#include "core/GBoundInterface.h"
#include "engine/Math.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "masterdata/types/Type_QuestStep.h"

class DBC_Npc;
class DBC_Npc_Portal;
class GNpc;
class IGTouchType;
struct GPlayerData;
namespace engine {
class Component;
}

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

// An NPC's mark on the world map: its table id, where it stands and the quest
// step its mark shows.
struct MapNpcArgs {
  int32_t npcId = 0;
  engine::Vector3 pos;
  Type_QuestStep questStep = Type_QuestStep::None;
};
BOOST_DESCRIBE_STRUCT(MapNpcArgs, (), (npcId, pos, questStep))

class GWorldWindows : public GBoundInterface<GWorldWindows> {
 public:
  virtual ~GWorldWindows() = default;
  // The avatar died where it may revive: the death window (revive or give up).
  virtual void ShowDeath() {}
  // How long the death window waits before it gives up, in seconds (its
  // default, 5, when no interface is bound).
  virtual int32_t DeathWaitTime() { return 5; }
  // The avatar's level-up in the open field: the level-up result.
  virtual void ShowLevelUp() {}
  // The level-up result closes (a tutorial that starts takes the screen).
  virtual void CloseLevelUp() {}
  // An environment NPC tells one line of its event script.
  virtual void ShowNpcDialog(int32_t /*script*/) {}
  // The stage entry window, behind the fade through black.
  virtual void FadeStageEntry(const StageEntryArgs&) {}
  // The world map marks the NPC (of the kinds it marks), forgets its mark, or
  // forgets every mark (a new phase).
  virtual void AddNpcToMap(const MapNpcArgs&) {}
  virtual void RemoveNpcFromMap(int32_t /*npcId*/) {}
  virtual void ClearNpcsFromMap() {}
  // A player's equipment changed: every 3D preview of that player follows.
  virtual void RefreshAvatarPreview(const GPlayerData&) {}
  // The background catcher hands the touches no widget takes to this field
  // touch mode (null: to none), and tells which mode it hands them to.
  virtual void SetFieldTouch(IGTouchType* /*type*/) {}
  virtual IGTouchType* FieldTouch() { return nullptr; }
  // The floating button over an NPC whose trigger sphere the avatar entered:
  // its handle, or null (its table id has one already, no button row or
  // template). Hidden when the avatar leaves; pressed, it runs its row's
  // window while it is still the button of that NPC table id.
  virtual engine::Component* ShowNpcButton(GNpc& /*npc*/) { return nullptr; }
  virtual void HideNpcButton(GNpc& /*npc*/) {}
  virtual void PressNpcButton(int32_t /*npcId*/, engine::Component& /*button*/) {}
};
