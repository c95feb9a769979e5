"""A head modelled in three dimensions and seen through the camera: skull, jaw, cheekbones, brow,
sockets with their eyes, nose, lips, chin, ears, neck, and the hair and beard as shells over
them. It is traced along the camera's axis, so a head turned three-quarters shows its far cheek
foreshortened and its nose against it. What comes out is the head's outline, its height (for the
shadows it casts and takes) and its own shading, worked out from the surface's true normal under
the scene's one light: a broad studio skylight that wraps round the forms, with less of it in
the hollows."""
import math

import numpy as np

from scipy import ndimage

from albumina import ESCALA, F

# --- distance functions over arrays of points (head units: about a centimetre) -----------------


def _elipsoide(x, y, z, c, r):
    px, py, pz = (x - c[0]) / r[0], (y - c[1]) / r[1], (z - c[2]) / r[2]
    k0 = np.sqrt(px * px + py * py + pz * pz)
    k1 = np.sqrt((px / r[0]) ** 2 + (py / r[1]) ** 2 + (pz / r[2]) ** 2) + 1e-6
    return k0 * (k0 - 1) / k1


def _capsula(x, y, z, a, b, ra, rb=None):
    rb = ra if rb is None else rb
    px, py, pz = x - a[0], y - a[1], z - a[2]
    dx, dy, dz = b[0] - a[0], b[1] - a[1], b[2] - a[2]
    t = np.clip((px * dx + py * dy + pz * dz) / (dx * dx + dy * dy + dz * dz), 0, 1)
    return np.sqrt((px - t * dx) ** 2 + (py - t * dy) ** 2 + (pz - t * dz) ** 2) - (ra + (rb - ra) * t)


def _smin(a, b, k):
    h = np.clip(0.5 + 0.5 * (b - a) / k, 0, 1)
    return b * (1 - h) + a * h - k * h * (1 - h)


def _smax(a, b, k):
    return -_smin(-a, -b, k)


