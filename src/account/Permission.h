/*
 * Compile-time names for Android's runtime permission requests and the two values its answer can
 * hold. The names go out as plain strings, and the answer comes back through
 * IDPRuntimePermissionListener as a list of names and a list of grant results. In Android's own
 * callback the two lists run in parallel, and both are empty when the request was interrupted, so
 * check the size before reading a result.
 */
#pragma once
// Android permission names handed to DPAccount::RequestPermissions, and the
// grant results of its answer.

#include <cstdint>

class Permission {
 public:
  // Android matches permissions by their exact text, so a misspelt name is simply not granted. A
  // permission must also be declared in the app's manifest, or the request is refused without
  // asking the user.
  static constexpr const char* READ_CALENDAR = "android.permission.READ_CALENDAR";
  static constexpr const char* WRITE_CALENDAR = "android.permission.WRITE_CALENDAR";
  static constexpr const char* CAMERA = "android.permission-group.CAMERA";
  static constexpr const char* READ_CONTACTS = "android.permission.READ_CONTACTS";
  static constexpr const char* WRITE_CONTACTS = "android.permission.WRITE_CONTACTS";
  static constexpr const char* GET_ACCOUNTS = "android.permission.GET_ACCOUNTS";
  static constexpr const char* ACCESS_FINE_LOCATION = "android.permission.ACCESS_FINE_LOCATION";
  static constexpr const char* ACCESS_COARSE_LOCATION = "android.permission.ACCESS_COARSE_LOCATION";
  static constexpr const char* RECORD_AUDIO = "android.permission.RECORD_AUDIO";
  static constexpr const char* READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
  static constexpr const char* CALL_PHONE = "android.permission.CALL_PHONE";
  static constexpr const char* READ_CALL_LOG = "android.permission.READ_CALL_LOG";
  static constexpr const char* WRITE_CALL_LOG = "android.permission.WRITE_CALL_LOG";
  // Voicemail has its own prefix on Android, not "android.permission".
  static constexpr const char* ADD_VOICEMAIL = "com.android.voicemail.permission.ADD_VOICEMAIL";
  static constexpr const char* USE_SIP = "android.permission.USE_SIP";
  static constexpr const char* PROCESS_OUTGOING_CALLS = "android.permission.PROCESS_OUTGOING_CALLS";
  static constexpr const char* BODY_SENSORS = "android.permission.BODY_SENSORS";
  static constexpr const char* SEND_SMS = "android.permission.SEND_SMS";
  static constexpr const char* RECEIVE_SMS = "android.permission.RECEIVE_SMS";
  static constexpr const char* READ_SMS = "android.permission.READ_SMS";
  static constexpr const char* RECEIVE_WAP_PUSH = "android.permission.RECEIVE_WAP_PUSH";
  static constexpr const char* RECEIVE_MMS = "android.permission.RECEIVE_MMS";
  static constexpr const char* READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
  static constexpr const char* WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";

  // Granted is 0 and denied is non-zero, so compare with the constant; using the result as a
  // boolean would reverse its meaning.
  static constexpr int32_t PERMISSION_GRANTED = 0;
  static constexpr int32_t PERMISSION_DENIED = -1;
};
