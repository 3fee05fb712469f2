# Installs the Debian packages named in the arguments that are not installed
# yet; does nothing (quickly) when all are there. Sourced by play and test.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "Missing packages: ${missing[*]} (install them with your system's package manager)" >&2
        return 1
    fi
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Missing packages: ${missing[*]} (as root: apt-get install ${missing[*]})" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    # sudo starts apt-get with a clean environment, so the setting goes on
    # apt-get's own command line.
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)
    # A fresh machine has empty package lists.
    "${apt[@]}" update -qq
    "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
}

# What building and playing the game needs; Qt's own dialogs and buttons
# speak Japanese through qt6-translations-l10n, the English translation is
# compiled with Qt's linguist tools, and career files are read and written
# with nlohmann's JSON. lld links the game with its start-up code together
# (cmake/start_up_order.cmake).
PLAY_PACKAGES=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools
               fonts-ipafont-gothic qt6-translations-l10n nlohmann-json3-dev lld)
# The dev preset configures the tests too, so GoogleTest is part of its build.
BUILD_PACKAGES=("${PLAY_PACKAGES[@]}" libgtest-dev)
# What the benchmarks build with: on X, start-up ends at the server's first
# damage event of the window.
BENCH_PACKAGES=(libbenchmark-dev libxcb-damage0-dev)
# lintian checks the .deb in the packaging tests; x11-utils reads the
# game's window class under xvfb, and its frame as openbox draws it. The
# test command builds the benchmarks too. MinGW-w64 and Wine build and run
# the Qt-free parts for Windows; clang's libFuzzer runs the fuzz targets.
# The career file's MIME type is resolved with shared-mime-info and xdg-mime
# (through gio).
TEST_PACKAGES=("${BENCH_PACKAGES[@]}" xvfb xauth x11-utils openbox desktop-file-utils appstream dpkg-dev file lintian
    g++-mingw-w64-x86-64 wine64 clang libclang-rt-14-dev shared-mime-info xdg-utils libglib2.0-bin)
