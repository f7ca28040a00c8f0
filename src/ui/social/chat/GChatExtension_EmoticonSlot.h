#pragma once
// An emoticon button of the chat's emoticon panel: the emoticon it stands
// for, handed to the panel above it when clicked.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "masterdata/types/Type_ChatEmoticon.h"

class GChatExtension_EmoticonSlot : public engine::Behaviour {
 public:
  Type_ChatEmoticon emoticon = Type_ChatEmoticon::None;
  BOOST_DESCRIBE_CLASS(GChatExtension_EmoticonSlot, (), (emoticon), (), ())

  // The button's click: the nearest emoticon panel above sends it.
  void OnClick();
};
