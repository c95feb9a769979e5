"""Out of doors: the white sky of a plate that sees blue as white, hills and mountains lit by the
one sun and paled by distance, stone walls, roofs, trees, still water and the ghosts that people
leave on a long exposure."""
import math

import numpy as np

from albumina import Cuerpo, F


def cielo(L, horizonte, arriba=1.0, abajo=0.95):
    # the plate saw the blue sky as white: no clouds, only a faint fall toward the horizon
    t = np.clip(L.y / max(horizonte, 1), 0, 1)
    L.L = (arriba + (abajo - arriba) * t ** 1.5 + 0.006 * L.ruido(40, 2)).astype(F)


def perfil(L, base, puntos, rug=3.0, celda=10.0):
    """The outline of a range: `puntos` (x, y) of its crest, roughened; filled down to `base`."""
    xs = np.array([p[0] for p in puntos], F)
    ys = np.array([p[1] for p in puntos], F)
    crest = np.interp(L.x[0], xs, ys)
    fila = L.rng.standard_normal(int(L.w / celda * 4) + 4)
    fila = np.interp(np.linspace(0, len(fila) - 1, L.W), np.arange(len(fila)), fila)
    from scipy import ndimage
    fila = ndimage.gaussian_filter1d(fila, 2.0)
    crest = crest + rug * fila.astype(F)
    d = (crest[None, :] - L.y)
    return np.maximum(d, L.y - base).astype(F)


def monte(L, d, luz=0.5, relieve=18.0, celda=30.0, bruma=0.0, borroso=0.0, nieve=None, rayas=0.0,
          color_bruma=0.92):
    """A hill or mountain inside the outline d, its slopes lit by the sun, paled by the air."""
    H = relieve * (L.ruido(celda, 5, 0.55) + 0.7 * np.clip(-d / 40, 0, 1))
    if rayas:
        # gullies running down the slope
        H = H + rayas * np.abs(L.ruido(celda * 0.25, 3, aniso=(0.4, 2.0)))
    s = L.sombreado(H.astype(F), suave=0.6, amb=0.3, dif=0.85)
    sh = L.sombra_arrojada(H.astype(F), alcance=20, pasos=12, blando=1.0)
    v = luz * s * (0.6 + 0.4 * sh)
    if nieve is not None:
        # snow lies where the ground is high and not too steep
        ny, amp = nieve
        k = np.clip((ny - L.y) / amp + 0.4 * L.ruido(4, 2), 0, 1)
        v = v * (1 - k) + np.clip(0.75 + 0.3 * (s - 0.6), 0, 1) * k
    v = v * (1 - bruma) + color_bruma * bruma
    L.componer_borroso(v.astype(F), L.cov(d), borroso)


def piedra(L, luz, celda=2.5, hiladas=None, llagas=None, variacion=0.08):
    """A stone face's tone: granite speckle, ashlars each a little different, faint joints, and
    the streaks that rain leaves running down a wall."""
    v = luz * (1 + variacion * L.ruido(celda, 3) + 0.5 * variacion * L.ruido(celda * 0.3, 2))
    if hiladas:
        y0, paso = hiladas
        yy = L.y + 0.25 * paso * L.ruido(paso * 2, 1)
        fila = np.floor((yy - y0) / paso)
        junta = np.abs(((yy - y0) / paso) % 1 - 0.5) > 0.45
        tono = np.ones_like(v)
        if llagas:
            u = (L.x + (fila % 2) * llagas / 2 + 0.2 * llagas * np.sin(fila * 7.1)) / llagas
            col = np.floor(u)
            h = np.sin(fila * 12.9898 + col * 78.233) * 43758.5453
            tono = 1 + 0.13 * ((h - np.floor(h)) - 0.5) * 2
            junta = junta | (np.abs(u % 1 - 0.5) > 0.47)
        # each course sits a little proud: its top arris catches the sun, the joint under it is dark
        f = ((yy - y0) / paso) % 1
        v = v * tono * np.where(junta, 0.84, 1.0) * (1 + 0.05 * np.exp(-(f / 0.12) ** 2) - 0.06 * np.exp(-((1 - f) / 0.1) ** 2))
    # weathering: broad stains of damp and lichen, rain streaks from the ledges, chipped faces
    mancha = L.ruido(celda * 9, 3)
    v = v * (1 - 0.1 * np.clip(mancha, 0, None) + 0.04 * np.clip(-mancha, 0, None))
    chorreo = L.ruido(3, 3, aniso=(0.25, 5))
    v = v * (1 - 0.11 * np.clip(chorreo, 0, None))
    v = v * (1 - 0.12 * (L.ruido(celda * 0.6, 2) > 0.75))
    return v.astype(F)


def arbol(C, cx, cy, r, luz=0.32, z=0.0, alto=None):
    """A round tree: clumps of leaves lit from the sun, a trunk beneath."""
    L = C.L
    if alto:
        C.parte(L.tubo(cx, cy, cx + L.rng.uniform(-1, 1), cy + alto, r * 0.05, r * 0.08), z - r, r * 0.05, luz * 0.6)
    for _ in range(14):
        a = L.rng.uniform(0, 2 * math.pi)
        rr = r * L.rng.uniform(0.0, 0.6)
        px, py = cx + math.cos(a) * rr, cy + math.sin(a) * rr * 0.9
        q = r * L.rng.uniform(0.3, 0.55)
        d = L.circulo(px, py, q) + q * 0.35 * L.ruido(q * 0.35, 2)
        C.parte(d, z + L.rng.uniform(0, r * 0.3), q, luz * (1 + 0.3 * L.ruido(q * 0.2, 2)),
                relieve=q * 0.35 * L.ruido(q * 0.25, 2))


