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
# SDL2_mixer's headers bring those of JACK, of which there are two. Naming the one installed, or
# else JACK2, keeps apt from swapping a music machine's JACK for the other.
if dpkg-query -W -f '${db:Status-Status}' libjack0 2>/dev/null | grep -qx installed; then
    BUILD_PACKAGES+=(libjack-dev)
else
    BUILD_PACKAGES+=(libjack-jackd2-dev)
fi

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
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Installing needs root: run ./${0##*/} as root, or install sudo." >&2
            return 1
        fi
        as_root=(sudo "${as_root[@]}")
    fi
    "${as_root[@]}" apt-get update
    # Nothing that is installed is taken away for what Tamblo needs.
    "${as_root[@]}" apt-get install --yes --no-install-recommends --no-remove "${missing[@]}"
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
