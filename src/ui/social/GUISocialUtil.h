#pragma once
// Small helpers the guild and mail windows share: showing and hiding wired
// objects that may be missing, the interface strings they format, their
// message boxes, and the escaping of texts other players wrote.

#include <functional>
#include <string>
#include <string_view>

#include "core/GFormat.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/types/Type_UIGameString.h"

class GUIKavraFont;

namespace GUISocialUtil {

inline void SetActive(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
template <class T>
void SetActive(const engine::Ref<T>& ref, bool shown) {
  if (T* c = ref.Get()) {
    if constexpr (std::is_same_v<T, engine::GameObject>) c->SetActive(shown);
    else c->gameObject()->SetActive(shown);
  }
}
template <class T>
bool IsActive(const engine::Ref<T>& ref) {
  if (T* c = ref.Get()) {
    if constexpr (std::is_same_v<T, engine::GameObject>) return c->activeSelf();
    else return c->gameObject()->activeSelf();
  }
  return false;
}

template <class... A>
std::string UIText(Type_UIGameString id, const A&... args) {
  return GLocalizeMgr::Get()->FormatByUIString(id, args...);
}

// A label that may be missing.
void SetText(const engine::Ref<GUIKavraFont>& label, const std::string& text);

// Boxes titled as the windows title them (the service shows its own title).
void OkBox(const std::string& title, const std::string& text, std::function<void()> ok = {});
void AskBox(const std::string& title, const std::string& text, std::function<void()> ok,
            std::function<void()> cancel = {});
inline const char* const kConfirm = "확인";
inline const char* const kNotice = "알림";

// Text from another player, its markup made inert.
std::string Escaped(std::string_view text);

}  // namespace GUISocialUtil
