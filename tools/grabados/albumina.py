"""A small raster renderer for the album's photographs.

Scenes are written in the picture's own units (the catalogue's pixels) and rendered at twice that,
so that a screen at 2x gets its own pixels. Shapes are signed distance fields; a shape that stands
out of its plane (a head, an arm, a column, a fold of cloth) also gets a height, and one light
falling from the upper left shades it from the height's slope and lets it cast its shadow. What
comes out is a luminance, which `revelar` turns into an aged albumen print: the lens's softness,
the print's tone curve and warm purple-brown colour, paper grain, faded edges, foxing, scratches.
Every random choice comes from the scene's seed, so a run gives the same pictures.
"""
import base64
import contextlib
import io
import math

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

ESCALA = 2
F = np.float32


def _n(v):
    v = np.asarray(v, dtype=F)
    return v / np.linalg.norm(v)


class Lienzo:
    def __init__(self, w, h, semilla, luz=(-0.62, -0.58, 0.52)):
        self.w, self.h = w, h
        self.W, self.H = w * ESCALA, h * ESCALA
        yy, xx = np.mgrid[0:self.H, 0:self.W].astype(F)
        self.x = (xx + 0.5) / ESCALA
        self.y = (yy + 0.5) / ESCALA
        self.L = np.full((self.H, self.W), 0.5, F)
        self.rng = np.random.default_rng(semilla)
        self.luz = _n(luz)

    @contextlib.contextmanager
    def girado(self, cx, cy, angulo):
        """Shapes made inside are turned by `angulo` (radians, clockwise on the picture) about
        (cx, cy): a head tilted on its neck."""
        x, y = self.x, self.y
        c, s = math.cos(angulo), math.sin(angulo)
        dx, dy = x - cx, y - cy
        self.x = (cx + c * dx + s * dy).astype(F)
        self.y = (cy - s * dx + c * dy).astype(F)
        try:
            yield
        finally:
            self.x, self.y = x, y

    # --- shapes --------------------------------------------------------------------------
    def circulo(self, cx, cy, r):
        return np.hypot(self.x - cx, self.y - cy) - r

    def elipse(self, cx, cy, rx, ry, giro=0.0, huevo=0.0):
        """An ellipse; `huevo` narrows its lower half, as a jaw narrows a head."""
        x, y = self.x - cx, self.y - cy
        if huevo:
            x = x / (1 - huevo * np.clip(y / ry, 0, 1) ** 1.6)
        if giro:
            c, s = math.cos(giro), math.sin(giro)
            x, y = c * x + s * y, -s * x + c * y
        k = np.hypot(x / rx, y / ry)
        return (k - 1) * min(rx, ry)

    def caja(self, x0, y0, x1, y1, r=0.0):
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
        qx = np.abs(self.x - cx) - hx
        qy = np.abs(self.y - cy) - hy
        return np.hypot(np.maximum(qx, 0), np.maximum(qy, 0)) + np.minimum(np.maximum(qx, qy), 0) - r

    def tubo(self, ax, ay, bx, by, ra, rb=None):
        """A segment whose radius goes from ra to rb: limbs, necks, posts."""
        rb = ra if rb is None else rb
        px, py = self.x - ax, self.y - ay
        dx, dy = bx - ax, by - ay
        t = np.clip((px * dx + py * dy) / max(dx * dx + dy * dy, 1e-6), 0, 1)
        r = ra + (rb - ra) * t
        return np.hypot(px - t * dx, py - t * dy) - r

    def trazo(self, pts, ra, rb=None):
        """A tube along a polyline, its radius going from ra to rb."""
        rb = ra if rb is None else rb
        n = len(pts) - 1
        d = None
        for i in range(n):
            r0 = ra + (rb - ra) * i / n
            r1 = ra + (rb - ra) * (i + 1) / n
            di = self.tubo(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], r0, r1)
            d = di if d is None else np.minimum(d, di)
        return d

    def poligono(self, pts):
        """The signed distance of any closed outline (points in picture units)."""
        k = 4
        img = Image.new('L', (self.W * k, self.H * k), 0)
        ImageDraw.Draw(img).polygon([(px * ESCALA * k, py * ESCALA * k) for px, py in pts], fill=255)
        m = np.asarray(img.resize((self.W, self.H), Image.BOX), dtype=F) / 255.0
        dentro = m > 0.5
        if not dentro.any():
            return np.full((self.H, self.W), 1e3, F)
        fuera = ndimage.distance_transform_edt(~dentro)
        den = ndimage.distance_transform_edt(dentro)
        d = np.where(dentro, -den + 0.5, fuera - 0.5).astype(F) / ESCALA
        # the band across the edge comes from the smooth mask, for a clean antialiased outline
        borde = np.abs(d) < 1.0 / ESCALA
        d[borde] = ((0.5 - m[borde]) / ESCALA).astype(F)
        return d

    def cov(self, d):
        return np.clip(0.5 - d * ESCALA, 0, 1).astype(F)

    # --- painting --------------------------------------------------------------------------
    def pintar(self, d, valor, op=1.0):
        a = self.cov(d) * op
        self.L = self.L * (1 - a) + np.asarray(valor, F) * a

    def componer(self, L, a):
        self.L = self.L * (1 - a) + L * a

    def componer_borroso(self, L, a, sigma):
        """A layer out of focus: its colour and its coverage blurred together."""
        if sigma <= 0:
            return self.componer(L, a)
        ab = self.desenfocar(a, sigma)
        self.L = self.L * (1 - ab) + self.desenfocar(L * a, sigma)

    # --- noise ----------------------------------------------------------------------------
    def ruido(self, celda, octavas=4, persist=0.5, aniso=(1.0, 1.0)):
        """Smooth fractal noise, about -1..1, with features of `celda` picture pixels."""
        tot = np.zeros((self.H, self.W), F)
        amp, norma = 1.0, 0.0
        c = celda
        for _ in range(octavas):
            cx = max(c * aniso[0] * ESCALA, 1.0)
            cy = max(c * aniso[1] * ESCALA, 1.0)
            gh, gw = int(self.H / cy) + 3, int(self.W / cx) + 3
            g = self.rng.standard_normal((gh, gw)).astype(F)
            up = ndimage.zoom(g, (cy, cx), order=3, mode='reflect')[:self.H, :self.W]
            if up.shape != (self.H, self.W):
                up = np.pad(up, ((0, self.H - up.shape[0]), (0, self.W - up.shape[1])), mode='edge')
            tot += amp * up
            norma += amp
            amp *= persist
            c /= 2
        return tot / norma

    def desenfocar(self, arr, sigma):
        """Blur by `sigma` picture pixels."""
        if sigma <= 0:
            return arr
        return ndimage.gaussian_filter(arr, sigma * ESCALA)

    def deformar(self, amp, celda, amp_fino=0.0, celda_fina=3.0):
        """Bends what is drawn so far by a smooth `amp` pixels (walls settle, lines are laid by
        hand) and frays its edges by `amp_fino` (worn arrises, chipped stone)."""
        dx = amp * self.ruido(celda, 2) + amp_fino * self.ruido(celda_fina, 2)
        dy = amp * self.ruido(celda, 2) + amp_fino * self.ruido(celda_fina, 2)
        yy, xx = np.mgrid[0:self.H, 0:self.W].astype(F)
        self.L = ndimage.map_coordinates(self.L, [yy + dy * ESCALA, xx + dx * ESCALA], order=1, mode='nearest').astype(F)

    # --- light ------------------------------------------------------------------------------
    def sombreado(self, H, suave=0.6, amb=0.32, dif=0.78, brillo=0.0, dureza=20):
        """Lambert light (and an optional sheen) of a height field, from the scene's light."""
        Hs = self.desenfocar(H, suave)
        gy, gx = np.gradient(Hs * ESCALA)
        gx /= ESCALA * ESCALA
        gy /= ESCALA * ESCALA
        nz = 1.0 / np.sqrt(gx * gx + gy * gy + 1)
        nx, ny = -gx * nz, -gy * nz
        lx, ly, lz = self.luz
        ndl = np.clip(nx * lx + ny * ly + nz * lz, 0, 1)
        s = amb + dif * ndl
        if brillo:
            hx, hy, hz = _n((lx, ly, lz + 1))
            ndh = np.clip(nx * hx + ny * hy + nz * hz, 0, 1)
            s = s + brillo * ndh ** dureza
        return s.astype(F)

    def sombra_arrojada(self, H, alcance=30, pasos=24, blando=1.2):
        """1 where the height field's light reaches a point, 0 where something higher hides it."""
        lx, ly, lz = self.luz
        lxy = math.hypot(lx, ly)
        ux, uy = lx / lxy, ly / lxy
        tan = lz / lxy
        luz = np.ones_like(H)
        for k in range(1, pasos + 1):
            t = alcance * k / pasos
            dx, dy = int(round(ux * t * ESCALA)), int(round(uy * t * ESCALA))
            sh = np.roll(np.roll(H, -dy, axis=0), -dx, axis=1)
            if dy > 0:
                sh[-dy:, :] = -1e4
            elif dy < 0:
                sh[:-dy, :] = -1e4
            if dx > 0:
                sh[:, -dx:] = -1e4
            elif dx < 0:
                sh[:, :-dx] = -1e4
            luz = np.minimum(luz, np.clip(1 - (sh - (H + t * tan)) * 0.5, 0, 1))
        return self.desenfocar(luz, blando)

    def oclusion(self, H, radio=4, fuerza=0.06):
        """Crevices (an arm against the body, a fold's bottom) get less light."""
        return np.clip(1 - fuerza * np.maximum(self.desenfocar(H, radio) - H, 0), 0.35, 1).astype(F)

    def movido(self, cx, cy, rx, ry, dx, dy, pasos=9):
        """What moved during the exposure, about (cx, cy) within (rx, ry): smeared along (dx, dy)
        and fading into what stood still round it."""
        acum = np.zeros_like(self.L)
        for k in range(pasos):
            t = k / (pasos - 1) - 0.5
            ox, oy = int(round(t * dx * ESCALA)), int(round(t * dy * ESCALA))
            acum += np.roll(np.roll(self.L, oy, axis=0), ox, axis=1)
        m = np.exp(-((self.x - cx) / rx) ** 2 - ((self.y - cy) / ry) ** 2).astype(F)
        self.L = self.L * (1 - m) + acum / pasos * m

    def sombra_suelo(self, d, dx, dy, blando, fuerza):
        """A soft shadow of a silhouette on the plane behind it, moved away from the light."""
        a = self.cov(d)
        a = np.roll(np.roll(a, int(dy * ESCALA), axis=0), int(dx * ESCALA), axis=1)
        a = self.desenfocar(a, blando)
        self.L *= 1 - fuerza * a


