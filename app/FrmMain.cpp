#include "app/FrmMain.h"
#include "app/FrmBuscar.h"
#include "app/FrmGlosario.h"
#include "assets/Arte.h"
#include "edicion/Dialogos.h"
#include "corpus/ModCelda.h"
#include "corpus/ModLeyendas.h"
#include "corpus/ModLeyendas2.h"
#include "gallery/FrmAutor.h"
#include "gallery/FrmDocs.h"
#include "gallery/FrmNF.h"
#include "poems/FrmNR.h"
#include "poems/FrmRimas.h"
#include "reader/FrmCelda.h"
#include "reader/FrmLeyendas.h"
#include "shell/Arranque.h"
#include "shell/BotonGrafico.h"
#include "shell/CentrarForm.h"
#include "shell/Cursores.h"
#include "shell/ImagenDiferida.h"
#include "shell/ModVar.h"
#include "shell/Twips.h"
#include "shell/VentanaSeccion.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QShortcut>

namespace {
// A section window of its own, discarded when closed: the next opening starts afresh.
// Returns whether the window is a new one.
template <typename Ventana>
bool AbrirSeccion(QPointer<Ventana> &ventana, ModVar &mv)
{
    const bool nueva = !ventana;
    if (nueva) {
        ventana = new Ventana(mv);
    }
    VentanaSeccion::Traer(ventana);
    return nueva;
}

const QColor ColorBotones(251, 165, 187);

struct Boton {
    FrmMain::Seccion k;
    int izquierda, arriba, ancho, alto;
    const char *imagen;
    // For screen readers: the section's title as its title picture shows it, and what the
    // button opens.
    const char *nombre, *descripcion;
};
// In tab order.
constexpr Boton Botones[] = {
    {FrmMain::Rimas, 1960, 1600, 855, 855, "menu/boton_rimas", "Rimas", "Abre las rimas y su navegador"},
    {FrmMain::Leyendas, 2920, 1600, 855, 855, "menu/boton_leyendas", "Leyendas", "Abre el lector de las leyendas"},
    {FrmMain::Celda, 3920, 1600, 855, 855, "menu/boton_cartas", "Cartas", "Abre el lector de las cartas"},
    {FrmMain::Textos, 4880, 1600, 855, 855, "menu/boton_textos", "Documentos", "Abre la documentación sobre Ortavel"},
    {FrmMain::Fotos, 1960, 2560, 855, 855, "menu/boton_fotos", "Fotografías", "Abre el álbum de fotografías"},
    {FrmMain::Info, 5040, 600, 355, 320, "menu/boton_info", "Créditos", "Abre los créditos"},
};

struct Titulo {
    int izquierda, arriba, ancho, alto;
    const char *imagen;
};
// Indexed by section.
constexpr Titulo Titulos[FrmMain::NumSecciones] = {
    {3000, 2680, 2430, 630, "menu/titulo_rimas"},
    {3120, 2640, 2145, 810, "menu/titulo_leyendas"},
    {3120, 2680, 2145, 765, "menu/titulo_fotos"},
    {3120, 2560, 2265, 885, "menu/titulo_textos"},
    {3120, 2680, 2145, 765, "menu/titulo_info"},
    {3080, 2560, 2265, 885, "menu/titulo_cartas"},
};
}

