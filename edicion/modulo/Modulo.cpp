// The module loaded only when asked for (edicion/Modulo.h): what needs libzip, Qt Print Support
// or Qt SVG. It uses nothing of the program but what it is handed.
#include "edicion/Modulo.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPainter>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include <zip.h>

namespace {
QString fallo(const char *porque)
{
    return QStringLiteral("No se pudo preparar el libro: %1.").arg(QString::fromUtf8(porque));
}

QByteArray comprimir(const QList<Edicion::Entrada> &entradas, const QDateTime &fecha, QString *error)
{
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t *origen = zip_source_buffer_create(nullptr, 0, 0, &ze);
    if (!origen) {
        if (error)
            *error = fallo(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return {};
    }
    zip_t *za = zip_open_from_source(origen, ZIP_TRUNCATE, &ze);
    if (!za) {
        zip_source_free(origen);
        if (error)
            *error = fallo(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return {};
    }
    zip_error_fini(&ze);
    zip_source_keep(origen);
    bool bien = true;
    for (const Edicion::Entrada &e : entradas) {
        zip_source_t *s = zip_source_buffer(za, e.datos.constData(), zip_uint64_t(e.datos.size()), 0);
        const QByteArray nombre = e.nombre.toUtf8();
        const zip_int64_t i = s ? zip_file_add(za, nombre.constData(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (i < 0) {
            if (s)
                zip_source_free(s);
            bien = false;
            break;
        }
        zip_set_file_compression(za, zip_uint64_t(i), e.comprimir ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        zip_file_set_mtime(za, zip_uint64_t(i), time_t(fecha.toSecsSinceEpoch()), 0);
    }
    if (!bien || zip_close(za) != 0) {
        if (error)
            *error = fallo(zip_strerror(za));
        zip_discard(za);
        zip_source_free(origen);
        return {};
    }
    QByteArray salida;
    if (zip_source_open(origen) == 0) {
        zip_source_seek(origen, 0, SEEK_END);
        const zip_int64_t largo = zip_source_tell(origen);
        zip_source_seek(origen, 0, SEEK_SET);
        if (largo > 0) {
            salida.resize(qsizetype(largo));
            if (zip_source_read(origen, salida.data(), zip_uint64_t(largo)) != largo)
                salida.clear();
        }
        zip_source_close(origen);
    }
    zip_source_free(origen);
    if (salida.isEmpty() && error)
        *error = QStringLiteral("No se pudo preparar el libro.");
    return salida;
}

void prepararImpresora(QPrinter &impresora, const QString &documento)
{
    // Printed to a file, the dialog proposes the book's own name.
    impresora.setDocName(documento);
    impresora.setPageSize(QPageSize(QPageSize::A5));
    impresora.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void imprimirEn(QPrinter *impresora, const QString &creador, const Edicion::Impreso &libro)
{
    impresora->setDocName(libro.titulo);
    impresora->setCreator(creador);
    const bool rango = impresora->printRange() == QPrinter::PageRange;
    libro.pintar(impresora, rango ? impresora->fromPage() : 0, rango ? impresora->toPage() : 0);
}

void imprimir(QWidget *padre, const QString &documento, const QString &creador, const Edicion::Impreso &unidad,
              const Edicion::Impreso &obra)
{
    QPrinter impresora(QPrinter::HighResolution);
    prepararImpresora(impresora, documento);
    QPrintDialog dialogo(&impresora, padre);
    dialogo.setObjectName(QStringLiteral("DialogoImprimir"));
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    // What to print, offered beside the printer's own tabs.
    auto *contenido = new QWidget;
    contenido->setWindowTitle(QStringLiteral("Contenido"));
    auto *capa = new QVBoxLayout(contenido);
    auto *soloUnidad = new QRadioButton(QStringLiteral("Lo que muestra la ventana: «%1»").arg(unidad.titulo), contenido);
    auto *todaLaObra = new QRadioButton(QStringLiteral("Toda la obra: «%1»").arg(obra.titulo), contenido);
    soloUnidad->setObjectName(QStringLiteral("OptUnidad"));
    todaLaObra->setObjectName(QStringLiteral("OptObra"));
    soloUnidad->setChecked(true);
    capa->addWidget(soloUnidad);
    capa->addWidget(todaLaObra);
    capa->addStretch();
    dialogo.setOptionTabs({contenido});
    if (dialogo.exec() != QDialog::Accepted)
        return;
    imprimirEn(&impresora, creador, todaLaObra->isChecked() ? obra : unidad);
}

void vistaPrevia(QWidget *padre, const QString &documento, const QString &creador, const Edicion::Impreso &libro)
{
    QPrinter impresora(QPrinter::HighResolution);
    prepararImpresora(impresora, documento);
    QPrintPreviewDialog vista(&impresora, padre);
    vista.setObjectName(QStringLiteral("VistaPrevia"));
    vista.setWindowTitle(QStringLiteral("Vista previa: %1").arg(libro.titulo));
    QObject::connect(&vista, &QPrintPreviewDialog::paintRequested, &vista,
                     [&](QPrinter *p) { imprimirEn(p, creador, libro); });
    vista.exec();
}

bool dibujarSvg(const QByteArray &fuente, QPainter *p, const QRectF &donde)
{
    QSvgRenderer svg(fuente);
    if (!svg.isValid())
        return false;
    svg.render(p, donde);
    return true;
}

const Edicion::Modulo Tabla{Edicion::VersionModulo, comprimir, imprimir, vistaPrevia, dibujarSvg};
}

extern "C" Q_DECL_EXPORT const Edicion::Modulo *ortavel_edicion_modulo() { return &Tabla; }
