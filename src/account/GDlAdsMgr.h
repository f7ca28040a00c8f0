#pragma once
// The game's milestones for the ad-tracking plugin: one operation per event,
// each sent through the bridge component DorlaAds::DLAds. Callers send the
// matching analytics funnel event themselves and keep the once-per-device
// preferences ("Punnel_*").
//
// The bridge must be set up before the first milestone; while there is none, a
// milestone is not sent and a warning says so. Main thread only.

#include <string>

#include "core/GSingletoneByClass.h"

class GDlAdsMgr : public GSingletoneByClass<GDlAdsMgr> {
 public:
  void SetUserID(const std::string& userID);
  void SendOPEN() { Send("OPEN"); }
  void SendDOWNLOADCOMPLETE() { Send("DOWNLOADCOMPLETE"); }
  void SendREGISTRATION() { Send("REGISTRATION"); }
  void SendTUTORIAL01() { Send("TUTORIAL01"); }
  void SendTUTORIAL02() { Send("TUTORIAL02"); }
  void SendTUTORIAL03() { Send("TUTORIAL03"); }
  void SendTUTORIALCOMPLETE() { Send("TUTORIALCOMPLETE"); }
  void SendCHARACTERNAMECOMPLETE() { Send("CHARACTERNAMECOMPLETE"); }
  void SendQUEST10() { Send("QUEST10"); }
  void SendQUEST20() { Send("QUEST20"); }
  void SendDUNGEON10() { Send("DUNGEON10"); }
  void SendDUNGEON20() { Send("DUNGEON20"); }
  // Sends nothing.
  void SendPURCHASE() {}

 private:
  friend class GSingletoneByClass<GDlAdsMgr>;
  GDlAdsMgr() = default;
  void Send(const char* eventName);
};
