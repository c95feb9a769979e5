#pragma once
#include <QPointer>
#include <QWidget>
#include <array>

class CajaRima;
class FrmNR;
class ImagenBoton;
class LectorVoz;
class PanelImagen;
class QLabel;
struct ModVar;
namespace Lectura {
struct Pieza;
}

// The poem page: a borderless window like a page of a book, showing one poem at a time with its
// number above it. It never keeps the activation: each time it is shown or clicked it acts on
// the requests in ModVar (copy, search, which poem and page) and hands the activation back to
// the navigator. Long poems are read page by page with the two arrows; short ones let the page
// be dragged about by its surface.
class FrmRimas : public QWidget {
    Q_OBJECT
public:
    explicit FrmRimas(ModVar &mv);

    // Who gets the activation back at the end of every activation.
    void FijarNavegador(FrmNR *navegador) { navegador_ = navegador; }

    // Shows the page (without taking the activation from the user's window) and runs its
    // activation steps.
    void Mostrar();

    // Closes the page as part of closing its navigator. Any other close of the page closes the
    // navigator, and so the pair.
    void CerrarConNavegador();

    // Poem k's box, made when first asked for: a reader opens few of the 95.
    CajaRima *TxtRima(int k) const;
    QLabel *LblNumRima() const { return lblNumRima_; }
    ImagenBoton *ImgPagAnt() const { return imgPagAnt_; }
    ImagenBoton *ImgPagSig() const { return imgPagSig_; }
    PanelImagen *PicFondo() const { return picFondo_; }
    // Whether the page arrows are on the page (their holder has room for them).
    bool FlechasALaVista() const;
    // Reads the poem shown aloud, verse by verse, turning its pages as the voice reaches them.
    LectorVoz *Lector() const { return lector_; }

    void Form_Activate();
    void Form_Deactivate();
    void ImgPagSig_Click();
    void ImgPagAnt_Click();

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void Form_Load();
    void MostrarFlechas(bool si);
    void MostrarPagina();
    void VerPagina(int pagina);
    void MostrarAcierto(int inicio, int largo);
    void ColocarEtiqueta(int k);
    void MostrarVerso(const Lectura::Pieza &verso);

    ModVar &mv_;
    PanelImagen *picFondo_ = nullptr;
    ImagenBoton *imgPagAnt_ = nullptr;
    ImagenBoton *imgPagSig_ = nullptr;
    QWidget *flechas_ = nullptr;  // holds the two arrows
    QLabel *lblNumRima_ = nullptr;
    mutable std::array<CajaRima *, 95> txtRima_{};
    QPointer<FrmNR> navegador_;
    LectorVoz *lector_ = nullptr;
    bool centrada_ = false;
    bool cierrePedido_ = false;

    // Dragging, in twips; wide enough for any screen.
    bool arrastrando_ = false;
    qint64 xPulsado_ = 0, yPulsado_ = 0;
};
