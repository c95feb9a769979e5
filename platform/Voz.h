#pragma once
#include <QObject>
#include <QString>

// A voice that says one piece of text at a time. The program speaks through this alone: the
// desktop's voice in the program, a stand-in in the tests. A voice may never answer at all (a
// stuck speech service): its callers keep their own time.
class Voz : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether it may speak Spanish: false once it is known that it cannot, or while the service
    // is stuck, and then Motivo says why, in Spanish, for the user. No call waits for the
    // service: the first starts setting the voice up, and a failure found then comes as
    // Fallida for a text asked for meanwhile.
    virtual bool Preparada() = 0;
    virtual QString Motivo() const = 0;
    // The voice chosen, as the speech service names it; empty until it is set up.
    virtual QString NombreVoz() const = 0;

    // Says the text; Dicha comes when it has been said to its end. A new text or Callar cuts off
    // the one being said, and then no Dicha comes for it.
    virtual void Decir(const QString &texto) = 0;
    virtual void Callar() = 0;

    // The desktop's voice, made on first use and kept for the whole run; never null.
    static Voz *DelSistema();

signals:
    // The service has begun to say the text.
    void Empezada();
    void Dicha();
    // The service failed while speaking; the text says why, in Spanish.
    void Fallida(const QString &motivo);
};