def domo(d, R):
    """The height of a shape rounded like a tube of radius R at its edge."""
    e = np.clip(-d / R, 0, 1)
    return (R * np.sqrt(np.clip(1 - (1 - e) ** 2, 0, 1))).astype(F)


def cresta(L, pts, ancho, amp):
    """A ridge (or, with amp < 0, a groove) along a polyline: folds, brows, seams."""
    d = L.trazo(pts, 0.0)
    return (amp * np.exp(-(d / ancho) ** 2)).astype(F)


def bulto(L, cx, cy, sx, sy, amp, giro=0.0):
    x, y = L.x - cx, L.y - cy
    if giro:
        c, s = math.cos(giro), math.sin(giro)
        x, y = c * x + s * y, -s * x + c * y
    return (amp * np.exp(-(x / sx) ** 2 - (y / sy) ** 2)).astype(F)


class Cuerpo:
    """Parts that make one solid thing: each a shape, a height and a surface tone. Where parts
    overlap the highest shows; the light and the shadows are worked out over the whole, so an
    arm joins its shoulder and casts its shadow on the coat."""

    def __init__(self, L):
        self.L = L
        self.partes = []

    def parte(self, d, z, R, albedo, relieve=None, brillo=0.0, borde=0.0, rizo=None):
        """`borde` softens the outline over that width (hair and beards have no hard edge);
        `rizo` roughens the outline alone, not the surface's rounding."""
        h = z + domo(d, R)
        if relieve is not None:
            h = h + relieve * np.clip(-d / max(R * 0.3, 0.3), 0, 1)
        if rizo is not None:
            d = d + rizo
        if borde:
            d = d / (borde * ESCALA)
        self.partes.append((d, h.astype(F), albedo, brillo, None))

    def dibujar(self, sombra=True, alcance=25, amb=0.3, dif=0.8, oclu=0.09, fondo_z=None, suave=0.5, borroso=0.0, caida=0.0):
        """`caida`: the studio's one window is near, so its light falls off across the scene, away
        from the window (the light's side of a figure is brighter than the far side)."""
        L = self.L
        Hmax = np.full((L.H, L.W), -1e4, F)
        alb = np.zeros((L.H, L.W), F)
        bri = np.zeros((L.H, L.W), F)
        a = np.zeros((L.H, L.W), F)
        # a part modelled in depth (a head) brings its own light, worked out from its true
        # surface; the others take theirs from the slope of the height field
        propia = np.full((L.H, L.W), np.nan, F)
        for d, h, albedo, brillo, luz in self.partes:
            c = L.cov(d)
            encima = (h > Hmax) & (c > 0)
            # antialiased edges between parts of different tone
            mezcla = np.where(encima, c, 0)
            alb = np.where(encima, alb * (1 - mezcla) + np.asarray(albedo, F) * mezcla, alb) if np.ndim(albedo) == 0 else \
                np.where(encima, alb * (1 - mezcla) + albedo * mezcla, alb)
            bri = np.where(encima, brillo, bri)
            propia = np.where(encima, np.nan if luz is None else luz, propia)
            Hmax = np.where(encima, h, Hmax)
            a = np.maximum(a, c)
        base = Hmax[a > 0].min() if (a > 0).any() else 0
        Hf = np.where(a > 0, Hmax, base if fondo_z is None else fondo_z).astype(F)
        s = L.sombreado(Hf, suave=suave, amb=amb, dif=dif, brillo=0.0)
        tiene = np.isfinite(propia)
        if tiene.any():
            s = np.where(tiene, amb + dif * np.nan_to_num(propia), s).astype(F)
        # a sheen (hair, silk, polished leather) is the light's own colour, not the surface's
        lustre = bri * L.sombreado(Hf, suave=suave, amb=0, dif=0, brillo=1.0, dureza=14) * 0.35 if bri.any() else 0
        if sombra:
            bruto = L.sombra_arrojada(Hf, alcance=alcance, blando=1.8)
            # over a modelled head the broad light leaves only soft, pale shadows (under the
            # nose, the brow, the hair)
            sol = np.where(tiene, 0.78 + 0.22 * bruto, 0.56 + 0.44 * bruto) if tiene.any() else 0.56 + 0.44 * bruto
            s = s * sol
            lustre = lustre * sol
        oc = L.oclusion(Hf, 3, oclu)
        s = s * (np.where(tiene, np.sqrt(oc), oc) if tiene.any() else oc)
        if caida:
            lx, ly = L.luz[0], L.luz[1]
            n = math.hypot(lx, ly)
            t = ((L.x - L.w / 2) * lx + (L.y - L.h / 2) * ly) / (n * math.hypot(L.w, L.h) / 2)
            s = s * (1 + caida * np.clip(t, -1, 1))
        L.componer_borroso(alb * s + lustre, a, borroso)
        self.H, self.a = Hf, a
        return a