def chopo(C, cx, base, alto, ancho, luz=0.3, z=0.0):
    """A poplar: tall and narrow."""
    L = C.L
    d = L.elipse(cx, base - alto * 0.55, ancho / 2, alto * 0.5) + ancho * 0.15 * L.ruido(ancho * 0.2, 2)
    C.parte(d, z, ancho / 2, luz * (1 + 0.3 * L.ruido(ancho * 0.15, 2)), relieve=ancho * 0.25 * L.ruido(ancho * 0.2, 2, aniso=(1, 2)))
    C.parte(L.tubo(cx, base - alto * 0.1, cx, base, ancho * 0.06), z - 2, ancho * 0.05, luz * 0.6)


def pinar(L, xs, base, alto, luz=0.2, borroso=0.0):
    C = Cuerpo(L)
    for x in xs:
        h = alto * L.rng.uniform(0.7, 1.2)
        y = base + L.rng.uniform(-2, 2)
        pts = [(x - h * 0.22, y), (x, y - h), (x + h * 0.22, y)]
        d = L.poligono(pts) + h * 0.04 * L.ruido(h * 0.08, 2)
        C.parte(d, 0, h * 0.2, luz * (1 + 0.3 * L.ruido(h * 0.06, 2)), relieve=h * 0.08 * L.ruido(h * 0.07, 2))
    C.dibujar(sombra=False, amb=0.35, dif=0.7, borroso=borroso)


def reflejo(L, y_agua, y0, y1, fuerza=0.7, borroso_v=3.0, borroso_h=0.8, oscuro=0.85, claridad=0.0, d=None):
    """Still water from y0 to y1 mirroring what stands above y_agua, smoothed by the long exposure."""
    from scipy import ndimage
    fila0 = int(y_agua * 2)
    H = L.H
    filas = np.arange(L.H)
    src = np.clip(2 * fila0 - filas, 0, H - 1)
    espejo = L.L[src, :]
    espejo = ndimage.gaussian_filter(espejo, (borroso_v * 2, borroso_h * 2))
    v = espejo * oscuro + claridad
    # a gentle ripple that the long exposure has all but erased
    v = v * (1 + 0.03 * L.ruido(6, 2, aniso=(3, 0.3)))
    if d is None:
        d = np.maximum(y0 - L.y, L.y - y1)
    a = L.cov(d) * fuerza
    L.componer(v.astype(F), a)


def fantasma(L, x, y, alto, corrido, op=0.35, tono=0.25):
    """Someone who walked through the long exposure: a faint smear along the way."""
    from scipy import ndimage
    d = np.minimum(L.elipse(x, y - alto * 0.35, alto * 0.14, alto * 0.35), L.circulo(x, y - alto * 0.82, alto * 0.1))
    a = L.cov(d)
    a = ndimage.uniform_filter1d(a, int(max(corrido * 2, 1)), axis=1)
    a = L.desenfocar(a, 0.4)
    L.componer(np.full_like(a, tono), a * op / max(a.max(), 1e-6))


def adoquines(L, d, horizonte, xc, luz=0.6, borroso=0.0):
    """The ground of a street or square inside d, going away to `horizonte` (the eye's height):
    worn stone and dust, paler far off, the ruts of the carts running toward the distance."""
    dy = np.maximum(L.y - horizonte, 1.0)
    cerca = np.clip(dy / 110, 0, 1)
    v = luz * (0.9 + 0.1 * cerca) * (1 + 0.05 * L.ruido(8, 2) + 0.07 * cerca * L.ruido(1.2, 2))
    # flat stones, their joints closer together as they go away
    fila = 300.0 / dy
    junta = np.abs((fila + 0.1 * L.ruido(4, 1)) % 1 - 0.5) > 0.47
    v = v * np.where(junta & (dy > 25), 0.93, 1.0)
    for k in (-1, 1):
        rx = xc + k * 0.35 * dy
        v = v * (1 - 0.1 * np.exp(-((L.x - rx) / (0.05 * dy + 0.5)) ** 2))
    L.componer_borroso(v.astype(F), L.cov(d), borroso)


def intemperie(L, d, base, fuerza=1.0):
    """Age on a wall inside d: damp rising from the ground at `base`, rain streaks, stains."""
    k = np.clip(1 - (base - L.y) / 18 + 0.4 * L.ruido(5, 2), 0, 1) * 0.22
    k = k + 0.12 * np.clip(L.ruido(4, 3, aniso=(0.3, 5)), 0, 1)
    k = k + 0.08 * np.clip(L.ruido(14, 2) - 0.3, 0, 1)
    a = L.cov(d) * np.clip(k * fuerza, 0, 0.6)
    L.L = L.L * (1 - a)


def cornisa(L, x0, x1, y, alto=2.0, vuelo=3.0, luz=0.86):
    """A cornice or string course: its top catches the sun, it throws a shadow below it."""
    L.sombra_suelo(L.caja(x0, y, x1, y + alto), 1, vuelo, vuelo * 0.4, 0.45)
    L.pintar(L.caja(x0, y, x1, y + alto * 0.5), luz)
    L.pintar(L.caja(x0, y + alto * 0.5, x1, y + alto), luz * 0.62)


def hierba(L, d, luz=0.5, borroso=0.0):
    """Grass and low scrub inside d: blades standing up, tufts, a few stones."""
    v = luz * (1 + 0.12 * L.ruido(0.8, 2, aniso=(0.3, 2.5)) + 0.08 * L.ruido(5, 2))
    v = v * (1 - 0.15 * np.clip(L.ruido(3, 2), 0, 1))
    L.componer_borroso(v.astype(F), L.cov(d), borroso)
