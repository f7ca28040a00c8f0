#pragma once
// The tooltip window: top-most at order 100, not modal, holding one tooltip
// part per tooltip template; Begin activates the part asked for (by template
// and class) and hides the others. The back key closes it and stops there.

#include <cstdint>
#include <string>

#include "ui/framework/GUIWindowBase.h"

namespace engine {
enum class Pivot : int;
class GameObject;
}  // namespace engine

class GUIToolTipWindow : public GUIWindow {
 public:
  enum class eToolTip_Path : int32_t { ToolTip_Default = 0, Max = 1 };
  static std::string PathName(eToolTip_Path path);

  void onCreate() override;
  // Shows the part of the template `path` when its class is `contentClass`,
  // beside `target` at `pivot`, on the part's own values; nothing when the
  // template or the class does not match.
  void Begin(eToolTip_Path path, const std::string& contentClass, engine::GameObject* target, engine::Pivot pivot,
             const ObjectArray& content);
  // A show without a Begin shows nothing.
  void onShow(const ObjectArray& /*Param*/) override {}
  bool onBack() override;
};
