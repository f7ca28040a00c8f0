/*
 * Finds the emoticon's table row by its exact name and puts that row's icon on the sprite.
 */
#include "ui/social/chat/GChatExtension_ConvertEmoticon.h"

#include "engine/widgets/Sprite.h"
#include "masterdata/enumtables/DBC_Type_ChatEmoticon.h"

void GChatExtension_ConvertEmoticon::SetEmoticon(const std::string& emotionText, int height) {
  const DBC_Type_ChatEmoticon* row =
      DBC_Type_ChatEmoticon::First([&](const DBC_Type_ChatEmoticon& r) { return r.Name() == emotionText; });
  engine::Sprite* sprite = EmoticonSprite.Get();
  if (!row || !sprite) return;
  sprite->SetSpriteName(row->CardIcon);
  // The cast drops the fraction: a height of 18 gives 27, and 15 gives 22.
  const int side = static_cast<int>(static_cast<float>(height) * 1.5f);
  sprite->SetDimensions(side, side);
}
