#!/usr/bin/env bash
# Installs the Debian packages Lumora needs: with no option, what a booth
# builds and runs on (make run, make kiosk); with --test, also what only the
# tests and benchmarks need (make test, make bench), so a booth runs no
# database server, browser or test tool it never uses. --kiosk is still taken
# and changes nothing: the kiosk's packages are a booth's.
# Non-interactive and idempotent: packages already present are skipped.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config
  # lld, the linker: the test programs are large and linked many times
  lld
  # the watchdog loop finds, times and kills the booth by name
  procps
  # Qt 6
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  # keychain: libsecret over the Secret Service, and a real keyring for the tests
  libsecret-1-dev gnome-keyring dbus dbus-bin
  # Qt Quick screens, with Mesa's OpenGL where the machine has no other
  qt6-declarative-dev qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtqml-workerscript
  qml6-module-qtquick-controls qml6-module-qtquick-templates libqt6opengl6-dev
  libgl1-mesa-dri qt6-qpa-plugins fonts-dejavu-core fontconfig
  # the window system's OpenGL driver, which the booth loads on a thread of its own as it starts
  libx11-dev libglx-dev
  # the QML module build tools, layouts, graphical effects and translations
  qt6-declarative-dev-tools qml6-module-qtquick-layouts qml6-module-qtqml-models qml6-module-qtqml
  qml6-module-qt5compat-graphicaleffects qt6-translations-l10n qt6-shadertools-dev qt6-shader-baker
  # the template editor's image file chooser (Qt Quick's own file dialog lists folders through the folder model)
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
  # the on-screen keyboard of the admin panel and the sign-in fields, drawn inside the booth's own window
  qml6-module-qtquick-virtualkeyboard qt6-virtualkeyboard-plugin
  # the booth's microcontroller on its serial line
  qt6-serialport-dev
  # real Canon bodies over USB
  libgphoto2-dev
  # QR codes, and printing over CUPS
  libqrencode-dev libcups2-dev cups
  # webcams, capture cards, the microphone and the gallery's video player: Qt Multimedia over GStreamer (V4L2 capture, encoders)
  qt6-multimedia-dev qml6-module-qtmultimedia gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly
  gstreamer1.0-libav
  # the symbols of the home screen's buttons and overlays, drawn from an icon font by name
  fonts-material-design-icons-iconfont
  # clips, muxing and GIFs: the FFmpeg libraries (libavcodec brings libx264, libavfilter the GIF palette)
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev libavfilter-dev
  # the symbols of the guest screens: the Material icon font
  fonts-material-design-icons-iconfont
  # the guestbook's microphone pictures, drawn as SVG (Qt's SVG image plugin), and the emoji of its texts
  libqt6svg6 fonts-noto-color-emoji
  # the backend's realtime channels (Qt WebSockets), and the loopback stand-in of the backend that the cloud tests
  # talk to (Qt HttpServer)
  qt6-websockets-dev qt6-httpserver-dev
  # the development backend's store (Qt SQL's SQLite driver; the headers come with qt6-base-dev)
  libqt6sql6-sqlite
  # the kiosk session: the compositor (cage for one screen, sway for the guests' screen and the second display's),
  # X clients through Xwayland, Qt's Wayland platform plugin, and grim for a screenshot of what the session shows
  cage sway xwayland qt6-wayland grim
)

# What only make test and make bench use.
test_packages=(
  # the tests and benchmarks; valgrind watches the FFmpeg libraries' memory, which the sanitizers cannot see
  googletest libgtest-dev libgmock-dev libbenchmark-dev valgrind
  # the ffmpeg command, the peer the media tests and benchmarks measure the booth's own code against
  ffmpeg
  # clang, the test trees' compiler (with its sanitizers' runtimes): it builds them with the sanitizers
  # several times faster than gcc
  clang libclang-rt-14-dev
  # make format
  clang-format
  # the X server with software GL that the screen tests run under
  xvfb xauth
  # the finger that walks the real booth through its sessions in the memory benchmark
  xdotool
  # libgphoto2's translations, so the tests prove the booth reads the library's English texts whatever the
  # language (its camera drivers include Directory Browse, which the tests use)
  libgphoto2-l10n
  # the tests print into a PDF queue, read the pages back and decode the QR codes on them
  printer-driver-cups-pdf poppler-utils zbar-tools
  # the hosted backend's schema, applied and tested on a throw-away cluster (its programs stay in
  # /usr/lib/postgresql/15/bin, off the path)
  postgresql-15
  # the guests' web pages, opened in a browser without a screen
  chromium
  # setpriv, to run the kiosk test's session as an unprivileged user; the Wayland client library and its protocol
  # compiler for the tap the two-screen kiosk test sends through the compositor's virtual pointer
  util-linux libwayland-dev libwayland-bin
)

case "${1:-}" in
  --kiosk | "") ;;
  --test) packages+=("${test_packages[@]}") ;;
  *) echo "usage: install-deps.sh [--test | --kiosk]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  case "$p" in *-) continue ;; esac
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Installing them needs root. As root, run once:  bash scripts/install-deps.sh ${1:-}" >&2
    exit 1
  fi
  SUDO="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get -o DPkg::Lock::Timeout=900 update -q
$SUDO apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends "${missing[@]}"
