#include "platform/Voz.h"

#include <QCoreApplication>

#ifdef ORTAVEL_VOZ
#include <QDeadlineTimer>
#include <QLocale>
#include <QMutex>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>

#include <atomic>
#include <chrono>
#include <utility>
#endif

namespace {

#ifdef ORTAVEL_VOZ
// Qt's text-to-speech calls its service synchronously from the thread that owns it, and a stuck
// service (an output module that never answers, a socket that accepts and stays silent) holds
// that thread for as long as it likes. So the engine lives in a thread of its own, the window's
// thread only leaves requests for it, and only the newest request counts: a stop or a text asked
// for while the service is stuck replaces the one still waiting.
const QString NoResponde = QStringLiteral("No se puede leer en voz alta: el servicio de voz del equipo "
                                          "(speech-dispatcher) no responde.");

qint64 ahora()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Pedido {
    quint64 numero = 0;  // 0: nothing waiting
    bool hablar = false;
    QString texto;
};

// What both threads see.
struct Buzon {
    QMutex cerrojo;
    Pedido pedido;
    bool avisado = false;                  // the engine has been told that a request waits
    std::atomic<qint64> ocupadoDesde{0};   // the engine is inside a call to the service since then
};

class VozQt;

// Lives in the voice's thread; everything it learns goes back to the window's thread queued.
class Motor : public QObject {
public:
    Motor(Buzon &buzon, VozQt *voz) : buzon_(buzon), voz_(voz) {}

    void Iniciar();
    void Atender();
    void Cerrar()
    {
        delete motor_;
        motor_ = nullptr;
        thread()->quit();
    }

private:
    // Marks the time spent inside the service, so the window's thread can tell that it is stuck.
    struct EnElServicio {
        Buzon &b;
        explicit EnElServicio(Buzon &buzon) : b(buzon) { b.ocupadoDesde = ahora(); }
        ~EnElServicio() { b.ocupadoDesde = 0; }
    };
    void Estado(QTextToSpeech::State s);

    Buzon &buzon_;
    VozQt *voz_;
    QTextToSpeech *motor_ = nullptr;
    quint64 numero_ = 0;     // the text being said
    bool esperando_ = false; // a text of ours is on its way
    bool empezada_ = false;  // and the service has begun to say it
};

class VozQt : public Voz {
public:
    using Voz::Voz;

    bool Preparada() override
    {
        if (!hilo_)
            Arrancar();
        return motivo_.isEmpty() && !Atascada();
    }
    QString Motivo() const override
    {
        if (!motivo_.isEmpty())
            return motivo_;
        return Atascada() ? NoResponde : QString();
    }
    QString NombreVoz() const override { return nombre_; }

    void Decir(const QString &texto) override
    {
        if (Preparada())
            Pedir(true, texto);
    }
    void Callar() override
    {
        if (hilo_)
            Pedir(false, QString());
    }

    // From the voice's thread, queued.
    void Lista(const QString &motivo, const QString &nombre)
    {
        motivo_ = motivo;
        nombre_ = nombre;
        if (!motivo_.isEmpty() && actual_) {
            actual_ = 0;
            emit Fallida(motivo_);
        }
    }
    void Empezo(quint64 n)
    {
        if (n && n == actual_)
            emit Empezada();
    }
    void Termino(quint64 n)
    {
        if (n && n == actual_) {
            actual_ = 0;
            emit Dicha();
        }
    }
    void Fallo(quint64 n)
    {
        if (n && n == actual_) {
            actual_ = 0;
            emit Fallida(QStringLiteral("La lectura en voz alta se ha interrumpido: el servicio de voz del "
                                        "equipo ha fallado."));
        }
    }

private:
    // Set up on the first request, so that a machine without any speech service never notices
    // it until someone asks to listen.
    void Arrancar()
    {
        hilo_ = new QThread;
        hilo_->setObjectName(QStringLiteral("Voz"));
        motor_ = new Motor(buzon_, this);
        motor_->moveToThread(hilo_);
        hilo_->start();
        QMetaObject::invokeMethod(motor_, [m = motor_] { m->Iniciar(); }, Qt::QueuedConnection);
        // On the way out the engine closes its connection, if the service lets it within a
        // moment; a stuck one is left behind, and ends with the process.
        if (QCoreApplication *app = QCoreApplication::instance())
            connect(app, &QCoreApplication::aboutToQuit, this, [this] {
                QMetaObject::invokeMethod(motor_, [m = motor_] { m->Cerrar(); }, Qt::QueuedConnection);
                hilo_->wait(QDeadlineTimer(1000));
            });
    }

    // Inside one call to the service for longer than any answer takes.
    bool Atascada() const
    {
        const qint64 desde = buzon_.ocupadoDesde;
        return desde != 0 && ahora() - desde > 2000;
    }

    void Pedir(bool hablar, const QString &texto)
    {
        bool avisar = false;
        {
            QMutexLocker l(&buzon_.cerrojo);
            buzon_.pedido = {++numero_, hablar, texto};
            avisar = !buzon_.avisado;
            buzon_.avisado = true;
        }
        actual_ = hablar ? numero_ : 0;
        if (avisar)
            QMetaObject::invokeMethod(motor_, [m = motor_] { m->Atender(); }, Qt::QueuedConnection);
    }

