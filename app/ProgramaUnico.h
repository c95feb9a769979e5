#pragma once
#include "app/LineaOrdenes.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class FrmMain;

// One program however often it is started. The first start takes the program's name on the
// session bus and serves it; a later start hands its command line to the first, which opens
// the place asked for and comes forward, and ends. With no session bus each start runs alone.
// Every wait on the bus is bounded, and the first serves a request from its event loop without
// waiting on anyone: the bus's own thread hands it the call.
class ProgramaUnico : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.ortavel.Programa")
public:
    enum class Papel {
        Primero,     // the name is ours: run, and serve the later starts
        Entregado,   // another start took the request: end
        NoResponde,  // another start holds the name but did not answer in time: end
        Solo,        // no session bus: run alone
    };

    // `id`: the desktop id, which is the name on the bus too.
    explicit ProgramaUnico(const QString &id, QObject *padre = nullptr);
    ~ProgramaUnico() override;

    // Takes the name, or hands `argumentos` to the program that holds it, without waiting: the
    // bus answers while the program makes its menu.
    void Preguntar(const QStringList &argumentos, int esperaMs = EsperaMs);
    // What the bus answered, waited for at most a little over `esperaMs` from the question,
    // whatever the bus does.
    Papel Respuesta();
    // Both at once.
    Papel Empezar(const QStringList &argumentos, int esperaMs = EsperaMs);

    // Where the requests of later starts go, once the program is the first.
    void Servir(FrmMain *menu);

    // Opens the order's place through the menu, as its buttons and the whole-works search do,
    // bringing the window forward; with no place, brings the program forward.
    static void Abrir(FrmMain &menu, const LineaOrdenes::Orden &orden);
    // The same for the first start's own place, once its menu, just shown, has been made the
    // active window (which brings the menu in front): so the place comes in front of the menu.
    // A desktop that never activates the menu gets the place a moment later all the same.
    static void AbrirAlEmpezar(FrmMain &menu, const LineaOrdenes::Orden &orden);

    static constexpr int EsperaMs = 4000;

public Q_SLOTS:
    // Called over the bus by a later start with its own arguments.
    Q_SCRIPTABLE void Pedir(const QStringList &argumentos);

private:
    struct Pregunta;
    std::shared_ptr<Pregunta> pregunta_;
    QString id_, ruta_;
    QPointer<FrmMain> menu_;
    QList<QStringList> pendientes_;
};