def revelar(L, tono=(0.05, 0.97), contraste=1.0, grano=0.022, manchas=6, rayas=3, blando=0.45,
            desvaido=0.35, vineta=0.3, calido=0.0, daguerrotipo=False, enfoque=(0.5, 0.5, 0.55, 1.6), halo=0.22):
    """The print: softness of the lens, the tone curve, colour, grain and age. Returns RGB uint8."""
    rng = L.rng
    v = L.desenfocar(L.L, blando)
    if enfoque:
        # the lens of the day was sharp at the middle only: farther out, the picture softens
        ex, ey, radio, sigma = enfoque
        r = np.hypot((L.x - L.w * ex) / L.w, (L.y - L.h * ey) / L.h)
        k = np.clip((r - radio * 0.5) / radio, 0, 1) ** 1.5
        v = v * (1 - k) + L.desenfocar(L.L, sigma) * k
    v = np.clip(v, 0, 1.2)
    # the glass of the day and the thin emulsion let the lights spread a little into the darks
    v = v + halo * L.desenfocar(np.clip(v - 0.55, 0, None), 2.2)
    # a gentle S-curve, then the paper's white and the print's deepest brown
    v = np.clip(v, 0, 1)
    v = v + contraste * 0.08 * np.sin(2 * math.pi * (v - 0.5))
    v = np.clip(v, 0, 1)
    # the edges of an old print fade (the silver goes yellow and pale); the lens darkens them first
    rx = (L.x - L.w / 2) / (L.w / 2)
    ry = (L.y - L.h / 2) / (L.h / 2)
    r2 = rx * rx + ry * ry
    v = v * (1 - vineta * np.clip(r2 - 0.35, 0, 1.5) / 1.5)
    borde = np.clip((np.maximum(np.abs(rx), np.abs(ry)) - 0.82) / 0.18, 0, 1) ** 2
    borde = np.clip(borde + 0.5 * L.ruido(18, 3) * borde, 0, 1)
    v = v + desvaido * borde * (0.85 - v) * 0.6
    lo, hi = tono
    v = lo + (hi - lo) * v
    # grain of the paper and emulsion
    g = L.desenfocar(rng.standard_normal((L.H, L.W)).astype(F), 0.35)
    v = v + grano * g / (g.std() + 1e-6) * (0.35 + 0.65 * np.sqrt(np.clip(v, 0, 1)) * (1 - 0.5 * v))
    # fibres and unevenness of the paper
    v = v + 0.012 * L.ruido(6, 3)
    v = np.clip(v, 0, 1)
    if daguerrotipo:
        rgb = _color_daguerrotipo(v)
    else:
        rgb = _color_albumina(v, calido)
    # foxing: rust-brown spots with a paler ring
    for _ in range(manchas):
        cx, cy = rng.uniform(0, L.w), rng.uniform(0, L.h)
        r = rng.uniform(0.6, 3.2)
        dd = np.hypot(L.x - cx, (L.y - cy) * rng.uniform(0.7, 1.3))
        nucleo = np.exp(-(dd / r) ** 2)
        halo = np.exp(-(dd / (r * 2.6)) ** 2) * 0.35
        # the stain is in the paper: it shows on the light parts, hardly on the dark
        k = ((nucleo * rng.uniform(0.35, 0.7) + halo * 0.25) * np.sqrt(v))[..., None]
        rgb = rgb * (1 - k) + np.array([150, 96, 48], F) * k
    # fine scratches, lighter than the print
    for _ in range(rayas):
        x0, y0 = rng.uniform(0, L.w), rng.uniform(0, L.h)
        ang = rng.uniform(0, math.pi)
        lg = rng.uniform(15, 60)
        pts = [(x0 + math.cos(ang) * lg * t + rng.uniform(-1, 1), y0 + math.sin(ang) * lg * t) for t in (0, 0.35, 0.7, 1)]
        d = L.trazo(pts, 0.0)
        k = (np.exp(-(d / 0.2) ** 2) * rng.uniform(0.15, 0.32))[..., None]
        rgb = rgb * (1 - k) + np.array([236, 224, 198], F) * k
    return np.clip(rgb, 0, 255).astype(np.uint8)


