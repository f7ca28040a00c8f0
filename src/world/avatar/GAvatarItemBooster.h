#pragma once
// The booster a player rides: an equipment piece with its own animation
// component, state machine and resource lists (effects and sounds of the
// appearance, the disappearance, the stand and the move, set on the
// template). The player's states drive it in booster mode; a booster worn by a
// lobby model or a window's model idles in the interface look from its
// allocation on.

#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "world/animation/GAnimCtrl.h"
#include "world/avatar/GAvatarItemBase.h"
#include "world/avatar/booster/GBoosterAnimName.h"
#include "world/avatar/booster/GBoosterStateCtrl.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

// One entry of a booster's resource lists: an effect that follows its attach
// node and a sound, each optional.
struct GBoosterResInfo {
  std::shared_ptr<engine::ObjectTemplate> m_FxPrefab;
  engine::Ref<engine::GameObject> m_FxAttachNode;
  std::shared_ptr<engine::ObjectTemplate> m_SoundPrefab;
};
BOOST_DESCRIBE_STRUCT(GBoosterResInfo, (), (m_FxPrefab, m_FxAttachNode, m_SoundPrefab))

class GAvatarItemBooster : public GAvatarItemBase {
 public:
  using ResInfo = GBoosterResInfo;

  std::vector<ResInfo> m_StartFxList;
  std::vector<ResInfo> m_EndFxList;
  std::vector<ResInfo> m_LoopFxList;
  std::vector<ResInfo> m_MoveFxList;
  engine::Ref<engine::Animation> m_Animation;
  BOOST_DESCRIBE_CLASS(GAvatarItemBooster, (),
                       (m_StartFxList, m_EndFxList, m_LoopFxList, m_MoveFxList, m_Animation), (), ())

  bool Create(int32_t itemId, Type_AvatarEquipPosition pos) override;
  bool IsBoosterItem() const override { return true; }
  void Destroy() override;
  void OnAllocItem(GAvatarItemCtrl* owner) override;
  void OnFreeItem() override;
  void ApplyRequest(int32_t itemId, Type_AvatarEquipPosition pos) override;
  void Update() override;

  void Spawn() { m_StateCtrl.Change(eBoosterState::Spawn); }
  void Stand() { m_StateCtrl.Change(eBoosterState::Stand); }
  void DeSpawn() { m_StateCtrl.Change(eBoosterState::DeSpawn); }
  void Move() { m_StateCtrl.Change(eBoosterState::Move); }
  void IdleUI();
  bool ChangeMotion(GBoosterAnimName::eAnim anim, bool isLoop, GAnimPlayInfo::OnAnimationEnd onAnimationEnd);
  void SetAnimationPause(bool isPause) { m_AnimCtrl.SetPause(isPause); }

  GBoosterStateCtrl& GetStateCtrl() { return m_StateCtrl; }
  const GBoosterAnimName& GetAnimName() const { return m_AnimName; }
  GAnimCtrl& GetAnimCtrl() { return m_AnimCtrl; }

 private:
  GBoosterStateCtrl m_StateCtrl;
  GBoosterAnimName m_AnimName;
  GAnimCtrl m_AnimCtrl;
};
