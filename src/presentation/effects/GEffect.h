#pragma once
// The component of every pooled effect instance: it times one play of the
// effect and moves it with what it is attached to.
//
// Added when the pool makes the instance (CreateNew), which also gathers the
// instance's particle systems, sheet animators and animators once. A play
// (SetData) sets every per-use value anew: the wrap mode from the call, the
// followed object, the offset and the scale, so nothing of an earlier use
// carries over. The clock runs on game time while the instance is active.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "presentation/signals/GSignal_Timer.h"
#include "presentation/signals/eWrapMode.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class ParticleSystemRenderer;
}  // namespace engine
class GEffectInfo;
class GSignal_EffectData;
class TextureSheetAnimControl;
struct EffectData;

class GEffect : public engine::Behaviour {
 public:
  // Play data, made with the instance and reused by every play of it.
  struct GFxData {
    eWrapMode m_WrapMode = eWrapMode::Once;
    engine::Vector3 m_StartPos = engine::Vector3::zero();
    engine::Quaternion m_StartRot = engine::Quaternion::identity();
    engine::Quaternion m_OriginalRot = engine::Quaternion::identity();
    engine::Vector3 m_Scale = engine::Vector3::one();
    float m_Duration = 1000000.0f;
    engine::Ref<engine::GameObject> m_SocketBone;  // followed while set
    engine::Vector3 m_SocketOffset = engine::Vector3::zero();  // world offset from it
    // A signal play: what the cue's placement was when it played (the cue's
    // effect record, its dummy target and socket object), followed while set.
    // Held as shared records and weak handles, so a cue that goes away first
    // leaves nothing dangling.
    std::shared_ptr<const EffectData> m_SignalEffect;
    engine::Ref<engine::GameObject> m_SignalDummy;
    engine::Ref<engine::GameObject> m_SignalSocket;
  };

  // The marker of an effect that a caller ended or removed.
  static constexpr float kEndedTime = 1000.0f;

  GSignal_Timer m_Timer;
  engine::Ref<engine::GameObject> m_Instance;  // not used
  std::unique_ptr<GFxData> m_Data;
  float m_CurTime = 0;
  engine::Vector3 m_FinalScale = engine::Vector3::one();
  std::vector<engine::Ref<engine::ParticleSystem>> m_Particles;
  std::vector<engine::Ref<TextureSheetAnimControl>> m_TexAnims;
  std::vector<engine::Ref<engine::Animator>> m_Animators;
  std::vector<engine::Ref<engine::ParticleSystemRenderer>> m_ParticleSystemRenders;

  // Adds the component to a new template instance and initialises it.
  static GEffect* CreateNew(engine::GameObject* newObj);
  void Initialize(const GEffectInfo* info);

  bool m_IsPlaying() const { return m_Data && m_CurTime <= m_Data->m_Duration; }
  bool IsLoop() const { return m_Data && m_Data->m_WrapMode == eWrapMode::Loop; }

  void Begin();
  void Reset();  // restarts the clock
  void Hide();
  void Show();
  void End() { m_CurTime = kEndedTime; }

  // Attached to `targetObj` at a world offset; the effect follows it.
  void SetData(engine::GameObject* targetObj, const engine::Vector3& offset, const engine::Vector3& scale,
               bool isLoop);
  // At a fixed place.
  void SetData(const engine::Vector3& pos, const engine::Quaternion& rot, const engine::Vector3& scale, bool isLoop);
  // Placed and followed as the signal cue says; it loops as the cue's wrap mode
  // says, whatever `isLoop`.
  void SetData(const GSignal_EffectData& data, const engine::Vector3& scale, bool isLoop);

  void CalDummyPos();
  void CalSocketPos();

  // A looping play asks its pieces to loop; LoopRemove asks them to end by themselves.
  void LetEndByItself();

  void Update() override;

 private:
  void BeginUse(bool isLoop);
  void ApplyTransform();
  std::vector<bool> m_AuthoredLoops;  // the particle systems' own loop flags
  engine::Quaternion m_TemplateRot = engine::Quaternion::identity();  // the instance's own rotation
};