class _Modelo:
    def __init__(self, mujer, barba, bigote, patillas, calvo, edad, pelo_vol, ruido, asim=1.0):
        self.mujer, self.barba, self.bigote = mujer, barba, bigote
        self.patillas, self.calvo, self.edad = patillas, calvo, edad
        self.vol = pelo_vol
        self.ruido = ruido  # a roughness per pixel (constant along the ray)
        # no face is the same on both sides: one eye a little narrower under a lower brow, one
        # corner of the mouth a little higher, one cheek a little fuller (a = which side, -1 or 1)
        self.a = asim

    def piel(self, x, y, z):
        m = self.mujer
        w = 0.93 if m else 1.0
        craneo = _elipsoide(x, y, z, (0, -3.4, -1.2), (6.9 * w, 8.3, 8.2))
        cara = _elipsoide(x, y, z, (0, 2.4, 0.2), (5.7 * w, 6.4, 5.5))
        d = _smin(craneo, cara, 2.0)
        # the jaw's angle below the ears, the chin forward
        for lado in (-1, 1):
            d = _smin(d, _capsula(x, y, z, (lado * 4.8 * w, 3.4, -1.0), (lado * 1.9 * w, 8.4, 2.0), 1.1 if m else 1.4), 1.6)
        # the chin, round, a little forward of the mouth's plane
        d = _smin(d, _elipsoide(x, y, z, (0, 8.3 - 0.3 * m, 2.7), (2.3 * w * w, 1.7 * w, 2.0)), 1.8)
        # the cheekbones, broad and low, and the cheeks that round from them into the jaw
        a = self.a
        for lado in (-1, 1):
            d = _smin(d, _elipsoide(x, y, z, (lado * 3.9 * w, 1.0, 2.3), (2.0 * w, 1.7, 2.2)), 2.4)
            d = _smin(d, _elipsoide(x, y, z, (lado * 2.9 * w, 4.0, 2.7 + 0.12 * lado * a), (2.1 * w, 2.4, 2.3)), 2.2)
        # the arch of the teeth pushes the mouth forward: the lips lie on a curve, not a plane
        d = _smin(d, _elipsoide(x, y, z, (0, 5.0, 3.1), (2.9 * w, 2.6, 2.5)), 1.6)
        # the brow: a soft swell over each eye meeting above the nose, not a bar
        for lado in (-1, 1):
            d = _smin(d, _elipsoide(x, y, z, (lado * 2.7, -2.6 + 0.12 * lado * a, 4.0 - 0.3 * m), (2.5, 1.0 if not m else 0.8, 1.5)), 1.6)
        # the sockets sink under the brow, the eyes sit in them
        for lado in (-1, 1):
            d = _smax(d, -_elipsoide(x, y, z, (lado * 2.75, -0.85, 6.0), (2.0, 1.45, 1.6)), 1.0)
        ojos = np.minimum(*(_elipsoide(x, y, z, (lado * 2.75, -0.75, 4.2), (1.25, 1.25, 1.25)) for lado in (-1, 1)))
        # the lids: shells over the eyeball, the upper one down to a curved margin over the iris,
        # the lower one up to just under it; between them the eye's opening
        for lado in (-1, 1):
            ex = x - lado * 2.75
            cascara = _elipsoide(x, y, z, (lado * 2.75, -0.75, 4.2), (1.42, 1.42, 1.42))
            estrecho = 0.13 if lado == a else 0.0
            arriba = y - (-1.3 + estrecho + 0.16 * ex * ex)
            abajo = (-0.22 - estrecho * 0.4 + 0.05 * ex * ex) - y
            d = _smin(d, _smax(cascara, arriba, 0.12), 0.25)
            d = _smin(d, _smax(cascara - 0.03, abajo, 0.12), 0.3)
        # the nose: a narrow bridge from between the brows widening to the tip, its wings
        d = _smin(d, _capsula(x, y, z, (0, -1.6, 5.5), (0, 2.6, 7.3 - 0.6 * m), 0.5 * w, 0.8 * w), 0.9)
        d = _smin(d, _elipsoide(x, y, z, (0, 2.9, 6.9 - 0.6 * m), (0.85 * w, 0.8 * w, 0.8)), 0.5)
        for lado in (-1, 1):
            d = _smin(d, _elipsoide(x, y, z, (lado * 0.95 * w, 3.25, 6.0 - 0.3 * m), (0.7 * w, 0.6 * w, 0.75)), 0.45)
        d = _smax(d, -_capsula(x, y, z, (-0.8, 3.95, 6.7), (0.8, 3.95, 6.7), 0.3), 0.3)
        # the lips (the upper thinner, the lower fuller), the line between them, their corners
        # turned in, the dimple above and the groove under
        d = _smin(d, _capsula(x, y, z, (-1.7 * w, 5.35, 5.45), (1.7 * w, 5.35, 5.45), 0.3), 0.7)
        d = _smin(d, _capsula(x, y, z, (-1.3 * w, 6.15, 5.25), (1.3 * w, 6.15, 5.25), 0.42), 0.7)
        d = _smax(d, -_capsula(x, y, z, (-2.1 * w, 5.8 + 0.12 * a, 5.5), (0, 5.82, 5.5), 0.17), 0.1)
        d = _smax(d, -_capsula(x, y, z, (0, 5.82, 5.5), (2.1 * w, 5.8 - 0.16 * a, 5.5), 0.17), 0.1)
        d = _smax(d, -_capsula(x, y, z, (0, 4.3, 6.0), (0, 4.95, 5.75), 0.22), 0.3)
        d = _smax(d, -_capsula(x, y, z, (-1.4, 7.15, 5.8), (1.4, 7.15, 5.8), 0.35), 0.5)
        if self.edad:
            for lado in (-1, 1):
                d = _smax(d, -_capsula(x, y, z, (lado * 1.9, 3.6, 6.5), (lado * 3.0, 6.9, 5.4), 0.3), 0.3 * self.edad + 0.05)
        # ears (a woman of the day smooths her hair down over them)
        if not self.mujer:
            for lado in (-1, 1):
                oreja = _elipsoide(x, y, z, (lado * 6.7, -0.2, -1.4), (1.0, 2.8, 1.8))
                oreja = _smax(oreja, -_elipsoide(x, y, z, (lado * 7.3, -0.1, -1.0), (0.55, 1.8, 1.2)), 0.3)
                d = np.minimum(d, oreja)
        # the neck, under the jaw and behind it
        cuello = _capsula(x, y, z, (0, 5.0, -4.0), (0, 17, -4.6), 3.8 if self.mujer else 4.7)
        d = _smin(d, cuello, 1.5)
        return d, ojos

    def pelo(self, x, y, z):
        v = self.vol
        phi = np.arctan2(x, z + 1.2)
        c = np.cos(phi)
        if self.mujer:
            # parted in the middle, smoothed in two bands over the ears, gathered behind
            casco = _elipsoide(x, y, z, (0, -3.6, -1.2), (6.9 * 0.93 + 0.5, 8.3 + 0.6, 8.2 + 0.5))
            for lado in (-1, 1):
                casco = _smin(casco, _elipsoide(x, y, z, (lado * 5.9, 0.4, -1.2), (1.9, 3.3, 3.3)), 1.5)
            linea = -8.0 + (1 - c) * 8.0 + np.clip(np.abs(x) - 3.8, 0, None) * 1.6
            d = _smax(casco, (y - linea) * 0.6, 0.6)
            raya = np.exp(-(x / 0.35) ** 2) * (y < -6)
            return d + 0.35 * raya, linea - y
        casco = _elipsoide(x, y, z, (0, -3.7, -1.2), (6.9 + 0.45 * v, 8.3 + 0.8 * v, 8.2 + 0.5 * v))
        # parted on the left, the hair swept over and thick above the right ear
        casco = _smin(casco, _elipsoide(x, y, z, (4.6, -4.2, -1.0), (3.0, 3.6, 5.0)), 1.5)
        casco = _smin(casco, _elipsoide(x, y, z, (-5.0, -3.4, -1.5), (2.2, 3.0, 4.5)), 1.5)
        casco = casco + 0.5 * np.exp(-((x + 2.6) / 0.4) ** 2) * (y < -7)
        frente = -9.0 + 2.2 * self.calvo
        linea = frente + (1 - c) * (7.0 - 1.6 * self.calvo) + 1.2 * np.clip(np.abs(x) - 2.8, 0, 3) * (1 - 0.6 * self.calvo)
        # the temples recede first: the hairline rises there, leaving a lock in the middle
        linea = linea - (0.6 + 2.2 * self.calvo) * np.exp(-((np.abs(x) - 3.4) / 1.3) ** 2) * (z > -1)
        if self.patillas or self.barba:
            linea = linea + 4.5 * np.exp(-((np.abs(phi) - 1.2) / 0.25) ** 2)
        d = _smax(casco, (y - linea) * 0.7 + 0.15 * self.ruido, 0.6)
        return d, linea - y

    def barba_d(self, x, y, z, dp=None):
        if not self.barba:
            return None
        if dp is None:
            dp = self.piel(x, y, z)[0]
        # a growth over the skin: thin at its edge, which runs from the sideburn across the cheek
        # to the corner of the mouth, thick over the jaw and chin
        borde = np.minimum(7.0, 10.0 - 1.3 * np.abs(x)) + 0.5 * self.ruido
        grueso = 1.7 * np.clip((y - borde) / 2.2, 0, 1) ** 0.7 + 1.6 * np.clip((y - 8.0) / 3.0, 0, 1)
        d = np.where(y > borde, dp - grueso - 0.05, 1.0 + (borde - y))
        # and no farther than the jaw and a little below the chin
        contorno = _smin(_elipsoide(x, y, z, (0, 3.6, 0.4), (6.6, 8.4, 7.2)), _elipsoide(x, y, z, (0, 9.6, 2.8), (3.4, 3.2, 3.2)), 1.5)
        d = np.maximum(d, contorno)
        d = np.maximum(d, -_capsula(x, y, z, (-1.3, 6.1, 6.0), (1.3, 6.1, 6.0), 0.55))
        return d

    def bigote_d(self, x, y, z):
        if not (self.bigote or self.barba):
            return None
        return np.minimum(*(_capsula(x, y, z, (lado * 0.2, 4.55, 7.0), (lado * 3.1, 6.0, 5.4), 0.85, 0.55) for lado in (-1, 1))) \
            + 0.2 * self.ruido

    def total(self, x, y, z):
        dp, ojos = self.piel(x, y, z)
        d = np.minimum(dp, ojos)
        for f in (self.pelo(x, y, z)[0], self.barba_d(x, y, z, dp), self.bigote_d(x, y, z)):
            if f is not None:
                d = np.minimum(d, f)
        return d


