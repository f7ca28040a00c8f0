/*
 * An effect waiting in m_Next is taken by onShow and routed by its kind to one play method. The
 * named effects go through Play, which drops the running one and keeps the new handle in m_Fx; the
 * card face takes its own path and is held in m_Something. SetNextEffect therefore has to come
 * before each show, and onClose lets go of both.
 */
#include "ui/cards/GUIEffectFront.h"

#include <utility>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "masterdata/tables/DBC_Card.h"
#include "ui/cards/GUICard_Base.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIMgr.h"

void GUIEffectFront::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  if (!m_Next) {
    GLog::LogWarning("No parmams.... don't call me");
    return;
  }
  // m_Next is emptied before the kind is checked, so a handover serves one show at most, even with
  // a kind such as 7 that is turned away.
  const GFrontEffect effect = *std::exchange(m_Next, std::nullopt);
  if (effect.kind < 0 || effect.kind > 6) {
    GLog::LogWarning("Wrong Value");
    return;
  }
  Play(effect);
}

void GUIEffectFront::Play(const GFrontEffect& effect) {
  switch (static_cast<_FxType>(effect.kind)) {
    case _FxType::CardEnchantStart: CardEnchantResStartFx(); break;
    case _FxType::CommonSpecular: EffectStart(); break;
    case _FxType::CardSynthesisFront: CardSynthesisFx(); break;
    case _FxType::CardAwakeFront: CardAwakeFx(); break;
    case _FxType::CardGenerateFront: CardGenerateEffectStart(); break;
    case _FxType::CardObj: CardGenerateObj(effect.card); break;
    case _FxType::Attendance: AttendanceFx(effect.point); break;
  }
}

void GUIEffectFront::onClose() {
  GUIWndBase::onClose();
  if (engine::Widget* widget = m_Widget.Get()) widget->transform()->SetLocalPosition(engine::Vector3::zero());
  RemoveFx();
  if (engine::GameObject* card = m_Something.Get()) {
    // The face is cleared while it is still held; after FreeRecycleUI the object belongs to the
    // pool.
    if (GUICard_Base* face = card->GetComponent<GUICard_Base>()) face->Clear();
    if (GUIMgr* ui = GUIMgr::Get()) ui->FreeRecycleUI(card);
  }
  m_Something.Reset();
}

void GUIEffectFront::Play(const char* name) {
  RemoveFx();
  if (GUIFxMgr* fx = GUIFxMgr::Get()) m_Fx = fx->AddFx(m_Widget.Get(), name, true, false, GUIFxMgr::eZLayer::eMax);
}

void GUIEffectFront::CardEnchantResStartFx() { Play("EF_UI_CardReinforce_Start"); }
void GUIEffectFront::EffectStart() { Play("EF_UI_Flash_Front"); }
void GUIEffectFront::CardSynthesisFx() { Play("EF_UI_CardCompound_Front"); }
void GUIEffectFront::CardAwakeFx() { Play("EF_UI_CardAwaken_Front"); }
void GUIEffectFront::CardGenerateEffectStart() { Play("EF_UI_CardMaking_Front"); }

void GUIEffectFront::CardGenerateObj(int32_t cardid) {
  GUIMgr* ui = GUIMgr::Get();
  engine::Widget* widget = m_Widget.Get();
  engine::GameObject* card = ui && widget ? ui->AllocRecycleUI("Card_CardCommon", widget->gameObject()) : nullptr;
  if (!card) {
    GLog::LogWarning("Base Create Failed");
    return;
  }
  // Held before the face is filled, so that onClose returns the object to the pool even when the
  // card has no face component or cannot be filled.
  m_Something.Reset(card);
  GUICard_Base* face = card->GetComponent<GUICard_Base>();
  if (!face || !face->SetUIFromDBC(DBC_Card::GetById(cardid), false)) {
    GLog::LogWarning("Base Create Failed");
    return;
  }
  card->transform()->SetLocalScale(engine::Vector3(0.8f, 0.8f, 1.0f));
  card->transform()->SetLocalPosition(engine::Vector3(0.0f, 64.36f, 0.0f));
}

void GUIEffectFront::AttendanceFx(const engine::Vector3& obj) {
  if (engine::Widget* widget = m_Widget.Get()) widget->transform()->SetLocalPosition(obj);
  Play("EF_UI_Attandance_Reward");
}

void GUIEffectFront::RemoveFx() {
  if (!m_Fx) return;
  // When the manager cannot be used, the handle alone is dropped, so m_Fx ends up empty either
  // way.
  if (GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(m_Fx);
  m_Fx.reset();
}
