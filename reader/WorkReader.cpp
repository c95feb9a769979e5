#include "reader/WorkReader.h"
#include "shell/Exportar.h"
#include "assets/Arte.h"
#include "platform/AbrirShell.h"
#include "reader/BusquedaObra.h"
#include "reader/CajaLectura.h"
#include "reader/MarcaLectura.h"
#include "shell/ArchivoDatos.h"
#include "shell/Carpetas.h"
#include "shell/TamanoTexto.h"
#include "reader/Copias.h"
#include "shell/BotonGrafico.h"
#include "shell/CajaTexto.h"
#include "shell/CentrarForm.h"
#include "shell/Cursores.h"
#include "shell/ImagenBoton.h"
#include "shell/LectorVoz.h"
#include "shell/ImagenDiferida.h"
#include "shell/ModVar.h"
#include "shell/Twips.h"
#include "shell/VentanaSeccion.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QMessageBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

#include <utility>

using namespace ConfiguracionLector;

const QString WorkReader::TipCrearMarca = QStringLiteral("Crear marca para continuar la lectura");
const QString WorkReader::TipIrAMarca = QStringLiteral("Ir a marca para continuar la lectura");
const QString WorkReader::TextoInicialBuscar = QStringLiteral("Texto a buscar...");
const QString WorkReader::TextoEscriba = QStringLiteral("Escriba el texto...");

namespace {
QRect rectDe(const Lugar &l)
{
    return Twips::rect(l.izquierda, l.arriba, l.ancho, l.alto);
}

// Point sizes at 96 dots per inch, as pixels, so that every screen lays the windows out alike.
QFont fuente(const char *familia, int pixeles, bool negrita)
{
    QFont f(QString::fromLatin1(familia));
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    return f;
}
QFont sansSerif825(bool negrita) { return fuente("MS Sans Serif", 11, negrita); }
QFont sansSerif975() { return fuente("MS Sans Serif", 13, true); }
QFont smallFonts675() { return fuente("Small Fonts", 9, true); }
QFont comicSans12() { return fuente("Comic Sans MS", 16, false); }

QPalette conFondo(QPalette pal, const QColor &color)
{
    pal.setColor(QPalette::Base, color);
    pal.setColor(QPalette::Button, color);
    pal.setColor(QPalette::Window, color);
    return pal;
}

// A decorative picture: it never takes the pointer and never greys out. Most are shown one at a
// time (a legend's title and corner): none is unpacked before it is shown.
QLabel *pieza(QWidget *padre, const Pieza &p)
{
    QLabel *img = new ImagenDiferida(padre, p.imagen);
    img->setGeometry(rectDe(p.lugar));
    // Drawn at the place's own size, so the picture is never scaled from other pixels.
    img->setScaledContents(true);
    img->setAttribute(Qt::WA_TransparentForMouseEvents);
    img->setObjectName(p.imagen);
    img->hide();
    return img;
}

// The result panel: its picture, no border, sized to it; it keeps the pointer to itself, so the
// controls it covers take no clicks while it is shown.
class PanelFin : public QWidget {
public:
    PanelFin(QWidget *padre, const QString &imagen, const Lugar &l)
        : QWidget(padre), imagen_(imagen)
    {
        move(Twips::punto(l.izquierda, l.arriba));
        setFixedSize(Arte::Tamano(imagen));
    }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QPainter p(this);
        imagen_.Pintar(p, QPoint(0, 0), e->rect());
    }
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }

private:
    const Arte::Lamina imagen_;
};

BotonGrafico *botonDeColor(QWidget *padre, const Lugar &l, const QString &texto, const QColor &cara,
                           const QFont &f, const QString &tip)
{
    auto *b = new BotonGrafico(padre, l.izquierda, l.arriba, l.ancho, l.alto);
    b->setText(texto);
    b->FijarColorFondo(cara);
    b->setFont(f);
    b->setCursor(Cursores::Mano());
    b->setToolTip(tip);
    return b;
}
}

