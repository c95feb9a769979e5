#include "gallery/FrmDocs.h"
#include "shell/Exportar.h"
#include "assets/Arte.h"
#include "gallery/Documentos.h"
#include "shell/Accesible.h"
#include "shell/Cursores.h"
#include "shell/ImagenDiferida.h"
#include "shell/ImagenBoton.h"
#include "shell/Posiciones.h"
#include "shell/TamanoTexto.h"
#include "shell/LectorVoz.h"
#include "shell/Posiciones.h"
#include "shell/Twips.h"
#include "shell/VentanaSeccion.h"
#include "shell/Paleta.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {
const QColor ColorPapel(252, 235, 216);

struct Pieza {
    int izquierda, arriba, ancho, alto;
};
constexpr Pieza Titulos[FrmDocs::NumPaginas] = {
    {3000, 45, 2640, 630}, {2880, 45, 2925, 630}, {2760, 45, 3195, 630}, {2160, 45, 4650, 630}, {1080, 45, 6705, 630}};
constexpr Pieza MenuOn[FrmDocs::NumPaginas] = {
    {380, 6000, 1245, 630}, {1740, 6000, 1500, 615}, {3320, 6000, 1740, 630}, {5080, 6000, 1605, 630}, {6760, 6000, 1755, 630}};
constexpr Pieza MenuOff[FrmDocs::NumPaginas] = {
    {380, 6120, 1215, 495}, {1800, 6120, 1335, 495}, {3360, 6120, 1575, 495}, {5160, 6120, 1455, 495}, {6780, 6120, 1695, 495}};
// The pages' titles as their title pictures show them, for screen readers.
const char *const TituloPagina[FrmDocs::NumPaginas] = {"Prólogo", "Biografía", "Cronología", "Ortavel, dibujante",
                                                      "El poeta de las dos realidades"};
// Tab order after the focus keeper: pages 0, 4, 3, 2, 1.
constexpr int OrdenTab[FrmDocs::NumPaginas] = {0, 4, 3, 2, 1};
}

