#pragma once
// The analytics and the ad-tracking listen to the game's events
// (net/GGameEvents.h): each event is sent as the analytics event of its area
// (GTapjoyIndicator*), and the steps of a new player's way in also as the
// ad-tracking milestone (GDlAdsMgr). Called by RegisterAccountHooks with every
// engine; subscribing again changes nothing.

void RegisterAnalyticsListeners();
