/*
 * Implements the helpers that need the label, message box or chat manager classes, which keeps
 * those headers out of GUISocialUtil.h.
 */
#include "ui/social/GUISocialUtil.h"

#include "masterdata/store/GUtil_MessageBox.h"
#include "player/social/GChatMgr.h"
#include "ui/widgets/GUIKavraFont.h"

namespace GUISocialUtil {

void SetText(const engine::Ref<GUIKavraFont>& label, const std::string& text) {
  if (GUIKavraFont* l = label.Get()) l->SetText(text);
}

void OkBox(const std::string& title, const std::string& text, std::function<void()> ok) {
  GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, title, text, std::move(ok));
}

// Both callbacks are moved into the message box call. Leaving out cancel passes an empty function.
void AskBox(const std::string& title, const std::string& text, std::function<void()> ok,
            std::function<void()> cancel) {
  GUtil_MessageBox::Get()->Show(MessageBoxType::OK_Cancel, title, text, std::move(ok), std::move(cancel));
}

std::string Escaped(std::string_view text) { return GChatMgr::EscapeMarkup(text); }

}  // namespace GUISocialUtil
