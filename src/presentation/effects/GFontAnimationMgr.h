#pragma once
// Floating combat texts over units: damage numbers, heals, buff names, "resist",
// "avoid", critical hits and attack/defence cues. The texts are interface
// objects of the floating-text window, asked for through the presentation's
// window interface; this manager keeps at most one text per unit and kind,
// closing a unit's previous text of a kind when a new one comes.
//
// Contract: entries are text objects held weakly by unit id and kind; an entry
// leaves when its text closes (its own animation, or a replacement). A unit's
// inner map, once made, stays. Kept across scene loads, made on first use;
// the window is loaded at creation and shown at each game mode's start.

#include <cstdint>
#include <map>
#include <string>

#include "core/GSingletoneByComponent.h"
#include "presentation/effects/Type_FontAnimation.h"

class GObject;

class GFontAnimationMgr : public GSingletoneByComponent<GFontAnimationMgr> {
 public:
  using Texts = std::map<Type_FontAnimation, engine::Ref<engine::GameObject>>;

  // The floating-text window's handle: loaded at creation, shown at each
  // mode's start; without it (no window manager yet) no text is shown.
  engine::Ref<engine::Component> m_Font;
  std::map<uint64_t, Texts> m_mapDamageFontContainer;

  void OnCreateInstance() override;
  void ModeStart();
  void Show(Type_FontAnimation type, GObject* TargetUnit, engine::GameObject* TargetSoket, const std::string& value);
  // Forgets a text object of the unit and kind that is being closed, when it
  // is the one kept for them.
  void RemoveDamageFont(uint64_t unit, Type_FontAnimation type, const engine::GameObject* go);
};
