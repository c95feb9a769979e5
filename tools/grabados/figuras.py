"""Whole figures: a man standing, a sitter, a bust; each one body whose parts join (head on its
neck, neck in its collar, arms in their sleeves, hands at the ends of the arms)."""
import math

import numpy as np

from albumina import bulto, cresta, volumen, volumen_tubo
from estudio import PIEL, cabeza, mano, pliegues, pliegues_azar


def _tela(L, caja, n, ang, largo, ancho, amp):
    return pliegues_azar(L, caja, n, ang, largo, ancho, amp)


def _rayado(L, tono, paso):
    """A trousers' cloth: plain, or (paso > 0) with a fine stripe."""
    v = tono * (1 + 0.05 * L.ruido(2, 2))
    if paso:
        v = v * (1 - 0.22 * (np.abs(((L.x + 0.1 * L.y) / paso) % 1 - 0.5) < 0.18))
    return v


def brazo(C, hombro, codo, muneca, r, z, tono, s_mano, ang_mano, piel=PIEL * 0.66, brillo=0.15, puno=False, forma=None):
    """A sleeved arm from the shoulder through the elbow to a hand; `forma` is the light over
    the body it hangs beside (volumen), so that the sleeve shares its lit side and shadow side."""
    L = C.L
    if forma is not None:
        tono = tono * np.sqrt(forma)
    (ax, ay), (bx, by), (cx, cy) = hombro, codo, muneca
    # the sleeve is narrow where it is set into the sloping shoulder and looser toward the elbow
    # each sleeve is round under the light: its side toward the window lit, the other in shade
    C.parte(L.tubo(ax, ay, bx, by, r * 0.78, r * 0.95), z, r, tono * volumen_tubo(L, hombro, codo, r * 1.1, 0.5 if forma is not None else 0.8, filo=0.7), brillo=brillo,
            relieve=cresta(L, [(ax + (bx - ax) * 0.5 + r * 0.3, ay + (by - ay) * 0.5), (bx, by)], r * 0.25, r * 0.25))
    # the sleeve gathers in creases at the crook of the elbow and lies in long folds below it
    ux, uy = cx - bx, cy - by
    n = math.hypot(ux, uy) or 1
    ux, uy = ux / n, uy / n
    arrugas = sum(cresta(L, [(bx + ux * r * k * 0.7 - uy * r * 0.9, by + uy * r * k * 0.7 + ux * r * 0.9),
                             (bx + ux * r * (k * 0.7 + 0.5) + uy * r * 0.7, by + uy * r * (k * 0.7 + 0.5) - ux * r * 0.7)],
                      r * 0.14, r * 0.22 * (1 if k % 2 else -0.8)) for k in range(4))
    arrugas = arrugas + cresta(L, [(bx + ux * r * 2, by + uy * r * 2), (cx - ux * r * 0.6 + uy * r * 0.3, cy - uy * r * 0.6 - ux * r * 0.3)], r * 0.18, -r * 0.25)
    C.parte(L.tubo(bx, by, cx, cy, r * 0.9, r * 0.74), z + r * 0.4, r * 0.85, tono * volumen_tubo(L, codo, muneca, r * 1.1, 0.5 if forma is not None else 0.8, filo=0.7),
            brillo=brillo, relieve=arrugas)
    # the white cuff, then the hand
    C.parte(L.tubo(cx - ux * r * 0.3, cy - uy * r * 0.3, cx + ux * r * 0.15, cy + uy * r * 0.15, r * 0.62), z + r * 0.9, r * 0.5, 0.82)
    mano(C, cx + ux * r * 0.1, cy + uy * r * 0.1, s_mano * 0.82, ang_mano, z=z + r * 1.1, piel=piel, cerrada=puno)


