#include "assets/Arte.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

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
        // Pointers
        {"cursores/mano", 32, 32},
        {"cursores/flecha_azul", 32, 32},
        {"cursores/mover", 32, 32},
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

QPixmap Imagen(const QString &nombre)
{
    static QHash<QString, QPixmap> hechas;
    const qreal escala = qApp ? qApp->devicePixelRatio() : 1.0;
    const QString clave = nombre + QLatin1Char('@') + QString::number(escala);
    if (auto it = hechas.constFind(clave); it != hechas.constEnd())
        return *it;

    const QSize tam = Tamano(nombre);
    if (!tam.isValid())
        return {};
    QSvgRenderer svg(QStringLiteral(":/assets/%1.svg").arg(nombre));
    if (!svg.isValid())
        return {};
    QImage img(tam * escala, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p);
    }
    QPixmap pix = QPixmap::fromImage(img);
    pix.setDevicePixelRatio(escala);
    hechas.insert(clave, pix);
    return pix;
}

}
