#pragma once
#include <QObject>
#include <QString>

// A voice that says one piece of text at a time. The program speaks through this alone: the
// desktop's voice in the program, a stand-in in the tests.
class Voz : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether it can speak Spanish now; the first call may set the voice up. When it cannot,
    // Motivo says why, in Spanish, for the user.
    virtual bool Preparada() = 0;
    virtual QString Motivo() const = 0;
    // The voice chosen, as the speech service names it.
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
