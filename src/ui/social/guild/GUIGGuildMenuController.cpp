/*
 * Switches the guild window between its pages. Begin closes what is open, picks the menu row,
 * presses the button of the chosen menu and then opens the page that belongs to it, remembering it
 * in CurrentWindow. ResetWindow and OnBack work on that remembered page, so they depend on the
 * last Begin.
 */
#include "ui/social/guild/GUIGGuildMenuController.h"

#include "ui/widgets/GSystemMessageBox.h"
#include "ui/social/guild/GUIGGuildMenuButton.h"
#include "ui/social/guild/GUIGuildSub_Base.h"

// Null for an index past the end as well as for an empty entry: with two pages in the list,
// Page(2) gives null and Begin opens nothing.
GUIGuildSub_Base* GUIGGuildMenuController::Page(size_t index) const {
  return index < WindowList.size() ? WindowList[index].Get() : nullptr;
}

void GUIGGuildMenuController::ResetActiveChildUI() {
  for (const auto& page : WindowList)
    if (GUIGuildSub_Base* p = page.Get()) p->Close();
  for (const auto& button : Buttonlist)
    if (GUIGGuildMenuButton* b = button.Get()) b->Show(false);
}

// An unknown value returns before either row is touched, so the row shown last stays.
void GUIGGuildMenuController::SetTopMenu(GuildMenu menu) {
  bool noGuild = false;
  switch (menu) {
    case GuildMenu::NoGuild_Find:
    case GuildMenu::NoGuild_Create: noGuild = true; break;
    case GuildMenu::Guild_Info:
    case GuildMenu::Guild_Kavra:
    case GuildMenu::Guild_Find: noGuild = false; break;
    default: return;
  }
  if (engine::GameObject* row = NoGuildGroup.Get()) row->SetActive(noGuild);
  if (engine::GameObject* row = GuildGroup.Get()) row->SetActive(!noGuild);
}

void GUIGGuildMenuController::Begin(GuildMenu menu) {
  ResetActiveChildUI();
  SetTopMenu(menu);
  // A page that is also in WindowList has just been closed by ResetActiveChildUI, so a page's
  // Close must bear a second call.
  if (GUIGuildSub_Base* current = CurrentWindow.Get()) {
    current->Close();
    CurrentWindow.Reset(nullptr);
  }
  // The menu value is the button index but not the page index: Guild_Find is button 4, yet it
  // opens page 0.
  const auto index = static_cast<size_t>(menu);
  if (index < Buttonlist.size())
    if (GUIGGuildMenuButton* b = Buttonlist[index].Get()) b->Show(true);
  GUIGuildSub_Base* page = nullptr;
  switch (menu) {
    case GuildMenu::NoGuild_Find:
    case GuildMenu::Guild_Find: page = Page(kFindPage); break;
    case GuildMenu::NoGuild_Create: page = Page(kCreatePage); break;
    case GuildMenu::Guild_Info: page = Page(kInfoPage); break;
    case GuildMenu::Guild_Kavra: GSystemMessageBox::Get()->Show("카브라를 데려오는중입니다...", 2.0f); break;
  }
  if (!page) return;
  CurrentWindow.Reset(page);
  page->Show({});
}

void GUIGGuildMenuController::OnClick_GuildKavra() { GSystemMessageBox::Get()->Show("[T]카브라를 데려오는중....", 2.0f); }

void GUIGGuildMenuController::ResetWindow() {
  if (GUIGuildSub_Base* current = CurrentWindow.Get()) current->Show({});
}

// Without a current page the answer is true; otherwise the page decides.
bool GUIGGuildMenuController::OnBack() {
  GUIGuildSub_Base* current = CurrentWindow.Get();
  return current ? current->OnBack() : true;
}