FrmMain::FrmMain(ModVar &mv, const QString &carpetaPrograma, QWidget *padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      mv_(mv)
{
    setWindowTitle(QStringLiteral("Obras de Ortavel"));
    setWindowIcon(QIcon(Arte::Imagen(QStringLiteral("menu/icono"))));
    setFixedSize(Twips::tamano(5955, 3570));

    for (int k = 0; k < NumSecciones; ++k) {
        const Titulo &t = Titulos[k];
        auto *img = new ImagenDiferida(this, QString::fromLatin1(t.imagen));
        img->setGeometry(Twips::rect(t.izquierda, t.arriba, t.ancho, t.alto));
        // A title is a picture only: it takes no pointer events. (A disabled label would grey
        // its picture out, so it stays enabled.)
        img->setAttribute(Qt::WA_TransparentForMouseEvents);
        img->setVisible(k == 0);
        imgTitulo_[k] = img;
    }

    QWidget *anterior = nullptr;
    for (const Boton &b : Botones) {
        auto *cmd = new BotonGrafico(this, b.izquierda, b.arriba, b.ancho, b.alto);
        cmd->FijarImagen(Arte::Imagen(QString::fromLatin1(b.imagen)));
        cmd->setCursor(b.k == Info ? Cursores::FlechaAzul() : Cursores::Mano());
        cmd->setAccessibleName(QString::fromUtf8(b.nombre));
        cmd->setAccessibleDescription(QString::fromUtf8(b.descripcion));
        const int k = b.k;
        connect(cmd, &BotonGrafico::GotFocus, this, [this, k] { Cmd_GotFocus(k); });
        connect(cmd, &BotonGrafico::MouseMove, this, [this, k] { Cmd_MouseMove(k); });
        connect(cmd, &QPushButton::clicked, this, [this, k] { Cmd_Click(k); });
        if (anterior)
            setTabOrder(anterior, cmd);
        anterior = cmd;
        cmd_[k] = cmd;
    }

    Form_Load(carpetaPrograma);
    cmd_[Rimas]->setFocus();
    AtajoBuscar(this);

    // The desktop's own keys, in every window of the program: Ctrl+W closes the window in front
    // through its own close (a section keeps what it keeps on closing), Ctrl+Q ends the program
    // as closing the menu does.
    auto *cerrar = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    cerrar->setContext(Qt::ApplicationShortcut);
    connect(cerrar, &QShortcut::activated, this, [] {
        if (QWidget *delante = QApplication::activeWindow())
            delante->close();
    });
    auto *salir = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    salir->setContext(Qt::ApplicationShortcut);
    connect(salir, &QShortcut::activated, this, &QWidget::close);

    // The works to take away: the menu's context menu, and the text windows' entries, which
    // call up here.
    Edicion::InstalarDialogos();
}

FrmMain::~FrmMain()
{
    // The section windows have no parent to take them along; the search calls back here.
    delete buscar_;
    delete glosario_;
    delete rimas_;
    delete nr_;
    delete leyendas_;
    delete celda_;
    delete docs_;
    delete autor_;
    // The album brings the menu back as it goes: it goes while the menu is still whole.
    delete nf_;
}

FrmNR *FrmMain::Navegador() const { return nr_; }
FrmRimas *FrmMain::Visor() const { return rimas_; }
FrmDocs *FrmMain::Documentacion() const { return docs_; }
FrmAutor *FrmMain::Creditos() const { return autor_; }
FrmLeyendas *FrmMain::VentanaLeyendas() const { return leyendas_; }
FrmCelda *FrmMain::VentanaCelda() const { return celda_; }
FrmNF *FrmMain::Album() const { return nf_; }
FrmBuscar *FrmMain::Buscador() const { return buscar_; }
FrmGlosario *FrmMain::VentanaGlosario() const { return glosario_; }

void FrmMain::Form_Load(const QString &carpetaPrograma)
{
    // 1. The face colour that shows around each button's picture, in tab order.
    for (const Boton &b : Botones)
        cmd_[b.k]->FijarColorFondo(ColorBotones);
    // 2.
    mv_.RimaActual = 0;
    mv_.RimaMostrada = 0;
    // 3.
    Arranque::LlenarRomanos(mv_);
    // 4 and 5.
    Arranque::FijarCarpetaPrograma(mv_, carpetaPrograma);
    // 6. A folder where the file cannot be written must not stop the program: the navigator
    // copes with a missing list.
    Arranque::AsegurarFavoritas(mv_);
    // What a save cut short by a kill left beside the data files.
    Arranque::QuitarTemporales(mv_);
    // 7.
    ModLeyendas::CargarLeyendas(mv_);
    ModLeyendas2::CargarLeyendas2(mv_);
    ModCelda::CargarCartas(mv_);
}

void FrmMain::OcultarTitulos()
{
    for (int i = 0; i < NumSecciones; ++i)
        if (i != tituloActual_)
            imgTitulo_[i]->hide();
}

void FrmMain::Cmd_GotFocus(int k)
{
    if (tituloActual_ != k)
        tituloActual_ = static_cast<qint16>(k);
    if (imgTitulo_[k]->isHidden())
        imgTitulo_[k]->show();
    OcultarTitulos();
}

void FrmMain::Cmd_MouseMove(int k)
{
    // The pointer moves the focus within the menu the user works in. Over the menu while another
    // window is active it changes nothing: neither the focus nor the title, which would otherwise
    // jump to the last button passed over once the menu is activated, and the menu is not
    // activated either, which would pull it in front of a poem being read.
    if (!isActiveWindow())
        return;
    if (!cmd_[k]->hasFocus())
        cmd_[k]->setFocus(Qt::MouseFocusReason);
}

void FrmMain::Cmd_Click(int k)
{
    switch (k) {
    case Rimas: CmdRimas_Click(); break;
    case Leyendas:
        if (AbrirSeccion(leyendas_, mv_))
            AtajoBuscar(leyendas_);
        break;
    case Celda:
        if (AbrirSeccion(celda_, mv_))
            AtajoBuscar(celda_);
        break;
    case Textos: CmdTextos_Click(); break;
    case Fotos: CmdFotos_Click(); break;
    case Info: CmdInfo_Click(); break;
    }
}

void FrmMain::CmdRimas_Click()
{
    // The navigator first, then the page; open ones only come to the front, restored if they
    // were minimised.
    if (!nr_) {
        nr_ = new FrmNR(mv_);
        AtajoBuscar(nr_);
    }
    VentanaSeccion::Traer(nr_);
    if (!rimas_) {
        rimas_ = new FrmRimas(mv_);
        rimas_->FijarNavegador(nr_);
        nr_->FijarVisor(rimas_);
    }
    rimas_->Mostrar();
}

void FrmMain::CmdTextos_Click()
{
    // The documentation and the poems are not read together: closing the navigator saves the
    // favourites and closes the page with it.
    if (nr_ && nr_->isVisible())
        nr_->close();
    if (!docs_) {
        docs_ = new FrmDocs;
        CentrarForm(docs_);
        AtajoBuscar(docs_);
    }
    VentanaSeccion::Traer(docs_);
}

void FrmMain::CmdInfo_Click()
{
    if (!autor_) {
        autor_ = new FrmAutor;
        CentrarForm(autor_);
        AtajoBuscar(autor_);
    }
    VentanaSeccion::Traer(autor_);
}

void FrmMain::CmdFotos_Click()
{
    // The album minimises the menu while it is open and brings it back when it closes.
    if (!nf_) {
        nf_ = new FrmNF(mv_, this);
    }
    VentanaSeccion::Traer(nf_);
}

void FrmMain::AtajoBuscar(QWidget *ventana)
{
    // None of these windows uses Ctrl+F itself.
    auto *atajo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), ventana);
    atajo->setContext(Qt::WindowShortcut);
    connect(atajo, &QShortcut::activated, this, &FrmMain::AbrirBusqueda);
    AtajoGlosario(ventana);
}

