#!/usr/bin/env python3
"""Draws the photograph album's pictures as SVG files (assets/fotos/).

Each photograph is composed by hand below, scene by scene, in the tones of an albumen print:
sepia from dark umber to cream, a vignette that darkens the corners, the grain of the paper,
foxing and a few fine scratches. A seeded random generator places the grain, so running the
script again writes the same files. Only what Qt's SVG renderer draws is used (SVG Tiny 1.2:
paths, basic shapes, gradients, opacity, text).

    python3 tools/grabados/fotos.py        # from the repository's folder
"""
import math
import os
import random

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'fotos')

OSCURO = (34, 22, 12)
MEDIO = (132, 98, 62)
CLARO = (238, 224, 192)


def tono(v, alfa=None):
    """A sepia tone: 0 the darkest umber, 1 the cream of the highlights."""
    v = max(0.0, min(1.0, v))
    if v < 0.5:
        a, b, t = OSCURO, MEDIO, v / 0.5
    else:
        a, b, t = MEDIO, CLARO, (v - 0.5) / 0.5
    c = tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))
    return '#%02x%02x%02x' % c


class Lamina:
    def __init__(self, ancho, alto, semilla):
        self.w, self.h = ancho, alto
        self.rnd = random.Random(semilla)
        self.defs = []
        self.cuerpo = []
        self.n = 0
        # The paper itself, beneath whatever the scene leaves uncovered.
        self.rect(0, 0, ancho, alto, tono(0.62))

    def id(self, base):
        self.n += 1
        return '%s%d' % (base, self.n)

    def lineal(self, paradas, x1, y1, x2, y2):
        i = self.id('l')
        s = ''.join('<stop offset="%.3f" stop-color="%s" stop-opacity="%.3f"/>' % (o, c, a) for o, c, a in paradas)
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f">%s</linearGradient>'
                         % (i, x1, y1, x2, y2, s))
        return 'url(#%s)' % i

    def radial(self, paradas, cx, cy, r):
        i = self.id('r')
        s = ''.join('<stop offset="%.3f" stop-color="%s" stop-opacity="%.3f"/>' % (o, c, a) for o, c, a in paradas)
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%.1f" cy="%.1f" r="%.1f">%s</radialGradient>'
                         % (i, cx, cy, r, s))
        return 'url(#%s)' % i

    def add(self, s):
        self.cuerpo.append(s)

    def path(self, d, fill='none', stroke=None, sw=1.0, op=1.0, extra=''):
        st = ' stroke="%s" stroke-width="%.2f" stroke-linecap="round" stroke-linejoin="round"' % (stroke, sw) if stroke else ''
        o = ' opacity="%.3f"' % op if op < 1 else ''
        self.add('<path d="%s" fill="%s"%s%s%s/>' % (d, fill, st, o, extra))

    def rect(self, x, y, w, h, fill, op=1.0):
        o = ' opacity="%.3f"' % op if op < 1 else ''
        self.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"%s/>' % (x, y, w, h, fill, o))

    def elipse(self, cx, cy, rx, ry, fill, op=1.0, stroke=None, sw=1.0):
        o = ' opacity="%.3f"' % op if op < 1 else ''
        st = ' stroke="%s" stroke-width="%.2f"' % (stroke, sw) if stroke else ''
        self.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"%s%s/>' % (cx, cy, rx, ry, fill, o, st))

    # --- the print's surface -----------------------------------------------------------------
    def rayado(self, x0, y0, x1, y1, paso, angulo, color, op, sw=0.5):
        """Engraver's hatching over a rectangle."""
        d = []
        ca, sa = math.cos(angulo), math.sin(angulo)
        diag = math.hypot(x1 - x0, y1 - y0)
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        k = -diag
        while k < diag:
            ax, ay = cx + k * -sa - diag * ca, cy + k * ca - diag * sa
            bx, by = cx + k * -sa + diag * ca, cy + k * ca + diag * sa
            d.append('M%.1f,%.1fL%.1f,%.1f' % (ax, ay, bx, by))
            k += paso
        self.add('<g opacity="%.3f"><path d="%s" stroke="%s" stroke-width="%.2f" fill="none"/></g>' % (op, ''.join(d), color, sw))

    def acabado(self, viñeta=0.55, manchas=5, rayas=3, grano=None):
        w, h, r = self.w, self.h, self.rnd
        # An albumen print never reaches pure black or white: the light falls from the upper
        # left, the shadows are lifted and everything is a little soft.
        self.rect(0, 0, w, h, self.lineal([(0, tono(1), 0.22), (0.55, tono(0.8), 0.06), (1, tono(0.3), 0.18)], 0, 0, w, h))
        self.rect(0, 0, w, h, tono(0.75), 0.12)
        # Vignette: the corners of an old print go dark and warm.
        self.rect(0, 0, w, h, self.radial([(0, tono(0.2), 0), (0.62, tono(0.2), 0), (1, tono(0.05), viñeta)],
                                          w / 2, h / 2, math.hypot(w, h) / 2))
        # Grain of the paper.
        n = grano if grano is not None else int(w * h / 28)
        claros, oscuros = [], []
        for _ in range(n):
            x, y = r.uniform(0, w), r.uniform(0, h)
            s = r.uniform(0.35, 0.9)
            (claros if r.random() < 0.5 else oscuros).append('M%.1f,%.1fh%.1fv%.1fh-%.1fz' % (x, y, s, s, s))
        self.add('<path d="%s" fill="%s" opacity="0.16"/>' % (''.join(claros), tono(1)))
        self.add('<path d="%s" fill="%s" opacity="0.13"/>' % (''.join(oscuros), tono(0)))
        # Foxing.
        for _ in range(manchas):
            x, y, rr = r.uniform(0, w), r.uniform(0, h), r.uniform(1.5, 6)
            self.elipse(x, y, rr, rr * r.uniform(0.6, 1), self.radial(
                [(0, '#6b4a22', 0.45), (1, '#6b4a22', 0)], x, y, rr), 1)
        # Fine scratches on the emulsion.
        for _ in range(rayas):
            x, y = r.uniform(0, w), r.uniform(0, h)
            dx, dy = r.uniform(-40, 40), r.uniform(-60, 60)
            self.path('M%.1f,%.1fq%.1f,%.1f %.1f,%.1f' % (x, y, dx / 2 + r.uniform(-6, 6), dy / 2, dx, dy),
                      stroke=tono(1), sw=0.45, op=0.35)

    def marco_ovalado(self, cx, cy, rx, ry, carton=0.86):
        """A carte-de-visite mount: cream card with an oval window and a gilt line around it."""
        w, h = self.w, self.h
        k = 0.5523
        oval = ('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f '
                'C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z') % (
            cx, cy - ry, cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy,
            cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry,
            cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy,
            cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry)
        card = self.lineal([(0, tono(carton + 0.06), 1), (1, tono(carton - 0.06), 1)], 0, 0, w, h)
        self.add('<path fill-rule="evenodd" d="M0,0H%d V%d H0Z %s" fill="%s"/>' % (w, h, oval, card))
        self.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="none" stroke="#8c6a32" stroke-width="1.6"/>' % (cx, cy, rx + 2, ry + 2))
        self.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="none" stroke="#e9d49a" stroke-width="0.7"/>' % (cx, cy, rx + 3.3, ry + 3.3))
        self.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="none" stroke="%s" stroke-width="1.2" opacity="0.5"/>' % (cx, cy, rx, ry, tono(0.1)))

    def svg(self, comentario):
        return ('<?xml version="1.0" encoding="UTF-8"?>\n<!-- %s\n     Dibujada por tools/grabados/fotos.py. -->\n'
                '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '<defs>%s</defs>\n%s\n</svg>\n') % (comentario, self.w, self.h, self.w, self.h, ''.join(self.defs), '\n'.join(self.cuerpo))


# --- figures ---------------------------------------------------------------------------------
def fondo_estudio(L, luz=0.62):
    w, h = L.w, L.h
    L.rect(0, 0, w, h, L.radial([(0, tono(luz + 0.12), 1), (0.7, tono(luz - 0.08), 1), (1, tono(luz - 0.25), 1)], w * 0.42, h * 0.35, max(w, h) * 0.8))


def cortinaje(L, x, y0, y1, ancho, lado=1):
    """A studio drape falling in folds at one side."""
    pliegues = 5
    for i in range(pliegues):
        xi = x + lado * i * ancho / pliegues
        v = 0.28 + 0.1 * (i % 2)
        L.path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1fZ' % (
            xi, y0, xi + lado * 6, y0 + (y1 - y0) * 0.3, xi - lado * 4, y0 + (y1 - y0) * 0.7, xi + lado * 3, y1,
            xi + lado * (ancho / pliegues + 3), y1, xi + lado * (ancho / pliegues - 3), y0 + (y1 - y0) * 0.6,
            xi + lado * (ancho / pliegues + 5), y0 + (y1 - y0) * 0.3, xi + lado * ancho / pliegues, y0),
            fill=tono(v), op=0.9)


