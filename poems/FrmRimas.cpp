#include "poems/FrmRimas.h"
#include "shell/Exportar.h"
#include "poems/BusquedaRimas.h"
#include "poems/CajaRima.h"
#include "poems/FrmNR.h"
#include "poems/Rimas.h"
#include "shell/CentrarForm.h"
#include "shell/Cursores.h"
#include "shell/ImagenBoton.h"
#include "shell/LectorVoz.h"
#include "shell/ModVar.h"
#include "shell/PanelImagen.h"
#include "shell/Twips.h"
#include "shell/VentanaSeccion.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <limits>

namespace {
// The caption's place on the page (twips); it sizes itself and stays centred on this box.
constexpr int EtiquetaIzquierda = 2790, EtiquetaArriba = 1320, EtiquetaAncho = 795, EtiquetaAlto = 345;

// Nearest whole pixel of a twips value, kept within what a window position can hold.
int aPixeles(qint64 twips)
{
    const qint64 p = twips >= 0 ? (twips + Twips::PorPixel / 2) / Twips::PorPixel
                                : -((-twips + Twips::PorPixel / 2) / Twips::PorPixel);
    const qint64 limite = std::numeric_limits<int>::max() / 2;
    return int(std::clamp(p, -limite, limite));
}
}

FrmRimas::FrmRimas(ModVar &mv) : mv_(mv)
{
    VentanaSeccion::Preparar(this, VentanaSeccion::Tipo::SinBorde);
    setFixedSize(Twips::tamano(6315, 8760));
    setCursor(Cursores::Mover());

    // Beneath the poems lies the page, with its number and its two arrows; drawn again in part
    // at every move, it is kept unpacked.
    picFondo_ = new PanelImagen(this, QStringLiteral("rimas/pagina"), 0, 0, PanelImagen::Guarda::Entera);
    picFondo_->setCursor(Qt::ArrowCursor);
    picFondo_->setEnabled(false);

    imgPagAnt_ = new ImagenBoton(picFondo_, QStringLiteral("rimas/flecha_arriba"), 60, 7080);
    imgPagAnt_->setAccessibleName(QStringLiteral("Página anterior"));
    connect(imgPagAnt_, &ImagenBoton::Click, this, &FrmRimas::ImgPagAnt_Click);
    imgPagSig_ = new ImagenBoton(picFondo_, QStringLiteral("rimas/flecha_abajo"), 50, 7680);
    imgPagSig_->setAccessibleName(QStringLiteral("Página siguiente"));
    connect(imgPagSig_, &ImagenBoton::Click, this, &FrmRimas::ImgPagSig_Click);
    // The two arrows stand in one holder that is always shown and has either the pair's size or
    // none. Qt asks the X server where the pointer is each time a widget is shown over the
    // window the pointer was last in, a round trip that a resize does not need.
    flechas_ = new QWidget(picFondo_);
    const QRect juntas = imgPagAnt_->geometry().united(imgPagSig_->geometry());
    flechas_->setGeometry(juntas);
    for (ImagenBoton *f : {imgPagAnt_, imgPagSig_}) {
        const QPoint donde = f->pos() - juntas.topLeft();
        f->setParent(flechas_);
        f->move(donde);
        f->show();
    }
    MostrarFlechas(false);

    lblNumRima_ = new QLabel(picFondo_);
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPixelSize(16);  // 12 points at 96 dots per inch
    f.setBold(true);
    lblNumRima_->setFont(f);
    lblNumRima_->setAlignment(Qt::AlignCenter);
    // The number keeps its ink while the page beneath it is disabled.
    QPalette tinta = lblNumRima_->palette();
    tinta.setColor(QPalette::Disabled, QPalette::WindowText, tinta.color(QPalette::Active, QPalette::WindowText));
    lblNumRima_->setPalette(tinta);
    lblNumRima_->setAttribute(Qt::WA_TranslucentBackground);
    lblNumRima_->setAttribute(Qt::WA_TransparentForMouseEvents);
    ColocarEtiqueta(0);

    // Read aloud from the top: the caption first, then verse by verse.
    lector_ = new LectorVoz(this, {[this] { return Lectura::Versos(TxtRima(mv_.RimaActual)->Texto()); },
                                   nullptr,
                                   [this] { return Rimas::Titulo(mv_.RimaActual); },
                                   [this](const Lectura::Pieza &verso) { MostrarVerso(verso); },
                                   nullptr,
                                   // The top of the poem in sight while its caption is said.
                                   [this] {
                                       const int k = mv_.RimaActual;
                                       for (int i = 0; i < TxtRima(k)->Paginas() && TxtRima(k)->PrimeraLineaVisible() > 0; ++i)
                                           ImgPagAnt_Click();
                                   }});
    Exportar::Atender(this, [this] { return Exportar::Lugar{Exportar::Seccion::Rimas, 0, mv_.RimaActual}; });
    Form_Load();
}

