#pragma once
// An effect cue: at its time an effect template plays at a socket of the model
// or at a dummy (a named child object), with an offset, a rotation, a scale and
// a follow mode. A live effect cue shares its SignalData and EffectData with
// the stored cue; its dummy, socket object and playing effect are its own.

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "masterdata/types/Type_Socket.h"
#include "presentation/signals/GSignal_BaseData.h"
#include "world/objects/GDummy_Data.h"

class GEffect;

namespace GSignal_EffectDataTypes {
#define G_SIGNAL_USE_DUMMY_VALUES(X) \
  X(None, 0) \
  X(FollowBoth, 1) \
  X(FollowPos, 2) \
  X(FollowRot, 3) \
  X(FollowOrigRot, 4) \
  X(FollowOrigRotRot, 5)
G_ENUM(eUseDummy, int32_t, G_SIGNAL_USE_DUMMY_VALUES)
}  // namespace GSignal_EffectDataTypes

// Placement of the effect, in stored order (m_FinalScale is not stored).
struct EffectData {
  using eUseDummy = GSignal_EffectDataTypes::eUseDummy;

  engine::Vector3 m_OffsetPos;
  // None: the dummy m_DummyData is the attachment point.
  Type_Socket m_Socket = Type_Socket::None;
  eUseDummy m_UseDummy = eUseDummy::None;
  // Euler degrees; zero takes the attachment point's rotation.
  engine::Vector3 m_MyRot;
  engine::Vector3 m_Scale{1, 1, 1};
  // With a socket: a dummy made at m_DynamicSocketPos instead of the socket.
  bool m_UseDynamicSocket = false;
  engine::Vector3 m_DynamicSocketPos;
  GDummy_Data m_DummyData;
  bool m_UseActiveSkillScale = false;
  engine::Vector3 m_FinalScale{1, 1, 1};
};
// The stored members (m_FinalScale is the tool's preview only).
BOOST_DESCRIBE_STRUCT(EffectData, (),
                      (m_OffsetPos, m_Socket, m_UseDummy, m_MyRot, m_Scale, m_UseDynamicSocket, m_DynamicSocketPos,
                       m_DummyData, m_UseActiveSkillScale))

class GSignal_EffectData : public GSignal_BaseData {
 public:
  using eUseDummy = GSignal_EffectDataTypes::eUseDummy;

  // A new stored effect cue.
  GSignal_EffectData() { m_Signal->m_Type = eType::Effect; }
  // A live copy of a stored cue: its records shared, its dummy copied.
  static std::shared_ptr<GSignal_EffectData> CopyOf(const GSignal_EffectData& stored);

  void InitData(GObject* owner) override;
  void CallAction() override;
  void Stop() override;
  void Clear() override {}

  // The authoring tool's scale preview: m_FinalScale = the scale × the owner's
  // scale, when the scale changed and the cue has an owner.
  void ScaleUpdateInTool(const engine::Vector3& newScale);

  GDummy_Data m_Dummy;                         // not stored
  engine::Ref<engine::GameObject> m_SocketObj;  // not stored
  std::shared_ptr<EffectData> m_Effect = std::make_shared<EffectData>();
  // The effect the cue plays, or null.
  engine::Ref<GEffect> m_EffectObj;  // not stored
};
