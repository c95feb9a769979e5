"""The studio's things and the sitters: backdrop, drape, column, head-rest, carpet, and the parts
of a figure (head, neck, hands, hair, beard) that a scene joins into one body."""
import math

import numpy as np

from albumina import Cuerpo, F, bulto, cresta

PIEL = 0.7


def fondo(L, luz=0.55, cx=0.4, cy=0.35, borroso=6):
    """A painted backdrop, out of focus: brighter where the light falls, mottled by the brush."""
    r = np.hypot((L.x - L.w * cx) / L.w, (L.y - L.h * cy) / L.h)
    v = luz + 0.16 - 0.38 * r ** 1.4
    v = v + 0.035 * L.desenfocar(L.ruido(30, 3), borroso * 0.3)
    L.L = v.astype(F)


def cortina(L, x0, x1, y0, y1, luz=0.5, pliegue=9.0, semilla=0.0, recogida=None, borroso=1.2):
    """A heavy drape in folds between x0 and x1, hung from y0; `recogida` = (y, x) ties it back."""
    x, y = L.x, L.y
    u = x.copy()
    if recogida is not None:
        ry, rx = recogida
        # below the tie the folds gather toward it, then fall again
        k = np.exp(-((y - ry) / (0.35 * (y1 - y0))) ** 2)
        u = x + (rx - x) * 0.55 * k
    fase = 2 * math.pi * u / pliegue + 0.9 * L.ruido(60, 2, aniso=(0.5, 3)) + semilla
    H = pliegue * 0.45 * (np.sin(fase) + 0.3 * np.sin(2.1 * fase + 1.0)) + 0.3 * L.ruido(8, 2, aniso=(0.5, 3))
    s = L.sombreado(H.astype(F), suave=0.8, amb=0.25, dif=0.75, brillo=0.25, dureza=10)
    v = luz * s * (0.9 + 0.1 * L.ruido(5, 2))
    if recogida is not None:
        ry, rx = recogida
        d = np.maximum(L.caja(min(x0, x1), y0, max(x0, x1), y1), 0)
        # the edge of a tied-back drape curves in to the tie
        lado = 1 if x1 > x0 else -1
        borde = x1 - lado * 0.45 * abs(x1 - x0) * np.exp(-((y - ry) / (0.3 * (y1 - y0))) ** 2)
        d = np.maximum(L.caja(min(x0, x1) - 50, y0, max(x0, x1) + 50, y1), lado * (x - borde))
    else:
        d = L.caja(min(x0, x1), y0, max(x0, x1), y1)
    L.sombra_suelo(d, 5, 4, 5, 0.35)
    c = L.cov(d)
    v = L.desenfocar(v, borroso)
    L.componer(v, L.desenfocar(c, borroso * 0.5))


def columna(L, x, ytop, ancho, ybase, luz=0.7, borroso=0.8):
    """A plaster column on its plinth, fluted, with a plain capital."""
    C = Cuerpo(L)
    r = ancho / 2
    fuste = L.caja(x, ytop, x + ancho, ybase - 10)
    estrias = -0.6 * np.abs(np.sin((L.x - x) / ancho * math.pi * 7)) ** 0.5
    alb = luz * (0.95 + 0.05 * L.ruido(4, 2))
    C.parte(fuste, 0, r, alb, relieve=estrias)
    C.parte(L.caja(x - 4, ytop - 4, x + ancho + 4, ytop + 1, 1), 2, 3, luz)
    C.parte(L.caja(x - 6, ytop - 9, x + ancho + 6, ytop - 4, 0.8), 3, 4, luz * 1.02)
    C.parte(L.caja(x - 3, ytop + 1, x + ancho + 3, ytop + 4, 1), 1, 2, luz * 0.95)
    C.parte(L.caja(x - 5, ybase - 12, x + ancho + 5, ybase - 6, 1.5), 2, 3, luz * 0.95)
    C.parte(L.caja(x - 8, ybase - 6, x + ancho + 8, ybase, 0.8), 3, 4, luz * 0.9)
    L.sombra_suelo(L.caja(x - 6, ytop - 9, x + ancho + 6, ybase), 6, 3, 4, 0.3)
    C.dibujar(sombra=False, amb=0.35, dif=0.75, borroso=borroso)
    return C