void FrmMain::AtajoGlosario(QWidget *ventana)
{
    // Nor Ctrl+G: the glossary is at hand wherever the works are read or searched.
    auto *glosario = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), ventana);
    glosario->setContext(Qt::WindowShortcut);
    connect(glosario, &QShortcut::activated, this, &FrmMain::AbrirGlosario);
}

void FrmMain::AbrirBusqueda()
{
    if (!buscar_) {
        buscar_ = new FrmBuscar(
            mv_, [this](const BusquedaObras::Texto &t, int inicio, int largo) { IrALugar(t, inicio, largo); },
            [this](int entrada) {
                AbrirGlosario();
                glosario_->MostrarEntrada(entrada);
            });
        AtajoGlosario(buscar_);
    }
    buscar_->Preparar();
}

void FrmMain::AbrirGlosario()
{
    if (!glosario_) {
        glosario_ = new FrmGlosario(mv_, [this](const BusquedaObras::Texto &t, int inicio, int largo) {
            IrALugar(t, inicio, largo);
        });
        AtajoBuscar(glosario_);
    }
    glosario_->Preparar();
}

void FrmMain::contextMenuEvent(QContextMenuEvent *e)
{
    // The works' tools that no button opens: the search, the glossary and the whole works to
    // take away.
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("MenuHerramientas"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *buscar = menu->addAction(QStringLiteral("Buscar en las obras\t") + QKeySequence(Qt::CTRL | Qt::Key_F).toString(QKeySequence::NativeText));
    buscar->setObjectName(QStringLiteral("AccionBuscar"));
    connect(buscar, &QAction::triggered, this, &FrmMain::AbrirBusqueda);
    QAction *glosario = menu->addAction(QStringLiteral("Glosario\t") + QKeySequence(Qt::CTRL | Qt::Key_G).toString(QKeySequence::NativeText));
    glosario->setObjectName(QStringLiteral("AccionGlosario"));
    connect(glosario, &QAction::triggered, this, &FrmMain::AbrirGlosario);
    menu->addSeparator();
    QAction *epub = menu->addAction(Exportar::TextoEpub);
    epub->setObjectName(QStringLiteral("AccionEpub"));
    connect(epub, &QAction::triggered, this, [this] { Edicion::GuardarEpub(this, Edicion::Obras()); });
    QAction *pdf = menu->addAction(Exportar::TextoPdf);
    pdf->setObjectName(QStringLiteral("AccionPdf"));
    connect(pdf, &QAction::triggered, this, [this] { Edicion::GuardarPdf(this, Edicion::Obras()); });
    menu->popup(e->globalPos());
}

void FrmMain::IrALugar(const BusquedaObras::Texto &t, int inicio, int largo)
{
    // Each section opens as its menu button opens it, and then goes to the place by its own
    // means.
    switch (t.seccion) {
    case BusquedaObras::Seccion::Rimas:
        CmdRimas_Click();
        nr_->IrAAcierto(t.obra, inicio, largo);
        break;
    case BusquedaObras::Seccion::Leyendas:
        Cmd_Click(Leyendas);
        leyendas_->MostrarLugar(t.obra, t.unidad, inicio, largo);
        break;
    case BusquedaObras::Seccion::Cartas:
        Cmd_Click(Celda);
        celda_->MostrarLugar(t.obra, t.unidad, inicio, largo);
        break;
    case BusquedaObras::Seccion::Documentacion:
        CmdTextos_Click();
        docs_->MostrarPagina(t.obra, inicio, largo);
        break;
    }
}

void FrmMain::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    fondo_.Pintar(p, QPoint(0, 0), e->rect());
}

void FrmMain::showEvent(QShowEvent *e)
{
    if (!centrada_) {
        centrada_ = true;
        CentrarForm(this);
    }
    QWidget::showEvent(e);
}

bool FrmMain::event(QEvent *e)
{
    // Activated by a click, Alt+Tab or the task bar, the menu comes in front of the sections,
    // also under a window manager that would only give it the focus.
    if (e->type() == QEvent::WindowActivate)
        raise();
    return QWidget::event(e);
}

void FrmMain::closeEvent(QCloseEvent *e)
{
    // Closing the menu ends the program at once: the other windows vanish with it. The
    // favourites changed meanwhile are kept all the same (nothing is said if that fails: the
    // program is ending).
    if (nr_)
        nr_->GuardarFavoritas(false);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            w->hide();
    e->accept();
    QCoreApplication::exit(0);
}
