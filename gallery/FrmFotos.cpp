#include "gallery/FrmFotos.h"
#include "gallery/Album.h"
#include "shell/ModVar.h"
#include "shell/PanelImagen.h"
#include "shell/Twips.h"
#include "shell/VentanaSeccion.h"

#include <QGuiApplication>
#include <QScreen>

FrmFotos::FrmFotos(ModVar &mv)
    : mv_(mv)
{
    VentanaSeccion::Preparar(this, VentanaSeccion::Tipo::SinBorde);
    setWindowTitle(QStringLiteral("Fotografías..."));
    for (int i = 0; i < NumFotos; ++i) {
        auto *foto = new PanelImagen(this, Album::Foto(i), 0, 0);
        // The frame takes the clicks, not the photograph.
        foto->setEnabled(false);
        imgFoto_[std::size_t(i)] = foto;
    }
    Form_Load();
}

void FrmFotos::Form_Load()
{
    // The loop counts with the shared variable itself and leaves it at the first photograph.
    for (mv_.FotoActual = 1; mv_.FotoActual < NumFotos; ++mv_.FotoActual)
        ImgFoto(mv_.FotoActual)->hide();
    mv_.FotoActual = 0;
}

void FrmFotos::Mostrar()
{
    if (!isVisible())
        show();
    raise();
    Form_Activate();
}

void FrmFotos::Form_Activate()
{
    // 1 and 2.
    ImgFoto(mv_.FotoAnterior)->hide();
    PanelImagen *foto = ImgFoto(mv_.FotoActual);
    foto->show();
    // 3. The frame is exactly the framed photograph.
    setFixedSize(foto->size());
    // 4.
    CentrarForm(this);
    // 5.
    mv_.FotoAnterior = mv_.FotoActual;
    // 6.
    if (navegador_)
        VentanaSeccion::Traer(navegador_);
}

void FrmFotos::CentrarForm(QWidget *ventana)
{
    QScreen *pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    const QSize exterior = ventana->frameGeometry().size();
    const float anchoPantalla = float(Twips::aTwips(pantalla->geometry().width()));
    const float altoPantalla = float(Twips::aTwips(pantalla->geometry().height()));
    const float izquierda = (anchoPantalla - float(Twips::aTwips(exterior.width()))) / 2.0f;
    const float arriba = (altoPantalla - float(Twips::aTwips(exterior.height()))) / 2.0f;
    // Twips to the pixel grid the window lives on; a fraction of a pixel cannot be shown.
    ventana->move(pantalla->geometry().topLeft() +
                  QPoint(int(izquierda / float(Twips::PorPixel)), int(arriba / float(Twips::PorPixel))));
    // On a screen smaller than the photograph its top-left corner stays on the screen.
    VentanaSeccion::DentroDeLaPantalla(ventana);
}

void FrmFotos::mousePressEvent(QMouseEvent *)
{
    // A click on the photograph changes nothing but hands the activation back.
    Form_Activate();
}
