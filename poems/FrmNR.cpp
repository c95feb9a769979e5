#include "poems/FrmNR.h"
#include "shell/Exportar.h"
#include "assets/Arte.h"
#include "platform/AbrirShell.h"
#include "poems/BusquedaRimas.h"
#include "poems/FrmRimas.h"
#include "poems/ListaFavoritas.h"
#include "poems/Rimas.h"
#include "shell/ArchivoDatos.h"
#include "shell/Arranque.h"
#include "shell/BotonGrafico.h"
#include "shell/CajaTexto.h"
#include "shell/Carpetas.h"
#include "shell/CentrarForm.h"
#include "shell/Cursores.h"
#include "shell/ImagenBoton.h"
#include "shell/LectorVoz.h"
#include "shell/ModVar.h"
#include "shell/Twips.h"
#include "shell/VentanaSeccion.h"

#include <QCloseEvent>
#include <algorithm>
#include <QDateTime>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QPainter>
#include <QRandomGenerator>

const QString FrmNR::TextoInicialBuscar = QStringLiteral("Texto a buscar.");
const QString FrmNR::NoEncontrado = QStringLiteral("No encontrado.");

namespace {
// The status line's place (twips); it sizes itself to its text and stays centred on this box.
constexpr int TituloIzquierda = 330, TituloArriba = 840, TituloAncho = 1575, TituloAlto = 195;

QFont sansSerif(bool negrita, bool subrayada = false)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);  // 8.25 points at 96 dots per inch
    f.setBold(negrita);
    f.setUnderline(subrayada);
    return f;
}

QPalette blanca(QPalette pal)
{
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Button, Qt::white);
    return pal;
}
}

void FrmNR::FijarVisor(FrmRimas *visor)
{
    visor_ = visor;
    if (visor)
        visor->Lector()->Atender(this);
}

