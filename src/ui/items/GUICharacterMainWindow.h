#pragma once
// The character window's main class name, kept for what refers to it; it has
// no fields and no behaviour (the equipment page is GUIWndEquipment).

class GUICharacterMainWindow {};
