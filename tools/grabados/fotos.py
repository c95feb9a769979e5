#!/usr/bin/python3
"""Makes the photograph album's pictures (assets/fotos/).

Each photograph is a scene rendered in raster by our own small renderer (albumina.py: shapes with
heights lit by one light, their shadows, the focus, and the print's tone, grain and age), kept as
a JPEG at twice the catalogue's size inside its SVG file, with the mount's lettering as SVG text.
Every random choice is seeded, so a run writes the same files. It needs Debian's python3-numpy,
python3-scipy and python3-pil; the build does not run it.

    python3 tools/grabados/fotos.py                # writes assets/fotos/
    python3 tools/grabados/fotos.py --muestras DIR # also a PNG of each at 1x and 2x
    python3 tools/grabados/fotos.py 3 7            # only those photographs
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import numpy as np  # noqa: E402
from PIL import Image  # noqa: E402

import barra  # noqa: E402
from albumina import (Cuerpo, F, Lienzo, bulto, carton, cresta, jpeg, revelar, svg, volumen,  # noqa: E402
                      volumen_tubo)
from estudio import (apoyacabezas, cabeza, columna, cortina, fondo, mano, pliegues,  # noqa: E402
                     pliegues_azar, suelo)
from figuras import brazo, chistera, hombre_de_pie, sentado, sombra_pies  # noqa: E402
from paisaje import (adoquines, arbol, chopo, cielo, cornisa, fantasma, hierba, intemperie,  # noqa: E402
                     monte, perfil, piedra, pinar, reflejo)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'fotos')
SEPIA = '#5a3a20'


def rotulo(x, y, texto, tam, estilo='italic', color=SEPIA, peso='normal', espacio=0):
    es = ' letter-spacing="%g"' % espacio if espacio else ''
    return ('<text x="%g" y="%g" text-anchor="middle" font-family="EB Garamond" font-style="%s" font-weight="%s" '
            'font-size="%g" fill="%s"%s>%s</text>\n') % (x, y, estilo, peso, tam, color, es, texto)


# --- portraits -------------------------------------------------------------------------------
def busto_levita(C, cx, cy, s, top_hombros, ancho, bajo, levita=0.17, **kw):
    """Head and shoulders in a frock coat with its waistcoat, shirt, collar and cravat."""
    L = C.L
    hw = ancho / 2
    # the shoulders slope from the collar; the body is turned a little further than the head,
    # so the far shoulder narrows and the front of the coat moves toward the turn
    g = kw.get('giro', 0.0)
    izq, der = 1 + 0.25 * min(g, 0) + 0.1 * max(g, 0), 1 - 0.25 * max(g, 0) - 0.1 * min(g, 0)

    def q(u, y):
        return (cx + u * hw * (izq if u < 0 else der), y)

    coat = L.poligono([q(-0.94, top_hombros + 92), q(-0.86, top_hombros + 54), q(-0.74, top_hombros + 28), q(-0.56, top_hombros + 10),
                       q(-0.3, top_hombros - 4), q(0, top_hombros - 8), q(0.3, top_hombros - 4), q(0.56, top_hombros + 10),
                       q(0.74, top_hombros + 28), q(0.86, top_hombros + 54), q(0.94, top_hombros + 92), q(1, bajo), q(-1, bajo)])
    f = pliegues(L, [[q(-0.62, top_hombros + 30), q(-0.58, top_hombros + 80), q(-0.6, bajo)],
                     [q(-0.8, top_hombros + 60), q(-0.76, bajo)],
                     [q(0.62, top_hombros + 30), q(0.6, top_hombros + 80), q(0.64, bajo)],
                     [q(0.8, top_hombros + 60), q(0.78, bajo)],
                     [q(-0.45, top_hombros + 120), q(-0.3, bajo)], [q(0.4, top_hombros + 125), q(0.28, bajo)]], 2.2 * s / 4, 1.6 * s / 4)
    # the coat buttoned over the chest pulls in shallow folds from the button toward the arms
    bx, by = cx + kw.get('giro', 0.0) * 0.2 * hw, top_hombros + 84 * s / 4
    f = f + pliegues(L, [[(bx - 6, by + 2), q(-0.36, top_hombros + 56), q(-0.56, top_hombros + 40)],
                         [(bx + 6, by + 2), q(0.36, top_hombros + 58), q(0.56, top_hombros + 42)],
                         [(bx - 6, by + 10), q(-0.5, top_hombros + 100)], [(bx + 6, by + 10), q(0.5, top_hombros + 104)]], 2.6 * s / 4, 2.0 * s / 4)
    # the chest and shoulders are one round form under the cloth: lit on the window's side and
    # over the shoulders' tops, falling into shadow on the far side
    pecho = volumen(L, cx + g * 0.15 * hw, top_hombros + hw * 1.15, hw * 1.02, hw * 1.45, 0.9, lustre=0.25, filo=0.7)
    C.parte(coat, 0, hw * 0.4, levita * 1.3 * (1 + 0.1 * L.ruido(3, 2)) * pecho, relieve=f * 1.4, brillo=0.3)
    for lado in (-1, 1):
        a0, a1 = q(lado * 0.7, top_hombros + 52), q(lado * 0.85, bajo)
        # the sleeves hang beside the chest, rounder than it, a crease where they meet it
        manga = np.sqrt(pecho) * volumen_tubo(L, a0, a1, hw * 0.3, 0.5, filo=0.6)
        C.parte(L.tubo(a0[0], a0[1], a1[0], a1[1], hw * 0.19, hw * 0.24), 20, hw * 0.22, levita * 1.05 * manga,
                relieve=pliegues_azar(L, (a1[0] - 20, top_hombros + 50, a1[0] + 10, bajo), 6, 1.7, 30, 1.5, 2.2),
                brillo=0.3)
    cx = cx + g * 0.2 * hw
    # the head turns on its neck and the neck rises from the collar: a face turned one way is
    # carried that way, clear of the neck
    cabeza_x = cx + 4.2 * s * math.sin(g * 0.75)
    k = s / 4
    C.parte(L.poligono([(cx - 16 * k, top_hombros - 12), (cx + 16 * k, top_hombros - 12), (cx + 22 * k, top_hombros + 12),
                        (cx + 5 * k, top_hombros + 64), (cx - 5 * k, top_hombros + 64), (cx - 22 * k, top_hombros + 12)]), 42, 8,
            0.84 * volumen(L, cx, top_hombros + 40 * k, 30 * k, 40 * k, 0.5))
    C.parte(L.poligono([(cx - 22 * k, top_hombros + 8), (cx - 7 * k, top_hombros + 42), (cx, top_hombros + 60), (cx + 7 * k, top_hombros + 42),
                        (cx + 22 * k, top_hombros + 8), (cx + 32 * k, top_hombros + 62), (cx + 28 * k, bajo), (cx - 28 * k, bajo),
                        (cx - 32 * k, top_hombros + 62)]), 44, 14, levita * 1.5 * volumen(L, cx, top_hombros + 110 * k, 40 * k, 70 * k, 0.8, lustre=0.35),
            relieve=pliegues(L, [[(cx - 10 * k, top_hombros + 92), (cx - 4 * k, bajo)], [(cx + 10 * k, top_hombros + 92), (cx + 5 * k, bajo)]], 1.4, 0.8))
    for lado in (-1, 1):
        C.parte(L.poligono([(cx + lado * 16 * k, top_hombros - 6), (cx + lado * 34 * k, top_hombros + 2), (cx + lado * 46 * k, top_hombros + 62),
                            (cx + lado * 32 * k, bajo), (cx + lado * 26 * k, bajo), (cx + lado * 24 * k, top_hombros + 92),
                            (cx + lado * 10 * k, top_hombros + 62)]), 47, 5, levita * 1.05 * pecho, brillo=0.35)
        C.parte(L.poligono([(cx + lado * 3 * k, top_hombros - 12), (cx + lado * 17 * k, top_hombros - 16), (cx + lado * 15 * k, top_hombros),
                            (cx + lado * 6 * k, top_hombros + 2)]), 54, 2, 0.88)
    for i in range(4):
        C.parte(L.circulo(cx + 0.5, top_hombros + 80 + i * 18 * k, 2.2 * k), 58, 2.2 * k, 0.35, brillo=0.6)
    C.parte(L.elipse(cx, top_hombros + 4, 5 * k, 4 * k), 57, 4 * k, 0.09, brillo=0.4)
    for lado in (-1, 1):
        C.parte(L.poligono([(cx, top_hombros + 4), (cx + lado * 16 * k, top_hombros - 4), (cx + lado * 18 * k, top_hombros + 12), (cx, top_hombros + 6)]),
                55, 4 * k, 0.1, relieve=cresta(L, [(cx + lado * 4 * k, top_hombros + 4), (cx + lado * 16 * k, top_hombros + 2)], 1.2 * k, -1.0 * k),
                brillo=0.4)
    # the coat's collar rolls up behind the neck and round its sides
    for lado in (-1, 1):
        # (on the side the head turns from, the back of the collar shows, up to the hair)
        alto = 16 + (14 * k if lado * g < 0 else 0)
        C.parte(L.poligono([(cx + lado * 12 * k, top_hombros - alto), (cx + lado * 24 * k, top_hombros - alto + 6), (cx + lado * 36 * k, top_hombros + 4),
                            (cx + lado * 30 * k, top_hombros + 10), (cx + lado * 16 * k, top_hombros + 2)]), 36, 4 * k, levita * 0.95,
                relieve=cresta(L, [(cx + lado * 14 * k, top_hombros - 12), (cx + lado * 32 * k, top_hombros + 4)], 1.2 * k, 1.0 * k), brillo=0.3)
    # his father's watch, its chain across the waistcoat
    for i in range(14):
        t = i / 13
        C.parte(L.circulo(cx - 18 * k + 40 * k * t, top_hombros + 114 * k + 10 * k * math.sin(t * math.pi), 1.1 * k), 61, 1.1 * k, 0.75, brillo=0.9)
    cabeza(C, cabeza_x, cy, s, z=44, **kw)
    return coat


def foto_00():
    L = Lienzo(300, 414, 100)
    fondo(L, 0.5, 0.35, 0.3)
    cortina(L, 232, 300, 0, 414, luz=0.42, pliegue=22, recogida=(300, 300))
    C = Cuerpo(L)
    coat = busto_levita(C, 158, 183, 4.25, 252, 184, 414, levita=0.2, barba=True, pelo=0.1, giro=-0.6, mirada=-0.1, calvo=0.5)
    # his left hand laid on his waistcoat, the forearm across him from the elbow (below the
    # mount's edge), the sleeve creased at the crook and the cuff showing
    codo, muneca = (238, 392), (188, 343)
    luz_manga = volumen_tubo(L, codo, muneca, 20, 0.8, lustre=0.2, filo=0.7)
    arrugas = sum(cresta(L, [(226 - 5 * k, 388 - 6 * k), (214 - 5 * k, 394 - 6 * k)], 1.4, 1.8 * (1 if k % 2 else -0.8)) for k in range(3))
    C.parte(L.tubo(codo[0], codo[1], muneca[0], muneca[1], 18, 14), 56, 16, 0.2 * 1.05 * luz_manga, relieve=arrugas, brillo=0.3)
    C.parte(L.tubo(191, 346, 186, 341, 8), 66, 6, 0.66, brillo=0.2)
    mano(C, 182, 338, 4.25 * 1.45 * 0.82, math.atan2(-6, -28), z=70, piel=0.5)
    L.sombra_suelo(coat, 10, 6, 8, 0.3)
    L.sombra_suelo(L.elipse(140, 180, 31, 43), 10, 7, 7, 0.35)
    C.dibujar(alcance=30, amb=0.2, dif=0.95, caida=0.18)
    rgb = revelar(L, manchas=5, rayas=2, enfoque=(0.5, 0.42, 0.5, 1.4), grano=0.0175)
    rgb = carton(L, rgb, L.elipse(150, 200, 122, 168))
    texto = (rotulo(150, 392, 'Oronda, 1862', 11)
             + rotulo(150, 405, 'FOTOGRAFÍA DE J. ALBARRÁN · CALLE MAYOR, 14 · ORONDA', 5.5, 'normal', espacio=0.5))
    return L, rgb, 'Retrato de Ortavel a los treinta y cinco años, en su cartón ovalado con el sello del estudio.', texto


def foto_01():
    L = Lienzo(143, 300, 101)
    fondo(L, 0.58, 0.45, 0.3)
    cortina(L, 0, 30, 0, 240, luz=0.4, pliegue=12, recogida=(170, 0))
    suelo(L, 246, 0.44)
    columna(L, 100, 140, 24, 258, luz=0.72)
    apoyacabezas(L, 66, 170, 262)
    C = Cuerpo(L)
    # the right hand rests on the column's capital; the left holds the hat by its brim
    f = hombre_de_pie(C, 60, 262, 222, barba=False, bigote=True, pelo=0.12, giro=0.45, rayas=1.4,
                      brazo_der=((0.3, 1.2), (0.78, 1.55), 0.25),
                      brazo_izq=((-0.16, 1.3), (-0.22, 2.36), math.pi / 2 + 0.2))
    hh, s = f['hh'], f['s']
    wx, wy = 60 - f['hw'] * 0.78 - 0.22 * hh, f['hom'] + hh * 0.08 + 2.36 * hh
    chistera(C, wx - 3, wy + hh * 0.42, hh * 0.92, hh * 1.0, 60, angulo=math.pi - 0.25)
    mano(C, wx, wy, s * 1.45, math.pi / 2 + 0.2, z=75, piel=0.46)
    L.sombra_suelo(L.caja(30, 40, 96, 262), 8, 2, 6, 0.15)
    # his shoes on the carpet and their shadow, away from the light
    sombra_pies(L, f)
    C.dibujar(alcance=20, amb=0.24, dif=0.9, caida=0.18)
    rgb = revelar(L, manchas=3, rayas=2, enfoque=(0.42, 0.2, 0.5, 1.4), grano=0.02)
    return L, rgb, 'Ortavel a los diecinueve años, de pie junto a una columna de estudio, el sombrero en la mano (1846).', ''


def foto_02():
    L = Lienzo(183, 300, 102)
    fondo(L, 0.54, 0.5, 0.3)
    cortina(L, 0, 44, 0, 300, luz=0.38, pliegue=11)
    C = Cuerpo(L)
    # the table with its cloth and books, on our right
    tela = pliegues(L, [[(114 + i * 22, 200), (118 + i * 23, 240), (112 + i * 24, 300)] for i in range(4)], 4.0, 3.0)
    C.parte(L.poligono([(104, 186), (140, 180), (183, 184), (183, 300), (110, 300), (106, 232)]), 0, 6, 0.55, relieve=tela)
    C.parte(L.poligono([(104, 186), (140, 180), (183, 184), (183, 192), (140, 188), (104, 194)]), 8, 2, 0.68)
    for i, (y, w, v) in enumerate(((176, 44, 0.75), (168, 38, 0.25), (160, 34, 0.42))):
        C.parte(L.caja(128 - i, y, 128 + w, y + 8, 0.8), 14 + i * 3, 3, v, relieve=cresta(L, [(128, y + 4), (128 + w, y + 4)], 0.3, -0.4))
    # the studio chair he sits on: its seat's edge and a turned front leg show beside him
    C.parte(L.caja(40, 236, 128, 243, 1.5), 0, 3, 0.3, relieve=cresta(L, [(40, 238), (128, 238)], 0.6, 0.6), brillo=0.5)
    for x in (45, 122):
        C.parte(L.trazo([(x, 243), (x - 0.5, 262), (x, 275), (x + 1, 300)], 2.2, 1.6), 0, 2.2, 0.26,
                relieve=sum(bulto(L, x, yy, 3, 1.8, 1.2) for yy in (252, 270)), brillo=0.5)
    # seated, the elbow on the books, the cheek on the hand
    # (his weight on that elbow: the body leans a little toward the table)
    with L.girado(84, 236, 0.06):
        sentado(C, 84, 236, 36, traje=0.15, pantalon=0.22, suelo=300, barba=True, pelo=0.1, giro=0.3,
                brazo_der=((0.51, 0.7), (-0.2, -0.6), -math.pi / 2 - 0.35, True),
                brazo_izq=((0.05, 1.2), (0.75, 1.75), 0.1))
    C.dibujar(alcance=20, amb=0.22, dif=0.9, caida=0.18)
    rgb = revelar(L, manchas=4, rayas=2, enfoque=(0.46, 0.45, 0.5, 1.4), grano=0.021)
    return L, rgb, 'Ortavel sentado, la mejilla en la mano y el codo en la mesa de los libros (hacia 1858).', ''


def foto_03():
    L = Lienzo(197, 300, 103)
    fondo(L, 0.62, 0.4, 0.3)
    C = Cuerpo(L)
    s = 3.0
    cx, cy = 98, 112
    hw = 60
    top = cy + 10.2 * s + 4
    # the body turned a little with the head: the near side a shade wider
    g = -0.3
    izq, der = 1 + 0.22 * min(g, 0), 1 - 0.1 * min(g, 0)

    def girar(pts):
        return [(cx + (x - cx) * (izq if x < cx else der), y) for x, y in pts]
    # the shoulders of the day, dropped and sloping, the sleeves set low on them
    vestido = L.poligono(girar([(cx - hw, 300), (cx - hw * 0.95, top + 84), (cx - hw * 0.87, top + 50), (cx - hw * 0.72, top + 26), (cx - hw * 0.45, top + 8),
                          (cx - 12, top - 6), (cx + 12, top - 6), (cx + hw * 0.45, top + 8), (cx + hw * 0.72, top + 26), (cx + hw * 0.87, top + 50),
                          (cx + hw * 0.95, top + 84), (cx + hw, 300)]))
    # a silk bodice gathered to the waist, the sleeves set low on the shoulders
    # (a fan bodice: the gathers spread over the bust from the shoulders and close to the waist)
    rel = pliegues(L, [[(cx + k * 6.5, top + 10), (cx + k * 4.2, top + 70), (cx + k * 1.6, 300)] for k in range(-5, 6)], 1.3, 1.4)
    for lado in (-1, 1):
        rel = rel + bulto(L, cx + lado * 17, top + 50, 15, 13, 4.0)
        rel = rel + cresta(L, [(cx + lado * 40, top + 4), (cx + lado * 50, top + 30), (cx + lado * 52, top + 60)], 1.0, -2.0)
        rel = rel + pliegues(L, [[(cx + lado * (54 + k * 4), top + 40), (cx + lado * (56 + k * 5), 300)] for k in range(3)], 1.6, 1.8)
    # the bodice rounds over the bust and the shoulders: the silk lit across from the window's
    # side, a broad sheen on it, the far side in shade
    pecho = volumen(L, cx - 4, top + 70, hw * 1.05, 125, 0.9, lustre=0.4, filo=0.75)
    C.parte(vestido, -4, 40, 0.23 * (1 + 0.1 * L.ruido(3, 2)) * pecho, relieve=rel, brillo=0.6)
    # the sleeves, set low, hang round beside the bodice and widen toward the elbow, a crease
    # where each meets the body and soft folds down them
    for lado in (-1, 1):
        k = izq if lado < 0 else der
        a0, a1 = (cx + lado * hw * 0.72 * k, top + 20), (cx + lado * hw * 0.86 * k, 300)
        pl = pliegues(L, [[(a0[0] + lado * d, a0[1] + 30), (a1[0] + lado * d * 1.3, 300)] for d in (-6, 0, 6)], 1.6, 1.6)
        manga = np.maximum(L.tubo(a0[0], a0[1], a1[0], a1[1], 12, 15), vestido)
        C.parte(manga, 24, 14, 0.23 * (1 + 0.08 * L.ruido(3, 2)) * np.sqrt(pecho) * volumen_tubo(L, a0, a1, 15, 0.6, lustre=0.2, filo=0.7),
                relieve=pl, brillo=0.6)
    for k in range(6):
        C.parte(L.circulo(cx, top + 22 + k * 11, 1.6), 44, 1.5, 0.3, brillo=0.8)
    cuello = np.maximum(L.elipse(cx, top + 2, 30, 14), -L.elipse(cx, top - 4, 14, 9))
    C.parte(cuello, 48, 3, 0.85 * (1 - 0.3 * ((np.sin(L.x * 2.2) * np.sin(L.y * 2.2)) > 0.35)))
    C.parte(L.elipse(cx, top + 4, 4, 5), 51, 2.5, 0.4, brillo=1.0)
    cabeza(C, cx, cy, s, z=44, mujer=True, pelo=0.14, giro=g, mirada=0.1, bigote=False)
    L.sombra_suelo(vestido, 8, 4, 7, 0.3)
    L.sombra_suelo(L.elipse(cx, cy, 26, 32), 8, 6, 6, 0.3)
    C.dibujar(alcance=25, amb=0.25, dif=0.9, caida=0.18)
    rgb = revelar(L, manchas=5, rayas=2, enfoque=(0.5, 0.4, 0.5, 1.4), grano=0.019)
    rgb = carton(L, rgb, L.elipse(98, 140, 82, 118), tono=(222, 206, 170))
    texto = rotulo(98, 290, 'J. Albarrán · Oronda', 7.5)
    return L, rgb, 'Oralda Ferrán el año de su boda (1855), en un cartón ovalado.', texto


def foto_04():
    L = Lienzo(244, 300, 104)
    fondo(L, 0.52, 0.5, 0.3)
    columna(L, 14, 110, 28, 300, luz=0.66)
    suelo(L, 262, 0.4)
    C = Cuerpo(L)
    # a small table at her side with a book on it
    C.parte(L.caja(176, 196, 232, 202, 1), 0, 3, 0.4)
    C.parte(L.tubo(204, 202, 204, 262, 2.4, 3.2), 0, 2.4, 0.3, brillo=0.4)
    C.parte(L.elipse(204, 262, 12, 3), 0, 2, 0.3)
    C.parte(L.caja(186, 189, 214, 196, 0.8), 4, 3, 0.22, relieve=cresta(L, [(186, 192), (214, 192)], 0.4, -0.5))
    f = sentado(C, 124, 234, 44, traje=0.2, mujer=True, suelo=300, pelo=0.22, giro=0.15, edad=1.0,
                falda=(66, 184), bigote=False,
                # one hand in her lap, the other laid on the book on the table beside her
                brazo_izq=((0.3, 1.15), (1.0, 1.75), 0.2), brazo_der=((0.42, 1.0), (0.9, 0.9), 0.05))
    # the shawl over her shoulders, falling to a point at her lap, fringed
    hom = f['hom']
    # its hem: low at the sides over the arms, lifted where the arms come out, to a point in front
    borde = [(124 - 44 + 88 * t, hom + 56 - 10 * math.sin(math.pi * t) ** 0.5 + 26 * (1 - abs(t - 0.5) * 2) ** 1.6) for t in np.linspace(0, 1, 25)]
    # over her dropped, sloping shoulders and round over the tops of the arms
    us = np.linspace(0, 1, 11)
    hombros = [(124 - 12 - 30 * math.sin(u * math.pi / 2), hom - 6 + 44 * u ** 1.5) for u in us[::-1]] + \
        [(124 + 12 + 30 * math.sin(u * math.pi / 2), hom - 6 + 44 * u ** 1.5) for u in us]
    chal = L.poligono(hombros + [(124 + 45, hom + 50)] + borde[::-1] + [(124 - 45, hom + 50)])
    chal = np.maximum(chal, -L.elipse(124, hom - 10, 13, 7))
    dibujo = 1 + 0.08 * L.ruido(1.5, 2) - 0.1 * (np.abs(np.sin((L.x - 124) * 0.5) * np.sin((L.y - hom) * 0.5)) > 0.8)
    # the wool rounds over the shoulders and the arms: lit on the window's side, in shade on the far
    chal_luz = volumen(L, 124 - 4, hom + 34, 52, 62, 0.85, lustre=0.1, filo=0.8)
    C.parte(chal, 52, 12, 0.4 * dibujo * chal_luz, brillo=0.15,
            relieve=pliegues(L, [[(124 + k * 9, hom + 4), (124 + k * 7, hom + 30), (124 + k * 4.5, hom + 60)] for k in range(-5, 6)], 1.8, 1.8))
    for bx, by in borde:
        C.parte(L.tubo(bx, by - 1, bx + 0.6, by + 7, 0.7, 0.5), 56, 0.6, 0.44)
    C.dibujar(alcance=22, amb=0.22, dif=0.9, caida=0.18)
    rgb = revelar(L, manchas=6, rayas=2, enfoque=(0.5, 0.35, 0.5, 1.4), grano=0.02)
    return L, rgb, 'Clara Ortavel, la hermana del poeta, sentada con su chal (Oronda, hacia 1865).', ''


def fachada(L, poly, luz, hiladas=None, llagas=None, sombra=(4, 3, 2, 0.3), borroso=0.0, viejo=0.8):
    d = L.poligono(poly)
    if sombra:
        L.sombra_suelo(d, *sombra)
    L.componer_borroso(piedra(L, luz, hiladas=hiladas, llagas=llagas), L.cov(d), borroso)
    if viejo:
        intemperie(L, d, max(p[1] for p in poly), viejo)
    return d


def hueco(L, x, y, w, h, arco=True, luz=0.12, derrame=0.35, fondo=2.5):
    """A window or door set into a wall: dark inside, the sun from the upper left lighting its
    right-hand reveal and its sill, the lintel's shadow falling into it."""
    pts = [(x, y + h), (x, y + (w / 2 if arco else 0))]
    if arco:
        for k in range(1, 12):
            a = math.pi - math.pi * k / 12
            pts.append((x + w / 2 + math.cos(a) * w / 2, y + w / 2 - math.sin(a) * w / 2))
    pts += [(x + w, y + (w / 2 if arco else 0)), (x + w, y + h)]
    d = L.poligono(pts)
    interior = luz * (1 + 0.25 * L.ruido(1.2, 2)) * (1 + 0.6 * np.clip((L.y - y) / max(h, 1), 0, 1))
    L.pintar(d, interior)
    jamba = np.maximum(d, -(L.x - (x + w - fondo * 0.8)))
    L.pintar(jamba, 0.5, 0.85)
    L.pintar(L.caja(x - 0.5, y + h - 0.3, x + w + 0.5, y + h + 1.2), 0.88)
    return d


