#include "gallery/FrmNF.h"
#include "gallery/Album.h"
#include "assets/Arte.h"
#include "gallery/FrmFotos.h"
#include "shell/Cursores.h"
#include "shell/ImagenBoton.h"
#include "shell/ImagenDiferida.h"
#include "shell/ModVar.h"
#include "shell/Twips.h"
#include "shell/VentanaSeccion.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

FrmNF::FrmNF(ModVar &mv, QWidget *menu)
    : mv_(mv), menu_(menu)
{
    VentanaSeccion::Preparar(this, VentanaSeccion::Tipo::Herramienta);
    setWindowTitle(QStringLiteral("Obras de Ortavel - Fotografías..."));
    // A fixed place on the screen, not centred; the user may drag it by its title bar.
    setGeometry(QRect(Twips::punto(3120, 480), Twips::tamano(5730, 645)));
    setFixedSize(Twips::tamano(5730, 645));

    tmrAuto_ = new QTimer(this);
    tmrAuto_->setInterval(2000);
    connect(tmrAuto_, &QTimer::timeout, this, &FrmNF::TmrAuto_Timer);

    imgAnterior_ = new ImagenBoton(this, QStringLiteral("fotos/anterior"), 120, 90);
    imgAnterior_->setCursor(Cursores::Mano());
    connect(imgAnterior_, &ImagenBoton::Click, this, &FrmNF::ImgAnterior_Click);
    imgSiguiente_ = new ImagenBoton(this, QStringLiteral("fotos/siguiente"), 840, 90);
    imgSiguiente_->setCursor(Cursores::Mano());
    connect(imgSiguiente_, &ImagenBoton::Click, this, &FrmNF::ImgSiguiente_Click);
    imgAuto_ = new ImagenBoton(this, QStringLiteral("fotos/auto"), 1560, 70, ImagenBoton::Tipo::Interruptor);
    imgAuto_->setCursor(Cursores::Mano());
    connect(imgAuto_, &ImagenBoton::Click, this, &FrmNF::ImgAuto_Click);
    imgAnterior_->setToolTip(QStringLiteral("Fotografía anterior"));
    imgSiguiente_->setToolTip(QStringLiteral("Fotografía siguiente"));
    imgAuto_->setToolTip(QStringLiteral("Pase de fotografías"));

    for (int i = 0; i < FrmFotos::NumFotos; ++i) {
        auto *titulo = new ImagenDiferida(this, Album::Titulo(i));
        // Taller than the bar: its bottom edge is cut off.
        titulo->setGeometry(Twips::rect(2160, 0, 3570, 675));
        titulo->setAttribute(Qt::WA_TransparentForMouseEvents);
        titulo->hide();
        imgTitulo_[std::size_t(i)] = titulo;
    }

    Form_Load();
}

FrmFotos *FrmNF::Marco() const { return fotos_; }

FrmNF::~FrmNF()
{
    // However the bar goes, the menu comes back.
    RestaurarMenu();
    delete fotos_;
}

void FrmNF::Form_Load()
{
    // 1.
    mv_.FotoActual = 0;
    tituloAnterior_ = 0;
    // 2.
    if (menu_)
        menu_->showMinimized();
    // 3.
    MostrarTitulo();
    // 4. The frame loads (every photograph but the first hidden), then shows photograph 0.
    fotos_ = new FrmFotos(mv_);
    fotos_->FijarNavegador(this);
    // 5. The frame's activation hands the activation to this bar.
    fotos_->Mostrar();
}

void FrmNF::MostrarTitulo()
{
    ImgTitulo(tituloAnterior_)->hide();
    ImgTitulo(mv_.FotoActual)->show();
}

void FrmNF::Paso(int delta)
{
    tituloAnterior_ = mv_.FotoActual;
    int i = mv_.FotoActual + delta;
    if (i > FrmFotos::NumFotos - 1)
        i = 0;
    else if (i < 0)
        i = FrmFotos::NumFotos - 1;
    mv_.FotoActual = static_cast<qint16>(i);
    MostrarTitulo();
    if (fotos_)
        fotos_->Mostrar();
}

void FrmNF::ImgSiguiente_Click() { Paso(+1); }
void FrmNF::ImgAnterior_Click() { Paso(-1); }

// The slideshow steps forward by itself, whatever the arrows' state.
void FrmNF::TmrAuto_Timer() { Paso(+1); }

void FrmNF::ImgAuto_Click()
{
    const bool parado = imgAuto_->Marco() == 0;
    imgAuto_->FijarMarco(parado ? 1 : 0);
    imgAnterior_->setEnabled(!parado);
    imgSiguiente_->setEnabled(!parado);
    if (parado)
        tmrAuto_->start();
    else
        tmrAuto_->stop();
}

void FrmNF::RestaurarMenu()
{
    if (menu_ && menu_->isMinimized()) {
        menu_->setWindowState(menu_->windowState() & ~Qt::WindowMinimized);
        menu_->show();
    }
}

void FrmNF::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(231, 214, 186));
    fondo_.Pintar(p, QPoint(0, 0), e->rect());
}

void FrmNF::closeEvent(QCloseEvent *e)
{
    // 1 to 4.
    tmrAuto_->stop();
    if (fotos_)
        fotos_->close();
    delete fotos_;
    RestaurarMenu();
    e->accept();
}
