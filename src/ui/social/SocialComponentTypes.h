#pragma once
// Registers the social windows' component types (guild pages, popups and rows,
// mail parts and rows, user icons) with the engine's component registry.

void RegisterSocialComponentTypes();
// The chat window, its views and lines (ChatComponentTypes.cpp).
void RegisterChatComponentTypes();
