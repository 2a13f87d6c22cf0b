# Shared by ./play and ./check, which source it from the project's root.

BUILD_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpugixml-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libgl1 libegl1 libgl1-mesa-dri libegl-mesa0 libglx-mesa0
    python3 librsvg2-bin festival festvox-us-slt-hts abcmidi fluidsynth fluid-soundfont-gm
    sox lame fonts-liberation fonts-sil-andika
)
# The last two let tools/hear-words listen to the voice.
CHECK_PACKAGES=(clang-format xvfb xauth xdotool pocketsphinx pocketsphinx-en-us)
# SDL2_mixer's headers bring those of JACK, of which there are two. Naming the one installed, or
# else JACK2, keeps apt from swapping a music machine's JACK for the other.
if dpkg-query -W -f '${db:Status-Status}' libjack0 2>/dev/null | grep -qx installed; then
    BUILD_PACKAGES+=(libjack-dev)
else
    BUILD_PACKAGES+=(libjack-jackd2-dev)
fi
# The animals' calls are recordings that come with a large package of pictures. Only these of its
# files are needed, so the package is downloaded and they are unpacked into the build.
CALLS_PACKAGE=tuxpaint-stamps-default
CALLS_FOLDER=usr/share/tuxpaint/stamps
CALLS=(
    animals/birds/heron_greatblue_flying.ogg animals/birds/owl.ogg animals/birds/rooster.ogg
    animals/mammals/apes/chimp.ogg animals/mammals/bovines/cow.ogg
    animals/mammals/camel/dromedary.ogg animals/mammals/cats/lion.ogg
    animals/mammals/dogs/dog.ogg animals/mammals/elephant.ogg animals/mammals/equines/horse.ogg
    animals/mammals/equines/zebra.ogg seasonal/halloween/blackcat.ogg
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

    echo "Installing: ${missing[*]}"
    as_root apt-get update || return 1
    # Nothing that is installed is taken away for what Tamblo needs.
    as_root apt-get install --yes --no-install-recommends --no-remove "${missing[@]}"
}

as_root() {
    if [ "$(id -u)" = 0 ]; then
        env DEBIAN_FRONTEND=noninteractive "$@"
    elif command -v sudo >/dev/null; then
        sudo env DEBIAN_FRONTEND=noninteractive "$@"
    else
        echo "Installing needs root: run ./${0##*/} as root, or install sudo." >&2
        return 1
    fi
}

# Whether the calls of this very list are all unpacked.
calls_fetched() {
    local call
    [ "$(cat build/calls/.fetched 2>/dev/null)" = "$(printf '%s\n' "${CALLS[@]}")" ] || return 1
    for call in "${CALLS[@]}"; do [ -f "build/calls/$call" ] || return 1; done
}

fetch_calls() {
    local folder=build/calls
    ! calls_fetched || return 0
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Unpack these of /$CALLS_FOLDER in Debian's $CALLS_PACKAGE" \
            "into $folder: ${CALLS[*]}" >&2
        return
    fi
    echo "Fetching the animals' calls"
    rm -rf $folder && mkdir -p $folder/download
    # As root, apt would hand the download to a user of its own, who may not write here.
    local download=(apt-get -q download)
    [ "$(id -u)" != 0 ] || download+=(-o APT::Sandbox::User=root)
    # A fresh system may not know the package yet.
    (cd $folder/download && "${download[@]}" $CALLS_PACKAGE) ||
        { as_root apt-get update && (cd $folder/download && "${download[@]}" $CALLS_PACKAGE); }
    dpkg-deb --fsys-tarfile $folder/download/*.deb |
        tar -x -C $folder --strip-components=5 "${CALLS[@]/#/./$CALLS_FOLDER/}"
    rm -r $folder/download
    printf '%s\n' "${CALLS[@]}" >$folder/.fetched
}

build_pack() {
    local stamp=pack/node_modules/.package-lock.json
    if [ ! -f $stamp ] || [ pack/package-lock.json -nt $stamp ]; then
        echo "Fetching the picture set"
        if ! (cd pack && npm ci --no-audit --no-fund --ignore-scripts); then
            rm -f $stamp
            echo "npm could not fetch the picture set, as it says above." \
                "Running ./${0##*/} again goes on from there." >&2
            return 1
        fi
    fi
    fetch_calls
    python3 pack/build.py
}

# build_code PRESET FOLDER [TARGET]
build_code() {
    if [ ! -f "$2/build.ninja" ]; then
        cmake --preset "$1"
    elif ! grep -qxF "CMAKE_CACHEFILE_DIR:INTERNAL=$(pwd -P)/$2" "$2/CMakeCache.txt"; then
        # The checkout has been moved or renamed since, and CMake would refuse the old folder.
        cmake --preset "$1" --fresh
    fi
    cmake --build --preset "$1" --target "${3:-all}"
}