def suelo(L, y0, luz=0.42, dibujo=True, borroso=1.0):
    """The studio floor or carpet, going away from the camera."""
    y = L.y
    t = np.clip((y - y0) / max(L.h - y0, 1), 0, 1)
    v = luz * (0.75 + 0.35 * t)
    if dibujo:
        # a patterned carpet in perspective
        p = (L.x - L.w / 2) / (0.4 + t) * 0.25
        q = 8.0 / (0.15 + t)
        v = v * (0.92 + 0.08 * np.sin(p) * np.sin(q))
    v = v * (0.95 + 0.05 * L.ruido(6, 2))
    d = y0 - y
    L.componer(L.desenfocar(v.astype(F), borroso), L.cov(d))


def apoyacabezas(L, x, ytop, ysuelo, luz=0.18):
    """The iron head-rest stand behind a standing sitter: its foot shows between the feet."""
    C = Cuerpo(L)
    C.parte(L.tubo(x, ytop, x, ysuelo - 6, 0.9), 0, 0.9, luz, brillo=0.3)
    for dx in (-9, 0, 9):
        C.parte(L.tubo(x, ysuelo - 7, x + dx, ysuelo - 0.8, 0.9), 0, 0.9, luz, brillo=0.3)
    C.parte(L.circulo(x, ysuelo - 7, 1.8), 0.5, 1.8, luz * 1.2, brillo=0.3)
    C.dibujar(sombra=False, amb=0.4, dif=0.8)


def hebras(L, cx, cy, paso, amp, radio):
    """Combed strands radiating from (cx, cy): hair from its parting, a beard from the mouth;
    `paso` apart where they are `radio` from it."""
    th = np.arctan2(L.x - cx, L.y - cy)
    n = round(2 * math.pi * radio / paso)
    return (amp * np.sin(th * n + 0.6 * L.ruido(paso * 12, 2)) * (0.7 + 0.3 * L.ruido(paso * 8, 1))).astype(F)


def cabeza(C, cx, cy, s, z=20.0, inclina=None, **kw):
    """A head of half-width 8*s, its neck and ears, in a slight turn (giro -1..1, + to our right),
    tilted by `inclina` radians on its neck (by default a little, toward the turn)."""
    if inclina is None:
        inclina = 0.06 * kw.get('giro', 0.0) + 0.03
    with C.L.girado(cx, cy + 12 * s, inclina):
        _cabeza(C, cx, cy, s, z, **kw)