WorkReader::WorkReader(ModVar &mv, ConfiguracionLector::Config config)
    : mv_(mv), cfg_(std::move(config)), fondo_(cfg_.fondo)
{
    VentanaSeccion::Preparar(this, VentanaSeccion::Tipo::Herramienta);
    setObjectName(cfg_.nombre);
    setWindowTitle(cfg_.titulo);
    setWindowIcon(QIcon(Arte::Imagen(cfg_.icono)));
    setFixedSize(Twips::tamano(cfg_.anchoTw, cfg_.altoTw));
    ConstruirControles();
    Apilar();
    Form_Load();
    // The reader may enlarge the letters of the reading box; positions stay those of the text.
    tamano_ = new TamanoTexto(this, {TxtUnidad}, cfg_.nombre);

    Lector = new LectorVoz(this, {[this] { return Lectura::Frases(TxtUnidad->Texto()); },
                                  [this] { return TxtUnidad->InicioSeleccion(); },
                                  [this] { return EncabezadoVoz(); },
                                  [this](const Lectura::Pieza &frase) { TxtUnidad->Seleccionar(frase.inicio, frase.largo); },
                                  [this] {
                                      // On into the next unit through the next-unit button's own step.
                                      const qint16 antes = UnidadActual;
                                      ImgSiguiente_Click();
                                      return UnidadActual != antes;
                                  },
                                  nullptr});
    Lector->AnadirAlMenu(TxtUnidad);
    Exportar::Atender(this, [this] {
        const auto seccion = cfg_.nombre == QLatin1String("FrmCelda") ? Exportar::Seccion::Cartas : Exportar::Seccion::Leyendas;
        return Exportar::Lugar{seccion, ObraActual, UnidadActual - 1};
    });
}

void WorkReader::Callar()
{
    // Every action of the user's ends a reading first; the reading's own steps do not.
    if (Lector)
        Lector->Detener();
}

QString WorkReader::EncabezadoVoz() const
{
    // Numbers said as numbers: a voice reads "II" as two letters.
    QString unidad = cfg_.unidad == Unidad::Capitulo
                         ? QStringLiteral("Capítulo %1.").arg(UnidadActual)
                         : QStringLiteral("Página %1 de %2.").arg(UnidadActual).arg(NumUnidades);
    if (UnidadActual != 1)
        return unidad;
    const QString obra = cfg_.unidad == Unidad::Capitulo ? CmbObra->currentText()
                                                         : QStringLiteral("Carta %1").arg(ObraActual + 1);
    return obra + QStringLiteral(". ") + unidad;
}

