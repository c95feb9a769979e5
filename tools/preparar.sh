#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the program and then starts it ("run"), runs every test
# ("test") or measures it ("bench"). Safe to run again: it installs only what is missing and
# rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."

accion="${1:-run}"
case "$accion" in run | test | bench) ;; *) echo "usage: $0 run|test|bench" >&2; exit 2 ;; esac

paquetes=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libxcb1-dev
    # the zip container of the EPUB books
    libzip-dev
    fonts-comic-neue fonts-ebgaramond fonts-liberation2 fonts-dejavu-core
    # The pictures are kept compressed with zstd.
    libzstd-dev
    qt6-translations-l10n
    # Reading aloud: Qt's text-to-speech (whose CMake files want the QML integration too), its
    # speech-dispatcher plugin and a Spanish voice.
    qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
    speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
)
# The tests also look at the windows on a real X desktop: a virtual X server, a window manager,
# the tools that drive them and read the window manager's hints, and one that reads the clipboard.
if [ "$accion" = test ]; then
    paquetes+=(xvfb openbox xdotool x11-utils xclip)
    # and check the desktop entry and the AppStream metainfo with the standard validators, the
    # Debian package with lintian, and two starts of the program on a session bus of their own.
    paquetes+=(desktop-file-utils appstream lintian dbus-daemon)
    # and read back the books it makes: the EPUB validator, and the PDF's text and facts.
    paquetes+=(epubcheck poppler-utils)
    # and list the words of the texts that the Spanish dictionary does not know (the glossary).
    paquetes+=(hunspell hunspell-es)
fi
# The benchmarks are built with the tests and run on a virtual X server of their own.
if [ "$accion" != run ]; then
    paquetes+=(libbenchmark-dev xvfb xauth xdotool)
fi
faltan=()
for p in "${paquetes[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done
if ((${#faltan[@]})); then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${faltan[@]}"
fi

cmake --preset default
cmake --build --preset default

if [ "$accion" = run ]; then
    exec ./build/ortavel
elif [ "$accion" = bench ]; then
    # The sizes are those of the program as it is shipped: the package's release build.
    cmake --preset paquete
    cmake --build --preset paquete
    # On a session bus of its own, where there is one to start: the programs it starts take their
    # name on the bus as on a desktop, and never hand their start to one open on the desktop.
    bus=()
    command -v dbus-run-session >/dev/null && bus=(dbus-run-session --)
    ORTAVEL_BENCH_RELEASE="$PWD/build-paquete" \
        exec "${bus[@]}" xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" ./build/tools/bench/ortavel_bench
else
    # Every test runs side by side with the others, one for each processor.
    QT_QPA_PLATFORM=offscreen ctest --preset default -j "$(nproc)"
    # The same suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
    cmake --preset asan
    cmake --build --preset asan
    ctest --preset asan -j "$(nproc)"
fi
