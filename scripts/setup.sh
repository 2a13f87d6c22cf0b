# Shared by ./play and ./check, which source it from the project's root.

BUILD_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpugixml-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libgl1 libegl1 libgl1-mesa-dri libegl-mesa0 libglx-mesa0
    python3 librsvg2-bin festival festvox-us-slt-hts abcmidi fluidsynth timgm6mb-soundfont
    sox lame fonts-liberation fonts-sil-andika
)
CHECK_PACKAGES=(clang-format xvfb xauth xdotool)
# The animals' calls are recordings that come with a large package of pictures. Only these of its
# files are needed, so the package is downloaded and they are unpacked into the build.
CALLS_PACKAGE=tuxpaint-stamps-default
CALLS=(
    birds/heron_greatblue_flying.ogg birds/owl.ogg birds/rooster.ogg mammals/apes/chimp.ogg
    mammals/bovines/cow.ogg mammals/camel/dromedary.ogg mammals/cats/lion.ogg mammals/dogs/dog.ogg
    mammals/elephant.ogg mammals/equines/horse.ogg mammals/equines/zebra.ogg
)

# Installs those of the named Debian packages that are missing, and npm and a JDK.
install_packages() {
    local missing=() installed package
    # These two often come from elsewhere than Debian.
    command -v npm >/dev/null || missing+=(npm)
    command -v javac >/dev/null || missing+=(default-jdk-headless)

    if ! command -v apt-get >/dev/null; then
        [ -f build/build.ninja ] ||
            echo "There is no apt here. Tamblo needs what Debian calls: $* ${missing[*]}" >&2
        return
    fi

    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    as_root apt-get update
    as_root apt-get install --yes --no-install-recommends "${missing[@]}"
}

as_root() {
    if [ "$(id -u)" = 0 ]; then
        env DEBIAN_FRONTEND=noninteractive "$@"
    else
        sudo env DEBIAN_FRONTEND=noninteractive "$@"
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
        echo "There is no apt here. Unpack stamps/animals/ of Debian's $CALLS_PACKAGE into $folder" >&2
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
        tar -x -C $folder --strip-components=6 "${CALLS[@]/#/./usr/share/tuxpaint/stamps/animals/}"
    rm -r $folder/download
    printf '%s\n' "${CALLS[@]}" >$folder/.fetched
}

build_pack() {
    local stamp=pack/node_modules/.package-lock.json
    if [ ! -f $stamp ] || [ pack/package-lock.json -nt $stamp ]; then
        echo "Fetching the picture set"
        (cd pack && npm ci --no-audit --no-fund --ignore-scripts)
    fi
    fetch_calls
    python3 pack/build.py
}

# build_code PRESET FOLDER [TARGET]
build_code() {
    [ -f "$2/build.ninja" ] || cmake --preset "$1"
    cmake --build --preset "$1" --target "${3:-all}"
}