def columna(L, x, y, ancho, alto):
    L.rect(x, y, ancho, alto, L.lineal([(0, tono(0.45), 1), (0.4, tono(0.78), 1), (1, tono(0.35), 1)], x, 0, x + ancho, 0))
    L.rect(x - 3, y - 6, ancho + 6, 6, tono(0.7))
    L.rect(x - 5, y + alto - 7, ancho + 10, 7, tono(0.55))
    for i in range(1, 4):
        L.path('M%.1f,%.1fV%.1f' % (x + i * ancho / 4, y, y + alto), stroke=tono(0.4), sw=0.6, op=0.6)


def cabeza(L, cx, cy, esc, mujer=False, barba=False, bigote=True, edad=0.0, pelo=0.14, mirada=0):
    """A head and neck in three-quarter light, seen almost from the front."""
    s = esc
    piel = L.radial([(0, tono(0.86 - edad * 0.05), 1), (0.6, tono(0.7), 1), (1, tono(0.45), 1)], cx - 4 * s, cy - 6 * s, 30 * s)
    # neck
    L.path('M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1fZ' % (cx - 9 * s, cy + 18 * s, cx - 10 * s, cy + 36 * s, cx + 10 * s, cy + 36 * s, cx + 9 * s, cy + 18 * s), fill=tono(0.55))
    if mujer:
        # hair parted in the middle, drawn down over the ears to a knot behind
        L.elipse(cx, cy - 6 * s, 23 * s, 25 * s, tono(pelo))
        L.elipse(cx + 18 * s, cy + 8 * s, 9 * s, 11 * s, tono(pelo + 0.03))
        L.elipse(cx - 18 * s, cy + 8 * s, 9 * s, 11 * s, tono(pelo + 0.03))
    else:
        L.path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z' % (
            cx - 22 * s, cy + 2 * s, cx - 26 * s, cy - 30 * s, cx + 12 * s, cy - 40 * s, cx + 23 * s, cy - 14 * s,
            cx + 25 * s, cy - 4 * s, cx + 22 * s, cy + 4 * s, cx - 22 * s, cy + 2 * s), fill=tono(pelo))
    # face
    L.elipse(cx, cy, 17 * s, 23 * s, piel)
    # ears
    if not mujer:
        L.elipse(cx - 17.5 * s, cy + 1 * s, 3 * s, 6 * s, tono(0.55))
        L.elipse(cx + 17.5 * s, cy + 1 * s, 3 * s, 6 * s, tono(0.5))
    # shadow side of the face
    L.path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1fZ' % (
        cx + 6 * s, cy - 22 * s, cx + 19 * s, cy - 14 * s, cx + 19 * s, cy + 14 * s, cx + 4 * s, cy + 23 * s,
        cx + 13 * s, cy + 10 * s, cx + 14 * s, cy - 10 * s, cx + 6 * s, cy - 22 * s), fill=tono(0.3), op=0.35)
    if mujer:
        L.path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f' % (cx, cy - 30 * s, cx - 10 * s, cy - 26 * s, cx - 18 * s, cy - 16 * s, cx - 18 * s, cy - 2 * s), fill=tono(pelo), stroke=tono(pelo), sw=6 * s)
        L.path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f' % (cx, cy - 30 * s, cx + 10 * s, cy - 26 * s, cx + 18 * s, cy - 16 * s, cx + 18 * s, cy - 2 * s), fill=tono(pelo), stroke=tono(pelo), sw=6 * s)
        L.path('M%.1f,%.1fV%.1f' % (cx, cy - 30 * s, cy - 21 * s), stroke=tono(0.55), sw=0.8 * s)
    else:
        # the forelock falling over the brow
        L.path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1fZ' % (
            cx - 17 * s, cy - 8 * s, cx - 16 * s, cy - 26 * s, cx + 4 * s, cy - 30 * s, cx + 17 * s, cy - 14 * s,
            cx + 6 * s, cy - 22 * s, cx - 6 * s, cy - 18 * s, cx - 17 * s, cy - 8 * s), fill=tono(pelo))
    # brows, eyes, nose, mouth
    for lado in (-1, 1):
        ex = cx + lado * 7 * s + mirada * s
        L.path('M%.1f,%.1fq%.1f,%.1f %.1f,0' % (ex - 5 * s, cy - 6 * s, 5 * s, -3 * s, 10 * s), stroke=tono(pelo + 0.05), sw=1.5 * s)
        L.elipse(ex, cy - 1.5 * s, 3.2 * s, 1.6 * s, tono(0.74))
        L.elipse(ex + 0.4 * s, cy - 1.5 * s, 1.4 * s, 1.4 * s, tono(0.16))
        L.path('M%.1f,%.1fq%.1f,%.1f %.1f,0' % (ex - 4 * s, cy - 2.8 * s, 4 * s, -1.8 * s, 8 * s), stroke=tono(0.25), sw=0.8 * s)
    L.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (cx + 1 * s, cy - 2 * s, cx + 4 * s, cy + 7 * s, cx + 3 * s, cy + 9 * s, cx, cy + 10.5 * s, cx - 3 * s, cy + 9 * s), stroke=tono(0.35), sw=1.0 * s)
    if bigote and not mujer:
        L.path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1fZ' % (
            cx - 9 * s, cy + 15 * s, cx - 5 * s, cy + 11 * s, cx + 5 * s, cy + 11 * s, cx + 9 * s, cy + 15 * s,
            cx + 4 * s, cy + 13.5 * s, cx - 4 * s, cy + 13.5 * s, cx - 9 * s, cy + 15 * s), fill=tono(pelo))
    L.path('M%.1f,%.1fq%.1f,%.1f %.1f,0' % (cx - 5 * s, cy + 16 * s, 5 * s, 1.6 * s, 10 * s), stroke=tono(0.3 if mujer else 0.25), sw=1.1 * s)
    if barba and not mujer:
        L.path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1fZ' % (
            cx - 16 * s, cy + 4 * s, cx - 15 * s, cy + 24 * s, cx - 6 * s, cy + 31 * s, cx, cy + 31 * s,
            cx + 6 * s, cy + 31 * s, cx + 15 * s, cy + 24 * s, cx + 16 * s, cy + 4 * s,
            cx + 10 * s, cy + 20 * s, cx - 10 * s, cy + 20 * s, cx - 16 * s, cy + 4 * s), fill=tono(pelo + 0.04))


