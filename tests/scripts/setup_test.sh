#!/usr/bin/env bash
# Plays ./play where the world is unkind: each case runs a copy of the two scripts on a PATH of its
# own, on which apt, sudo, npm, CMake and the rest are stubs that note how they were called, or are
# missing. Usage: setup_test.sh PROJECT_FOLDER
set -uo pipefail
project=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# stub NAME [BODY]: a command that notes its name and arguments, then runs BODY.
stub() {
    printf '#!%s\necho "%s $*" >>"%s/calls"\n%s\n' "$BASH" "$1" "$case" "${2:-}" >"$case/bin/$1"
    chmod +x "$case/bin/$1"
}

# A dpkg-query that knows the packages named in $INSTALLED, or all of them when it says "all".
dpkg_stub() {
    stub dpkg-query 'format=$3; shift 3
for package; do
    [ "$INSTALLED" = all ] || [[ " $INSTALLED " == *" $package "* ]] || continue
    [[ $format == *Package* ]] && echo "installed $package" || printf installed
done'
}

# A checkout of the scripts alone, and a PATH with what they use from the system.
new_case() {
    case=$work/$1
    mkdir -p "$case/root/scripts" "$case/root/pack" "$case/bin"
    cp "$project/play" "$case/root/"
    cp "$project/scripts/setup.sh" "$case/root/scripts/"
    cp "$project/pack/package-lock.json" "$case/root/pack/"
    touch "$case/calls"
    for tool in bash env readlink dirname grep rm mkdir mv; do
        ln -s "$(command -v $tool)" "$case/bin/"
    done
}

# play_expecting TEXT...: ./play must fail, say each text, and end on a line with the last one,
# which says what to do. What it said stays in $output.
play_expecting() {
    local text
    output=$(cd "$case" && INSTALLED=${INSTALLED:-} PATH="$case/bin" root/play 2>&1)
    if [ $? -eq 0 ]; then
        echo "${case##*/}: ./play succeeded"
        failed=1
    fi
    for text; do
        if ! grep -qF -- "$text" <<<"$output"; then
            printf '%s: ./play did not say "%s" but:\n%s\n' "${case##*/}" "$text" "$output"
            failed=1
        fi
    done
    if ! tail -n 1 <<<"$output" | grep -qF -- "${*: -1}"; then
        printf '%s: ./play did not end on "%s" but:\n%s\n' "${case##*/}" "${*: -1}" "$output"
        failed=1
    fi
}

# play_saying TEXT: ./play must start the game, and say nothing but TEXT before it.
play_saying() {
    output=$(cd "$case" && INSTALLED=${INSTALLED:-} PATH="$case/bin" root/play 2>&1)
    if [ $? -ne 0 ] || [ "$output" != "$1" ]; then
        printf '%s: ./play said, where "%s" was due:\n%s\n' "${case##*/}" "$1" "$output"
        failed=1
    fi
}

# called TEXT / not_called TEXT: some stub was or was not called with a line that holds TEXT.
called() {
    grep -qF -- "$1" "$case/calls" && return
    echo "${case##*/}: no '$1' in: $(cat "$case/calls")"
    failed=1
}
not_called() {
    ! grep -qF -- "$1" "$case/calls" && return
    echo "${case##*/}: '$1' was called"
    failed=1
}

# What ./play said that it would install is noted for removal, once, even where it could not.
noted_as_said() {
    local said noted
    said=$(grep -m 1 '^Installing: ' <<<"$output")
    noted=$(tr '\n' ' ' <"$case/root/build/installed-packages.txt" 2>/dev/null)
    [ "$noted" = "${said#Installing: } " ] && return
    echo "${case##*/}: '${said#Installing: }' was said, but '$noted' noted"
    failed=1
}

new_case without-apt
stub cmake
play_expecting "There is no apt here" "libsdl2-dev" \
    "(ninja c++ pkg-config python3 npm cannot be found)" "run ./play again"
not_called cmake

