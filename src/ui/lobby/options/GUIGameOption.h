#pragma once
// The tab column of the options window: the display, play and game information
// tabs each show only their page and light only their button; the sound tab
// hides every page and lights nothing (its settings live on the play page);
// the language tab only tells that the content is not ready. The close button
// writes the preferences out and closes the window without destroying it.

#include <boost/describe/class.hpp>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

class GUIGameDisplay;
class GUIGameInfo;
class GUIGameLanguage;
class GUIGamePlay;
class GUIMainOptionBtn;

class GUIGameOption : public GUIWndBase {
 public:
  void onCreate() override;
  void onShow(const ObjectArray& Param) override;

  void OnDisplayBtn();
  void OnSoundBtn();
  void OnPlayBtn();
  void OnLanguageBtn();
  void OnInfoBtn();
  void OnClose();

  engine::Ref<GUIGameDisplay> DisplayWnd;
  engine::Ref<GUIGamePlay> PlayWnd;
  engine::Ref<GUIGameLanguage> LanguageWnd;
  engine::Ref<GUIGameInfo> InfoWnd;
  engine::Ref<GUIMainOptionBtn> DisplayBtn;
  engine::Ref<GUIMainOptionBtn> PlayBtn;
  engine::Ref<GUIMainOptionBtn> LanguageBtn;
  engine::Ref<GUIMainOptionBtn> InfoBtn;
  BOOST_DESCRIBE_CLASS(GUIGameOption, (),
                       (DisplayWnd, PlayWnd, LanguageWnd, InfoWnd, DisplayBtn, PlayBtn, LanguageBtn, InfoBtn), (), ())

 private:
  // Shows only the page with that index (display 0, play 1, language 2,
  // information 3) and lights only its button; -1 hides them all.
  void SelectPage(int index);
};