FrmNR::FrmNR(ModVar &mv) : mv_(mv)
{
    VentanaSeccion::Preparar(this, VentanaSeccion::Tipo::Herramienta);
    setWindowTitle(QStringLiteral("   Ortavel «RIMAS»"));
    setFixedSize(Twips::tamano(2250, 3090));
    move(Twips::punto(240, 690));
    setMouseTracking(true);

    auto imagen = [this](const char *nombre, int x, int y, ImagenBoton::Tipo tipo = ImagenBoton::Tipo::Pulsable) {
        auto *img = new ImagenBoton(this, QString::fromLatin1(nombre), x, y, tipo);
        connect(img, &ImagenBoton::MouseMove, this, &FrmNR::Form_MouseMove);
        return img;
    };
    ImgRnd = imagen("rimas/aleatoria", 240, 120);
    ImgAnterior = imagen("rimas/flecha_izquierda", 960, 120);
    ImgSiguiente = imagen("rimas/flecha_derecha", 1680, 120);
    ImgFavoritas = imagen("rimas/favoritas", 240, 1160, ImagenBoton::Tipo::Interruptor);
    ImgAnhadir = imagen("rimas/anadir", 960, 1155);
    ImgBorrar = imagen("rimas/borrar", 1560, 1155);
    ImgBorrar->setEnabled(false);
    ImgCopiar = imagen("rimas/copiar", 80, 2060);
    ImgBuscar = imagen("rimas/buscar", 1560, 2040);
    connect(ImgRnd, &ImagenBoton::Click, this, &FrmNR::ImgRnd_Click);
    connect(ImgAnterior, &ImagenBoton::Click, this, &FrmNR::ImgAnterior_Click);
    connect(ImgSiguiente, &ImagenBoton::Click, this, &FrmNR::ImgSiguiente_Click);
    connect(ImgFavoritas, &ImagenBoton::Click, this, &FrmNR::ImgFavoritas_Click);
    connect(ImgAnhadir, &ImagenBoton::Click, this, &FrmNR::ImgAnhadir_Click);
    connect(ImgBorrar, &ImagenBoton::Click, this, &FrmNR::ImgBorrar_Click);
    connect(ImgCopiar, &ImagenBoton::Click, this, &FrmNR::ImgCopiar_Click);
    connect(ImgBuscar, &ImagenBoton::Click, this, &FrmNR::ImgBuscar_Click);

    LblTitulo = new QLabel(this);
    LblTitulo->setFont(sansSerif(true, true));
    LblTitulo->setAlignment(Qt::AlignCenter);
    LblTitulo->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette negro = LblTitulo->palette();
    negro.setColor(QPalette::WindowText, Qt::black);
    LblTitulo->setPalette(negro);
    ColocarTitulo(QStringLiteral("Favoritas: 0 de 10"));

    Label1 = new QLabel(QStringLiteral("Rima Nº"), this);
    Label1->setFont(sansSerif(false));
    QPalette azul = Label1->palette();
    azul.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label1->setPalette(azul);
    Label1->move(Twips::punto(760, 1920));
    Label1->adjustSize();
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);

    TxtNRima = new CajaTexto(this);
    TxtNRima->setGeometry(Twips::rect(880, 2160, 375, 285));
    TxtNRima->setFont(sansSerif(true));
    TxtNRima->setAlignment(Qt::AlignCenter);
    TxtNRima->setPalette(blanca(TxtNRima->palette()));
    TxtNRima->setText(QStringLiteral("00"));
    TxtNRima->FiltrarTeclas([](QChar c) { return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QChar(8); });
    connect(TxtNRima, &QLineEdit::textChanged, this, &FrmNR::TxtNRima_Change);
    connect(TxtNRima, &CajaTexto::GotFocus, TxtNRima, &QLineEdit::selectAll);
    connect(TxtNRima, &CajaTexto::Click, TxtNRima, &QLineEdit::selectAll);

    CmdAyuda = new BotonGrafico(this, 200, 2680, 255, 255);
    CmdAyuda->setText(QStringLiteral("?"));
    CmdAyuda->setFont(sansSerif(true));
    CmdAyuda->FijarColorFondo(Qt::white);
    CmdAyuda->setCursor(Cursores::Mano());
    connect(CmdAyuda, &QPushButton::clicked, this, &FrmNR::CmdAyuda_Click);

    TxtBuscar = new CajaTexto(this);
    TxtBuscar->setGeometry(Twips::rect(720, 2680, 1455, 285));
    TxtBuscar->setFont(sansSerif(true));
    TxtBuscar->setPalette(blanca(TxtBuscar->palette()));
    TxtBuscar->setText(TextoInicialBuscar);
    connect(TxtBuscar, &QLineEdit::textChanged, this, &FrmNR::TxtBuscar_Change);
    connect(TxtBuscar, &CajaTexto::GotFocus, TxtBuscar, &QLineEdit::selectAll);
    connect(TxtBuscar, &CajaTexto::Click, TxtBuscar, &QLineEdit::selectAll);

    setTabOrder(TxtBuscar, TxtNRima);
    setTabOrder(TxtNRima, CmdAyuda);
    TxtBuscar->setFocus();
    TxtBuscar->setAccessibleName(QStringLiteral("Texto a buscar"));
    TxtNRima->setAccessibleName(QStringLiteral("Rima Nº"));
    CmdAyuda->setAccessibleName(QStringLiteral("Ayuda"));
    NombrarImagenes();

    Form_Load();
    // The navigator holds the focus for the page: Ctrl+P here prints the poem shown.
    Exportar::Atender(this, [this] { return Exportar::Lugar{Exportar::Seccion::Rimas, 0, mv_.RimaActual}; });
}

void FrmNR::Form_Load()
{
    mv_.RimaActual = 0;
    mv_.PosBusqueda = -1;
    mv_.BusquedaPedida = Falso;
    mv_.Encontrado = Falso;
    mv_.CopiaPedida = Falso;
    CargarFavoritas();
}

