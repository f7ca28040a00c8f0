#pragma once
// Lays out one chat message on its grid: as a label, or, when the whole
// message is an emoticon's name in angle brackets, as that emoticon's picture
// (27 by 27 on a line of 18). The label and the picture are taken from the
// interface pool on first need (the 3D forms for balloons over heads) and
// kept until Dispose gives them back; a builder used again takes new ones.
// Used by the chat blocks and by the chat balloons.

#include <boost/describe/class.hpp>

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Grid;
}

class GChatExtension_ConvertEmoticon;
class GUIKavraFont;

class GChatBlock_MessageBuilder : public engine::Behaviour {
 public:
  static constexpr int kEmoticonHeight = 18;

  engine::Ref<engine::Grid> Grid;
  BOOST_DESCRIBE_CLASS(GChatBlock_MessageBuilder, (), (Grid), (), ())

  engine::Ref<GUIKavraFont> PresetLabel;
  engine::Ref<GChatExtension_ConvertEmoticon> PresetEmoticon;

  // Draws the message and answers the drawn width. `maxLength` is not read.
  int SetMessage(const std::string& message, int maxLength, bool is3DUI);
  void Dispose();
  void SetEmpty() { Dispose(); }
  // The widths of the widgets on the grid's active direct children.
  static int GetChildTotalSize(engine::Grid* grid);
  // Whether the message is drawn as an emoticon: it holds both brackets and
  // an emoticon's name, and is exactly two characters longer than that name.
  static bool IsEmoticonMessage(const std::string& message);

 private:
  engine::GameObject* Parent();
};
