#pragma once
// A widget that shows a text.

#include <string>

#include "engine/widgets/Widget.h"

namespace engine {

class Label : public Widget {
 public:
  const std::string& text() const { return m_text; }
  void SetText(std::string text) { m_text = std::move(text); }

 private:
  std::string m_text;
};

}  // namespace engine
