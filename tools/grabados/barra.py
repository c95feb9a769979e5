"""The album bar's pieces: the captions, the bar's strip and its three buttons (SVG)."""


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