def solapas(C, cx, hom, hh, hw, z, tono, largo, forma=1.0):
    """The coat's silk-faced lapels, the shirt's front between them and the cravat's knot."""
    L = C.L
    for lado in (-1, 1):
        C.parte(L.poligono([(cx + lado * hh * 0.14, hom - hh * 0.25), (cx + lado * hh * 0.42, hom - hh * 0.1),
                            (cx + lado * hh * 0.34, hom + hh * 0.7), (cx + lado * hh * 0.06, hom + hh * largo)]),
                z - 6 + hw * 0.8, hh * 0.05, tono * 1.1 * forma, brillo=0.5)
    # the shirt's front shows a little above the waistcoat
    C.parte(L.poligono([(cx - hh * 0.12, hom - hh * 0.26), (cx + hh * 0.12, hom - hh * 0.26), (cx + hh * 0.04, hom + hh * 0.3),
                        (cx - hh * 0.04, hom + hh * 0.3)]), z - 6 + hw * 0.78, hh * 0.05, 0.8 * np.sqrt(forma))
    # the collar stands a little way up the neck, and a broad dark cravat is tied over it
    s = hh / 20.6
    C.parte(L.poligono([(cx - hh * 0.19, hom - hh * 0.22), (cx - hh * 0.2, hom - hh * 0.4), (cx, hom - hh * 0.37),
                        (cx + hh * 0.2, hom - hh * 0.4), (cx + hh * 0.19, hom - hh * 0.22)]), z + 6 + 1.5 * s, hh * 0.08, 0.78)
    C.parte(L.elipse(cx, hom - hh * 0.27, hh * 0.2, hh * 0.065), z + 6 + 2.5 * s, hh * 0.05, 0.07, brillo=0.5)
    for lado in (-1, 1):
        C.parte(L.poligono([(cx, hom - hh * 0.25), (cx + lado * hh * 0.22, hom - hh * 0.33), (cx + lado * hh * 0.2, hom - hh * 0.16)]),
                z + 6 + 3 * s, hh * 0.05, 0.09, brillo=0.5)
    C.parte(L.elipse(cx, hom - hh * 0.25, hh * 0.06, hh * 0.06), z + 6 + 3.5 * s, hh * 0.05, 0.1, brillo=0.5)


def chistera(C, cx, cy, ancho, alto, z, angulo=0.0, tono=0.1):
    """A top hat, its crown at (cx, cy) (the middle of the brim), tipped by `angulo`."""
    L = C.L
    ca, sa = math.cos(angulo), math.sin(angulo)

    def p(u, v):
        return (cx + u * ca - v * sa, cy + u * sa + v * ca)

    copa = L.poligono([p(-ancho * 0.36, 0), p(-ancho * 0.4, -alto), p(ancho * 0.4, -alto), p(ancho * 0.36, 0)])
    # the silk plush shines in a long band down the crown, toward the light, and along its edge
    u = (L.x - cx) * ca + (L.y - cy) * sa
    lado_luz = -1 if ca * L.luz[0] + sa * L.luz[1] > 0 else 1
    seda = tono * (1 + 2.2 * np.exp(-((u + lado_luz * ancho * 0.14) / (ancho * 0.07)) ** 2)
                   + 1.0 * np.exp(-((u + lado_luz * ancho * 0.33) / (ancho * 0.04)) ** 2))
    C.parte(copa, z, ancho * 0.38, seda.astype(np.float32), brillo=0.8)
    C.parte(L.elipse(*p(0, 0), ancho * 0.62, ancho * 0.13, giro=angulo), z - ancho * 0.2, ancho * 0.1, tono * 1.1, brillo=0.6)
    C.parte(L.elipse(*p(0, -alto * 0.2), ancho * 0.37, alto * 0.07, giro=angulo), z + ancho * 0.4, alto * 0.05, tono * 0.7, brillo=0.3)


