#pragma once
// One tab of a tab control. The tab control posts ChangeSelectedTabItem from the
// tab's object when the selection moves; the window part above receives the tab.

#include "engine/Component.h"

class GUITabItem : public engine::Behaviour {};
