/*
 * Makes live effect cues from stored ones, finds the object an effect attaches to, and starts and
 * ends the playing effect. InitData settles the dummy or socket object first, then CallAction
 * hands the whole cue to the effect manager and keeps the returned effect in m_EffectObj for Stop.
 * Copies share m_Signal and m_Effect with the stored cue, so m_State and m_FinalScale written here
 * show in all of them.
 */
#include "presentation/signals/GSignal_EffectData.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "presentation/effects/GEffect.h"
#include "presentation/effects/GEffectMgr.h"
#include "world/objects/GObject.h"

std::shared_ptr<GSignal_EffectData> GSignal_EffectData::CopyOf(const GSignal_EffectData& stored) {
  auto live = std::make_shared<GSignal_EffectData>();
  live->m_Signal = stored.m_Signal;
  live->m_Effect = stored.m_Effect;
  // Copied by value because InitData binds the dummy to one owner; bound inside the shared record,
  // it would change for the other copies too.
  live->m_Dummy = stored.m_Effect->m_DummyData;
  return live;
}

void GSignal_EffectData::InitData(GObject* owner) {
  GSignal_BaseData::InitData(owner);
  m_Signal->m_State = eState::Stop;
  if (!owner) return;
  engine::GameObject* ownerObj = owner->GetGameObj();
  auto bindToOwnerWhenMissing = [&] {
    if (m_Dummy.m_Target) return;
    m_Dummy.m_Target.Reset(ownerObj);
    GLog::LogWarning("{0} - {1} :: Find Dummy is Failed", owner->GetName(), m_Signal->m_Name);
  };
  const EffectData& effect = *m_Effect;
  // Without a socket the dummy is the target and m_UseDynamicSocket is not looked at. With one,
  // the flag picks between a dummy made at m_DynamicSocketPos and the socket's own object.
  if (effect.m_Socket == Type_Socket::None) {
    m_Dummy.FindDummyObj(ownerObj);
    bindToOwnerWhenMissing();
  } else if (effect.m_UseDynamicSocket) {
    if (!m_Signal->m_Performer) {
      GLog::LogWarning("Signal's Preformal is Null. Onwer : {0}, Anim : {1}", owner->GetName(), m_Signal->m_Name);
      return;
    }
    m_Dummy.CreateDummyObj(ownerObj, m_Signal->m_Name + "_" + m_Signal->m_Performer->name, effect.m_DynamicSocketPos);
    bindToOwnerWhenMissing();
  } else {
    m_SocketObj.Reset(owner->GetSocketObj(effect.m_Socket));
    if (!m_SocketObj) {
      m_SocketObj.Reset(ownerObj);
      GLog::LogWarning("Error : Can't Find {0} In Socket!!", effect.m_Socket);
    }
  }
}

void GSignal_EffectData::CallAction() {
  GSignal_BaseData::CallAction();
  if (!m_Signal->m_Performer) {
    GLog::LogWarning("{0} Prefab's Performer is Null", m_Signal->m_Name);
    return;
  }
  GEffectMgr* effects = GEffectMgr::Get();
  if (!effects) return;
  // A looping effect still held would be reached by nothing once the handle
  // is replaced and would play on for ever: it ends before the new one starts.
  if (m_Signal->m_WrapMode == eWrapMode::Loop && !m_EffectObj.IsNull()) {
    effects->Remove(m_EffectObj.Get());
    m_EffectObj = nullptr;
  }
  m_EffectObj.Reset(effects->Play(m_Signal->m_Performer, *this, m_Effect->m_Scale, 0, false));
}

void GSignal_EffectData::Stop() {
  GSignal_BaseData::Stop();
  if (m_EffectObj.IsNull()) return;
  // When IsSafe is false the removal is skipped, yet the handle is still dropped, so a second Stop
  // returns early.
  if (GEffectMgr::IsSafe()) GEffectMgr::Get()->Remove(m_EffectObj.Get());
  m_EffectObj = nullptr;
}

void GSignal_EffectData::ScaleUpdateInTool(const engine::Vector3& newScale) {
  if (newScale == m_Effect->m_Scale) return;
  if (GObject* owner = Onwer()) m_Effect->m_FinalScale = m_Effect->m_Scale * owner->GetScale();
}
