#!/usr/bin/env bash
# Without XDG_RUNTIME_DIR the one-instance lock and socket go to a private folder in the cache
# folder, quietly, and a second start still finds the first there. When something not ours lies
# where that folder goes (another user's folder open to all, a file, a symbolic link), the pet
# starts all the same, says why it cannot hand over, and leaves that thing alone.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/windows.sh"

start_x
fresh_home
unset XDG_RUNTIME_DIR
folder="$HOME/.cache/mewlark-runtime-$(uname -n | tr -c 'A-Za-z0-9.\n-' '_')"

stop_mewlark() {
    kill "$mewlark_pid"
    wait "$mewlark_pid" 2>/dev/null || true
}

start_mewlark
wait_until 50 pet_window >/dev/null || fail "no pet window"
grep -q XDG_RUNTIME_DIR "$shots/mewlark.log" && fail "a missing XDG_RUNTIME_DIR was made news of: $(cat "$shots/mewlark.log")"
[[ $(stat -c '%U %a' "$folder") == "$(id -un) 700" ]] || fail "$folder is not a private folder of ours"
ls "$folder"/mewlark-display*.lock "$folder"/mewlark-display*.socket >/dev/null ||
    fail "no lock and socket in $folder"
output="$(timeout 30 "$mewlark" 2>&1)" || fail "the second start failed: $output"
[[ "$output" == *"already running"* ]] || fail "the second start did not find the first: $output"
stop_mewlark

# Another user's folder open to all (as root only: the others take a file or a link), a file, a
# symbolic link to a private folder; each is put there before the start.
spoils=(file link)
(($(id -u) == 0)) && spoils+=(others)
for spoil in "${spoils[@]}"; do
    rm -rf "$folder" "$folder-target"
    case $spoil in
    file) echo "not a folder" >"$folder" ;;
    link) mkdir -m 700 "$folder-target" && ln -s "$folder-target" "$folder" ;;
    others) mkdir -m 777 "$folder" && chown nobody "$folder" ;;
    esac
    start_mewlark
    wait_until 50 pet_window >/dev/null || fail "$spoil: no pet window"
    grep -qF "$folder" "$shots/mewlark.log" || fail "$spoil: not told why: $(cat "$shots/mewlark.log")"
    grep -q "already running" "$shots/mewlark.log" && fail "$spoil: taken for a running Mewlark"
    case $spoil in
    file) [[ "$(cat "$folder")" == "not a folder" ]] ;;
    link) [[ -L "$folder" && -z "$(ls -A "$folder-target")" ]] ;;
    others) [[ -z "$(ls -A "$folder")" ]] ;;
    esac || fail "$spoil: what lay there was used or changed"
    echo "$spoil: $(cat "$shots/mewlark.log")"
    stop_mewlark
done
echo ok