void WorkReader::ConstruirControles()
{
    // The result panel and what it holds.
    PicFinBus = new PanelFin(this, cfg_.imagenFinBus, cfg_.picFinBus);
    PicFinBus->setObjectName(QStringLiteral("PicFinBus"));
    PicFinBus->hide();
    CmdActual = botonDeColor(PicFinBus, cfg_.cmdActual, QStringLiteral("Actual"), QColor(255, 128, 0),
                             smallFonts675(), cfg_.tipActual);
    CmdInicial = botonDeColor(PicFinBus, cfg_.cmdInicial, QStringLiteral("Inicial"), QColor(0, 255, 0),
                              smallFonts675(), cfg_.tipInicial);
    LblTotalBus = new QLabel(QStringLiteral("000"), PicFinBus);
    LblTotalBus->setFont(sansSerif825(true));
    LblTotalBus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblTotalBus->setGeometry(rectDe(cfg_.lblTotalBus));

    // The bookmark options: one group, no captions.
    auto opcion = [this](const Lugar &l, const QString &nombre, const QString &tip) {
        auto *o = new QRadioButton(this);
        o->setObjectName(nombre);
        o->setGeometry(rectDe(l));
        o->setCursor(Cursores::Mano());
        o->setToolTip(tip);
        o->setAccessibleName(tip);
        o->setAutoFillBackground(true);
        return o;
    };
    // Both options are one group; their click handlers run after the group has switched.
    OptIrA = opcion(cfg_.optIrA, QStringLiteral("OptIrA"), QStringLiteral("Ir a marca"));
    OptMarcar = opcion(cfg_.optMarcar, QStringLiteral("OptMarcar"), QStringLiteral("Crear marca"));
    OptMarcar->setChecked(true);
    connect(OptIrA, &QRadioButton::clicked, this, &WorkReader::OptIrA_Click);
    connect(OptMarcar, &QRadioButton::clicked, this, &WorkReader::OptMarcar_Click);

    CmdAyuda = botonDeColor(this, cfg_.cmdAyuda, QStringLiteral("?"), Qt::white, sansSerif825(true),
                            cfg_.tipAyuda);
    CmdAyuda->setObjectName(QStringLiteral("CmdAyuda"));
    CmdAyuda->setAccessibleName(QStringLiteral("Ayuda"));
    connect(CmdAyuda, &QPushButton::clicked, this, &WorkReader::CmdAyuda_Click);
    connect(CmdActual, &QPushButton::clicked, this, &WorkReader::CmdActual_Click);
    connect(CmdInicial, &QPushButton::clicked, this, &WorkReader::CmdInicial_Click);

    TxtBuscar = new CajaTexto(this);
    TxtBuscar->setObjectName(QStringLiteral("TxtBuscar"));
    TxtBuscar->setAccessibleName(QStringLiteral("Texto a buscar"));
    TxtBuscar->setGeometry(rectDe(cfg_.txtBuscar));
    TxtBuscar->setFont(sansSerif825(false));
    TxtBuscar->setPalette(conFondo(TxtBuscar->palette(), Qt::white));
    TxtBuscar->setText(TextoInicialBuscar);
    connect(TxtBuscar, &QLineEdit::textChanged, this, &WorkReader::TxtBuscar_Change);
    connect(TxtBuscar, &CajaTexto::GotFocus, this, &WorkReader::TxtBuscar_GotFocus);
    // A click that brings the focus would put the caret where it landed; it selects instead.
    connect(TxtBuscar, &CajaTexto::Click, this, [this] {
        if (std::exchange(seleccionarAlSoltar_, false))
            TxtBuscar->selectAll();
    });

    CmbObra = new QComboBox(this);
    CmbObra->setObjectName(cfg_.nombreLista);
    CmbObra->setAccessibleName(cfg_.nombreAccesibleLista);
    CmbObra->view()->setAccessibleName(cfg_.nombreAccesibleLista);
    CmbObra->setEditable(false);
    CmbObra->setGeometry(rectDe(cfg_.lista));
    CmbObra->setFont(sansSerif825(true));
    CmbObra->setPalette(conFondo(CmbObra->palette(), Qt::white));
    CmbObra->setCursor(Cursores::FlechaAzul());
    CmbObra->setMaxVisibleItems(int(cfg_.obras.size()));
    for (int i = 0; i < cfg_.obras.size(); ++i)
        CmbObra->addItem(cfg_.obras.at(i), cfg_.unidades.at(std::size_t(i)));
    // `activated` comes for every choice by the user, also of the entry already selected.
    connect(CmbObra, &QComboBox::activated, this, [this] { CmbObra_Click(); });

    TxtUnidad = new CajaLectura(this);
    TxtUnidad->setObjectName(cfg_.nombreCaja);
    TxtUnidad->setAccessibleName(cfg_.nombreAccesibleCaja);
    TxtUnidad->setGeometry(rectDe(cfg_.caja));
    TxtUnidad->setFont(comicSans12());
    QPalette pal = conFondo(TxtUnidad->palette(), Qt::white);
    if (cfg_.cajaTextoNegro)
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setColor(g, QPalette::Text, Qt::black);
    TxtUnidad->setPalette(pal);
    if (cfg_.cajaConFlecha)
        TxtUnidad->viewport()->setCursor(Qt::ArrowCursor);
    TxtUnidad->PonerTexto(cfg_.textoInicialCaja);
    connect(TxtUnidad, &CajaLectura::GotFocus, this, &WorkReader::TxtUnidad_GotFocus);

    for (const Pieza &p : cfg_.titulos)
        ImgTitulo.push_back(pieza(this, p));
    for (const Pieza &p : cfg_.esquinas)
        ImgEsquina.push_back(pieza(this, p));

    LblUnidad = new QLabel(cfg_.etiquetaInicial, this);
    LblUnidad->setObjectName(cfg_.nombreEtiqueta);
    LblUnidad->setFont(sansSerif975());
    QPalette granate = LblUnidad->palette();
    granate.setColor(QPalette::WindowText, QColor(128, 0, 0));
    LblUnidad->setPalette(granate);
    LblUnidad->setAttribute(Qt::WA_TransparentForMouseEvents);
    LblUnidad->move(Twips::punto(cfg_.etiqueta.izquierda, cfg_.etiqueta.arriba));
    LblUnidad->adjustSize();

    auto imagen = [this](const Config::Imagen &d) {
        auto *img = new ImagenBoton(this, d.imagen, d.izquierda, d.arriba);
        if (d.anchoEstirado)
            img->Estirar(d.anchoEstirado, d.altoEstirado);
        img->setObjectName(d.nombre);
        img->setToolTip(d.tip);
        return img;
    };
    ImgMarcador = imagen(cfg_.imgMarcador);
    ImgMarcador->setToolTip(TipCrearMarca);
    ImgBuscar = imagen(cfg_.imgBuscar);
    ImgAnterior = imagen(cfg_.imgAnterior);
    ImgSiguiente = imagen(cfg_.imgSiguiente);
    connect(ImgAnterior, &ImagenBoton::Click, this, &WorkReader::ImgAnterior_Click);
    connect(ImgBuscar, &ImagenBoton::Click, this, &WorkReader::ImgBuscar_Click);
    connect(ImgMarcador, &ImagenBoton::Click, this, &WorkReader::ImgMarcador_Click);
    connect(ImgSiguiente, &ImagenBoton::Click, this, &WorkReader::ImgSiguiente_Click);
    if (!cfg_.copiasUnidad.empty()) {
        ImgCopiarUnidad = imagen(cfg_.copiasUnidad.front());
        connect(ImgCopiarUnidad, &ImagenBoton::Click, this, &WorkReader::ImgCopiarUnidad_Click);
    }
    ImgCopiarObra = imagen(cfg_.copiasObra.front());
    connect(ImgCopiarObra, &ImagenBoton::Click, this, &WorkReader::ImgCopiarObra_Click);

    for (const Config::Panel &p : cfg_.paneles) {
        QLabel *img = pieza(this, p.pieza);
        img->setObjectName(p.nombre);
        img->setToolTip(p.tip);
        img->show();
        ImgMenu.push_back(img);
    }

    setTabOrder(CmbObra, TxtBuscar);
    setTabOrder(TxtBuscar, CmdAyuda);
    // The window opens with the keyboard on the work list, where every action hands it back.
    CmbObra->setFocus();
}

