#include "presentation/effects/GFontAnimationMgr.h"

#include "engine/GameObject.h"
#include "ui/framework/GUIFontAnimation.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIWndFontAnimation.h"
#include "ui/widgets/GUIAnimation.h"
#include "world/objects/GObject.h"

void GFontAnimationMgr::OnCreateInstance() {
  if (GUIMgr::IsSafe()) m_Font.Reset(GUIMgr::Get()->LoadUI<GUIWndFontAnimation>());
}

void GFontAnimationMgr::ModeStart() {
  if (GUIMgr::IsSafe()) m_Font.Reset(GUIMgr::Get()->ShowUI<GUIWndFontAnimation>());
}

void GFontAnimationMgr::Show(Type_FontAnimation type, GObject* TargetUnit, engine::GameObject* TargetSoket,
                             const std::string& value) {
  if (engine::IsNullOrDestroying(TargetUnit)) return;
  const uint64_t unit = TargetUnit->GetObjectID();
  Texts& texts = m_mapDamageFontContainer[unit];
  if (auto it = texts.find(type); it != texts.end()) {
    // Closing tells this manager (RemoveDamageFont) and recycles the text.
    if (engine::GameObject* old = it->second.Get())
      if (auto* animation = old->GetComponentInChildren<GUIAnimation>(true)) animation->OnCloseUI();
  }
  GUIWndFontAnimation* font = m_Font.Get();
  engine::GameObject* text = font ? font->Show(type, TargetUnit, TargetSoket, value) : nullptr;
  m_mapDamageFontContainer[unit][type].Reset(text);
}

void GFontAnimationMgr::RemoveDamageFont(engine::GameObject* go) {
  const GUIFontAnimation* text = go ? go->GetComponentInChildren<GUIFontAnimation>(true) : nullptr;
  if (!text) return;
  auto texts = m_mapDamageFontContainer.find(text->m_OwnerUnitID);
  if (texts == m_mapDamageFontContainer.end()) return;
  auto it = texts->second.find(text->m_Type);
  if (it != texts->second.end() && it->second.Raw() == go) texts->second.erase(it);
}
