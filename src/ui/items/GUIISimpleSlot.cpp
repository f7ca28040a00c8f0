/*
 * Draws one master-data row on a reusable icon. Initialize comes first: it resets the placement
 * and lays the parts out, so calling it later would undo a marker's placement. SetUIFromMDB then
 * stores the request and hands it to ShowCard, ShowItem or ShowMonster, each of which sets the
 * atlas, looks up its row and fills sprites and labels. The small helpers skip references that are
 * not set, so a template may leave parts out.
 */
#include "ui/items/GUIISimpleSlot.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetCollider.h"
#include "masterdata/enumtables/DBC_Type_ItemRare.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Monster.h"
#include "ui/widgets/GCUtil.h"
#include "ui/widgets/GUIIconSimpleCtrl.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

template <class C>
void ShowObjectOf(const engine::Ref<C>& c, bool shown) {
  if (C* comp = c.Get()) comp->gameObject()->SetActive(shown);
}
void Size(const engine::Ref<engine::Widget>& w, int32_t size) {
  if (engine::Widget* widget = w.Get()) widget->SetDimensions(size, size);
}
template <class C>
void Place(const engine::Ref<C>& c, float x, float y) {
  if (C* comp = c.Get()) comp->transform()->SetLocalPosition({x, y, 0});
}
// Called before SpriteName in the Show methods, so that a new name is set with the atlas of its
// own kind already in place.
void UseAtlas(const engine::Ref<engine::Sprite>& sprite, const engine::Ref<engine::Atlas>& atlas) {
  if (engine::Sprite* s = sprite.Get()) s->atlas = atlas;
}
void SpriteName(const engine::Ref<engine::Sprite>& sprite, const std::string& name) {
  if (engine::Sprite* s = sprite.Get()) s->SetSpriteName(name);
}

}  // namespace

// A missing control only warns here, because Initialize looks for it again on the same object.
void GUIISimpleSlot::Awake() {
  if (!m_Ctrl.Get()) GLog::LogWarning("GUIISimpleSlot has no GUIIconSimpleCtrl : {0}", gameObject()->GetName());
  if (GUIIconSimpleCtrl* ctrl = m_Ctrl.Get()) ctrl->Owner.Reset(this);
}

void GUIISimpleSlot::Initialize(int32_t IconSize, int32_t BGSize, bool canClick) {
  engine::Transform* t = transform();
  t->SetLocalPosition(engine::Vector3::zero());
  t->SetLocalScale(engine::Vector3::one());
  t->SetLocalRotation(engine::Quaternion::identity());
  Size(m_WidgetFrame, BGSize);
  Size(m_WidgetBackGround, BGSize);
  Size(m_WidgetGradeBG, IconSize);
  Size(m_WidgetIcon, IconSize);
  if (engine::WidgetCollider* box = m_Collider.Get())
    box->size = engine::Vector3(static_cast<float>(BGSize), static_cast<float>(BGSize), 0);
  // Whole-number half of the background size, from which the corner parts are placed. For BGSize
  // 80, h is 40: the school mark goes to (40, -40), grade to (-33, 25), level to (33, 25) and
  // count to (35, -35). An odd size rounds down, 75 giving 37.
  const int32_t h = BGSize / 2;
  const auto f = [](int32_t v) { return static_cast<float>(v); };
  Place(m_SprSchool, f(h), f(-h));
  Place(m_LabelGrade, f(7 - h), f(h - 15));
  Place(m_LabelLevel, f(h - 7), f(h - 15));
  Place(m_LabelCount, f(h - 5), f(5 - h));
  if (!m_Ctrl.Get()) m_Ctrl.Reset(gameObject()->GetComponent<GUIIconSimpleCtrl>());
  if (GUIIconSimpleCtrl* ctrl = m_Ctrl.Get()) {
    ctrl->Owner.Reset(this);
    ctrl->m_CanClicked = canClick;
  }
}

// The request is stored before any check. An id below 1 hides the slot whatever `active` says; a
// kind without a case draws nothing but still gets `active` applied.
void GUIISimpleSlot::SetUIFromMDB(eType type, int32_t tableID, bool active, int32_t count) {
  m_CurType = type;
  m_TableID = tableID;
  if (tableID < 1) {
    gameObject()->SetActive(false);
    return;
  }
  switch (type) {
    case eType::Card: ShowCard(tableID); break;
    case eType::Item: ShowItem(tableID, count); break;
    case eType::Monster: ShowMonster(tableID); break;
    default: break;
  }
  gameObject()->SetActive(active);
}

