#pragma once
// Handlers of chat lines and of the quest and mission messages. None ends a
// wait: lines and updates also arrive unasked. A chat line goes to the chat
// manager and lights the chat badge; a whisper to a player who is missing or
// offline comes back as a System line with the error's text. The quest and
// mission messages go with their return code to the quest manager (GQuestMgr)
// and the mission manager (GMissionMgr), whose answer is the handler's.

#include "handlers/KavraHandlerDecl.h"

G_KAVRA_HANDLER(Handler_Chat, OperationCode::CHAT_MESSAGE, false)
G_KAVRA_HANDLER(Handler_ChatContent, OperationCode::CHAT_MESSAGE_CONTENT, false)
G_KAVRA_HANDLER(Handler_QuestListRecv, OperationCode::QUEST_LIST, false)
G_KAVRA_HANDLER(Handler_QuestAccept, OperationCode::QUEST_ACCEPT, false)
G_KAVRA_HANDLER(Handler_QuestReward, OperationCode::QUEST_REWARD, false)
G_KAVRA_HANDLER(Handler_QuestUpdate, OperationCode::QUEST_UPDATE, false)
G_KAVRA_HANDLER(Handler_QuestRemove, OperationCode::QUEST_REMOVE, false)
G_KAVRA_HANDLER(Handler_MissionList, OperationCode::MISSION_LIST, false)
G_KAVRA_HANDLER(Handler_MissionReward, OperationCode::MISSION_REWARD, false)
G_KAVRA_HANDLER(Handler_MissionUpdate, OperationCode::MISSION_UPDATE, false)
