#pragma once
// Registers the component types of the account and platform services with the
// engine's component registry, so that object templates and scenes can name
// them (the ad-tracking bridge, the command starter, the SDK demo screen).
// Idempotent.

void RegisterAccountComponentTypes();
