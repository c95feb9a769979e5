#!/usr/bin/env bash
# The program as `cmake --install` lays it out in a fresh prefix: every file in its place, the
# desktop entry and the metainfo pass the desktop's validators, the installed program answers
# its command line without a display, runs from a folder it cannot write to and keeps its
# favourites in the user's data folder, a second start hands its request to the first, and the
# Debian package names what the program needs and passes lintian. A missing tool skips its part,
# saying so; the whole test is skipped (77) only when nothing could be checked beyond the layout.
set -euo pipefail
construccion="$1"
id="$2"
version="$3"

tmp="$(mktemp -d)"
chmod 755 "$tmp"
programa=
xvfb=
gestor=
bus=
fin() {
    for p in "$programa" "$gestor" "$xvfb" "$bus"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
    chmod -R u+w "$tmp" 2>/dev/null || true
    rm -rf "$tmp"
}
trap fin EXIT
falla() { echo "FAIL: $*" >&2; exit 1; }
saltados=()
# Waits, up to a minute however loaded the machine is, until the command succeeds.
esperar() {
    local fin=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < fin)) || return 1
        sleep 0.05
    done
}
# The program takes SIGTERM as its menu's close once its handler is in place (its caught signals
# in /proc name it), and not before.
atiendeTerm() { [ $((0x$(sed -n 's/^SigCgt:\s*//p' "/proc/$1/status" 2>/dev/null || echo 0) >> 14 & 1)) -eq 1 ]; }

prefijo="$tmp/usr"
cmake --install "$construccion" --prefix "$prefijo" >/dev/null
for f in bin/ortavel share/ortavel/RimAyuda.txt share/ortavel/LeyAyuda.txt share/ortavel/CelAyuda.txt \
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$id.svg" share/man/man1/ortavel.1.gz share/doc/ortavel/copyright \
    share/doc/ortavel/changelog.Debian.gz; do
    [ -f "$prefijo/$f" ] || falla "not installed: $f"
done
for n in 16 22 24 32 48 64 128 256; do
    icono="$prefijo/share/icons/hicolor/${n}x${n}/apps/$id.png"
    [ -f "$icono" ] || falla "no icon at ${n}x${n}"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    [ "$(od -An --endian=big -tu4 -j16 -N8 "$icono" | tr -s ' ' | sed 's/^ //')" = "$n $n" ] ||
        falla "the ${n}x${n} icon has another size"
