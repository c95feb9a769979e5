#pragma once
#include <QPointer>
#include "assets/Arte.h"

#include <QWidget>
#include <array>

class FrmFotos;
class ImagenBoton;
class QLabel;
class QTimer;
struct ModVar;

// The album's navigator bar: two arrows, the slideshow switch and the caption of the photograph
// shown. It opens the photo frame and closes it with itself. While the album is open the main
// menu is minimised; closing the bar, in whatever way, brings the menu back.
class FrmNF : public QWidget {
    Q_OBJECT
public:
    FrmNF(ModVar &mv, QWidget *menu);
    ~FrmNF() override;

    ImagenBoton *ImgAnterior() const { return imgAnterior_; }
    ImagenBoton *ImgSiguiente() const { return imgSiguiente_; }
    ImagenBoton *ImgAuto() const { return imgAuto_; }
    QLabel *ImgTitulo(int i) const { return imgTitulo_[std::size_t(i)]; }
    QTimer *TmrAuto() const { return tmrAuto_; }
    FrmFotos *Marco() const;

    void ImgSiguiente_Click();
    void ImgAnterior_Click();
    void ImgAuto_Click();
    void TmrAuto_Timer();

protected:
    void paintEvent(QPaintEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    const Arte::Lamina fondo_{QStringLiteral("fotos/fondo_nf")};
    void Form_Load();
    void MostrarTitulo();
    void Paso(int delta);
    void RestaurarMenu();

    ModVar &mv_;
    QPointer<QWidget> menu_;
    ImagenBoton *imgAnterior_ = nullptr;
    ImagenBoton *imgSiguiente_ = nullptr;
    ImagenBoton *imgAuto_ = nullptr;
    std::array<QLabel *, 15> imgTitulo_{};
    QTimer *tmrAuto_ = nullptr;
    QPointer<FrmFotos> fotos_;
    qint16 tituloAnterior_ = 0;
};
