#!/usr/bin/env bash
# The layering check (scripts/check-layers.sh): each case plants one include in
# a small source tree and expects the check to pass, or to fail naming the
# file and line (headers and sources alike: core, then masterdata, then net,
# each includes nothing above it; the game subsystems and net/ nothing of ui/;
# the window framework, ui/framework/, no other folder of ui/); then the
# repository's own tree must pass.
# Usage: tests/scripts/check_layers_test.sh REPO_ROOT
set -uo pipefail
root="${1:?usage: $0 REPO_ROOT}"
check="$root/scripts/check-layers.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# A tree with a header in each layer and no breach.
make_tree() {
  local t="$1"
  mkdir -p "$t"/{engine,core,masterdata/store,net,ui/framework,account,startup}
  echo '#pragma once' > "$t/engine/Object.h"
  echo '#include "engine/Object.h"' > "$t/engine/Object.cpp"
  printf '#pragma once\n#include <vector>\n#include "engine/Object.h"\n' > "$t/core/GLog.h"
  printf '#pragma once\n#include "core/GLog.h"\n' > "$t/masterdata/store/GTable.h"
  printf '#pragma once\n#include "masterdata/store/GTable.h"\n#include "GLogBeside.h"\n' > "$t/net/GPeer.h"
  echo '#pragma once' > "$t/net/GLogBeside.h"
  printf '#pragma once\n#include "core/GLog.h"\n#include "net/GPeer.h"\n' > "$t/ui/framework/GUIWnd.h"
  echo '#pragma once' > "$t/account/DPLocale.h"
  echo '#pragma once' > "$t/startup/eMode.h"
}

