#pragma once
#include <utility>
#include <QMessageBox>
#include <QPointer>
#include "assets/Arte.h"

#include <QWidget>

class CajaTexto;
class FrmRimas;
class ImagenBoton;
class BotonGrafico;
class QLabel;
struct ModVar;

// The poem navigator: the small window the poems are read from. It chooses the poem that the
// page shows (by number, previous and next, at random, among the favourites, by searching),
// asks the page to copy its poem, and opens the help text. Its status line names the action of
// the picture under the pointer.
class FrmNR : public QWidget {
    Q_OBJECT
public:
    explicit FrmNR(ModVar &mv);

    // The page it chooses for; its reading aloud answers the key here too, where the focus is.
    void FijarVisor(FrmRimas *visor);

    // The window becomes the active one again: the page hands the activation back this way.
    void Activar();

    // Writes the favourites; the window does so after every change and when it closes, the
    // program when it ends with the window open (without a word to the user then). A failure
    // keeps the list in memory for the rest of the run and is told once.
    bool GuardarFavoritas(bool avisar = true);

    // Goes to poem `rima` as the number box does, and has the page turn to the page that holds
    // `largo` characters from `inicio` and select them. Favourites mode goes off first: the
    // poem may be none of them.
    void IrAAcierto(int rima, int inicio, int largo);

    bool ModoFavoritas() const;
    int NumFavoritas() const { return numFavoritas_; }

    ImagenBoton *ImgRnd, *ImgAnterior, *ImgSiguiente, *ImgFavoritas, *ImgAnhadir, *ImgBorrar,
        *ImgCopiar, *ImgBuscar;
    QLabel *LblTitulo, *Label1;
    CajaTexto *TxtNRima, *TxtBuscar;
    BotonGrafico *CmdAyuda;

    // Handlers, named by control and event.
    void Form_Activate();
    void Form_MouseMove();
    // The status text that names a picture, and the start of a shown text that it leaves alone.
    std::pair<QString, QString> EstadoDeImagen(const QObject *img) const;
    void NombrarImagenes();
    void TxtNRima_Change();
    void TxtBuscar_Change();
    void ImgRnd_Click();
    void ImgAnterior_Click();
    void ImgSiguiente_Click();
    void ImgCopiar_Click();
    void ImgBuscar_Click();
    void ImgAnhadir_Click();
    void ImgBorrar_Click();
    void ImgFavoritas_Click();
    void CmdAyuda_Click();

    // The poem a draw r (0 <= r < 1) picks.
    static int RimaAleatoria(float r);
    static const QString TextoInicialBuscar;
    static const QString NoEncontrado;

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    const Arte::Lamina fondo_{QStringLiteral("rimas/fondo_nr")};
    void Form_Load();
    void CargarFavoritas();
    void IrARima(int k);
    void MostrarVisor();
    void Estado(const QString &texto, const QString &salvoSiEmpieza);
    void ColocarTitulo(const QString &texto);
    void ActivarModo(bool activo);
    void GuardarCambio();
    // Says once in a run that the list cannot be kept (or, `ilegible`, that the file cannot be
    // read and is left as it is).
    void Avisar(const QString &motivo, bool ilegible = false);
    void Mostrar(QMessageBox::Icon icono, const QString &texto, const QString &detalle, const QString &nombre);
    // The list changed under the window (another copy of the program): the count, the controls.
    void ListaCambiada();

    ModVar &mv_;
    QPointer<FrmRimas> visor_;
    int numFavoritas_ = 0;
};