    Buzon buzon_;
    QThread *hilo_ = nullptr;  // both kept for the whole run: the thread may never come back
    Motor *motor_ = nullptr;
    quint64 numero_ = 0;
    quint64 actual_ = 0;  // the text of ours on its way, 0 when none
    QString motivo_, nombre_;
};

void Motor::Iniciar()
{
    QString motivo, nombre;
    {
        EnElServicio en(buzon_);
        const QStringList motores = QTextToSpeech::availableEngines();
        if (motores.isEmpty()) {
            motivo = QStringLiteral("No se puede leer en voz alta: este equipo no tiene ningún servicio de voz "
                                    "instalado (por ejemplo speech-dispatcher con espeak-ng).");
        } else {
            const QString elMotor = motores.contains(QStringLiteral("speechd")) ? QStringLiteral("speechd") : motores.first();
            motor_ = new QTextToSpeech(elMotor, this);
            if (motor_->state() == QTextToSpeech::Error) {
                // The service's own words are English: they go to the log, the user gets ours.
                qWarning("Text to speech: %s", qPrintable(motor_->errorString()));
                motivo = QStringLiteral("No se puede leer en voz alta: el servicio de voz del equipo "
                                        "(speech-dispatcher) no responde o no está instalado.");
            }
        }
        if (motivo.isEmpty()) {
            // A voice of Spain if there is one, else any Spanish voice.
            QLocale elegido;
            bool hay = false;
            for (const QLocale &l : motor_->availableLocales()) {
                if (l.language() != QLocale::Spanish)
                    continue;
                if (!hay || l.territory() == QLocale::Spain) {
                    elegido = l;
                    hay = true;
                }
                if (l.territory() == QLocale::Spain)
                    break;
            }
            if (!hay) {
                motivo = QStringLiteral("No se puede leer en voz alta: el servicio de voz del equipo no tiene "
                                        "ninguna voz en español.");
            } else {
                motor_->setLocale(elegido);
                // The service's plain voice for the language, rather than one of its character variants.
                const QList<QVoice> voces = motor_->availableVoices();
                if (!voces.isEmpty()) {
                    QVoice voz = voces.first();
                    for (const QVoice &v : voces)
                        if (!v.name().contains(QLatin1Char('+'))) {
                            voz = v;
                            break;
                        }
                    motor_->setVoice(voz);
                }
                nombre = motor_->voice().name();
                if (nombre.isEmpty())
                    nombre = QLocale::languageToString(elegido.language()) + QStringLiteral(" (") +
                             QLocale::territoryToString(elegido.territory()) + QLatin1Char(')');
            }
        }
    }
    if (!motivo.isEmpty()) {
        delete motor_;
        motor_ = nullptr;
    } else {
        connect(motor_, &QTextToSpeech::stateChanged, this, &Motor::Estado);
    }
    QMetaObject::invokeMethod(voz_, [v = voz_, motivo, nombre] { v->Lista(motivo, nombre); }, Qt::QueuedConnection);
    // A text asked for while the voice was being set up.
    Atender();
}

void Motor::Atender()
{
    Pedido p;
    {
        QMutexLocker l(&buzon_.cerrojo);
        p = std::exchange(buzon_.pedido, Pedido());
        buzon_.avisado = false;
    }
    if (!motor_ || p.numero == 0)
        return;
    EnElServicio en(buzon_);
    numero_ = p.numero;
    esperando_ = p.hablar;
    if (p.hablar) {
        // A text cut off a moment ago may leave the service speaking, and then no new start
        // comes: its end is taken as this text's.
        empezada_ = motor_->state() == QTextToSpeech::Speaking;
        motor_->say(p.texto);
    } else {
        motor_->stop();
    }
}

void Motor::Estado(QTextToSpeech::State s)
{
    if (!esperando_)
        return;
    const quint64 n = numero_;
    VozQt *v = voz_;
    if (s == QTextToSpeech::Speaking) {
        empezada_ = true;
        QMetaObject::invokeMethod(v, [v, n] { v->Empezo(n); }, Qt::QueuedConnection);
    } else if (s == QTextToSpeech::Ready && empezada_) {
        esperando_ = false;
        QMetaObject::invokeMethod(v, [v, n] { v->Termino(n); }, Qt::QueuedConnection);
    } else if (s == QTextToSpeech::Error) {
        esperando_ = false;
        qWarning("Text to speech: %s", qPrintable(motor_->errorString()));
        QMetaObject::invokeMethod(v, [v, n] { v->Fallo(n); }, Qt::QueuedConnection);
    }
}
using VozDelEquipo = VozQt;
#else
// Built without Qt's speech module: the program works as ever and says why it cannot read.
class VozAusente : public Voz {
public:
    using Voz::Voz;
    bool Preparada() override { return false; }
    QString Motivo() const override
    {
        return QStringLiteral("No se puede leer en voz alta: esta copia del programa se construyó sin el "
                              "módulo de voz de Qt.");
    }
    QString NombreVoz() const override { return QString(); }
    void Decir(const QString &) override {}
    void Callar() override {}
};
using VozDelEquipo = VozAusente;
#endif
}

Voz *Voz::DelSistema()
{
    // Never destroyed: a window may still call it on its way out, after the application.
    static Voz *voz = new VozDelEquipo(nullptr);
    return voz;
}