def carton(L, rgb, ventana, tono=(226, 212, 178), oro=True, sucio=0.5, biselado=1.6):
    """A card mount over the print: `ventana` is the signed distance of its window (negative
    inside), the card is cream, soiled toward its edges, with a gilt line round the window."""
    v = 1 + 0.008 * L.ruido(6, 2) + 0.01 * L.ruido(0.8, 2)
    rx = np.abs(L.x - L.w / 2) / (L.w / 2)
    ry = np.abs(L.y - L.h / 2) / (L.h / 2)
    borde = np.clip((np.maximum(rx, ry) - 0.86) / 0.14, 0, 1) ** 1.5
    v = v * (1 - sucio * 0.18 * borde * (1 + 0.5 * L.ruido(10, 2)))
    card = np.stack([v * tono[0], v * tono[1], v * tono[2]], -1).astype(F)
    if oro:
        # the gilt bevel: a thin bright line, darker where it turns from the light
        g = np.exp(-((ventana - biselado) / 0.55) ** 2)
        gy, gx = np.gradient(L.desenfocar(ventana, 0.5))
        lado = np.clip(0.6 - 0.9 * (gx * L.luz[0] + gy * L.luz[1]) / (np.hypot(gx, gy) + 1e-6), 0.2, 1.3)
        oro_c = np.stack([200 * lado, 158 * lado, 82 * lado], -1)
        card = card * (1 - g[..., None]) + oro_c * g[..., None]
        # the card's cut edge throws a faint shadow into the print
    sombra = np.exp(-np.clip(-ventana, 0, None) / 1.2) * (ventana < 0)
    foto = rgb.astype(F) * (1 - 0.35 * sombra[..., None])
    a = L.cov(-ventana)[..., None]
    return np.clip(foto * (1 - a) + card * a, 0, 255).astype(np.uint8)