# expect NAME STATUS FILE LINE TEXT: plants TEXT as line LINE of FILE (after
# LINE-1 comment lines); STATUS 0 expects a pass, 1 a failure naming FILE:LINE.
expect() {
  local name="$1" status="$2" file="$3" line="$4" text="$5" t out got i
  t="$work/$name"
  make_tree "$t/src"
  mkdir -p "$(dirname "$t/src/$file")"
  {
    for ((i = 1; i < line; i++)); do echo "// line $i"; done
    echo "$text"
  } > "$t/src/$file"
  out="$(bash "$check" "$t/src" 2>&1)"
  got=$?
  if [ "$got" -ne "$status" ]; then
    echo "FAIL $name: exit $got, expected $status"
    echo "$out"
    failures=$((failures + 1))
  elif [ "$status" -ne 0 ] && ! grep -qF "$t/src/$file:$line: includes" <<< "$out"; then
    echo "FAIL $name: the report does not name $file:$line"
    echo "$out"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

expect core_header_includes_ui            1 core/GTask.h                3 '#include "ui/framework/GUIWnd.h"'
expect masterdata_header_includes_account 1 masterdata/store/GLang.h    2 '  #  include "account/DPLocale.h"'
expect net_header_includes_startup_angled 1 net/GReconnect.h            4 '#include <startup/eMode.h>'
expect core_header_climbs_into_ui         1 core/GFx.h                  1 '#include "../ui/framework/GUIWnd.h"'
expect core_inline_file_includes_ui       1 core/GTask.inl              1 '#include "ui/framework/GUIWnd.h"'
expect not_yet_built_subsystem            1 net/GCardSender.h           1 '#include "cards/GCardMgr.h"'
expect engine_source_includes_core        1 engine/Clock.cpp            5 '#include "core/GLog.h"'
expect engine_header_includes_ui          1 engine/Widget.h             1 '#include "ui/framework/GUIWnd.h"'
expect core_source_includes_ui            1 core/GTask.cpp              1 '#include "ui/framework/GUIWnd.h"'
expect core_source_includes_masterdata    1 core/GText.cpp              2 '#include "masterdata/store/GTable.h"'
expect core_header_includes_net           1 core/GBody.h                1 '#include "net/GPeer.h"'
expect masterdata_source_includes_net     1 masterdata/store/GRow.cpp   3 '#include "net/GPeer.h"'
expect masterdata_source_climbs_to_start  1 masterdata/store/GLoad.cpp  1 '#include "../../startup/eMode.h"'
expect net_source_includes_startup        1 net/GSender.cpp             2 '#include "startup/eMode.h"'
expect net_includes_the_foundations_below 0 net/GSender.cpp             1 '#include "masterdata/store/GTable.h"'
expect masterdata_includes_core           0 masterdata/store/GRow.cpp   1 '#include "core/GLog.h"'
expect subsystem_header_includes_below    0 ui/framework/GUIFx.h        1 '#include "core/GLog.h"'
expect subsystem_includes_subsystem       0 startup/GMode.h             1 '#include "account/DPLocale.h"'
expect system_header_of_a_client_name     0 engine/Socket.cpp           1 '#include <net/if.h>'
expect commented_out_include              0 core/GNote.h                1 '// #include "ui/framework/GUIWnd.h"'
# The game subsystems (every folder but the foundations and ui/) and net/
# include nothing of ui/; ui/ may include them.
expect player_source_includes_ui          1 player/social/GShop.cpp     3 '#include "ui/framework/GUIWnd.h"'
expect player_header_includes_ui_angled   1 player/GUser.h              2 '#include <ui/framework/GUIWnd.h>'
expect card_collection_header_includes_ui 1 cards/collection/GCard.h    1 '#include "ui/framework/GUIWnd.h"'
expect account_source_climbs_into_ui      1 account/GClass.cpp          2 '#include "../ui/framework/GUIWnd.h"'
expect net_source_includes_ui             1 net/GWait.cpp               1 '#include "ui/framework/GUIWnd.h"'
expect card_hand_includes_ui              1 cards/hand/GHand.cpp        1 '#include "ui/cards/hand/GUICard.h"'
expect combat_header_includes_ui_angled   1 combat/auto/GAutoMgr.h      2 '#include <ui/framework/GUIWnd.h>'
expect world_source_includes_hud          1 world/GUnit.cpp             4 '  #  include "ui/hud/GHUDMgr.h"'
expect stage_source_climbs_into_ui        1 stage/phase/GPhase.cpp      1 '#include "../../ui/framework/GUIWnd.h"'
expect startup_header_includes_ui         1 startup/GMode.h             1 '#include "ui/framework/GUIWnd.h"'
expect new_game_folder_includes_ui        1 guild/GGuild.cpp            1 '#include "ui/framework/GUIWnd.h"'
expect player_includes_account            0 player/GUser.cpp            1 '#include "account/DPLocale.h"'
expect ui_binding_includes_the_game       0 ui/bind/GUIModeWindows.cpp  1 '#include "startup/eMode.h"'
# The window framework includes no other folder of the interface.
expect framework_source_includes_hud      1 ui/framework/GUIMgr.cpp     3 '#include "ui/hud/headup/GUIWndHeadup.h"'
expect framework_header_includes_widgets  1 ui/framework/fade/GUIFade.h      2 '  #  include "ui/widgets/notice/GNoticePopupMgr.h"'
expect framework_subfolder_includes_lobby 1 ui/framework/tools/GDbg.cpp 1 '#include "ui/lobby/GUICommand.h"'
expect framework_includes_a_ui_root_file  1 ui/framework/GUIAll.h       1 '#include "ui/UIAll.h"'
expect framework_includes_framework       0 ui/framework/GUIMgr.cpp     1 '#include "ui/framework/GUIWnd.h"'
expect framework_climbs_within_framework  0 ui/framework/tools/GDbg.cpp 1 '#include "../GUIWnd.h"'
expect framework_includes_the_layers_below 0 ui/framework/GUIMgr.cpp    1 '#include "net/GPeer.h"'
expect feature_includes_another_feature   0 ui/hud/headup/GUIWndHeadup.cpp     1 '#include "ui/lobby/GUICommand.h"'

# The repository as it stands.
if out="$(bash "$check" 2>&1)"; then
  echo "ok   repository_tree"
else
  echo "FAIL repository_tree"
  echo "$out"
  failures=$((failures + 1))
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