def foto_05():
    L = Lienzo(211, 300, 105)
    cielo(L, 220)
    # the nave's roof behind, and the tower: sunlit front, shaded side, belfry, spire
    fachada(L, [(118, 112), (150, 92), (211, 92), (211, 120)], 0.38, sombra=None)
    fachada(L, [(70, 212), (70, 44), (112, 44), (112, 212)], 0.8, hiladas=(44, 5), llagas=9)
    fachada(L, [(112, 212), (112, 44), (124, 49), (124, 212)], 0.36, hiladas=(44, 5), sombra=None)
    fachada(L, [(66, 46), (95, 2), (112, 46)], 0.6, sombra=None)
    fachada(L, [(95, 2), (112, 46), (126, 50)], 0.26, sombra=None)
    for k in range(7):
        L.pintar(L.tubo(95 - k * 4.1, 2 + k * 6.2, 95 + k * 2.4, 2 + k * 6.2, 0.25), 0.45, 0.5)
    L.pintar(L.tubo(95, 2, 95, -6, 0.6), 0.22)
    L.pintar(L.tubo(91, -2, 99, -2, 0.5), 0.22)
    for pin in (68, 110):
        fachada(L, [(pin - 2, 46), (pin + 2, 34), (pin + 6, 46)], 0.55, sombra=None)
    for y in (62, 104):
        for x in (76, 96):
            hueco(L, x, y, 11, 26, luz=0.1)
            for k in range(4):
                L.pintar(L.caja(x + 1, y + 10 + k * 4, x + 10, y + 11.2 + k * 4), 0.3, 0.8)
    for yy in (48, 126, 170):
        cornisa(L, 66, 126, yy, 2.6, 3.5, 0.92)
    # the front of the nave: buttresses, the rose window, the portal with its archivolts
    fachada(L, [(124, 212), (124, 110), (164, 80), (204, 110), (204, 212)], 0.7, hiladas=(80, 6), llagas=10)
    fachada(L, [(164, 80), (204, 110), (211, 114), (211, 212), (204, 212)], 0.34, sombra=None)
    for bx in (124, 198):
        fachada(L, [(bx, 212), (bx, 118), (bx + 3, 112), (bx + 6, 118), (bx + 6, 212)], 0.82, hiladas=(80, 6), sombra=(2, 1, 1, 0.4))
        L.pintar(L.caja(bx + 4.5, 118, bx + 6, 212), 0.45, 0.8)
    cornisa(L, 124, 204, 152, 2, 3, 0.9)
    L.sombra_suelo(L.circulo(164, 128, 15), 1.5, 1.5, 1, 0.5)
    L.pintar(L.circulo(164, 128, 15), piedra(L, 0.8))
    L.pintar(L.circulo(164, 128, 11.5), 0.14)
    for k in range(12):
        a = k * math.pi / 6
        L.pintar(L.tubo(164 + 2.5 * math.cos(a), 128 + 2.5 * math.sin(a), 164 + 11 * math.cos(a), 128 + 11 * math.sin(a), 0.7), 0.62)
    L.pintar(L.circulo(164, 128, 2.6), 0.66)
    for k, ww in enumerate((40, 34, 28)):
        x0 = 164 - ww / 2
        L.sombra_suelo(L.caja(x0, 212 - 44 - k * 3, x0 + ww, 212), 1, 1, 1, 0.25)
        hueco(L, x0, 212 - 40 - (2 - k) * 4 + 6, ww, 34 + (2 - k) * 4, luz=0.62 - 0.12 * k, fondo=1)
    hueco(L, 153, 180, 22, 32, luz=0.1)
    # the houses at the square's sides, and the square in its paving
    for x, w, h, v in ((-4, 62, 100, 0.62), (176, 40, 74, 0.66)):
        fachada(L, [(x, 300), (x, 300 - h), (x + w, 300 - h), (x + w, 300)], v, hiladas=(300 - h, 4.5), sombra=(4, 2, 2, 0.35))
        fachada(L, [(x - 3, 300 - h), (x + w / 2, 300 - h - 14), (x + w + 3, 300 - h)], 0.3, sombra=None)
        cornisa(L, x - 3, x + w + 3, 300 - h, 2, 5, 0.5)
        for yy in range(300 - h + 14, 280, 24):
            hueco(L, x + 10, yy, 9, 14, arco=False)
            hueco(L, x + w - 20, yy, 9, 14, arco=False)
    adoquines(L, L.caja(56, 212, 180, 300), 190, 118, luz=0.7)
    L.sombra_suelo(L.caja(124, 200, 204, 212), 6, 6, 3, 0.3)
    # a man who stood still for the plate, and others who did not
    C = Cuerpo(L)
    hombre_de_pie(C, 112, 276, 22, levita=0.15, pantalon=0.3, giro=0, z=10)
    C.dibujar(sombra=False, amb=0.3, dif=0.8)
    L.sombra_suelo(L.elipse(118, 276, 6, 1.3), 0, 0, 0.8, 0.4)
    fantasma(L, 80, 262, 20, 14, 0.3)
    fantasma(L, 150, 284, 24, 20, 0.22)
    # nothing an old town was built of is quite straight, nor its edges quite sharp
    L.deformar(0.7, 28, 0.25, 2.0)
    rgb = revelar(L, manchas=4, rayas=2, vineta=0.15)
    return L, rgb, 'La torre y la fachada de la catedral de Oronda, vistas desde la plaza; los que pasaban quedaron en sombras.', ''