void WorkReader::Apilar()
{
    // Raising from the back to the front leaves each control in front of those listed after it.
    auto alFrente = [](const auto &lista, bool inverso) {
        if (inverso)
            for (auto it = lista.rbegin(); it != lista.rend(); ++it)
                (*it)->raise();
        else
            for (auto *w : lista)
                w->raise();
    };
    for (auto it = cfg_.orden.rbegin(); it != cfg_.orden.rend(); ++it) {
        switch (*it) {
        case Control::PicFinBus: PicFinBus->raise(); break;
        case Control::OptIrA: OptIrA->raise(); break;
        case Control::OptMarcar: OptMarcar->raise(); break;
        case Control::CmdAyuda: CmdAyuda->raise(); break;
        case Control::TxtBuscar: TxtBuscar->raise(); break;
        case Control::Lista: CmbObra->raise(); break;
        case Control::Caja: TxtUnidad->raise(); break;
        // Listed from the highest index down, so the lowest is raised first.
        case Control::Titulos: alFrente(ImgTitulo, false); break;
        case Control::Esquinas:
            for (std::size_t i = 1; i < ImgEsquina.size(); ++i)
                ImgEsquina[i]->raise();
            break;
        case Control::Esquina0:
            if (!ImgEsquina.empty())
                ImgEsquina[0]->raise();
            break;
        case Control::Etiqueta: LblUnidad->raise(); break;
        case Control::ImgMarcador: ImgMarcador->raise(); break;
        case Control::ImgCopiarObra: ImgCopiarObra->raise(); break;
        case Control::ImgBuscar: ImgBuscar->raise(); break;
        case Control::ImgCopiarUnidad:
            if (ImgCopiarUnidad)
                ImgCopiarUnidad->raise();
            break;
        case Control::ImgAnterior: ImgAnterior->raise(); break;
        case Control::ImgSiguiente: ImgSiguiente->raise(); break;
        case Control::Paneles: alFrente(ImgMenu, true); break;
        }
    }
}

