#pragma once
// A guild mark: the sprite of a Type_GuildMark row, an optional selection
// frame and an optional free-join badge. Made from "Guild_MarkBigIcon" or
// "Guild_MarkMediumIcon" (window-part pool) or standing as the items of the
// mark lists. A mark id without a row shows an empty icon (how pages clear it).

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

namespace engine {
class Sprite;
}
class DBC_Type_GuildMark;

class GUIGuildMarkIconBase : public GUIWndBase {
 public:
  static constexpr const char* kBigTemplate = "Guild_MarkBigIcon";
  static constexpr const char* kMediumTemplate = "Guild_MarkMediumIcon";

  engine::Ref<engine::GameObject> Select;
  engine::Ref<engine::Sprite> Icon;
  engine::Ref<engine::GameObject> FreeJoin;
  BOOST_DESCRIBE_CLASS(GUIGuildMarkIconBase, (), (Select, Icon, FreeJoin), (), ())

  std::function<void(int32_t)> ClickEvent;
  const DBC_Type_GuildMark* m_Mark = nullptr;

  void SetInfo(int32_t markId, bool isFreeJoin, bool isSelect);
  void ResetUI();
  void SetAction(std::function<void(int32_t)> callback) { ClickEvent = std::move(callback); }
  // The icon's touch: selects the shown mark and reports its id.
  void SlotAction();
};