def busto(L, cx, cy, esc, mujer=False, traje=0.12, **kw):
    """Shoulders and dress, then the head on top of them."""
    s = esc
    # shoulders
    L.path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1fZ' % (
        cx - 70 * s, cy + 140 * s, cx - 66 * s, cy + 60 * s, cx - 40 * s, cy + 38 * s, cx, cy + 34 * s,
        cx, cy + 34 * s, cx + 40 * s, cy + 38 * s, cx + 66 * s, cy + 60 * s, cx + 70 * s, cy + 140 * s),
        fill=L.lineal([(0, tono(traje + 0.14), 1), (1, tono(traje), 1)], cx - 60 * s, 0, cx + 60 * s, 0))
    if mujer:
        # lace collar and a brooch
        L.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1fZ' % (
            cx - 28 * s, cy + 38 * s, cx, cy + 66 * s, cx + 28 * s, cy + 38 * s, cx, cy + 46 * s, cx - 28 * s, cy + 38 * s), fill=tono(0.9))
        for i in range(9):
            a = math.pi * (0.15 + 0.7 * i / 8)
            L.elipse(cx - math.cos(a) * 26 * s, cy + 40 * s + math.sin(a) * 17 * s, 2.3 * s, 2.3 * s, tono(0.95), op=0.9)
        L.elipse(cx, cy + 52 * s, 4.5 * s, 5.5 * s, tono(0.25), stroke=tono(0.8), sw=1 * s)
        # folds of the bodice
        for i in (-1, 1):
            L.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (cx + i * 14 * s, cy + 70 * s, cx + i * 18 * s, cy + 100 * s, cx + i * 12 * s, cy + 140 * s), stroke=tono(traje + 0.25), sw=1.2 * s, op=0.7)
    else:
        # shirt front, cravat, lapels of the frock coat
        L.path('M%.1f,%.1f L%.1f,%.1f L%.1f,%.1fZ' % (cx - 15 * s, cy + 34 * s, cx, cy + 100 * s, cx + 15 * s, cy + 34 * s), fill=tono(0.93))
        L.path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1fZ' % (
            cx - 13 * s, cy + 38 * s, cx - 4 * s, cy + 48 * s, cx + 4 * s, cy + 48 * s, cx + 13 * s, cy + 38 * s,
            cx + 6 * s, cy + 56 * s, cx - 6 * s, cy + 56 * s, cx - 13 * s, cy + 38 * s), fill=tono(0.08))
        L.path('M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1fZ' % (cx - 17 * s, cy + 36 * s, cx - 4 * s, cy + 104 * s, cx - 14 * s, cy + 104 * s, cx - 34 * s, cy + 48 * s), fill=tono(traje + 0.2))
        L.path('M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1fZ' % (cx + 17 * s, cy + 36 * s, cx + 4 * s, cy + 104 * s, cx + 14 * s, cy + 104 * s, cx + 34 * s, cy + 48 * s), fill=tono(traje + 0.06))
        L.elipse(cx, cy + 112 * s, 2 * s, 2 * s, tono(0.5))
        L.elipse(cx, cy + 128 * s, 2 * s, 2 * s, tono(0.45))
    cabeza(L, cx, cy, s, mujer=mujer, **kw)


def arboles(L, xs, y, alto, tono_v=0.3, chopo=True):
    for x in xs:
        if chopo:
            L.path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1fZ' % (
                x, y, x - alto * 0.13, y - alto * 0.4, x - alto * 0.06, y - alto * 0.85, x, y - alto,
                x + alto * 0.07, y - alto * 0.85, x + alto * 0.13, y - alto * 0.4, x, y), fill=tono(tono_v), op=0.95)
        else:
            r = alto * 0.4
            L.elipse(x, y - alto * 0.6, r, r * 0.85, tono(tono_v))
            L.elipse(x - r * 0.4, y - alto * 0.7, r * 0.6, r * 0.5, tono(tono_v + 0.08), op=0.7)
            L.path('M%.1f,%.1fV%.1f' % (x, y, y - alto * 0.3), stroke=tono(tono_v - 0.1), sw=alto * 0.06)


def pinos(L, xs, y, alto, v=0.22):
    for x in xs:
        a = alto * L.rnd.uniform(0.75, 1.15)
        L.path('M%.1f,%.1fL%.1f,%.1fL%.1f,%.1fZ' % (x - a * 0.22, y, x, y - a, x + a * 0.22, y), fill=tono(v + L.rnd.uniform(-0.04, 0.04)))


def cielo(L, y1, arriba=0.9, abajo=0.78):
    L.rect(0, 0, L.w, y1 + 2, L.lineal([(0, tono(arriba), 1), (1, tono(abajo), 1)], 0, 0, 0, y1))


def nubes(L, n, y0, y1):
    for _ in range(n):
        x, y = L.rnd.uniform(0, L.w), L.rnd.uniform(y0, y1)
        for k in range(4):
            L.elipse(x + k * 9, y + L.rnd.uniform(-3, 3), L.rnd.uniform(10, 18), L.rnd.uniform(4, 7), tono(0.97), op=0.45)


# --- the fifteen photographs -------------------------------------------------------------------
def foto_00():
    L = Lamina(300, 414, 100)
    fondo_estudio(L, 0.6)
    cortinaje(L, 300, 0, 414, 70, -1)
    busto(L, 150, 175, 1.55, traje=0.1, barba=True, pelo=0.12)
    L.acabado(0.5)
    L.marco_ovalado(150, 205, 122, 168)
    L.add('<text x="150" y="398" text-anchor="middle" font-family="EB Garamond" font-style="italic" font-size="11" fill="#6b4a28">Oronda, 1862</text>')
    return L, 'Retrato de Ortavel a los treinta y cinco años, en su cartón ovalado.'