void WorkReader::Form_Load()
{
    // 1.
    for (QRadioButton *o : {OptMarcar, OptIrA})
        o->setPalette(conFondo(o->palette(), cfg_.colorOpciones));
    // 2. Only for a file that going to the mark will read.
    if (ArchivoDatos::Existe(RutaMarca()))
        OptIrA_Click();
    // 3.
    SeleccionarObra(0);
    // 4.
    UnidadActual = 1;
    ObraActual = qint16(CmbObra->currentIndex());
    NumUnidades = qint16(CmbObra->currentData().toInt());
    PonerEtiqueta();
    // 5.
    if (!ImgEsquina.empty())
        ImgEsquina[0]->show();
    // 6.
    PicFinBus->move(Twips::punto(cfg_.picFinBusCargado.izquierda, cfg_.picFinBusCargado.arriba));
    // 7.
    Busqueda = EstadoBusqueda();
    Busqueda.ObraInicial = ObraActual;
    Busqueda.UnidadInicial = UnidadActual;
}

// ---- Choosing and stepping ------------------------------------------------------------------

QString WorkReader::TextoUnidad(int fila, int u) const
{
    return cfg_.texto(mv_, fila, u);
}

QString WorkReader::TextoEtiqueta(int u) const
{
    if (cfg_.unidad == Unidad::Capitulo)
        return QStringLiteral("Capítulo ") + mv_.Romanos(u).texto();
    return QStringLiteral("Página: %1 de %2").arg(u).arg(NumUnidades);
}

void WorkReader::PonerEtiqueta()
{
    LblUnidad->setText(TextoEtiqueta(UnidadActual));
    LblUnidad->adjustSize();
}

void WorkReader::MostrarUnidad()
{
    TxtUnidad->PonerTexto(TextoUnidad(ObraActual, UnidadActual));
}

void WorkReader::MostrarPiezas(bool visibles)
{
    // Only the pictures of the work shown; every other stays as it is (hidden).
    for (auto *lista : {&ImgTitulo, &ImgEsquina})
        if (ObraActual >= 0 && std::size_t(ObraActual) < lista->size())
            (*lista)[std::size_t(ObraActual)]->setVisible(visibles);
}

void WorkReader::SeleccionarObra(int indice)
{
    CmbObra->setCurrentIndex(indice);
    CmbObra_Click();
}

void WorkReader::CmbObra_Click()
{
    Callar();
    MostrarPiezas(false);
    ObraActual = qint16(CmbObra->currentIndex());
    UnidadActual = 1;
    NumUnidades = qint16(CmbObra->currentData().toInt());
    MostrarUnidad();
    MostrarPiezas(true);
    PonerEtiqueta();
}

void WorkReader::ImgSiguiente_Click()
{
    Callar();
    if (UnidadActual + 1 > NumUnidades)
        return;
    ++UnidadActual;
    MostrarUnidad();
    PonerEtiqueta();
}

void WorkReader::ImgAnterior_Click()
{
    Callar();
    if (UnidadActual - 1 < 1)
        return;
    --UnidadActual;
    MostrarUnidad();
    PonerEtiqueta();
}

void WorkReader::TxtUnidad_GotFocus()
{
    CmbObra->setFocus();
}

// ---- Copying and help -----------------------------------------------------------------------

void WorkReader::ImgCopiarUnidad_Click()
{
    Callar();
    Copias::AlPortapapeles(Copias::Capitulo(CmbObra->currentText(), LblUnidad->text(), TxtUnidad->Texto()));
}

void WorkReader::ImgCopiarObra_Click()
{
    Callar();
    QStringList unidades;
    const int n = NumUnidades;
    for (int u = 1; u <= n; ++u)
        unidades << TextoUnidad(ObraActual, u);
    const QString entrada = CmbObra->currentText();
    Copias::AlPortapapeles(cfg_.unidad == Unidad::Capitulo ? Copias::Leyenda(entrada, unidades)
                                                           : Copias::Carta(entrada, unidades));
}

void WorkReader::CmdAyuda_Click()
{
    AbrirShell::Abrir(this, Carpetas::Ayuda(mv_, cfg_.archivoAyuda));
    CmbObra->setFocus();
}

// ---- Search ---------------------------------------------------------------------------------

void WorkReader::TxtBuscar_Change()
{
    Busqueda.BusquedaNueva = Verdadero;
}

void WorkReader::TxtBuscar_GotFocus()
{
    TxtBuscar->selectAll();
    seleccionarAlSoltar_ = QApplication::mouseButtons() & Qt::LeftButton;
}

void WorkReader::Pedir()
{
    TxtBuscar->setText(TextoEscriba);
    if (TxtBuscar->hasFocus())
        TxtBuscar_GotFocus();
    else
        TxtBuscar->setFocus();
}

