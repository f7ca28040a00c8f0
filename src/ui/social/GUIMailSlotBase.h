#pragma once
// The mail list row: SetInfo resets the row and takes the mail shown (none
// leaves the row reset); ResetUI forgets it. This is what the mail rows build
// on; the sender, text, expiry and attachment it shows are the mail window's.

#include <optional>

#include "net/protocol/records/SocialMessages.h"
#include "ui/widgets/GUIScrollViewItemBase.h"

class GUIMailSlotBase : public GUIScrollViewItemBase {
 public:
  void SetValue(const ObjectArray&) override {}
  virtual void SetInfo(const GMailMessage* data);
  virtual void ResetUI();

  const std::optional<GMailMessage>& GetMail() const { return m_Data; }

 protected:
  std::optional<GMailMessage> m_Data;
};
