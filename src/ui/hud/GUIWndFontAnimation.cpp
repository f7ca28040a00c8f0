/*
 * Picks a template and a text for a combat event, takes a recycled object for it and hands that
 * object its target. Show decides the side, then passes the results of TemplateOf and TextOf to
 * CreateDamageFont. Both go through KindOf, so a kind's template name and fixed word come from one
 * table. CreateDamageFont can also be called directly, with a name and text of the caller's
 * choosing.
 */
#include "ui/hud/GUIWndFontAnimation.h"

#include "engine/Transform.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIFontAnimation.h"
#include "ui/framework/GUIMgr.h"
#include "world/avatar/GAvatar.h"

namespace {

struct FontKind {
  const char* name;
  const char* fixedText;  // null: the value given
};

FontKind KindOf(Type_FontAnimation type) {
  switch (type) {
    case Type_FontAnimation::Damage: return {"Damage", nullptr};
    case Type_FontAnimation::Heal: return {"Heal", nullptr};
    case Type_FontAnimation::Buff: return {"BuffText", nullptr};
    case Type_FontAnimation::Debuff_CC: return {"DebuffText", nullptr};
    case Type_FontAnimation::Resist: return {"ResistantLabel", "resistant"};
    case Type_FontAnimation::Avoid: return {"AvoidLabel", "avoid"};
    case Type_FontAnimation::Critical: return {"CriticalLabel", "critical"};
    case Type_FontAnimation::CriticalDamage: return {"CriticalDamageLabel", nullptr};
    case Type_FontAnimation::PrepareAttack: return {"PrepareAttackLabel", "PrepareAttack"};
    case Type_FontAnimation::PrepareDefence: return {"PrepareDefenceLabel", "PrepareDefence"};
    // An unlisted kind has non-null fixed text, so the caller's value is dropped.
    default: return {"", ""};
  }
}

}  // namespace

void GUIWndFontAnimation::onCreate() {
  m_bIs3DUI = true;
  m_eZLayer = eZLayer::eBottom;
  m_shOrder = -1;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kParts)};
  GUIWindow::onCreate();
}

void GUIWndFontAnimation::onInitialize() {
  GUIWindow::onInitialize();
  engine::GameObject* parent = FindGameObjectInChildrenByName(kParts);
  // A missing child leaves this null, and texts then hang under the window itself.
  m_FontAnimation.Reset(parent ? parent->transform() : nullptr);
}

std::string GUIWndFontAnimation::TemplateOf(Type_FontAnimation type, bool isEnemy) {
  // Heal over an enemy gives "FontAni_Heal_Enemy", which is the name AllocRecycleUI is asked for.
  return std::string("FontAni_") + KindOf(type).name + (isEnemy ? "_Enemy" : "_Ourforce");
}

std::string GUIWndFontAnimation::TextOf(Type_FontAnimation type, const std::string& value) {
  const FontKind kind = KindOf(type);
  return kind.fixedText ? std::string(kind.fixedText) : value;
}

engine::GameObject* GUIWndFontAnimation::Show(Type_FontAnimation type, GObject* TargetUnit,
                                              engine::GameObject* Target, const std::string& value) {
  // Without an avatar or a unit the side falls back to Ourforce; IsCreated is tested before Get is
  // used.
  const bool isEnemy = GAvatar::IsCreated() && TargetUnit && GAvatar::Get()->IsEnemy(TargetUnit);
  return CreateDamageFont(type, TargetUnit, Target, TemplateOf(type, isEnemy), TextOf(type, value));
}

engine::GameObject* GUIWndFontAnimation::CreateDamageFont(Type_FontAnimation type, GObject* TargetUnit,
                                                          engine::GameObject* TargetSocket, const std::string& name,
                                                          const std::string& value) {
  if (!GUIMgr::IsSafe()) return nullptr;
  engine::Transform* parent = m_FontAnimation.Get();
  engine::GameObject* text = GUIMgr::Get()->AllocRecycleUI(name, parent ? parent->gameObject() : gameObject());
  if (!text) return nullptr;
  // An object without the component is still returned, but gets no text or target.
  if (auto* font = text->GetComponent<GUIFontAnimation>()) font->SetInfo(type, TargetUnit, TargetSocket, value);
  return text;
}