def _interp(v, paradas):
    xs = np.array([p[0] for p in paradas], F)
    out = np.empty(v.shape + (3,), F)
    for c in range(3):
        out[..., c] = np.interp(v, xs, np.array([p[1][c] for p in paradas], F))
    return out


def _color_albumina(v, calido=0.0):
    # gold-toned albumen: purple-brown shadows, chestnut middle tones, cream highlights
    return _interp(v, [(0.0, (30, 16, 20)), (0.18, (62, 36, 34)), (0.42, (122, 80, 58)),
                       (0.68, (182, 140, 100)), (0.86, (222, 196, 152)), (1.0, (243, 230, 200 - 12 * calido))])


def _color_daguerrotipo(v):
    # silver on a mirror: cold grey-olive, the highlights a frosty white
    return _interp(v, [(0.0, (22, 22, 20)), (0.3, (66, 64, 56)), (0.6, (138, 134, 118)),
                       (0.85, (200, 198, 184)), (1.0, (232, 230, 218))])


def jpeg(rgb, calidad=82):
    buf = io.BytesIO()
    Image.fromarray(rgb, 'RGB').save(buf, 'JPEG', quality=calidad, optimize=True, subsampling=2)
    return buf.getvalue()


def svg(w, h, datos, comentario, encima=''):
    b64 = base64.b64encode(datos).decode('ascii')
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<!-- %s\n     Hecha por tools/grabados/fotos.py (imagen a doble resolución). -->\n'
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" version="1.2" '
            'baseProfile="tiny" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<image x="0" y="0" width="%d" height="%d" preserveAspectRatio="none" xlink:href="data:image/jpeg;base64,%s"/>\n'
            '%s</svg>\n') % (comentario, w, h, w, h, w, h, b64, encima)


