"""The studio's things and the sitters: backdrop, drape, column, head-rest, carpet, and the parts
of a figure (head, neck, hands, hair, beard) that a scene joins into one body."""
import math

import numpy as np

from albumina import Cuerpo, F, bulto, cresta
from rostro import cabeza3d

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


def cabeza(C, cx, cy, s, z=20.0, inclina=None, piel=PIEL, **kw):
    """A head of half-width about 7*s with its neck (rostro.py), turned by giro (-1..1, + to our
    right), tilted by `inclina` radians on its neck (by default a little, toward the turn)."""
    if inclina is None:
        inclina = 0.06 * kw.get('giro', 0.0) + 0.03
    with C.L.girado(cx, cy + 12 * s, inclina):
        cabeza3d(C, cx, cy, s, z=z, piel=piel, **kw)


def mano(C, cx, cy, s, angulo=0.0, z=30.0, piel=PIEL, abierta=0.0, cerrada=False):
    """A hand of length about 9*s at (cx, cy), pointing along `angulo` (0 = right, radians): the
    back of the hand with its knuckles, four jointed fingers and the thumb, their outline a little
    soft from the long exposure; `cerrada` curls the fingers into a fist."""
    L = C.L
    ca, sa = math.cos(angulo), math.sin(angulo)

    def p(u, v):
        return (cx + u * ca - v * sa, cy + u * sa + v * ca)

    def dedo(pts, r0, r1, zz, tono):
        d = L.trazo(pts, r0, r1)
        # the fingers part in a dark line where one lies against the next
        alb = tono * (1 - 0.32 * np.exp(-(d / (0.32 * s)) ** 2))
        C.parte(d, zz, r0, alb, borde=0.3 * s)

    # the back of the hand, wider across the knuckles than at the wrist
    a, b = p(0, 0), p(3.9 * s, 0.1 * s)
    nudillos = sum(bulto(L, *p(3.9 * s, v * s), 0.45 * s, 0.45 * s, 0.3 * s) for v in (-1.3, -0.45, 0.4, 1.2))
    tendones = sum(cresta(L, [p(0.6 * s, v * 0.4 * s), p(3.7 * s, v * s)], 0.18 * s, 0.12 * s) for v in (-1.1, -0.4, 0.4, 1.1))
    C.parte(L.tubo(a[0], a[1], b[0], b[1], 1.55 * s, 2.05 * s), z, 1.8 * s, piel * (1 + 0.04 * L.ruido(1.5, 1)),
            relieve=nudillos + tendones, borde=0.35 * s)
    # four fingers, each in two joints, the tips curled in (a fist closes them right back)
    for i, v in enumerate((-1.3, -0.45, 0.4, 1.2)):
        largo = (3.1, 3.7, 3.5, 2.7)[i] * s
        v0 = v * s
        if cerrada:
            pts = [p(3.8 * s, v0), p(4.8 * s, v0 * 1.02 + 0.3 * s), p(4.4 * s, v0 * 1.02 + 1.1 * s)]
        else:
            k = 1 + 0.15 * abierta
            pts = [p(3.9 * s, v0), p(3.9 * s + largo * 0.55, v0 * 1.05 * k), p(3.9 * s + largo * 0.95, v0 * 1.05 * k + 0.45 * s)]
        dedo(pts, 0.62 * s, 0.48 * s, z + 0.5 * s + 0.12 * s * (i % 2), piel * 0.97)
    # the thumb from the heel of the hand, lying along the first finger
    dedo([p(0.9 * s, -1.4 * s), p(2.8 * s, -2.3 * s), p(4.2 * s, -2.1 * s)], 0.8 * s, 0.55 * s, z + 0.9 * s, piel * 0.95)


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
