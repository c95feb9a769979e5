#include "edicion/Dialogos.h"
#include "edicion/Epub.h"
#include "edicion/Modulo.h"
#include "edicion/Pdf.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace Edicion {
namespace {
Parte parteDe(Exportar::Seccion s)
{
    switch (s) {
    case Exportar::Seccion::Rimas: return Parte::Rimas;
    case Exportar::Seccion::Leyendas: return Parte::Leyendas;
    case Exportar::Seccion::Cartas: return Parte::Cartas;
    case Exportar::Seccion::Album: return Parte::Album;
    case Exportar::Seccion::Documentacion: return Parte::Documentacion;
    case Exportar::Seccion::Obras: break;
    }
    return Parte::Rimas;
}

// A section of one work (the poems, the documentation) has no work between it and its units.
bool unaSolaObra(Exportar::Seccion s) { return s != Exportar::Seccion::Leyendas && s != Exportar::Seccion::Cartas; }

struct Espera {
    Espera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Espera() { QApplication::restoreOverrideCursor(); }
};

void avisar(QWidget *padre, const QString &titulo, const QString &error)
{
    QMessageBox aviso(QMessageBox::Warning, titulo, error, QMessageBox::Ok, padre);
    aviso.setObjectName(QStringLiteral("AvisoEdicion"));
    aviso.exec();
}

QString pedirRuta(QWidget *padre, const QString &titulo, const Libro &libro, const QString &extension, const QString &filtro)
{
    QString ruta = QFileDialog::getSaveFileName(padre, titulo, NombrePropuesto(libro, extension), filtro);
    if (!ruta.isEmpty() && QFileInfo(ruta).suffix().isEmpty())
        ruta += QLatin1Char('.') + extension;
    return ruta;
}

// Asks what a PDF is to hold: the unit shown or its whole work; -1 when cancelled.
int elegirAlcance(QWidget *padre, const Exportar::Lugar &lugar)
{
    const Libro unidad = LibroDe(lugar, Alcance::Unidad), obra = LibroDe(lugar, Alcance::Obra);
    if (unidad.secciones.isEmpty())
        return -1;
    QMessageBox m(QMessageBox::Question, Exportar::TextoPdf.chopped(1), QStringLiteral("¿Qué quiere exportar a PDF?"), QMessageBox::NoButton, padre);
    m.setObjectName(QStringLiteral("AlcancePdf"));
    QPushButton *u = m.addButton(QStringLiteral("«%1»").arg(unidad.titulo), QMessageBox::AcceptRole);
    QPushButton *o = m.addButton(QStringLiteral("Toda la obra: «%1»").arg(obra.titulo), QMessageBox::AcceptRole);
    m.addButton(QMessageBox::Cancel);
    m.setDefaultButton(u);
    m.exec();
    if (m.clickedButton() == u)
        return int(Alcance::Unidad);
    if (m.clickedButton() == o)
        return int(Alcance::Obra);
    return -1;
}

void hacer(Exportar::Accion accion, QWidget *ventana, const Exportar::Lugar &lugar)
{
    switch (accion) {
    case Exportar::Accion::Imprimir: Imprimir(ventana, lugar); break;
    case Exportar::Accion::VistaPrevia: VistaPrevia(ventana, LibroDe(lugar, Alcance::Unidad)); break;
    case Exportar::Accion::Pdf: {
        const int a = elegirAlcance(ventana, lugar);
        if (a >= 0)
            GuardarPdf(ventana, LibroDe(lugar, Alcance(a)));
        break;
    }
    case Exportar::Accion::Epub:
        GuardarEpub(ventana, lugar.seccion == Exportar::Seccion::Obras ? Obras() : LibroDe(lugar, Alcance::Seccion));
        break;
    }
}

// A book as the printer takes it: drawn page by page, under the wait cursor.
Impreso impreso(const Libro &libro)
{
    return {libro.titulo, [libro](QPagedPaintDevice *dispositivo, int desde, int hasta) {
                Espera espera;
                Componer(libro, dispositivo, nullptr, desde, hasta);
            }};
}

// The editions' module, which brings the printer; a failure to load it is told.
const Modulo *moduloPara(QWidget *padre, const QString &titulo)
{
    QString error;
    const Modulo *modulo = CargarModulo(&error);
    if (!modulo)
        avisar(padre, titulo, error);
    return modulo;
}

QString documento(const Libro &libro)
{
    return QFileInfo(NombrePropuesto(libro, QStringLiteral("pdf"))).completeBaseName();
}
}

