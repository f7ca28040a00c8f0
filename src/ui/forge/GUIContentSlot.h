#pragma once
// The item slot of the forge and reward windows; it also shows the item's
// name in its grade colour and the carving marks (the forge windows' part).

#include "ui/items/GUIItemSlot.h"

class GUIContentSlot : public GUIItemSlot {};
