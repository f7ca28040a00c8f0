#pragma once
// What both guild information views show of a guild: its mark (a big mark
// icon from the window-part pool, held while the view is open), level and
// name, members, points, rank, free-join and kavra texts and introduction.

#include <boost/describe/class.hpp>

#include <optional>

#include "engine/Object.h"
#include "net/protocol/GGuildData.h"
#include "ui/social/guild/GUIGuildSub_Base.h"

class GUIGuildMarkIconBase;
class GUIKavraFont;
class GUIScrollView;

class GUIGuildInfoBase : public GUIGuildSub_Base {
 public:
  engine::Ref<GUIScrollView> m_ScrollView;
  engine::Ref<engine::GameObject> MarkIconPos;
  engine::Ref<GUIKavraFont> Name;
  engine::Ref<GUIKavraFont> MemberCount;
  engine::Ref<GUIKavraFont> Score;
  engine::Ref<GUIKavraFont> Ranking;
  engine::Ref<GUIKavraFont> FreeJoin;
  engine::Ref<GUIKavraFont> ExistKavra;
  engine::Ref<GUIKavraFont> GuildComment;
  BOOST_DESCRIBE_CLASS(GUIGuildInfoBase, (GUIGuildSub_Base),
                       (m_ScrollView, MarkIconPos, Name, MemberCount, Score, Ranking, FreeJoin, ExistKavra,
                        GuildComment),
                       (), ())

  std::optional<GGuildData> m_Data;
  engine::Ref<GUIGuildMarkIconBase> Icon;

  void Show(const ObjectArray& param) override;
  void Close() override;
  virtual void SetInfo(const GGuildData* data);
  // The kavra button of both views.
  void On_ShowGuildKavra();
};