done
# The editions' module, in the program's own library folder (under the architecture's).
modulos=("$prefijo"/lib/*/ortavel/ortavel-edicion.so "$prefijo"/lib/ortavel/ortavel-edicion.so)
modulo=
for m in "${modulos[@]}"; do [ -f "$m" ] && modulo="$m"; done
[ -n "$modulo" ] || falla "not installed: the editions' module ortavel-edicion.so"
echo "installed layout: ok"

# The command line answers with no display and no bus at all.
sin_pantalla=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS)
[ "$("${sin_pantalla[@]}" "$prefijo/bin/ortavel" --version)" = "ortavel (Obras de Ortavel) $version" ] ||
    falla "ortavel --version"
ayuda="$("${sin_pantalla[@]}" "$prefijo/bin/ortavel" --help)" || falla "ortavel --help"
grep -q -- '--buscar TEXTO' <<<"$ayuda" || falla "ortavel --help: $ayuda"
"${sin_pantalla[@]}" "$prefijo/bin/ortavel" --buscar corazón >/dev/null || falla "ortavel --buscar corazón"
rc=0
"${sin_pantalla[@]}" "$prefijo/bin/ortavel" --rima 95 2>/dev/null || rc=$?
[ "$rc" -eq 2 ] || falla "ortavel --rima 95 ended with $rc"
# A book from the command line loads the editions' module from where it is installed: the
# container's first entry is the stored mimetype, right after its 38-byte local header.
"${sin_pantalla[@]}" "$prefijo/bin/ortavel" --epub "$tmp/obras.epub" || falla "ortavel --epub"
[ "$(head -c 58 "$tmp/obras.epub" | tail -c 20)" = "application/epub+zip" ] || falla "ortavel --epub wrote no EPUB"
echo "command line: answers without a display"

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefijo/share/applications/$id.desktop" || falla "desktop-file-validate"
    grep -q '^Categories=Education;Literature;$' "$prefijo/share/applications/$id.desktop" ||
        falla "desktop entry categories"
    echo "desktop entry: valid"
else
    saltados+=("desktop-file-validate is missing (Debian package desktop-file-utils)")
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefijo/share/metainfo/$id.metainfo.xml" || falla "appstreamcli validate"
    echo "metainfo: valid"
else
    saltados+=("appstreamcli is missing (Debian package appstream)")
fi

# The installed program, in a folder it cannot write to: as root, run as the unprivileged user,
# since root writes through any permission.
casa="$tmp/casa"
mkdir -p "$casa/run"
chmod 700 "$casa/run"
como=()
if [ "$(id -u)" -eq 0 ]; then
    if command -v setpriv >/dev/null; then
        chown -R 65534:65534 "$casa"
        como=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    else
        saltados+=("running the installed program: root without setpriv")
        casa=
    fi
else
    chmod -R a-w "$prefijo"
fi
# A sanitizer build's options reach the installed program too, with a copy of the suppressions
# that the program's user can read.
san=()
if [ -n "$casa" ] && [ -n "${LSAN_OPTIONS:-}" ]; then
    lsan=$LSAN_OPTIONS
    sup=$(sed -n 's/.*suppressions=\([^:]*\).*/\1/p' <<<"$LSAN_OPTIONS")
    if [ -n "$sup" ] && [ -r "$sup" ]; then
        cp "$sup" "$casa/lsan.supp" && chmod 644 "$casa/lsan.supp" && lsan=${LSAN_OPTIONS/"$sup"/"$casa/lsan.supp"}
    fi
    san+=("LSAN_OPTIONS=$lsan")
fi
[ -n "${ASAN_OPTIONS:-}" ] && san+=("ASAN_OPTIONS=$ASAN_OPTIONS")
[ -n "${UBSAN_OPTIONS:-}" ] && san+=("UBSAN_OPTIONS=$UBSAN_OPTIONS")
if [ -n "$casa" ]; then
    env -i "${san[@]}" PATH="$PATH" HOME="$casa" XDG_DATA_HOME="$casa/datos" XDG_CONFIG_HOME="$casa/config" \
        XDG_CACHE_HOME="$casa/cache" XDG_RUNTIME_DIR="$casa/run" QT_QPA_PLATFORM=offscreen "${como[@]}" "$prefijo/bin/ortavel" &
    programa=$!
    lista="$casa/datos/ortavel/LstFav2.dat"
    hayLista() { [ -f "$lista" ] || { kill -0 "$programa" 2>/dev/null || falla "the installed program ended at start"; false; }; }
    esperar hayLista || falla "no favourites list in the user's data folder"
    [ "$(cat "$lista")" = "95959595959595959595" ] || falla "favourites list: $(cat "$lista")"
    esperar atiendeTerm "$programa" || falla "the installed program never took SIGTERM"
    kill -TERM "$programa"
    rc=0
    wait "$programa" || rc=$?
    programa=
    [ "$rc" -eq 0 ] || falla "the installed program ended with $rc"
    [ "$(ls -A "$prefijo/bin")" = ortavel ] || falla "files beside the installed program: $(ls -A "$prefijo/bin")"
    echo "installed program: data in the user's folder"

    # On a real X desktop, as a user would: a favourite added in the poem navigator and a reading
    # mark made in the legends land in the user's folder, and nothing beside the program.
    if command -v Xvfb >/dev/null && command -v openbox >/dev/null && command -v xdotool >/dev/null; then
        # An X server of its own: it names the first free display itself.
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/pantalla" >/dev/null 2>&1 &
        xvfb=$!
        esperar grep -q . "$tmp/pantalla" || falla "Xvfb did not start"
        pantalla=":$(head -1 "$tmp/pantalla")"
        DISPLAY="$pantalla" openbox >/dev/null 2>&1 &
        gestor=$!
        gestiona() { DISPLAY="$pantalla" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
        esperar gestiona || falla "openbox did not start in a minute (it is $(kill -0 "$gestor" 2>/dev/null && echo running || echo gone))"
        x() { DISPLAY="$pantalla" xdotool "$@"; }
        # A session bus of this test's own, for the second start below.
        direccion=unix:path=/nonexistent
        if command -v dbus-daemon >/dev/null; then
            datos_bus="$(env -i PATH="$PATH" HOME="$casa" "${como[@]}" dbus-daemon --session --fork --print-address=1 --print-pid=1)"
            direccion="$(sed -n 1p <<<"$datos_bus")"
            bus="$(sed -n 2p <<<"$datos_bus")"
        fi
        # The window whose title matches, once the window manager has placed it and it is mapped.
        colocada() {
            id="$(x search --onlyvisible --name "$1" 2>/dev/null | head -1)"
            [ -n "$id" ] && DISPLAY="$pantalla" xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'Normal'
        }
        # The window, or nothing, with what the X server shows then on standard error: the
        # caller's failure says why (a window never mapped, never managed, or no program).
        ventana() {
            local id=
            if esperar colocada "$1"; then
                echo "$id"
                return
            fi
            {
                echo "no managed window named '$1' in a minute; the program is $(kill -0 "$programa" 2>/dev/null && echo running || echo gone), openbox $(kill -0 "$gestor" 2>/dev/null && echo running || echo gone); the windows:"
                for w in $(x search --name . 2>/dev/null); do
                    echo "  $w '$(x getwindowname "$w" 2>/dev/null)' $(DISPLAY="$pantalla" xprop -id "$w" WM_STATE 2>/dev/null | tr '\n' ' ')"
                done
            } >&2
        }
        en_x=(env -i "${san[@]}" PATH="$PATH" HOME="$casa" XDG_DATA_HOME="$casa/datos" XDG_CONFIG_HOME="$casa/config"
            XDG_CACHE_HOME="$casa/cache" XDG_RUNTIME_DIR="$casa/run" DISPLAY="$pantalla" QT_QPA_PLATFORM=xcb
            DBUS_SESSION_BUS_ADDRESS="$direccion" "${como[@]}" "$prefijo/bin/ortavel")
        "${en_x[@]}" &
        programa=$!
        menu="$(ventana '^Obras de Ortavel$')" || true
        [ -n "$menu" ] || falla "the installed program shows no menu on the X desktop"
        x windowactivate --sync "$menu"; x key Return
        nr="$(ventana 'RIMAS')" || true
        [ -n "$nr" ] || falla "no poem navigator"
        # The add picture lies at 960, 1155 twips: 64, 77 pixels, 32 wide.
        x mousemove --sync --window "$nr" 80 93 click 1
        otraLista() { [ "$(cat "$lista")" != "95959595959595959595" ]; }
        esperar otraLista || true
        [ "$(cat "$lista")" = "0 959595959595959595" ] || falla "favourite not kept: $(cat "$lista")"
        if [ -n "$bus" ]; then
            # A second start hands poem 7 to the first and ends; the first shows it in the same
            # navigator, and a favourite added there joins the first one.
            rc=0
            timeout 60 "${en_x[@]}" --rima 7 || rc=$?
            [ "$rc" -eq 0 ] || falla "the second start ended with $rc"
            kill -0 "$programa" 2>/dev/null || falla "the first start ended"
            # Two pixels off the first click: xdotool's --sync waits for the pointer to move, and
            # to the place where it already is it waits many seconds before giving up.
            x mousemove --sync --window "$nr" 82 95 click 1
            dosFavoritas() { [ "$(cat "$lista")" = "0 7 9595959595959595" ]; }
            esperar dosFavoritas || true
            [ "$(cat "$lista")" = "0 7 9595959595959595" ] || falla "favourites through both starts: $(cat "$lista")"
            # A bare second start brings the menu forward.
            rc=0
            timeout 60 "${en_x[@]}" || rc=$?
            [ "$rc" -eq 0 ] || falla "the bare second start ended with $rc"
            menuActivo() { [ "$(x getactivewindow 2>/dev/null)" = "$menu" ]; }
            esperar menuActivo || true
            [ "$(x getactivewindow 2>/dev/null)" = "$menu" ] || falla "a bare second start did not bring the menu forward"
            echo "installed program on X: a second start served by the first, both favourites kept"
        else
            saltados+=("the second start: dbus-daemon is missing (Debian package dbus-daemon)")
        fi
        x windowactivate --sync "$menu"; x key Tab Return
        ley="$(ventana 'LEYENDAS')" || true
        [ -n "$ley" ] || falla "no legend window"
        # The mark picture lies at 330, 6520 twips: 22, 434 pixels.
        x mousemove --sync --window "$ley" 38 450 click 1
        marca="$casa/datos/ortavel/MarLec.dat"
        esperar test -f "$marca" || true
        [ "$(stat -c %s "$marca" 2>/dev/null)" = 40 ] || falla "reading mark not kept"
        esperar atiendeTerm "$programa" || falla "the installed program never took SIGTERM"
        kill -TERM "$programa"
        wait "$programa" || falla "the installed program did not end cleanly"
        programa=
        kill "$gestor" "$xvfb" $bus 2>/dev/null || true
        gestor= xvfb= bus=
        [ "$(ls -A "$prefijo/bin")" = ortavel ] || falla "files beside the installed program: $(ls -A "$prefijo/bin")"
        echo "installed program on X: favourite and reading mark in the user's folder"
    else
        saltados+=("the installed program on X: Xvfb, openbox or xdotool is missing")
    fi
fi

if grep -q '^CMAKE_CXX_FLAGS:STRING=.*sanitize' "$construccion/CMakeCache.txt"; then
    saltados+=("the Debian package: a build with the sanitizers makes none")
elif command -v dpkg-deb >/dev/null && command -v cpack >/dev/null; then
    (cd "$construccion" && cpack -G DEB -B "$tmp/paquete" >/dev/null 2>&1) || falla "cpack"
    deb="$(ls "$tmp"/paquete/*.deb)"
    campo() { dpkg-deb -f "$deb" "$1"; }
    [ "$(campo Version)" = "$version-1" ] || falla "package version $(campo Version), not $version-1"
    depende="$(campo Depends)"
    for p in libqt6widgets6 libqt6svg6 libqt6dbus6 libzstd1 libqt6printsupport6 libzip4 qt6-translations-l10n fonts-comic-neue fonts-ebgaramond fonts-liberation2; do
        grep -q "\b$p\b" <<<"$depende" || falla "the package does not depend on $p: $depende"
    done
    [ "$(campo Recommends)" = "qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng, xdg-utils" ] ||
        falla "the package recommends: $(campo Recommends)"
    contenido="$(dpkg-deb -c "$deb")"
    for f in "usr/share/applications/$id.desktop" usr/share/doc/ortavel/copyright \
        usr/share/doc/ortavel/changelog.Debian.gz usr/share/man/man1/ortavel.1.gz; do
        grep -q "\./$f\$" <<<"$contenido" || falla "the package lacks $f"
    done
    dpkg-deb -x "$deb" "$tmp/desempaquetado"
    # Each output read whole before it is searched: grep -q leaves at its first match.
    if command -v readelf >/dev/null; then
        for f in "$tmp/desempaquetado/usr/bin/ortavel" "$tmp"/desempaquetado/usr/lib/*/ortavel/ortavel-edicion.so; do
            secciones="$(readelf -S "$f")"
            ! grep -qE '\.debug_|\.symtab' <<<"$secciones" ||
                falla "the packaged ${f##*/} keeps its debug information or symbols"
        done
    fi
    cambios="$(zcat "$tmp/desempaquetado/usr/share/doc/ortavel/changelog.Debian.gz")"
    [[ "${cambios%%$'\n'*}" == "ortavel ($version-1) "* ]] ||
        falla "the Debian changelog does not begin with version $version-1"
    if command -v lintian >/dev/null; then
        informe="$(lintian --fail-on error,warning "$deb" 2>&1)" || { echo "$informe" >&2; falla "lintian"; }
        grep -E '^[EW]: ' <<<"$informe" && falla "lintian"
        echo "lintian: no error, no warning"
    else
        saltados+=("lintian on the package: lintian is missing (Debian package lintian)")
    fi
    echo "Debian package: $(basename "$deb"), Installed-Size $(campo Installed-Size) KB"
else
    saltados+=("the Debian package: dpkg-deb or cpack is missing")
fi

for s in "${saltados[@]}"; do echo "SKIPPED: $s"; done
[ "${#saltados[@]}" -lt 5 ] || exit 77
