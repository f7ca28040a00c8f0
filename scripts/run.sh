#!/usr/bin/env bash
# Installs what is missing, builds the client and runs it.
#
# With no arguments (or only the road options below) it plays the road from
# launch to walking in the field: it starts the three stand-in servers on free
# loopback ports (patch server over the packed sample content, web login, game
# server), runs the client against them with the account plugin stand-in
# signed in, plays a touch script and prints every step. A second run keeps
# the downloaded bundles and the game server's world (build/road/).
#
#   --script FILE      another touch script (default: scripts/road/field.touch;
#                      scripts/road/day.touch plays a day in the field)
#   --patch-url URL    use that patch server instead of the stand-in
#   --login-url URL    use that web login (and its game server) instead of the stand-ins
#   --realtime         pace the frames by the wall clock
#   --uneven-frames SEED  frames of uneven length drawn from SEED, without a wall-clock wait
#   --frame-delay MS   the game server holds every frame it sends MS milliseconds, order
#                      kept: the road over a slow network
#   --keep-running     keep the stand-ins running after the client ends (Ctrl-C stops them)
#   --fresh            start with no downloaded files and an empty world
#   --log              write the client's log (its warnings and errors) to the console
#   --https            the patch server and the web login serve https, with a test
#                      certificate authority made for the run (openssl), which the
#                      client trusts through SSL_CERT_FILE
#
# Any other argument runs the client alone with the arguments as given
# (`bash scripts/run.sh --help` lists the client's options).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"

road=1
for a in "$@"; do
  case "$a" in
    --script|--patch-url|--login-url|--realtime|--uneven-frames|--frame-delay|--keep-running|--fresh|--log|--https) ;;
    -*) road=0 ;;
  esac
done

bash scripts/install-deps.sh
if [ "$road" = 0 ]; then
  bash scripts/build.sh --target client_app
  exec "$BUILD_DIR/app/client" "$@"
fi

script=scripts/road/field.touch
patch_url=""
login_url=""
keep=0
fresh=0
https=0
game_args=()
client_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --script) script="$2"; shift 2 ;;
    --patch-url) patch_url="$2"; shift 2 ;;
    --login-url) login_url="$2"; shift 2 ;;
    --realtime) client_args+=(--realtime); shift ;;
    --uneven-frames) client_args+=(--uneven-frames "$2"); shift 2 ;;
    --frame-delay) game_args+=(--frame-delay "$2"); shift 2 ;;
    --keep-running) keep=1; shift ;;
    --fresh) fresh=1; shift ;;
    --log) client_args+=(--log); shift ;;
    --https) https=1; shift ;;
    *) echo "run.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done

bash scripts/build.sh --target client_app standin_patch_server standin_weblogin_server standin_game_server sample_content
road_dir="$BUILD_DIR/road"
[ "$fresh" = 1 ] && rm -rf "$road_dir"
mkdir -p "$road_dir"
logs="$(mktemp -d)"
pids=()
stop() {
  for p in "${pids[@]}"; do kill -TERM "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  # What the stand-ins reported (a world file they could not write, ...).
  for f in "$logs"/*.err; do [ -s "$f" ] && cat "$f" >&2; done
  rm -rf "$logs"
}
trap stop EXIT

# Starts a stand-in in the background and waits for its first line
# ("name: address"), which it leaves in $line.
line=""
start() {
  local name="$1"; shift
  "$@" > "$logs/$name.out" 2> "$logs/$name.err" &
  local pid=$!
  pids+=("$pid")
  for _ in $(seq 1 100); do
    if [ -s "$logs/$name.out" ]; then line="$(head -n 1 "$logs/$name.out")"; echo "$line"; return 0; fi
    if ! kill -0 "$pid" 2>/dev/null; then break; fi
    sleep 0.05
  done
  echo "run.sh: the $name stand-in did not start:" >&2
  exit 1  # its report follows (stop)
}

# For --https: a certificate authority of this run alone, and the stand-ins'
# certificate for 127.0.0.1 signed by it (their keys live in $logs, removed at
# the end).
tls_args=()
client_env=()
if [ "$https" = 1 ]; then
  tls="$logs/tls"
  mkdir -p "$tls"
  (
    cd "$tls"
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout ca.key -out ca.crt -days 2 \
      -subj "/CN=stand-in test authority" -addext "basicConstraints=critical,CA:TRUE" \
      -addext "keyUsage=critical,keyCertSign,cRLSign"
    openssl req -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout server.key -out server.csr \
      -subj "/CN=127.0.0.1"
    printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' > server.ext
    openssl x509 -req -in server.csr -CA ca.crt -CAkey ca.key -CAcreateserial -out server.crt -days 2 \
      -extfile server.ext
  ) > "$logs/openssl.log" 2>&1 || { cat "$logs/openssl.log" >&2; echo "run.sh: no test certificate" >&2; exit 1; }
  tls_args=(--tls-cert "$tls/server.crt" --tls-key "$tls/server.key")
  client_env=(SSL_CERT_FILE="$tls/ca.crt")
fi

tools="$BUILD_DIR/tools/standins"
# The web login signs its session keys with this secret, the game server checks them with it.
STANDIN_SESSION_SECRET="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
export STANDIN_SESSION_SECRET
if [ -z "$login_url" ]; then
  start game "$tools/standin_game_server" --state "$road_dir/world.json" --quiet "${game_args[@]}"
  game_port="${line##* }"
  # The web login answers each account's tutorial log as the game server recorded it.
  start weblogin "$tools/standin_weblogin_server" --game-port "$game_port" --world "$road_dir/world.json" \
    "${tls_args[@]}"
  login_url="${line#web login: }"
fi
if [ -z "$patch_url" ]; then
  start patch "$tools/standin_patch_server" --folder "$BUILD_DIR/patchsite" "${tls_args[@]}"
  patch_url="${line#patch server: }"
fi

set +e
env "${client_env[@]}" "$BUILD_DIR/app/client" --data-dir "$PWD/data" --persistent-dir "$road_dir/userdata" \
  --patch-url "$patch_url" --login-url "$login_url" \
  --account-config scripts/road/account.json --script "$script" "${client_args[@]}"
code=$?
set -e
if [ "$keep" = 1 ]; then
  echo "run.sh: the stand-ins keep running (patch $patch_url, web login $login_url${client_env:+, ${client_env[0]}}); Ctrl-C stops them"
  trap - EXIT
  trap 'stop; exit "$code"' INT TERM
  while true; do sleep 3600 & wait $! || true; done
fi
exit "$code"