def figura_de_pie(L, cx, suelo, alto, traje=0.12):
    s = alto / 300.0
    # legs and trousers
    L.path('M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1fZ' % (
        cx - 22 * s, suelo - 140 * s, cx - 20 * s, suelo - 4 * s, cx - 4 * s, suelo - 4 * s, cx, suelo - 110 * s,
        cx + 6 * s, suelo - 4 * s, cx + 22 * s, suelo - 140 * s), fill=tono(traje + 0.1))
    L.elipse(cx - 12 * s, suelo - 3 * s, 12 * s, 4 * s, tono(0.05))
    L.elipse(cx + 14 * s, suelo - 3 * s, 12 * s, 4 * s, tono(0.05))
    # frock coat
    L.path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f L%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1fZ' % (
        cx - 34 * s, suelo - 245 * s, cx - 40 * s, suelo - 200 * s, cx - 32 * s, suelo - 150 * s, cx - 30 * s, suelo - 112 * s,
        cx + 30 * s, suelo - 112 * s, cx + 32 * s, suelo - 150 * s, cx + 40 * s, suelo - 200 * s, cx + 34 * s, suelo - 245 * s,
        cx, suelo - 252 * s), fill=L.lineal([(0, tono(traje + 0.15), 1), (1, tono(traje), 1)], cx - 30 * s, 0, cx + 30 * s, 0))
    L.path('M%.1f,%.1fL%.1f,%.1fL%.1f,%.1fZ' % (cx - 8 * s, suelo - 250 * s, cx, suelo - 205 * s, cx + 8 * s, suelo - 250 * s), fill=tono(0.92))
    L.path('M%.1f,%.1fL%.1f,%.1f' % (cx - 6 * s, suelo - 246 * s, cx + 6 * s, suelo - 246 * s), stroke=tono(0.05), sw=3 * s)
    # arms: one resting on the column, one holding the hat
    L.path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f' % (cx + 30 * s, suelo - 240 * s, cx + 46 * s, suelo - 210 * s, cx + 50 * s, suelo - 180 * s, cx + 58 * s, suelo - 172 * s), stroke=tono(traje + 0.05), sw=16 * s)
    L.path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f' % (cx - 30 * s, suelo - 240 * s, cx - 40 * s, suelo - 200 * s, cx - 36 * s, suelo - 165 * s, cx - 30 * s, suelo - 150 * s), stroke=tono(traje + 0.12), sw=15 * s)
    L.elipse(cx - 30 * s, suelo - 146 * s, 6 * s, 5 * s, tono(0.72))
    L.path('M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1fZ' % (cx - 44 * s, suelo - 150 * s, cx - 40 * s, suelo - 110 * s, cx - 18 * s, suelo - 110 * s, cx - 20 * s, suelo - 150 * s), fill=tono(0.06))
    L.elipse(cx - 30 * s, suelo - 150 * s, 16 * s, 4 * s, tono(0.1))
    cabeza(L, cx, suelo - 275 * s, 0.95 * s, barba=False, bigote=True, pelo=0.13)


def foto_01():
    L = Lamina(143, 300, 101)
    fondo_estudio(L, 0.66)
    L.rect(0, 250, 143, 50, L.lineal([(0, tono(0.5), 1), (1, tono(0.35), 1)], 0, 250, 0, 300))
    for i in range(6):
        L.path('M%d,250 L%d,300' % (i * 30 - 10, i * 34 - 40), stroke=tono(0.3), sw=0.6, op=0.6)
    columna(L, 98, 140, 26, 112)
    figura_de_pie(L, 64, 262, 240)
    L.acabado(0.6, manchas=3)
    return L, 'Ortavel a los diecinueve años, de pie junto a una columna de estudio, recién llegado a la corte (1846).'


def foto_02():
    L = Lamina(183, 300, 102)
    fondo_estudio(L, 0.58)
    cortinaje(L, 0, 0, 300, 46, 1)
    # table with a cloth and books
    L.path('M108,188 L183,188 L183,300 L112,300Z', fill=tono(0.32))
    L.path('M104,184 Q140,176 183,182 L183,230 Q150,240 106,226Z', fill=tono(0.55))
    for i in range(5):
        L.path('M%d,186 Q%d,210 %d,232' % (112 + i * 15, 116 + i * 15, 110 + i * 15), stroke=tono(0.42), sw=1, op=0.7)
    L.rect(128, 166, 40, 9, tono(0.22)); L.rect(131, 157, 34, 9, tono(0.4)); L.rect(126, 175, 44, 7, tono(0.75))
    # chair back
    L.path('M34,150 Q30,110 46,98 L52,98 Q44,130 48,160Z', fill=tono(0.18))
    # seated figure: the elbow on the table, the head on the hand
    L.path('M50,300 C46,250 50,200 62,172 C78,160 110,160 122,176 C130,200 128,250 130,300Z', fill=L.lineal([(0, tono(0.22), 1), (1, tono(0.08), 1)], 50, 0, 130, 0))
    L.path('M68,174 L90,238 L112,174Z', fill=tono(0.9))
    L.path('M80,178 Q90,188 100,178 Q96,196 90,200 Q84,196 80,178Z', fill=tono(0.06))
    L.path('M116,178 C132,184 136,176 132,150 L124,132', stroke=tono(0.16), sw=13)
    L.elipse(122, 130, 7, 6, tono(0.74))
    cabeza(L, 102, 126, 0.95, barba=True, pelo=0.1, mirada=-1)
    L.acabado(0.55)
    return L, 'Ortavel sentado, la mejilla en la mano, junto a una mesa con libros (hacia 1858).'


def foto_03():
    L = Lamina(197, 300, 103)
    fondo_estudio(L, 0.7)
    busto(L, 98, 118, 1.1, mujer=True, traje=0.14, pelo=0.1)
    L.acabado(0.45)
    L.marco_ovalado(98, 145, 82, 120, carton=0.84)
    return L, 'Oralda Ferrán el año de su boda (1855), en un cartón ovalado.'


def foto_04():
    L = Lamina(244, 300, 104)
    fondo_estudio(L, 0.55)
    columna(L, 20, 120, 30, 180)
    # an armchair and the shawl over her shoulders
    L.path('M60,300 L64,160 Q122,130 184,160 L190,300Z', fill=tono(0.25))
    busto(L, 124, 118, 1.05, mujer=True, traje=0.2, pelo=0.25, edad=1)
    L.path('M58,200 Q124,150 192,200 L200,230 Q124,190 50,232Z', fill=tono(0.42), op=0.9)
    for i in range(12):
        L.path('M%d,%d l-2,12' % (56 + i * 12, 226 - abs(6 - i) * 3), stroke=tono(0.5), sw=1)
    # hands folded in the lap
    L.elipse(122, 268, 16, 8, tono(0.75))
    L.acabado(0.55)
    return L, 'Clara Ortavel, la hermana del poeta, sentada con su chal (Oronda, hacia 1865).'