def foto_06():
    L = Lienzo(214, 300, 106)
    cielo(L, 160)
    C = Cuerpo(L)
    arbol(C, 14, 120, 40, luz=0.34, alto=110)
    arbol(C, 204, 112, 42, luz=0.34, alto=118)
    C.dibujar(sombra=True, alcance=10, amb=0.25, dif=0.85, borroso=0.8)
    fachada(L, [(36, 232), (36, 74), (178, 74), (178, 232)], 0.78, hiladas=(74, 6), llagas=12)
    fachada(L, [(178, 232), (178, 74), (190, 80), (190, 226)], 0.38, hiladas=(74, 6), sombra=None)
    techo = L.poligono([(24, 78), (107, 38), (192, 78)])
    tejas = 0.34 * (0.8 + 0.2 * np.abs(np.sin((L.x - 107 + 0.4 * (L.y - 38)) / 2.2))) * (1 + 0.1 * L.ruido(2, 2))
    L.componer(tejas.astype(F), L.cov(techo))
    # the eaves throw a deep shadow band on the wall
    L.sombra_suelo(L.caja(24, 74, 192, 79), 2, 6, 2.5, 0.55)
    L.pintar(L.caja(24, 76, 192, 80), 0.25)
    # the balcony and its iron rail, its shadow on the wall; windows under their lintels
    hueco(L, 86, 92, 42, 46, arco=False, luz=0.1)
    L.sombra_suelo(L.caja(80, 136, 134, 157), 3, 6, 1.5, 0.4)
    L.pintar(L.caja(80, 136, 134, 140), 0.82)
    L.pintar(L.caja(80, 139, 134, 141), 0.3)
    for x in range(82, 134, 5):
        L.pintar(L.tubo(x, 141, x, 155, 0.45), 0.12)
    L.pintar(L.caja(80, 154, 134, 157), 0.18)
    for x in (48, 146):
        for y in (96, 160):
            hueco(L, x, y, 20, 30, arco=False)
            cornisa(L, x - 2, x + 22, y - 3, 2.5, 3, 0.92)
            # open shutters folded back against the wall
            for sx in (x - 8, x + 20):
                L.sombra_suelo(L.caja(sx, y, sx + 8, y + 30), 2, 2, 1, 0.4)
                L.pintar(L.caja(sx, y, sx + 8, y + 30), 0.45 * (1 - 0.15 * (np.abs((L.y - y) % 4 - 2) < 0.5)))
    # the arched gate, with the patio and its well beyond, in the sun
    hueco(L, 84, 178, 46, 54, luz=0.12)
    L.pintar(L.caja(92, 204, 122, 232), 0.62 * (1 + 0.1 * L.ruido(2, 2)))
    L.pintar(L.caja(98, 212, 116, 226, 2), 0.76)
    L.pintar(L.caja(112, 212, 116, 226, 2), 0.45)
    L.pintar(L.elipse(107, 212, 9, 2.5), 0.25)
    for px in (100, 114):
        L.pintar(L.tubo(px, 212, px, 198, 0.6), 0.18)
    L.pintar(L.tubo(99, 198, 115, 198, 0.6), 0.18)
    L.sombra_suelo(L.caja(84, 178, 130, 204), 3, 6, 2, 0.5)
    dovelas = np.maximum(np.maximum(L.circulo(107, 201, 28), -L.circulo(107, 201, 23)), L.y - 201)
    ang = np.arctan2(L.y - 201, L.x - 107)
    L.pintar(dovelas, 0.84 * (0.94 + 0.06 * np.sign(np.sin(ang * 13))) * (1 - 0.1 * np.sin(np.abs(ang))))
    adoquines(L, L.caja(-2, 230, 216, 302), 200, 107, luz=0.66)
    L.sombra_suelo(L.caja(36, 228, 190, 232), 6, 2, 3, 0.3)
    fantasma(L, 30, 266, 30, 10, 0.3)
    L.deformar(0.7, 28, 0.25, 2.0)
    rgb = revelar(L, manchas=5, rayas=2, vineta=0.15)
    return L, rgb, 'La casa de la familia en el barrio alto de San Lucio, con el portón del patio del pozo.', ''