def hombre_de_pie(C, cx, suelo, alto, levita=0.16, pantalon=0.3, barba=False, bigote=True, pelo=0.12,
                  giro=-0.2, brazo_izq=None, brazo_der=None, z=40.0, edad=0.0, patillas=False, calvo=0.0, apoyo=1,
                  rayas=0.0):
    """A man standing in a frock coat. The arms are given as (elbow, wrist, hand angle) in units of
    the head's height from the shoulder; None lets one hang at the side. The leg on the side
    `apoyo` (-1 or 1) is the free one, a little out and bent; the other bears the weight."""
    L = C.L
    hh = alto / 7.3
    s = hh / 20.6
    top = suelo - alto
    hcy = top + hh * 0.54
    hom = top + hh * 1.42
    cint = top + hh * 3.1
    ingle = top + hh * 3.9
    rodilla = top + hh * 5.6
    tobillo = suelo - hh * 0.22
    hw = hh * 0.92
    # legs and boots: the trousers of the day were cut full and straight, so below the coat's
    # skirts they hang nearly as wide as the thigh, bend a little at the knee of the free leg and
    # fall onto the instep in a break of creases; the shoes stand on the floor, toes turned out
    for lado in (-1, 1):
        libre = lado == apoyo
        x0 = cx + lado * hh * 0.27
        xr = cx + lado * hh * (0.36 if libre else 0.25)
        x1 = cx + lado * hh * (0.5 if libre else 0.29)
        # the free knee comes forward and the shin goes back: a slight bend seen from the front
        xr = xr + lado * (hh * 0.04 if libre else 0)
        tela = _rayado(L, pantalon, rayas)
        C.parte(L.tubo(x0, ingle, xr, rodilla, hh * 0.36, hh * 0.3), z - 10, hh * 0.3, tela,
                relieve=_tela(L, (x0 - hh * 0.3, ingle, x0 + hh * 0.3, rodilla), 5, 1.57, hh * 0.6, hh * 0.06, hh * 0.07))
        quiebre = sum(cresta(L, [(x1 - hh * 0.26, tobillo - hh * (0.1 + 0.15 * k)), (x1 + hh * 0.04 * lado, tobillo - hh * (0.2 + 0.15 * k)),
                                 (x1 + hh * 0.26, tobillo - hh * (0.08 + 0.15 * k))], hh * 0.045, hh * 0.07 * (1 if k % 2 else -0.8)) for k in range(3))
        # the crease at the knee of the free leg, and the cloth pulled from the knee to the heel
        rodillera = cresta(L, [(xr - hh * 0.22, rodilla + hh * 0.05), (xr + hh * 0.05 * lado, rodilla - hh * 0.05), (xr + hh * 0.22, rodilla + hh * 0.08)],
                           hh * 0.05, (-hh * 0.08 if libre else -hh * 0.03))
        caida = cresta(L, [(xr + lado * hh * 0.12, rodilla + hh * 0.2), (x1 + lado * hh * 0.18, tobillo - hh * 0.5)], hh * 0.06, hh * 0.06) + \
            cresta(L, [(xr - lado * hh * 0.14, rodilla + hh * 0.3), (x1 - lado * hh * 0.2, tobillo - hh * 0.4)], hh * 0.05, -hh * 0.05)
        C.parte(L.trazo([(xr, rodilla), (x1, tobillo - hh * 0.15), (x1, tobillo + hh * 0.02)], hh * 0.28, hh * 0.31), z - 10, hh * 0.28,
                tela, relieve=rodillera + caida + quiebre)
        # the shoe: its heel under the trouser's hem, the toe forward and out, polished
        ang = lado * (0.5 if libre else 0.25)
        pie_x = x1 + lado * hh * (0.14 if libre else 0.08)
        C.parte(L.elipse(pie_x, suelo - hh * 0.1, hh * 0.34, hh * 0.13, giro=ang * 0.35), z - 6, hh * 0.12, 0.07, brillo=0.9,
                relieve=bulto(L, pie_x + lado * hh * 0.12, suelo - hh * 0.13, hh * 0.12, hh * 0.06, hh * 0.05))
        C.parte(L.elipse(x1, suelo - hh * 0.05, hh * 0.22, hh * 0.06), z - 8, hh * 0.05, 0.04)
    # the trousers' top, where the coat's skirts part below the waist (no gap to the backdrop)
    C.parte(L.poligono([(cx - hh * 0.5, cint), (cx + hh * 0.5, cint), (cx + hh * 0.58, ingle + hh * 0.25), (cx - hh * 0.58, ingle + hh * 0.25)]),
            z - 12, hh * 0.3, _rayado(L, pantalon, rayas) * 0.9,
            relieve=cresta(L, [(cx, cint + hh * 0.1), (cx + hh * 0.03, ingle + hh * 0.1)], hh * 0.04, -hh * 0.05))
    # the weight on one leg: the hips and the shoulders above them lean a little off the upright
    with L.girado(cx, cint, 0.05 * apoyo):
        # the frock coat, buttoned high, its skirts to the knee
        # the body turned a little with the head: the far side of the chest narrows
        izq, der = 1 + 0.1 * max(giro, 0) + 0.22 * min(giro, 0), 1 - 0.22 * max(giro, 0) - 0.1 * min(giro, 0)

        def girar(pts):
            return [(cx + (x - cx) * (izq if x < cx else der), y) for x, y in pts]
        levita_d = L.poligono(girar([(cx - hw * 0.98, hom + hh * 0.44), (cx - hw * 0.88, hom + hh * 0.22), (cx - hw * 0.64, hom + hh * 0.04), (cx - hw * 0.36, hom - hh * 0.14), (cx, hom - hh * 0.26),
                               (cx + hw * 0.36, hom - hh * 0.14), (cx + hw * 0.64, hom + hh * 0.04), (cx + hw * 0.88, hom + hh * 0.22), (cx + hw * 0.98, hom + hh * 0.44), (cx + hw * 0.9, hom + hh * 1.1), (cx + hw * 0.7, cint),
                               (cx + hw * 0.9, cint + hh * 0.5), (cx + hw * 1.0, rodilla - hh * 0.2), (cx + hw * 0.96, rodilla - hh * 0.06),
                               (cx + hw * 0.6, rodilla + hh * 0.02), (cx + hw * 0.3, rodilla + hh * 0.04), (cx + hw * 0.22, rodilla - hh * 0.02),
                               (cx + hh * 0.04, cint + hh * 0.4), (cx - hh * 0.04, cint + hh * 0.4),
                               (cx - hw * 0.22, rodilla - hh * 0.02), (cx - hw * 0.3, rodilla + hh * 0.04), (cx - hw * 0.6, rodilla + hh * 0.02),
                               (cx - hw * 0.96, rodilla - hh * 0.06), (cx - hw * 1.0, rodilla - hh * 0.2), (cx - hw * 0.9, cint + hh * 0.5), (cx - hw * 0.7, cint), (cx - hw * 0.9, hom + hh * 1.1)]))
        # the skirts fall from the waist seam in a few deep flutes over the hips; above it the
        # buttoned front pulls in shallow folds from the buttons toward the arms
        flautas = pliegues(L, [[(cx + u * hw * 0.62, cint + hh * 0.15), (cx + u * hw * 0.8, cint + hh * 1.2), (cx + u * hw * 0.92, rodilla)]
                               for u in (-1.05, -0.72, -0.38, 0.38, 0.72, 1.05)], hh * 0.09, hh * 0.12)
        tiro = pliegues(L, [[(cx + lado * hh * 0.06, hom + hh * (0.95 + 0.42 * k)), (cx + lado * hw * 0.62, hom + hh * (0.5 + 0.3 * k))]
                            for k in (0, 1) for lado in (-1, 1)], hh * 0.05, hh * 0.05)
        rel = flautas + tiro + _tela(L, (cx - hw, cint, cx + hw, rodilla), 5, 1.57, hh * 0.7, hh * 0.05, hh * 0.06) + \
            cresta(L, [(cx - hw * 0.9, cint), (cx + hw * 0.9, cint)], hh * 0.05, -hh * 0.08) + \
            cresta(L, [(cx + hw * 0.05, hom), (cx + hw * 0.05, rodilla)], hh * 0.04, -hh * 0.05)
        # the chest and the skirts round under the cloth: the window's side lit, the far side
        # and the skirts' back in shade, a soft sheen on the shoulders
        forma = volumen(L, cx + giro * 0.12 * hw, cint - hh * 0.2, hw * 1.08, hh * 2.3, 0.9, lustre=0.25, filo=0.72)
        C.parte(levita_d, z - 6, hw * 0.8, levita * 1.45 * (1 + 0.08 * L.ruido(2, 2)) * forma, relieve=rel * 1.6, brillo=0.4)
        frente = cx + giro * 0.18 * hw
        solapas(C, frente, hom, hh, hw, z, levita, 1.2, forma)
        for k in range(3):
            C.parte(L.circulo(frente + hh * 0.05, hom + hh * (0.95 + 0.42 * k), hh * 0.045), z + hw * 0.8, hh * 0.04, 0.3, brillo=0.7)
        # the arms
        for lado, pose in ((-1, brazo_izq), (1, brazo_der)):
            hombro = (cx + lado * hw * 0.72 * (izq if lado < 0 else der), hom + hh * 0.3)
            if pose is None:
                pose = ((lado * 0.22, 1.3), (lado * 0.3, 2.45), math.pi / 2)
            (ex, ey), (wx, wy), ang = pose
            brazo(C, hombro, (hombro[0] + ex * hh, hombro[1] + ey * hh), (hombro[0] + wx * hh, hombro[1] + wy * hh),
                  hh * 0.2, z + 10, levita * 1.3, s * 1.45, ang, forma=forma)
        # the neck rises from the collar; the face turned on it is carried toward the turn
        cabeza(C, frente + 4.2 * s * math.sin(giro * 0.75), hcy, s, z=z + 6, barba=barba, bigote=bigote, pelo=pelo, giro=giro,
               edad=edad, patillas=patillas, calvo=calvo)
    return dict(hh=hh, s=s, hom=hom, cint=cint, rodilla=rodilla, hw=hw, top=top, cx=cx, suelo=suelo, apoyo=apoyo)


