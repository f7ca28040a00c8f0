#pragma once
// The title page, shown while the version file and the master data load; its
// message label shows with the page and hides when the page fades out.

#include <boost/describe/class.hpp>

#include "engine/Object.h"
#include "ui/lobby/GUIBIBase.h"

namespace engine {
class Label;
}

class GUITitle : public GUIBIBase {
 public:
  void FadeOut() override;
  void FadeIn(bool arg) override;

  engine::Ref<engine::Label> m_MessageLabel;
  BOOST_DESCRIBE_CLASS(GUITitle, (), (m_MessageLabel), (), ())
};
