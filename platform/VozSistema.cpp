#include "platform/Voz.h"

#include <QCoreApplication>

#ifdef ORTAVEL_VOZ
#include <QLocale>
#include <QTextToSpeech>
#include <QVoice>
#endif

namespace {

#ifdef ORTAVEL_VOZ
// Qt's text-to-speech, through speech-dispatcher where it is there. Set up on the first request,
// so that a machine without any speech service never notices it until someone asks to listen.
class VozQt : public Voz {
public:
    using Voz::Voz;

    bool Preparada() override
    {
        if (!iniciada_) {
            iniciada_ = true;
            Iniciar();
        }
        return motor_ && motivo_.isEmpty();
    }
    QString Motivo() const override { return motivo_; }
    QString NombreVoz() const override { return nombre_; }

    void Decir(const QString &texto) override
    {
        if (!Preparada())
            return;
        esperando_ = true;
        // A text cut off a moment ago may leave the service speaking, and then no new start
        // comes: its end is taken as this text's.
        empezada_ = motor_->state() == QTextToSpeech::Speaking;
        motor_->say(texto);
    }

    void Callar() override
    {
        esperando_ = false;
        if (motor_)
            motor_->stop();
    }

private:
    void Iniciar()
    {
        const QStringList motores = QTextToSpeech::availableEngines();
        if (motores.isEmpty()) {
            motivo_ = QStringLiteral("No se puede leer en voz alta: este equipo no tiene ningún servicio de voz "
                                     "instalado (por ejemplo speech-dispatcher con espeak-ng).");
            return;
        }
        const QString nombre = motores.contains(QStringLiteral("speechd")) ? QStringLiteral("speechd") : motores.first();
        motor_ = new QTextToSpeech(nombre, this);
        if (motor_->state() == QTextToSpeech::Error) {
            // The service's own words are English: they go to the log, the user gets ours.
            qWarning("Text to speech: %s", qPrintable(motor_->errorString()));
            motivo_ = QStringLiteral("No se puede leer en voz alta: el servicio de voz del equipo "
                                     "(speech-dispatcher) no responde o no está instalado.");
            return;
        }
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
            motivo_ = QStringLiteral("No se puede leer en voz alta: el servicio de voz del equipo no tiene "
                                     "ninguna voz en español.");
            return;
        }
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
        nombre_ = motor_->voice().name();
        if (nombre_.isEmpty())
            nombre_ = QLocale::languageToString(elegido.language()) + QStringLiteral(" (") +
                      QLocale::territoryToString(elegido.territory()) + QLatin1Char(')');
        connect(motor_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State s) {
            if (s == QTextToSpeech::Speaking) {
                empezada_ = true;
                if (esperando_)
                    emit Empezada();
            } else if (s == QTextToSpeech::Ready && esperando_ && empezada_) {
                esperando_ = false;
                emit Dicha();
            } else if (s == QTextToSpeech::Error && esperando_) {
                esperando_ = false;
                qWarning("Text to speech: %s", qPrintable(motor_->errorString()));
                emit Fallida(QStringLiteral("La lectura en voz alta se ha interrumpido: el servicio de voz del "
                                            "equipo ha fallado."));
            }
        });
    }

    QTextToSpeech *motor_ = nullptr;
    bool iniciada_ = false;
    bool esperando_ = false;  // a text of ours is on its way
    bool empezada_ = false;   // and the service has begun to say it
    QString motivo_, nombre_;
};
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
