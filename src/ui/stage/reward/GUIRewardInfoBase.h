#pragma once
// A row of the star reward list: the step's goal, the reward text, a small
// icon of the reward item (the simple item popup on a touch) and the received
// mark. The icon comes from the item icon pool at the first fill and goes back
// when the row returns to its list's pool.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

class GUIItemSlot;
class GUIKavraFont;

class GUIRewardInfoBase : public GUIScrollViewItemBase {
 public:
  engine::Ref<GUIKavraFont> MainLabel;
  engine::Ref<GUIKavraFont> SubLabel;
  engine::Ref<engine::GameObject> ItemIconPos;
  engine::Ref<engine::GameObject> BlockSprite;  // the received mark
  engine::Ref<engine::GameObject> ActiveGroup;  // the row's content
  BOOST_DESCRIBE_CLASS(GUIRewardInfoBase, (), (MainLabel, SubLabel, ItemIconPos, BlockSprite, ActiveGroup), (), ())

  engine::Ref<GUIItemSlot> ItemIcon;

  void SetValue(const ObjectArray&) override {}
  void OnFree() override;

  // The step: its reward item and count, the goal (`mainString`), the reward
  // text (`subString`, shown only for an item the item table has) and whether
  // it was received.
  void SetInfo(int32_t itemId, int32_t itemCount, const std::string& mainString, const std::string& subString,
               bool isCleared);
  // No step: the content hidden.
  void SetEmpty();
  // Both texts emptied, the received mark hidden.
  void ResetUI();
};