CajaRima *FrmRimas::TxtRima(int k) const
{
    CajaRima *&caja = txtRima_.at(std::size_t(k));
    if (!caja) {
        auto *yo = const_cast<FrmRimas *>(this);
        caja = new CajaRima(yo, k);
        // Above the page, as every box is.
        caja->raise();
        lector_->AnadirAlMenu(caja);
    }
    return caja;
}

void FrmRimas::Form_Load()
{
    mv_.PaginaActual = 1;
    // The boxes took their background when they were made.
}

void FrmRimas::ColocarEtiqueta(int k)
{
    lblNumRima_->setText(Rimas::Titulo(k));
    // Window lists and screen readers name the page by its poem; the page draws no title.
    setWindowTitle(Rimas::Nombre(k));
    CentrarEtiqueta(lblNumRima_, Twips::rect(EtiquetaIzquierda, EtiquetaArriba, EtiquetaAncho, EtiquetaAlto)
                                     .translated(picFondo_->contentsRect().topLeft()));
}

void FrmRimas::Mostrar()
{
    VentanaSeccion::Traer(this);
    Form_Activate();
    Form_Deactivate();
}

void FrmRimas::Form_Activate()
{
    // Every request of the navigator's, and a click on the page, ends a reading first.
    lector_->Detener();
    const int k0 = mv_.RimaActual;
    // 1. Copy request.
    if (mv_.CopiaPedida) {
        QClipboard *cb = QGuiApplication::clipboard();
        cb->clear();
        cb->setText(lblNumRima_->text() + QStringLiteral("\r\n\r\n") + TxtRima(k0)->Texto());
        mv_.CopiaPedida = Falso;
    } else {
        bool seguir = true;
        // 2. Search request.
        if (mv_.BusquedaPedida) {
            const int hallada = BusquedaRimas::Buscar(mv_, [](int r) { return Rimas::Texto(r); });
            if (hallada < 0)
                seguir = false;
            else
                mv_.RimaActual = static_cast<qint16>(hallada);
        }
        if (seguir) {
            const int k = mv_.RimaActual;
            // 3.
            ColocarEtiqueta(k);
            // 4. The poem shown before goes back to its top and out of sight.
            if (k != mv_.RimaMostrada) {
                CajaRima *antes = TxtRima(mv_.RimaMostrada);
                antes->ColocarCursor(0);
                antes->hide();
            }
            // 5.
            if (TxtRima(k)->isHidden())
                TxtRima(k)->show();
            // 6. The first occurrence of the search text, at its own characters.
            if (mv_.BusquedaPedida) {
                const int inicio = BusquedaRimas::Posicion(TxtRima(k)->Texto(), mv_.TextoBuscado);
                if (inicio >= 0)
                    TxtRima(k)->Seleccionar(inicio, int(mv_.TextoBuscado.size()));
            }
            // A place the search over the whole works asked for.
            if (mv_.AciertoPedido) {
                mv_.AciertoPedido = Falso;
                MostrarAcierto(mv_.AciertoInicio, mv_.AciertoLargo);
            }
            // 7. Page arrows for long poems only; a short poem's page can be dragged.
            if (TxtRima(k)->EsLarga()) {
                picFondo_->setEnabled(true);
                MostrarFlechas(true);
            } else if (FlechasALaVista()) {
                picFondo_->setEnabled(false);
                MostrarFlechas(false);
            }
        }
    }
    // 8.
    if (navegador_)
        navegador_->Activar();
}

void FrmRimas::Form_Deactivate()
{
    mv_.RimaMostrada = mv_.RimaActual;
}

void FrmRimas::MostrarFlechas(bool si)
{
    // The arrows stand from the holder's corner: their bounds are the room they need.
    flechas_->resize(si ? flechas_->childrenRect().size() : QSize(0, 0));
}

bool FrmRimas::FlechasALaVista() const
{
    return !flechas_->size().isEmpty();
}

void FrmRimas::ImgPagSig_Click()
{
    lector_->Detener();
    const int k = mv_.RimaActual;
    const int n = TxtRima(k)->Paginas();
    if (n > 2) {
        ++mv_.PaginaActual;
        if (mv_.PaginaActual > n) {
            mv_.PaginaActual = static_cast<qint16>(n);
            return;
        }
        MostrarPagina();
    } else {
        TxtRima(k)->ColocarCursor(int(TxtRima(k)->Texto().size()));
    }
}

void FrmRimas::ImgPagAnt_Click()
{
    lector_->Detener();
    const int k = mv_.RimaActual;
    if (TxtRima(k)->Paginas() > 2) {
        --mv_.PaginaActual;
        if (mv_.PaginaActual < 1) {
            mv_.PaginaActual = 1;
            return;
        }
        MostrarPagina();
    } else {
        TxtRima(k)->ColocarCursor(0);
    }
}

