# Shared by ./play and ./check, which source it from the project's root.

BUILD_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpugixml-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libgl1 libegl1 libgl1-mesa-dri libegl-mesa0 libglx-mesa0
    python3 librsvg2-bin festival festvox-us-slt-hts abcmidi fluidsynth fluid-soundfont-gm
    sox lame fonts-liberation fonts-sil-andika
)
CHECK_PACKAGES=(clang-format xvfb xauth xdotool)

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
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    [ "$(id -u)" = 0 ] || as_root=(sudo "${as_root[@]}")
    "${as_root[@]}" apt-get update
    "${as_root[@]}" apt-get install --yes --no-install-recommends "${missing[@]}"
}

build_pack() {
    local stamp=pack/node_modules/.package-lock.json
    if [ ! -f $stamp ] || [ pack/package-lock.json -nt $stamp ]; then
        echo "Fetching the picture set"
        (cd pack && npm ci --no-audit --no-fund --ignore-scripts)
    fi
    python3 pack/build.py
}

# build_code PRESET FOLDER [TARGET]
build_code() {
    [ -f "$2/build.ninja" ] || cmake --preset "$1"
    cmake --build --preset "$1" --target "${3:-all}"
}