# typed_as_said [sudo]: the command on ./play's last line, typed in another folder by root, or
# after sudo by an administrator, updates apt's lists and installs what was noted, all as root,
# though the line names none of the packages.
typed_as_said() {
    local line noted
    line=$(tail -n 1 <<<"$output")
    line=${line#    }
    if [ "${1:-}" = sudo ] && [[ $line != "sudo "* ]]; then
        echo "${case##*/}: '$line' is not typed after sudo"
        failed=1
    fi
    if grep -qF build-essential <<<"$line"; then
        echo "${case##*/}: '$line' names the packages"
        failed=1
    fi
    : >"$case/calls"
    stub sudo 'AS_ROOT=yes exec "$@"'
    stub apt-get "[ -n \"\${AS_ROOT:-}\" ] || echo \"apt-get not as root\" >>\"$case/calls\""
    for tool in sh cat; do ln -sf "$(command -v $tool)" "$case/bin/"; done
    (cd "$work" && AS_ROOT=$([ "${1:-}" = sudo ] || echo yes) PATH="$case/bin" bash -c "$line")
    noted=$(tr '\n' ' ' <"$case/root/build/installed-packages.txt")
    called "apt-get update"
    called "apt-get install --no-install-recommends --no-remove ${noted% }"
    not_called "not as root"
}

new_case without-sudo
stub apt-get
stub id 'echo 1000'
dpkg_stub
play_expecting "Installing: " "libjack-jackd2-dev" "there is no sudo. Have root run this" \
    "then run ./play again:" "build/installed-packages.txt"
not_called apt-get
noted_as_said
typed_as_said

# In a folder whose name a shell would split.
new_case "not in sudoers, in the child's folder"
stub apt-get
stub id 'echo 1000'
stub sudo 'echo "child is not in the sudoers file."; exit 1'
dpkg_stub
for attempt in first second; do
    play_expecting "not in the sudoers file" "Installing failed, as said above." \
        "Have an administrator run this" "libjack-jackd2-dev" "then run ./play again:" \
        "build/installed-packages.txt"
done
not_called "cmake --"
noted_as_said
typed_as_said sudo

# A machine with the older JACK keeps it.
new_case with-jack1
stub apt-get
stub id 'echo 1000'
dpkg_stub
INSTALLED=libjack0 play_expecting " libjack-dev" "build/installed-packages.txt"
! grep -q jackd2 <<<"$output" || { echo "with-jack1: JACK2 was named"; failed=1; }

# Where everything is installed but npm cannot fetch, as on a fresh clone without the network.
everything_but_npm() {
    new_case "$1"
    stub id 'echo 0'
    dpkg_stub
    stub apt-get
    stub javac
    stub cmake
    stub python3
    # It notes where its cache would go.
    stub npm "for word; do
    [ \"\${cache:-}\" = next ] && cache=\$(readlink -m \"\$word\")
    [ \"\$word\" = --cache ] && cache=next
done
echo \"npm cache \${cache:-in the home}\" >>'$case/calls'
echo 'npm ERR! network request failed'; exit 1"
}

# As root on a fresh clone, with nothing installed yet: apt may add but never remove.
everything_but_npm fresh-clone
play_expecting "npm ERR! network" "npm could not fetch the picture set" \
    "Running ./play again goes on from there"
called "apt-get update"
called "apt-get install --yes --no-install-recommends --no-remove build-essential"
grep -qx build-essential "$case/root/build/installed-packages.txt" ||
    { echo "fresh-clone: what was installed is not noted"; failed=1; }
called "npm cache $(cd "$case/root" && pwd -P)/build/npm-cache"
called "cmake --preset release"
called "cmake --build --preset release --target programs"
not_called "--fresh"
not_called "python3 pack/build.py"

everything_but_npm moved-checkout
mkdir -p "$case/root/build"
touch "$case/root/build/build.ninja"
echo "CMAKE_CACHEFILE_DIR:INTERNAL=/somewhere/else/build" >"$case/root/build/CMakeCache.txt"
INSTALLED=all play_expecting "npm could not fetch"
called "cmake --preset release --fresh"

everything_but_npm configured-here
mkdir -p "$case/root/build"
touch "$case/root/build/build.ninja"
here=$(cd "$case/root" && pwd -P)
echo "CMAKE_CACHEFILE_DIR:INTERNAL=$here/build" >"$case/root/build/CMakeCache.txt"
INSTALLED=all play_expecting "npm could not fetch"
not_called "cmake --preset"

# The calls, unpacked as the set-up or a user would.
unpack_calls() {
    (
        cd "$case/root" && source scripts/setup.sh
        mkdir -p "build/calls/usr/share/doc/$CALLS_PACKAGE"
        touch "build/calls/usr/share/doc/$CALLS_PACKAGE/copyright"
        for call in "${CALLS[@]}"; do
            mkdir -p "build/calls/$CALLS_FOLDER/${call%/*}"
            touch "build/calls/$CALLS_FOLDER/$call"
        done
    )
}

# A build of the game and a fetched picture set, as a first ./play leaves them.
built_here() {
    local here
    mkdir -p "$case/root/build" "$case/root/pack/node_modules"
    touch "$case/root/build/build.ninja" "$case/root/pack/node_modules/.package-lock.json"
    here=$(cd "$case/root" && pwd -P)
    echo "CMAKE_CACHEFILE_DIR:INTERNAL=$here/build" >"$case/root/build/CMakeCache.txt"
    printf '#!%s\necho "the game"\n' "$BASH" >"$case/root/build/tamblo"
    chmod +x "$case/root/build/tamblo"
}

# Without apt but with the tools, the pack is not built until the calls are unpacked by hand, and
# once they are, nothing asks for them again.
new_case without-apt-unpacked-by-hand
for tool in cmake ninja c++ pkg-config python3 npm javac; do stub $tool; done
play_expecting "There is no apt here. Tamblo needs" "There is no apt here: unpack" \
    "usr/share/tuxpaint/stamps/ and usr/share/doc/tuxpaint-stamps-default/" \
    "into build/calls, then run ./play again"
not_called "python3 pack/build.py"
unpack_calls
built_here
play_saying "the game"
called "python3 pack/build.py"

# With everything built, ./play says only what the game says, though the build tool says more.
new_case nothing-to-do
stub id 'echo 0'
stub apt-get
stub javac
stub npm
stub python3
stub cmake 'echo "[0/2] Re-checking globbed directories..."; echo "ninja: no work to do."'
dpkg_stub
built_here
unpack_calls
INSTALLED=all play_saying "the game"
called "cmake --build --preset release --target programs"
called "python3 pack/build.py"

exit $failed
