/*
 * Writes a character's name, attack and defence through the UI string templates; the name's
 * template takes the level first, then the name unescaped.
 */
#include "ui/social/GUIPlayerDispInfo.h"

#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/GUIKavraFont.h"

using namespace GUISocialUtil;

void GUIPlayerDispInfo::SetInfo(const std::string& playerName, int32_t level, int32_t atk, int32_t def) {
  SetText(Label_Name, UIText(Type_UIGameString::CharMenu_Equipment_UserName, level, playerName));
  SetText(Label_Atk, UIText(Type_UIGameString::CharMenu_UserInfo_ApValue, atk));
  SetText(Label_Def, UIText(Type_UIGameString::CharMenu_UserInfo_DpValue, def));
}
