#pragma once
// A player's circular portrait in the mail rows and the mail reading and
// writing parts: a job's basic portrait, an avatar costume's, or the icon of
// the game's operators for their mail.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/social/UserIconType.h"

namespace engine {
class TextureWidget;
}

class GUIPlayerIconSlot : public engine::Behaviour {
 public:
  using UserIconType = ::UserIconType;

  engine::Ref<engine::TextureWidget> CharIcon;
  BOOST_DESCRIBE_CLASS(GUIPlayerIconSlot, (), (CharIcon), (), ())

  // Shows the icon; a missing row keeps the texture it had.
  void SetIcon(UserIconType type, int32_t tableId);
  // The icon of an operators' mail; the icon's visibility is left as it is.
  void SetIconByGM(const std::string& iconPath);
  void Show(bool isShow);
  void SetEmpty() { Show(false); }

 private:
  void ShowTexture(const std::string& path);
};
