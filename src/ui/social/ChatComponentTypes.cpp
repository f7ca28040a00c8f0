// The chat window's, views' and lines' component types.

#include "engine/TemplateFields.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "ui/social/chat/GChatBlock.h"
#include "ui/social/chat/GChatBlock_MessageBuilder.h"
#include "ui/social/chat/GChatExtension_ConvertEmoticon.h"
#include "ui/social/chat/GChatExtension_EmoticonSlot.h"
#include "ui/social/chat/GChatExtension_FoldOut.h"
#include "ui/social/chat/GChatInputBase.h"
#include "ui/social/chat/GChatInputBlocker.h"
#include "ui/social/chat/GChatViewBase.h"
#include "ui/social/chat/GChatViewTypeSimple.h"
#include "ui/social/chat/GChatWindow.h"
#include "ui/social/chat/GChat_ButtonGroup.h"
#include "ui/social/chat/GChat_EmoticonGroup.h"
#include "ui/social/chat/GChat_TypeButtonEvent.h"
#include "ui/social/chat/GUIWindowChatWindow.h"
#include "ui/social/SocialComponentTypes.h"

// Parents registered here come before their children, while GUIWndBase and GUIScrollViewItemBase
// are named as parents without an entry in this function. Renaming a class or handler breaks the
// build at its template argument or member pointer, but the string beside it has to be changed by
// hand.
void RegisterChatComponentTypes() {
  // Opened by class name by the chat model's check and the battle result.
  engine::RegisterComponent<GUIWindowChatWindow>("GUIWindowChatWindow");
  // Sending and opening the chat window are bound once on the input base. The chat window below
  // names it as parent and lists just the handlers it adds.
  engine::RegisterComponent<GChatInputBase>("GChatInputBase")
      .Base("GUIWndBase")
      .Method("OnSend", &GChatInputBase::OnSend)
      .Method("OnOpenChatWindow", &GChatInputBase::OnOpenChatWindow);
  using Chat = GChatWindow;
  // The alias only shortens the member pointers; the registered name is still the full
  // GChatWindow.
  engine::RegisterComponent<Chat>("GChatWindow")
      .Base("GChatInputBase")
      .Method("OnEnd", &Chat::OnEnd)
      .Method("OnLocal", &Chat::OnLocal)
      .Method("OnWhisper", &Chat::OnWhisper)
      .Method("OnParty", &Chat::OnParty)
      .Method("OnPartyReject", &Chat::OnPartyReject)
      .Method("OnGuild", &Chat::OnGuild)
      .Method("OnGuildReject", &Chat::OnGuildReject)
      .Method("OnBattle", &Chat::OnBattle)
      .Method("OnSystem", &Chat::OnSystem);
  // OnOpenChatWindow is bound again here because the views do not descend from the input base: the
  // two are siblings under GUIWndBase, each with its own member of that name.
  engine::RegisterComponent<GChatViewBase>("GChatViewBase")
      .Base("GUIWndBase")
      .Method("OnOpenChatWindow", &GChatViewBase::OnOpenChatWindow);
  engine::RegisterComponent<GChatViewTypeSimple>("GChatViewTypeSimple")
      .Base("GChatViewBase")
      .Method("OnHideTimer", &GChatViewTypeSimple::OnHideTimer);
  engine::RegisterComponent<GChatInputBlocker>("GChatInputBlocker");
  engine::RegisterComponent<GChat_ButtonGroup>("GChat_ButtonGroup");
  engine::RegisterComponent<GChat_TypeButtonEvent>("GChat_TypeButtonEvent");
  engine::RegisterComponent<GChatExtension_ButtonOnOff>("GChatExtension_ButtonOnOff").Base("GChat_TypeButtonEvent");
  // The fold handlers are bound on this type; the emoticon group after it names it as parent and
  // adds none.
  engine::RegisterComponent<GChatExtension_FoldOut>("GChatExtension_FoldOut")
      .Method("OnFoldSwitch", &GChatExtension_FoldOut::OnFoldSwitch)
      .Method("FoldIn", &GChatExtension_FoldOut::FoldIn);
  engine::RegisterComponent<GChat_EmoticonGroup>("GChat_EmoticonGroup").Base("GChatExtension_FoldOut");
  engine::RegisterComponent<GChatExtension_EmoticonSlot>("GChatExtension_EmoticonSlot")
      .Method("OnClick", &GChatExtension_EmoticonSlot::OnClick);
  // A line and its message.
  engine::RegisterComponent<GChatBlock>("GChatBlock").Base("GUIScrollViewItemBase");
  engine::RegisterComponent<GChatBlock_MessageBuilder>("GChatBlock_MessageBuilder");
  engine::RegisterComponent<GChatExtension_ConvertEmoticon>("GChatExtension_ConvertEmoticon");
}