void FrmNR::CargarFavoritas()
{
    if (mv_.FavoritasSinGuardar) {
        // The file lacks what was kept earlier in this run: the list in memory is the true one.
        numFavoritas_ = 0;
        for (int i = 1; i <= 10; ++i)
            numFavoritas_ += mv_.Favoritas(i) != RimaVacia ? 1 : 0;
    } else {
        QString motivo;
        numFavoritas_ = ListaFavoritas::Cargar(mv_, &motivo);
        // Told at once: a list that cannot be read is not written over in this run either.
        if (!motivo.isEmpty())
            Avisar(motivo, mv_.FavoritasDelArchivo.isEmpty() && ArchivoDatos::Impedimento(Carpetas::DatosParaLeer(mv_, Arranque::ArchivoFavoritas)).isEmpty());
    }
    ImgFavoritas->setEnabled(numFavoritas_ != 0);
    ColocarTitulo(QStringLiteral("Favoritas: %1 de 10").arg(numFavoritas_));
    if (numFavoritas_ == 10)
        ImgAnhadir->setEnabled(false);
}

bool FrmNR::GuardarFavoritas(bool avisar)
{
    QString error, union_;
    const bool guardadas = ListaFavoritas::Guardar(mv_, &error, &union_);
    if (!union_.isEmpty()) {
        ListaCambiada();
        if (avisar)
            Mostrar(QMessageBox::Information, QStringLiteral("Las favoritas cambiaron en otra copia del programa."),
                    union_, QStringLiteral("AvisoUnion"));
    }
    if (guardadas) {
        mv_.FavoritasSinGuardar = Falso;
        return true;
    }
    mv_.FavoritasSinGuardar = Verdadero;
    if (avisar)
        Avisar(error);
    return false;
}

void FrmNR::ListaCambiada()
{
    numFavoritas_ = 0;
    for (int i = 1; i <= 10; ++i)
        numFavoritas_ += mv_.Favoritas(i) != RimaVacia ? 1 : 0;
    if (ModoFavoritas() && numFavoritas_ == 0)
        ActivarModo(false);
    ImgFavoritas->setEnabled(numFavoritas_ != 0);
    ImgAnhadir->setEnabled(!ModoFavoritas() && numFavoritas_ < 10);
    ColocarTitulo(QStringLiteral("Favoritas: %1 de 10").arg(numFavoritas_));
}

void FrmNR::GuardarCambio()
{
    // Kept at once, so that a program ending any other way than through this window (a signal,
    // a lost display, a crash) keeps it too. The file loop counts with IndiceFav, which is also
    // the favourites cursor: the cursor stays where it was, within the list another copy may
    // have changed meanwhile.
    const qint16 cursor = mv_.IndiceFav;
    const int antes = numFavoritas_;
    GuardarFavoritas();
    mv_.IndiceFav = numFavoritas_ == antes ? cursor : qint16(std::clamp(int(cursor), 1, std::max(1, numFavoritas_)));
}

void FrmNR::Avisar(const QString &motivo, bool ilegible)
{
    // Once in a run: the list goes on in memory, and every later save would only say it again.
    if (mv_.AvisoFavoritasDado)
        return;
    mv_.AvisoFavoritasDado = Verdadero;
    Mostrar(QMessageBox::Warning,
            ilegible ? QStringLiteral("Las favoritas guardadas no se pueden leer.")
                     : QStringLiteral("Las favoritas no se pueden guardar."),
            motivo + (ilegible ? QStringLiteral(" El programa no lo reemplaza; las favoritas que añada se "
                                                "conservan mientras siga abierto.")
                               : QStringLiteral(" La lista se conserva mientras el programa siga abierto.")),
            QStringLiteral("AvisoFavoritas"));
}