void GUIISimpleSlot::ShowCard(int32_t tableID) {
  UseAtlas(m_SprIcon, m_CardAtlas);
  const DBC_Card* row = DBC_Card::GetById(tableID);
  if (!row) {
    GLog::LogWarning("DBC_Card's Table Id is Wrong : {0}", tableID);
    return;
  }
  SpriteName(m_SprIcon, row->IconName);
  ShowObjectOf(m_SprGradeBG, false);
  ShowObjectOf(m_SprSchool, false);
  GCUtil::SetCardRareLabel(m_LabelGrade.Get(), row->CardRare);
  GCUtil::SetLvLabel(m_LabelLevel.Get(), row->CardLevel);
  ShowObjectOf(m_LabelCount, true);
}

void GUIISimpleSlot::ShowItem(int32_t tableID, int32_t count) {
  UseAtlas(m_SprIcon, m_ItemAtlas);
  const DBC_Item* row = DBC_Item::GetById(tableID);
  if (row) SpriteName(m_SprIcon, row->Icon);
  // A missing item row also gives a null rarity, so the one test below guards both pointers. When
  // only the rarity is missing, the icon has already changed while the frame and labels keep their
  // former look.
  const DBC_Type_ItemRare* rare = row ? DBC_Type_ItemRare::GetById(row->Rare) : nullptr;
  if (!rare) {
    GLog::LogWarning("DBC_Item's Table Id is Wrong : {0}", tableID);
    return;
  }
  UseAtlas(m_SprGradeBG, m_ItemAtlas);
  SpriteName(m_SprGradeBG, rare->IconFrame);
  ShowObjectOf(m_SprGradeBG, true);
  ShowObjectOf(m_SprSchool, false);
  GCUtil::SetItemRareLabel(m_LabelGrade.Get(), row->Rare);
  GCUtil::SetLvLabel(m_LabelLevel.Get(), row->RequireLevel);
  GCUtil::SetCountXLabel(m_LabelCount.Get(), count);
  ShowObjectOf(m_LabelCount, true);
}

// The only kind that shows the school mark. It hides the grade frame and count, which an earlier
// item on the same slot may have left on.
void GUIISimpleSlot::ShowMonster(int32_t tableID) {
  UseAtlas(m_SprIcon, m_MonsterAtlas);
  const DBC_Monster* row = DBC_Monster::GetById(tableID);
  if (!row) {
    GLog::LogWarning("DBC_Monster's Table Id is Wrong : {0}", tableID);
    return;
  }
  SpriteName(m_SprIcon, row->Icon);
  ShowObjectOf(m_SprGradeBG, false);
  GCUtil::SetSchoolIcon(m_SprSchool.Get(), row->School);
  ShowObjectOf(m_SprSchool, true);
  GCUtil::SetMonsterTypeLabel(m_LabelGrade.Get(), row->MonsterType);
  GCUtil::SetLvLabel(m_LabelLevel.Get(), row->MonsterLevel);
  ShowObjectOf(m_LabelCount, false);
}

// The copied values are local, so the slot lands exactly on the marker only when both have the
// same parent. Without a marker the present placement stays.
void GUIISimpleSlot::SetUIFromMDB(engine::GameObject* dummy, eType type, int32_t tableID, bool active) {
  if (dummy) {
    engine::Transform* t = transform();
    t->SetLocalPosition(dummy->transform()->localPosition());
    t->SetLocalScale(dummy->transform()->localScale());
    t->SetLocalRotation(dummy->transform()->localRotation());
  }
  SetUIFromMDB(type, tableID, active, 1);
}

// Adds to the present depths, so repeated calls add up: two calls with 5 raise a widget by 10. A
// part hidden during the call keeps its old depth when shown later, so fill the slot first.
void GUIISimpleSlot::SetDepth(int32_t basedepth) {
  for (engine::Widget* w : gameObject()->GetComponentsInChildren<engine::Widget>(false))
    if (w->isActiveAndEnabled()) w->SetDepth(w->depth() + basedepth);
}