def cabeza3d(C, cx, cy, s, z=20.0, mujer=False, barba=False, bigote=False, pelo=0.12, giro=0.0,
             mirada=0.0, edad=0.0, patillas=False, piel=0.7, calvo=0.0, volumen=1.0, asimetria=None):
    """The head centred at (cx, cy) (between the eyes and the mouth), s picture pixels to its
    unit; giro -1..1 turns it (+ toward our right, 1 is about a three-quarter view)."""
    L = C.L
    ang = giro * 0.75
    ca, sa = math.cos(ang), math.sin(ang)
    # the pixels near the head, flattened
    sel = (np.abs(L.x - cx) < 12 * s) & (L.y > cy - 15 * s) & (L.y < cy + 24 * s)
    idx = np.nonzero(sel)
    X = ((L.x[idx] - cx) / s).astype(F)
    Y = ((L.y[idx] - cy) / s).astype(F)
    rugoso = (L.ruido(0.7 * s, 2)[idx]).astype(F)
    # which side of the face is the narrower: by default it changes from sitter to sitter
    a = asimetria if asimetria is not None else (1.0 if int(cx * 7 + cy * 3) % 2 else -1.0)
    M = _Modelo(mujer, barba, bigote, patillas, calvo, edad, volumen, rugoso, a)

    def en_cabeza(zv):
        # the camera's point (X, Y, zv) in the head's own frame
        return ca * X - sa * (zv + 1.2), Y, sa * X + ca * (zv + 1.2) - 1.2

    # march from in front of the face toward the back of the head
    zv = np.full(X.shape, 14.0, F)
    minimo = np.full(X.shape, 1e3, F)
    golpe = np.zeros(X.shape, bool)
    for _ in range(70):
        hx, hy, hz = en_cabeza(zv)
        d = M.total(hx, hy, hz)
        minimo = np.minimum(minimo, d)
        golpe |= d < 0.02
        zv = np.where(golpe, zv, np.maximum(zv - np.maximum(d, 0.02) * 0.9, -14.0))
        if (zv < -14).all():
            break
    golpe &= zv > -13
    hx, hy, hz = en_cabeza(zv)
    dp, ojos = M.piel(hx, hy, hz)
    dpelo, margen = M.pelo(hx, hy, hz)
    db = M.barba_d(hx, hy, hz, dp)
    dm = M.bigote_d(hx, hy, hz)

    # the surface's true normal, from the distance field, turned back into the camera's frame
    e = 0.06
    gxh = M.total(hx + e, hy, hz) - M.total(hx - e, hy, hz)
    gyh = M.total(hx, hy + e, hz) - M.total(hx, hy - e, hz)
    gzh = M.total(hx, hy, hz + e) - M.total(hx, hy, hz - e)
    n = np.sqrt(gxh * gxh + gyh * gyh + gzh * gzh) + 1e-6
    nhx, nhy, nhz = gxh / n, gyh / n, gzh / n
    nx, ny, nz = ca * nhx + sa * nhz, nhy, -sa * nhx + ca * nhz
    lx, ly, lz = (float(v) for v in C.L.luz)
    # the studio's skylight is a broad window: its light wraps round the forms and the shadow
    # side still gets what the room gives back, so the planes of a face blend into each other
    ndl = nx * lx + ny * ly + nz * lz
    envuelta = np.clip((ndl + 0.5) / 1.5, 0, 1)
    # crevices (the sockets, the corners of the nose and mouth, under the jaw) see less sky
    oc = np.ones(X.shape, F)
    for t, peso in ((0.5, 0.35), (1.1, 0.25), (2.2, 0.15)):
        dt = M.total(hx + nhx * t, hy + nhy * t, hz + nhz * t)
        oc = oc - peso * np.clip((t - dt) / t, 0, 1)
    oc = np.clip(oc, 0.25, 1)
    propia = ((0.86 * envuelta + 0.16 * np.clip(nz, 0, 1)) * (0.6 + 0.4 * oc)).astype(F)

    # surface tones: skin, brows, lips, eyes, hair
    alb = np.full(X.shape, piel, F) * (1 + 0.03 * rugoso + 0.05 * min(1.0, s / 3.5) * L.ruido(max(1.6 * s, 3.0), 2)[idx])
    # the throat under the jaw is turned from the skylight: it falls into shade toward the collar
    alb = alb * (1 - 0.4 * np.clip((hy - 6.5) / 4.0, 0, 1) * (hz < 3.5))
    # the plate saw red as dark: the cheeks, the lips and the lids come out a little deeper
    for lado in (-1, 1):
        alb = alb * (1 - 0.09 * np.exp(-((hx - lado * 3.4) / 1.8) ** 2 - ((hy - 2.4) / 1.6) ** 2) * (hz > 0))
        alb = alb * (1 - 0.1 * np.exp(-((hx - lado * 2.75) / 1.4) ** 2 - ((hy + 1.5) / 0.5) ** 2) * (hz > 3))
    bri = np.zeros(X.shape, F)
    for lado in (-1, 1):
        ceja = np.exp(-((hx - lado * 3.0) / (1.9 if not mujer else 1.6)) ** 4 - ((hy + 3.15 - 0.09 * (np.abs(hx) - 3.2) ** 2) / (0.4 if not mujer else 0.3)) ** 2)
        alb = alb * (1 - (0.5 if not mujer else 0.32) * ceja * (hz > 2))
    labios = np.exp(-(hx / 1.9) ** 4 - ((hy - 5.8) / 0.8) ** 2) * (hz > 4)
    alb = alb * (1 - (0.1 if mujer else 0.24) * labios)
    # where the lips part, a fine dark line, deeper at its corners
    alb = alb * (1 - 0.4 * np.exp(-((hy - 5.81 + 0.067 * a * hx) / 0.16) ** 2 - (hx / (2.0 * (0.93 if mujer else 1))) ** 4) * (hz > 4))
    en_ojo = (ojos <= dp) & (ojos < 0.2)
    # on the eyeball: a dull white, the iris and pupil where it looks, the lid's shadow on top
    gx = math.sin(mirada * 0.35)
    for lado in (-1, 1):
        ex, ey, ez = hx - lado * 2.75, hy + 0.75, hz - 4.2
        n = np.sqrt(ex * ex + ey * ey + ez * ez) + 1e-6
        hacia = (ex * gx + ez * math.cos(mirada * 0.35)) / n
        iris = np.clip((hacia - 0.8) / 0.06, 0, 1)
        pupila = np.clip((hacia - 0.955) / 0.02, 0, 1)
        tono = 0.62 * (1 - 0.62 * iris - 0.2 * pupila) * (1 - 0.5 * np.clip((-ey - 0.3) / 0.45, 0, 1))
        este = en_ojo & (np.abs(hx - lado * 2.75) < 1.6)
        alb = np.where(este, tono, alb)
        bri = np.where(este, 1.2, bri)
    # the window's small bright image on the wet eye
    hx_, hy_, hz_ = lx, ly, lz + 1.0
    hn = math.sqrt(hx_ * hx_ + hy_ * hy_ + hz_ * hz_)
    brillo_ojo = np.clip((nx * hx_ + ny * hy_ + nz * hz_) / hn, 0, 1) ** 160 * en_ojo
    alb = alb + 0.9 * brillo_ojo
    # the line of the lashes along the upper lid
    for lado in (-1, 1):
        pest = np.exp(-((hx - lado * 2.75) / 1.5) ** 4 - ((hy + 1.3 - (0.13 if lado == a else 0) - 0.12 * (hx - lado * 2.75) ** 2) / 0.28) ** 2)
        alb = alb * (1 - 0.4 * pest * (hz > 4))
    cabello = pelo * 1.5 * (1 + 0.18 * L.ruido(0.4 * s, 2, aniso=(0.5, 1.6))[idx])
    en_pelo = dpelo < dp + 0.05
    # at the hairline the hair thins onto the skin
    k = np.clip((dp - dpelo) / 0.35, 0, 1) * en_pelo
    # and at the hairline the hair thins out over the skin in fine strands, not in a cut edge
    finas = L.ruido(0.5 * s, 1, aniso=(0.25, 1.0))[idx]
    k = k * np.clip(0.3 + 0.4 * mujer + (margen + 0.3 * finas) / 0.9, 0, 1)
    alb = alb * (1 - k) + cabello * k
    bri = np.where(en_pelo, 0.55, bri)
    # combed hair catches the light in a soft band broken along the strands
    if not mujer:
        hebra = np.sin(np.arctan2(hx + 2.5, -hy - 12) * 60 + 0.8 * rugoso)
    else:
        hebra = np.sin((hy + 0.4 * np.abs(hx)) * 2.4 + 0.5 * rugoso)
    lustre = np.clip(ndl, 0, 1) ** 3 * (0.75 + 0.25 * hebra)
    propia = np.where(en_pelo & (k > 0.5), propia * (0.9 + 0.1 * hebra) + 0.22 * lustre, propia).astype(F)
    if db is not None:
        en_barba = (db < dp + 0.05) & (db < dpelo + 0.05)
        # the beard thins out toward its edge on the cheek, the skin showing through
        k = np.clip((dp - db) / 1.4 + 0.08 * L.ruido(0.5 * s, 1, aniso=(0.25, 1.0))[idx], 0, 1) * en_barba
        barba = pelo * 2.6 * (1 + 0.25 * min(1.0, s / 3.0) * L.ruido(0.3 * s, 2, aniso=(0.5, 1.5))[idx])
        alb = alb * (1 - k) + barba * k
        bri = np.where(en_barba, 0.3, bri)
    if dm is not None:
        en_big = dm < np.minimum(dp, dpelo) + 0.05
        alb = np.where(en_big, pelo * 1.6, alb)
        bri = np.where(en_big, 0.25, bri)

    # the height toward the camera, with the hair's combing and the beard's curl as relief
    h = z + zv * s
    if not mujer:
        th = np.arctan2(hx + 2.5, -hy - 12)
        peine = 0.12 * s * np.sin(th * 60 + 0.8 * rugoso)
    else:
        peine = 0.1 * s * np.sin((hy + 0.4 * np.abs(hx)) * 2.4)
    h = h + np.where(en_pelo, peine + 0.3 * s * L.ruido(1.8 * s, 2)[idx] * np.clip((dp - dpelo) / 0.8, 0, 1), 0)
    if db is not None:
        h = h + np.where(en_barba, 0.2 * s * L.ruido(0.6 * s, 2, aniso=(0.6, 1.6))[idx], 0)

    # the outline: a hit covers its pixel; a ray that passes close covers a part of it, with the
    # tones of the nearest hit
    dd = np.where(golpe, -1.0, np.maximum(minimo, 0) * s + 0.5 / ESCALA).astype(F)
    Hh = _lleno(L, idx, np.where(golpe, h, np.nan), np.nan)
    falta = np.isnan(Hh)
    if falta.all():
        return
    _, (iy, ix) = ndimage.distance_transform_edt(falta, return_indices=True)
    # hair has no hard outline: it thins over a little width and loose strands stand out of it
    peludo = _lleno(L, idx, (en_pelo | (en_barba if db is not None else False)).astype(F), 0.0)[iy, ix] > 0.5
    th = np.arctan2(L.y - cy, L.x - cx)
    hebras = np.interp(th, np.linspace(-math.pi, math.pi, 900), L.rng.random(900)).astype(F)
    hebras = np.clip((hebras - 0.6) / 0.4, 0, 1) ** 2 * (0.6 + 0.4 * L.ruido(3 * s, 1))
    D = _lleno(L, idx, dd, 1e3)
    D = np.where(peludo & (D > 0), (D - 0.45 * s * hebras) / 2.2 - 0.1 / ESCALA, D).astype(F)
    A = _lleno(L, idx, alb, piel)[iy, ix]
    B = _lleno(L, idx, bri, 0.0)[iy, ix]
    P = _lleno(L, idx, np.where(golpe, propia, np.nan), np.nan)[iy, ix]
    # light goes a little way into skin before it comes out: the shading's edges soften
    P = ndimage.gaussian_filter(P, 0.35 * s * ESCALA)
    C.partes.append((D, Hh[iy, ix].astype(F), A.astype(F), B.astype(F), P.astype(F)))


def _lleno(L, idx, v, fill):
    a = np.full((L.H, L.W), fill, F)
    a[idx] = v
    return a