void FrmNR::Mostrar(QMessageBox::Icon icono, const QString &texto, const QString &detalle, const QString &nombre)
{
    // Its own window, not the navigator's child, so that it outlives a navigator being closed.
    auto *aviso = new QMessageBox(icono, QStringLiteral("Obras de Ortavel"), texto, QMessageBox::Ok);
    aviso->setObjectName(nombre);
    aviso->setInformativeText(detalle);
    aviso->button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    aviso->setWindowModality(Qt::NonModal);
    aviso->setAttribute(Qt::WA_DeleteOnClose);
    // Shown once the step at hand is over (the page may be about to come to the front), under
    // the navigator, where it covers no poem.
    QPointer<FrmNR> nr = this;
    QMetaObject::invokeMethod(aviso, [aviso, nr] {
        if (nr && nr->isVisible()) {
            aviso->adjustSize();
            // Its own title bar comes above the place asked for.
            aviso->move(nr->frameGeometry().bottomLeft() + QPoint(0, 40));
        }
        aviso->show();
        aviso->raise();
    }, Qt::QueuedConnection);
}

void FrmNR::closeEvent(QCloseEvent *e)
{
    GuardarFavoritas();
    if (visor_)
        visor_->CerrarConNavegador();
    e->accept();
}

bool FrmNR::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(e);
}

void FrmNR::Activar()
{
    VentanaSeccion::Traer(this);
    Form_Activate();
}

void FrmNR::Form_Activate()
{
    // The outcome of a search the page has just run.
    if (mv_.BusquedaPedida) {
        mv_.BusquedaPedida = Falso;
        if (mv_.Encontrado)
            mv_.Encontrado = Falso;
        else
            TxtBuscar->setText(NoEncontrado);
    }
}

void FrmNR::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    fondo_.Pintar(p, QPoint(0, 0), e->rect());
    p.setPen(QPen(QColor(92, 64, 40), 2));
    p.drawLine(Twips::punto(120, 720), Twips::punto(2100, 720));
    p.drawLine(Twips::punto(120, 1800), Twips::punto(2100, 1800));
}

// ---- Status line ----------------------------------------------------------------------------

void FrmNR::ColocarTitulo(const QString &texto)
{
    LblTitulo->setText(texto);
    CentrarEtiqueta(LblTitulo, Twips::rect(TituloIzquierda, TituloArriba, TituloAncho, TituloAlto));
}

void FrmNR::Estado(const QString &texto, const QString &salvoSiEmpieza)
{
    if (!salvoSiEmpieza.isEmpty() && LblTitulo->text().startsWith(salvoSiEmpieza))
        return;
    ColocarTitulo(texto);
}

void FrmNR::mouseMoveEvent(QMouseEvent *)
{
    Estado(QStringLiteral("Favoritas: %1 de 10").arg(numFavoritas_), QStringLiteral("Favoritas:"));
}

std::pair<QString, QString> FrmNR::EstadoDeImagen(const QObject *img) const
{
    const bool modo = ModoFavoritas();
    if (img == ImgAnterior)
        return modo ? std::pair{QStringLiteral("Favorita Anterior"), QStringLiteral("Favorita A")}
                    : std::pair{QStringLiteral("Rima Anterior"), QStringLiteral("Rima An")};
    if (img == ImgSiguiente)
        return modo ? std::pair{QStringLiteral("Favorita Siguiente"), QStringLiteral("Favorita S")}
                    : std::pair{QStringLiteral("Rima Siguiente"), QStringLiteral("Rima S")};
    if (img == ImgRnd)
        return {QStringLiteral("Rima Aleatoria"), QStringLiteral("Rima Al")};
    if (img == ImgAnhadir)
        return {QStringLiteral("Añadir Rima"), QStringLiteral("Añ")};
    if (img == ImgBorrar)
        return {QStringLiteral("Eliminar Rima"), QStringLiteral("E")};
    if (img == ImgBuscar)
        return {QStringLiteral("Buscar Texto"), QStringLiteral("B")};
    if (img == ImgCopiar)
        return {QStringLiteral("Copiar Texto"), QStringLiteral("C")};
    if (img == ImgFavoritas)
        return modo ? std::pair{QStringLiteral("Desactivar Favoritas"), QString()}
                    : std::pair{QStringLiteral("Activar Favoritas"), QStringLiteral("Ac")};
    return {};
}

