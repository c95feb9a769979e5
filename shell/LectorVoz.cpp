#include "shell/LectorVoz.h"
#include "shell/Exportar.h"
#include "shell/NotaGlosario.h"
#include "platform/Voz.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QWindow>

const QString LectorVoz::TextoLeer = QStringLiteral("Leer en voz alta");
const QString LectorVoz::TextoDetener = QStringLiteral("Detener la lectura");
const QString LectorVoz::TextoNoResponde =
    QStringLiteral("La lectura en voz alta se ha detenido: el servicio de voz del equipo no responde.");

namespace {
// The word on a voice that cannot read. It blocks nothing: the window goes on as ever behind it.
// Read, it hands the keyboard back to the window it was asked from before it goes: were it to go
// first, the window manager would pick another window of ours to activate (openbox takes the main
// menu, which then comes in front of the poem windows). A dialog of our own, since a message box
// goes at once when its button is pressed.
class AvisoLectura : public QDialog {
public:
    AvisoLectura(const QString &motivo, QWidget *destino, const QList<QWidget *> &encima)
        : QDialog(destino, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
          destino_(destino)
    {
        setObjectName(QStringLiteral("AvisoVoz"));
        setWindowTitle(QStringLiteral("Obras de Ortavel"));
        setWindowModality(Qt::NonModal);
        setAttribute(Qt::WA_DeleteOnClose);
        auto *icono = new QLabel(this);
        const int lado = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icono->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(lado, lado));
        icono->setAlignment(Qt::AlignTop);
        auto *texto = new QLabel(motivo, this);
        texto->setObjectName(QStringLiteral("TextoAviso"));
        texto->setWordWrap(true);
        texto->setTextInteractionFlags(Qt::TextSelectableByMouse);
        texto->setMinimumWidth(300);
        auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok, this);
        botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
        connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
        auto *fila = new QHBoxLayout;
        fila->addWidget(icono);
        fila->addWidget(texto, 1);
        auto *todo = new QVBoxLayout(this);
        todo->addLayout(fila);
        todo->addWidget(botones);
        todo->setSizeConstraint(QLayout::SetFixedSize);
        for (QWidget *w : encima)
            if (w)
                encima_.append(w);
        // Where the window manager never hands the activation over, the word goes all the same.
        plazo_.setSingleShot(true);
        plazo_.setInterval(1000);
        connect(&plazo_, &QTimer::timeout, this, [this] { QDialog::done(resultado_); });
    }

    void done(int r) override
    {
        if (entregando_ || !destino_ || !destino_->isVisible() || QApplication::activeWindow() == destino_) {
            QDialog::done(r);
            return;
        }
        entregando_ = true;
        resultado_ = r;
        for (const QPointer<QWidget> &w : encima_)
            if (w && w->isVisible())
                w->raise();
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
            if (destino_ && QApplication::activeWindow() == destino_ && plazo_.isActive()) {
                plazo_.stop();
                QDialog::done(resultado_);
            }
        });
        plazo_.start();
        destino_->activateWindow();
    }

private:
    QPointer<QWidget> destino_;
    QList<QPointer<QWidget>> encima_;
    QTimer plazo_;
    bool entregando_ = false;
    int resultado_ = 0;
};

QPointer<LectorVoz> &activo()
{
    static QPointer<LectorVoz> lector;
    return lector;
}
Voz *&vozFijada()
{
    static Voz *voz = nullptr;
    return voz;
}
}

QString LectorVoz::NombreTecla() { return QKeySequence(Tecla).toString(QKeySequence::NativeText); }

Voz *LectorVoz::VozActual() { return vozFijada() ? vozFijada() : Voz::DelSistema(); }
void LectorVoz::FijarVoz(Voz *voz) { vozFijada() = voz; }

bool &LectorVoz::Avisado()
{
    static bool avisado = false;
    return avisado;
}

int &LectorVoz::EscalaPausas()
{
    static int porCiento = 100;
    return porCiento;
}

int &LectorVoz::EsperaVoz()
{
    // A voice set up on the first request starts its service first, which takes a moment.
    static int ms = 6000;
    return ms;
}

LectorVoz::LectorVoz(QWidget *ventana, Fuente fuente) : QObject(ventana), ventana_(ventana), fuente_(std::move(fuente))
{
    pausa_.setSingleShot(true);
    connect(&pausa_, &QTimer::timeout, this, &LectorVoz::Siguiente);
    espera_.setSingleShot(true);
    connect(&espera_, &QTimer::timeout, this, [this] {
        Detener();
        Avisar(TextoNoResponde);
    });
    Atender(ventana);
}

LectorVoz::~LectorVoz()
{
    propio_ = false;
    Detener();
}

void LectorVoz::Atender(QWidget *w)
{
    auto *tecla = new QShortcut(QKeySequence(Tecla), w);
    tecla->setContext(Qt::WindowShortcut);
    connect(tecla, &QShortcut::activated, this, [this, w] {
        pedidaEn_ = w;
        Alternar();
    });
    // Escape belongs to the reading only while there is one.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), w);
    escape->setContext(Qt::WindowShortcut);
    escape->setEnabled(leyendo_);
    connect(escape, &QShortcut::activated, this, &LectorVoz::Detener);
    escapes_.append(escape);
}