def _luz_normal(L, nx, ny, nz, envoltura, lustre):
    lx, ly, lz = L.luz
    ndl = np.clip(nx * lx + ny * ly + nz * lz, 0, 1)
    f = (envoltura + ndl) / (envoltura + lz)
    if lustre:
        # wool and silk have a broad, soft sheen on the side toward the window
        hx, hy, hz = _n((lx, ly, lz + 1))
        f = f + lustre * np.clip(nx * hx + ny * hy + nz * hz, 0, 1) ** 6
    return f


def volumen(L, cx, cy, rx, ry, fuerza=1.0, envoltura=0.3, lustre=0.0, filo=0.96):
    """The light over a body's large form (a chest, a bell of skirts) seen as an ellipsoid about
    (cx, cy): a factor for a part's tone, 1 where the form faces the camera, more on the side
    toward the light, less on the far side. The folds and seams still take their own light
    from the heights; this gives the whole its lit side and its shadow side. `filo` (below 1)
    stops the turn short of the outline, so that a dark coat keeps its edge on a light ground."""
    u, v = (L.x - cx) / rx, (L.y - cy) / ry
    r2 = np.clip(u * u + v * v, 0, filo)
    k = np.sqrt(np.maximum(u * u + v * v, 1e-9))
    u, v = u / k * np.sqrt(r2), v / k * np.sqrt(r2)
    f = _luz_normal(L, u, v, np.sqrt(1 - r2), envoltura, lustre)
    return (1 + fuerza * (f - 1)).astype(F)


def volumen_tubo(L, a, b, r, fuerza=1.0, envoltura=0.3, lustre=0.0, filo=0.98):
    """The same for a limb or a sleeve from a to b: round across its length."""
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    n = math.hypot(dx, dy) or 1.0
    px, py = -dy / n, dx / n
    t = np.clip(((L.x - ax) * px + (L.y - ay) * py) / r, -filo, filo)
    f = _luz_normal(L, t * px, t * py, np.sqrt(1 - t * t), envoltura, lustre)
    return (1 + fuerza * (f - 1)).astype(F)
