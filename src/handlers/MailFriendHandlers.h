#pragma once
// Handlers of the mailbox and friend-list replies; each ends the wait of the
// request of its own op code. Mail replies update the mail manager (GMailMgr)
// and carry the mail window's receive-all run on, mail by mail; friend replies
// update the friend manager (GMsnMgr), and most friend actions end by asking
// the server for a fresh list, also after a failure, so that the windows show
// the server's state. Mail results are message boxes, friend results short
// notices; successful social actions send analytics events.

#include "handlers/KavraHandlerDecl.h"

G_KAVRA_HANDLER(Handler_Mail, OperationCode::MAIL_LIST, true)
G_KAVRA_HANDLER(Handler_MailDelete, OperationCode::MAIL_DELETE, true)
G_KAVRA_HANDLER(Handler_MailTakeItem, OperationCode::MAIL_TAKE_ITEM, true)
G_KAVRA_HANDLER(Handler_MailMarkRead, OperationCode::MAIL_MARK_READ, true)
G_KAVRA_HANDLER(Handler_MailSend, OperationCode::MAIL_SEND, true)
G_KAVRA_HANDLER(Handler_MailSendGuildMember, OperationCode::MAIL_SEND_GUILDMEMEBER, true)
G_KAVRA_HANDLER(Handler_MailExistPlayer, OperationCode::MAIL_EXIST_PLAYER, true)
G_KAVRA_HANDLER(Handler_Msn, OperationCode::MSN_LIST, true)
G_KAVRA_HANDLER(Handler_MsnDeleteFriend, OperationCode::MSN_DELETE, true)
G_KAVRA_HANDLER(Handler_MsnFind, OperationCode::MSN_FIND, true)
G_KAVRA_HANDLER(Handler_MsnReadyToAccept, OperationCode::MSN_READY_TO_ACCEPT, true)
G_KAVRA_HANDLER(Handler_MsnReadyToRequest, OperationCode::MSN_READY_TO_REQUEST, true)
G_KAVRA_HANDLER(Handler_MsnSuggest, OperationCode::MSN_SUGGEST, true)
G_KAVRA_HANDLER(Handler_MsnSendMedal, OperationCode::MSN_GIVE_MEDAL, true)
G_KAVRA_HANDLER(Handler_MsnRecvMedal, OperationCode::MSN_TAKE_MEDAL, true)
G_KAVRA_HANDLER(Handler_MsnRequestFriend, OperationCode::MSN_REQUEST, true)
G_KAVRA_HANDLER(Handler_MsnAcceptAddFriend, OperationCode::MSN_ACCEPT, true)
G_KAVRA_HANDLER(Handler_MsnRejectAddFriend, OperationCode::MSN_DECLINE, true)
G_KAVRA_HANDLER(Handler_MsnCancelRequestFriend, OperationCode::MSN_CANCEL, true)
