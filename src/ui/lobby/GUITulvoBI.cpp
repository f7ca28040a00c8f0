/*
 * Overrides the base page's fade-out by switching the game object off.
 */
#include "ui/lobby/GUITulvoBI.h"

#include "engine/GameObject.h"

void GUITulvoBI::FadeOut() { gameObject()->SetActive(false); }
