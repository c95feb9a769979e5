#pragma once
#include <QPointer>
#include <QWidget>
#include <array>

class PanelImagen;
struct ModVar;

// The photo frame: a borderless window that is exactly the framed photograph shown, in the
// middle of the screen. Like the poem page it never keeps the activation: each time it is shown
// or clicked it shows FotoActual, fits itself to it, centres itself and hands the activation back
// to the album's navigator bar.
class FrmFotos : public QWidget {
    Q_OBJECT
public:
    static constexpr int NumFotos = 15;

    explicit FrmFotos(ModVar &mv);

    // Who gets the activation back at the end of every activation.
    void FijarNavegador(QWidget *navegador) { navegador_ = navegador; }

    // Shows the frame without taking the activation and runs its activation steps.
    void Mostrar();
    void Form_Activate();

    PanelImagen *ImgFoto(int i) const { return imgFoto_[std::size_t(i)]; }

    // Centres a window on the screen, its outer size left alone. The arithmetic is that of the
    // twips the windows were designed in; on a screen smaller than the window the place is
    // negative and the window reaches past the edges.
    static void CentrarForm(QWidget *ventana);

protected:
    void mousePressEvent(QMouseEvent *e) override;

private:
    void Form_Load();

    ModVar &mv_;
    std::array<PanelImagen *, NumFotos> imgFoto_{};
    QPointer<QWidget> navegador_;
};