def _cabeza(C, cx, cy, s, z=20.0, mujer=False, barba=False, bigote=False, pelo=0.12, giro=0.0,
            mirada=0.0, edad=0.0, patillas=False, piel=PIEL, calvo=0.0):
    L = C.L
    rx, ry = 7.6 * s, 10.2 * s
    t = giro * 1.6 * s  # features move toward the turn
    x, y = L.x, L.y
    # neck first, under the jaw
    C.parte(L.tubo(cx + t * 0.2, cy + 6 * s, cx, cy + 19 * s, 3.9 * s, 4.4 * s), z - 6 * s, 4 * s,
            piel * 0.95, relieve=cresta(L, [(cx - 1.8 * s, cy + 10 * s), (cx + 0.6 * s, cy + 17 * s)], 1.1 * s, 0.8 * s))
    # ears (a woman's hair of the day is smoothed down over them)
    for lado in ((-1, 1) if not mujer else ()):
        ex = cx + lado * rx * (0.98 - 0.12 * lado * giro)
        C.parte(L.elipse(ex, cy + 1.2 * s, 1.4 * s, 2.7 * s), z - 2 * s, 1.4 * s, piel * 0.85,
                relieve=bulto(L, ex, cy + 0.8 * s, 0.7 * s, 1.6 * s, -0.8 * s))
    # the face: planes of brow, sockets, nose, cheeks, mouth and chin
    fx = cx + t
    rel = (cresta(L, [(fx - 6 * s, cy - 2.2 * s), (fx - 1.2 * s, cy - 3.1 * s)], 1.3 * s, 1.0 * s)
           + cresta(L, [(fx + 1.2 * s, cy - 3.1 * s), (fx + 6 * s, cy - 2.2 * s)], 1.3 * s, 1.0 * s)
           + bulto(L, fx - 3.1 * s, cy - 0.6 * s, 2.2 * s, 1.5 * s, -2.0 * s)
           + bulto(L, fx + 3.1 * s, cy - 0.6 * s, 2.2 * s, 1.5 * s, -2.0 * s)
           + bulto(L, fx - 3.1 * s, cy - 0.5 * s, 1.2 * s, 0.8 * s, 0.9 * s)
           + bulto(L, fx + 3.1 * s, cy - 0.5 * s, 1.2 * s, 0.8 * s, 0.9 * s)
           + cresta(L, [(fx, cy - 2.2 * s), (fx + 0.35 * t, cy + 3.4 * s)], 1.0 * s, 1.9 * s)
           + bulto(L, fx + 0.4 * t, cy + 3.7 * s, 1.2 * s, 1.0 * s, 1.3 * s)
           + bulto(L, fx + 0.4 * t - 1.3 * s, cy + 4.1 * s, 0.8 * s, 0.7 * s, 0.7 * s)
           + bulto(L, fx + 0.4 * t + 1.3 * s, cy + 4.1 * s, 0.8 * s, 0.7 * s, 0.7 * s)
           + bulto(L, fx - 4.6 * s, cy + 1.4 * s, 2.4 * s, 2.0 * s, 1.0 * s)
           + bulto(L, fx + 4.6 * s, cy + 1.4 * s, 2.4 * s, 2.0 * s, 1.0 * s)
           + bulto(L, fx - 4.4 * s, cy + 4.8 * s, 1.8 * s, 2.0 * s, -0.7 * s * (1 + edad))
           + bulto(L, fx + 4.4 * s, cy + 4.8 * s, 1.8 * s, 2.0 * s, -0.7 * s * (1 + edad))
           + bulto(L, fx, cy + 5.0 * s, 0.6 * s, 0.6 * s, -0.4 * s)
           + bulto(L, fx, cy + 5.9 * s, 2.1 * s, 0.6 * s, 0.5 * s)
           + bulto(L, fx, cy + 7.1 * s, 1.9 * s, 0.75 * s, 0.8 * s)
           + bulto(L, fx, cy + 8.1 * s, 1.6 * s, 0.45 * s, -0.5 * s)
           + bulto(L, fx, cy + 9.2 * s, 2.4 * s, 1.4 * s, 1.2 * s)
           + bulto(L, fx - 6.6 * s, cy - 3.2 * s, 1.2 * s, 2 * s, -0.6 * s)
           + bulto(L, fx + 6.6 * s, cy - 3.2 * s, 1.2 * s, 2 * s, -0.6 * s)
           + bulto(L, fx, cy - 6 * s, 5 * s, 2.5 * s, 0.5 * s))
    if edad:
        rel = rel + edad * (cresta(L, [(fx - 1.6 * s, cy + 4.2 * s), (fx - 2.8 * s, cy + 7.2 * s)], 0.35 * s, 0.5 * s)
                            + cresta(L, [(fx + 1.6 * s, cy + 4.2 * s), (fx + 2.8 * s, cy + 7.2 * s)], 0.35 * s, 0.5 * s)
                            + cresta(L, [(fx - 3.5 * s, cy - 5 * s), (fx + 3.5 * s, cy - 5 * s)], 0.25 * s, -0.3 * s))
    alb = np.full((L.H, L.W), piel, F) * (1 + 0.03 * L.ruido(1.5 * s, 2))
    for lado in (-1, 1):
        ox, oy = fx + lado * 3.1 * s + mirada * 0.6 * s, cy - 0.5 * s
        # the eye: lid, white, iris and a catchlight of the one window
        blanco = np.exp(-((x - (fx + lado * 3.1 * s)) / (1.35 * s)) ** 2 - ((y - oy) / (0.6 * s)) ** 2)
        iris = np.exp(-((x - ox) / (0.85 * s)) ** 4 - ((y - oy) / (0.8 * s)) ** 4) * np.exp(-np.clip((oy - 0.45 * s - y) / (0.2 * s), 0, None) ** 2)
        parpado = np.exp(-((x - (fx + lado * 3.1 * s)) / (1.6 * s)) ** 4 - ((y - (oy - 0.62 * s)) / (0.3 * s)) ** 2)
        pliegue = np.exp(-((x - (fx + lado * 3.2 * s)) / (1.5 * s)) ** 2 - ((y - (oy - 1.15 * s)) / (0.22 * s)) ** 2)
        alb = alb * (1 + 0.15 * blanco) * (1 - 0.7 * iris) * (1 - 0.55 * parpado) * (1 - 0.25 * pliegue)
        brillo = np.exp(-((x - ox + 0.25 * s) / (0.22 * s)) ** 2 - ((y - oy + 0.25 * s) / (0.22 * s)) ** 2)
        alb = alb + 0.5 * brillo
        ceja = cresta(L, [(fx + lado * 1.3 * s, cy - 3.0 * s), (fx + lado * 3.5 * s, cy - 3.5 * s),
                          (fx + lado * 5.6 * s, cy - 2.8 * s)], 0.45 * s, 1.0)
        alb = alb * (1 - 0.55 * ceja * (0.8 + 0.2 * L.ruido(0.4 * s, 1)))
        alb = alb * (1 - 0.5 * bulto(L, fx + 0.4 * t + lado * 1.0 * s, cy + 4.6 * s, 0.45 * s, 0.3 * s, 1.0))
    labios = bulto(L, fx, cy + 6.5 * s, 2.0 * s, 1.0 * s, 1.0)
    boca = cresta(L, [(fx - 1.9 * s, cy + 6.5 * s), (fx, cy + 6.7 * s), (fx + 1.9 * s, cy + 6.5 * s)], 0.28 * s, 1.0)
    alb = alb * (1 - 0.3 * labios) * (1 - 0.5 * boca)
    C.parte(L.elipse(cx, cy, rx, ry, huevo=0.3), z, rx, alb, relieve=rel)
    # hair
    if mujer:
        # parted in the middle, smoothed down over the ears in two bands, gathered behind
        d = L.elipse(cx, cy - 0.6 * s, rx * 1.16, ry * 1.02)
        cara = L.elipse(fx, cy + 2.6 * s, rx * 0.8, ry * 0.86, huevo=0.25)
        d = np.maximum(d, -cara)
        d = np.maximum(d, y - (cy + 4.2 * s))
        lado_x = np.abs(x - fx)
        ondas = 0.25 * s * np.sin((y - cy + 0.5 * lado_x) / (0.9 * s)) + hebras(L, fx, cy - 12 * s, 0.45 * s, 0.18 * s, 10 * s)
        raya = cresta(L, [(fx, cy - 11 * s), (fx, cy - 6 * s)], 0.35 * s, -1.2 * s)
        C.parte(d, z + 0.6 * s, rx * 1.05, pelo * (1 + 0.3 * L.ruido(0.5 * s, 2)), relieve=ondas + raya, brillo=0.5, borde=0.5 * s)
    else:
        # the hair frames the face: over the crown, down the temples to the ears
        d = L.elipse(cx - giro * 0.4 * s, cy - 1.6 * s, rx * 1.1, ry * 1.0)
        cara = L.elipse(fx, cy + 2.2 * s + calvo * 1.5 * s, rx * 0.84, ry * 0.9, huevo=0.2)
        d = np.maximum(d, -cara)
        d = np.maximum(d, y - (cy + (4.5 if patillas else 1.0) * s))
        raya_x = cx - 2.5 * s
        peinado = np.sin((y - cy) / (0.45 * s) + 0.9 * np.abs(x - raya_x) / s * 0.35 + 0.6 * L.ruido(1.5 * s, 1))
        mechones = hebras(L, raya_x, cy - 12 * s, 0.55 * s, 0.25 * s, 10 * s) + 0.02 * s * peinado + cresta(
            L, [(cx - 2.5 * s, cy - 11 * s), (cx - 2 * s, cy - 7 * s)], 0.4 * s, -0.6 * s) + \
            bulto(L, cx - 2 * s, cy - 9 * s, 6 * s, 3 * s, 1.5 * s)
        C.parte(d, z + 0.8 * s, rx * 1.05, pelo * 1.6 * (1 + 0.25 * L.ruido(0.45 * s, 2, aniso=(0.4, 2.0))), relieve=mechones, brillo=0.6, borde=0.6 * s, rizo=0.22 * s * L.ruido(0.9 * s, 2))
    if barba:
        # a full beard along the jaw, the cheeks clear above it, rough at its edges
        d = L.elipse(cx + t * 0.4, cy + 5.2 * s, rx * 1.0, 9.4 * s, huevo=0.35)
        # its upper edge runs from the sideburn down across the cheek to the corner of the mouth
        mejilla = (cy + 1.0 * s + 5.0 * s * np.clip(1 - np.abs(x - fx) / (rx * 0.95), 0, 1) ** 1.3) - y
        d = np.maximum(d, mejilla)
        rizo = 0.3 * s * L.ruido(0.8 * s, 2) + hebras(L, fx, cy + 1 * s, 0.5 * s, 0.3 * s, 9 * s) + bulto(L, fx, cy + 11 * s, 5 * s, 4 * s, 1.5 * s)
        C.parte(d, z + 0.6 * s, rx * 0.8, pelo * 2.2 * (1 + 0.4 * L.ruido(0.35 * s, 2)), relieve=rizo, brillo=0.35, borde=0.9 * s, rizo=0.25 * s * L.ruido(0.8 * s, 2))
    if bigote or barba:
        for lado in (-1, 1):
            C.parte(L.trazo([(fx + 0.4 * t, cy + 5.1 * s), (fx + 0.4 * t + lado * 2.3 * s, cy + 5.5 * s),
                             (fx + 0.4 * t + lado * 3.6 * s, cy + 6.6 * s)], 0.95 * s, 0.45 * s),
                    z + rx + 1.2 * s, 0.9 * s, pelo * 1.1, relieve=0.2 * s * L.ruido(0.3 * s, 1), brillo=0.25)


