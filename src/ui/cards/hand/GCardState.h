#pragma once
// The base of the battle hand's states. The host (GUI3DCard) owns one object
// per eCardState and calls OnBegin when a state becomes current (with the
// widget that owns it and an argument, either may be empty), Update every
// frame while its object is active, and OnEnd when another state (or the same
// one again) replaces it. Touches, server records and chase answers reach the
// current state; a state ignores what it does not take. Destory stops the
// per-frame routines a state keeps; a state change never does.

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "net/protocol/records/CardMessages.h"

class GUICard;
namespace engine {
class Component;
}

// What a state begins with: nothing, the cards the opening deals (InitDeck),
// the recall's record (RecallCard) or the card played (Used).
using CardStateArg = std::variant<std::monostate, std::vector<uint32_t>, NDCardReCall, GUICard*>;
// The server's records that reach the current state (none: a record that did
// not read).
using CardStateRecord =
    std::variant<std::monostate, NDCardUse, NDCardAddToHands, NDCardFullHand, NDCardChaseShow, NDCardIgnoreMp>;

class GCardState {
 public:
  virtual ~GCardState() = default;
  virtual void OnBegin(engine::Component* owner, const CardStateArg& arg) = 0;
  virtual void Update() = 0;
  virtual void OnEnd() = 0;
  virtual void OnCardSelectStart(GUICard* /*card*/) {}
  virtual void OnCardSelectUp(GUICard* /*card*/) {}
  virtual void OnCardDragStart(GUICard* /*card*/) {}
  virtual void OnCardDragEnd(GUICard* /*card*/) {}
  virtual void RecvState(const CardStateRecord& /*data*/) {}
  virtual void RecvSelectOne(uint32_t /*cardID*/) {}
  virtual void Destory() {}

 protected:
  // A card's end callback that reaches `f` of this state only while the state
  // lives (a card destroyed with the window completes its movement then).
  template <class S>
  std::function<void(GUICard*)> Done(void (S::*f)(GUICard*)) {
    std::weak_ptr<int> life = m_Life;
    S* self = static_cast<S*>(this);
    return [life, self, f](GUICard* card) {
      if (!life.expired()) (self->*f)(card);
    };
  }

 private:
  std::shared_ptr<int> m_Life = std::make_shared<int>(0);
};

// A state without per-frame work or an end of its own.
class GCardStateQuiet : public GCardState {
 public:
  void Update() override {}
  void OnEnd() override {}
};

// The record a state takes, or null with a warning naming the state and the
// record it got instead: a late answer after a change reaches whatever state
// is current then.
template <class R>
const R* RecordOf(const CardStateRecord& data, const char* state);
