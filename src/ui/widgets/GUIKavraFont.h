#pragma once
// The interface's label: a wrapper on the toolkit label of the same object.
// Windows never write to the toolkit label; they call SetText with a finished
// text or with an interface string id (and format arguments), resolved once,
// at the call, in the current language.
//
// The template may give a default string id (m_typeUIString); the label shows
// it when it starts, unless code wrote a text before that. A text set while the
// object was never active is kept and handed to the toolkit label when the
// component wakes. Only the finished text and the id are kept, never the
// arguments.

#include <boost/describe/class.hpp>

#include <span>
#include <string>

#include "core/GFormat.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "masterdata/types/Type_UIGameString.h"

namespace engine {
class Label;
}

class GUIKavraFont : public engine::Behaviour {
 public:
  // The string id last resolved (the template's default until code sets one).
  Type_UIGameString m_typeUIString = Type_UIGameString::None;
  BOOST_DESCRIBE_CLASS(GUIKavraFont, (), (m_typeUIString), (), ())

  // The toolkit label of the same object, found when the component wakes.
  engine::Ref<engine::Label> m_Label;
  // The id SetDefaultUIString and OnChangeLanguage apply again.
  Type_UIGameString m_DefaultUIString = Type_UIGameString::None;
  // The last text handed to the label, kept also without one.
  std::string m_LabelText;

  // Shows the text as it stands (colour markup works as the toolkit reads it).
  void SetText(const std::string& text);
  void SetText(const char* text) { SetText(std::string(text ? text : "")); }
  // The id's text in the current language, formatted with the arguments (the
  // table text unchanged without any); the id becomes m_typeUIString.
  void SetText(Type_UIGameString typeUIString, std::span<const GFormatArg> param);
  template <class... A>
    requires(std::constructible_from<GFormatArg, const A&> && ...)
  void SetText(Type_UIGameString typeUIString, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
      SetText(typeUIString, std::span<const GFormatArg>());
    } else {
      const GFormatArg param[] = {GFormatArg(args)...};
      SetText(typeUIString, std::span<const GFormatArg>(param, sizeof...(A)));
    }
  }
  // The toolkit label's current text; m_LabelText without a label.
  std::string GetText() const;
  // The label's colour; nothing (and nothing kept) without a label.
  void SetTextColor(const engine::Color& color);
  // Shows the default id's text without arguments; nothing without a default.
  void SetDefaultUIString();
  void OnChangeLanguage() { SetDefaultUIString(); }

  void Awake() override;
  void Start() override;
};
