#include "app/ProgramaUnico.h"
#include "app/BusquedaObras.h"
#include "app/FrmMain.h"
#include "gallery/FrmNF.h"
#include "shell/BotonGrafico.h"
#include "shell/VentanaSeccion.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {
const QString Interfaz = QStringLiteral("org.example.ortavel.Programa");

// The bus's own answers to RequestName (with "do not queue").
constexpr quint32 DuenoPrimero = 1;
constexpr quint32 YaEsNuestro = 4;

QString rutaDe(const QString &id)
{
    return QLatin1Char('/') + QString(id).replace(QLatin1Char('.'), QLatin1Char('/'));
}

// Runs on a thread of its own: the bus may take its time, or never answer.
ProgramaUnico::Papel tratar(const QString &id, const QString &ruta, const QStringList &argumentos, int esperaMs)
{
    using Papel = ProgramaUnico::Papel;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Papel::Solo;
    QElapsedTimer reloj;
    reloj.start();
    for (;;) {
        const int queda = esperaMs - int(reloj.elapsed());
        if (queda <= 0)
            return Papel::NoResponde;
        QDBusMessage pedirNombre = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
        pedirNombre << id << quint32(4);  // DBUS_NAME_FLAG_DO_NOT_QUEUE
        const QDBusMessage nombre = bus.call(pedirNombre, QDBus::Block, queda);
        if (nombre.type() != QDBusMessage::ReplyMessage)
            return Papel::Solo;  // a bus that refuses names is no help: run as if there were none
        const quint32 respuesta = nombre.arguments().value(0).toUInt();
        if (respuesta == DuenoPrimero || respuesta == YaEsNuestro)
            return Papel::Primero;

        QDBusMessage pedir = QDBusMessage::createMethodCall(id, ruta, Interfaz, QStringLiteral("Pedir"));
        pedir << argumentos;
        const QDBusMessage r = bus.call(pedir, QDBus::Block, std::max(1, esperaMs - int(reloj.elapsed())));
        if (r.type() == QDBusMessage::ReplyMessage)
            return Papel::Entregado;
        const QString error = r.errorName();
        // The holder ended meanwhile: the name may be ours now.
        if (error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
            error == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
            continue;
        // It has the name and is about to serve it.
        if (error == QLatin1String("org.freedesktop.DBus.Error.UnknownObject") ||
            error == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        return Papel::NoResponde;
    }
}
}

namespace {
class TrasActivar : public QObject {
public:
    TrasActivar(FrmMain &menu, const LineaOrdenes::Orden &orden) : QObject(&menu), menu_(menu), orden_(orden)
    {
        if (menu.isActiveWindow())
            QTimer::singleShot(0, this, &TrasActivar::abrir);
        else
            menu.installEventFilter(this);
        QTimer::singleShot(EsperaMaxima, this, &TrasActivar::abrir);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // After the menu's own steps for its activation.
        if (e->type() == QEvent::WindowActivate)
            QTimer::singleShot(0, this, &TrasActivar::abrir);
        return false;
    }

private:
    void abrir()
    {
        if (hecho_)
            return;
        hecho_ = true;
        menu_.removeEventFilter(this);
        ProgramaUnico::Abrir(menu_, orden_);
        deleteLater();
    }

    static constexpr int EsperaMaxima = 1500;
    FrmMain &menu_;
    const LineaOrdenes::Orden orden_;
    bool hecho_ = false;
};
}

ProgramaUnico::ProgramaUnico(const QString &id, QObject *padre) : QObject(padre), id_(id), ruta_(rutaDe(id)) {}

struct ProgramaUnico::Pregunta {
    std::mutex m;
    std::condition_variable hecho;
    bool listo = false;
    Papel papel = Papel::Solo;
    int esperaMs = 0;
};

ProgramaUnico::~ProgramaUnico() = default;

void ProgramaUnico::Preguntar(const QStringList &argumentos, int esperaMs)
{
    // On a thread of its own, so that the program gets on with its start meanwhile; a bus that
    // hangs leaves the thread behind.
    pregunta_ = std::make_shared<Pregunta>();
    pregunta_->esperaMs = esperaMs;
    std::thread([pregunta = pregunta_, id = id_, ruta = ruta_, argumentos, esperaMs] {
        const Papel p = tratar(id, ruta, argumentos, esperaMs);
        std::lock_guard<std::mutex> l(pregunta->m);
        pregunta->papel = p;
        pregunta->listo = true;
        pregunta->hecho.notify_all();
    }).detach();
}

ProgramaUnico::Papel ProgramaUnico::Respuesta()
{
    if (!pregunta_)
        return Papel::Solo;
    Papel papel = Papel::Solo;
    {
        // A little longer than the calls' own bound: a bus that never answers is no bus.
        std::unique_lock<std::mutex> l(pregunta_->m);
        if (pregunta_->hecho.wait_for(l, std::chrono::milliseconds(pregunta_->esperaMs + 1000),
                                      [this] { return pregunta_->listo; }))
            papel = pregunta_->papel;
    }
    pregunta_.reset();
    if (papel == Papel::Primero)
        QDBusConnection::sessionBus().registerObject(ruta_, Interfaz, this, QDBusConnection::ExportScriptableSlots);
    return papel;
}

ProgramaUnico::Papel ProgramaUnico::Empezar(const QStringList &argumentos, int esperaMs)
{
    Preguntar(argumentos, esperaMs);
    return Respuesta();
}

void ProgramaUnico::Servir(FrmMain *menu)
{
    menu_ = menu;
    const QList<QStringList> pendientes = std::exchange(pendientes_, {});
    for (const QStringList &a : pendientes)
        Pedir(a);
}

void ProgramaUnico::Pedir(const QStringList &argumentos)
{
    // Anyone on the bus may call: what is not a place to open is let be.
    const LineaOrdenes::Orden orden =
        LineaOrdenes::Leer(QStringList{QStringLiteral("ortavel")} + argumentos, LineaOrdenes::LimitesDeLaObra());
    if (orden.accion != LineaOrdenes::Accion::Abrir)
        return;
    if (!menu_) {
        pendientes_ << argumentos;
        return;
    }
    // Opened before the caller has its answer (a matter of milliseconds): once the second start
    // has ended, the place is open.
    Abrir(*menu_, orden);
}

void ProgramaUnico::Abrir(FrmMain &menu, const LineaOrdenes::Orden &orden)
{
    using BusquedaObras::Seccion;
    const LineaOrdenes::Lugar &l = orden.lugar;
    auto ir = [&menu](Seccion s, int obra, int unidad) { menu.IrALugar({s, obra, unidad, {}, {}}, 0, 0); };
    switch (l.seccion) {
    case LineaOrdenes::Seccion::Menu:
        // While the album is open the menu stays minimised: the album comes forward instead.
        if (menu.Album())
            VentanaSeccion::Traer(menu.Album());
        else
            VentanaSeccion::Traer(&menu);
        break;
    case LineaOrdenes::Seccion::Rima: ir(Seccion::Rimas, l.numero, 0); break;
    case LineaOrdenes::Seccion::Leyenda: ir(Seccion::Leyendas, l.numero - 1, l.unidad); break;
    case LineaOrdenes::Seccion::Carta: ir(Seccion::Cartas, l.numero - 1, l.unidad); break;
    case LineaOrdenes::Seccion::Documentacion: ir(Seccion::Documentacion, l.numero - 1, 0); break;
    case LineaOrdenes::Seccion::Album: menu.Cmd(FrmMain::Fotos)->click(); break;
    }
}

void ProgramaUnico::AbrirAlEmpezar(FrmMain &menu, const LineaOrdenes::Orden &orden)
{
    new TrasActivar(menu, orden);
}
