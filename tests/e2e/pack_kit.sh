#!/usr/bin/env bash
# The pet authors' commands need no display: --help and --version, a usage error, a new pack
# that checks clean, a broken one whose reasons are the app's own log lines, the same in JSON,
# a contact sheet, and adding a zipped pack (refused the second time without --replace, and
# refused with a reason when a name in it holds control characters or bytes that are not UTF-8).
set -euo pipefail
mewlark="${MEWLARK_BINARY:?set MEWLARK_BINARY to the built mewlark}"
version="${MEWLARK_VERSION:?set MEWLARK_VERSION to the project version}"
work="${E2E_SHOTS:-$(mktemp -d /tmp/mewlark-packkit-XXXXXX)}"
mkdir -p "$work"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM MEWLARK_DEBUG
pets="$XDG_DATA_HOME/Mewlark/Pets"

fail() {
    echo "FAIL: $*"
    exit 1
}

# run <expected status> <args...>: sets out and err.
run() {
    local expected="$1" status
    shift
    set +e
    "$mewlark" "$@" >"$work/out" 2>"$work/err"
    status=$?
    set -e
    out=$(cat "$work/out")
    err=$(cat "$work/err")
    ((status == expected)) || fail "mewlark $*: status $status, not $expected; said: $out $err"
}

run 0 --version
[[ $out == "mewlark $version" ]] || fail "--version said: $out"
run 0 --help
for option in --check-pack --json --preview-pack --new-pack --from --add-pet --replace; do
    grep -q -- "$option" <<<"$out" || fail "--help does not mention $option"
done
run 2 --frobnicate
[[ -z $out && $err == "mewlark: unknown option '--frobnicate' (see mewlark --help)" ]] ||
    fail "a usage error said: $out / $err"
run 2 --check-pack
[[ $(wc -l <<<"$err") == 1 ]] || fail "a missing folder gave more than one line: $err"

cd "$work"
run 0 --new-pack pip
[[ -s pip/pet.json && -s pip/idle.png && -s pip/sound.wav ]] || fail "the new pack lacks files"
run 1 --new-pack pip
[[ $err == "mewlark: pip already exists: a new pack needs a new folder" ]] || fail "said: $err"
run 0 --check-pack pip
[[ $out == "pip: Mewlark loads this pack: Pip (cat), 10 poses, 0 warnings" ]] ||
    fail "the new pack checked as: $out"
echo "$out"

# A broken pack: the check gives the very line the app logs when it skips it.
run 0 --new-pack "$pets/rex" --from dog
rm "$pets/rex/sleep.png"
echo '{"name": "Rex", "species": "dog", "colour": "brown"}' >"$pets/rex/pet.json"
run 1 --check-pack "$pets/rex"
echo "$out"
expected_reason="Pet pack $pets/rex is missing poses: sleep"
[[ $(head -n 1 <<<"$out") == "$expected_reason" ]] || fail "the check said: $out"
grep -qxF 'warning: pet.json: unknown key "colour" is ignored' <<<"$out" ||
    fail "no warning about the unknown key: $out"
MEWLARK_HATPREVIEW="$work/hat.png" "$mewlark" 2>"$work/app.log" || true
grep -qxF "mewlark: $expected_reason" "$work/app.log" ||
    fail "the app logged otherwise: $(cat "$work/app.log")"
run 1 --check-pack "$pets/rex" --json
jq -e --arg reason "$expected_reason" \
    '.loads == false and .name == "Rex" and .reasons == [$reason] and
     (.warnings | map(.kind) | index("key") != null)' <<<"$out" >/dev/null ||
    fail "the JSON says otherwise: $out"
rm -rf "$pets/rex"

# The contact sheet: four pictures of ten poses a row, on light and dark, with hats.
run 0 --preview-pack pip "$work/sheet.png"
echo "$out"
size=$(identify -format '%wx%h' "$work/sheet.png")
[[ $size == "1520x2348" ]] || fail "the sheet is $size"
# The share of the sheet in one colour, in parts per million.
share() { convert "$work/sheet.png" -fill black +opaque "$1" -fill white -opaque "$1" \
    -format '%[fx:int(mean*1000000)]' info:; }
red=$(share 'rgb(219,33,41)')
light=$(share 'rgb(237,237,237)')
dark=$(share 'rgb(43,43,43)')
echo "sheet $size, in parts per million: $red hat-red, $light light and $dark dark background"
((red > 3000 && light > 300000 && dark > 300000)) || fail "the sheet lacks hats or backgrounds"
run 1 --preview-pack nowhere "$work/none.png"
[[ ! -e "$work/none.png" ]] || fail "a sheet of nothing was written"

# Sharing: zipped as an author would, added with no Mewlark running.
zip -qr pip.zip pip
run 0 --add-pet pip.zip
echo "$out"
grep -qF "Added Pip to your pets: $pets/pip" <<<"$out" || fail "adding said: $out"
grep -qF "Mewlark lists it in its Pets menu from its next start." <<<"$out" || fail "said: $out"
run 0 --check-pack "$pets/pip"
run 1 --add-pet pip.zip
[[ $err == "mewlark: not added: a pet pack named pip is installed already, in $pets/pip; --replace replaces it" ]] ||
    fail "adding again said: $err"
run 0 --add-pet pip.zip --replace
[[ $(ls -A "$pets") == "pip" ]] || fail "the pets folder holds: $(ls -A "$pets")"

# Names that could forge a line of what Mewlark says, or that no text can show, are refused.
for name in $'pi\np' $'p\xffp'; do
    rm -rf "$work/odd" && mkdir -p "$work/odd/$name"
    cp pip/* "$work/odd/$name/"
    (cd "$work/odd" && zip -qr odd.zip "$name")
    run 1 --add-pet "$work/odd/odd.zip"
    grep -qF "control characters or bytes that are not UTF-8" <<<"$err" || fail "adding $name said: $err"
done
[[ $(ls -A "$pets") == "pip" ]] || fail "the pets folder holds: $(ls -A "$pets")"
echo ok
