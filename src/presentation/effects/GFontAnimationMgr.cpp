/*
 * Asks the window interface for combat texts and files each one under its unit's id and kind. The
 * window handle comes from the load at creation and is replaced at each mode start; Show uses the
 * one held at that moment. Closing a text calls back into RemoveDamageFont, so the map can change
 * in the middle of Show.
 */
#include "presentation/effects/GFontAnimationMgr.h"

#include "engine/GameObject.h"
#include "presentation/GPresentationWindows.h"
#include "world/objects/GObject.h"

void GFontAnimationMgr::OnCreateInstance() { m_Font.Reset(GPresentationWindows::Get().LoadFloatingTexts()); }

void GFontAnimationMgr::ModeStart() { m_Font.Reset(GPresentationWindows::Get().ShowFloatingTexts()); }

void GFontAnimationMgr::Show(Type_FontAnimation type, GObject* TargetUnit, engine::GameObject* TargetSoket,
                             const std::string& value) {
  if (engine::IsNullOrDestroying(TargetUnit)) return;
  const uint64_t unit = TargetUnit->GetObjectID();
  Texts& texts = m_mapDamageFontContainer[unit];
  GPresentationWindows& windows = GPresentationWindows::Get();
  if (auto it = texts.find(type); it != texts.end()) {
    // Closing tells this manager (RemoveDamageFont) and recycles the text.
    if (engine::GameObject* old = it->second.Get()) windows.CloseFloatingText(*old);
  }
  engine::Component* font = m_Font.Get();
  engine::GameObject* text =
      font ? windows.ShowFloatingText(*font, FloatingTextArgs{type, TargetUnit, TargetSoket, value}) : nullptr;
  // The entry is looked up again by its keys because closing the old text may have erased it,
  // which leaves the earlier iterator invalid. Without a window a null reference is stored, and
  // the next Show finds nothing to close.
  m_mapDamageFontContainer[unit][type].Reset(text);
}

void GFontAnimationMgr::RemoveDamageFont(uint64_t unit, Type_FontAnimation type, const engine::GameObject* go) {
  if (!go) return;
  auto texts = m_mapDamageFontContainer.find(unit);
  if (texts == m_mapDamageFontContainer.end()) return;
  auto it = texts->second.find(type);
  // Only the object that is closing may clear the entry, so a late close of an earlier text does
  // not drop the text that replaced it.
  if (it != texts->second.end() && it->second.Raw() == go) texts->second.erase(it);
}
