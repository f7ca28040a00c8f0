#pragma once
// The chat's emoticon panel: a click on an emoticon folds the panel and sends
// "<Name>" at once on the current channel (nothing for an emoticon without
// its row).

#include <string>

#include "ui/social/chat/GChatExtension_FoldOut.h"

enum class Type_ChatEmoticon : int32_t;

class GChat_EmoticonGroup : public GChatExtension_FoldOut {
 public:
  BOOST_DESCRIBE_CLASS(GChat_EmoticonGroup, (GChatExtension_FoldOut), (), (), ())

  void OnEmotionClick(Type_ChatEmoticon emoticon);
  // "<" + the row's Name + ">", or the empty text without a row.
  static std::string EmoticonTypeToString(Type_ChatEmoticon emoticon);
};