def foto_05():
    L = Lamina(211, 300, 105)
    cielo(L, 180, 0.93, 0.82)
    nubes(L, 4, 20, 80)
    # the cathedral's tower and front
    L.rect(70, 40, 54, 170, L.lineal([(0, tono(0.72), 1), (0.6, tono(0.55), 1), (1, tono(0.4), 1)], 70, 0, 124, 0))
    L.path('M66,44 L97,6 L128,44Z', fill=tono(0.38))
    L.path('M97,6 V-4', stroke=tono(0.2), sw=1.2)
    L.path('M92,0 H102', stroke=tono(0.2), sw=1.2)
    for y in (60, 104):
        for x in (78, 102):
            L.path('M%d,%d v-14 a7,7 0 0 1 14,0 v14z' % (x, y + 20), fill=tono(0.15))
    L.path('M64,126 H130 M64,170 H130', stroke=tono(0.82), sw=2)
    L.rect(124, 110, 80, 100, L.lineal([(0, tono(0.62), 1), (1, tono(0.45), 1)], 124, 0, 204, 0))
    L.path('M124,110 L164,78 L204,110Z', fill=tono(0.5))
    L.elipse(164, 128, 14, 14, tono(0.2)); L.elipse(164, 128, 10, 10, tono(0.55))
    for k in range(8):
        a = k * math.pi / 4
        L.path('M164,128 l%.1f,%.1f' % (10 * math.cos(a), 10 * math.sin(a)), stroke=tono(0.2), sw=1.2)
    L.path('M150,210 v-36 a14,14 0 0 1 28,0 v36z', fill=tono(0.12))
    # houses in the foreground
    for x, w, h in ((0, 60, 90), (-10, 40, 120), (176, 40, 70)):
        L.rect(x, 300 - h, w, h, tono(0.5 + (x % 3) * 0.05))
        L.path('M%d,%d L%d,%d L%d,%dZ' % (x - 3, 300 - h, x + w / 2, 300 - h - 16, x + w + 3, 300 - h), fill=tono(0.3))
        for yy in range(300 - h + 12, 290, 22):
            L.rect(x + 8, yy, 8, 12, tono(0.15)); L.rect(x + w - 18, yy, 8, 12, tono(0.15))
    L.rect(0, 208, 211, 8, tono(0.35))
    L.rect(60, 216, 120, 84, L.lineal([(0, tono(0.68), 1), (1, tono(0.55), 1)], 0, 216, 0, 300))
    for i in range(7):
        L.path('M60,%d H180' % (226 + i * 11), stroke=tono(0.5), sw=0.5, op=0.6)
    L.elipse(112, 268, 3, 9, tono(0.12)); L.elipse(112, 257, 2.5, 3, tono(0.3))
    L.acabado(0.6)
    return L, 'La torre y la fachada de la catedral de Oronda, vistas desde la plaza.'


def foto_06():
    L = Lamina(214, 300, 106)
    cielo(L, 130, 0.9, 0.8)
    arboles(L, [22, 190], 170, 150, 0.24, chopo=False)
    L.rect(36, 70, 142, 160, L.lineal([(0, tono(0.78), 1), (1, tono(0.58), 1)], 36, 0, 178, 0))
    L.path('M28,72 L107,36 L186,72Z', fill=tono(0.33))
    for i in range(10):
        L.path('M%d,%d L%d,%d' % (34 + i * 16, 72, 107, 36), stroke=tono(0.25), sw=0.5, op=0.5)
    # balcony and windows
    L.rect(86, 92, 42, 46, tono(0.14)); L.rect(80, 136, 54, 4, tono(0.2))
    for x in range(82, 134, 6):
        L.path('M%d,140 V156' % x, stroke=tono(0.18), sw=1)
    L.rect(80, 154, 54, 3, tono(0.2))
    L.rect(48, 96, 20, 30, tono(0.18)); L.rect(146, 96, 20, 30, tono(0.18))
    # the arched gate to the patio, with the well seen through it
    L.path('M84,230 V186 a23,23 0 0 1 46,0 V230Z', fill=tono(0.12))
    L.path('M96,230 V212 h22 v18z', fill=tono(0.4))
    L.path('M98,212 a9,4 0 0 1 18,0', fill='none', stroke=tono(0.65), sw=1.4)
    L.path('M107,196 v16 M100,196 h14', stroke=tono(0.55), sw=1)
    L.rect(48, 160, 20, 30, tono(0.18)); L.rect(146, 160, 20, 30, tono(0.18))
    L.rect(0, 228, 214, 72, L.lineal([(0, tono(0.6), 1), (1, tono(0.42), 1)], 0, 228, 0, 300))
    for i in range(14):
        L.elipse(L.rnd.uniform(0, 214), L.rnd.uniform(236, 296), L.rnd.uniform(5, 10), 2.5, tono(0.5), op=0.6)
    L.elipse(30, 262, 6, 14, tono(0.15)); L.elipse(30, 246, 4, 5, tono(0.35))
    L.acabado(0.6)
    return L, 'La casa de la familia en el barrio alto de San Lucio, con el portón del patio del pozo.'


def foto_07():
    L = Lamina(250, 339, 107)
    fondo_estudio(L, 0.62)
    cortinaje(L, 250, 0, 339, 50, -1)
    # a bench, two standing, one seated in the middle
    L.rect(70, 250, 110, 14, tono(0.25))
    busto(L, 52, 120, 0.72, traje=0.14, barba=True, pelo=0.2)
    busto(L, 198, 116, 0.74, traje=0.08, barba=False, bigote=True, pelo=0.1)
    busto(L, 125, 168, 0.78, traje=0.18, barba=True, pelo=0.3, edad=1)
    L.path('M40,339 L42,230 L66,230 L68,339Z', fill=tono(0.12))
    L.path('M182,339 L184,226 L212,226 L214,339Z', fill=tono(0.06))
    # a palette in the painter's hand; sheets of music under the musician's arm
    L.elipse(58, 232, 14, 9, tono(0.7)); L.elipse(54, 230, 3, 3, tono(0.2))
    L.path('M190,220 L214,214 L218,232 L194,238Z', fill=tono(0.9))
    for i in range(4):
        L.path('M194,%d L215,%d' % (222 + i * 3, 217 + i * 3), stroke=tono(0.3), sw=0.5)
    L.rect(0, 300, 250, 39, L.lineal([(0, tono(0.42), 1), (1, tono(0.3), 1)], 0, 300, 0, 339))
    L.acabado(0.55)
    L.add('<text x="125" y="332" text-anchor="middle" font-family="EB Garamond" font-style="italic" font-size="10" fill="%s">Arbós, Velarde y Mena</text>' % tono(0.9))
    return L, 'Los tres amigos de la corte: Luciano Arbós, el pintor; Tomás Velarde, el periodista, sentado; Gabriel Mena, el músico.'


def foto_08():
    L = Lamina(250, 179, 108)
    L.rect(0, 0, 250, 179, L.lineal([(0, tono(0.42), 1), (1, tono(0.25), 1)], 0, 0, 250, 0))
    # the garret window with the roofs beyond
    L.rect(150, 18, 74, 92, tono(0.86))
    L.path('M150,70 L170,60 L190,68 L206,54 L224,62 V110 H150Z', fill=tono(0.6))
    L.path('M187,18 V110 M150,64 H224', stroke=tono(0.2), sw=3)
    L.rect(146, 14, 82, 100, 'none')
    L.path('M146,14 H228 V114 H146Z', fill='none', stroke=tono(0.15), sw=5)
    # the desk, the lamp, the papers
    L.rect(0, 120, 250, 59, tono(0.2))
    L.path('M0,118 H250 V128 H0Z', fill=tono(0.5))
    L.path('M120,118 l30,-6 l20,8 l-30,6z', fill=tono(0.93))
    L.path('M150,112 l14,-4 l12,6 l-14,4z', fill=tono(0.88))
    L.path('M196,118 V84 M186,84 H206 L200,64 H192Z', stroke=tono(0.3), sw=2, fill=tono(0.75))
    L.elipse(196, 72, 16, 14, L.radial([(0, tono(1), 0.6), (1, tono(1), 0)], 196, 72, 16))
    L.rect(20, 96, 12, 24, tono(0.15)); L.rect(32, 100, 10, 20, tono(0.35)); L.rect(42, 94, 12, 26, tono(0.25))
    # the poet, bent over the page
    L.path('M60,179 C56,150 66,118 88,106 C106,100 126,110 132,126 L128,179Z', fill=L.lineal([(0, tono(0.2), 1), (1, tono(0.08), 1)], 60, 0, 130, 0))
    L.path('M118,120 C128,124 134,122 140,118', stroke=tono(0.12), sw=10)
    L.elipse(141, 118, 5, 4, tono(0.75))
    L.path('M142,117 L158,100', stroke=tono(0.85), sw=1)
    cabeza(L, 104, 82, 0.72, barba=True, pelo=0.1, mirada=2)
    L.acabado(0.55)
    return L, 'Ortavel escribiendo en su desván de la corte, con la ventana de los tejados.'


