#pragma once
// The world object shown with a character model: players, monsters and NPCs.
// It adds to the unit a crowd-control holder (combat's; the server's unit
// flags and the reactions they start), a head-up element over the character
// (name plate and bars, made by the subclasses when the model is applied and
// handed back when the character goes back to its pool or changes language),
// and its answer to damage: the kill and the hit flash of the model.
//
// The head-up element is active while the character is enabled and follows
// it in every late step. Main thread only.

#include <memory>

#include "world/objects/GUnit.h"

class GCrowdCtrl;
namespace engine {
class Component;
}
enum class Type_HeadupUI : int32_t;

class GCharacter : public GUnit {
 public:
  GCharacter();
  ~GCharacter() override;

  // --- overrides ---
  void LateUpdate() override;
  void OnCreateResource() override;
  void OnFreeItem() override;
  void OnChangeLanguage() override;
  bool Create(const std::shared_ptr<GObjectData>& objectData) override;
  void Destroy() override;
  void ChangeObjectData(const std::shared_ptr<GObjectData>& objectData) override;
  void OnUpdateData() override;
  void OnDamage(GObject* attacker, const DamageInfo& damageInfo, const engine::Vector3& attackPos) override;
  void OnSignalEvent(eEventType type, const GSEvent_Base* data) override;
  bool CanStand() const override;
  bool CanMove() const override;
  bool CanHit() const override;
  // The point of the model nearest to the attack (its nearest damage
  // collider); zero while no model is applied.
  engine::Vector3 GetCollisionPoint(const engine::Vector3& attackPos) const override;
  bool IsCharacter() const override { return true; }
  int GetSignalEventCount(eEventType type) const override;
  // The unit's; then, for a stunned character, the reaction is refreshed.
  void Stand() override;

  // --- the character's own virtual operations, in slot order ---
  void OnEnable() override;
  void OnDisable() override;
  virtual void CreateHeadUpUI() {}
  virtual void OnDead() {}
  virtual void Revive() {}
  virtual void OnRevive() {}
  virtual void ReactionStart(UnitFlags /*unitFlags*/) { OnReactionStart(); }
  virtual void ReactionUpdate(UnitFlags /*unitFlags*/) {}
  virtual void ReactionEnd() { OnReactionEnd(); }
  virtual void OnReactionStart() {}
  virtual void OnReactionEnd() {}
  virtual bool IsReactionState() const { return false; }
  virtual void OnUpdateSilenced() {}
  virtual void PvpChatPopup(bool /*isShow*/) {}

  // --- plain operations ---
  GCrowdCtrl* GetCrowdCtrl() const { return m_CrowdCtrl.get(); }
  // The head-up the overlay handed out, or null.
  engine::Component* GetHeadup() const { return m_CharHeadup.Get(); }
  // Hands the head-up back, when there is one.
  void RemoveHeadUpUI();

 protected:
  // Takes a head-up of the kind from the overlay and binds it to this character.
  void ShowHeadUpUI(Type_HeadupUI type, int32_t subType);

  engine::Ref<engine::Component> m_CharHeadup;
  std::unique_ptr<GCrowdCtrl> m_CrowdCtrl;
};