def foto_07():
    L = Lienzo(250, 339, 107)
    fondo(L, 0.55, 0.4, 0.3)
    cortina(L, 250, 204, 0, 290, luz=0.38, pliegue=12, recogida=(200, 250))
    suelo(L, 288, 0.42)
    apoyacabezas(L, 52, 110, 320)
    apoyacabezas(L, 198, 110, 320)
    C = Cuerpo(L)
    # the bench, Velarde seated on it in the middle
    C.parte(L.caja(82, 244, 168, 250, 1.5), 0, 3, 0.3, relieve=cresta(L, [(82, 246), (168, 246)], 0.6, 0.6), brillo=0.5)
    for x in (88, 162):
        # turned legs, swelling and narrowing as the lathe left them
        C.parte(L.trazo([(x, 249), (x - 0.4, 266), (x, 283), (x + 0.6, 300)], 2.3, 1.7), 0, 2.3, 0.25,
                relieve=sum(bulto(L, x, yy, 3.2, 2.0, 1.2) for yy in (258, 280)), brillo=0.5)
    # his hands one over the other on the knob of his cane, planted between his feet
    sentado(C, 125, 246, 26, traje=0.14, pantalon=0.3, suelo=304, barba=True, pelo=0.19, edad=0.6, giro=0.15, z=30,
            calvo=0.6, brazo_izq=((-0.3, 1.05), (0.6, 1.78), 0.1, True), brazo_der=((0.32, 1.05), (-0.55, 1.66), math.pi - 0.1, True))
    C.parte(L.trazo([(125.5, 236), (126.5, 270), (127.5, 302)], 1.3, 1.1), 52, 1.3, 0.12, brillo=0.8)
    C.parte(L.elipse(125.5, 234, 3.2, 2.4), 58, 2.4, 0.6, brillo=1.0)
    # Arbós the painter, palette in hand and the other hand on his seated friend's shoulder;
    # Mena the musician, his music under his arm
    a = hombre_de_pie(C, 52, 320, 214, levita=0.17, pantalon=0.4, barba=True, pelo=0.15, giro=0.5, z=50, apoyo=-1, rayas=1.6,
                      brazo_izq=((-0.1, 1.3), (-0.02, 2.35), math.pi / 2),
                      brazo_der=((0.12, 1.2), (0.97, 1.12), 0.45))
    # the palette hangs from his thumb, its far edge along his leg
    px, py = 52 - a['hw'] * 0.78 - 0.02 * a['hh'], a['hom'] + a['hh'] * 2.43
    paleta = np.maximum(L.elipse(px - 2, py + 12, 9, 15, giro=0.2), -L.circulo(px, py + 2, 2.2))
    C.parte(paleta, 70, 1.5, 0.7 * (1 + 0.05 * L.ruido(2, 2)), brillo=0.3)
    for k, (qx, qy) in enumerate(((px - 6, py + 8), (px - 7, py + 15), (px - 3, py + 22), (px + 2, py + 18))):
        C.parte(L.circulo(qx, qy, 1.5), 72, 1, (0.3, 0.5, 0.2, 0.4)[k])
    mano(C, px, py - 1, a['s'] * 1.45, math.pi / 2, z=80, piel=0.46)
    b = hombre_de_pie(C, 198, 320, 218, levita=0.09, pantalon=0.26, bigote=True, pelo=0.1, giro=-0.55, z=50,
                      patillas=True, brazo_der=((0.3, 1.15), (-0.15, 1.75), math.pi - 0.3),
                      # his other hand on his hip, the elbow out
                      brazo_izq=((-0.55, 0.8), (-0.02, 1.38), 0.45))
    # his music, pressed to his side under the arm
    hx = 198 + b['hw'] * 0.72
    musica = L.poligono([(hx - 10, b['hom'] + 24), (hx + 8, b['hom'] + 22), (hx + 10, b['hom'] + 64), (hx - 8, b['hom'] + 66)])
    C.parte(musica, 68, 1.2, 0.88 * (1 - 0.35 * (np.abs((L.y - b['hom']) % 3.2 - 1.6) < 0.22)), brillo=0.2)
    brazo(C, (hx, b['hom'] + b['hh'] * 0.3), (hx + 0.3 * b['hh'], b['hom'] + 1.23 * b['hh']), (hx - 0.15 * b['hh'], b['hom'] + 1.83 * b['hh']),
          b['hh'] * 0.2, 72, 0.09 * 1.3, b['s'] * 1.45, math.pi - 0.3)
    sombra_pies(L, a)
    sombra_pies(L, b)
    C.dibujar(alcance=22, amb=0.22, dif=0.9, caida=0.18)
    rgb = revelar(L, manchas=6, rayas=3, enfoque=(0.5, 0.38, 0.55, 1.4), grano=0.021)
    texto = rotulo(125, 334, 'Arbós, Velarde y Mena', 10, color='#efe1c0')
    return L, rgb, ('Los tres amigos de la corte: Luciano Arbós, el pintor; Tomás Velarde, el periodista, sentado; '
                    'Gabriel Mena, el músico.'), texto