def foto_09():
    L = Lamina(145, 198, 109)
    # a daguerreotype in its case: dark velvet, a gilt mat with an arched window
    L.rect(0, 0, 145, 198, L.radial([(0, '#4a3322', 1), (1, '#1e130b', 1)], 72, 99, 120))
    L.path('M20,30 Q72,6 125,30 V172 Q72,188 20,172Z', fill=L.lineal([(0, '#c9a35a', 1), (0.5, '#f0d98f', 1), (1, '#9c7a3a', 1)], 20, 0, 125, 198))
    L.path('M30,40 Q72,20 115,40 V162 Q72,176 30,162Z', fill=L.radial([(0, tono(0.64), 1), (1, tono(0.4), 1)], 70, 90, 90))
    busto(L, 72, 88, 0.78, traje=0.1, barba=False, bigote=False, pelo=0.16)
    L.path('M30,40 Q72,20 115,40 V162 Q72,176 30,162Z', fill='none', stroke='#7a5a24', sw=1.5)
    L.path('M20,30 Q72,6 125,30 V172 Q72,188 20,172Z', fill='none', stroke='#5e4418', sw=1)
    for i in range(30):
        x = 22 + i * 3.5
        L.elipse(x, 178 + math.sin(i) * 1.2, 0.9, 0.9, '#f5e2a0', op=0.7)
    L.acabado(0.3, manchas=2, rayas=2, grano=400)
    return L, 'Daguerrotipo de Ortavel muchacho, en su estuche de terciopelo (Oronda, hacia 1843).'


def foto_10():
    L = Lamina(250, 174, 110)
    cielo(L, 90, 0.94, 0.8)
    nubes(L, 3, 10, 40)
    # the city on its hill, the cathedral tower
    L.path('M0,92 L20,80 L60,76 L80,64 L120,60 L160,66 L200,62 L250,74 V100 H0Z', fill=tono(0.55))
    L.rect(140, 26, 14, 40, tono(0.5)); L.path('M138,28 L147,12 L156,28Z', fill=tono(0.4))
    for x in range(10, 250, 16):
        L.rect(x, 70 + (x % 5), 12, 16, tono(0.62 + (x % 3) * 0.04))
    # the bridge: eleven arches, and the blind twelfth
    L.rect(0, 96, 250, 14, L.lineal([(0, tono(0.66), 1), (1, tono(0.52), 1)], 0, 96, 0, 110))
    L.path('M0,96 H250', stroke=tono(0.3), sw=1)
    n = 12
    ancho = 250.0 / n
    for i in range(n):
        x = i * ancho
        if i == n - 1:
            L.path('M%.1f,126 v-8 a%.1f,%.1f 0 0 1 %.1f,0 v8z' % (x + 3, ancho / 2 - 3, ancho / 2 - 5, ancho - 6), fill=tono(0.45))
        else:
            L.path('M%.1f,128 v-10 a%.1f,%.1f 0 0 1 %.1f,0 v10z' % (x + 3, ancho / 2 - 3, ancho / 2 - 5, ancho - 6), fill=tono(0.12))
        L.rect(x - 1, 108, 4, 22, tono(0.55))
    L.rect(0, 110, 250, 18, tono(0.58), op=0.5)
    # the river and the arches' reflections
    L.rect(0, 128, 250, 46, L.lineal([(0, tono(0.7), 1), (1, tono(0.48), 1)], 0, 128, 0, 174))
    for i in range(n - 1):
        x = i * ancho
        L.path('M%.1f,130 v8 a%.1f,%.1f 0 0 0 %.1f,0 v-8z' % (x + 3, ancho / 2 - 3, ancho / 2 - 5, ancho - 6), fill=tono(0.3), op=0.5)
    for i in range(20):
        y = L.rnd.uniform(134, 172)
        x = L.rnd.uniform(0, 230)
        L.path('M%.1f,%.1f h%.1f' % (x, y, L.rnd.uniform(8, 24)), stroke=tono(0.85), sw=0.7, op=0.6)
    arboles(L, [8, 20, 236], 132, 46, 0.28)
    L.acabado(0.55)
    return L, 'El puente de Oronda sobre el Tamera, con sus once ojos y el ojo ciego; al fondo, la ciudad y la catedral.'


def foto_11():
    L = Lamina(250, 149, 111)
    cielo(L, 70, 0.95, 0.84)
    # the Cuervo with its two unequal horns, snow on the heights
    L.path('M0,90 L40,64 L80,40 L104,16 L116,34 L130,22 L150,10 L170,38 L210,56 L250,66 V110 H0Z', fill=L.lineal([(0, tono(0.5), 1), (1, tono(0.4), 1)], 0, 0, 250, 0))
    L.path('M96,26 L104,16 L112,28 L106,26Z M142,20 L150,10 L160,24 L152,22Z', fill=tono(0.96))
    L.rayado(0, 40, 250, 110, 3.2, 0.9, tono(0.25), 0.25)
    L.path('M0,100 L60,84 L120,90 L180,80 L250,88 V120 H0Z', fill=tono(0.38))
    pinos(L, [L.rnd.uniform(0, 90) for _ in range(26)], 104, 14, 0.2)
    # the village: granite houses and the church on its rock with the belfry
    for i in range(11):
        x = 120 + i * 10 + L.rnd.uniform(-2, 2)
        y = 112 + L.rnd.uniform(-3, 3)
        L.rect(x, y, 9, 7, tono(0.68))
        L.path('M%.1f,%.1f l4.5,-3 l4.5,3z' % (x, y), fill=tono(0.3))
    L.path('M160,112 l6,-14 l10,0 l4,14z', fill=tono(0.35))
    L.rect(167, 88, 6, 12, tono(0.72)); L.path('M166,88 h8 l-4,-5z', fill=tono(0.4))
    L.rect(0, 118, 250, 31, L.lineal([(0, tono(0.62), 1), (1, tono(0.46), 1)], 0, 118, 0, 149))
    L.path('M0,132 Q80,124 140,134 T250,128', stroke=tono(0.84), sw=2.4)
    L.path('M0,132 Q80,124 140,134 T250,128', stroke=tono(0.95), sw=0.8)
    L.acabado(0.55)
    return L, 'Navalzarza y el pico del Cuervo desde el camino del Portazgo; abajo, el Arlaz.'


