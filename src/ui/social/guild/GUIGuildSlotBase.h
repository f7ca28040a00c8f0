#pragma once
// A guild row of the find list: mark (a medium mark icon from the pool, held
// while the row is taken from its list's pool), level and name, introduction,
// kavra and free-join texts. A touch hands the guild to the list.

#include <boost/describe/class.hpp>

#include <functional>
#include <optional>

#include "engine/Object.h"
#include "net/protocol/records/GuildMessages.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

class GUIGuildMarkIconBase;
class GUIKavraFont;

class GUIGuildSlotBase : public GUIScrollViewItemBase {
 public:
  engine::Ref<engine::GameObject> MarkPos;
  engine::Ref<GUIKavraFont> Label_Name;
  engine::Ref<GUIKavraFont> Label_FreeJoinOn;
  engine::Ref<GUIKavraFont> Label_FreeJoinOff;
  engine::Ref<GUIKavraFont> Label_IsKavra;
  engine::Ref<GUIKavraFont> Label_Comment;
  BOOST_DESCRIBE_CLASS(GUIGuildSlotBase, (),
                       (MarkPos, Label_Name, Label_FreeJoinOn, Label_FreeJoinOff, Label_IsKavra, Label_Comment), (),
                       ())

  engine::Ref<GUIGuildMarkIconBase> Mark;
  std::function<void(const GGuildSummary&)> ClickAction;
  std::optional<GGuildSummary> m_Data;

  void SetValue(const ObjectArray&) override {}
  void OnAlloc() override;
  void OnFree() override;
  void ResetUI();
  void SetInfo(const GGuildSummary* data);
  void SetClickAction(std::function<void(const GGuildSummary&)> callback) { ClickAction = std::move(callback); }
  void SlotAction();
};
