#pragma once
// The first-play funnel of the dungeons: a won battle that clears its stage
// for the first time (the clear record's count is 1) and whose stage carries a
// funnel number from 1 to 50 sends the analytics event "DungeonFunnel" named
// "{FunnelNumber + 8:D2}_Dungeon{FunnelNumber:D2}", and for the numbers 2 and
// 12 the ad-tracking milestones "DUNGEON10" and "DUNGEON20". The battle result
// calls it on a win, for the current field. Main thread only.

namespace GDungeonFunnel {

// Sends the events of the current field's first clear; nothing otherwise.
void OnStageWin();

}  // namespace GDungeonFunnel