def foto_12():
    L = Lamina(250, 165, 112)
    cielo(L, 60, 0.93, 0.82)
    # the walls of the gorge
    L.path('M0,0 L40,0 L58,40 L50,90 L62,165 H0Z', fill=tono(0.32))
    L.path('M250,0 L204,0 L190,50 L198,100 L186,165 H250Z', fill=tono(0.28))
    L.rayado(0, 0, 60, 165, 2.5, 1.2, tono(0.15), 0.3)
    L.rayado(186, 0, 250, 165, 2.5, -1.2, tono(0.12), 0.3)
    # the ruined church: its apse, a row of broken arches, the tower with no roof
    L.rect(70, 58, 110, 62, tono(0.7))
    for i in range(5):
        x = 76 + i * 21
        L.path('M%d,120 v-30 a8,10 0 0 1 16,0 v30z' % x, fill=tono(0.2))
    L.path('M70,58 l10,-8 l12,6 l14,-10 l16,8 l12,-4 l20,10 l16,-6 l10,4 V60 H70Z', fill=tono(0.7))
    L.rect(150, 22, 22, 38, tono(0.6))
    L.path('M150,22 l5,-4 l6,3 l5,-6 l6,7 V24Z', fill=tono(0.6))
    L.path('M156,34 v-8 a5,5 0 0 1 10,0 v8z', fill=tono(0.18))
    arboles(L, [88, 130], 60, 30, 0.3, chopo=False)
    L.rect(50, 120, 150, 45, L.lineal([(0, tono(0.55), 1), (1, tono(0.38), 1)], 0, 120, 0, 165))
    for i in range(10):
        L.elipse(L.rnd.uniform(60, 190), L.rnd.uniform(126, 160), L.rnd.uniform(3, 7), 2, tono(0.7), op=0.8)
    L.acabado(0.6)
    return L, 'Las ruinas del monasterio de Santa María de la Hoz, en el fondo de la hoz.'


def foto_13():
    L = Lamina(250, 222, 113)
    L.rect(0, 0, 250, 222, L.lineal([(0, tono(0.3), 1), (1, tono(0.18), 1)], 0, 0, 250, 222))
    # the sheet, a little crooked on the desk
    L.add('<g transform="rotate(-4 125 111)">')
    L.rect(40, 14, 170, 198, L.radial([(0, tono(0.95), 1), (0.8, tono(0.88), 1), (1, tono(0.76), 1)], 125, 100, 140))
    L.add('<text x="125" y="40" text-anchor="middle" font-family="EB Garamond" font-style="italic" font-size="15" fill="%s">Rima</text>' % tono(0.15))
    r = L.rnd
    y = 58
    tachadura = 5
    for k in range(14):
        if k in (4, 9):
            y += 8
            continue
        x0 = 58 + (10 if k % 4 == 0 else 0)
        largo = r.uniform(90, 130)
        d = 'M%.1f,%.1f' % (x0, y)
        x = x0
        while x < x0 + largo:
            paso = r.uniform(3, 6)
            d += ' q%.1f,%.1f %.1f,0' % (paso / 2, r.uniform(-4, 2), paso)
            x += paso
            if r.random() < 0.15:
                d += ' m%.1f,0' % r.uniform(3, 5)
                x += 4
        L.path(d, stroke=tono(0.12), sw=0.8, op=0.85)
        if k == tachadura:
            L.path('M%.1f,%.1f h%.1f' % (x0 + 20, y - 1, 40), stroke=tono(0.1), sw=1.6)
        y += 10.5
    L.elipse(170, 182, 7, 5, tono(0.12), op=0.8)
    L.add('</g>')
    # the quill across the corner
    L.path('M150,222 C170,190 200,160 246,120', stroke=tono(0.85), sw=1.2)
    L.path('M200,168 C214,150 232,132 246,120 C238,138 222,154 200,168Z', fill=tono(0.8), op=0.9)
    L.acabado(0.5)
    return L, 'Una rima en su borrador, con una tachadura y una gota de tinta.'


def foto_14():
    L = Lamina(250, 339, 114)
    cielo(L, 150, 0.94, 0.8)
    L.path('M0,150 L50,110 L96,70 L120,40 L138,62 L156,48 L190,90 L250,120 V220 H0Z', fill=tono(0.45))
    L.path('M112,50 L120,40 L128,52Z M150,54 L156,48 L163,58Z', fill=tono(0.95))
    L.rayado(0, 60, 250, 220, 3, 0.8, tono(0.2), 0.22)
    pinos(L, [L.rnd.uniform(160, 250) for _ in range(24)], 190, 26, 0.2)
    # the house: two storeys of granite, the pent roof, the porch
    L.rect(30, 160, 130, 100, L.lineal([(0, tono(0.74), 1), (1, tono(0.56), 1)], 30, 0, 160, 0))
    for i in range(9):
        for j in range(6):
            L.rect(30 + j * 22 + (i % 2) * 11, 160 + i * 11, 22, 11, 'none')
            L.path('M%d,%d h22 v11' % (30 + j * 22 + (i % 2) * 11, 160 + i * 11), stroke=tono(0.45), sw=0.4, op=0.6)
    L.path('M22,162 L95,132 L168,162Z', fill=tono(0.28))
    L.rect(50, 176, 18, 20, tono(0.15)); L.rect(118, 176, 18, 20, tono(0.15))
    L.path('M82,260 v-34 a12,12 0 0 1 24,0 v34z', fill=tono(0.12))
    L.rect(126, 214, 16, 18, tono(0.15))
    L.path('M88,150 v-12 h8 v14', fill=tono(0.3))
    # smoke from the chimney
    L.path('M92,136 C86,120 100,112 92,96 C86,84 98,76 94,62', stroke=tono(0.9), sw=4, op=0.5)
    # the single-arch bridge over the Arlaz
    L.path('M150,262 Q205,214 250,262 V268 H150Z', fill=tono(0.62))
    L.path('M162,268 Q205,230 244,268Z', fill=tono(0.15))
    L.rect(0, 262, 250, 77, L.lineal([(0, tono(0.56), 1), (1, tono(0.4), 1)], 0, 262, 0, 339))
    L.path('M150,282 Q200,270 250,284 V300 Q200,292 150,300Z', fill=tono(0.8))
    for i in range(8):
        L.path('M%.1f,%.1f h%.1f' % (L.rnd.uniform(150, 235), L.rnd.uniform(284, 298), L.rnd.uniform(6, 14)), stroke=tono(0.95), sw=0.6, op=0.7)
    L.path('M0,300 Q60,290 110,304 L150,300', stroke=tono(0.7), sw=6, op=0.5)
    L.acabado(0.55)
    return L, 'La casa del Portazgo en Navalzarza, con el puente de un solo ojo sobre el Arlaz y el Cuervo detrás.'


# --- captions, the bar and its icons ----------------------------------------------------------
TITULOS = {
    'ortavel': 'Álvaro Ortavel',
    'oralda': 'Oralda Ferrán',
    'clara': 'Clara Ortavel',
    'catedral': 'La catedral de Oronda',
    'san_lucio': 'La casa de San Lucio',
    'amigos': 'Los amigos de la corte',
    'puente': 'El puente de Oronda',
    'navalzarza': 'Navalzarza y el Cuervo',
    'la_hoz': 'Santa María de la Hoz',
    'manuscrito': 'Una rima manuscrita',
    'portazgo': 'La casa del Portazgo',
}


