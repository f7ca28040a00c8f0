#pragma once
// Registers the component types of the account and platform services with the
// engine's component registry, so that object templates and scenes can name
// them (the ad-tracking bridge, the command starter, the SDK demo screen), and
// the methods the plugin's messages call by name (DPAccountReceiver). Into the
// running engine's registry.

void RegisterAccountComponentTypes();
