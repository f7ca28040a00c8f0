#pragma once
// Plays one card: checks and books its use (combo, HP and MP), flies it to the
// used-card area, sends CARD_USE when it arrives and, on the server's answer,
// hands the spell to battle control (success) or puts a new card object with
// the same card into the hand (failure); then back to Hands. The flight and
// the cast effect run on the card routine runner and outlive a state change.

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/cards/hand/GCardState.h"

class GUICardUsed;
namespace engine {
class GameObject;
class Panel;
}  // namespace engine

class GCardStateUsed : public GCardStateQuiet {
 public:
  void OnBegin(engine::Component* owner, const CardStateArg& arg) override;
  virtual void OnUseCard();
  engine::Routine CastEffect(engine::Ref<GUICard> card);
  engine::Routine Use(engine::Ref<GUICard> card);
  void UseComplate(GUICard* card);
  void RecvState(const CardStateRecord& data) override;
  static void SetMaterialSorting(engine::GameObject* effect, engine::Panel* panel, int OffSet);

  engine::Ref<GUICardUsed> m_Owner;
  engine::Ref<GUICard> m_UseCard;
};
