#include "shell/LectorVoz.h"
#include "shell/Exportar.h"
#include "platform/Voz.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

const QString LectorVoz::TextoLeer = QStringLiteral("Leer en voz alta");
const QString LectorVoz::TextoDetener = QStringLiteral("Detener la lectura");

namespace {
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

LectorVoz::LectorVoz(QWidget *ventana, Fuente fuente) : QObject(ventana), ventana_(ventana), fuente_(std::move(fuente))
{
    pausa_.setSingleShot(true);
    connect(&pausa_, &QTimer::timeout, this, &LectorVoz::Siguiente);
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
    connect(caja, &QWidget::customContextMenuRequested, this, [this, caja](const QPoint &donde) {
        QMenu *menu = caja->createStandardContextMenu(donde);
        menu->setObjectName(QStringLiteral("MenuLectura"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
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
                VozActual()->Decir(encabezado);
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
        VozActual()->Decir(p.voz);
}

void LectorVoz::Dicha()
{
    if (!leyendo_)
        return;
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
    auto *aviso = new QMessageBox(QMessageBox::Information, QStringLiteral("Obras de Ortavel"), motivo,
                                  QMessageBox::Ok, pedidaEn_ ? pedidaEn_.data() : ventana_.data());
    aviso->setObjectName(QStringLiteral("AvisoVoz"));
    aviso->button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    // It blocks nothing: the window goes on as ever behind it.
    aviso->setWindowModality(Qt::NonModal);
    aviso->setAttribute(Qt::WA_DeleteOnClose);
    // Read, it hands the keyboard back to the window it was asked from.
    connect(aviso, &QMessageBox::finished, this, [this] {
        for (QWidget *w : {ventana_.data(), pedidaEn_.data()})
            if (w && w->isVisible())
                w->raise();
        if (QWidget *w = pedidaEn_ ? pedidaEn_.data() : ventana_.data())
            w->activateWindow();
    });
    aviso->show();
}