void WorkReader::SeleccionarAcierto(int pos)
{
    // The hit's blanks are matched but not marked: the selection covers the text proper.
    const QString t = TxtBuscar->text();
    TxtUnidad->Seleccionar(pos + BusquedaObra::BlancosIniciales(t), BusquedaObra::Largo(t));
}

void WorkReader::AvanzarHasta(int unidad)
{
    // Where pressing "next" until there would leave the reader, without loading every unit on
    // the way into the box.
    const int destino = std::min(unidad, int(NumUnidades));
    if (destino <= UnidadActual)
        return;
    UnidadActual = qint16(destino);
    MostrarUnidad();
    PonerEtiqueta();
}

void WorkReader::ImgBuscar_Click()
{
    Callar();
    // While the result panel is up, the button lies under it.
    if (!PicFinBus->isHidden())
        return;
    // 1. and 2.
    if (TxtBuscar->text() == TextoInicialBuscar) {
        Pedir();
        return;
    }
    if (TxtBuscar->text() == TextoEscriba)
        return;
    const QString texto = TxtBuscar->text();
    const int L = BusquedaObra::Largo(texto);
    // A text of blanks alone (or none) has nothing to find, and a further press would not move
    // on from its hit: it asks for a text instead.
    if (L == 0) {
        Pedir();
        return;
    }

    int columna;
    if (Busqueda.BusquedaNueva) {
        // 3.
        Busqueda = EstadoBusqueda();
        Busqueda.ObraInicial = ObraActual;
        Busqueda.UnidadInicial = UnidadActual;
        Busqueda.BusquedaNueva = Falso;
        SeleccionarObra(0);
        columna = 1;
    } else {
        // 4.
        columna = Busqueda.PosActual + L + 1;
    }

    // The walk reads each unit from the text table and loads into the box only the unit it stops
    // at: the reader ends where stepping through every unit would leave it, at a fraction of
    // the cost.
    const int ultimaObra = CmbObra->count() - 1;
    int obra = ObraActual, unidad = UnidadActual;
    auto llegar = [this, &obra, &unidad] {
        if (obra != ObraActual)
            SeleccionarObra(obra);
        AvanzarHasta(unidad);
    };
    for (;;) {
        // 5. and 6.
        const bool enLaCaja = obra == ObraActual && unidad == UnidadActual;
        const int p = BusquedaObra::Buscar(enLaCaja ? TxtUnidad->Texto() : TextoUnidad(obra, unidad), texto, columna);
        if (p >= 0) {
            llegar();
            Busqueda.PosActual = p;
            SeleccionarAcierto(p);
            ++Busqueda.TotalEncontrados;
            Busqueda.ObraUltima = ObraActual;
            Busqueda.UnidadUltima = UnidadActual;
            Busqueda.PosUltima = Busqueda.PosActual;
            return;
        }
        // 7.
        if (unidad < CmbObra->itemData(obra).toInt()) {
            ++unidad;
        } else if (obra < ultimaObra) {
            ++obra;
            unidad = 1;
        } else {
            llegar();
            FinBusqueda();
            return;
        }
        Busqueda.PosActual = 0;
        columna = 1;
    }
}

void WorkReader::FinBusqueda()
{
    PicFinBus->show();
    PicFinBus->raise();
    // The count grows to the left: its right edge stays where the panel's picture expects it.
    const QRect caja = Twips::rect(cfg_.lblTotalBus.izquierda, cfg_.lblTotalBus.arriba,
                                   cfg_.lblTotalBus.ancho, cfg_.lblTotalBus.alto);
    LblTotalBus->setText(QString::number(Busqueda.TotalEncontrados));
    const int ancho = std::max(caja.width(), LblTotalBus->sizeHint().width());
    LblTotalBus->setGeometry(caja.right() + 1 - ancho, caja.top(), ancho, caja.height());
    if (Busqueda.TotalEncontrados != 0) {
        SeleccionarObra(Busqueda.ObraUltima);
        AvanzarHasta(Busqueda.UnidadUltima);
        SeleccionarAcierto(Busqueda.PosUltima);
    }
}

void WorkReader::CmdActual_Click()
{
    Callar();
    PicFinBus->hide();
    TxtBuscar->setText(TextoInicialBuscar);
    Busqueda.BusquedaNueva = Verdadero;
}