def sombra_pies(L, f, fuerza=0.45):
    """Where a standing figure meets the floor: the dark of the floor right under the soles, and
    its shadow, soft under the studio's broad light, falling back and away from the window."""
    hh, cx, suelo = f['hh'], f['cx'], f['suelo']
    for lado in (-1, 1):
        x = cx + lado * hh * (0.6 if lado == f['apoyo'] else 0.37)
        L.sombra_suelo(L.elipse(x, suelo - hh * 0.02, hh * 0.42, hh * 0.07), 0, 0, hh * 0.04, fuerza)
    L.sombra_suelo(L.elipse(cx + hh * 0.7, suelo - hh * 0.16, hh * 1.1, hh * 0.2, giro=-0.12), 0, 0, hh * 0.16, fuerza * 0.6)


def sentado(C, cx, asiento, hh, traje=0.16, pantalon=0.25, suelo=None, barba=False, bigote=True,
            pelo=0.12, giro=0.0, brazo_izq=None, brazo_der=None, z=40.0, edad=0.0, mujer=False,
            falda=None, patillas=False, calvo=0.0):
    """A sitter seen from the front, the seat at height `asiento`, the head hh tall."""
    L = C.L
    s = hh / 20.6
    hom = asiento - hh * 2.3
    hcy = hom - hh * (0.78 if mujer else 0.86)
    cint = asiento - hh * 0.7
    hw = hh * (0.82 if mujer else 0.92)
    suelo = suelo if suelo is not None else asiento + hh * 2.2
    if mujer:
        # the wide skirt over the crinoline, falling to the floor in deep folds
        fx0, fx1 = falda if falda else (cx - hh * 2.2, cx + hh * 2.2)
        # a bell: out over the hips at once, then falling nearly straight, its hem a little wavy
        def lado(u, fx):
            return [(cx + u * hw * 0.8, cint), (cx + u * hw * 1.25, cint + hh * 0.25),
                    (cx + (fx - cx) * 0.82, cint + (suelo - cint) * 0.35), (cx + (fx - cx) * 0.96, cint + (suelo - cint) * 0.7),
                    (fx, suelo - hh * 0.15)]
        hem = [(fx1 - (fx1 - fx0) * k / 12, suelo - hh * 0.06 * (1 + math.sin(k * 2.1))) for k in range(1, 12)]
        d = L.poligono(lado(-1, fx0)[::-1] + lado(1, fx1) + hem)
        # deep folds from the waist, unevenly spaced, widening toward the hem
        lineas = []
        for k in range(-7, 8):
            u = k + 0.35 * math.sin(k * 1.7)
            lineas.append([(cx + u * hh * 0.12, cint + hh * 0.15), (cx + u * hh * 0.3, cint + (suelo - cint) * 0.4),
                           (cx + u * hh * 0.34 + hh * 0.05 * math.sin(k), suelo)])
        rel = pliegues(L, lineas, hh * 0.11, hh * 0.26)
        # the bell rounds under the light: its side toward the window lit, the far side in shade,
        # the silk's sheen down the lit flank; each fold lit on one face and shaded on the other
        campana = volumen(L, cx - hh * 0.1, cint + (suelo - cint) * 0.55, (fx1 - fx0) * 0.56, (suelo - cint) * 1.1, 0.9,
                          lustre=0.35, filo=0.8)
        C.parte(d, z - 16, hh * 0.7, traje * 1.25 * (1 + 0.06 * L.ruido(2, 2)) * campana, relieve=rel * 1.3, brillo=0.5)
    else:
        for lado in (-1, 1):
            kx = cx + lado * hh * 0.42
            # the thighs come toward us: short, round, the knees in the light
            # (foreshortened: wide at the hip, rounding to the knee; the cloth drawn across it)
            C.parte(L.tubo(kx - lado * hh * 0.06, asiento - hh * 0.22, kx, asiento + hh * 0.22, hh * 0.42, hh * 0.36), z + 4, hh * 0.34,
                    pantalon, relieve=_tela(L, (kx - hh * 0.4, asiento - hh * 0.3, kx + hh * 0.4, asiento + hh * 0.4),
                                            4, 0.3, hh * 0.4, hh * 0.05, hh * 0.07)
                    + cresta(L, [(kx - hh * 0.3, asiento + hh * 0.05), (kx + lado * hh * 0.05, asiento + hh * 0.2), (kx + hh * 0.3, asiento + hh * 0.08)], hh * 0.05, -hh * 0.06)
                    + bulto(L, kx, asiento + hh * 0.3, hh * 0.22, hh * 0.14, hh * 0.06)
                    # the thigh comes toward us from the hip: its top slopes up to the light
                    + hh * 0.5 * np.clip((L.y - (asiento - hh * 0.3)) / (hh * 0.55), 0, 1))
            # one foot set forward and out (lower in the picture, a little larger), the other drawn back
            adelante = lado < 0
            px = kx + lado * hh * (0.16 if adelante else 0.04)
            py = suelo - hh * (0.08 if adelante else 0.24)
            C.parte(L.tubo(kx, asiento + hh * 0.35, px, py - hh * 0.12, hh * 0.3, hh * 0.3), z - (10 if adelante else 16),
                    hh * 0.24, pantalon, relieve=_tela(L, (kx - hh * 0.3, asiento, kx + hh * 0.3, suelo), 6, 1.57, hh * 0.6, hh * 0.06, hh * 0.08)
                    + cresta(L, [(px - hh * 0.2, py - hh * 0.3), (px + hh * 0.2, py - hh * 0.36)], hh * 0.04, hh * 0.05))
            C.parte(L.elipse(px + lado * hh * 0.1, py, hh * (0.4 if adelante else 0.34), hh * 0.14, giro=lado * 0.15), z - (8 if adelante else 14), hh * 0.12, 0.07,
                    brillo=0.9, relieve=bulto(L, px + lado * hh * 0.22, py - hh * 0.03, hh * 0.12, hh * 0.06, hh * 0.05))
    # the body and its coat or bodice
    if mujer:
        cuerpo = L.poligono([(cx - hw, hom + hh * 0.46), (cx - hw * 0.86, hom + hh * 0.22), (cx - hw * 0.58, hom + hh * 0.02), (cx - hw * 0.3, hom - hh * 0.12),
                             (cx, hom - hh * 0.16), (cx + hw * 0.3, hom - hh * 0.12), (cx + hw * 0.58, hom + hh * 0.02), (cx + hw * 0.86, hom + hh * 0.22),
                             (cx + hw, hom + hh * 0.46), (cx + hw * 0.62, cint + hh * 0.1),
                             (cx - hw * 0.62, cint + hh * 0.1)])
        rel = pliegues(L, [[(cx + k * hh * 0.13, hom + hh * 0.3), (cx + k * hh * 0.05, cint)] for k in range(-4, 5)], hh * 0.04, hh * 0.05)
    else:
        cuerpo = L.poligono([(cx - hw, hom + hh * 0.36), (cx - hw * 0.88, hom + hh * 0.16), (cx - hw * 0.6, hom), (cx - hw * 0.35, hom - hh * 0.16), (cx, hom - hh * 0.26),
                             (cx + hw * 0.35, hom - hh * 0.16), (cx + hw * 0.6, hom), (cx + hw * 0.88, hom + hh * 0.16), (cx + hw, hom + hh * 0.36), (cx + hw * 0.95, asiento - hh * 0.1),
                             (cx + hw * 1.05, asiento + hh * 0.2), (cx + hw * 0.7, asiento + hh * 0.05), (cx, asiento - hh * 0.3),
                             (cx - hw * 0.7, asiento + hh * 0.05), (cx - hw * 1.05, asiento + hh * 0.2), (cx - hw * 0.95, asiento - hh * 0.1)])
        rel = _tela(L, (cx - hw, hom + hh * 0.4, cx + hw, asiento + hh * 0.3), 8, 1.3, hh * 0.7, hh * 0.06, hh * 0.1)
    # the chest rounds under the cloth, lit on the window's side and over the shoulders
    forma = volumen(L, cx + giro * 0.12 * hw, hom + hh * (0.9 if mujer else 1.1), hw * 1.08, hh * (1.5 if mujer else 1.9), 0.9,
                    lustre=0.35 if mujer else 0.25, filo=0.72)
    C.parte(cuerpo, z - 6, hw * 0.8, traje * 1.4 * (1 + 0.08 * L.ruido(2, 2)) * forma, relieve=rel * 1.6, brillo=0.4)
    if not mujer:
        solapas(C, cx + giro * 0.18 * hw, hom, hh, hw, z, traje, 1.1, forma)
    else:
        # a white lace collar closed at the throat, and a brooch on it
        # (the bodice is cut high, so the collar sits close under the chin)
        cuello = L.elipse(cx, hom - hh * 0.2, hh * 0.32, hh * 0.14)
        C.parte(cuello, z + 6 + 1.5 * s, hh * 0.04,
                0.74 * (1 - 0.25 * (np.sin(L.x * 3.0) * np.sin(L.y * 3.0) > 0.3)))
        C.parte(L.elipse(cx, hom - hh * 0.13, hh * 0.06, hh * 0.075), z + 6 + 2.5 * s, hh * 0.04, 0.7, brillo=0.9)
    # a pose is (elbow, wrist, hand's angle) and, if it says True after them, the hand is a fist
    for lado, pose in ((-1, brazo_izq), (1, brazo_der)):
        hombro = (cx + lado * hw * 0.74, hom + hh * (0.36 if mujer else 0.24))
        if pose is None:
            pose = ((lado * 0.25, 1.2), (-lado * 0.2, 1.9), 0 if lado < 0 else math.pi)
        (ex, ey), (wx, wy), ang = pose[:3]
        brazo(C, hombro, (hombro[0] + ex * hh, hombro[1] + ey * hh), (hombro[0] + wx * hh, hombro[1] + wy * hh),
              hh * (0.18 if mujer else 0.2), z + 10, traje * 1.3, s * 1.45, ang, brillo=0.3 if mujer else 0.15,
              puno=len(pose) > 3 and pose[3], forma=forma)
    frente = cx + (0 if mujer else giro * 0.18 * hw)
    cabeza(C, frente + 4.2 * s * math.sin(giro * 0.75), hcy, s, z=z + 6, mujer=mujer, barba=barba, bigote=bigote, pelo=pelo,
           giro=giro, edad=edad, patillas=patillas, calvo=calvo)
    return dict(hh=hh, s=s, hom=hom, hcy=hcy, cint=cint, hw=hw, suelo=suelo)