FrmDocs::FrmDocs()
{
    VentanaSeccion::Preparar(this, VentanaSeccion::Tipo::Herramienta);
    setWindowTitle(QString(60, QLatin1Char(' ')) + QStringLiteral("Documentación sobre Ortavel"));
    setFixedSize(Twips::tamano(8580, 6660));

    // The focus keeper lies behind the text boxes and is never seen.
    cmdFoco_ = new QPushButton(QStringLiteral("CmdFoco"), this);
    cmdFoco_->setGeometry(Twips::rect(3720, 3120, 855, 375));
    cmdFoco_->installEventFilter(this);
    cmdFoco_->setAccessibleName(QStringLiteral("Documentación sobre Ortavel"));
    cmdFoco_->setAccessibleDescription(
        QStringLiteral("Las palabras del pie de la ventana cambian de página"));

    QFont letra(QStringLiteral("Comic Sans MS"));
    letra.setPixelSize(15);  // 11.25 points at 96 dots per inch
    letra.setBold(true);
    for (int i = 0; i < NumPaginas; ++i) {
        auto *txt = new QPlainTextEdit(this);
        txt->setGeometry(Twips::rect(480, 640, 7885, 5175));
        txt->setReadOnly(true);
        txt->setFrameShape(QFrame::NoFrame);
        txt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        txt->setFont(letra);
        txt->setTabStopDistance(40);
        txt->viewport()->setCursor(Qt::ArrowCursor);
        // What is selected stays marked while the focus is elsewhere, as it always is here.
        txt->setPalette(ConSeleccionVisible(txt->palette()));
        txt->setPlainText(Documentos::ParaLaCaja(Documentos::Pagina(i)));
        txt->setAccessibleName(QString::fromUtf8(TituloPagina[i]));
        txt->installEventFilter(this);
        txtDocs_[std::size_t(i)] = txt;
    }
    // The five pages' letters grow and shrink together.
    tamano_ = new TamanoTexto(this, {txtDocs_.begin(), txtDocs_.end()}, QStringLiteral("FrmDocs"));
    setTabOrder(cmdFoco_, txtDocs_[std::size_t(OrdenTab[0])]);
    for (int k = 1; k < NumPaginas; ++k)
        setTabOrder(txtDocs_[std::size_t(OrdenTab[k - 1])], txtDocs_[std::size_t(OrdenTab[k])]);

    imgCopiar_ = new ImagenBoton(this, QStringLiteral("docs/copiar"), 480, 90);
    imgCopiar_->setCursor(Cursores::Mano());
    imgCopiar_->setToolTip(QStringLiteral("Copiar texto"));
    connect(imgCopiar_, &ImagenBoton::Click, this, &FrmDocs::ImgCopiar_Click);

    for (int i = 0; i < NumPaginas; ++i) {
        const Pieza &t = Titulos[i];
        auto *titulo = new ImagenDiferida(this, QStringLiteral("docs/titulo_%1").arg(i));
        titulo->setGeometry(Twips::rect(t.izquierda, t.arriba, t.ancho, t.alto));
        titulo->setAttribute(Qt::WA_TransparentForMouseEvents);
        imgTitulo_[std::size_t(i)] = titulo;

        const Pieza &z = MenuOff[i];
        auto *zona = new QWidget(this);
        zona->setGeometry(Twips::rect(z.izquierda, z.arriba, z.ancho, z.alto));
        zona->setMouseTracking(true);
        zona->setCursor(Qt::ArrowCursor);
        zona->installEventFilter(this);
        // The pointer passing over the word turns the page; a screen reader presses it.
        zona->setAccessibleName(Documentos::NombrePagina(i));
        zona->setAccessibleDescription(QString::fromUtf8(TituloPagina[i]));
        Accesible::Boton(zona, [this, i] { ImgMenuOff_MouseMove(i); });
        imgMenuOff_[std::size_t(i)] = zona;
    }
    // The highlighted words lie above the zones and cover them.
    for (int i = 0; i < NumPaginas; ++i) {
        const Pieza &w = MenuOn[i];
        auto *palabra = new ImagenDiferida(this, QStringLiteral("docs/menu_%1").arg(i));
        palabra->setGeometry(Twips::rect(w.izquierda, w.arriba, w.ancho, w.alto));
        palabra->setMouseTracking(true);
        palabra->setCursor(Cursores::FlechaAzul());
        palabra->installEventFilter(this);
        palabra->setAccessibleName(Documentos::NombrePagina(i));
        imgMenuOn_[std::size_t(i)] = palabra;
    }

    Form_Load();
    cmdFoco_->setFocus();

    // The boxes hold each CR LF of a page as one line break: the pieces' offsets are mapped.
    lector_ = new LectorVoz(this, {[this] { return Lectura::Frases(Documentos::Pagina(PaginaMostrada())); },
                                   [this] { return DesdeDondeLeer(); },
                                   nullptr,
                                   [this](const Lectura::Pieza &frase) {
                                       const int i = PaginaMostrada();
                                       const MapaPosiciones mapa(Documentos::Pagina(i));
                                       QTextCursor c(TxtDocs(i)->document());
                                       c.setPosition(mapa.aDocumento(frase.inicio));
                                       c.setPosition(mapa.aDocumento(frase.inicio + frase.largo), QTextCursor::KeepAnchor);
                                       TxtDocs(i)->setTextCursor(c);
                                       TxtDocs(i)->ensureCursorVisible();
                                   },
                                   nullptr,
                                   nullptr});
    for (QPlainTextEdit *txt : txtDocs_)
        lector_->AnadirAlMenu(txt);
    Exportar::Atender(this, [this] { return Exportar::Lugar{Exportar::Seccion::Documentacion, 0, PaginaMostrada()}; });
}

int FrmDocs::DesdeDondeLeer() const
{
    // From the caret when it is in sight, as the readers read; else from the first sentence that
    // begins in sight, so that the reading stays where the reader has scrolled to.
    const int i = PaginaMostrada();
    const QPlainTextEdit *caja = TxtDocs(i);
    const MapaPosiciones mapa(Documentos::Pagina(i));
    const QRect vista = caja->viewport()->rect();
    QTextCursor cursor = caja->textCursor();
    cursor.setPosition(cursor.selectionStart());
    if (vista.intersects(caja->cursorRect(cursor)))
        return mapa.aTexto(cursor.position());
    const int arriba = mapa.aTexto(caja->cursorForPosition(vista.topLeft()).position());
    const int abajo = mapa.aTexto(caja->cursorForPosition(vista.bottomRight()).position());
    const QList<Lectura::Pieza> frases = Lectura::Frases(Documentos::Pagina(i));
    const int k = Lectura::PiezaEn(frases, arriba);
    if (k >= 0 && frases.at(k).inicio < arriba && k + 1 < frases.size() && frases.at(k + 1).inicio <= abajo)
        return frases.at(k + 1).inicio;
    return arriba;
}