def titulo(texto):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<!-- Rótulo del álbum (238 x 45): «%s», en letra cursiva de tinta sepia sobre el\n'
            '     papel de la barra, entre dos filetes que acaban en rombo. La barra lo corta dos píxeles por abajo. -->\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="238" height="45" viewBox="0 0 238 45">\n'
            '  <text x="119" y="26" text-anchor="middle" font-family="EB Garamond" font-style="italic" font-size="19" fill="#4a2e16">%s</text>\n'
            '  <path d="M34,34 H204" stroke="#8c6a32" stroke-width="0.8"/>\n'
            '  <path d="M119,31 l3,3 l-3,3 l-3,-3z" fill="#8c6a32"/>\n'
            '  <path d="M30,34 l4,-2 v4z M208,34 l-4,-2 v4z" fill="#8c6a32"/>\n'
            '</svg>\n') % (texto, texto)


FONDO_NF = '''<?xml version="1.0" encoding="UTF-8"?>
<!-- Tira de fondo de la barra del álbum (380 x 45): papel de álbum crema, con un filete doble
     de oro viejo arriba y abajo, y un hueco algo más claro donde va el rótulo. -->
<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="380" height="45" viewBox="0 0 380 45">
  <defs>
    <linearGradient id="papel" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="45">
      <stop offset="0" stop-color="#efe2c6"/>
      <stop offset="0.5" stop-color="#f6ecd6"/>
      <stop offset="1" stop-color="#e2cfa8"/>
    </linearGradient>
    <linearGradient id="cuero" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="45">
      <stop offset="0" stop-color="#5a2e1a"/>
      <stop offset="1" stop-color="#3a1c0e"/>
    </linearGradient>
  </defs>
  <rect width="380" height="45" fill="url(#papel)"/>
  <rect width="140" height="45" fill="url(#cuero)"/>
  <path d="M0,3.5 H140 M0,39.5 H140" stroke="#c9a35a" stroke-width="0.8"/>
  <path d="M0,5.5 H140 M0,37.5 H140" stroke="#c9a35a" stroke-width="0.4"/>
  <path d="M140,0 V45" stroke="#2a140a" stroke-width="1.5"/>
  <path d="M141.5,0 V45" stroke="#c9a35a" stroke-width="0.6"/>
  <path d="M146,4 H376 M146,39 H376" stroke="#8c6a32" stroke-width="0.6"/>
  <path d="M146,6 H376 M146,37 H376" stroke="#8c6a32" stroke-width="0.3"/>
</svg>
'''


def flecha(derecha):
    giro = '' if derecha else ' transform="translate(32,0) scale(-1,1)"'
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<!-- Flecha amarilla hacia la %s (32 x 32) de la barra del álbum: punta ancha de\n'
            '     latón pulido con contorno de tinta parda y un brillo arriba. Fondo transparente. -->\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="32" height="32" viewBox="0 0 32 32">\n'
            '  <defs>\n    <linearGradient id="oro" gradientUnits="userSpaceOnUse" x1="0" y1="6" x2="0" y2="26">\n'
            '      <stop offset="0" stop-color="#fff1a0"/><stop offset="0.45" stop-color="#f2c531"/><stop offset="1" stop-color="#b7860f"/>\n'
            '    </linearGradient>\n  </defs>\n  <g%s>\n'
            '    <path d="M5,12 H17 V5 L29,16 L17,27 V20 H5Z" fill="#3a2410" opacity="0.35" transform="translate(1,1)"/>\n'
            '    <path d="M5,12 H17 V5 L29,16 L17,27 V20 H5Z" fill="url(#oro)" stroke="#5a3a10" stroke-width="1.2" stroke-linejoin="round"/>\n'
            '    <path d="M6.5,13.5 H18.5 V8.5" fill="none" stroke="#fffbe0" stroke-width="1" opacity="0.8"/>\n'
            '  </g>\n</svg>\n') % ('derecha' if derecha else 'izquierda', giro)


AUTO = '''<?xml version="1.0" encoding="UTF-8"?>
<!-- Interruptor del pase de fotografías (32 x 32): un botón redondo de latón con tres
     fotografías en abanico, cada una con su paisaje diminuto. Fondo transparente. -->
<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="32" height="32" viewBox="0 0 32 32">
  <defs>
    <radialGradient id="laton" gradientUnits="userSpaceOnUse" cx="12" cy="11" r="18">
      <stop offset="0" stop-color="#fff1a0"/>
      <stop offset="0.55" stop-color="#e2b43a"/>
      <stop offset="1" stop-color="#8c6210"/>
    </radialGradient>
  </defs>
  <circle cx="16" cy="16" r="14.5" fill="url(#laton)" stroke="#5a3a10" stroke-width="1"/>
  <circle cx="16" cy="16" r="12" fill="none" stroke="#fff6c8" stroke-width="0.6" opacity="0.7"/>
  <g transform="rotate(-18 16 17)">
    <rect x="7" y="10" width="11" height="13" fill="#f3e6c8" stroke="#4a2e16" stroke-width="0.6"/>
    <rect x="8.2" y="11.2" width="8.6" height="8" fill="#9c7a52"/>
    <path d="M8.2,17 l3,-3 l2,2 l3.6,-3 v6.2 h-8.6z" fill="#5a3e22"/>
  </g>
  <g transform="rotate(14 16 17)">
    <rect x="14" y="9" width="11" height="13" fill="#f3e6c8" stroke="#4a2e16" stroke-width="0.6"/>
    <rect x="15.2" y="10.2" width="8.6" height="8" fill="#b08a5e"/>
    <ellipse cx="19.5" cy="13.6" rx="2" ry="2.4" fill="#5a3e22"/>
    <path d="M15.8,18.2 q3.7,-4 8,0z" fill="#4a2e16"/>
  </g>
  <rect x="10.5" y="8" width="11" height="13" fill="#f6ecd6" stroke="#4a2e16" stroke-width="0.6"/>
  <rect x="11.7" y="9.2" width="8.6" height="8" fill="#a98256"/>
  <path d="M11.7,15.5 l2.2,-2.6 l1.6,1.6 l2.3,-3.5 l2.5,4.5 v1.7 h-8.6z" fill="#4e3520"/>
  <circle cx="18.3" cy="11" r="0.9" fill="#f6ecd6"/>
</svg>
'''


def main():
    os.makedirs(OUT, exist_ok=True)
    fotos = [foto_00, foto_01, foto_02, foto_03, foto_04, foto_05, foto_06, foto_07,
             foto_08, foto_09, foto_10, foto_11, foto_12, foto_13, foto_14]
    for i, f in enumerate(fotos):
        L, comentario = f()
        with open(os.path.join(OUT, 'foto_%02d.svg' % i), 'w', encoding='utf-8') as out:
            out.write(L.svg('Fotografía %d del álbum (%d x %d): %s' % (i, L.w, L.h, comentario)))
    for nombre, texto in TITULOS.items():
        with open(os.path.join(OUT, 'titulo_%s.svg' % nombre), 'w', encoding='utf-8') as out:
            out.write(titulo(texto))
    with open(os.path.join(OUT, 'fondo_nf.svg'), 'w', encoding='utf-8') as out:
        out.write(FONDO_NF)
    for nombre, derecha in (('anterior', False), ('siguiente', True)):
        with open(os.path.join(OUT, nombre + '.svg'), 'w', encoding='utf-8') as out:
            out.write(flecha(derecha))
    with open(os.path.join(OUT, 'auto.svg'), 'w', encoding='utf-8') as out:
        out.write(AUTO)


if __name__ == '__main__':
    main()
