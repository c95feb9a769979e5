#include "assets/Arte.h"
#include "edicion/Modulo.h"

#include <QGuiApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <utility>

#include "assets/Dibujadas.h"

#ifdef ORTAVEL_CON_DIBUJADAS
#include <QtEndian>
#include <sys/mman.h>
#include <unistd.h>
#include <zstd.h>
#endif

namespace Arte {

const std::vector<Pieza> &Catalogo()
{
    static const std::vector<Pieza> piezas = {
        // Main menu
        {"menu/fondo", 397, 238},
        {"menu/icono", 32, 32},
        {"menu/boton_rimas", 49, 49},
        {"menu/boton_leyendas", 49, 49},
        {"menu/boton_cartas", 49, 49},
        {"menu/boton_textos", 49, 49},
        {"menu/boton_fotos", 49, 49},
        {"menu/boton_info", 19, 17},
        {"menu/titulo_rimas", 162, 42},
        {"menu/titulo_leyendas", 143, 54},
        {"menu/titulo_fotos", 143, 51},
        {"menu/titulo_textos", 151, 59},
        {"menu/titulo_info", 143, 51},
        {"menu/titulo_cartas", 151, 59},
        // Poem page and navigator
        {"rimas/pagina", 417, 580},
        {"rimas/flecha_arriba", 32, 32},
        {"rimas/flecha_abajo", 32, 32},
        {"rimas/fondo_nr", 150, 206},
        {"rimas/aleatoria", 32, 32},
        {"rimas/flecha_izquierda", 32, 32},
        {"rimas/flecha_derecha", 32, 32},
        {"rimas/favoritas", 32, 32},
        {"rimas/anadir", 32, 32},
        {"rimas/borrar", 32, 32},
        {"rimas/copiar", 32, 32},
        {"rimas/buscar", 32, 32},
        // Documentation
        {"docs/fondo", 572, 444},
        {"docs/copiar", 32, 32},
        {"docs/titulo_0", 176, 42},
        {"docs/titulo_1", 195, 42},
        {"docs/titulo_2", 213, 42},
        {"docs/titulo_3", 310, 42},
        {"docs/titulo_4", 447, 42},
        {"docs/menu_0", 83, 42},
        {"docs/menu_1", 100, 41},
        {"docs/menu_2", 116, 42},
        {"docs/menu_3", 107, 42},
        {"docs/menu_4", 117, 42},
        // Credits
        {"autor/fondo", 500, 440},
        {"autor/notas", 500, 440},
        {"autor/flecha_derecha", 32, 16},
        {"autor/flecha_izquierda", 32, 16},
        {"autor/correo", 32, 32},
        {"autor/web", 32, 32},
        // Reader windows: the buttons both share
        {"lector/flecha_derecha", 32, 32},
        {"lector/flecha_izquierda", 32, 32},
        {"lector/marcador", 32, 32},
        // Legend window
        {"leyendas/titulo_01", 111, 48},
        {"leyendas/titulo_02", 186, 40},
        {"leyendas/titulo_03", 108, 40},
        {"leyendas/titulo_04", 320, 40},
        {"leyendas/titulo_05", 212, 40},
        {"leyendas/titulo_06", 173, 40},
        {"leyendas/titulo_07", 142, 40},
        {"leyendas/titulo_08", 266, 40},
        {"leyendas/titulo_09", 233, 40},
        {"leyendas/titulo_10", 190, 40},
        {"leyendas/titulo_11", 254, 40},
        {"leyendas/titulo_12", 166, 40},
        {"leyendas/titulo_13", 293, 40},
        {"leyendas/titulo_14", 176, 40},
        {"leyendas/titulo_15", 130, 40},
        {"leyendas/titulo_16", 230, 40},
        {"leyendas/esquina_01", 400, 300},
        {"leyendas/esquina_02", 400, 300},
        {"leyendas/esquina_03", 400, 300},
        {"leyendas/esquina_04", 400, 300},
        {"leyendas/esquina_05", 391, 295},
        {"leyendas/esquina_06", 376, 273},
        {"leyendas/esquina_07", 390, 300},
        {"leyendas/esquina_08", 400, 310},
        {"leyendas/esquina_09", 400, 300},
        {"leyendas/esquina_10", 400, 300},
        {"leyendas/esquina_11", 400, 289},
        {"leyendas/esquina_12", 400, 300},
        {"leyendas/esquina_13", 400, 300},
        {"leyendas/esquina_14", 400, 300},
        {"leyendas/esquina_15", 400, 300},
        {"leyendas/esquina_16", 400, 300},
        {"leyendas/menu_ley", 270, 69},
        {"leyendas/menu_cap", 70, 183},
        {"leyendas/fin_busqueda", 267, 64},
        {"leyendas/icono", 32, 32},
        // Letters window
        {"cartas/titulo_1", 18, 45},
        {"cartas/titulo_2", 21, 44},
        {"cartas/titulo_3", 31, 46},
        {"cartas/titulo_4", 28, 46},
        {"cartas/titulo_5", 23, 46},
        {"cartas/titulo_6", 28, 50},
        {"cartas/titulo_7", 38, 45},
        {"cartas/titulo_8", 46, 49},
        {"cartas/titulo_9", 28, 48},
        {"cartas/fin_busqueda", 261, 79},
        {"cartas/fondo", 700, 500},
        {"cartas/icono", 32, 32},
        // Photograph album
        {"fotos/foto_00", 300, 414},
        {"fotos/foto_01", 143, 300},
        {"fotos/foto_02", 183, 300},
        {"fotos/foto_03", 197, 300},
        {"fotos/foto_04", 244, 300},
        {"fotos/foto_05", 211, 300},
        {"fotos/foto_06", 214, 300},
        {"fotos/foto_07", 250, 339},
        {"fotos/foto_08", 250, 179},
        {"fotos/foto_09", 145, 198},
        {"fotos/foto_10", 250, 174},
        {"fotos/foto_11", 250, 149},
        {"fotos/foto_12", 250, 165},
        {"fotos/foto_13", 250, 222},
        {"fotos/foto_14", 250, 339},
        {"fotos/titulo_ortavel", 238, 45},
        {"fotos/titulo_oralda", 238, 45},
        {"fotos/titulo_clara", 238, 45},
        {"fotos/titulo_catedral", 238, 45},
        {"fotos/titulo_san_lucio", 238, 45},
        {"fotos/titulo_amigos", 238, 45},
        {"fotos/titulo_puente", 238, 45},
        {"fotos/titulo_navalzarza", 238, 45},
        {"fotos/titulo_la_hoz", 238, 45},
        {"fotos/titulo_manuscrito", 238, 45},
        {"fotos/titulo_portazgo", 238, 45},
        {"fotos/fondo_nf", 380, 45},
        {"fotos/anterior", 32, 32},
        {"fotos/siguiente", 32, 32},
        {"fotos/auto", 32, 32},
        // Pointers
        {"cursores/mano", 32, 32},
        {"cursores/flecha_azul", 32, 32},
        {"cursores/mover", 32, 32},
    };
    return piezas;
}

const std::vector<Pieza> &Estiradas()
{
    static const std::vector<Pieza> piezas = {
        // The legends' search button
        {"rimas/buscar", 23, 21},
    };
    return piezas;
}

QSize Tamano(const QString &nombre)
{
    for (const Pieza &p : Catalogo())
        if (nombre == QLatin1String(p.nombre))
            return {p.ancho, p.alto};
    return {};
}

QString FamiliaRotulos() { return QStringLiteral("EB Garamond 12"); }

QImage DibujarSvg(const QString &nombre, qreal escala, QSize tam)
{
    if (!Tamano(nombre).isValid())
        return {};
    if (!tam.isValid())
        tam = Tamano(nombre);
    if (tam.isEmpty())
        return {};
    // The sources and their renderer come with the module loaded on demand.
    const Edicion::Modulo *modulo = Edicion::CargarModulo();
    if (!modulo)
        return {};
    QFile fuente(QStringLiteral(":/assets/%1.svg").arg(nombre));
    if (!fuente.open(QIODevice::ReadOnly))
        return {};
    // The sources name the family "EB Garamond", under which two optical sizes each have their
    // regular and italic: which file the font database takes for a style follows the order the
    // system lists its fonts in, so the same picture could be drawn with either. The lettering
    // is always the 12-point cut.
    QByteArray texto = fuente.readAll();
    texto.replace(QByteArrayLiteral("font-family=\"EB Garamond\""),
                  QByteArrayLiteral("font-family=\"") + FamiliaRotulos().toLatin1() + '"');
    // Drawn from the vector source at the pixels the screen has, so it is sharp at any ratio.
    QImage img((QSizeF(tam) * escala).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    bool dibujada;
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // the album's photographs carry their pixels at twice the catalogue's size
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        dibujada = modulo->dibujarSvg(texto, &p, QRectF(QPointF(0, 0), QSizeF(img.size())));
    }
    return dibujada ? img : QImage();
}

namespace {
struct Lugar {
    int franja = -1;  // its first strip in the block
    bool opaca = false;
    Dibujadas::Filtro filtro = Dibujadas::Filtro::Ninguno;
};

#ifdef ORTAVEL_CON_DIBUJADAS
quint32 u32(const char *p) { return qFromLittleEndian<quint32>(p); }

// Where each strip of the block begins, and after the last one where it ends; empty where the
// block is not the one this catalogue describes.
const std::vector<quint32> &Franjas()
{
    static const std::vector<quint32> franjas = [] {
        const QByteArrayView b = Dibujadas::Bloque();
        const qsizetype n = qsizetype(Catalogo().size() + Estiradas().size());
        qsizetype cuantas = 0;
        for (const std::vector<Pieza> *lista : {&Catalogo(), &Estiradas()})
            for (const Pieza &p : *lista)
                cuantas += Dibujadas::Franjas(p.alto);
        const qsizetype tabla = Dibujadas::Cabecera + n * Dibujadas::PorPieza;
        const qsizetype datos = tabla + (cuantas + 1) * Dibujadas::PorFranja;
        std::vector<quint32> f;
        if (b.size() < datos || !b.startsWith(QByteArrayView(Dibujadas::Marca)) ||
            u32(b.data() + 8) != Catalogo().size() || u32(b.data() + 12) != quint32(Dibujadas::Franja))
            return f;
        f.reserve(std::size_t(cuantas + 1));
        for (qsizetype i = 0; i <= cuantas; ++i) {
            const quint32 desde = u32(b.data() + tabla + i * Dibujadas::PorFranja);
            if (desde < datos || desde > b.size() || (!f.empty() && desde < f.back()))
                return std::vector<quint32>();
            f.push_back(desde);
        }
        return f.back() == b.size() ? f : std::vector<quint32>();
    }();
    return franjas;
}
#endif

// Where the build put a picture of that size, and whether it is opaque; nothing where the build
// drew none or the block is not the one this catalogue describes.
Lugar LugarDe(const QString &nombre, const QSize &tam)
{
#ifdef ORTAVEL_CON_DIBUJADAS
    const auto clave = [](const QString &n, int ancho, int alto) {
        return QStringLiteral("%1:%2x%3").arg(n).arg(ancho).arg(alto);
    };
    static const QHash<QString, Lugar> lugares = [&clave] {
        QHash<QString, Lugar> l;
        if (Franjas().empty())
            return l;
        const QByteArrayView b = Dibujadas::Bloque();
        qsizetype i = 0;
        int franja = 0;
        for (const std::vector<Pieza> *lista : {&Catalogo(), &Estiradas()})
            for (const Pieza &p : *lista) {
                const char *fila = b.data() + Dibujadas::Cabecera + i++ * Dibujadas::PorPieza;
                if (u32(fila) != quint32(franja))
                    return QHash<QString, Lugar>();
                const quint32 marcas = u32(fila + 4);
                if (marcas / Dibujadas::PorFiltro > quint32(Dibujadas::Filtro::Plano))
                    return QHash<QString, Lugar>();
                l.insert(clave(QString::fromLatin1(p.nombre), p.ancho, p.alto),
                         {franja, (marcas & Dibujadas::Opaca) != 0, Dibujadas::Filtro(marcas / Dibujadas::PorFiltro)});
                franja += Dibujadas::Franjas(p.alto);
            }
        return l;
    }();
    if (tam.isValid())
        if (const auto it = lugares.constFind(clave(nombre, tam.width(), tam.height())); it != lugares.constEnd())
            return *it;
#else
    Q_UNUSED(nombre);
    Q_UNUSED(tam);
#endif
    return {};
}

#ifdef ORTAVEL_CON_DIBUJADAS
// Unpacked, the compressed bytes are needed no more: the block's pages leave the program's
// memory (they stay in the page cache, and come back if a paint asks for them again), once for
// all the unpacking of one turn of the event loop (a window's first paint unpacks many). Only
// the pages wholly inside the block: its neighbours in the program's data stay as they are.
void Devolver()
{
    static bool pedido = false;
    if (pedido)
        return;
    const auto ahora = [] {
        pedido = false;
        static const long pagina = sysconf(_SC_PAGESIZE);
        if (pagina <= 0)
            return;
        const QByteArrayView b = Dibujadas::Bloque();
        const auto p = quintptr(pagina);
        const quintptr desde = (quintptr(b.data()) + p - 1) / p * p,
                       hasta = (quintptr(b.data()) + quintptr(b.size())) / p * p;
        if (hasta > desde)
            madvise(reinterpret_cast<void *>(desde), hasta - desde, MADV_DONTNEED);
    };
    if (!QCoreApplication::instance()) {
        ahora();
        return;
    }
    pedido = true;
    QTimer::singleShot(0, QCoreApplication::instance(), ahora);
}
#else
void Devolver() {}
#endif

// Rows [desde, hasta) of the picture, which start at a strip's edge, unpacked into `destino`
// (one row every `paso` bytes); false where a strip is damaged.
bool Desempaquetar(const Lugar &l, const QSize &tam, int desde, int hasta, uchar *destino, qsizetype paso)
{
#ifdef ORTAVEL_CON_DIBUJADAS
    // One context for every strip, rather than one made and dropped for each.
    static ZSTD_DCtx *const dc = ZSTD_createDCtx();
    if (!dc)
        return false;
    const std::vector<quint32> &f = Franjas();
    const char *b = Dibujadas::Bloque().data();
    const std::size_t fila = std::size_t(tam.width()) * 4;
    // Rows that lie end to end are unpacked in place, but for a planar strip.
    const bool enSuSitio = std::size_t(paso) == fila && l.filtro != Dibujadas::Filtro::Plano;
    static std::vector<uchar> aparte;
    for (int y = desde; y < hasta; y += Dibujadas::Franja) {
        const std::size_t k = std::size_t(l.franja + y / Dibujadas::Franja);
        const int filas = std::min(Dibujadas::Franja, tam.height() - y);
        const std::size_t largo = fila * std::size_t(filas);
        uchar *en = destino + (y - desde) * paso;
        if (!enSuSitio)
            aparte.resize(largo);
        uchar *filtrada = enSuSitio ? en : aparte.data();
        const std::size_t hecho = ZSTD_decompressDCtx(dc, filtrada, largo, b + f[k], f[k + 1] - f[k]);
        if (ZSTD_isError(hecho) || hecho != largo)
            return false;
        Dibujadas::Restaurar(filtrada, tam.width(), filas, l.filtro, en, paso);
    }
    return true;
#else
    Q_UNUSED(l);
    Q_UNUSED(tam);
    Q_UNUSED(desde);
    Q_UNUSED(hasta);
    Q_UNUSED(destino);
    Q_UNUSED(paso);
    return false;
#endif
}

// The picture as the build drew it, unpacked; an opaque one is taken as having no alpha at all
// (its bytes are the same).
QImage Desempaquetada(const Lugar &l, const QSize &tam, bool sinAlfa)
{
    if (l.franja < 0)
        return {};
    QImage img(tam, sinAlfa && l.opaca ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    const bool hecha = !img.isNull() && Desempaquetar(l, tam, 0, tam.height(), img.bits(), img.bytesPerLine());
    Devolver();
    return hecha ? img : QImage();
}
}

QImage Dibujada(const QString &nombre)
{
    return Dibujada(nombre, Tamano(nombre));
}

QImage Dibujada(const QString &nombre, const QSize &tam)
{
    return Desempaquetada(LugarDe(nombre, tam), tam, false);
}

bool Opaca(const QString &nombre)
{
    return LugarDe(nombre, Tamano(nombre)).opaca;
}

QPixmap Imagen(const QString &nombre)
{
    return Imagen(nombre, Tamano(nombre));
}

namespace {
QHash<QString, QPixmap> &Hechas()
{
    static QHash<QString, QPixmap> hechas;
    return hechas;
}
}

QPixmap Imagen(const QString &nombre, const QSize &tam)
{
    QHash<QString, QPixmap> &hechas = Hechas();
    const qreal escala = qApp ? qApp->devicePixelRatio() : 1.0;
    const QString clave = QStringLiteral("%1@%2:%3x%4").arg(nombre).arg(escala).arg(tam.width()).arg(tam.height());
    if (auto it = hechas.constFind(clave); it != hechas.constEnd())
        return *it;

    // At its own size (or a stretched size the build knows) and the usual pixel ratio the
    // picture was drawn at build time; at any other size or ratio it is drawn now, from its
    // source.
    QImage img = escala == 1.0 ? Desempaquetada(LugarDe(nombre, tam), tam, true) : QImage();
    qreal dibujadaA = escala;
    if (img.isNull())
        img = DibujarSvg(nombre, escala, tam);
    // Without its sources (a program whose module is missing) the build's drawing, enlarged.
    if (img.isNull() && escala != 1.0) {
        img = Desempaquetada(LugarDe(nombre, tam), tam, true);
        dibujadaA = 1.0;
    }
    if (img.isNull())
        return {};
    // Taken as it is, without a look through every pixel for an opaque picture: the build said
    // which are opaque.
    QPixmap pix = QPixmap::fromImage(std::move(img), Qt::NoOpaqueDetection);
    pix.setDevicePixelRatio(dibujadaA);
    hechas.insert(clave, pix);
    return pix;
}

void Soltar()
{
    Hechas().removeIf([](const QHash<QString, QPixmap>::iterator it) { return it->isDetached(); });
}

Lamina::Lamina(const QString &nombre) : nombre_(nombre) {}

void Lamina::Pintar(QPainter &p, const QPoint &donde, const QRect &zona) const
{
    const QSize tam = Tamano(nombre_);
    const Lugar l = LugarDe(nombre_, tam);
    const qreal escala = p.device() ? p.device()->devicePixelRatio() : 1.0;
    if (l.franja < 0 || escala != 1.0 || p.transform().type() > QTransform::TxTranslate) {
        if (aparte_.isNull())
            aparte_ = Imagen(nombre_);
        p.drawPixmap(donde, aparte_);
        return;
    }
    const QRect r = zona.intersected(QRect(donde, tam)).translated(-donde);
    if (r.isEmpty())
        return;
    // One strip at a time, through one buffer of the widest strip painted so far.
    static QImage franja;
    const QImage::Format formato = l.opaca ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    if (franja.width() != tam.width() || franja.format() != formato)
        franja = QImage(tam.width(), Dibujadas::Franja, formato);
    if (franja.isNull())
        return;
    for (int y = r.top() / Dibujadas::Franja * Dibujadas::Franja; y <= r.bottom(); y += Dibujadas::Franja) {
        if (!Desempaquetar(l, tam, y, std::min(y + Dibujadas::Franja, tam.height()), franja.bits(),
                           franja.bytesPerLine()))
            break;
        const int desde = std::max(y, r.top()), hasta = std::min(y + Dibujadas::Franja, r.bottom() + 1);
        p.drawImage(QRect(donde.x() + r.left(), donde.y() + desde, r.width(), hasta - desde), franja,
                    QRect(r.left(), desde - y, r.width(), hasta - desde));
    }
    Devolver();
}

}