QString NombrePropuesto(const Libro &libro, const QString &extension)
{
    QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (carpeta.isEmpty() || !QFileInfo(carpeta).isDir())
        carpeta = QDir::homePath();
    QString nombre = libro.titulo;
    nombre.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char(':'), QLatin1Char(' ')).replace(QStringLiteral("  "), QStringLiteral(" "));
    return QDir(carpeta).filePath(nombre + QLatin1Char('.') + extension);
}

Libro LibroDe(const Exportar::Lugar &lugar, Alcance alcance)
{
    if (lugar.seccion == Exportar::Seccion::Obras)
        return Obras();
    const Parte parte = parteDe(lugar.seccion);
    if (alcance == Alcance::Seccion || (alcance == Alcance::Obra && unaSolaObra(lugar.seccion)))
        return SoloSeccion(parte);
    if (alcance == Alcance::Obra)
        return SoloObra(parte, lugar.obra);
    return SoloUnidad(parte, lugar.obra, lugar.unidad);
}

namespace {
// The save dialog, then the file written whole or not at all; a failure is told.
template <typename Escribir>
bool guardar(QWidget *padre, const QString &titulo, const Libro &libro, const QString &extension, const QString &filtro,
             const QString &fallo, Escribir escribir)
{
    if (libro.secciones.isEmpty())
        return false;  // a place that names nothing: there is no book to make
    const QString ruta = pedirRuta(padre, titulo, libro, extension, filtro);
    if (ruta.isEmpty())
        return false;
    QString error;
    bool bien;
    {
        Espera espera;
        bien = escribir(libro, ruta, &error);
    }
    if (!bien)
        avisar(padre, titulo, fallo + QLatin1Char(' ') + error);
    return bien;
}
}

bool GuardarEpub(QWidget *padre, const Libro &libro)
{
    return guardar(padre, Exportar::TextoEpub.chopped(1), libro, QStringLiteral("epub"), QStringLiteral("Libros EPUB (*.epub)"),
                   QStringLiteral("El libro no se ha guardado."), EscribirEpub);
}

bool GuardarPdf(QWidget *padre, const Libro &libro)
{
    return guardar(padre, Exportar::TextoPdf.chopped(1), libro, QStringLiteral("pdf"), QStringLiteral("Documentos PDF (*.pdf)"),
                   QStringLiteral("El PDF no se ha guardado."), EscribirPdf);
}

void Imprimir(QWidget *padre, const Exportar::Lugar &lugar)
{
    const Libro unidad = LibroDe(lugar, Alcance::Unidad), obra = LibroDe(lugar, Alcance::Obra);
    if (unidad.secciones.isEmpty())
        return;
    if (const Modulo *modulo = moduloPara(padre, Exportar::TextoImprimir.chopped(1)))
        modulo->imprimir(padre, documento(unidad), TituloObras, impreso(unidad), impreso(obra));
}

void VistaPrevia(QWidget *padre, const Libro &libro)
{
    if (const Modulo *modulo = moduloPara(padre, Exportar::TextoVistaPrevia.chopped(1)))
        modulo->vistaPrevia(padre, documento(libro), TituloObras, impreso(libro));
}

void InstalarDialogos() { Exportar::Instalar(hacer); }
}
