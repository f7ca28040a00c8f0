#pragma once
// GHudWindows: what the units, monsters and NPCs ask of the head-up display
// (their unit frames and the values on them, the battle HUD's own requests)
// and of the overlays over characters (the head-ups: name plates and bars;
// the players' chat and duel balloons), one operation per request. It never
// names a window's class. The interface layer implements it
// (ui/bind/GUIHudWindows) and binds it at start-up (RegisterWidgetHooks). Its
// own bodies are the neutral default: they do nothing, a frame is not
// registered, and no head-up or balloon is handed out.
//
// A head-up or a balloon is the overlay's object: the character keeps the
// handle the show hands out (it reads as null once the object is gone) and
// passes itself to the operations that address its own.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GBoundInterface.h"
#include "world/Type_HeadupUI.h"
#include "world/UIUnitType.h"

namespace engine {
class Component;
}
class GCharacter;
class GPlayer;
struct GUnitData;

// A unit's frame on the HUD: the unit, the kind of frame, and whether a frame
// bound already changes to this kind.
struct HudFrameArgs {
  std::shared_ptr<GUnitData> unit;
  UIUnitType type = UIUnitType::None;
  bool isChange = false;
};
BOOST_DESCRIBE_STRUCT(HudFrameArgs, (), (unit, type, isChange))

// The head-up a character asks for: its kind and sub-kind (the monster type
// for enemies, the NPC type for NPCs, 0 for players).
struct HeadupArgs {
  Type_HeadupUI type = Type_HeadupUI::Player;
  int32_t subType = 0;
};
BOOST_DESCRIBE_STRUCT(HeadupArgs, (), (type, subType))

// A player's balloon: its text (shown as it stands) and whether it is the
// duel balloon.
struct ChatBalloonArgs {
  std::string text;
  bool isDuel = false;
};
BOOST_DESCRIBE_STRUCT(ChatBalloonArgs, (), (text, isDuel))

class GHudWindows : public GBoundInterface<GHudWindows> {
 public:
  virtual ~GHudWindows() = default;

  // --- the HUD's unit frames; values by the unit's 64-bit object id
  // True when a frame was bound (or queued until the HUD shows); `onRegist`
  // runs once it is bound.
  virtual bool RegisterUnit(const HudFrameArgs& /*frame*/, std::function<void()> /*onRegist*/) { return false; }
  virtual void UnregisterUnit(const std::shared_ptr<GUnitData>& /*unit*/) {}
  virtual void ChangeUnitName(uint64_t /*objID*/, const std::string& /*name*/) {}
  virtual void ChangeUnitHp(uint64_t /*objID*/, int32_t /*hp*/, int32_t /*hpMax*/) {}
  virtual void ChangeUnitHpMax(uint64_t /*objID*/, int32_t /*hpMax*/, int32_t /*hp*/) {}
  virtual void ChangeUnitMp(uint64_t /*objID*/, int32_t /*mp*/, int32_t /*mpMax*/) {}
  virtual void ChangeUnitMpMax(uint64_t /*objID*/, int32_t /*mpMax*/, int32_t /*mp*/) {}
  virtual void ChangeUnitLevel(uint64_t /*objID*/, int32_t /*oldLevel*/, int32_t /*newLevel*/) {}
  virtual void ChangeUnitSchool(uint64_t /*objID*/, int32_t /*school*/) {}
  virtual void ChangeUnitAuras(uint64_t /*objID*/, const std::vector<int32_t>& /*auras*/) {}
  virtual void ChangeUnitPortrait(uint64_t /*objID*/, int32_t /*costumeID*/, int32_t /*job*/) {}
  virtual void ChangeUnitExp(uint64_t /*objID*/, int32_t /*exp*/) {}
  virtual void ChangeUnitCombatPoint(uint64_t /*objID*/, int32_t /*combatPoint*/) {}
  // Whether the unit's frame is an allied NPC's (the charge of an escort).
  virtual bool IsAllyNpcFrame(uint64_t /*objID*/) { return false; }

  // --- the battle HUD
  // The battle frames hide while the own avatar is dead and come back when it
  // revives.
  virtual void ShowBattleFrames() {}
  virtual void HideBattleFrames() {}
  // The avatar's mana regeneration shown on the HUD.
  virtual void SetMpRegen(int32_t /*mpRegen*/) {}
  // The arena opponent's frame shows this name.
  virtual void SetOppositeName(const std::string& /*name*/) {}

  // --- the head-ups over characters
  // Takes a head-up of the kind and binds it to the character; its handle,
  // or null (no overlay, no template of the kind).
  virtual engine::Component* ShowHeadup(GCharacter& /*owner*/, const HeadupArgs& /*args*/) { return nullptr; }
  // The character's head-up goes back to the overlay's pool (before the
  // character drops its handle).
  virtual void HideHeadup(GCharacter& /*owner*/) {}
  // The character's head-up follows it (every late step) and reads its data
  // anew.
  virtual void FollowHeadup(GCharacter& /*owner*/) {}
  virtual void RefreshHeadup(GCharacter& /*owner*/) {}
  // A player's head-up rises over a booster, or comes back down.
  virtual void RideHeadupBooster(GCharacter& /*owner*/, bool /*ride*/) {}
  // A player's head-up takes its party colour anew.
  virtual void ChangeHeadupPartyColor(GCharacter& /*owner*/) {}

  // --- the players' chat and duel balloons
  // Shows the text in the player's balloon (taking one when it has none);
  // the balloon's handle, or null.
  virtual engine::Component* ShowChatBalloon(GPlayer& /*owner*/, const ChatBalloonArgs& /*args*/) { return nullptr; }
  // The player's balloon follows it; true once its time is up.
  virtual bool FollowChatBalloon(GPlayer& /*owner*/) { return false; }
  // The player's balloon goes back to the balloon window (before the player
  // drops its handle).
  virtual void EndChatBalloon(GPlayer& /*owner*/) {}
};
