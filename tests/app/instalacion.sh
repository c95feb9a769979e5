#!/usr/bin/env bash
# The program as `cmake --install` lays it out in a fresh prefix: every file in its place, the
# desktop entry and the metainfo pass the desktop's validators, the installed program runs from
# a folder it cannot write to and keeps its favourites in the user's data folder, and the Debian
# package names what the program needs. A missing tool skips its part, saying so; the whole test
# is skipped (77) only when nothing could be checked beyond the layout.
set -euo pipefail
construccion="$1"
id="$2"

tmp="$(mktemp -d)"
chmod 755 "$tmp"
programa=
xvfb=
gestor=
fin() {
    for p in "$programa" "$gestor" "$xvfb"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
    chmod -R u+w "$tmp" 2>/dev/null || true
    rm -rf "$tmp"
}
trap fin EXIT
falla() { echo "FAIL: $*" >&2; exit 1; }
saltados=()

prefijo="$tmp/usr"
cmake --install "$construccion" --prefix "$prefijo" >/dev/null
for f in bin/ortavel share/ortavel/RimAyuda.txt share/ortavel/LeyAyuda.txt share/ortavel/CelAyuda.txt \
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$id.svg"; do
    [ -f "$prefijo/$f" ] || falla "not installed: $f"
done
for n in 16 22 24 32 48 64 128 256; do
    icono="$prefijo/share/icons/hicolor/${n}x${n}/apps/$id.png"
    [ -f "$icono" ] || falla "no icon at ${n}x${n}"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    [ "$(od -An --endian=big -tu4 -j16 -N8 "$icono" | tr -s ' ' | sed 's/^ //')" = "$n $n" ] ||
        falla "the ${n}x${n} icon has another size"
done
echo "installed layout: ok"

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
    for _ in $(seq 200); do
        [ -f "$lista" ] && break
        kill -0 "$programa" 2>/dev/null || falla "the installed program ended at start"
        sleep 0.1
    done
    [ -f "$lista" ] || falla "no favourites list in the user's data folder"
    [ "$(cat "$lista")" = "95959595959595959595" ] || falla "favourites list: $(cat "$lista")"
    sleep 0.2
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
        for n in $(seq 60 99); do [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || break; done
        pantalla=":$n"
        Xvfb "$pantalla" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb=$!
        for _ in $(seq 50); do DISPLAY="$pantalla" xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
        DISPLAY="$pantalla" openbox >/dev/null 2>&1 &
        gestor=$!
        sleep 0.5
        x() { DISPLAY="$pantalla" xdotool "$@"; }
        # The window whose title matches, waited for up to ten seconds.
        ventana() {
            local id
            for _ in $(seq 100); do
                id="$(x search --onlyvisible --name "$1" 2>/dev/null | head -1)"
                [ -n "$id" ] && { echo "$id"; return; }
                sleep 0.1
            done
        }
        env -i "${san[@]}" PATH="$PATH" HOME="$casa" XDG_DATA_HOME="$casa/datos" XDG_CONFIG_HOME="$casa/config" \
            XDG_CACHE_HOME="$casa/cache" XDG_RUNTIME_DIR="$casa/run" DISPLAY="$pantalla" QT_QPA_PLATFORM=xcb "${como[@]}" "$prefijo/bin/ortavel" &
        programa=$!
        menu="$(ventana '^Obras de Ortavel$')"
        [ -n "$menu" ] || falla "the installed program shows no menu on the X desktop"
        x windowactivate --sync "$menu"; x key Return
        nr="$(ventana 'RIMAS')"
        [ -n "$nr" ] || falla "no poem navigator"
        sleep 0.5
        # The add picture lies at 960, 1155 twips: 64, 77 pixels, 32 wide.
        x mousemove --sync --window "$nr" 80 93 click 1
        for _ in $(seq 50); do [ "$(cat "$lista")" != "95959595959595959595" ] && break; sleep 0.1; done
        [ "$(cat "$lista")" = "0 959595959595959595" ] || falla "favourite not kept: $(cat "$lista")"
        x windowactivate --sync "$menu"; x key Tab Return
        ley="$(ventana 'LEYENDAS')"
        [ -n "$ley" ] || falla "no legend window"
        sleep 0.5
        # The mark picture lies at 330, 6520 twips: 22, 434 pixels.
        x mousemove --sync --window "$ley" 38 450 click 1
        marca="$casa/datos/ortavel/MarLec.dat"
        for _ in $(seq 50); do [ -f "$marca" ] && break; sleep 0.1; done
        [ "$(stat -c %s "$marca" 2>/dev/null)" = 40 ] || falla "reading mark not kept"
        kill -TERM "$programa"
        wait "$programa" || falla "the installed program did not end cleanly"
        programa=
        kill "$gestor" "$xvfb" 2>/dev/null || true
        gestor= xvfb=
        [ "$(ls -A "$prefijo/bin")" = ortavel ] || falla "files beside the installed program: $(ls -A "$prefijo/bin")"
        echo "installed program on X: favourite and reading mark in the user's folder"
    else
        saltados+=("the installed program on X: Xvfb, openbox or xdotool is missing")
    fi
fi

if command -v dpkg-deb >/dev/null && command -v cpack >/dev/null; then
    (cd "$construccion" && cpack -G DEB -B "$tmp/paquete" >/dev/null)
    deb="$(ls "$tmp"/paquete/*.deb)"
    depende="$(dpkg-deb -f "$deb" Depends)"
    for p in libqt6widgets6 libqt6svg6 libqt6printsupport6 libzip4 qt6-translations-l10n fonts-comic-neue fonts-ebgaramond fonts-liberation2; do
        grep -q "\b$p\b" <<<"$depende" || falla "the package does not depend on $p: $depende"
    done
    # Listed whole first: grep -q leaves at its first match, and the lister's broken pipe would
    # fail the pipeline.
    contenido="$(dpkg-deb -c "$deb")"
    grep -q "./usr/share/applications/$id.desktop" <<<"$contenido" || falla "the package lacks the desktop entry"
    echo "Debian package: $(basename "$deb")"
else
    saltados+=("the Debian package: dpkg-deb or cpack is missing")
fi

for s in "${saltados[@]}"; do echo "SKIPPED: $s"; done
[ "${#saltados[@]}" -lt 5 ] || exit 77