void FrmNR::Form_MouseMove()
{
    const auto [texto, salvoSiEmpieza] = EstadoDeImagen(sender());
    if (!texto.isEmpty())
        Estado(texto, salvoSiEmpieza);
}

void FrmNR::NombrarImagenes()
{
    // The pictures carry no tooltips: a screen reader names each by the status text the pointer
    // brings up over it, in the mode in force.
    for (ImagenBoton *img : {ImgRnd, ImgAnterior, ImgSiguiente, ImgFavoritas, ImgAnhadir, ImgBorrar,
                             ImgCopiar, ImgBuscar}) {
        const QString texto = EstadoDeImagen(img).first;
        img->setAccessibleName(texto);
        img->setAccessibleDescription(texto);
    }
}

// ---- Going to a poem ------------------------------------------------------------------------

void FrmNR::MostrarVisor()
{
    if (visor_)
        visor_->Mostrar();
}

void FrmNR::IrARima(int k)
{
    mv_.RimaActual = static_cast<qint16>(k);
    if (mv_.PaginaActual != 1)
        mv_.PaginaActual = 1;
    MostrarVisor();
}

void FrmNR::IrAAcierto(int rima, int inicio, int largo)
{
    if (rima < Rimas::Primera || rima > Rimas::Ultima)
        return;
    if (ModoFavoritas())
        ImgFavoritas_Click();
    mv_.AciertoPedido = Verdadero;
    mv_.AciertoInicio = inicio;
    mv_.AciertoLargo = largo;
    IrARima(rima);
    mv_.AciertoPedido = Falso;  // also when there is no page to take it
}

void FrmNR::TxtNRima_Change()
{
    const QString t = TxtNRima->text();
    if (t.size() != 2)
        return;
    // Only two digits name a poem; anything else can arrive only by pasting and is let be.
    auto digito = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (!digito(t.at(0)) || !digito(t.at(1)))
        return;
    const int valor = t.toInt();
    if (valor > Rimas::Ultima) {
        TxtNRima->setText(QStringLiteral("94"));  // which comes back here and shows poem 94
        return;
    }
    IrARima(valor);
}

void FrmNR::ImgAnterior_Click()
{
    if (ModoFavoritas()) {
        if (mv_.IndiceFav != 1 && mv_.Favoritas(mv_.IndiceFav - 1) != RimaVacia)
            --mv_.IndiceFav;
        if (mv_.Favoritas(mv_.IndiceFav) == mv_.RimaActual)
            return;
        IrARima(mv_.Favoritas(mv_.IndiceFav));
        return;
    }
    const int nueva = mv_.RimaActual - 1;
    if (nueva < Rimas::Primera) {
        mv_.RimaActual = Rimas::Primera;
        return;
    }
    IrARima(nueva);
}

void FrmNR::ImgSiguiente_Click()
{
    if (ModoFavoritas()) {
        if (mv_.IndiceFav != 10 && mv_.Favoritas(mv_.IndiceFav + 1) != RimaVacia)
            ++mv_.IndiceFav;
        if (mv_.Favoritas(mv_.IndiceFav) == mv_.RimaActual)
            return;
        IrARima(mv_.Favoritas(mv_.IndiceFav));
        return;
    }
    const int nueva = mv_.RimaActual + 1;
    if (nueva > Rimas::Ultima) {
        mv_.RimaActual = Rimas::Ultima;
        return;
    }
    IrARima(nueva);
}

int FrmNR::RimaAleatoria(float r)
{
    // A draw just below 1 can round up in single precision; it still picks the last poem.
    return qBound(Rimas::Primera, int(r * float(Rimas::NumRimas)), Rimas::Ultima);
}

void FrmNR::ImgRnd_Click()
{
    QRandomGenerator generador(quint32(QDateTime::currentMSecsSinceEpoch()));
    IrARima(RimaAleatoria(float(generador.generateDouble())));
}

