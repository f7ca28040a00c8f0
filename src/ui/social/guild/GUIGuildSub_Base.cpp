/*
 * Opening and closing only switch the object's active flag, so no second state can disagree with
 * IsOpen.
 */
#include "ui/social/guild/GUIGuildSub_Base.h"

#include "engine/GameObject.h"

void GUIGuildSub_Base::Show(const ObjectArray&) { gameObject()->SetActive(true); }

void GUIGuildSub_Base::Close() { gameObject()->SetActive(false); }

bool GUIGuildSub_Base::IsOpen() const { return gameObject()->activeSelf(); }
