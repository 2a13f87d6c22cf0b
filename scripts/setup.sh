# Shared by ./play and ./check, which source it from the project's root.

BUILD_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpugixml-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libgl1 libegl1 libgl1-mesa-dri libegl-mesa0 libglx-mesa0
    python3 librsvg2-bin festival festvox-us-slt-hts abcmidi fluidsynth fluid-soundfont-gm
    sox lame fonts-liberation fonts-sil-andika qabcs-data
)
CHECK_PACKAGES=(clang-format xvfb xauth xdotool)
# SDL2_mixer's headers bring those of JACK, of which there are two. Naming the one installed, or
# else JACK2, keeps apt from swapping a music machine's JACK for the other.
if dpkg-query -W -f '${db:Status-Status}' libjack0 2>/dev/null | grep -qx installed; then
    BUILD_PACKAGES+=(libjack-dev)
else
    BUILD_PACKAGES+=(libjack-jackd2-dev)
fi
# The animals' calls are recordings that come with a large package of pictures. Only these of its
# files are needed, so the package is downloaded, and they are unpacked into build/calls with the
# paths that they have in it, beside its notice of copyright and licence.
CALLS_PACKAGE=tuxpaint-stamps-default
CALLS_FOLDER=usr/share/tuxpaint/stamps
CALLS=(
    animals/birds/heron_greatblue_flying.ogg animals/birds/owl.ogg animals/birds/rooster.ogg
    animals/mammals/apes/chimp.ogg animals/mammals/bovines/cow.ogg
    animals/mammals/camel/dromedary.ogg animals/mammals/cats/lion.ogg
    animals/mammals/dogs/dog.ogg animals/mammals/elephant.ogg animals/mammals/equines/horse.ogg
    seasonal/halloween/blackcat.ogg
)