void FrmRimas::MostrarPagina()
{
    const int k = mv_.RimaActual;
    CajaRima *caja = TxtRima(k);
    caja->ColocarCursor(0);
    if (mv_.PaginaActual == TxtRima(k)->Paginas())
        caja->ColocarCursor(int(caja->Texto().size()));
    else if (mv_.PaginaActual >= 2)
        caja->ColocarCursor(caja->Desplazamiento(mv_.PaginaActual));
}

void FrmRimas::VerPagina(int pagina)
{
    // As the arrows show it: a poem of two pages has its top and its end, with no page count.
    const int k = mv_.RimaActual;
    const int n = TxtRima(k)->Paginas();
    if (n > 2) {
        mv_.PaginaActual = static_cast<qint16>(pagina);
        MostrarPagina();
    } else if (n == 2) {
        TxtRima(k)->ColocarCursor(pagina == 2 ? int(TxtRima(k)->Texto().size()) : 0);
    }
}

void FrmRimas::MostrarAcierto(int inicio, int largo)
{
    const int k = mv_.RimaActual;
    CajaRima *caja = TxtRima(k);
    const int n = int(caja->Texto().size());
    inicio = std::clamp(inicio, 0, n);
    largo = std::clamp(largo, 0, n - inicio);
    const int desde = caja->LineaDe(inicio);
    const int hasta = caja->LineaDe(largo > 0 ? inicio + largo - 1 : inicio);
    // The first page that shows the whole hit; failing that, the first that shows its start.
    int elegida = 0, conInicio = 0;
    for (int p = 1; p <= TxtRima(k)->Paginas() && !elegida; ++p) {
        VerPagina(p);
        const int primera = caja->PrimeraLineaVisible();
        const int ultima = primera + caja->LineasVisibles() - 1;
        if (desde >= primera && desde <= ultima) {
            if (!conInicio)
                conInicio = p;
            if (hasta <= ultima)
                elegida = p;
        }
    }
    VerPagina(elegida ? elegida : conInicio ? conInicio : 1);
    caja->Seleccionar(inicio, largo);
}

void FrmRimas::MostrarVerso(const Lectura::Pieza &verso)
{
    // The voice turns the pages with the page arrows' own steps, so the page counter stays true;
    // only then is the verse marked, on the page that shows it.
    const int k = mv_.RimaActual;
    CajaRima *caja = TxtRima(k);
    const int arriba = caja->LineaDe(verso.inicio);
    const int abajo = caja->LineaDe(verso.inicio + verso.largo);
    if (TxtRima(k)->EsLarga()) {
        for (int i = 0; i < TxtRima(k)->Paginas() && arriba < caja->PrimeraLineaVisible(); ++i)
            ImgPagAnt_Click();
        for (int i = 0; i < TxtRima(k)->Paginas() && abajo >= caja->PrimeraLineaVisible() + caja->LineasVisibles(); ++i)
            ImgPagSig_Click();
    }
    caja->Seleccionar(verso.inicio, verso.largo);
}

void FrmRimas::CerrarConNavegador()
{
    cierrePedido_ = true;
    close();
}

void FrmRimas::closeEvent(QCloseEvent *e)
{
    lector_->Detener();
    // The page has no close box, yet the window manager can still close it: then the pair closes
    // through the navigator, which keeps the favourites first. (Its own request to close this
    // page finds it closing already.)
    if (!cierrePedido_ && navegador_) {
        cierrePedido_ = true;
        navegador_->close();
    }
    e->accept();
}

void FrmRimas::showEvent(QShowEvent *e)
{
    if (!centrada_) {
        centrada_ = true;
        CentrarForm(this);
    }
    QWidget::showEvent(e);
}

void FrmRimas::mousePressEvent(QMouseEvent *e)
{
    // A press on the bare page: the page follows the pointer, and the navigator gets the
    // activation back as after any activation.
    arrastrando_ = true;
    xPulsado_ = Twips::aTwips(e->position().x());
    yPulsado_ = Twips::aTwips(e->position().y());
    Form_Activate();
    Form_Deactivate();
}

void FrmRimas::mouseMoveEvent(QMouseEvent *e)
{
    if (!arrastrando_)
        return;
    const qint64 izquierda = Twips::aTwips(x()) - xPulsado_ + Twips::aTwips(e->position().x());
    const qint64 arriba = Twips::aTwips(y()) - yPulsado_ + Twips::aTwips(e->position().y());
    move(aPixeles(izquierda), aPixeles(arriba));
}

void FrmRimas::mouseReleaseEvent(QMouseEvent *)
{
    arrastrando_ = false;
}
