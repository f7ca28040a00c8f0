#pragma once
// The request handlers of the battle tutorial's simulated server: it parses a
// queued request and hands it to the simulated player, its card deck or the
// world. Requests other than the five of the battle are dropped without reply.
// No handler answers itself: the answers come from the units, the deck and the
// spells, except the card-use answer, which goes straight to the card hand.

#include <string>

#include "core/ObjectArray.h"
#include "engine/Delegate.h"

enum class OperationCode : int32_t;
struct NDMoveTo;
struct NDCardUse;
struct NDCardUseControl;
struct NDCardShuffle;
struct NDGameSelectTarget;
class GVirtualPlayer;

class GVirtualServerContent {
 public:
  // Events "OnCardUseControl" and "OnCardSuffle", each with an empty array.
  using OnCallBackFunc = engine::MulticastDelegate<void(const std::string&, const ObjectArray&)>;

  void OnRecv(OperationCode opCode, const std::string& text);
  void OnMoveToLocation(OperationCode opCode, const NDMoveTo& data);
  void OnCardUse(OperationCode opCode, const NDCardUse& data);
  void OnCardUseControl(OperationCode opCode, const NDCardUseControl& data);
  void OnCardSuffle(OperationCode opCode, const NDCardShuffle& data);
  void OnSelectTarget(OperationCode opCode, const NDGameSelectTarget& data);

  OnCallBackFunc CallBackFunc;

 private:
  // The simulated player of the local avatar; null when there is none.
  static GVirtualPlayer* Player();
};