void FrmNR::ImgCopiar_Click()
{
    mv_.CopiaPedida = Verdadero;
    MostrarVisor();
}

void FrmNR::CmdAyuda_Click()
{
    AbrirShell::Abrir(this, Carpetas::Ayuda(mv_, QStringLiteral("RimAyuda.txt")));
    if (TxtBuscar->isEnabled())
        TxtBuscar->setFocus();
}

// ---- Search ---------------------------------------------------------------------------------

void FrmNR::TxtBuscar_Change()
{
    mv_.PosBusqueda = -1;
    mv_.Encontrado = Falso;
}

void FrmNR::ImgBuscar_Click()
{
    const QString t = TxtBuscar->text();
    if (t == TextoInicialBuscar || t == NoEncontrado)
        return;
    mv_.BusquedaPedida = Verdadero;
    mv_.TextoBuscado = BusquedaRimas::Preparar(t);
    if (mv_.PaginaActual != 1)
        mv_.PaginaActual = 1;
    MostrarVisor();
}

// ---- Favourites -----------------------------------------------------------------------------

bool FrmNR::ModoFavoritas() const
{
    return ImgFavoritas->Marco() != 0;
}

void FrmNR::ImgAnhadir_Click()
{
    if (numFavoritas_ == 10)
        return;
    if (!ImgFavoritas->isEnabled())
        ImgFavoritas->setEnabled(true);
    for (int i = 1; i <= 10; ++i)
        if (mv_.Favoritas(i) == mv_.RimaActual)
            return;
    ++numFavoritas_;
    if (numFavoritas_ == 10)
        ImgAnhadir->setEnabled(false);
    for (mv_.IndiceFav = 1; mv_.IndiceFav <= 10; ++mv_.IndiceFav)
        if (mv_.Favoritas(mv_.IndiceFav) == RimaVacia) {
            mv_.Favoritas(mv_.IndiceFav) = mv_.RimaActual;
            break;
        }
    GuardarCambio();
}

void FrmNR::ActivarModo(bool activo)
{
    ImgFavoritas->FijarMarco(activo ? 1 : 0);
    NombrarImagenes();
    ImgAnhadir->setEnabled(!activo && numFavoritas_ < 10);
    ImgBorrar->setEnabled(activo);
    ImgBuscar->setEnabled(!activo);
    ImgRnd->setEnabled(!activo);
    TxtNRima->setEnabled(!activo);
    TxtBuscar->setEnabled(!activo);
}

void FrmNR::ImgFavoritas_Click()
{
    if (!ModoFavoritas()) {
        ActivarModo(true);
        mv_.IndiceFav = 1;
        mv_.RimaActual = mv_.Favoritas(1);
        mv_.PaginaActual = 1;
        MostrarVisor();
    } else {
        ActivarModo(false);
        TxtBuscar->setFocus();
    }
}

void FrmNR::ImgBorrar_Click()
{
    if (numFavoritas_ == 0)
        return;
    --numFavoritas_;
    mv_.Favoritas(mv_.IndiceFav) = RimaVacia;
    if (numFavoritas_ == 0) {
        GuardarCambio();
        ImgFavoritas_Click();  // the mode goes off, the poem stays
        ImgFavoritas->setEnabled(false);
        return;
    }
    // One pass moves the single empty slot to the end.
    for (int j = 1; j <= 9; ++j)
        if (mv_.Favoritas(j) == RimaVacia) {
            mv_.Favoritas(j) = mv_.Favoritas(j + 1);
            mv_.Favoritas(j + 1) = RimaVacia;
        }
    GuardarCambio();
    // Another copy may have emptied the list meanwhile.
    if (!ModoFavoritas())
        return;
    --mv_.IndiceFav;
    if (mv_.IndiceFav == 0)
        mv_.IndiceFav = 1;
    IrARima(mv_.Favoritas(mv_.IndiceFav));
}