def foto_08():
    L = Lienzo(250, 179, 108, luz=(0.62, -0.55, 0.55))
    L.L = (0.3 + 0.06 * L.ruido(20, 2) - 0.08 * (L.x / 250)).astype(F)
    # the garret window with the roofs beyond, bright and soft
    ventana = L.caja(150, 18, 224, 110)
    linea = 64 + 8 * np.sin(L.x / 9) + 5 * np.sin(L.x / 3.7)
    chimeneas = (np.abs((L.x - 158) % 23 - 11) < 1.6) & (L.y > linea - 7)
    tejados = np.where((L.y > linea) | chimeneas, 0.5 + 0.08 * np.sin(L.y * 2.2), 0.96)
    L.componer(L.desenfocar(tejados.astype(F), 1.6), L.cov(ventana))
    for d in (L.caja(185, 18, 189, 110), L.caja(150, 62, 224, 66)):
        L.pintar(d, 0.2)
    marco = np.maximum(L.caja(144, 12, 230, 116), -L.caja(150, 18, 224, 110))
    L.pintar(marco, 0.25)
    # the light of the window lies on the wall and the desk
    L.L = L.L * (1 + 0.35 * np.exp(-((L.x - 180) / 60) ** 2 - ((L.y - 130) / 50) ** 2))
    C = Cuerpo(L)
    # the desk: its top in the window's light, its front in shadow, before the poet's body
    C.parte(L.caja(0, 118, 250, 125), 0, 1, 0.5 * (1 + 0.08 * L.ruido(6, 2, aniso=(4, 0.5))))
    C.parte(L.caja(0, 125, 250, 179), 70, 2, 0.28 * (1 + 0.12 * L.ruido(5, 2, aniso=(5, 0.4))))
    C.parte(L.poligono([(120, 118), (150, 112), (170, 120), (140, 126)]), 4, 1, 0.92)
    C.parte(L.poligono([(150, 112), (164, 108), (176, 114), (162, 118)]), 5, 1, 0.88)
    for x, w, h, v in ((20, 12, 24, 0.2), (32, 10, 20, 0.42), (42, 12, 26, 0.3)):
        C.parte(L.caja(x, 120 - h, x + w, 120, 0.8), 4, 4, v, relieve=cresta(L, [(x, 120 - h + 4), (x + w, 120 - h + 4)], 0.4, -0.6))
    # the lamp
    C.parte(L.tubo(196, 118, 196, 88, 1.2), 6, 1.2, 0.3, brillo=0.8)
    C.parte(L.elipse(196, 118, 8, 2.5), 6, 2, 0.3, brillo=0.6)
    C.parte(L.poligono([(186, 88), (206, 88), (200, 68), (192, 68)]), 7, 4, 0.85)
    # the poet, bent over the page toward the window, the pen in his hand
    # (his back and shoulders round under the window's light, the side away from it in shade)
    C.parte(L.poligono([(56, 179), (56, 140), (66, 112), (88, 98), (112, 96), (130, 104), (140, 120), (138, 179)]), 20, 26,
            0.21 * volumen(L, 100, 138, 46, 56, 0.9, lustre=0.25, filo=0.75),
            relieve=pliegues(L, [[(76, 110), (72, 179)], [(112, 108), (116, 179)], [(94, 118), (96, 179)], [(128, 112), (130, 150)]], 1.6, 1.5),
            brillo=0.2)
    cabeza(C, 116, 84, 1.25, z=50, barba=True, pelo=0.1, giro=0.6, mirada=1.0)
    # his collar and a dark cravat at the throat, under the beard
    C.parte(L.elipse(118, 101, 7.5, 3.0), 54, 1.5, 0.78)
    C.parte(L.elipse(118.5, 104.5, 8.5, 4.2), 55, 2.0, 0.09, brillo=0.4)
    brazo(C, (128, 108), (136, 128), (146, 118), 6, 46, 0.17, 1.0, -0.5)
    C.parte(L.tubo(150, 115, 162, 100, 0.45), 62, 0.4, 0.88)
    brazo(C, (78, 110), (92, 130), (126, 122), 6, 46, 0.16, 1.0, -0.1)
    C.dibujar(alcance=18, amb=0.22, dif=0.9)
    L.L = L.L + 0.25 * np.exp(-((L.x - 196) / 9) ** 2 - ((L.y - 78) / 9) ** 2)
    rgb = revelar(L, manchas=4, rayas=2, grano=0.0205)
    return L, rgb, 'Ortavel escribiendo en su desván de la corte, con la ventana de los tejados.', ''


