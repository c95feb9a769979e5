#pragma once
#include "shell/Lectura.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QPlainTextEdit;
class QShortcut;
class Voz;

// Reads the text of one window aloud, piece by piece, marking each piece in its box as it is
// said. The window tells it what the pieces are and how each is shown (a poem turns its pages,
// a reader goes on into the next unit); the reader keeps nothing of the window's own state.
// One key starts and stops it, Escape stops it, and so does the window before any action of the
// user's: only one window reads at a time.
class LectorVoz : public QObject {
    Q_OBJECT
public:
    struct Fuente {
        std::function<QList<Lectura::Pieza>()> piezas;  // of the text shown now
        std::function<int()> desde;                      // the offset to begin at (the caret)
        std::function<QString()> encabezado;             // said before a text read from its top
        std::function<void(const Lectura::Pieza &)> mostrar;
        std::function<bool()> siguiente;                 // on to the next text; false at the end
        std::function<void()> alEmpezar;                 // the window's own step before the first word
    };

    // The key that starts and stops the reading in every window.
    static constexpr int Tecla = Qt::Key_F5;
    static QString NombreTecla();
    static const QString TextoLeer;
    static const QString TextoDetener;

    LectorVoz(QWidget *ventana, Fuente fuente);
    ~LectorVoz() override;

    // The key and Escape act in window w (the reader's own, or one that keeps the focus for it).
    void Atender(QWidget *w);
    // Adds «Leer en voz alta» or «Detener la lectura» to the box's context menu; the menu, and a
    // double click, also ask the glossary about the word under the pointer (NotaGlosario).
    void AnadirAlMenu(QPlainTextEdit *caja);

    void Alternar();
    void Empezar();
    // Stops the reading; the window calls it before every action of the user's. A step the
    // reading itself takes through the window's own handlers does not stop it.
    void Detener();
    bool Leyendo() const { return leyendo_; }

    // The voice every window speaks with: the desktop's unless a test sets another (nullptr
    // goes back to the desktop's).
    static Voz *VozActual();
    static void FijarVoz(Voz *voz);
    // Whether the user was already told why nothing can be read (once a run).
    static bool &Avisado();
    // Pauses at the end of verses, stanzas and paragraphs, in milliseconds; tests set them short.
    static int &EscalaPausas();
    // How long a piece may wait for the voice to begin it before the reading is given up as
    // one the voice does not answer, in milliseconds; once begun, it has twice as long and as
    // much again for every 40 letters.
    static int &EsperaVoz();
    static const QString TextoNoResponde;

signals:
    void Cambio(bool leyendo);

private:
    void Avanzar();
    void Dicha();
    void Siguiente();
    void Avisar(const QString &motivo);
    void Decir(const QString &texto);
    int Milisegundos(Lectura::Pausa p) const;

    QPointer<QWidget> ventana_;
    // Where the last request came from: the word on a missing voice is told there.
    QPointer<QWidget> pedidaEn_;
    Fuente fuente_;
    QList<Lectura::Pieza> piezas_;
    int indice_ = 0;
    bool encabezadoPendiente_ = false;
    bool diciendoEncabezado_ = false;
    bool leyendo_ = false;
    bool propio_ = false;  // the reading is stepping through the window's handlers
    QTimer pausa_;
    QTimer espera_;  // for the voice to begin, then to end, the piece asked for
    int largoDicho_ = 0;
    // Escape in each window that answers the key; a window may go before the reader does.
    QList<QPointer<QShortcut>> escapes_;
    QMetaObject::Connection empezada_, dicha_, fallida_;
};
