#pragma once
// One chat line as a list row and in the small chat views: the channel's tag
// ("<Name>") and the speaker, both in the channel's colour, then the message
// drawn by the message builder; a line without a speaker (or a channel
// without a name) shows no label for it. Other players' words (every speaker's name,
// and the message of the player channels Normal, Whisper, Party and Guild) are
// shown with their markup escaped; lines the client composes itself (battle,
// aura, content, tips, system) keep their colours. A block given no line is
// hidden; its message widgets go back to the pool when it is freed or
// disposed.

#include <boost/describe/class.hpp>

#include <string>

#include "engine/Object.h"
#include "net/protocol/records/SocialMessages.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

namespace engine {
class Table;
}

class GChatBlock_MessageBuilder;
class GUIKavraFont;
enum class Type_Chat : int32_t;

class GChatBlock : public GUIScrollViewItemBase {
 public:
  engine::Ref<engine::Table> Table;
  engine::Ref<GUIKavraFont> ChatType;
  engine::Ref<GUIKavraFont> ChatterId;
  engine::Ref<GChatBlock_MessageBuilder> TextBuilder;
  BOOST_DESCRIBE_CLASS(GChatBlock, (), (Table, ChatType, ChatterId, TextBuilder), (), ())

  NDChatReponse m_Data;

  void SetValue(const ObjectArray&) override {}
  void OnFree() override;
  void Dispose();
  // Shows the line; none hides the block.
  void SetInfo(const NDChatReponse* Data);
  void SetShowBlock(bool isOn);
  void SetTextType(const std::string& typeText, const std::string& color);
  void SetTextChatter(const std::string& chatterText, const std::string& color);
  void SetLabelAutoWidth();
  void SetTextMessage(const std::string& text, const std::string& color);
  // Whether a line of the channel is another player's own words.
  static bool IsPlayerLine(Type_Chat type);

 private:
  void Layout();
};
