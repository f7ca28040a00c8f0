#pragma once
// One effect line of a hot-time phase: the effect's name and its text.

#include <boost/describe/class.hpp>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

class GUIKavraFont;

class GUIHotTime_Snippet : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> m_Type;
  engine::Ref<GUIKavraFont> m_ScriptContext;
  BOOST_DESCRIBE_CLASS(GUIHotTime_Snippet, (), (m_Type, m_ScriptContext), (), ())

  void SetData(const std::string& type, const std::string& script);
};