def foto_09():
    L = Lienzo(145, 198, 109)
    # the plate inside the mat: a boy in a dark jacket before a plain ground
    fondo(L, 0.6, 0.45, 0.4)
    C = Cuerpo(L)
    s = 1.85
    cx, cy = 72, 82
    top = cy + 10.2 * s + 4
    C.parte(L.poligono([(cx - 42, 198), (cx - 40, top + 44), (cx - 35, top + 24), (cx - 26, top + 10), (cx - 14, top + 1), (cx - 6, top - 4),
                        (cx + 6, top - 4), (cx + 14, top + 1), (cx + 26, top + 10), (cx + 35, top + 24), (cx + 40, top + 44), (cx + 42, 198)]), 0, 22,
            # (his chest and shoulders round under the light, lit from the window's side)
            0.18 * volumen(L, cx - 2, top + 50, 44, 66, 0.9, lustre=0.2, filo=0.72),
            relieve=pliegues(L, [[(cx - 20, top + 10), (cx - 22, 190)], [(cx + 20, top + 10), (cx + 22, 190)], [(cx - 4, top + 20), (cx - 6, 190)]], 1.4, 1.2))
    # the jacket closes at the throat under the round collar
    C.parte(L.elipse(cx, top + 9, 13, 10), 33, 2, 0.18 * volumen(L, cx - 2, top + 50, 44, 66, 0.9, filo=0.72))
    C.parte(np.maximum(L.elipse(cx, top - 1, 17, 8), -L.elipse(cx, top - 5, 9, 6)), 34, 2, 0.86)
    cabeza(C, cx, cy, s, z=30, barba=False, bigote=False, pelo=0.16, giro=-0.3)
    L.sombra_suelo(L.elipse(cx, cy, 16, 20), 5, 4, 4, 0.3)
    C.dibujar(alcance=15, amb=0.25, dif=0.9, caida=0.18)
    rgb = revelar(L, manchas=2, rayas=3, daguerrotipo=True, grano=0.0172)
    # the mirror: the plate throws back the light, a bluish tarnish creeps in from its edges
    brillo = np.exp(-((L.x - 40) / 40) ** 2 - ((L.y - 40) / 60) ** 2)[..., None]
    rgb = rgb.astype(F) * (1 - 0.25 * brillo) + np.array([240, 240, 236], F) * 0.25 * brillo
    ventana = np.maximum(L.caja(30, 28, 115, 166), 0) + 0  # the mat's arched window
    arco = L.poligono([(30, 166), (30, 46)] + [(72.5 + math.cos(math.pi - math.pi * k / 16) * 42.5, 46 - math.sin(math.pi * k / 16) * 22)
                                                 for k in range(1, 16)] + [(115, 46), (115, 166)])
    borde = np.exp(-np.clip(-arco, 0, None) / 6)[..., None]
    rgb = rgb * (1 - 0.45 * borde) + np.array([70, 60, 96], F) * 0.45 * borde
    del ventana
    # the gilt mat, stamped, and the case's red-brown velvet
    mat = L.poligono([(18, 182), (18, 36)] + [(72.5 + math.cos(math.pi - math.pi * k / 16) * 54.5, 36 - math.sin(math.pi * k / 16) * 28)
                                              for k in range(1, 16)] + [(127, 36), (127, 182)])
    ruido = L.ruido(1.2, 2)
    dd = -arco
    oro = (0.7 + 0.3 * np.cos(dd * 1.3) * np.exp(-np.clip(dd, 0, None) / 12) + 0.08 * ruido)
    gy, gx = np.gradient(L.desenfocar(np.minimum(np.maximum(arco, 0), 6) * 1.0, 1.0))
    oro = oro * (1 + 1.5 * (-gx * L.luz[0] - gy * L.luz[1]))
    oro_rgb = np.stack([200 * oro, 160 * oro, 80 * oro], -1)
    a_mat = L.cov(-arco)[..., None] * L.cov(mat)[..., None]
    rgb = rgb * (1 - a_mat) + oro_rgb * a_mat
    terciopelo = 0.55 + 0.35 * np.exp(-((L.x - 72) / 60) ** 2 - ((L.y - 99) / 80) ** 2) + 0.1 * L.ruido(0.6, 2)
    vel = np.stack([92 * terciopelo, 40 * terciopelo, 30 * terciopelo], -1)
    a_vel = L.cov(-mat)[..., None]
    rgb = rgb * (1 - a_vel) + vel * a_vel
    # the brass preserver's bead along the mat's foot
    for i in range(30):
        x = 22 + i * 3.5
        g = np.exp(-((L.x - x) / 0.9) ** 2 - ((L.y - 184 - math.sin(i) * 0.8) / 0.9) ** 2)[..., None]
        rgb = rgb * (1 - g) + np.array([245, 222, 150], F) * g
    return L, np.clip(rgb, 0, 255).astype(np.uint8), \
        'Daguerrotipo de Ortavel muchacho, en su estuche de terciopelo con su paspartú dorado (Oronda, hacia 1843).', ''


def foto_10():
    L = Lienzo(250, 174, 110)
    cielo(L, 90)
    # the city on its hill, pale with distance, the cathedral's tower
    d = perfil(L, 104, [(0, 86), (30, 76), (70, 70), (110, 62), (160, 66), (210, 62), (250, 74)], rug=1.2)
    monte(L, d, luz=0.62, relieve=6, celda=20, bruma=0.4, borroso=0.6)
    casas = []
    for k in range(70):
        x = L.rng.uniform(-4, 250)
        y = 64 + 8 * math.sin(x * 0.05) + 6 * math.cos(x * 0.021) + L.rng.uniform(-4, 10)
        casas.append((y, x, L.rng.uniform(6, 14), L.rng.uniform(5, 10)))
    for y, x, w, h in sorted(casas):
        # farther houses are paler; each has a sunlit front, a shaded flank and a roof
        b = 0.3 + 0.25 * (1 - np.clip((y - 60) / 30, 0, 1))
        L.componer_borroso(np.full((L.H, L.W), 0.82 * (1 - b) + 0.92 * b, F), L.cov(L.caja(x, y, x + w * 0.7, y + h)), 0.5)
        L.componer_borroso(np.full((L.H, L.W), 0.55 * (1 - b) + 0.92 * b, F), L.cov(L.caja(x + w * 0.7, y, x + w, y + h)), 0.5)
        L.componer_borroso(np.full((L.H, L.W), 0.42 * (1 - b) + 0.92 * b, F), L.cov(L.poligono([(x - 1, y), (x + w * 0.5, y - h * 0.35), (x + w + 1, y)])), 0.5)
        if L.rng.random() < 0.5:
            L.componer_borroso(np.full((L.H, L.W), 0.3 * (1 - b) + 0.92 * b, F), L.cov(L.caja(x + w * 0.2, y + h * 0.3, x + w * 0.35, y + h * 0.55)), 0.5)
    # the cathedral's tower above the roofs
    L.componer_borroso(piedra(L, 0.8, variacion=0.03), L.cov(L.caja(140, 26, 154, 72)), 0.5)
    L.componer_borroso(np.full((L.H, L.W), 0.55, F), L.cov(L.caja(150, 26, 154, 72)), 0.5)
    L.componer_borroso(np.full((L.H, L.W), 0.5, F), L.cov(L.poligono([(138, 28), (147, 10), (156, 28)])), 0.5)
    L.componer_borroso(np.full((L.H, L.W), 0.62, F), L.cov(L.poligono([(138, 28), (147, 10), (146, 28)])), 0.5)
    for yy in (34, 46):
        L.componer_borroso(np.full((L.H, L.W), 0.3, F), L.cov(L.caja(143, yy, 147, yy + 7)), 0.5)
    # the bridge: eleven arches and the blind twelfth, in the sun
    n = 12
    ancho = 250.0 / n
    # built arch by arch: the piers stand a little unevenly, the middle arches spring higher
    pilas = [i * ancho + (L.rng.uniform(-1.8, 1.8) if 0 < i < n - 1 else 0) for i in range(n)] + [250.0]
    arranque = [111 - 2.4 * math.exp(-((i - 5) / 2.6) ** 2) + L.rng.uniform(-0.7, 0.7) for i in range(n)]

    def ojo_de(i):
        x, w, y = pilas[i], pilas[i + 1] - pilas[i], arranque[i]
        return np.minimum(L.circulo(x + w / 2, y, w / 2 - 3.2), L.caja(x + 3.2, y, x + w - 3.2, 140))

    puente = L.caja(-2, 94, 252, 124)
    for i in range(n - 1):
        arco = ojo_de(i)
        puente = np.maximum(puente, -arco)
    L.sombra_suelo(puente, 0, 3, 1, 0.2)
    L.componer(piedra(L, 0.7, hiladas=(94, 3), llagas=6), L.cov(puente))
    intemperie(L, puente, 124, 1.2)
    L.pintar(L.caja(-2, 94, 252, 97), 0.84)
    L.pintar(L.caja(-2, 97, 252, 99), 0.4, 0.5)
    for i in range(1, n):
        # the cutwaters: their lit face and their shaded one
        px = pilas[i]
        L.pintar(L.poligono([(px - 2.4, 124), (px - 2.4, 110), (px, 106), (px, 124)]), piedra(L, 0.8))
        L.pintar(L.poligono([(px, 124), (px, 106), (px + 2.4, 110), (px + 2.4, 124)]), piedra(L, 0.45))
    for i in range(n - 1):
        x = pilas[i]
        ojo = np.maximum(ojo_de(i), L.y - 124)
        # through the arch: the far bank in shade, the river's light at its foot, the vault above
        t = np.clip((L.y - 104) / 20, 0, 1)
        L.pintar(ojo, (0.22 + 0.5 * t ** 2.5) * (1 + 0.15 * L.ruido(1.5, 2)))
        L.pintar(np.maximum(ojo, -(L.y - arranque[i] + 1.5 - (L.x - x - 3) * 0.45)), 0.12, 0.85)
    x, ancho = pilas[n - 1], pilas[n] - pilas[n - 1]
    ciego = np.maximum(L.elipse(x + ancho / 2, 120, ancho / 2 - 3, ancho / 2 - 4), L.y - 124)
    L.componer(piedra(L, 0.56, hiladas=(110, 2.5), llagas=3), L.cov(ciego))
    # poplars on the bank, a little soft
    C = Cuerpo(L)
    for px, al in ((8, 44), (20, 38), (236, 46)):
        chopo(C, px, 126, al, 9, luz=0.3)
    C.dibujar(sombra=False, amb=0.3, dif=0.8, borroso=0.5)
    # the river: the long exposure has smoothed it into a mirror of the arches
    reflejo(L, 124, 124, 174, fuerza=1.0, borroso_v=1.6, borroso_h=0.6, oscuro=0.8, claridad=0.08)
    L.L = L.L + 0.06 * np.clip((L.y - 124) / 50, 0, 1)
    L.deformar(0.7, 28, 0.25, 2.0)
    rgb = revelar(L, manchas=5, rayas=2, vineta=0.15)
    return L, rgb, 'El puente de Oronda sobre el Tamera, con sus once ojos y el ojo ciego; al fondo, la ciudad y la catedral.', ''