void WorkReader::CmdInicial_Click()
{
    Callar();
    SeleccionarObra(Busqueda.ObraInicial);
    AvanzarHasta(Busqueda.UnidadInicial);
    PicFinBus->hide();
    TxtBuscar->setText(TextoInicialBuscar);
    Busqueda.BusquedaNueva = Verdadero;
}

// ---- Bookmark -------------------------------------------------------------------------------

QString WorkReader::RutaMarca() const
{
    return Carpetas::DatosParaLeer(mv_, cfg_.archivoMarca);
}

void WorkReader::OptMarcar_Click()
{
    OptMarcar->setChecked(true);
    ImgMarcador->setToolTip(TipCrearMarca);
    if (CmbObra->isVisible())
        CmbObra->setFocus();
}

void WorkReader::OptIrA_Click()
{
    OptIrA->setChecked(true);
    ImgMarcador->setToolTip(TipIrAMarca);
    if (CmbObra->isVisible())
        CmbObra->setFocus();
}

void WorkReader::ImgMarcador_Click()
{
    Callar();
    if (OptMarcar->isChecked())
        CrearMarca();
    if (OptIrA->isChecked())
        IrAMarca();
}

void WorkReader::CrearMarca()
{
    // Every unit is shorter than 32768 characters, so its positions fit the record.
    const Marca m{ObraActual, UnidadActual, qint16(qBound(0, TxtUnidad->InicioSeleccion(), 32767)),
                  qint32(TxtUnidad->LargoSeleccion())};
    QString error;
    if (!ArchivoDatos::Escribir(Carpetas::DatosParaEscribir(mv_, cfg_.archivoMarca), MarcaLectura::Registros(m), &error))
        Avisar(QStringLiteral("La marca no se pudo guardar. ") + error);
    CmbObra->setFocus();
}

void WorkReader::IrAMarca()
{
    constexpr int largo = MarcaLectura::NumRegistros * MarcaLectura::LargoRegistro;
    const std::optional<QByteArray> datos = ArchivoDatos::Leer(RutaMarca(), largo);
    // A file longer than its four records is damaged.
    const std::optional<Marca> m = datos && datos->size() <= largo ? MarcaLectura::Leer(*datos) : std::nullopt;
    // Only a mark that names a unit of this window is followed; anything else (no file, a
    // damaged one, a link) leaves the reader where it is, without a word.
    if (!m || !MostrarLugar(m->obra, m->unidad, m->inicio, m->largo))
        CmbObra->setFocus();
}

bool WorkReader::MostrarLugar(int obra, int unidad, int inicio, int largo)
{
    if (obra < 0 || obra >= CmbObra->count() || unidad < 1 || unidad > CmbObra->itemData(obra).toInt())
        return false;
    MostrarPiezas(false);
    SeleccionarObra(obra);
    UnidadActual = qint16(unidad);
    MostrarPiezas(true);
    PonerEtiqueta();
    MostrarUnidad();
    // A selection that does not lie within the text leaves the unit shown from its top.
    const int n = int(TxtUnidad->Texto().size());
    if (inicio >= 0 && largo >= 0 && inicio + qint64(largo) <= n)
        TxtUnidad->Seleccionar(inicio, largo);
    CmbObra->setFocus();
    return true;
}

void WorkReader::Avisar(const QString &texto)
{
    // Told in place of the window, without stopping it.
    auto *aviso = new QMessageBox(QMessageBox::Information, QStringLiteral("Obras de Ortavel"), texto,
                                  QMessageBox::Ok, this);
    aviso->setObjectName(QStringLiteral("Aviso"));
    aviso->setAttribute(Qt::WA_DeleteOnClose);
    aviso->open();
}

// ---- The window -----------------------------------------------------------------------------

void WorkReader::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    if (cfg_.fondo.isEmpty())
        p.fillRect(rect(), Qt::white);
    else
        fondo_.Pintar(p, QPoint(0, 0), e->rect());
}

void WorkReader::closeEvent(QCloseEvent *e)
{
    Callar();
    QWidget::closeEvent(e);
}

void WorkReader::showEvent(QShowEvent *e)
{
    if (!centrada_) {
        centrada_ = true;
        CentrarForm(this);
    }
    QWidget::showEvent(e);
}