# Installs those of the named Debian packages that are missing, and npm and a JDK.
install_packages() {
    local missing=() installed package
    # These two often come from elsewhere than Debian.
    command -v npm >/dev/null || missing+=(npm)
    command -v javac >/dev/null || missing+=(default-jdk-headless)

    if ! command -v apt-get >/dev/null; then
        local absent=() tool
        for tool in cmake ninja c++ pkg-config python3 npm; do
            command -v $tool >/dev/null || absent+=($tool)
        done
        [ ${#absent[@]} -eq 0 ] && [ -f build/build.ninja ] && return 0
        echo "There is no apt here. Tamblo needs what Debian calls: $* ${missing[*]}" >&2
        [ ${#absent[@]} -eq 0 ] && return 0
        echo "Install those (${absent[*]} cannot be found), then run ./${0##*/} again." >&2
        return 1
    fi

    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    note_for_removal "${missing[@]}"

    echo "Installing: ${missing[*]}"
    # What root, or an administrator after sudo, types to install the packages noted. It runs as it
    # stands from any folder.
    local command
    command="sh -c 'apt-get update && apt-get install --no-install-recommends --no-remove"
    command+=" \$(cat \"\$1\")' - $(shell_word "$(pwd -P)/build/installed-packages.txt")"
    if [ "$(id -u)" != 0 ] && ! command -v sudo >/dev/null; then
        echo "Installing needs root, and there is no sudo. Have root run this, then run" \
            "./${0##*/} again:" >&2
        echo "    $command" >&2
        return 1
    fi
    # Nothing that is installed is taken away for what Tamblo needs.
    if ! as_root apt-get update ||
        ! as_root apt-get install --yes --no-install-recommends --no-remove "${missing[@]}"; then
        echo "Installing failed, as said above. Have an administrator run this, then run" \
            "./${0##*/} again:" >&2
        echo "    sudo $command" >&2
        return 1
    fi
}

# shell_word TEXT: the text as a shell reads it back as one word, quoted where it has to be.
shell_word() {
    if [[ $1 =~ ^[[:alnum:]_./:@%+=,-]+$ ]]; then
        echo "$1"
    else
        echo "'${1//\'/\'\\\'\'}'"
    fi
}

# Notes the packages in build/installed-packages.txt, so that they can be removed again as README.md
# says. This is done before they are installed, so that the list holds them whoever installs them.
note_for_removal() {
    local list=build/installed-packages.txt package
    mkdir -p build && : >>$list
    for package; do
        grep -qxF "$package" $list || echo "$package" >>$list
    done
}

as_root() {
    if [ "$(id -u)" = 0 ]; then
        env DEBIAN_FRONTEND=noninteractive "$@"
    else
        sudo env DEBIAN_FRONTEND=noninteractive "$@"
    fi
}

# Whether the calls and the package's notice are all unpacked, by the set-up or by hand.
calls_fetched() {
    local call
    [ -f "build/calls/usr/share/doc/$CALLS_PACKAGE/copyright" ] || return 1
    for call in "${CALLS[@]}"; do [ -f "build/calls/$CALLS_FOLDER/$call" ] || return 1; done
}

fetch_calls() {
    local folder=build/calls
    ! calls_fetched || return 0
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here: unpack $CALLS_FOLDER/ and usr/share/doc/$CALLS_PACKAGE/ of" \
            "Debian's package $CALLS_PACKAGE into $folder, then run ./${0##*/} again." >&2
        return 1
    fi
    echo "Fetching the animals' calls"
    # Unpacked beside the old folder, which the new one replaces whole.
    rm -rf $folder.new
    if ! unpack_calls $folder.new; then
        rm -rf $folder.new
        echo "The animals' calls could not be fetched, as said above. Once" \
            "'apt-get download $CALLS_PACKAGE' works here, run ./${0##*/} again." >&2
        return 1
    fi
    rm -rf $folder && mv $folder.new $folder
}

# unpack_calls FOLDER
unpack_calls() {
    mkdir -p "$1" || return 1
    # As root, apt would hand the download to a user of its own, who may not write here.
    local download=(apt-get -q download)
    [ "$(id -u)" != 0 ] || download+=(-o APT::Sandbox::User=root)
    # A fresh system may not know the package yet.
    (cd "$1" && "${download[@]}" $CALLS_PACKAGE) ||
        { as_root apt-get update && (cd "$1" && "${download[@]}" $CALLS_PACKAGE); } || return 1
    dpkg-deb --fsys-tarfile "$1"/*.deb |
        tar -x -C "$1" "./usr/share/doc/$CALLS_PACKAGE" "${CALLS[@]/#/./$CALLS_FOLDER/}" || return 1
    rm "$1"/*.deb
}

build_pack() {
    local stamp=pack/node_modules/.package-lock.json
    if [ ! -f $stamp ] || [ pack/package-lock.json -nt $stamp ]; then
        echo "Fetching the picture set"
        # npm keeps its cache and its logs in the build, not in the user's home.
        if ! (cd pack && npm ci --no-audit --no-fund --no-update-notifier --ignore-scripts \
            --cache ../build/npm-cache); then
            rm -f $stamp
            echo "npm could not fetch the picture set, as it says above." \
                "Running ./${0##*/} again goes on from there." >&2
            return 1
        fi
    fi
    fetch_calls || return 1
    python3 pack/build.py
}

# build_code PRESET FOLDER [TARGET], which says nothing where there is nothing to build.
build_code() {
    if [ ! -f "$2/build.ninja" ]; then
        cmake --preset "$1"
    elif ! grep -qxF "CMAKE_CACHEFILE_DIR:INTERNAL=$(pwd -P)/$2" "$2/CMakeCache.txt"; then
        # The checkout has been moved or renamed since, and CMake would refuse the old folder.
        cmake --preset "$1" --fresh
    fi
    cmake --build --preset "$1" --target "${3:-all}" |
        { grep --line-buffered -v -e '^\[[0-9]*/[0-9]*\] Re-checking globbed directories\.\.\.$' \
            -e '^ninja: no work to do\.$' || true; }
}
