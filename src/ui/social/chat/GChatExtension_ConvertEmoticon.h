#pragma once
// The picture of one chat emoticon: a square sprite 1.5 times the line's
// height, named by the emoticon's row.

#include <boost/describe/class.hpp>

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Sprite;
}

class GChatExtension_ConvertEmoticon : public engine::Behaviour {
 public:
  engine::Ref<engine::Sprite> EmoticonSprite;
  BOOST_DESCRIBE_CLASS(GChatExtension_ConvertEmoticon, (), (EmoticonSprite), (), ())

  // The first emoticon row named `emotionText` gives the sprite; without one
  // the sprite and its size stay as they were.
  void SetEmoticon(const std::string& emotionText, int height);
};
