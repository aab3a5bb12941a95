#!/usr/bin/env bash
# Mewlark installed like a desktop program, by the README's own install commands run in a fresh
# copy of the source: `cmake --install` puts the program, its pets, its manual page, a valid
# launcher and software-centre description and the paw icon under ~/.local, and the installed
# program starts and finds its pets; the Debian package from cpack, unpacked into a scratch root,
# does the same. The program, the package and the software-centre description name one version.
source "$(dirname "$0")/session.sh"

build="${MEWLARK_BUILD_DIR:?set MEWLARK_BUILD_DIR to the build folder}"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
# Inside the build folder: a compiler cache set up for the source's folder serves the copy too.
scratch="$build/install-test"
rm -rf "$scratch"
mkdir -p "$scratch/copy" "$scratch/home"
app_id=io.github.mewlark.Mewlark

check_layout() {
    local prefix="$1" file size
    for file in bin/mewlark share/mewlark/Pets/cat/pet.json share/mewlark/Pets/dog/idle.png \
        share/man/man1/mewlark.1.gz \
        "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
        share/icons/hicolor/scalable/apps/mewlark.svg \
        share/mewlark/desktop-side/kwin/mewlark-pointer/metadata.json \
        share/mewlark/desktop-side/kwin/mewlark-pointer/contents/code/main.js \
        share/mewlark/desktop-side/gnome-shell/43/pointer@mewlark.github.io/extension.js \
        share/mewlark/desktop-side/gnome-shell/45/pointer@mewlark.github.io/extension.js; do
        [[ -s "$prefix/$file" ]] || fail "$prefix lacks $file"
    done
    for size in 16 22 24 32 48 64 128 256; do
        file="$prefix/share/icons/hicolor/${size}x$size/apps/mewlark.png"
        [[ $(identify -format '%wx%h' "$file" 2>/dev/null) == "${size}x$size" ]] ||
            fail "no ${size}x$size paw icon at $file"
    done
    zcat "$prefix/share/man/man1/mewlark.1.gz" | grep -q -- '^\.B mewlark \\-\\-add\\-pet' ||
        fail "the manual page in $prefix does not describe --add-pet"
    [[ $(env -u DISPLAY "$prefix/bin/mewlark" --version) == "mewlark $version" ]] ||
        fail "$prefix/bin/mewlark --version does not say $version"
    grep -qF "<release version=\"$version\"" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
        fail "the newest release in the metainfo is not $version"
    desktop-file-validate "$prefix/share/applications/$app_id.desktop" ||
        fail "the launcher does not validate"
    if command -v appstreamcli >/dev/null; then
        appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" ||
            fail "the metainfo does not validate"
    fi
}

# Starts the program at $1 and waits for the pet's window, which it only opens when it found the
# shipped pets (without them it says so in an alert and quits).
starts_with_its_pets() {
    mewlark="$1"
    start_mewlark
    local id="" _
    for _ in $(seq 50); do
        id=$(pet_window) && [[ "$(xdotool getwindowname "$id")" != "No pets found" ]] && break
        id=""
        sleep 0.2
    done
    [[ -n "$id" ]] || fail "$1 showed no pet: $(cat "$shots/mewlark.log")"
    kill "$mewlark_pid"
    wait "$mewlark_pid" 2>/dev/null || true
}

# The source as a fresh clone of it would be: the files git knows of, as they are now.
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    (cd "$source_dir" && xargs -0 tar -cf - --no-recursion) | tar -xf - -C "$scratch/copy"
# The commands as the README gives them, each in the copy's top folder, with a home of its own.
mapfile -t commands < <(awk '/^## / {on = ($0 == "## Install it")}
    on && sub(/^    /, "")' "$source_dir/README.md")
((${#commands[@]} >= 2)) || fail "no install commands in the README"
# A compiler cache, where there is one, stays where it was.
cache=()
command -v ccache >/dev/null && cache=(CCACHE_DIR="$(ccache -k cache_dir)")
for command in "${commands[@]}"; do
    echo "README: $command"
    (cd "$scratch/copy" && env -u MEWLARK_BUILD_DIR "${cache[@]}" HOME="$scratch/home" \
        bash -ec "$command") >"$scratch/command.log" 2>&1 ||
        fail "the README's \"$command\" failed: $(tail -n 30 "$scratch/command.log")"
done

deb=$(ls "$scratch"/copy/build/mewlark_*.deb)
version=$(dpkg-deb -f "$deb" Version)
echo "package $(basename "$deb"), version $version, depends: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt"
dpkg-deb -f "$deb" Depends | grep -q libarchive13 || fail "the package does not depend on libarchive"
check_layout "$scratch/home/.local"
dpkg -x "$deb" "$scratch/root"
check_layout "$scratch/root/usr"

start_x
fresh_home
starts_with_its_pets "$scratch/home/.local/bin/mewlark"
starts_with_its_pets "$scratch/root/usr/bin/mewlark"
rm -rf "$scratch"
echo "ok"