def foto_11():
    L = Lienzo(250, 149, 111)
    cielo(L, 80)
    # the Cuervo with its two unequal horns, snow on the heights, far and pale
    d = perfil(L, 112, [(0, 90), (40, 64), (80, 40), (104, 16), (116, 34), (130, 24), (150, 10), (170, 38), (210, 56), (250, 66)], rug=1.5)
    monte(L, d, luz=0.62, relieve=24, celda=26, bruma=0.32, borroso=0.6, nieve=(34, 10), rayas=2.5)
    d = perfil(L, 122, [(0, 100), (60, 86), (120, 92), (180, 82), (250, 90)], rug=1.5, celda=6)
    monte(L, d, luz=0.42, relieve=10, celda=12, bruma=0.1, borroso=0.3)
    pinar(L, [L.rng.uniform(0, 90) for _ in range(26)], 106, 12, 0.2, borroso=0.3)
    # the village of granite houses and the church on its rock with the belfry
    for i in range(11):
        x = 120 + i * 10 + L.rng.uniform(-2, 2)
        y = 110 + L.rng.uniform(-3, 3)
        L.componer_borroso(piedra(L, 0.68, variacion=0.05), L.cov(L.caja(x, y, x + 9, y + 7)), 0.4)
        L.componer_borroso(np.full((L.H, L.W), 0.48, F), L.cov(L.caja(x + 6, y, x + 9, y + 7)), 0.4)
        L.componer_borroso(np.full((L.H, L.W), 0.34, F), L.cov(L.poligono([(x - 0.5, y), (x + 4.5, y - 3), (x + 9.5, y)])), 0.4)
        L.componer_borroso(np.full((L.H, L.W), 0.25, F), L.cov(L.caja(x + 2, y + 2.5, x + 3.5, y + 4.5)), 0.4)
    L.pintar(L.poligono([(158, 112), (164, 98), (176, 98), (180, 112)]), piedra(L, 0.42))
    L.pintar(L.caja(167, 86, 173, 100), piedra(L, 0.76))
    L.pintar(L.caja(171, 86, 173, 100), 0.5)
    L.pintar(L.poligono([(166, 86), (170, 80), (174, 86)]), 0.36)
    L.pintar(L.caja(169, 89, 171, 93), 0.2)
    # the meadow and the Arlaz, silvered by the long exposure, and the road we stand on
    prado = np.maximum(L.caja(-2, 112, 252, 151), 116 + 1.5 * L.ruido(8, 2) - L.y)
    hierba(L, prado, 0.54)
    L.L = L.L * (1 - 0.22 * np.clip((L.y - 116) / 33, 0, 1) * L.cov(prado))
    rio = L.trazo([(-2, 124), (40, 122), (90, 126), (130, 124), (170, 128), (210, 131), (252, 138)], 1.0, 3.2)
    L.componer(L.desenfocar(np.full((L.H, L.W), 0.3, F), 0), L.desenfocar(L.cov(rio + 0.8), 0.5) * 0.5)
    L.componer(np.full((L.H, L.W), 0.92, F), L.desenfocar(L.cov(rio), 0.5))
    camino = L.poligono([(150, 151), (170, 140), (210, 134), (252, 132), (252, 151)])
    L.componer((0.7 * (1 + 0.08 * L.ruido(2, 2)) * (1 - 0.12 * np.exp(-((L.y - 143 + 0.1 * L.x) / 1.5) ** 2))).astype(F),
               L.desenfocar(L.cov(camino), 0.4))
    rgb = revelar(L, manchas=4, rayas=2, vineta=0.15)
    return L, rgb, 'Navalzarza y el pico del Cuervo desde el camino del Portazgo; abajo, el Arlaz.', ''


def foto_12():
    L = Lienzo(250, 165, 112)
    cielo(L, 60)
    # the far hill, then the church's ruin, then the gorge's walls close at hand
    monte(L, perfil(L, 120, [(0, 40), (120, 34), (250, 44)], rug=1.0), luz=0.6, relieve=6, bruma=0.45, borroso=0.8)
    C = Cuerpo(L)
    arbol(C, 90, 56, 12, luz=0.42, alto=8)
    arbol(C, 132, 54, 10, luz=0.42, alto=8)
    C.dibujar(sombra=False, amb=0.35, dif=0.75, borroso=0.7)
    fachada(L, [(70, 120), (70, 58), (80, 50), (92, 56), (106, 46), (122, 54), (134, 50), (154, 60), (170, 54), (180, 58), (180, 120)],
            0.72, hiladas=(50, 3.5), llagas=7, sombra=(3, 2, 1.5, 0.3))
    for i in range(5):
        x = 76 + i * 21
        hueco(L, x, 86, 15, 34, luz=0.22)
    fachada(L, [(150, 60), (150, 22), (155, 18), (161, 21), (166, 15), (172, 22), (172, 60)], 0.62, hiladas=(15, 3.5), llagas=6, sombra=None)
    L.pintar(L.caja(166, 22, 172, 60), 0.4, 0.8)
    hueco(L, 156, 26, 10, 12, luz=0.2)
    suelo_d = np.maximum(L.caja(30, 110, 220, 167), 118 + 3 * L.ruido(6, 2) - L.y)
    hierba(L, suelo_d, 0.56)
    L.L = L.L * (1 - 0.25 * np.clip((L.y - 118) / 47, 0, 1) * L.cov(suelo_d))
    L.pintar(np.maximum(L.trazo([(125, 167), (122, 150), (128, 134), (126, 121)], 1.0, 4.0), -suelo_d), 0.72, 0.7)
    for sgn, pts in ((1, [(0, -2), (40, -2), (58, 40), (50, 90), (62, 167), (-2, 167)]), (-1, [(252, -2), (204, -2), (190, 50), (198, 100), (186, 167), (252, 167)])):
        d = L.poligono(pts)
        # limestone: ledges across, cracks down, the whole face leaning back from its edge
        H = (10 * L.ruido(14, 4, 0.55) + 4 * np.abs(L.ruido(5, 3, aniso=(0.5, 2.5)))
             + 3 * np.sin(L.y / 3.1 + 2 * L.ruido(10, 1)) + 0.8 * np.clip(-d, 0, 30) * (1 if sgn > 0 else 1))
        sh = L.sombreado(H.astype(F), amb=0.28, dif=0.8)
        v = (0.38 if sgn > 0 else 0.6) * sh * (1 + 0.08 * L.ruido(2, 2))
        L.sombra_suelo(d, 4 * sgn, 2, 3, 0.3)
        L.componer_borroso(v.astype(F), L.cov(d), 0.4)
    C = Cuerpo(L)
    for _ in range(12):
        x, y = L.rng.uniform(60, 190), L.rng.uniform(126, 160)
        r = L.rng.uniform(2, 5)
        C.parte(L.elipse(x, y, r * 1.3, r * 0.6) + 0.3 * L.ruido(1, 2), 0, r * 0.6, 0.7 * (1 + 0.1 * L.ruido(1, 2)))
    C.dibujar(alcance=6, amb=0.3, dif=0.8)
    L.deformar(0.7, 28, 0.25, 2.0)
    rgb = revelar(L, manchas=5, rayas=2, vineta=0.15)
    return L, rgb, 'Las ruinas del monasterio de Santa María de la Hoz, en el fondo de la hoz.', ''


def foto_13():
    L = Lienzo(250, 222, 113)
    L.L = (0.26 + 0.05 * L.ruido(6, 3, aniso=(4, 0.5)) + 0.04 * (1 - L.y / 222)).astype(F)
    # the sheet, a little crooked on the desk, lifting at one corner
    ang = -0.07
    ca, sa = math.cos(ang), math.sin(ang)
    cx, cy = 125, 111

    def p(u, v):
        return (cx + u * ca - v * sa, cy + u * sa + v * ca)

    hoja = L.poligono([p(-85, -97), p(85, -97), p(85, 99), p(-85, 99)])
    L.sombra_suelo(hoja, 4, 4, 3, 0.5)
    u = (L.x - cx) * ca + (L.y - cy) * sa
    v = -(L.x - cx) * sa + (L.y - cy) * ca
    H = 3 * np.exp(-((u - 85) / 30) ** 2 - ((v + 97) / 30) ** 2) + 0.6 * L.ruido(30, 2) + 0.15 * L.ruido(2, 2)
    papel = 0.92 * L.sombreado(H.astype(F), amb=0.55, dif=0.5) * (1 - 0.12 * np.clip(np.hypot(u / 85, v / 97) - 0.6, 0, 1))
    L.componer(papel.astype(F), L.cov(hoja))
    # the handwriting: «Rima» above, then lines of a fast hand, one struck through, and a blot
    tinta = np.zeros((L.H, L.W), F)
    r = L.rng
    tinta += _letras(L, p, -22, -70, 'Rima', 1.7, r)
    yy = -52.0
    for k in range(14):
        if k in (4, 9):
            yy += 8
            continue
        x0 = -67 + (10 if k % 4 == 0 else 0)
        largo = r.uniform(90, 130)
        tinta += _linea_manuscrita(L, p, x0, yy, largo, r)
        if k == 5:
            tinta += np.exp(-(L.trazo([p(x0 + 20, yy - 1.5), p(x0 + 62, yy - 2.5)], 0.0) / 0.7) ** 2) * 0.9
        yy += 10.5
    tinta += np.clip(1.4 - L.circulo(*p(45, 71), 5) - 0.8 * L.ruido(1.5, 2), 0, 1) * 0.95
    tinta = np.clip(tinta, 0, 1) * L.cov(hoja)
    L.L = L.L * (1 - 0.85 * tinta)
    # the quill across the corner
    C = Cuerpo(L)
    C.parte(L.tubo(150, 226, 246, 120, 0.9, 0.5), 10, 0.9, 0.85, brillo=0.6)
    barbas = L.poligono([(200, 174), (214, 150), (232, 132), (246, 118), (238, 140), (222, 158)])
    C.parte(barbas + 0.3 * L.ruido(0.8, 2), 9, 4, 0.8 * (1 + 0.12 * np.sin((L.x + L.y) * 3)), brillo=0.2)
    L.sombra_suelo(barbas, 3, 4, 2, 0.4)
    C.dibujar(alcance=10, amb=0.35, dif=0.8)
    rgb = revelar(L, manchas=5, rayas=2, blando=0.35)
    return L, rgb, 'Una rima en su borrador, con una tachadura y una gota de tinta.', ''


