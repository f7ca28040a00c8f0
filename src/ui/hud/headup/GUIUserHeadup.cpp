/*
 * Fills a player's plate in steps: Create binds the owner through the base, SetValue writes the
 * name and, outside the open field, picks the school mark, and Result places the two. The game
 * mode decides the layout and whether the arena target's name replaces the owner's. SetValue takes
 * the owner from m_OwnerChar, so the base Create has to run before it.
 */
#include "ui/hud/headup/GUIUserHeadup.h"

#include "core/GLog.h"
#include "core/GUtil_Scene.h"
#include "engine/Transform.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/enumtables/DBC_Type_School.h"
#include "net/protocol/GUnitData.h"
#include "stage/entry/GArenaMgr.h"
#include "startup/GMainModeMgr.h"
#include "startup/eModeType.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GCharacter.h"

namespace {

// Without a mode manager the mode is None, which takes the layout with the school mark and not the
// arena name.
eModeType Mode() { return GMainModeMgr::IsSafe() ? GMainModeMgr::Get()->GetCurrentMode() : eModeType::None; }

// A missing object or widget counts as width 0, so the other half of the plate lands at x 0.
int WidthOf(const engine::Ref<engine::GameObject>& go) {
  const engine::Widget* w = go ? go->GetComponent<engine::Widget>() : nullptr;
  return w ? w->width() : 0;
}

}  // namespace

void GUIUserHeadup::CheckObject() {
  GUtil::UGIsNull(m_UserID, "m_UserID");
  GUtil::UGIsNull(m_Propertie, "m_Propertie");
}

void GUIUserHeadup::Create(GCharacter* Owner) {
  GUIHeadupBase::Create(Owner);
  CheckObject();
  if (!Owner) return;
  SetValue(Owner->GetName());
  const bool own = GAvatar::IsCreated() && GAvatar::Get()->GetObjectID() == Owner->GetObjectID();
  // Replaces only the text: the school mark still comes from m_OwnerChar.
  if (Mode() == eModeType::ArenaField && !own) SetValue(GArenaMgr::Get()->GetTargetName());
  Resize();
}

void GUIUserHeadup::SetValue(const std::string& UserName) {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  engine::GameObject* name = m_UserID.Get();
  engine::GameObject* mark = m_Propertie.Get();
  if (Mode() == eModeType::OpenField) {
    if (mark) mark->SetActive(false);
    // A recycled plate may still carry the offset Result gave it, so the name goes back to the
    // middle.
    if (name) name->transform()->SetLocalPosition(engine::Vector3::zero());
  } else if (GCharacter* owner = m_OwnerChar.Get()) {
    // Each player's own school: the plate of another player names theirs, not ours.
    const std::shared_ptr<GUnitData> data = owner->GetUnitData();
    const auto school = static_cast<Type_School>(data ? data->School : 0);
    if (school == Type_School::None) GLog::LogError("Player SchoolType is None");
    const std::string ref = ToString(school);
    const DBC_Type_School* row = DBC_Type_School::First([&](const DBC_Type_School& r) { return r.Name_Ref == ref; });
    engine::Sprite* sprite = mark ? mark->GetComponent<engine::Sprite>() : nullptr;
    if (row && sprite) {
      sprite->SetSpriteName(row->Icon);
      // Takes the new icon's own size first, so the halving starts from it on every reuse: a 64 by
      // 48 icon ends at 32 by 24. Without this step the mark would shrink again at each call.
      sprite->MakePixelPerfect();
      sprite->SetDimensions(sprite->width() / 2, sprite->height() / 2);
    }
    if (mark) mark->SetActive(true);
    Result();
  }
  if (GUIKavraFont* label = name ? name->GetComponent<GUIKavraFont>() : nullptr) label->SetText(UserName);
}

void GUIUserHeadup::Result() {
  // Each half moves by half the other's width. With a mark of 20 and a name of 100, the name's
  // centre goes to 10 and the mark's to -50, so together they span -60 to 60.
  const int markWidth = WidthOf(m_Propertie), nameWidth = WidthOf(m_UserID);
  if (engine::GameObject* name = m_UserID.Get())
    name->transform()->SetLocalPosition(engine::Vector3(markWidth * 0.5f, 0, 0));
  if (engine::GameObject* mark = m_Propertie.Get())
    mark->transform()->SetLocalPosition(engine::Vector3(-(nameWidth * 0.5f), 0, 0));
}
