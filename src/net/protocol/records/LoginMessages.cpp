// The codec of the records in LoginMessages.h.

#include "net/protocol/records/LoginMessages.h"

#include "core/codec/ProtoJsonImpl.h"

G_LOGIN_MESSAGE_RECORDS(PROTO_JSON_RECORD)

std::string_view GetCurrencyRouteLabel(int32_t route) {
  static constexpr std::string_view kLabels[] = {
      "미확인 컨텐츠",      // None
      "기본 상품 구매",     // BuyBasic
      "던전 클리어",        // ClearField
      "랭킹 보상",          // RankReward
      "로그인 보상",        // LoginReward
      "마석 추출",          // DarkStoneExtract
      "메달 주기",          // GiveMedal
      "메달 획득",          // TakeMedal
      "신석 강화",          // HolyStoneUpgrade
      "신석 추출",          // HolyStoneExtract
      "아이템 판매",        // Sell
      "미션 보상",          // MissionReward
      "퀘스트 보상",        // QuestReward
      "오픈필드 보상",      // OpenFieldReward
      "이벤트 보상",        // EventReward
      "이이하기",           // Revival
      "카드 인벤 확장",     // AddCardSlot
      "인벤 확장",          // AddInvenSlot
      "창고 확장",          // AddStoreSlot
      "캐릭터 슬롯 확장",   // AddCharSlot
      "아이템 강화",        // ItemUpgrade
      "아이템 뽑기",        // ItemRoullet
      "아이템 승급",        // ItemReinforcement
      "아이템 분해",        // ItemExtract
      "출석 보상",          // AttendReward
      "카드 각성",          // CardAwaken
      "카드 강화",          // CardUpgrade
      "카드 뽑기",          // CardRoullet
      "카드 합성",          // CardSynthesis
      "패키지 상품 구매",   // BuyPackageItem
      "활력제 아이템 사용", // UseVPItem
      "접속시간 보상",      // AccessTime
  };
  static_assert(std::size(kLabels) == static_cast<size_t>(CurrencyRoute::AccessTime) + 1);
  if (route < 0 || route >= static_cast<int32_t>(std::size(kLabels))) return kLabels[0];
  return kLabels[route];
}