void LectorVoz::AnadirAlMenu(QPlainTextEdit *caja)
{
    caja->setContextMenuPolicy(Qt::CustomContextMenu);
    NotaGlosario::Atender(caja);
    connect(caja, &QWidget::customContextMenuRequested, this, [this, caja](const QPoint &donde) {
        QMenu *menu = caja->createStandardContextMenu(donde);
        menu->setObjectName(QStringLiteral("MenuLectura"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        NotaGlosario::AnadirAlMenu(menu, caja, donde);
        menu->addSeparator();
        QAction *a = menu->addAction((leyendo_ ? TextoDetener : TextoLeer) + QLatin1Char('\t') + NombreTecla());
        a->setObjectName(QStringLiteral("AccionLectura"));
        connect(a, &QAction::triggered, this, [this, caja] {
            pedidaEn_ = caja->window();
            Alternar();
        });
        Exportar::AnadirAlMenu(menu, caja);
        menu->popup(caja->viewport()->mapToGlobal(donde));
    });
}

void LectorVoz::Alternar()
{
    if (leyendo_)
        Detener();
    else
        Empezar();
}

void LectorVoz::Empezar()
{
    if (leyendo_)
        return;
    Voz *voz = VozActual();
    if (!voz->Preparada()) {
        Avisar(voz->Motivo());
        return;
    }
    if (activo() && activo() != this)
        activo()->Detener();
    if (fuente_.alEmpezar) {
        propio_ = true;
        fuente_.alEmpezar();
        propio_ = false;
    }
    piezas_ = fuente_.piezas();
    const int desde = fuente_.desde ? fuente_.desde() : 0;
    indice_ = desde > 0 ? Lectura::PiezaEn(piezas_, desde) : 0;
    if (indice_ < 0)
        indice_ = 0;  // after the last piece: from the top again
    encabezadoPendiente_ = indice_ == 0 && fuente_.encabezado;
    leyendo_ = true;
    activo() = this;
    // Begun, a piece may take its time, but not for ever: a service whose sound output is gone
    // may say it has begun and never end.
    empezada_ = connect(voz, &Voz::Empezada, this, [this] { espera_.start(EsperaVoz() * (2 + largoDicho_ / 40)); });
    dicha_ = connect(voz, &Voz::Dicha, this, &LectorVoz::Dicha);
    fallida_ = connect(voz, &Voz::Fallida, this, [this](const QString &motivo) {
        Detener();
        Avisar(motivo);
    });
    for (const QPointer<QShortcut> &e : escapes_)
        if (e)
            e->setEnabled(true);
    emit Cambio(true);
    Avanzar();
}

void LectorVoz::Detener()
{
    if (propio_ || !leyendo_)
        return;
    leyendo_ = false;
    pausa_.stop();
    espera_.stop();
    disconnect(empezada_);
    disconnect(dicha_);
    disconnect(fallida_);
    VozActual()->Callar();
    if (activo() == this)
        activo() = nullptr;
    for (const QPointer<QShortcut> &e : escapes_)
        if (e)
            e->setEnabled(false);
    emit Cambio(false);
}

void LectorVoz::Avanzar()
{
    // Texts without a word to say (a unit of separators alone) are passed over, up to the end.
    while (leyendo_) {
        if (encabezadoPendiente_) {
            encabezadoPendiente_ = false;
            const QString encabezado = fuente_.encabezado();
            if (!encabezado.isEmpty()) {
                diciendoEncabezado_ = true;
                Decir(encabezado);
                return;
            }
        }
        if (indice_ < piezas_.size())
            break;
        propio_ = true;
        const bool mas = fuente_.siguiente && fuente_.siguiente();
        propio_ = false;
        if (!mas) {
            Detener();
            return;
        }
        piezas_ = fuente_.piezas();
        indice_ = 0;
        encabezadoPendiente_ = bool(fuente_.encabezado);
    }
    if (!leyendo_)
        return;
    const Lectura::Pieza p = piezas_.at(indice_);
    propio_ = true;
    fuente_.mostrar(p);
    propio_ = false;
    if (p.voz.isEmpty())
        pausa_.start(Milisegundos(p.pausa));
    else
        Decir(p.voz);
}

void LectorVoz::Decir(const QString &texto)
{
    // The voice answers from elsewhere, or never: the window goes on meanwhile.
    largoDicho_ = int(texto.size());
    espera_.start(EsperaVoz());
    VozActual()->Decir(texto);
}

void LectorVoz::Dicha()
{
    if (!leyendo_)
        return;
    espera_.stop();
    pausa_.start(diciendoEncabezado_ ? Milisegundos(Lectura::Pausa::Estrofa)
                                     : Milisegundos(piezas_.at(indice_).pausa));
}

void LectorVoz::Siguiente()
{
    if (!leyendo_)
        return;
    if (diciendoEncabezado_)
        diciendoEncabezado_ = false;
    else
        ++indice_;
    Avanzar();
}

int LectorVoz::Milisegundos(Lectura::Pausa p) const
{
    int ms = 0;
    switch (p) {
    case Lectura::Pausa::Verso: ms = 150; break;
    case Lectura::Pausa::Frase: ms = 100; break;
    case Lectura::Pausa::Parrafo: ms = 400; break;
    case Lectura::Pausa::Estrofa: ms = 600; break;
    case Lectura::Pausa::Separador: ms = 900; break;
    }
    return ms * EscalaPausas() / 100;
}

void LectorVoz::Avisar(const QString &motivo)
{
    // Said once a run: the program goes on as ever, and the key then does nothing more.
    if (Avisado())
        return;
    Avisado() = true;
    QWidget *destino = pedidaEn_ ? pedidaEn_.data() : ventana_.data();
    auto *aviso = new AvisoLectura(motivo, destino, {ventana_.data(), pedidaEn_.data()});
    aviso->show();
}