def _palabra(x, y0, letras, r, alto=1.6, paso=2.3):
    """A cursive word: joined loops, some letters rising above the line or falling below it."""
    pts = []
    n = len(letras)
    for k in range(n * 10 + 1):
        t = k / 10.0
        i = min(int(t), n - 1)
        forma = letras[i]
        f = t - int(t) if t < n else 1.0
        lazo = math.sin(f * 2 * math.pi)
        h = alto * (2.4 if forma == 'a' else 1.0)
        baja = alto * 2.0 if forma == 'd' else 0.0
        px = x + t * paso + 0.3 * paso * math.sin(f * 2 * math.pi)
        py = y0 - h * (0.5 - 0.5 * math.cos(f * 2 * math.pi)) + baja * max(0.0, -lazo) * 0.9
        px -= 0.45 * (py - y0)
        pts.append((px + r.uniform(-0.08, 0.08), py + r.uniform(-0.08, 0.08)))
    return pts, x + n * paso


def _linea_manuscrita(L, p, x0, y0, largo, r):
    out = np.zeros((L.H, L.W), F)
    x = x0
    while x < x0 + largo:
        n = int(r.integers(2, 8))
        letras = ''.join(r.choice(['x', 'x', 'x', 'x', 'a', 'd']) for _ in range(n))
        pts, fin = _palabra(x, y0, letras, r)
        pts = [p(px, py) for px, py in pts]
        ancho = 0.36 + 0.12 * r.random()
        out = np.maximum(out, np.exp(-(L.trazo(pts, 0.0) / ancho) ** 2))
        x = fin + r.uniform(2.5, 4.5)
    return out


def _letras(L, p, x0, y0, texto, alto, r):
    pts, _ = _palabra(x0, y0, 'axxa', r, alto=alto * 1.6, paso=4.0)
    pts = [p(px, py) for px, py in pts]
    return np.exp(-(L.trazo(pts, 0.0) / 0.6) ** 2)


def foto_14():
    L = Lienzo(250, 339, 114)
    cielo(L, 150)
    d = perfil(L, 230, [(0, 150), (50, 110), (96, 70), (120, 40), (138, 62), (156, 48), (190, 90), (250, 120)], rug=1.6)
    monte(L, d, luz=0.6, relieve=28, celda=30, bruma=0.28, borroso=0.7, nieve=(64, 12), rayas=2.5)
    # the valley's floor and its slopes behind the house
    monte(L, perfil(L, 266, [(0, 206), (80, 214), (160, 204), (250, 200)], rug=2.0, celda=8), luz=0.5, relieve=8, celda=14,
          bruma=0.12, borroso=0.4)
    pinar(L, [L.rng.uniform(160, 250) for _ in range(30)], 206, 26, 0.2, borroso=0.3)
    # the house: two storeys of granite, the pent roof, the porch, smoke from the chimney
    fachada(L, [(30, 262), (30, 160), (160, 160), (160, 262)], 0.72, hiladas=(160, 7), llagas=14, sombra=(6, 3, 3, 0.3))
    fachada(L, [(22, 163), (95, 132), (168, 163)], 0.3, sombra=None)
    tejas = 0.32 * (0.85 + 0.15 * np.abs(np.sin((L.y - 132) / 1.6)))
    L.componer(tejas.astype(F), L.cov(L.poligono([(22, 163), (95, 132), (168, 163)])))
    L.pintar(L.caja(22, 162, 168, 166), 0.2, 0.7)
    fachada(L, [(86, 152), (86, 130), (96, 130), (96, 150)], 0.6, sombra=None)
    for x in (50, 118):
        hueco(L, x, 178, 18, 22, arco=False)
    hueco(L, 82, 222, 24, 40, luz=0.14)
    hueco(L, 126, 214, 16, 18, arco=False)
    humo = L.trazo([(91, 128), (86, 114), (98, 102), (90, 88), (96, 70), (88, 52)], 2.0, 7.0)
    L.componer(np.full((L.H, L.W), 0.88, F), L.desenfocar(L.cov(humo), 3.0) * 0.55)
    # the single-arch bridge over the Arlaz, and the river blurred by the long exposure
    puente = np.maximum(L.poligono([(150, 262), (170, 236), (205, 222), (240, 236), (256, 262)]), -L.elipse(205, 268, 40, 32))
    L.componer(piedra(L, 0.66, hiladas=(220, 3), llagas=6), L.cov(puente))
    intemperie(L, puente, 262, 1.2)
    ojo = np.maximum(L.elipse(205, 268, 40, 32), L.y - 268)
    L.pintar(ojo, 0.16 + 0.4 * np.clip((L.y - 240) / 28, 0, 1) ** 2)
    L.pintar(np.maximum(ojo, -(L.y - 262 + 0.4 * (L.x - 165))), 0.12, 0.8)
    # the meadow before the house, the Arlaz under the bridge, the near bank with its stones
    hierba(L, L.caja(-2, 261, 252, 341), 0.5)
    rio = L.poligono([(-2, 290), (60, 284), (140, 276), (170, 266), (250, 266), (252, 300), (150, 300), (60, 306), (-2, 312)])
    reflejo(L, 266, 0, 400, fuerza=0.95, borroso_v=2.0, borroso_h=0.8, oscuro=0.72, claridad=0.18, d=rio)
    # where it runs over the stones the long exposure has made it a mist
    espuma = np.exp(-((L.y - (296 - 0.1 * L.x)) / 3.5) ** 2) * (0.6 + 0.4 * L.ruido(6, 2, aniso=(4, 0.5)))
    L.componer(np.full((L.H, L.W), 0.9, F), (L.desenfocar(L.cov(rio), 0.8) * np.clip(espuma, 0, 1) * 0.8).astype(F))
    L.sombra_suelo(rio, 0, -1, 1, 0.25)
    C = Cuerpo(L)
    for _ in range(10):
        x, y = L.rng.uniform(0, 250), L.rng.uniform(314, 336)
        rr = L.rng.uniform(2, 5)
        C.parte(L.elipse(x, y, rr * 1.4, rr * 0.7), 0, rr * 0.6, 0.62)
    C.dibujar(alcance=6)
    L.deformar(0.7, 28, 0.25, 2.0)
    rgb = revelar(L, manchas=6, rayas=3, vineta=0.15)
    return L, rgb, 'La casa del Portazgo en Navalzarza, con el puente de un solo ojo sobre el Arlaz y el Cuervo detrás.', ''


FOTOS = [foto_00, foto_01, foto_02, foto_03, foto_04, foto_05, foto_06, foto_07,
         foto_08, foto_09, foto_10, foto_11, foto_12, foto_13, foto_14]
CALIDAD = 86


def main(args):
    muestras = None
    if '--muestras' in args:
        i = args.index('--muestras')
        muestras = args[i + 1]
        del args[i:i + 2]
        os.makedirs(muestras, exist_ok=True)
    cuales = [int(a) for a in args] if args else range(len(FOTOS))
    os.makedirs(OUT, exist_ok=True)
    for i in cuales:
        L, rgb, comentario, texto = FOTOS[i]()
        datos = jpeg(rgb, CALIDAD)
        with open(os.path.join(OUT, 'foto_%02d.svg' % i), 'w', encoding='utf-8') as out:
            out.write(svg(L.w, L.h, datos, 'Fotografía %d del álbum (%d x %d): %s' % (i, L.w, L.h, comentario), texto))
        if muestras:
            im = Image.fromarray(rgb)
            im.save(os.path.join(muestras, 'foto_%02d_2x.png' % i))
            im.resize((L.w, L.h), Image.BOX).save(os.path.join(muestras, 'foto_%02d_1x.png' % i))
        print('foto_%02d: %d bytes de JPEG' % (i, len(datos)))
    if not args:
        for nombre, texto in barra.TITULOS.items():
            with open(os.path.join(OUT, 'titulo_%s.svg' % nombre), 'w', encoding='utf-8') as out:
                out.write(barra.titulo(texto))
        with open(os.path.join(OUT, 'fondo_nf.svg'), 'w', encoding='utf-8') as out:
            out.write(barra.FONDO_NF)
        for nombre, derecha in (('anterior', False), ('siguiente', True)):
            with open(os.path.join(OUT, nombre + '.svg'), 'w', encoding='utf-8') as out:
                out.write(barra.flecha(derecha))
        with open(os.path.join(OUT, 'auto.svg'), 'w', encoding='utf-8') as out:
            out.write(barra.AUTO)


if __name__ == '__main__':
    main(sys.argv[1:])