def mano(C, cx, cy, s, angulo=0.0, z=30.0, piel=PIEL, abierta=0.0, cerrada=False):
    """A hand of length about 9*s at (cx, cy), pointing along `angulo` (0 = right, radians):
    the palm, four fingers side by side and the thumb; `cerrada` curls the fingers into a fist."""
    L = C.L
    ca, sa = math.cos(angulo), math.sin(angulo)

    def p(u, v):
        return (cx + u * ca - v * sa, cy + u * sa + v * ca)

    a, b = p(0, 0), p(4 * s, 0)
    C.parte(L.tubo(a[0], a[1], b[0], b[1], 2.2 * s, 2.4 * s), z, 2.2 * s, piel)
    for i, v in enumerate((-1.6, -0.55, 0.55, 1.6)):
        largo = (3.6, 4.2, 4.0, 3.2)[i] * s * (0.35 if cerrada else 1)
        q0, q1 = p(4.6 * s, v * s), p(4.6 * s + largo, v * s * (1 + abierta))
        C.parte(L.tubo(q0[0], q0[1], q1[0], q1[1], 0.56 * s, 0.46 * s), z + 0.4 * s + 0.15 * s * (i % 2), 0.55 * s, piel * 0.98,
                relieve=bulto(L, *p(4.8 * s, v * s), 0.5 * s, 0.5 * s, 0.3 * s))
    t0, t1 = p(1.5 * s, -2.0 * s), p(4.5 * s, -3.3 * s)
    C.parte(L.tubo(t0[0], t0[1], t1[0], t1[1], 0.85 * s, 0.6 * s), z + 0.8 * s, 0.8 * s, piel * 0.97)


def pliegues(L, lineas, ancho, amp):
    """Folds of cloth: ridges (amp > 0) and creases (amp < 0) along the given polylines."""
    r = np.zeros((L.H, L.W), F)
    for i, pts in enumerate(lineas):
        r += cresta(L, pts, ancho, amp if i % 2 == 0 else -amp * 0.7)
    return r


def pliegues_azar(L, caja, n, direccion, largo, ancho, amp):
    """Folds scattered over a box (x0, y0, x1, y1), running along `direccion` (radians)."""
    x0, y0, x1, y1 = caja
    lineas = []
    for _ in range(n):
        px, py = L.rng.uniform(x0, x1), L.rng.uniform(y0, y1)
        a = direccion + L.rng.uniform(-0.35, 0.35)
        lg = largo * L.rng.uniform(0.6, 1.2)
        curva = L.rng.uniform(-0.2, 0.2)
        pts = [(px + math.cos(a + curva * k) * lg * k / 3, py + math.sin(a + curva * k) * lg * k / 3) for k in range(4)]
        lineas.append(pts)
    return pliegues(L, lineas, ancho, amp)