int FrmDocs::PaginaMostrada() const
{
    for (int i = 0; i < NumPaginas; ++i)
        if (!TxtDocs(i)->isHidden())
            return i;
    return 0;
}

void FrmDocs::closeEvent(QCloseEvent *e)
{
    lector_->Detener();
    QWidget::closeEvent(e);
}

void FrmDocs::Form_Load()
{
    // 1.
    for (int i = 0; i < NumPaginas; ++i) {
        ImgTitulo(i)->hide();
        ImgMenuOn(i)->hide();
        QPalette pal = TxtDocs(i)->palette();
        pal.setColor(QPalette::Base, ColorPapel);
        TxtDocs(i)->setPalette(pal);
        TxtDocs(i)->hide();
    }
    // 2.
    ImgTitulo(0)->show();
    ImgMenuOn(0)->show();
    TxtDocs(0)->show();
    // 3.
    docActual_ = 0;
}

void FrmDocs::ImgMenuOff_MouseMove(int i)
{
    // Another page ends the reading of this one.
    if (lector_ && i != PaginaMostrada())
        lector_->Detener();
    // Exactly one page shows, whatever order the pointer's events come in: every other page's
    // word, title and text go, not only those of the page last entered.
    for (int j = 0; j < NumPaginas; ++j)
        if (j != i) {
            ImgMenuOn(j)->hide();
            ImgTitulo(j)->hide();
            TxtDocs(j)->hide();
        }
    ImgMenuOn(i)->show();
    ImgTitulo(i)->show();
    TxtDocs(i)->show();
    // What is copied is what is shown.
    docActual_ = static_cast<qint16>(i);
}

void FrmDocs::MostrarPagina(int i, int inicio, int largo)
{
    if (i < 0 || i >= NumPaginas)
        return;
    ImgMenuOff_MouseMove(i);
    ImgMenuOn_MouseMove(i);
    const MapaPosiciones mapa(Documentos::Pagina(i));
    QPlainTextEdit *txt = TxtDocs(i);
    const int fin = txt->document()->characterCount() - 1;
    QTextCursor c(txt->document());
    c.setPosition(std::min(mapa.aDocumento(inicio), fin));
    c.setPosition(std::min(mapa.aDocumento(inicio + std::max(largo, 0)), fin), QTextCursor::KeepAnchor);
    txt->setTextCursor(c);
    txt->ensureCursorVisible();
}

void FrmDocs::ImgMenuOn_MouseMove(int i) { docActual_ = static_cast<qint16>(i); }

void FrmDocs::ImgCopiar_Click()
{
    lector_->Detener();
    QClipboard *cb = QGuiApplication::clipboard();
    cb->clear();
    cb->setText(Documentos::Pagina(docActual_));
}

bool FrmDocs::eventFilter(QObject *objeto, QEvent *e)
{
    if (e->type() == QEvent::MouseMove) {
        for (int i = 0; i < NumPaginas; ++i) {
            if (objeto == imgMenuOff_[std::size_t(i)])
                ImgMenuOff_MouseMove(i);
            else if (objeto == imgMenuOn_[std::size_t(i)])
                ImgMenuOn_MouseMove(i);
        }
    } else if (e->type() == QEvent::FocusIn && objeto != cmdFoco_) {
        // A text box never keeps the focus, so it shows no caret.
        cmdFoco_->setFocus();
    } else if (e->type() == QEvent::FocusOut && objeto == cmdFoco_ && isActiveWindow()) {
        QMetaObject::invokeMethod(cmdFoco_, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    }
    return QWidget::eventFilter(objeto, e);
}

void FrmDocs::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    fondo_.Pintar(p, QPoint(0, 0), e->rect());
}
