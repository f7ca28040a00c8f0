#pragma once
// The character-creation part: the class buttons (Warrior, Magician, Assassin)
// with their model, name and description, the class's three card factions, the
// name field and the create and back buttons. A name must not be empty or the
// prompt, must be 2 to 8 UTF-16 units of Latin letters, digits (and Hangul
// syllables in Korean) and must hold no banned word; only the first failing
// rule is shown. Buttons are the template's objects named after their
// operations ("OnClickWarrior", ..., "OnClickSkillOne", ..., "CreateCharacter",
// "Back"); drags on "Background" turn the model.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "masterdata/types/Type_Job.h"
#include "ui/framework/GUIModelTurner.h"
#include "ui/framework/GUIWndBase.h"

class GLobbyPlayer;
class DBC_JobFaction_Info;
class DBC_Player;
class DBC_Type_Job;
class GUIKavraFont;
namespace engine {
class InputField;
class Sprite;
}  // namespace engine

class GUICreateCharacter : public GUIWndBase {
 public:
  static constexpr const char* kBackgroundName = "Background";

  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void onUpdate() override;
  bool onClick(engine::GameObject* go) override;
  bool onDrag(engine::GameObject* go, engine::Vector2 delta) override;
  bool onDragStart(engine::GameObject* go) override;
  bool onDragEnd(engine::GameObject* go) override;

  void OnClickWarrior() { OnClickJob(Type_Job::Warrior); }
  void OnClickMagician() { OnClickJob(Type_Job::Magician); }
  void OnClickAssassin() { OnClickJob(Type_Job::Assassin); }
  void OnClickSkillOne() { OnClickSkill(0); }
  void OnClickSkillTwo() { OnClickSkill(1); }
  void OnClickSkillThree() { OnClickSkill(2); }
  void CreateCharacter();
  void Back();

  Type_Job GetJob() const { return m_Job; }
  int GetFactionIdx() const { return m_FactionIdx; }
  engine::GameObject* GetCurrentPlayer() const;

  std::vector<engine::Ref<engine::GameObject>> m_CharBtns;
  std::vector<engine::Ref<engine::GameObject>> m_SkillBtns;
  engine::Ref<GUIKavraFont> m_CharText;
  engine::Ref<GUIKavraFont> m_CharExplain;
  engine::Ref<GUIKavraFont> m_SkillText;
  engine::Ref<GUIKavraFont> m_SkillExplain;
  std::vector<engine::Ref<engine::Sprite>> m_SkillIcons;
  engine::Ref<engine::GameObject> BackButton;
  engine::Ref<engine::InputField> m_Input;
  engine::Ref<GUIKavraFont> m_InputText;
  BOOST_DESCRIBE_CLASS(GUICreateCharacter, (),
                       (m_CharBtns, m_SkillBtns, m_CharText, m_CharExplain, m_SkillText, m_SkillExplain, m_SkillIcons,
                        BackButton, m_Input, m_InputText),
                       (), ())

 private:
  void OnClickJob(Type_Job job);
  void OnClickSkill(int index);
  void MyUpdate(bool isSet);
  void ExplainFaction(int index);
  void MakeModel();
  void DestroyModel();
  std::string NameText() const;

  engine::Ref<GLobbyPlayer> m_CurrentPlayer;
  const DBC_Type_Job* m_TableJob = nullptr;
  const DBC_Player* m_TablePlayer = nullptr;
  Type_Job m_Job = Type_Job::Warrior;
  int m_FactionIdx = 0;
  std::vector<const DBC_JobFaction_Info*> m_Factions;
  engine::Vector3 m_BasePos;
  GUIModelTurner m_Turner;
};
